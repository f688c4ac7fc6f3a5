// Every tile number the game draws, each named once: the catalogue, the
// location and scenario tables, the drawing and the tile painter all say
// which picture by these names. What each shows is in its name; the few
// the program paints for itself say where they are drawn.
#pragma once

#include <cstdint>

namespace Tiles {
enum : int32_t {
  Scroll = 1,
  Gold = 3,  // the Gold stat where nothing can be bought, and the encounter
  Thief = 5,
  Flower = 6,
  Bomb = 7,
  Lightning = 13,
  Cave = 14,
  Health = 16,
  Chest = 17,
  DoubleDoor = 18,
  Book = 19,
  Meat = 21,
  Fruit = 22,
  Sun = 23,
  Shield = 24,
  Deflection = 27,
  MasterThief = 28,
  MagicSight = 29,
  Stasis = 30,
  BlastMark = 33,  // left on a square the bomb cleared
  HypnoEye = 34,
  Demon = 35,
  PortalGround = 37,  // the *Portal* location's background
  Hand = 39,
  LockedChest = 41,
  OozingFilth = 42,
  Torch = 45,
  TheEnd = 46,
  Highlight = 47,  // blended over a hovered or pressed square or stat, and the sun's glow
  Key = 48,
  Backpack = 49,
  Darkness = 50,
  Texture = 53,       // the secondary screens' background, blended over Blocked
  DungeonFloor = 55,  // Cellar, Dungeon, Hideout, Easy and $ Alley
  Blocked = 58,       // over a square past its column's end, or a spell that cannot act
  RoughGround = 60,   // Ruins and Crags
  Trap = 65,
  GoldForTrading = 68,
  Door = 69,
  IconBacking = 70,  // behind the description's and the help pages' icons
  TreasuryFloor = 71,
  GoldForTraining = 74,
  GoldForBoth = 75,  // training and trading
  FilthFlash = 76,   // where Oozing Filth spreads from
  ShieldFlash = 77,  // where the shield clears a square
  SkeletonKing = 82,
  // The day counter's scenes, each a pair side by side: the right half
  // follows its left.
  DawnLeft = 83,
  DawnRight = 84,
  DayLeft = 85,
  DayRight = 86,
  DuskLeft = 87,
  DuskRight = 88,
  Ghost = 91,
  Skeleton = 93,
  NightLeft = 97,
  NightRight = 98,
  Empty = 100,  // painted with nothing: the background shows
  LightningBoost = 101,
  SunBoost = 102,
  ShieldBoost = 103,
  Toughness = 104,
  Lockpicking = 105,
  ThiefProtection = 106,
};
}
