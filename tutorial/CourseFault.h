// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What is wrong with one of the course files, for a message that names the file.

#include <string>

struct CourseFault {
    std::string file;    // bare file name; empty when nothing is wrong
    std::string detail;  // Russian, without a full stop

    explicit operator bool() const { return !file.empty(); }
};

// The Russian message text for a fault: the file, what is wrong, and that the tutorial is closed.
std::string CourseFaultMessage(const CourseFault& fault);
