#pragma once

namespace kerav {

class Program;

// Wires the program's windows: tells the registry how to make each named window (one line per
// window) and answers the engine's test window when it asks for the quiz windows above it.
// main() and the tests' programs call this once, right after the Program is made.
void wire_windows(Program &program);

} // namespace kerav
