#pragma once

namespace kerav {
class FormRegistry;
// Tells the registry how to create each window of the program (one line per window).
void register_windows(FormRegistry &forms);
} // namespace kerav
