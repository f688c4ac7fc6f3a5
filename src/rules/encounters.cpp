// Meeting a square: each kind's rule, the locks, the torches, the damage
// rule and what a square turns into once it has been met.
#include "rules/encounters.h"

#include <string>

#include "rules/catalogue.h"
#include "rules/columns.h"
#include "rules/feedback.h"
#include "rules/game_state.h"
#include "rules/monsters.h"
#include "rules/random.h"
#include "rules/rounding.h"

namespace {

// Each entry has the same 1 in 15 chance, so a kind listed twice, such as Chest, comes up 2 times
// in 15. ClearSquare rolls with a literal 15, which must match the length here.
constexpr int32_t kCaveContents[15] = {
    Enc::Skeleton,     Enc::Skeleton,    Enc::Ghost, Enc::Ghost,       Enc::Chest,
    Enc::Backpack,     Enc::Scroll,      Enc::Meat,  Enc::Chest,       Enc::Empty,
    Enc::SkeletonKing, Enc::OozingFilth, Enc::Demon, Enc::LockedChest, Enc::Gold,
};

constexpr int kRevealPauseMs = 30;

// Gives 3 to 18, bunched around 10 and 11, where a single roll of 18 would be flat.
int32_t ThreeD6() {
  int32_t sum = RandomInt(6);
  sum += RandomInt(6);
  sum += RandomInt(6);
  return sum;
}

// Under Stasis nothing is taken and the 1 lets MeetSquare clear the thief away. Otherwise one
// refused theft makes the whole meeting refused, and the thief stays.
int MeetThief(int col, int row, int thefts) {
  if (PowerInForce(Power::Stasis)) {
    Report::MonsterHeld(game.columns[col].squares[row], col, row);
    return 1;
  }
  // Every theft is tried even after a refusal; what was taken stays taken.
  int done = 1;
  for (int i = 0; i < thefts; ++i) {
    if (Steal(1) == 0) done = 0;
  }
  return done;
}

// A demon that leaps has already emptied this square, so inPlace is set to keep the column from
// advancing. Under Stasis, or when no square can take it, TeleportMonster gives 0 and the demon is
// fought.
int MeetDemon(int col, int row, int& inPlace) {
  if (TeleportMonster(col, row) == 1) {
    inPlace = 1;
    return 1;
  }
  return FightMonster(Enc::Demon);
}

// The lock comes first, so a refusal hands out nothing and leaves the chest as it was.
int MeetLockedChest() {
  if (UseKeys(1) == 0) return 0;
  GiveGold();
  GiveGold();
  GiveBackpack();
  GiveScroll();
  ChangeStat(Stat::Health, ThreeD6());
  return 1;
}

void MeetChest() {
  GiveGold();
  GiveBackpack();
  GiveScroll();
  ChangeStat(Stat::Health, RandomInt(6));
}

void MeetFlower() {
  // Adds 3 to 8 turns of the countdown to whatever sight is left.
  ChangePower(Power::MagicSight, RandomInt(6) + 2);
  ChangeStat(Stat::Health, RandomInt(2));
}

// The rule of the kind in the square; 0 when the meeting is refused.
int ApplyRule(int col, int row, int& inPlace) {
  int32_t kind = game.columns[col].squares[row];
  switch (kind) {
    case Enc::Gold: GiveGold(); return 1;
    case Enc::Door: return UseKeys(1);
    case Enc::Skeleton: return FightMonster(kind);
    // A trap is not a fight, so TakeDamage cannot refuse it, however low the health.
    case Enc::Trap: TakeDamage(RandomInt(20), false, 0); return 1;
    case Enc::Darkness: return UseTorches(1);
    case Enc::Backpack: GiveBackpack(); return 1;
    case Enc::Scroll: GiveScroll(); return 1;
    case Enc::Ghost: return GhostAction(col, row, inPlace);
    case Enc::Empty: return 1;
    // The flag marks the column finished; ClearSquare then leaves this square standing.
    case Enc::TheEnd: game.columns[col].columnFlags |= kColumnFinished; return 1;
    case Enc::Chest: MeetChest(); return 1;
    case Enc::Fruit: ChangeStat(Stat::Health, RandomInt(6)); return 1;
    case Enc::Thief: return MeetThief(col, row, 1);
    case Enc::OozingFilth: return FilthAction(col, row, inPlace);
    case Enc::SkeletonKing: return FightMonster(kind);
    case Enc::Demon: return MeetDemon(col, row, inPlace);
    case Enc::DoubleDoor: return UseKeys(2);
    case Enc::LockedChest: return MeetLockedChest();
    case Enc::Meat: ChangeStat(Stat::Health, ThreeD6()); return 1;
    case Enc::Cave: return UseTorches(2);
    case Enc::MasterThief: return MeetThief(col, row, 3);
    case Enc::Book: TeachSkill(); return 1;
    case Enc::HypnoEye: return FightMonster(kind);
    case Enc::Flower: MeetFlower(); return 1;
    default: return 1;
  }
}

}  // namespace

// The square is reported before its rule runs, because the rule may move or replace what stands
// there. ApplyRule may set the local inPlace to 1 when a monster goes elsewhere. A refusal skips
// the clearing and the redraw below.
int MeetSquare(int col, int row, int inPlace) {
  Report::SquareMet(col, row, game.columns[col].squares[row], inPlace);
  int done = ApplyRule(col, row, inPlace);
  if (done == 1) {
    int removed = ClearSquare(col, row);
    // The column moves down only if the square was really emptied; a cave's contents or a
    // monster's successor must be met in their turn.
    if (removed == 1 && inPlace == 0) AdvanceColumn(col);
    Report::ColumnChanged(col);
  }
  return done;
}

// Tries a free pick, then keys, then patient picking, so a lucky roll saves the keys. With
// Lockpicking at 40 one lock opens on rolls 1 to 40, but two locks need roll * 2 <= 40, so 1 to
// 20.
int UseKeys(int n) {
  int32_t lockpicking = game.skills[Skill::Lockpicking];
  if (RandomInt(100) * n <= lockpicking) {
    Report::Message("You picked the lock!", 1);
    return 1;
  }
  if (game.stats[Stat::Keys] >= n) {
    ChangeStat(Stat::Keys, -n);
    return 1;
  }
  // At least n is needed for the loop to end: the lowest roll, 1, gives 1 * n, which must not
  // exceed the skill.
  if (lockpicking > 0 && lockpicking >= n) {
    // Picking the lock by patience: every extra try costs a move.
    int tries = 1;
    do {
      tries += 1;
      // Powers run down with each extra try, in step with the moves added below. If the first roll
      // fails and the third extra roll succeeds, tries is 4, and three moves and three countdowns
      // are spent.
      CountDownPowers();
    } while (RandomInt(100) * n > lockpicking);
    game.moveCount = AddCapped(game.moveCount, tries - 1);
    Report::Message("Picked lock in " + std::to_string(tries) + " tries.", 1);
    return 1;
  }
  if (n == 1) {
    Report::Message("1 Key needed.", 1);
  } else {
    Report::Message(std::to_string(n) + " Keys needed.", 0);
  }
  return 0;
}

// Magic sight replaces torches at no cost. Otherwise all n are spent together, or none on a
// refusal.
int UseTorches(int n) {
  if (PowerInForce(Power::MagicSight)) return 1;
  if (game.stats[Stat::Torches] >= n) {
    ChangeStat(Stat::Torches, -n);
    return 1;
  }
  if (n == 1) {
    Report::Message("1 Torch needed.", 0);
  } else {
    Report::Message(std::to_string(n) + " Torches needed.", 0);
  }
  return 0;
}

// Deflection acts first, then the fight's threshold, then toughness. The result is 0 only for a
// fight with health at or below the threshold, and then no health is lost.
int TakeDamage(int32_t amount, bool isFight, int32_t threshold) {
  int32_t health = game.stats[Stat::Health];
  if (PowerInForce(Power::Deflection)) {
    amount = RoundHalfEven(amount, 3);
    // A third of 1 rounds to 0, which would return as done below and skip the threshold check; a
    // fight therefore keeps at least 1 point here.
    if (isFight && amount < 1) amount = 1;
    if (amount < 1) {
      Report::Message("Deflection stops all damage.", 1);
      return 1;
    }
    // Stays silent when the fight is about to be refused, as no damage will be dealt.
    if (!isFight || health > threshold) Report::Message("Deflection reduces damage.", 1);
  }
  if (isFight && health <= threshold) {
    Report::Message("Need health above " + std::to_string(threshold) + ".", 0);
    return 0;
  }
  int32_t toughness = game.skills[Skill::Toughness];
  int32_t r = RandomInt(100);
  // The further the roll falls below the skill, the bigger the cut. With toughness 45, a roll of
  // 20 gives 35 / 10 = 3.5, rounded to 4; a roll of 45 gives 1.
  if (r <= toughness) {
    // (T - r) / 10 + 1, rounded half to even.
    int32_t cut = RoundHalfEven(static_cast<int64_t>(toughness) - r + 10, 10);
    amount -= cut;
    if (amount > 0) {
      Report::Message("Toughness stops " + std::to_string(cut) + " points.", 1);
    } else {
      Report::Message("Toughness stops all loss.", 1);
    }
  }
  // The cut can exceed the damage, and a negative amount would add health.
  if (amount > 0) ChangeStat(Stat::Health, -amount);
  return 1;
}

// The kind must have a monster row, since the pointer is used unchecked.
int FightMonster(int32_t kind) {
  const MonsterDef* monster = MonsterOf(kind);
  int32_t damage = RollDamage(kEncounterDefs[kind].monsterRow);
  return TakeDamage(damage, true, monster->healthThreshold);
}

// Returns 1 when the square ends up empty and 0 when something still stands there. A monster that
// has moved away left Empty behind, so it takes the last branch. Squares are set without a redraw
// because MeetSquare reports the column afterwards.
int ClearSquare(int col, int row) {
  int32_t kind = game.columns[col].squares[row];
  int result = 1;
  const MonsterDef* monster = MonsterOf(kind);
  if (kind == Enc::Cave) {
    SetSquare(col, row, kCaveContents[RandomInt(15) - 1], 0);
    result = 0;
  } else if (kind == Enc::TheEnd) {
    result = 0;
  } else if (monster != nullptr && monster->becomes != -1) {
    SetSquare(col, row, monster->becomes, 0);
    result = 0;
  } else {
    SetSquare(col, row, Enc::Empty, 0);
  }
  if (result == 0 && game.columns[col].squares[row] != Enc::TheEnd) {
    Report::SquareLeft(col, row, game.columns[col].squares[row]);
    // A square covered by an eye must not show its new contents.
    if (!IsHidden(col, row)) Report::Reveal(col, row, kRevealPauseMs);
  }
  return result;
}

void GiveGold() { ChangeStat(Stat::Gold, RandomInt(10)); }

// Rolls 1 to 50 give one item, 51 to 70 give three of one sort, and 71 to 100 give a key and a
// torch.
void GiveBackpack() {
  int32_t r = RandomInt(100);
  if (r <= 70) {
    // A second roll picks torches or keys; the first said how many.
    int32_t count = r <= 50 ? 1 : 3;
    ChangeStat(RandomInt(100) <= 50 ? Stat::Torches : Stat::Keys, count);
  } else {
    ChangeStat(Stat::Keys, 1);
    ChangeStat(Stat::Torches, 1);
  }
}

// Shields, lightning and suns each have 2 chances in 7, bombs 1.
void GiveScroll() {
  switch (RandomInt(7)) {
    case 1:
    case 6: ChangeStat(Stat::Shields, 1); break;
    case 2:
    case 3: ChangeStat(Stat::Lightning, 1); break;
    case 4:
    case 7: ChangeStat(Stat::Suns, 1); break;
    case 5: ChangeStat(Stat::Bombs, 1); break;
    default: break;
  }
}

void TeachSkill() {
  int32_t skill = RandomInt(6) - 1;
  int32_t gain = 1;
  // The two bonus rolls are independent, so the gain is 1 to 3, and 3 comes up about 5 times in
  // 100.
  if (RandomInt(100) <= 33) gain += 1;
  if (RandomInt(100) <= 16) gain += 1;
  Report::Message(" +" + std::to_string(gain) + "% " + kSkillDefs[skill].name, 1);
  ChangeSkill(skill, gain);
}
