/*
 * Keeps the campaign story pages and the difficulty captions, and hands them out through two
 * lookups that check their range first. Both tables are constants that are never written, so the
 * lookups need no set-up and no order of calls. A story row is found by the campaign's
 * kCampaignTable row, so the two tables must list the campaigns in the same order. An argument
 * outside a table gives an empty string, not a null pointer.
 */
#include "scenarios/tables.h"

namespace {

// A campaign of n scenarios fills n + 2 slots, so nine slots hold seven scenarios at most.
constexpr int kStorySlots = 9;

// Per campaign: 0 the one-line description, 1 to scenarioCount the page shown
// before each scenario, then the closing text; the rest stay empty.
constexpr const char* kCampaignStory[kCampaignCount][kStorySlots] = {
    {
        "Learn about the game.",
        "On the next screen, there are seven columns of items. Click on the bottom item of a "
        "column to encounter it. Some items require things before you can encounter them. For "
        "example, a door requires a key.  On the right is a list of things you have. Click on "
        "some of those icons to use them.",
        "You've gotten the hang of it. Good Job! Now try another level.",
        "Congratulations! You have completed the introductory campaign. Try a different one "
        "next, or play a single scenario from the start screen.",
        "",
        "",
        "",
        "",
        "",
    },
    {
        "Stock up, then go adventuring.",
        "You have gained entry to the treasury. Take as much as you can, but avoid the thieves, "
        "who will steal randomly from you.",
        "You go out to the ruins of a vanished empire.",
        "You return to the treasury to replenish your supplies.",
        "You head out to the dangerous dungeon to finish your adventuring.",
        "You successfully completed this adventure.",
        "",
        "",
        "",
    },
    {
        "Follow the thieves, reclaim the Jewel.",
        "A band of wandering thieves has stolen a precious jewel which belonged to your "
        "ancestors. You have entered the Thieves' Den in order to get information on the location "
        "of the Jewel.",
        "Stunned by your ability, the head thief informs you of the location of the mountain "
        "hideout where the Jewel is being kept. You quickly journey there.",
        "You have defeated the thieves and reclaimed the precious Jewel of your ancestors.",
        "",
        "",
        "",
        "",
        "",
    },
};

constexpr const char* kDifficultyNames[5] = {"Easy", "Average", "Hard", "Very Hard", "Impossible!"};

}  // namespace

// Back and Forth is campaign 1 with four scenarios, so index 5 is its closing text and indices 6
// to 8 are empty.
const char* StoryText(int campaign, int index) {
  if (campaign < 0 || campaign >= kCampaignCount || index < 0 || index >= kStorySlots) return "";
  return kCampaignStory[campaign][index];
}

const char* DifficultyName(int value) {
  if (value < 1 || value > 5) return "";
  // Difficulties start at 1 and the array at 0: difficulty 4 reads element 3, "Very Hard".
  return kDifficultyNames[value - 1];
}
