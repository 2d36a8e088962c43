// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reads the games of a PGN file as real files hold them: tag pairs (any, in any order, with
// escaped quotes), move numbers ("1.", "1...", "1.e4"), comments in braces and after ";",
// variations in parentheses (skipped, nested too), NAGs ("$1") and annotation signs ("!?"),
// "%" escape lines, CR LF or LF line ends, a UTF-8 byte order mark. Text that is not UTF-8 is
// taken as Latin-1. The moves are kept as written: whether they are legal is the replay's
// business. Never fails: text that is no PGN gives no games.
#include <string_view>
#include <vector>

#include "formats/PgnGame.h"

std::vector<PgnGame> ReadPgn(std::string_view bytes);

// The text as UTF-8: unchanged when it is UTF-8 already (a byte order mark dropped), otherwise
// read as Latin-1.
std::string PgnTextAsUtf8(std::string_view bytes);
