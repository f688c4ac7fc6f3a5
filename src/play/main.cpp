// Gloamdeck: the program takes no arguments and reads no environment.
#include "play/main_loop.h"
#include "platform/platform.h"

int main() {
  StartProgram();
  RunMainLoop();
  ShutDown();
  CloseWindow();
  ExitProcess(0);
}
