#include "game/InitialPosition.h"

#include <cctype>
#include <string>

#include "app/DataFile.h"
#include "app/ChessDlg.h"
#include "engine/kestrune.h"
#include "platform/MessageBox.h"

namespace {

// The next whole number of the stream, or false when the stream holds no further number.
bool ReadNumber(std::FILE* in, long& value) {
    int c = std::fgetc(in);
    while (c != EOF && std::isspace(c)) c = std::fgetc(in);
    bool negative = false;
    if (c == '-' || c == '+') {
        negative = c == '-';
        c = std::fgetc(in);
    }
    if (c == EOF || !std::isdigit(c)) return false;
    long v = 0;
    for (; c != EOF && std::isdigit(c); c = std::fgetc(in))
        if (v < 1000000) v = v * 10 + (c - '0');   // large enough to be refused, never overflowing
    if (c != EOF) std::ungetc(c, in);
    value = negative ? -v : v;
    return true;
}

}  // namespace

int ReadInitialPosition(std::FILE* in, long* refused) {
    int square = 0;
    long value = 0;
    while (square < 64 && ReadNumber(in, value)) {
        if (value < 0 || value > 12) {
            if (refused) *refused = value;
            return square;
        }
        Chess_Board[square++] = int(value);
    }
    return square;
}

void LoadInitialPosition() {
    std::FILE* in = OpenDataFile(kInitialPositionFile, "r");
    long refused = 0;
    const int read = ReadInitialPosition(in, &refused);
    std::fclose(in);
    if (read < 64 && refused != 0)
        ui::ShowMessage("В файле " + std::string(kInitialPositionFile) + " число " + std::to_string(refused) +
                            " не является кодом фигуры (от 0 до 12). Позиция прочитана до этого числа.",
                        "Внимание!", ui::Buttons::Ok, ui::Icon::Warning, MainWnd);
}
