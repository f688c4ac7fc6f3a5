// The mouse dispatcher: presses, releases, hover, clicks.
#pragma once

#include "view/buttons.h"

enum class RegionWay { Press, Release, Hover };

extern int pressedTarget;  // -1 none, -2 nothing clickable
extern Button pressedCopy;
extern int clickedButton;  // -1 none

bool MouseOnRegion(Button& b, int x, int y, RegionWay way);
bool PollMouse();
// Forget the hovered board square and stat.
void ForgetHover();
