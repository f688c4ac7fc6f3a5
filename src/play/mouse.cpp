#include "play/mouse.h"

int pressedTarget = -1;
Button pressedCopy;
int clickedButton = -1;

void ForgetHover() {
  buttons[Target::BoardGrid].hoverCol = -1;
  buttons[Target::StatsGrid].hoverCol = -1;
}
