// The help screen, driven by scripted keys and clicks.
#include "screens/help.h"

#include <string>
#include <vector>

#include "build_info.h"
#include "pixel_probe.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "play/mouse.h"
#include "rules/catalogue.h"
#include "test_support.h"
#include "ui/play_state.h"
#include "view/buttons.h"
#include "view/screen.h"

namespace {

// Each test queues its whole script before the screen runs, because RunHelpScreen takes its input
// from the queue and returns once closed. The checks then read the canvas, title and button state
// it leaves behind.
class HelpTest : public GameTest {
 protected:
  // Adds the closing "q" itself, so a script lists only the keys pressed inside the screen. Each
  // call is a new visit, starting again at Encounters on Gold.
  static void Run(const std::vector<std::string>& keys) {
    for (const std::string& key : keys) QueueKey(key);
    QueueKey("q");
    RunHelpScreen();
  }
};

// An item page shows the item's name beside its picture.
bool PageNamed(const std::string& name) { return ShowsText(name, 146, 39, kForeground, kBlack); }

// Points inside the two page buttons, which start at x 273 and x 98 with their top at y 264. The
// tests click them at y 272 and read the face colour at y 266.
constexpr int kNextX = 273 + 32, kPrevX = 98 + 32, kPageButtonY = 264 + 8;

// Topic values double as row numbers, each row 16 pixels below the last: Stats, row 3, starts at y
// 68.
int MenuRowY(int row) { return 20 + 16 * row; }

TEST_F(HelpTest, OpensOnEncountersAtGoldWithBothPageButtons) {
  Run({});
  EXPECT_EQ(WindowTitle(), "Help");
  EXPECT_EQ(prefs.currentScreen, Screen::Help);
  EXPECT_TRUE(PageNamed("Gold"));
  EXPECT_FALSE(helpButtons.next.hidden);
  EXPECT_FALSE(helpButtons.prev.hidden);
  EXPECT_EQ(Pixel(kNextX, 264 + 2), kDimGrey);
  EXPECT_EQ(Pixel(kPrevX, 264 + 2), kDimGrey);
  // The chosen topic's row is filled with kButtonFrame and the others with kDimGrey, so one pixel
  // near a row's top tells which topic is open.
  EXPECT_EQ(Pixel(80, MenuRowY(Topic::Encounters) + 2), kButtonFrame);
  EXPECT_EQ(Pixel(80, MenuRowY(Topic::Basic) + 2), kDimGrey);
  EXPECT_EQ(helpButtons.ok.caption, "OK");
}

TEST_F(HelpTest, PagesWrapAtBothEnds) {
  ASSERT_STREQ(kEncounterDefs[Enc::Flower].name, "Flower");
  struct Case {
    std::vector<std::string> keys;
    const char* page;
  };
  // Every case starts at Gold. In the last, three Downs go from Encounters through Stats and
  // Skills to Powers, then three Lefts wrap from its first page to the third from the end.
  const Case cases[] = {
      {{kKeyLeft}, "Flower"},
      {{kKeyLeft, kKeyRight}, "Gold"},
      {{kKeyRight, kKeyRight}, "Skeleton"},
      // Stats has nine pages: Left on Keys shows Health.
      {{kKeyDown, kKeyLeft}, "Health"},
      {{kKeyDown, kKeyDown, kKeyDown, kKeyLeft, kKeyLeft, kKeyLeft}, "Magic sight"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.page);
    Run(c.keys);
    EXPECT_TRUE(PageNamed(c.page));
  }
}

TEST_F(HelpTest, PageButtonsOnlyOnPagedTopics) {
  for (int topic = 0; topic < kTopicCount; ++topic) {
    SCOPED_TRACE(topic);
    std::vector<std::string> keys;
    // At most one of these loops adds keys, so the topic is reached without wrapping: Basic takes
    // two Ups, Numbers seven Downs, Encounters none.
    for (int t = Topic::Encounters; t < topic; ++t) keys.push_back(kKeyDown);
    for (int t = Topic::Encounters; t > topic; --t) keys.push_back(kKeyUp);
    Run(keys);
    bool paged = (topic >= Topic::Encounters && topic <= Topic::Powers) || topic == Topic::Numbers;
    EXPECT_EQ(helpButtons.next.hidden, !paged);
    EXPECT_EQ(helpButtons.prev.hidden, !paged);
    uint32_t face = paged ? kDimGrey : kBackground;
    EXPECT_EQ(Pixel(kNextX, 264 + 2), face);
    EXPECT_EQ(Pixel(kPrevX, 264 + 2), face);
    // Erased with the shadow: the pixel just past the bottom right corner.
    if (!paged) {
      EXPECT_EQ(Pixel(273 + 65, 264 + 17), kBackground);
    }
  }
}

TEST_F(HelpTest, TopicKeepsItsPageWithinAVisitOnly) {
  // Five Rights reach page 5; Down then Up leaves the topic and comes back, which must not reset
  // it.
  Run({kKeyRight, kKeyRight, kKeyRight, kKeyRight, kKeyRight, kKeyDown, kKeyUp});
  EXPECT_TRUE(PageNamed(kEncounterDefs[5].name));
  EXPECT_TRUE(PageNamed("Backpack"));
  Run({});
  EXPECT_TRUE(PageNamed("Gold"));
}

TEST_F(HelpTest, TopicsWrapBetweenBasicAndTheLastTopic) {
  // From Encounters, four Ups pass Keyboard and Basic, wrap to Numbers and end on About.
  Run({kKeyUp, kKeyUp, kKeyUp, kKeyUp});
  EXPECT_TRUE(ShowsText("Gloamdeck", 218 - 36, 108, kForeground, kBlack));
  const std::string version = std::string("Version ") + GLOAMDECK_VERSION;
  // Text is centred on x 218 at 8 pixels a character, so it starts 4 pixels to the left per
  // character; the nine of "Gloamdeck" give 36.
  EXPECT_TRUE(ShowsText(version, 218 - 4 * static_cast<int>(version.size()), 124, kForeground, kBlack));
  EXPECT_EQ(Pixel(80, MenuRowY(Topic::About) + 2), kButtonFrame);
  Run({kKeyUp, kKeyUp, kKeyUp});
  EXPECT_EQ(Pixel(80, MenuRowY(Topic::Numbers) + 2), kButtonFrame);
  Run({kKeyUp, kKeyUp, kKeyUp, kKeyDown});
  EXPECT_TRUE(ShowsText("Your goal is to clear all", 106, 28, kForeground, kBlack));
  EXPECT_TRUE(ShowsText(" to cast a spell.", 106, 134, kForeground, kBlack));
}

TEST_F(HelpTest, NumbersTopicComesLastAndKeepsWithinThePage) {
  // The scripts below reach Numbers with three Ups, which works only while it is the last topic.
  ASSERT_EQ(Topic::Numbers, kTopicCount - 1);
  Run({});  // a paged topic's screen, to compare with
  // A copy, since the runs below draw over the canvas.
  const std::vector<uint32_t> encounters = Canvas().pixels;
  struct Case {
    std::vector<std::string> keys;
    const char* firstLine;
  };
  // Numbers has two pages, so Left and Right from the first both show the second, and two Rights
  // come back.
  const Case cases[] = {
      {{kKeyUp, kKeyUp, kKeyUp}, "Under a square's picture, a"},
      {{kKeyUp, kKeyUp, kKeyUp, kKeyRight}, "A move is a square met or a"},
      {{kKeyUp, kKeyUp, kKeyUp, kKeyLeft}, "A move is a square met or a"},
      {{kKeyUp, kKeyUp, kKeyUp, kKeyRight, kKeyRight}, "Under a square's picture, a"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.firstLine);
    Run(c.keys);
    EXPECT_TRUE(ShowsText("Numbers", 18, MenuRowY(Topic::Numbers) + 5, kDimGrey, kButtonFrame));
    EXPECT_EQ(ReadText(106, 26, 28, kForeground, kBlack), c.firstLine);
    // Only the page and the menu may differ from another topic's screen: a
    // line that ran past the page's frame would show on the band around it.
    int outside = 0, inPage = 0;
    for (int y = 0; y < kScreenHeight; ++y) {
      for (int x = 0; x < kScreenWidth; ++x) {
        if (Canvas().pixels[y * kScreenWidth + x] == encounters[y * kScreenWidth + x]) continue;
        bool page = x > 98 && x < 337 && y > 20 && y < 256;
        // Column 89 and the extra row at the foot take in the menu's shadow.
        bool menu = x >= 5 && x <= 89 && y >= 20 && y <= 20 + 16 * kTopicCount + 1;
        if (page) ++inPage;
        if (!page && !menu) ++outside;
      }
    }
    EXPECT_EQ(outside, 0);
    // Without this, a page that drew nothing new would pass the check above.
    EXPECT_GT(inPage, 1000) << "the page holds its text";
  }
}

// The bomb icon of an encounter page, pixel by pixel.
std::vector<uint32_t> BombIcon() {
  std::vector<uint32_t> icon;
  for (int y = 216; y < 216 + 32; ++y) {
    for (int x = 234; x < 234 + 32; ++x) icon.push_back(Pixel(x, y));
  }
  return icon;
}

TEST_F(HelpTest, BombIconIsMarkedOnEmptyAndTheEnd) {
  std::vector<std::vector<uint32_t>> icons;
  // The braces turn the enumerators into ints, giving the list a single element type. Each value
  // is also the number of Rights that reaches its page, Gold being 0.
  for (int page : {int{Enc::Gold}, int{Enc::Empty}, int{Enc::TheEnd}}) {
    Run(std::vector<std::string>(page, kKeyRight));
    EXPECT_TRUE(PageNamed(kEncounterDefs[page].name));
    icons.push_back(BombIcon());
  }
  EXPECT_NE(icons[1], icons[0]);
  EXPECT_EQ(icons[2], icons[1]);
}

TEST_F(HelpTest, KeyboardPageHighlightsKeyNames) {
  Run({kKeyUp});
  EXPECT_TRUE(ShowsText("Arrow keys", 106, 196, kYellow, kBlack));
  // "Arrow keys" is ten characters of 8 pixels, so the rest of the line starts 80 further on.
  EXPECT_TRUE(ShowsText(": menus on sub-", 106 + 80, 196, kForeground, kBlack));
  EXPECT_TRUE(ShowsText("H,?", 106, 100, kYellow, kBlack));
  EXPECT_TRUE(ShowsText("   same scenario or campaign", 106, 148, kForeground, kBlack));
  EXPECT_TRUE(ShowsText(" screens (help, new game)", 106, 208, kForeground, kBlack));
}

TEST_F(HelpTest, KeyLineColoursOnlyWhatPrecedesTheFirstColon) {
  FillScreen(kBlack);
  DrawKeyLine(10, 10, "A:b:c");
  DrawKeyLine(10, 30, "no colon here");
  EXPECT_TRUE(ShowsText("A", 10, 10, kYellow, kBlack));
  EXPECT_TRUE(ShowsText(":b:c", 18, 10, kForeground, kBlack));
  EXPECT_TRUE(ShowsText("no colon here", 10, 30, kForeground, kBlack));
}

TEST_F(HelpTest, TopicMenuCentresCaptionsHalvesToEven) {
  // x = 46.5 - 4 * length, halves to the even neighbour.
  struct Row {
    const char* caption;
    int x;
  };
  // "Basic" has five letters: 46.5 - 20 = 26.5, which goes to 26, where rounding halves up would
  // give 27.
  const Row rows[kTopicCount] = {{"Basic", 26},  {"Keyboard", 14},  {"Encounters", 6}, {"Stats", 26}, {"Skills", 22},
                                 {"Powers", 22}, {"Autoplayer", 6}, {"Get more", 14},  {"About", 26}, {"Numbers", 18}};
  DrawTopicMenu(Topic::Skills);
  for (int r = 0; r < kTopicCount; ++r) {
    SCOPED_TRACE(rows[r].caption);
    bool highlighted = r == Topic::Skills;
    EXPECT_TRUE(ShowsText(rows[r].caption, rows[r].x, MenuRowY(r) + 5, highlighted ? kDimGrey : kButtonFrame,
                          highlighted ? kButtonFrame : kDimGrey));
    EXPECT_EQ(Pixel(89, MenuRowY(r) + 8), kBlack);  // the shadow line
  }
}

TEST_F(HelpTest, ClicksChooseTopicTurnPagesAndClose) {
  QueueClick(40, MenuRowY(Topic::Stats) + 8);
  QueueClick(kNextX, kPageButtonY);
  QueueClick(kNextX, kPageButtonY);
  // Two steps on and one back leave Stats on its second page, Torches.
  QueueClick(kPrevX, kPageButtonY);
  QueueClick(194 + 24, 294 + 8);  // OK
  RunHelpScreen();
  EXPECT_TRUE(PageNamed("Torches"));
  EXPECT_EQ(Pixel(80, MenuRowY(Topic::Stats) + 2), kButtonFrame);
  EXPECT_EQ(pressedTarget, -1);
  EXPECT_EQ(clickedButton, -1);
}

// The page a click turns shows at once, not only when the next input comes.
TEST_F(HelpTest, APageTurnedByAClickShowsBeforeTheNextInput) {
  // Static because the hook is a lambda without captures, which could not reach an ordinary local.
  static uint64_t shownAtMs;
  shownAtMs = kNoDeadline;
  const std::string next = kEncounterDefs[1].name;
  // With equal names the hook would take the opening page for the turned one.
  ASSERT_NE(next, kEncounterDefs[0].name);
  SetPresentHook([](const Image&) {
    if (shownAtMs == kNoDeadline && PageNamed(kEncounterDefs[1].name)) shownAtMs = VirtualMs();
  });
  QueueClick(kNextX, kPageButtonY);
  // The key that closes the screen comes at 1000 ms of virtual time, so a page first shown by that
  // input would fail the check below.
  QueueKeyAt(1000, "q");
  RunHelpScreen();
  SetPresentHook(nullptr);
  EXPECT_LT(shownAtMs, 1000u);
}

TEST_F(HelpTest, EveryClosingKeyCloses) { ExpectEveryClosingKeyCloses(RunHelpScreen); }

}  // namespace
