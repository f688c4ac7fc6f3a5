// Rating the squares and valuing the columns: how the autoplayer sees the
// board before every move. Nothing here changes the game.
#include <cstdint>

#include "autoplayer/autoplayer.h"
#include "rules/catalogue.h"
#include "rules/game_state.h"
#include "rules/prefs.h"
#include "rules/rounding.h"

// Scores each square from the hero's stats, skills and powers, then folds each column into one
// number so that the best one can be picked. RateSquares must run first: it fills this table, and
// ColumnValue and ChooseColumn read it without checking that it still matches the board. A rating
// starts from the kind's row in kAutoplayerWeights, and a rule for the kind may then change its
// score, category or meetable flag. The player's switches count only when a column is chosen, so
// the ratings do not depend on them.
constinit thread_local SquareRating ratings[7][7]{};

namespace {

constexpr int kBottomRow = 6;

// The hero's means, read once per rating.
struct Means {
  int32_t keys, torches, health, lockpicking;
  bool magicSight, stasis;
};

Means CurrentMeans() {
  // Filled by position, so the order must match the fields of Means; two swapped numbers would
  // still compile.
  return Means{game.stats[Stat::Keys],          game.stats[Stat::Torches],       game.stats[Stat::Health],
               game.skills[Skill::Lockpicking], PowerInForce(Power::MagicSight), PowerInForce(Power::Stasis)};
}

// The two numbers the fight rules weigh health against.
struct Fight {
  int32_t threshold, worst;
};

Fight FightOf(int32_t kind) {
  int32_t row = kEncounterDefs[kind].monsterRow;
  // A kind without a monster row gets zeros, so any health above 0 passes both tests.
  if (row < 0) return Fight{0, 0};
  return Fight{kMonsterDefs[row].healthThreshold, WorstHit(row)};
}

void RateBackpack(SquareRating& r, const AutoplayerWeight& w, const Means& m) {
  if ((m.keys >= 8 || m.lockpicking >= 2) && m.torches >= 8) r.score = w.readyScore;
}

void RateFlower(SquareRating& r, const AutoplayerWeight& w, const Means& m) {
  if (!m.magicSight) return;
  r.category = Category::Obstacle;
  r.score = w.readyScore;
}

void RateLockedChest(SquareRating& r, const AutoplayerWeight& w, const Means& m) {
  if (m.keys >= 8) {
    r.score = w.baseScore;
  } else if (m.lockpicking >= 10 || m.keys >= 2) {
    r.category = Category::FairlyEasy;
    r.score = w.readyScore;
  } else {
    r.category = Category::Obstacle;
    r.score = (m.keys >= 1 || m.lockpicking >= 1) ? w.riskyScore : w.dangerScore;
  }
  if (m.keys == 0 && m.lockpicking == 0) r.meetable = false;
}

// A door asking for `keys` keys; `easyPick` and `easyKeys` make it fairly easy.
void RateLock(SquareRating& r, const AutoplayerWeight& w, const Means& m, int32_t keys, int32_t easyPick,
              int32_t easyKeys) {
  if (m.lockpicking >= easyPick || m.keys >= easyKeys) {
    r.score = w.readyScore;
    return;
  }
  r.category = Category::Obstacle;
  // A point of Lockpicking stands in for a key, but the two do not add up: a double door needs 2
  // keys or Lockpicking 2, and 1 of each is refused.
  if (m.keys >= keys || m.lockpicking >= keys) {
    r.score = w.riskyScore;
  } else {
    r.score = w.dangerScore;
    r.meetable = false;
  }
}

// Darkness (one torch) and the cave (two).
void RateDark(SquareRating& r, const AutoplayerWeight& w, const Means& m, int32_t torches, int32_t plenty) {
  // Tested before the torches, so the square stays meetable with none left.
  if (m.magicSight) {
    r.score = w.powerScore;
  } else if (m.torches >= plenty) {
    r.score = w.readyScore;
  } else {
    r.category = Category::Obstacle;
    r.score = w.riskyScore;
    if (m.torches < torches) r.meetable = false;
  }
}

void RateTrap(SquareRating& r, const AutoplayerWeight& w, const Means& m) {
  // The comparison is strict: without Deflection or Toughness the hero needs 61 health for
  // readyScore. The trap stays meetable either way.
  if (m.health > ReduceDamage(60)) {
    r.score = w.readyScore;
  } else {
    r.category = Category::Obstacle;
    r.score = w.riskyScore;
  }
}

// Skeleton, Skeleton King and Hypno Eye: monsters that stay and fight.
void RateFighter(SquareRating& r, const AutoplayerWeight& w, const Means& m, const Fight& f, bool bottom) {
  if (m.health > f.worst) {
    r.score = w.readyScore;
    return;
  }
  r.category = Category::Obstacle;
  if (m.health > f.threshold) {
    r.score = w.riskyScore;
  } else {
    // A skeleton scores -15 here in the bottom row but -10 higher up. The meetable flag decides
    // nothing higher up, since ChooseColumn looks only at the bottom square's.
    r.score = bottom ? w.dangerScore : w.riskyScore;
    r.meetable = false;
  }
}

void RateGhost(SquareRating& r, const AutoplayerWeight& w, const Means& m, const Fight& f, int cornered) {
  // Only a ghost closed in on all four sides (1) or held by Stasis is rated as a fight. A 3, where
  // a hidden square may be a way out, is rated as Grief like a free ghost.
  if (cornered == 1 || m.stasis) {
    if (m.health > f.worst) {
      r.category = Category::FairlyEasy;
      r.score = m.stasis ? w.powerScore : w.readyScore;
    } else {
      r.category = Category::Obstacle;
      r.score = (m.stasis && m.health > f.threshold) ? w.readyScore : w.riskyScore;
    }
  } else {
    r.category = Category::Grief;
    r.score = w.dangerScore;
  }
  // Runs last because it overrides the category set above. Without Stasis, a ghost with a visible
  // way out (0) can still be met at this health.
  if (m.health <= f.threshold) {
    r.category = Category::Grief;
    if (cornered == 1 || cornered == 3 || m.stasis) r.meetable = false;
  }
}

void RateThief(SquareRating& r, const AutoplayerWeight& w, const Means& m, bool bottom) {
  if (m.stasis && bottom) {
    r.score = w.powerScore;
  } else {
    r.category = m.stasis ? Category::FairlyEasy : Category::Grief;
    r.score = w.dangerScore;
  }
  if (StatTotal() <= 0 && !m.stasis) r.meetable = false;
}

// Oozing Filth and Demon: monsters that spread or move when met.
void RateRoamer(SquareRating& r, int32_t kind, const AutoplayerWeight& w, const Means& m, const Fight& f, bool bottom) {
  if (m.stasis && bottom) {
    if (m.health > f.worst) {
      r.score = w.powerScore;
    } else if (m.health > f.threshold) {
      r.category = Category::Obstacle;
      r.score = w.riskyScore;
    } else {
      r.category = Category::Grief;
      r.score = w.dangerScore;
    }
  } else {
    r.category = m.stasis ? Category::Obstacle : Category::Grief;
    if (m.health > f.threshold) {
      r.score = bottom ? w.dangerScore : w.riskyScore;
    } else {
      r.category = Category::Grief;
      // Two lower than the usual penalty, so a bottom demon scores -22 here against -20 when
      // health is above the threshold.
      r.score = bottom ? w.dangerScore - 2 : w.riskyScore;
    }
  }
  if (kind == Enc::Demon) {
    // Under Stasis a demon is never meetable, whatever score it got above. Without it, low health
    // rules the demon out only when no square on the board would admit a monster.
    if (m.stasis || (m.health <= f.threshold && NoOpenItems())) r.meetable = false;
  } else if (m.health <= f.threshold) {
    r.meetable = false;
  }
}

void ApplyKindRule(SquareRating& r, int col, int row, int32_t kind, const Means& m) {
  const AutoplayerWeight& w = kAutoplayerWeights[kind];
  bool bottom = row == kBottomRow;
  switch (kind) {
    case Enc::Backpack: RateBackpack(r, w, m); break;
    case Enc::Flower: RateFlower(r, w, m); break;
    case Enc::LockedChest: RateLockedChest(r, w, m); break;
    case Enc::Door: RateLock(r, w, m, 1, 20, 8); break;
    case Enc::DoubleDoor: RateLock(r, w, m, 2, 25, 10); break;
    case Enc::Darkness: RateDark(r, w, m, 1, 8); break;
    case Enc::Cave: RateDark(r, w, m, 2, 10); break;
    case Enc::Trap: RateTrap(r, w, m); break;
    case Enc::Skeleton:
    case Enc::SkeletonKing:
    case Enc::HypnoEye: RateFighter(r, w, m, FightOf(kind), bottom); break;
    case Enc::Ghost: RateGhost(r, w, m, FightOf(kind), GhostCornered(col, row)); break;
    case Enc::Thief:
    case Enc::MasterThief: RateThief(r, w, m, bottom); break;
    case Enc::OozingFilth:
    case Enc::Demon: RateRoamer(r, kind, w, m, FightOf(kind), bottom); break;
    default: break;  // the table's base score and category
  }
}

SquareRating RateWithMeans(int col, int row, int eyeRow, const Means& m) {
  // Comes before the square is read, so the table lookups below see only squares still in play.
  if (IsPastEnd(col, row) || IsFinished(col)) return SquareRating{0, Category::Never, false};
  // Rows count down to 6, so an eye in row 4 shuts off rows 5 and 6. Never fails CategoryAllowed
  // under any switches, which keeps ChooseColumn off the column.
  if (eyeRow != -1 && row > eyeRow) return SquareRating{-100, Category::Never, false};
  int32_t kind = game.columns[col].squares[row];
  SquareRating r{kAutoplayerWeights[kind].baseScore, kAutoplayerWeights[kind].category, true};
  ApplyKindRule(r, col, row, kind, m);
  return r;
}

}  // namespace

void RateSquares() {
  Means m = CurrentMeans();
  for (int col = 0; col < kBoardColumns; ++col) {
    int eye = HypnoEyeRow(col);
    for (int row = 0; row < kBoardRows; ++row) ratings[col][row] = RateWithMeans(col, row, eye, m);
  }
}

bool CategoryAllowed(int32_t category) {
  uint32_t flags = prefs.autoplayFlags;
  switch (category) {
    case Category::Good:
      return (flags & kSwitchGoodStuff) &&
             ((flags & kSwitchFairlyEasy) ||
              !(PowerInForce(Power::MagicSight) || PowerInForce(Power::Stasis) || PowerInForce(Power::Deflection)));
    case Category::FairlyEasy: return (flags & kSwitchFairlyEasy) != 0;
    case Category::Obstacle: return (flags & kSwitchObstacles) != 0;
    case Category::Spells: return (flags & kSwitchSpells) != 0;
    case Category::Grief: return (flags & kSwitchGrief) != 0;
    default: return false;
  }
}

// Example: scores 6 at the bottom, then 8, -1 and four 3s going up. The bottom gives 42, the 8 is
// doubled to 16, the -1 stays -1, and each 3 fades to 1, for 61 in all.
int32_t ColumnValue(int col) {
  const SquareRating* s = ratings[col];
  int32_t bottom = s[kBottomRow].score;
  int32_t v = 7 * bottom;
  // The end square scores 0, so its column is worth 0: behind any other column with a bottom score
  // of 0 or more, ahead of those below 0.
  if (kAutoplayerWeights[game.columns[col].squares[kBottomRow]].endMarker == 1) return v;
  int32_t run = bottom;
  bool positive = bottom >= 0;
  for (int d = 0; d <= 5; ++d) {
    int32_t score = s[5 - d].score;
    int32_t t = score;
    // Scores fade by one point per row of distance but stop at 1 or -1, so a distant square never
    // changes sign or drops out.
    if (t > 0) {
      t = t - d < 1 ? 1 : t - d;
    } else if (t < 0) {
      t = t + d > -1 ? -1 : t + d;
    }
    // Once a negative square breaks the run it stays at -1, and nothing above it is doubled.
    if (run >= 0) run = t >= 0 ? run + score : -1;
    if (run >= 0 && d < 2) t = 2 * t;
    v += t;
  }
  // The result keeps the sign of the bottom score, so squares higher up cannot lift a bad bottom
  // square above a harmless one.
  if (positive && v <= 1) v = 1;
  if (!positive && v > -1) v = -1;
  return v;
}

int ChooseColumn() {
  int best = -1;
  int32_t bestValue = -1000;
  for (int col = 0; col < kBoardColumns; ++col) {
    const SquareRating& r = ratings[col][kBottomRow];
    if (!CategoryAllowed(r.category) || !r.meetable) continue;
    int32_t value = ColumnValue(col);
    // Strictly greater, so the leftmost column wins a tie. The starting -1000 lies below anything
    // a column that passed the test can reach.
    if (value > bestValue) {
      best = col;
      bestValue = value;
    }
  }
  return best;
}

// Returns 1 when all four sides are closed, 3 when the sides not closed are all hidden, and 0 when
// a visible square is open. In a bottom corner, two sides are closed by the board's edge alone.
int GhostCornered(int col, int row) {
  static constexpr int kSteps[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
  int closed = 0, covered = 0;
  for (const auto& step : kSteps) {
    int c = col + step[0], r = row + step[1];
    if (!InBoard(c, r)) {
      ++closed;
    } else if (IsHidden(c, r)) {
      ++covered;
    } else if (!kEncounterDefs[game.columns[c].squares[r]].monsterMayEnter) {
      ++closed;
    }
  }
  if (closed == 4) return 1;
  if (covered > 0 && closed + covered == 4) return 3;
  return 0;
}

// Counts hidden squares too, unlike GhostCornered, which keeps them apart.
bool NoOpenItems() {
  for (int col = 0; col < kBoardColumns; ++col)
    for (int row = 0; row < kBoardRows; ++row)
      if (!IsPastEnd(col, row) && kEncounterDefs[game.columns[col].squares[row]].monsterMayEnter) return false;
  return true;
}

// Deflection divides before Toughness subtracts: 60 becomes 20, and Toughness 30 then leaves 17.
// The order matters, as subtracting first would give 19.
int32_t ReduceDamage(int32_t amount) {
  if (PowerInForce(Power::Deflection)) amount = RoundHalfEven(amount, 3);
  // amount - Toughness / 10, rounded once: in tenths, so the half is exact.
  int32_t x = RoundHalfEven(int64_t{amount} * 10 - game.skills[Skill::Toughness], 10);
  // High Toughness can push the result below zero; it is held at 0 so that a hit never counts as
  // healing.
  return x < 1 ? 0 : x;
}

// monsterRow indexes the table directly and must not be negative; FightOf filters out kinds
// without one.
int32_t WorstHit(int32_t monsterRow) {
  const MonsterDef& m = kMonsterDefs[monsterRow];
  int32_t x = (m.die1 + m.die2 + m.die3) * 3 + m.bonus * 7;
  x = ReduceDamage(x);
  return ReduceDamage(x);  // the autoplayer counts the reduction twice, to be safe
}
