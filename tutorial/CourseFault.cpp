// SPDX-License-Identifier: GPL-3.0-or-later
#include "tutorial/CourseFault.h"

// Joins a fault's file and detail into a two-line Russian message.
std::string CourseFaultMessage(const CourseFault& fault) {
    return "Файл " + fault.file + " поврежден: " + fault.detail + ".\nОбучающий режим недоступен.";
}
