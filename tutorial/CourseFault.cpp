#include "tutorial/CourseFault.h"

std::string CourseFaultMessage(const CourseFault& fault) {
    return "Файл " + fault.file + " поврежден: " + fault.detail + ".\nОбучающий режим недоступен.";
}
