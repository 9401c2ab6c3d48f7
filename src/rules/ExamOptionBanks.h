#pragma once
#include <QString>

namespace kerav {

// The banks of the quiz options window's exam-option frame: the two networking sets and their
// combination. They are embedded like every other bank, but no test id routes to them and no
// desktop entry starts them: only the frame loads them, by module name, through load_bank.
inline constexpr const char *exam_option_modules[3] = {"TELV_801_1", "SORVEL_6_1", "TELV_COMBO_1"};

// The module of an exam option: 2 the second set, 3 the combined set, any other the first set.
QString exam_option_module(int option);

} // namespace kerav
