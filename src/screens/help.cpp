// The help screen: a menu of topics and a framed page, paged for the four
// reference topics.
#include "screens/help.h"

#include <string>

#include "view/buttons.h"
#include "play/mouse.h"
#include "rules/prefs.h"
#include "view/screen.h"
#include "platform/canvas.h"
#include "platform/platform.h"
#include "screens/closing_keys.h"

namespace {

// In the order of the Topic values, since DrawTopicMenu uses the row number as the index.
constexpr const char* kTopicCaptions[kTopicCount] = {
    "Basic", "Keyboard", "Encounters", "Stats", "Skills", "Powers", "Autoplayer", "Get more", "About",
};

// Lives as long as one visit to the screen. The lastTopic of -1 differs from every topic, which
// makes the first pass draw the menu and the page.
struct HelpState {
  int topic = Topic::Encounters;
  int lastTopic = -1;
  int pageOf[kTopicCount] = {};  // only the paged topics use theirs
  bool redraw = false;
};

// Handles a step of one past either end, not larger jumps: with nine topics, -1 becomes 8 and 9
// becomes 0.
int Wrapped(int value, int count) {
  if (value < 0) return count - 1;
  if (value >= count) return 0;
  return value;
}

// The buttons are shared with other screens, and the preferences screen moves Done and changes its
// caption, so place and caption are set on every entry.
void SetUp() {
  SetWindowTitle("Help");
  LockScreen();
  prefs.currentScreen = Screen::Help;
  Button& ok = buttons[Target::Done];
  ok.left = 194;
  ok.top = 294;
  buttons[Target::NextPage].left = 273;
  buttons[Target::NextPage].top = 264;
  buttons[Target::PrevPage].left = 98;
  buttons[Target::PrevPage].top = 264;
  DrawHeaderBand(488);
  ok.caption = "OK";
  DrawButton(ok);
  UnlockScreen();
  // Starts with no click pending, so one left from before cannot act on this screen.
  ok.pressedCol = -1;
  clickedButton = -1;
  pressedTarget = -1;
}

// Step 1 of a pass: the menu and the page buttons follow the topic.
void FollowTopic(HelpState& st) {
  if (st.topic == st.lastTopic) return;
  Button& next = buttons[Target::NextPage];
  Button& prev = buttons[Target::PrevPage];
  LockScreen();
  DrawTopicMenu(st.topic);
  st.redraw = true;
  st.lastTopic = st.topic;
  // The menu button has to follow topic changes made by keys. HandleClick takes pressedRow as the
  // player's choice, so a stale row would throw the player back to the old topic at the next
  // click.
  buttons[Target::TopicList].selected = st.topic;
  buttons[Target::TopicList].pressedRow = st.topic;
  if (IsPagedTopic(st.topic)) {
    next.hidden = false;
    prev.hidden = false;
    DrawButton(next);
    DrawButton(prev);
  } else {
    next.hidden = true;
    prev.hidden = true;
    EraseButton(next);
    EraseButton(prev);
  }
  UnlockScreen();
}

// Draws only after FollowTopic or TurnPage has asked for it. It runs after FollowTopic in each
// pass, so a new topic shows in the same pass.
void RedrawPage(HelpState& st) {
  if (!st.redraw) return;
  LockScreen();
  DrawPanel(98, 20, 337, 256);
  FillRect(345, 20, 409, 363, kBackground);
  DrawHelpPage(st.topic, st.pageOf[st.topic]);
  UnlockScreen();
  st.redraw = false;
}

// Does nothing on a topic of a single page. Each paged topic keeps its own page, so coming back to
// it shows the page last seen.
void TurnPage(HelpState& st, int step) {
  if (!IsPagedTopic(st.topic)) return;
  int& page = st.pageOf[st.topic];
  page = Wrapped(page + step, TopicPageCount(st.topic));
  st.redraw = true;
}

// Returns true when the screen closes.
bool HandleClick(HelpState& st) {
  const Button& menu = buttons[Target::TopicList];
  // The topic is taken from the menu's row and not from clickedButton; FollowTopic does the
  // drawing in the next pass.
  if (menu.pressedRow != st.topic) st.topic = menu.pressedRow;
  if (clickedButton == Target::Done) return true;
  if (clickedButton == Target::NextPage) TurnPage(st, 1);
  if (clickedButton == Target::PrevPage) TurnPage(st, -1);
  // Cleared once handled, or the next mouse event would turn the page again.
  clickedButton = -1;
  return false;
}

// Returns true when the screen closes.
bool HandleKey(HelpState& st, const std::string& key) {
  if (key == kKeyUp) {
    st.topic = Wrapped(st.topic - 1, kTopicCount);
  } else if (key == kKeyDown) {
    st.topic = Wrapped(st.topic + 1, kTopicCount);
  } else if (key == kKeyRight) {
    TurnPage(st, 1);
  } else if (key == kKeyLeft) {
    TurnPage(st, -1);
  } else if (ClosesScreen(key)) {
    return true;
  }
  return false;
}

}  // namespace

// Draws the whole line, then draws the part before the first colon again in yellow at the same
// place. "H,?: Help" gets a yellow "H,?"; a line without a colon keeps one colour.
void DrawKeyLine(int x, int y, const std::string& text) {
  DrawText(text, x, y, kForeground);
  size_t colon = text.find(':');
  if (colon != std::string::npos) DrawText(text.substr(0, colon), x, y, kYellow);
}

void DrawTopicMenu(int row) {
  LockScreen();
  for (int r = 0; r < kTopicCount; ++r) {
    int y = 20 + 16 * r;
    bool highlighted = r == row;
    FillRect(5, y, 88, y + 16, highlighted ? kButtonFrame : kDimGrey);
    // The black frame is one pixel larger and goes first, so the second frame leaves it showing at
    // the right and bottom edges.
    FrameRect(5, y, 89, y + 17, kBlack);
    FrameRect(5, y, 88, y + 16, kButtonFrame);
    std::string caption = kTopicCaptions[r];
    // The menu's middle is 46.5: x = 46.5 - 4 * length, halves to even.
    int x = RoundHalfEven(93 - 8 * static_cast<int64_t>(caption.size()), 2);
    // With eight pixels a letter the start always falls on a half and rounds down: "About" has
    // five letters, 93 - 40 = 53, and 26.5 becomes 26.
    DrawText(caption, x, y + 5, highlighted ? kDimGrey : kButtonFrame);
  }
  UnlockScreen();
}

// Each pass draws what the previous pass changed, then takes either a mouse event or a key. Keys
// are read only when PollMouse reports nothing.
void RunHelpScreen() {
  SetUp();
  HelpState st;
  for (;;) {
    FollowTopic(st);
    RedrawPage(st);
    if (PollMouse()) {
      if (HandleClick(st)) break;
    } else if (HandleKey(st, ReadKey())) {
      break;
    }
    AwaitNextPass();
  }
  // The Done click that closed the screen is still in clickedButton here and must not reach the
  // next screen.
  pressedTarget = -1;
  clickedButton = -1;
}
