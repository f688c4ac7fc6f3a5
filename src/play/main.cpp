// Gloamdeck: the program takes no arguments and reads no environment.
#include "play/main_loop.h"

int main() {
  StartProgram();
  RunMainLoop();
  ExitGame();
}
