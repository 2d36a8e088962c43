// SPDX-License-Identifier: GPL-3.0-or-later
#include "external/UciFailureText.h"

// Picks the sentence by the kind of failure and fills in the engine's name, its path or the move
// it offered. Missing and NotUci identify the program by its path, the rest by its name. A failure
// that no case returns for gets the general sentence after the switch.
std::string UciFailureText(UciFailure failure, const std::string& path, const std::string& name,
                           const std::string& moveText) {
    // The name brings its own trailing space, so the sentence keeps single spaces with or without
    // it.
    const std::string engine = "Внешний движок " + (name.empty() ? "" : "«" + name + "» ");
    switch (failure) {
    case UciFailure::Missing:
        return path.empty() ? "Программа внешнего движка не выбрана: укажите ее командой\n\"Игра\" "
                              "- \"Соперник компьютера...\"."
                            : "Программа внешнего движка\n" + path +
                                  "\nне запускается: файла нет или он не является программой.";
    case UciFailure::NotUci: return "Программа\n" + path + "\nне отвечает как движок UCI.";
    case UciFailure::Crashed: return engine + "аварийно завершил работу.";
    case UciFailure::Timeout: return engine + "не ответил за отведенное время и остановлен.";
    case UciFailure::IllegalMove:
        return moveText.empty() || moveText == "0000" || moveText == "(none)"
                   ? engine + "не назвал хода в позиции, где ходы есть."
                   : engine + "предложил невозможный ход «" + moveText + "».";
    }
    return engine + "не ответил.";
}
