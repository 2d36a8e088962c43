// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/InitialPosition.h"

#include <cctype>
#include <string>

#include "engine/kestrune.h"
#include "platform/MessageBox.h"
#include "window/DataFile.h"
#include "window/MainWindow.h"

namespace {

// The next whole number of the stream as written, or false when the stream holds no further
// number.
bool ReadNumber(std::FILE* in, std::string& digits) {
    int c = std::fgetc(in);
    while (c != EOF && std::isspace(c)) c = std::fgetc(in);
    digits.clear();
    if (c == '-' || c == '+') {
        digits += char(c);
        c = std::fgetc(in);
    }
    for (; c != EOF && std::isdigit(c); c = std::fgetc(in)) digits += char(c);
    // The character that ended the number goes back for the next call: "12-3" reads as 12, then
    // -3.
    if (c != EOF) std::ungetc(c, in);
    // A lone sign or a letter gives false, which ends the reading like the end of the stream.
    return !digits.empty() && std::isdigit(static_cast<unsigned char>(digits.back()));
}

// The piece code a number stands for, or -1 when it is none.
int PieceCode(const std::string& digits) {
    std::size_t first = digits[0] == '+' ? 1 : 0;
    // A minus is accepted only before zeros, so "-0" is code 0 and "-1" is refused.
    if (digits[0] == '-') return digits.find_first_not_of("-0") == std::string::npos ? 0 : -1;
    while (first + 1 < digits.size() && digits[first] == '0') ++first;
    // Leading zeros are gone by now, so "0012" passes as 12. Refusing longer numbers here also
    // keeps stoi from throwing on overflow.
    if (digits.size() - first > 2) return -1;
    const int value = std::stoi(digits.substr(first));
    return value <= 12 ? value : -1;
}

}  // namespace

// Fills the board from square 0 and returns how many squares were read; the squares after that
// keep their earlier contents.
int ReadInitialPosition(std::FILE* in, std::string* refused) {
    int square = 0;
    std::string digits;
    while (square < 64 && ReadNumber(in, digits)) {
        const int code = PieceCode(digits);
        if (code < 0) {
            if (refused) *refused = digits;
            return square;
        }
        Chess_Board[square++] = code;
    }
    return square;
}

void LoadInitialPosition() {
    std::FILE* in = OpenDataFile(kInitialPositionFile, "r");
    std::string refused;
    ReadInitialPosition(in, &refused);
    std::fclose(in);
    // Stays empty when the numbers merely run out early, so only a refused number brings up the
    // warning.
    if (!refused.empty())
        ui::ShowMessage(
            "В файле " + std::string(kInitialPositionFile) + " число " + refused +
                " не является кодом фигуры (от 0 до 12). Позиция прочитана до этого числа.",
            "Внимание!", ui::Buttons::Ok, ui::Icon::Warning, MainWnd);
}
