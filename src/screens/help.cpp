// The help screen: a menu of topics and a framed page, paged for the four
// reference topics and the numbers.
#include "screens/help.h"

#include <string>

#include "platform/canvas.h"
#include "platform/platform.h"
#include "rules/prefs.h"
#include "ui/modal_loop.h"
#include "view/buttons.h"
#include "view/screen.h"

namespace {

// In the order of the Topic values, which index it. The array has a fixed size, so a caption left
// out would be a null pointer, and DrawTopicMenu builds a std::string from each entry.
constexpr const char* kTopicCaptions[kTopicCount] = {
    "Basic", "Keyboard", "Encounters", "Stats", "Skills", "Powers", "Autoplayer", "Get more", "About", "Numbers",
};

// lastTopic starts at a value no topic has, so the first pass draws the menu and the page. pageOf
// keeps a topic's page while the reader visits other topics.
struct HelpState {
  int topic = Topic::Encounters;
  int lastTopic = -1;
  int pageOf[kTopicCount] = {};  // only the paged topics use theirs
  bool redraw = false;
};

// Wraps a step of one past either end: with a count of 10, -1 gives 9 and 10 gives 0. It is no
// modulo, so -2 would give 9 as well.
int Wrapped(int value, int count) {
  if (value < 0) return count - 1;
  if (value >= count) return 0;
  return value;
}

// Holds addresses into helpButtons; SetUp fills those same objects in place when the screen opens.
const ButtonTable kTable{{
    {Target::TopicList, &helpButtons.topics, TargetRole::List, false, DrawTopicMenu},
    {Target::NextPage, &helpButtons.next},
    {Target::PrevPage, &helpButtons.prev},
    {Target::Done, &helpButtons.ok},
}};

void SetUp() {
  SetWindowTitle("Help");
  LockScreen();
  HelpButtons& b = helpButtons;
  // The height of 160 is ten menu rows of 16, the rows DrawTopicMenu paints from y 20; another
  // topic needs it raised.
  b.topics = CellButton(5, 20, 83, 160, 85, 16);
  // The two page buttons are only placed here. FollowTopic draws or hides them, since that depends
  // on the topic.
  b.next = PlainButton(273, 264, 64, 16, "Next >");
  b.prev = PlainButton(98, 264, 64, 16, "< Prev");
  b.ok = PlainButton(194, 294, 48, 16, "OK");
  DrawHeaderBand(488);
  DrawButton(b.ok);
  UnlockScreen();
  b.ok.pressedCol = -1;
}

// First on every pass, so that the menu and the page buttons follow the topic
// before the mouse is read.
void FollowTopic(HelpState& st) {
  if (st.topic == st.lastTopic) return;
  Button& next = helpButtons.next;
  Button& prev = helpButtons.prev;
  LockScreen();
  DrawTopicMenu(st.topic);
  st.redraw = true;
  st.lastTopic = st.topic;
  helpButtons.topics.selected = st.topic;
  // HandleClick reads pressedRow on every click, even one on a page button. Without this line, a
  // topic chosen by the arrow keys would fall back to the row last clicked.
  helpButtons.topics.pressedRow = st.topic;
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

// Topic and page changes only set redraw, so several of them before a pass cost one drawing.
void RedrawPage(HelpState& st) {
  if (!st.redraw) return;
  LockScreen();
  DrawPanel(98, 20, 337, 256);
  FillRect(345, 20, 409, 363, kBackground);
  DrawHelpPage(st.topic, st.pageOf[st.topic]);
  UnlockScreen();
  st.redraw = false;
}

void TurnPage(HelpState& st, int step) {
  if (!IsPagedTopic(st.topic)) return;
  int& page = st.pageOf[st.topic];
  // The page wraps around: on the second of the two number pages, Next asks for page 2 and gets 0.
  page = Wrapped(page + step, TopicPageCount(st.topic));
  st.redraw = true;
}

Modal HandleClick(HelpState& st, int target) {
  const Button& menu = helpButtons.topics;
  if (menu.pressedRow != st.topic) st.topic = menu.pressedRow;
  if (target == Target::Done) return Modal::Close;
  if (target == Target::NextPage) TurnPage(st, 1);
  if (target == Target::PrevPage) TurnPage(st, -1);
  return Modal::Stay;
}

void HandleKey(HelpState& st, const std::string& key) {
  if (key == kKeyUp) {
    st.topic = Wrapped(st.topic - 1, kTopicCount);
  } else if (key == kKeyDown) {
    st.topic = Wrapped(st.topic + 1, kTopicCount);
  } else if (key == kKeyRight) {
    TurnPage(st, 1);
  } else if (key == kKeyLeft) {
    TurnPage(st, -1);
  }
}

}  // namespace

// Draws the whole line, then the part before its first colon again in yellow at the same spot: "T:
// Trading screen" gets a yellow T. A line without a colon stays in one colour.
void DrawKeyLine(int x, int y, const std::string& text) {
  DrawText(text, x, y, kForeground);
  size_t colon = text.find(':');
  if (colon != std::string::npos) DrawText(text.substr(0, colon), x, y, kYellow);
}

// Paints every row, not just the new one, so that the old highlight goes away.
void DrawTopicMenu(int row) {
  LockScreen();
  for (int r = 0; r < kTopicCount; ++r) {
    int y = 20 + 16 * r;
    bool highlighted = r == row;
    FillRect(5, y, 88, y + 16, highlighted ? kButtonFrame : kDimGrey);
    // The black frame reaches one pixel further right and down than the lighter one, so it must be
    // drawn first to show only along those edges.
    FrameRect(5, y, 89, y + 17, kBlack);
    FrameRect(5, y, 88, y + 16, kButtonFrame);
    // Basic has five letters: (93 - 40) / 2 is 26.5, drawn at 26.
    std::string caption = kTopicCaptions[r];
    // The menu's middle is 46.5: x = 46.5 - 4 * length, halves to even.
    int x = RoundHalfEven(93 - 8 * static_cast<int64_t>(caption.size()), 2);
    DrawText(caption, x, y + 5, highlighted ? kDimGrey : kButtonFrame);
  }
  UnlockScreen();
}

HelpButtons helpButtons;

void RunHelpScreen() {
  // Local, so each opening starts at Encounters with all pages at 0. The lambdas below hold it by
  // reference, so it must outlive the RunModalScreen call.
  HelpState st;
  ModalScreen screen;
  screen.id = Screen::Help;
  screen.buttons = &kTable;
  screen.setUp = SetUp;
  screen.beforePass = [&st] {
    // Must come before RedrawPage: it sets redraw for a new topic, and the other way round the old
    // page would stay up for one more pass.
    FollowTopic(st);
    RedrawPage(st);
  };
  screen.onClick = [&st](int target) { return HandleClick(st, target); };
  screen.onKey = [&st](const std::string& key) {
    HandleKey(st, key);
    return Modal::Stay;
  };
  RunModalScreen(screen);
}
