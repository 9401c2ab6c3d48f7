/*
 * Maps an exam option number to the module name of its bank.
 */
#include "ExamOptionBanks.h"

namespace kerav {

QString exam_option_module(int option)
{
    return QLatin1String(exam_option_modules[option == 2 || option == 3 ? option - 1 : 0]);
}

} // namespace kerav
