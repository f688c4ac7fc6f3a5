#include "ui/modal_loop.h"

#include "rules/prefs.h"
#include "ui/closing_keys.h"

namespace {

const ButtonTable kNoButtons{};

}  // namespace

void RunModalScreen(const ModalScreen& screen) {
  if (screen.id != Screen::None) prefs.currentScreen = screen.id;
  const ButtonTable& beneath = ButtonTableInUse();
  UseButtonTable(screen.buttons ? *screen.buttons : kNoButtons);
  if (screen.setUp) screen.setUp();
  ButtonFocus focus{screen.focusStops};
  for (;;) {
    if (screen.beforePass) screen.beforePass();
    bool answered = true;
    if (PollMouse()) {
      DropFocus(focus);  // the mouse in use: no frame until the next key
      const int target = TakeClickedButton();
      if (screen.onClick && screen.onClick(target) == Modal::Close) break;
    } else {
      const std::string key = ReadKey();
      const FocusAnswer answer = TakeFocusKey(focus, key);
      if (answer.pressed != -1) {
        if (screen.onClick && screen.onClick(answer.pressed) == Modal::Close) break;
        RedrawFocus(focus);  // the click may have drawn the button again
      } else if (!answer.taken) {
        if (screen.closingKeysClose && ClosesScreen(key)) break;
        if (screen.onKey && screen.onKey(key) == Modal::Close) break;
      }
      answered = !key.empty();
    }
    // What a click or a key changed is drawn by the next pass's beforePass:
    // that pass comes at once, not with the next input.
    if (!answered) AwaitNextPass(screen.nextDeadline ? screen.nextDeadline() : kNoDeadline);
  }
  UseButtonTable(beneath);
}
