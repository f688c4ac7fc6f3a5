// Meeting squares: every kind's rule on queued rolls, the refusals, the
// locks, Toughness and Deflection, and what a met square becomes.
#include "rules/encounters.h"

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "play/board_view.h"
#include "rules/catalogue.h"
#include "rules/game_state.h"
#include "rules/random.h"
#include "scenarios/tables.h"
#include "test_support.h"
#include "ui/messages.h"
#include "ui/play_state.h"

namespace {

using EncountersTest = GameTest;

constexpr int kCol = 3;
constexpr int kBottom = 6;
constexpr int32_t kMarker = Enc::Cave;  // on row 5, shows the column moved; no monster enters it

// Every column a Treasury deck (20 squares) of Darkness, twelve squares in,
// so that an advance brings The End in at the top without a draw.
void FillBoard(int32_t bottomKind, int32_t drawnCount = 12) {
  // With twelve drawn, the seven rows hold squares 13 to 19 of the deck, so the next one in is the
  // 20th and last.
  FillColumns(Loc::Treasury, Enc::Darkness, drawnCount);
  game.columns[kCol].squares[5] = kMarker;
  game.columns[kCol].squares[kBottom] = bottomKind;
}

int32_t Bottom() { return game.columns[kCol].squares[kBottom]; }

// Fits only a board filled with the default count of 12: the count goes to 13, the marker drops
// from row 5 to row 6 and The End enters at row 0.
void ExpectAdvanced() {
  EXPECT_EQ(game.columns[kCol].drawnCount, 13);
  EXPECT_EQ(game.columns[kCol].squares[kBottom], kMarker);
  EXPECT_EQ(game.columns[kCol].squares[0], Enc::TheEnd);
}

void ExpectNewest(const std::string& text, bool flagged) {
  EXPECT_EQ(play.log.lines[0], text);
  EXPECT_EQ(play.messageShown, flagged);
}

// --- Refusals ------------------------------------------------------------------

struct RefusalCase {
  const char* cause;
  int32_t kind;
  int32_t keys, torches, health, lockpicking;
  // The rolls used up before the refusal, in the order they are asked for.
  Rolls rolls;
  const char* message;
  bool flagged;
};

// Locks roll the free pick before they look at the keys. A double door doubles that roll, so the
// lowest result is 2 and Lockpicking 1 can never open it: it is refused after one roll instead of
// going on to further tries. Monsters roll their damage before health is checked, while a thief
// facing a stat total of 0 is refused without a roll.
const RefusalCase kRefusals[] = {
    {"door, no key", Enc::Door, 0, 0, 5, 0, {{100, 1}}, "1 Key needed.", true},
    {"locked chest, no key", Enc::LockedChest, 0, 0, 5, 0, {{100, 1}}, "1 Key needed.", true},
    {"double door, one key", Enc::DoubleDoor, 1, 0, 5, 0, {{100, 1}}, "2 Keys needed.", false},
    {"double door, Lockpicking 1", Enc::DoubleDoor, 0, 0, 5, 1, {{100, 1}}, "2 Keys needed.", false},
    {"darkness, no torch", Enc::Darkness, 0, 0, 5, 0, {}, "1 Torch needed.", false},
    {"cave, one torch", Enc::Cave, 0, 1, 5, 0, {}, "2 Torches needed.", false},
    {"skeleton, health 0", Enc::Skeleton, 1, 1, 0, 0, {{6, 3}}, "Need health above 0.", false},
    {"skeleton king, health -2",
     Enc::SkeletonKing,
     1,
     1,
     -2,
     0,
     {{6, 1}, {6, 1}, {6, 1}},
     "Need health above 0.",
     false},
    {"hypno eye, health 0", Enc::HypnoEye, 1, 1, 0, 0, {{6, 2}, {6, 2}}, "Need health above 0.", false},
    {"cornered ghost, health 0", Enc::Ghost, 1, 1, 0, 0, {{100, 20}, {2, 1}}, "Need health above 0.", false},
    {"filth, health 0", Enc::OozingFilth, 1, 1, 0, 0, {{3, 1}}, "Need health above 0.", false},
    {"thief, stat total 0", Enc::Thief, 0, 0, 0, 0, {}, "Need total stats above 0.", false},
    {"master thief, stat total 0", Enc::MasterThief, 0, 0, 0, 0, {}, "Need total stats above 0.", false},
};

TEST_F(EncountersTest, RefusedMeetingsChangeNothingAndSayWhy) {
  for (const RefusalCase& c : kRefusals) {
    SCOPED_TRACE(c.cause);
    StartCase();
    FillBoard(c.kind);
    game.stats[Stat::Keys] = c.keys;
    game.stats[Stat::Torches] = c.torches;
    game.stats[Stat::Health] = c.health;
    game.skills[Skill::Lockpicking] = c.lockpicking;
    // Taken after the row's own set-up and before the meeting, so any difference comes from
    // MeetSquare.
    GameRecord before = game;
    QueueRolls(c.rolls);

    // 0 means refused, 1 means done.
    EXPECT_EQ(MeetSquare(kCol, kBottom, 0), 0);

    // Compares all the columns, so a change to a neighbouring one fails too.
    EXPECT_EQ(std::memcmp(game.columns, before.columns, sizeof game.columns), 0);
    EXPECT_EQ(std::memcmp(game.stats, before.stats, sizeof game.stats), 0);
    EXPECT_EQ(game.moveCount, 0);
    ExpectNewest(c.message, c.flagged);
    // A refusal does not give back its rolls: those made before it are gone from the queue.
    ExpectAllRollsUsed();
  }
}

// --- Meetings that are done --------------------------------------------------

struct MeetCase {
  const char* what;
  int32_t kind;
  // In the order the rule asks for them. A backpack's first roll gives one item up to 50, three
  // from 51 to 70, and a key and a torch from 71 with no second roll; the second roll gives
  // torches up to 50 and keys above. Damage is followed by a Toughness roll, here 100 so that it
  // cuts nothing.
  Rolls rolls;
  // Differences from the starting stats; a stat not listed must stay as it was. The hypno eye
  // costs 3 + 4 from its dice and 2 more, so 9. The locked chest's first roll, 99, is the failed
  // free pick that makes it cost a key.
  std::vector<std::pair<int32_t, int32_t>> statChanges;
};

// The hero starts each row with 1 Key, 1 Torch and 10 Health.
const MeetCase kMeetings[] = {
    {"gold", Enc::Gold, {{10, 7}}, {{Stat::Gold, 7}}},
    {"backpack, one torch", Enc::Backpack, {{100, 50}, {100, 50}}, {{Stat::Torches, 1}}},
    {"backpack, one key", Enc::Backpack, {{100, 1}, {100, 51}}, {{Stat::Keys, 1}}},
    {"backpack, three torches", Enc::Backpack, {{100, 51}, {100, 50}}, {{Stat::Torches, 3}}},
    {"backpack, three keys", Enc::Backpack, {{100, 70}, {100, 100}}, {{Stat::Keys, 3}}},
    {"backpack, key and torch", Enc::Backpack, {{100, 71}}, {{Stat::Keys, 1}, {Stat::Torches, 1}}},
    {"chest",
     Enc::Chest,
     {{10, 4}, {100, 80}, {7, 5}, {6, 3}},
     {{Stat::Gold, 4}, {Stat::Keys, 1}, {Stat::Torches, 1}, {Stat::Bombs, 1}, {Stat::Health, 3}}},
    {"locked chest with its key",
     Enc::LockedChest,
     {{100, 99}, {10, 2}, {10, 3}, {100, 60}, {100, 40}, {7, 2}, {6, 1}, {6, 2}, {6, 3}},
     {{Stat::Keys, -1}, {Stat::Gold, 5}, {Stat::Torches, 3}, {Stat::Lightning, 1}, {Stat::Health, 6}}},
    {"fruit", Enc::Fruit, {{6, 4}}, {{Stat::Health, 4}}},
    {"meat", Enc::Meat, {{6, 1}, {6, 5}, {6, 6}}, {{Stat::Health, 12}}},
    {"door with a key", Enc::Door, {{100, 100}}, {{Stat::Keys, -1}}},
    {"darkness with a torch", Enc::Darkness, {}, {{Stat::Torches, -1}}},
    {"skeleton", Enc::Skeleton, {{6, 4}, {100, 100}}, {{Stat::Health, -4}}},
    {"hypno eye", Enc::HypnoEye, {{6, 3}, {6, 4}, {100, 100}}, {{Stat::Health, -9}}},
    {"trap", Enc::Trap, {{20, 13}, {100, 100}}, {{Stat::Health, -13}}},
    {"empty", Enc::Empty, {}, {}},
    {"flower", Enc::Flower, {{6, 3}, {2, 2}}, {{Stat::Health, 2}}},
};

TEST_F(EncountersTest, DoneMeetingsApplyTheirRuleAndAdvanceTheColumn) {
  for (const MeetCase& c : kMeetings) {
    SCOPED_TRACE(c.what);
    StartCase();
    FillBoard(c.kind);
    game.stats[Stat::Keys] = 1;
    game.stats[Stat::Torches] = 1;
    game.stats[Stat::Health] = 10;
    // The expected stats start as a copy and take the row's changes, so the loop below can check
    // every stat and not just the listed ones.
    int32_t expected[kStatCount];
    std::memcpy(expected, game.stats, sizeof expected);
    for (const auto& [stat, delta] : c.statChanges) expected[stat] += delta;
    QueueRolls(c.rolls);

    EXPECT_EQ(MeetSquare(kCol, kBottom, 0), 1);

    for (int s = 0; s < kStatCount; ++s) EXPECT_EQ(game.stats[s], expected[s]) << kStatDefs[s].name;
    ExpectAdvanced();
    ExpectAllRollsUsed();
  }
}

TEST_F(EncountersTest, TrapStillHurtsWithoutHealth) {
  // Health starts at 0 here. A fight would be refused, but a trap is not a fight and takes the
  // hero below zero, to -5.
  FillBoard(Enc::Trap);
  QueueRolls({{20, 5}, {100, 100}});
  EXPECT_EQ(MeetSquare(kCol, kBottom, 0), 1);
  EXPECT_EQ(game.stats[Stat::Health], -5);
  ExpectAdvanced();
}

TEST_F(EncountersTest, ScrollGivesOneSpellByItsRoll) {
  // Indexed by roll - 1. Seven rolls share four spells: Shields on 1 and 6, Lightning on 2 and 3,
  // Suns on 4 and 7, Bombs on 5 alone.
  const int32_t given[7] = {Stat::Shields, Stat::Lightning, Stat::Lightning, Stat::Suns,
                            Stat::Bombs,   Stat::Shields,   Stat::Suns};
  for (int32_t roll = 1; roll <= 7; ++roll) {
    SCOPED_TRACE(roll);
    StartCase();
    QueueRoll(7, roll);
    GiveScroll();
    // Every other stat must still be 0, so a scroll gives exactly one spell.
    for (int s = 0; s < kStatCount; ++s) EXPECT_EQ(game.stats[s], s == given[roll - 1] ? 1 : 0);
    ExpectAllRollsUsed();
  }
}

TEST_F(EncountersTest, FlowerGrantsMagicSight) {
  FillBoard(Enc::Flower);
  // The first die plus 2 is the length of the sight, 6 + 2 = 8; the second die is the health
  // gained.
  QueueRolls({{6, 6}, {2, 1}});
  EXPECT_EQ(MeetSquare(kCol, kBottom, 0), 1);
  EXPECT_EQ(game.powers[Power::MagicSight], 8);
  EXPECT_EQ(game.stats[Stat::Health], 1);
}

TEST_F(EncountersTest, FlowerInMagicSightAddsMovesWithoutRedrawingEyeColumns) {
  FillBoard(Enc::Flower);
  game.columns[0].squares[1] = Enc::HypnoEye;
  // Sight is already in force, so the moves add up to 2 + 1 + 2 = 5. Only sight that starts from 0
  // changes what the eye columns show, hence no redraw.
  game.powers[Power::MagicSight] = 2;
  QueueRolls({{6, 1}, {2, 1}});
  EXPECT_EQ(MeetSquare(kCol, kBottom, 0), 1);
  EXPECT_EQ(game.powers[Power::MagicSight], 5);
  // Column 0 was never drawn: its squares are still the cleared canvas.
  EXPECT_EQ(Pixel(8 + 16, 40 + 32 * 3 + 16), Pixel(0, 0));
}

struct BookCase {
  // The first roll picks the skill. The gain starts at 1, with one more if the second roll is at
  // most 33 and another if the third is at most 16: 33 and 17 give 2, 34 and 17 give 1, 1 and 16
  // give 3.
  Rolls rolls;
  int32_t skill;
  int32_t gain;
  const char* message;
};

TEST_F(EncountersTest, BookTeachesOneToThreePoints) {
  const BookCase cases[] = {
      {{{6, 6}, {100, 33}, {100, 17}}, Skill::Toughness, 2, "+2% Toughness"},
      {{{6, 2}, {100, 34}, {100, 17}}, Skill::ThiefProtection, 1, "+1% Thief protection"},
      {{{6, 1}, {100, 1}, {100, 16}}, Skill::Lockpicking, 3, "+3% Lockpicking"},
      {{{6, 4}, {100, 34}, {100, 16}}, Skill::LightningBoost, 2, "+2% Lightning boost"},
  };
  for (const BookCase& c : cases) {
    SCOPED_TRACE(c.message);
    StartCase();
    FillBoard(Enc::Book);
    QueueRolls(c.rolls);
    EXPECT_EQ(MeetSquare(kCol, kBottom, 0), 1);
    EXPECT_EQ(game.skills[c.skill], c.gain);
    EXPECT_EQ(play.display.skillHighlightTurns[c.skill], 2);
    // The log trims the message's leading blank.
    ExpectNewest(c.message, true);
    ExpectAdvanced();
    ExpectAllRollsUsed();
  }
}

TEST_F(EncountersTest, AdvanceDrawsTheNewTopSquare) {
  // With nothing drawn yet the deck is far from its end, so the advance needs a roll for the new
  // square, unlike on the usual board of these tests.
  FillBoard(Enc::Gold, 0);
  QueueRolls({{10, 3}, {100, 1}});  // the gold, then the column's new square
  EXPECT_EQ(MeetSquare(kCol, kBottom, 0), 1);
  EXPECT_EQ(game.stats[Stat::Gold], 3);
  EXPECT_EQ(game.columns[kCol].drawnCount, 1);
  EXPECT_EQ(Bottom(), kMarker);
  EXPECT_EQ(game.columns[kCol].squares[0], Enc::Gold);  // Treasury's first kind
}

TEST_F(EncountersTest, MeetingFromAfarDoesNotAdvance) {
  FillBoard(Enc::Darkness);
  game.columns[kCol].squares[2] = Enc::Gold;
  QueueRoll(10, 2);
  // The last argument, 1, marks a meeting from afar. The square turns Empty where it stands, and
  // the Darkness at the bottom neither moves nor asks for a torch.
  EXPECT_EQ(MeetSquare(kCol, 2, 1), 1);
  EXPECT_EQ(game.columns[kCol].squares[2], Enc::Empty);
  EXPECT_EQ(game.columns[kCol].drawnCount, 12);
  EXPECT_EQ(Bottom(), Enc::Darkness);
}

// --- Locks -------------------------------------------------------------------

struct LockCase {
  // Counts the free pick as the first try, so it equals the number of rolls.
  int tries;
  Rolls rolls;  // the free pick, then one roll per try
};

TEST_F(EncountersTest, PickingALockCostsAMovePerExtraTry) {
  // At Lockpicking 10 a roll of 11 fails and 10 succeeds. In the first row the free pick (50) and
  // the second try (11) fail and the third (10) opens the door: 3 tries, of which 2 cost a move.
  // The hero has no key, since a key would be spent in place of the extra tries.
  const LockCase cases[] = {
      {3, {{100, 50}, {100, 11}, {100, 10}}},
      {4, {{100, 50}, {100, 99}, {100, 11}, {100, 3}}},
  };
  for (const LockCase& c : cases) {
    SCOPED_TRACE(c.tries);
    StartCase();
    FillBoard(Enc::Door);
    game.skills[Skill::Lockpicking] = 10;
    game.powers[Power::Stasis] = 5;
    // Runs out on the first extra move and must stay at 0 through the later ones.
    game.powers[Power::Deflection] = 1;
    QueueRolls(c.rolls);

    EXPECT_EQ(MeetSquare(kCol, kBottom, 0), 1);

    // Only the extra tries are counted here; MeetSquare adds no move for the meeting itself.
    EXPECT_EQ(game.moveCount, c.tries - 1);
    EXPECT_EQ(game.powers[Power::Stasis], 5 - (c.tries - 1));
    EXPECT_EQ(game.powers[Power::Deflection], 0);
    EXPECT_EQ(game.stats[Stat::Keys], 0);
    ExpectNewest("Picked lock in " + std::to_string(c.tries) + " tries.", true);
    ExpectAdvanced();
    ExpectAllRollsUsed();
  }
}

TEST_F(EncountersTest, FreePickComesBeforeSpendingAKey) {
  FillBoard(Enc::Door);
  game.skills[Skill::Lockpicking] = 40;
  game.stats[Stat::Keys] = 2;
  // A roll equal to the skill still opens the lock, so both keys are kept.
  QueueRoll(100, 40);
  EXPECT_EQ(UseKeys(1), 1);
  EXPECT_EQ(game.stats[Stat::Keys], 2);
  ExpectNewest("You picked the lock!", true);

  // The first pick set the flag; cleared, it shows that spending a key raises no message.
  play.messageShown = false;
  QueueRoll(100, 41);
  EXPECT_EQ(UseKeys(1), 1);
  EXPECT_EQ(game.stats[Stat::Keys], 1);
  EXPECT_FALSE(play.messageShown);
}

TEST_F(EncountersTest, DoubleDoorFreePickDoublesTheRoll) {
  game.skills[Skill::Lockpicking] = 40;
  // Doubled, 20 makes 40 and just meets the skill.
  QueueRoll(100, 20);
  EXPECT_EQ(UseKeys(2), 1);
  ExpectNewest("You picked the lock!", true);
  // 21 doubles to 42 and fails both as the free pick and as a try. Undoubled it would pass at 40,
  // so the second 21 shows that the later tries are doubled as well.
  QueueRolls({{100, 21}, {100, 21}, {100, 20}});  // free pick fails, then the tries
  EXPECT_EQ(UseKeys(2), 1);
  ExpectNewest("Picked lock in 3 tries.", true);
}

TEST_F(EncountersTest, MagicSightLightsWithoutTorches) {
  game.powers[Power::MagicSight] = 1;
  // Sight stands in for both torches: the call succeeds with none in hand, takes none and logs
  // nothing.
  EXPECT_EQ(UseTorches(2), 1);
  EXPECT_EQ(game.stats[Stat::Torches], 0);
  EXPECT_EQ(play.log.lines[0], "");
}

// --- Damage ------------------------------------------------------------------

struct ToughnessCase {
  int32_t amount;
  int32_t roll;
  int32_t health;  // from 20
  const char* message;
};

TEST_F(EncountersTest, ToughnessCutsRoundHalfToEven) {
  // The rows fit a cut of (50 - roll) / 10 + 1 points: 45 gives 1.5, 35 gives 2.5. The 2.5 going
  // down to 2 tells half-to-even from rounding halves up. The cut does not grow with the amount,
  // so in the last row the same 2 points stop a whole loss of 2.
  const ToughnessCase cases[] = {
      {10, 45, 12, "Toughness stops 2 points."},  // 1.5 -> 2
      {10, 35, 12, "Toughness stops 2 points."},  // 2.5 -> 2
      {10, 25, 14, "Toughness stops 4 points."},  // 3.5 -> 4
      {10, 51, 10, ""},                           // above the level: no cut
      {10, 50, 11, "Toughness stops 1 points."},  // 1.0
      {2, 45, 20, "Toughness stops all loss."},
  };
  for (const ToughnessCase& c : cases) {
    SCOPED_TRACE(c.roll);
    StartCase();
    game.stats[Stat::Health] = 20;
    game.skills[Skill::Toughness] = 50;
    QueueRoll(100, c.roll);
    // The result is 1 even when the whole loss is stopped; it tells only that the damage was not
    // refused.
    EXPECT_EQ(TakeDamage(c.amount, false, 0), 1);
    EXPECT_EQ(game.stats[Stat::Health], c.health);
    ExpectNewest(c.message, c.message[0] != '\0');
    ExpectAllRollsUsed();
  }
}

TEST_F(EncountersTest, ToughnessZeroStillRolls) {
  game.stats[Stat::Health] = 3;
  // At level 0 even a roll of 1 cuts nothing, yet it is still taken from the queue. Skipping it
  // would shift every roll that follows.
  QueueRoll(100, 1);
  EXPECT_EQ(TakeDamage(2, true, 0), 1);
  EXPECT_EQ(game.stats[Stat::Health], 1);
}

TEST_F(EncountersTest, DeflectionRaisesASkeletonsOneToOne) {
  FillBoard(Enc::Skeleton);
  game.stats[Stat::Health] = 5;
  game.powers[Power::Deflection] = 4;
  // A third of 1 rounds to 0, but a skeleton still costs at least 1, so health goes from 5 to 4.
  // The Toughness roll then follows as usual.
  QueueRolls({{6, 1}, {100, 100}});
  EXPECT_EQ(MeetSquare(kCol, kBottom, 0), 1);
  EXPECT_EQ(game.stats[Stat::Health], 4);
  ExpectNewest("Deflection reduces damage.", true);
  ExpectAdvanced();
}

TEST_F(EncountersTest, DeflectionStopsATrapsOne) {
  FillBoard(Enc::Trap);
  game.stats[Stat::Health] = 5;
  game.powers[Power::Deflection] = 4;
  // The same 1 from a trap has no such minimum and becomes 0.
  QueueRoll(20, 1);  // no Toughness roll follows
  EXPECT_EQ(MeetSquare(kCol, kBottom, 0), 1);
  EXPECT_EQ(game.stats[Stat::Health], 5);
  ExpectNewest("Deflection stops all damage.", true);
  ExpectAdvanced();
}

struct DeflectionCase {
  const char* what;
  int32_t amount;
  // Only a fight is refused when health is not above 0.
  bool isFight;
  int32_t health;
  Rolls rolls;
  int result;
  int32_t healthAfter;
  const char* message;
  bool flagged;
};

TEST_F(EncountersTest, DeflectionDividesByThreeToTheNearest) {
  // Dividing by three and rounding to the nearest: 5 / 3 is 1.67 and becomes 2, 4 / 3 is 1.33 and
  // becomes 1. The refused fight ends before the Toughness roll, so it queues none.
  const DeflectionCase cases[] = {
      {"5 becomes 2", 5, false, 10, {{100, 100}}, 1, 8, "Deflection reduces damage.", true},
      {"4 becomes 1", 4, true, 10, {{100, 100}}, 1, 9, "Deflection reduces damage.", true},
      {"18 becomes 6", 18, true, 10, {{100, 100}}, 1, 4, "Deflection reduces damage.", true},
      {"a refused fight says no more", 6, true, 0, {}, 0, 0, "Need health above 0.", false},
  };
  for (const DeflectionCase& c : cases) {
    SCOPED_TRACE(c.what);
    StartCase();
    game.stats[Stat::Health] = c.health;
    game.powers[Power::Deflection] = 2;
    QueueRolls(c.rolls);
    EXPECT_EQ(TakeDamage(c.amount, c.isFight, 0), c.result);
    EXPECT_EQ(game.stats[Stat::Health], c.healthAfter);
    ExpectNewest(c.message, c.flagged);
    // In the refused row this shows that the Deflection message was not logged before the refusal;
    // in the others, that it was logged just once.
    EXPECT_NE(play.log.lines[1], "Deflection reduces damage.");
    ExpectAllRollsUsed();
  }
}

// --- What a met square becomes -----------------------------------------------

TEST_F(EncountersTest, SkeletonKingLeavesGoldInPlace) {
  FillBoard(Enc::SkeletonKing);
  game.stats[Stat::Health] = 20;
  // Three dice make 1 + 2 + 3 = 6 damage, from 20 to 14; the 100 is the Toughness roll.
  QueueRolls({{6, 1}, {6, 2}, {6, 3}, {100, 100}});
  EXPECT_EQ(MeetSquare(kCol, kBottom, 0), 1);
  EXPECT_EQ(game.stats[Stat::Health], 14);
  EXPECT_EQ(Bottom(), Enc::Gold);
  // The king's square turns to Gold and the column stays put; it takes a second meeting, for the
  // gold, to move it.
  EXPECT_EQ(game.columns[kCol].drawnCount, 12);

  QueueRoll(10, 5);
  EXPECT_EQ(MeetSquare(kCol, kBottom, 0), 1);
  EXPECT_EQ(game.stats[Stat::Gold], 5);
  ExpectAdvanced();
}

TEST_F(EncountersTest, CaveOpensOntoItsContents) {
  // Indexed by roll - 1, with one roll of 15 for each cave.
  const int32_t contents[15] = {Enc::Skeleton,     Enc::Skeleton,    Enc::Ghost, Enc::Ghost,       Enc::Chest,
                                Enc::Backpack,     Enc::Scroll,      Enc::Meat,  Enc::Chest,       Enc::Empty,
                                Enc::SkeletonKing, Enc::OozingFilth, Enc::Demon, Enc::LockedChest, Enc::Gold};
  for (int32_t roll = 1; roll <= 15; ++roll) {
    SCOPED_TRACE(roll);
    StartCase();
    FillBoard(Enc::Cave);
    game.stats[Stat::Torches] = 3;
    QueueRoll(15, roll);
    EXPECT_EQ(MeetSquare(kCol, kBottom, 0), 1);
    // A cave costs two torches, here 3 - 2.
    EXPECT_EQ(game.stats[Stat::Torches], 1);
    EXPECT_EQ(Bottom(), contents[roll - 1]);
    EXPECT_EQ(game.columns[kCol].drawnCount, 12);
    ExpectAllRollsUsed();
  }
}

TEST_F(EncountersTest, EmptyCaveWaitsToBeClicked) {
  FillBoard(Enc::Cave);
  game.powers[Power::MagicSight] = 3;
  QueueRoll(15, 10);
  EXPECT_EQ(MeetSquare(kCol, kBottom, 0), 1);
  EXPECT_EQ(game.stats[Stat::Torches], 0);
  EXPECT_EQ(Bottom(), Enc::Empty);
  // The cave left Empty behind without advancing, so the column moves only when that square is met
  // in its turn.
  EXPECT_EQ(MeetSquare(kCol, kBottom, 0), 1);
  ExpectAdvanced();
}

TEST_F(EncountersTest, MeetingTheEndFinishesTheColumn) {
  FillBoard(Enc::TheEnd);
  EXPECT_EQ(MeetSquare(kCol, kBottom, 0), 1);
  EXPECT_TRUE(IsFinished(kCol));
  EXPECT_EQ(Bottom(), Enc::TheEnd);
  // The End is not replaced and nothing more is drawn: the column is finished with its last square
  // still at the bottom.
  EXPECT_EQ(game.columns[kCol].drawnCount, 12);
  EXPECT_FALSE(IsFinished(kCol - 1));
}

// --- Thieves -------------------------------------------------------------------

struct TheftCase {
  const char* what;
  int32_t protection;
  int32_t keys, health;
  Rolls rolls;
  int32_t keysAfter, healthAfter;
};

TEST_F(EncountersTest, ThiefTakesOneOrTwoOfARandomStat) {
  // The rolls are protection, stat, then amount. At protection 15 a roll of 15 is ignored and 16
  // is not. Stat roll 1 is Keys, and an amount roll up to 33 takes two. A count of 1 leaves
  // nothing to choose, so no amount is rolled. In the last row Keys and Gold are both 0 and the
  // stat is rolled again until 9 finds Health.
  const TheftCase cases[] = {
      {"ignored", 15, 3, 0, {{100, 15}}, 3, 0},
      {"one key", 15, 3, 0, {{100, 16}, {9, 1}, {100, 34}}, 2, 0},
      {"two keys", 15, 3, 0, {{100, 16}, {9, 1}, {100, 33}}, 1, 0},
      {"last key, no second roll", 0, 1, 0, {{100, 1}, {9, 1}}, 0, 0},
      {"empty counts drawn again", 0, 0, 2, {{100, 1}, {9, 1}, {9, 3}, {9, 9}, {100, 90}}, 0, 1},
  };
  for (const TheftCase& c : cases) {
    SCOPED_TRACE(c.what);
    StartCase();
    FillBoard(Enc::Thief);
    game.skills[Skill::ThiefProtection] = c.protection;
    game.stats[Stat::Keys] = c.keys;
    game.stats[Stat::Health] = c.health;
    QueueRolls(c.rolls);
    EXPECT_EQ(MeetSquare(kCol, kBottom, 0), 1);
    EXPECT_EQ(game.stats[Stat::Keys], c.keysAfter);
    EXPECT_EQ(game.stats[Stat::Health], c.healthAfter);
    // The column moves on whether or not the thief took anything.
    ExpectAdvanced();
    ExpectAllRollsUsed();
  }
}

TEST_F(EncountersTest, IgnoredThiefSaysSo) {
  FillBoard(Enc::Thief);
  game.skills[Skill::ThiefProtection] = 15;
  // Something must be owned: with a stat total of 0 the meeting would be refused before the
  // protection roll.
  game.stats[Stat::Gold] = 4;
  QueueRoll(100, 1);
  EXPECT_EQ(MeetSquare(kCol, kBottom, 0), 1);
  ExpectNewest("The thief ignores you.", true);
}

TEST_F(EncountersTest, MasterThiefOnATotalOfOneTakesItThenIsRefused) {
  FillBoard(Enc::MasterThief);
  game.stats[Stat::Keys] = 1;
  // The first theft takes the only key without an amount roll. The other two find a total of 0,
  // and each logs its own refusal.
  QueueRolls({{100, 50}, {9, 1}});
  // Refused as a whole, so the thief stays at the bottom, although one theft has already happened.
  EXPECT_EQ(MeetSquare(kCol, kBottom, 0), 0);
  EXPECT_EQ(game.stats[Stat::Keys], 0);  // the first theft stays taken
  EXPECT_EQ(Bottom(), Enc::MasterThief);
  EXPECT_EQ(game.columns[kCol].drawnCount, 12);
  EXPECT_EQ(play.log.lines[0], "Need total stats above 0.");
  EXPECT_EQ(play.log.lines[1], "Need total stats above 0.");
  EXPECT_FALSE(play.messageShown);
}

TEST_F(EncountersTest, MasterThiefStealsThreeTimes) {
  FillBoard(Enc::MasterThief);
  game.stats[Stat::Gold] = 10;
  // Three thefts of three rolls each, protection, stat and amount. The amounts 50, 1 and 50 take 1
  // + 2 + 1 gold, so 10 becomes 6.
  QueueRolls({{100, 50}, {9, 3}, {100, 50}, {100, 50}, {9, 3}, {100, 1}, {100, 50}, {9, 3}, {100, 50}});
  EXPECT_EQ(MeetSquare(kCol, kBottom, 0), 1);
  EXPECT_EQ(game.stats[Stat::Gold], 6);
  ExpectAdvanced();
}

TEST_F(EncountersTest, StasisStopsThieves) {
  for (int32_t kind : {Enc::Thief, Enc::MasterThief}) {
    SCOPED_TRACE(kEncounterDefs[kind].name);
    StartCase();
    FillBoard(kind);
    game.stats[Stat::Gold] = 10;
    game.powers[Power::Stasis] = 1;
    // Nothing is queued, because under Stasis a thief is passed without even a protection roll.
    EXPECT_EQ(MeetSquare(kCol, kBottom, 0), 1);
    EXPECT_EQ(game.stats[Stat::Gold], 10);
    ExpectAdvanced();
    ExpectAllRollsUsed();
  }
}

}  // namespace
