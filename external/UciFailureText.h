// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the user is told when an external engine fails.
#include <string>

#include "external/UciEngine.h"

// A Russian sentence about `failure` of the engine at `path`, called `name` when it said so;
// `moveText` is the move it offered, for an illegal one.
std::string UciFailureText(UciFailure failure, const std::string& path, const std::string& name,
                           const std::string& moveText);
