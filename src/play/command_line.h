// The command line: with no arguments the game plays; --help and --version
// print and end, before any window or display is needed.
#pragma once

#include <cstdio>

// What the arguments ask. -1: play. Otherwise the exit code to end with,
// the text already printed: 0 after --help or --version (on `out`), 2 for
// an option or argument the game does not take (on `err`).
int RunCommandLine(int argc, const char* const* argv, std::FILE* out, std::FILE* err);
