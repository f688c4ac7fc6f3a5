// Gloamdeck. With no arguments it plays; --help and --version answer
// without a window.
#include <cstdio>

#include "play/command_line.h"
#include "play/main_loop.h"

int main(int argc, char** argv) {
  const int ended = RunCommandLine(argc, argv, stdout, stderr);
  if (ended >= 0) return ended;
  StartProgram();
  RunMainLoop();
  ExitGame();
}
