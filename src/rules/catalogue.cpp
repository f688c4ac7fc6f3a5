// The catalogue's few operations; the tables themselves live in the header.
#include "rules/catalogue.h"

#include "rules/random.h"

const MonsterDef* MonsterOf(int32_t kind) {
  if (kind < 0 || kind >= kEncounterCount) return nullptr;
  int32_t row = kEncounterDefs[kind].monsterRow;
  if (row < 0) return nullptr;
  return &kMonsterDefs[row];
}

int32_t RollDamage(int32_t monsterRow) {
  const MonsterDef& m = kMonsterDefs[monsterRow];
  // Separate statements keep the dice in their order: die1, die2, die3.
  int32_t damage = m.bonus;
  damage += RandomInt(m.die1);
  damage += RandomInt(m.die2);
  damage += RandomInt(m.die3);
  return damage;
}
