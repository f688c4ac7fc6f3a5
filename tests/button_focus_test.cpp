// The keyboard focus over a screen's buttons, on three buttons of its own.
#include "view/button_focus.h"

#include <string>
#include <vector>

#include "pixel_probe.h"
#include "platform/platform.h"
#include "test_support.h"
#include "view/buttons.h"
#include "view/screen.h"

namespace {

class ButtonFocusTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    focus = ButtonFocus{};
    for (int i = 0; i < 3; ++i) {
      row[i] = Button{};  // a preferences switch's size and caption
      row[i].left = 20 + 60 * i;
      row[i].top = 100;
      row[i].width = 52;
      row[i].height = 16;
      row[i].caption = "on/off";
      DrawButton(row[i]);
      focus.stops.push_back({40 + i, &row[i]});
    }
    Button reference = row[0];  // never framed: what a plain caption shows
    reference.top = 200;
    DrawButton(reference);
  }

  // Which buttons show the frame, as presented, by their corner just inside
  // the border.
  std::vector<bool> Framed() const {
    std::vector<bool> framed;
    for (const Button& b : row) framed.push_back(ShownPixel(b.left + 1, b.top + 1) == kYellow);
    return framed;
  }

  Button row[3];
  ButtonFocus focus;
};

TEST_F(ButtonFocusTest, KeysWalkTheShownButtonsRoundTheEnds) {
  struct Case {
    const char* what;
    int hidden;  // -1 for none
    std::vector<std::string> keys;
    int framed;  // the index of the button framed at the end, -1 for none
  };
  const Case cases[] = {
      {"no key, no frame", -1, {}, -1},
      {"a key that is not the focus's", -1, {"x", kKeyEnter, " "}, -1},
      {"the first forward key frames the first", -1, {kKeyTab}, 0},
      {"the first backward key frames the last", -1, {kKeyShiftTab}, 2},
      {"Down and Right go on", -1, {kKeyDown, kKeyRight}, 1},
      {"Up and Left go back", -1, {kKeyDown, kKeyDown, kKeyDown, kKeyUp, kKeyLeft}, 0},
      {"past the last comes the first", -1, {kKeyTab, kKeyTab, kKeyTab, kKeyTab}, 0},
      {"before the first comes the last", -1, {kKeyTab, kKeyShiftTab}, 2},
      {"a hidden button is passed over", 1, {kKeyTab, kKeyTab}, 2},
      {"and going back", 1, {kKeyShiftTab, kKeyShiftTab}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    if (c.hidden != -1) row[c.hidden].hidden = true;
    for (const std::string& key : c.keys) {
      const FocusAnswer answer = TakeFocusKey(focus, key);
      EXPECT_EQ(answer.pressed, -1) << "only Return or Space on a frame presses";
    }
    std::vector<bool> want(3, false);
    if (c.framed != -1) want[c.framed] = true;
    EXPECT_EQ(Framed(), want);
    // The frame is one line just inside the border, and the caption within
    // it is whole on every button, framed or not.
    for (int i = 0; i < 3; ++i) {
      const Button& b = row[i];
      EXPECT_EQ(CountColour(b.left, b.top, b.left + b.width + 1, b.top + b.height + 1, kYellow),
                want[i] ? 2 * (b.width - 1) + 2 * (b.height - 1) - 4 : 0);
      EXPECT_EQ(CountColour(b.left + 2, b.top + 2, b.left + b.width - 2, b.top + b.height - 2, kButtonFrame),
                CountColour(row[0].left + 2, 200 + 2, row[0].left + b.width - 2, 200 + b.height - 2, kButtonFrame));
    }
  }
}

TEST_F(ButtonFocusTest, ReturnAndSpacePressTheFramedButtonOnly) {
  EXPECT_FALSE(TakeFocusKey(focus, kKeyEnter).taken) << "without a frame Return is the screen's";
  EXPECT_TRUE(TakeFocusKey(focus, kKeyDown).taken);
  EXPECT_TRUE(TakeFocusKey(focus, kKeyDown).taken);
  const FocusAnswer enter = TakeFocusKey(focus, kKeyEnter);
  EXPECT_TRUE(enter.taken);
  EXPECT_EQ(enter.pressed, 41);
  EXPECT_EQ(TakeFocusKey(focus, " ").pressed, 41);
  EXPECT_FALSE(TakeFocusKey(focus, "q").taken);

  DropFocus(focus);
  EXPECT_EQ(Framed(), std::vector<bool>(3, false)) << "the mouse in use: no frame";
  EXPECT_FALSE(TakeFocusKey(focus, " ").taken) << "and Space is the screen's again";
}

TEST_F(ButtonFocusTest, ARedrawnButtonIsFramedAgainOrTheFrameMovesOn) {
  TakeFocusKey(focus, kKeyDown);
  DrawButton(row[0]);  // the screen redrew it, as a purchase redraws its row
  RedrawFocus(focus);
  EXPECT_EQ(Framed(), (std::vector<bool>{true, false, false}));
  row[0].hidden = true;  // and now it went
  EraseButton(row[0]);
  RedrawFocus(focus);
  EXPECT_EQ(Framed(), (std::vector<bool>{false, true, false}));
  EXPECT_EQ(TakeFocusKey(focus, kKeyEnter).pressed, 41);
}

}  // namespace
