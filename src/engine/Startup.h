#pragma once

namespace kerav {
class Program;
// The program's start: everything after main() has set up the process.
void Main(Program &program);
} // namespace kerav
