// The emoji code points the pictures are drawn from, named for what they
// show in the game.
#pragma once

#include <cstdint>

// Names for single Unicode code points. EmojiGlyph looks up one code point at a time, so an emoji
// built from a joined sequence can't be added here. A code point that is asked for but absent from
// the font makes tilegen stop before it writes a picture.
constexpr uint32_t kOldKey = 0x1F5DD;
constexpr uint32_t kFire = 0x1F525;
constexpr uint32_t kCoin = 0x1FA99;
constexpr uint32_t kShield = 0x1F6E1;
constexpr uint32_t kBolt = 0x26A1;
constexpr uint32_t kSun = 0x2600;
constexpr uint32_t kBomb = 0x1F4A3;
constexpr uint32_t kRaisedHand = 0x270B;
constexpr uint32_t kHeart = 0x2764;
constexpr uint32_t kCrystalBall = 0x1F52E;
constexpr uint32_t kHourglass = 0x23F3;
constexpr uint32_t kSnowflake = 0x2744;
constexpr uint32_t kMirror = 0x1FA9E;
constexpr uint32_t kDoor = 0x1F6AA;
constexpr uint32_t kSkull = 0x1F480;
constexpr uint32_t kDagger = 0x1F5E1;
constexpr uint32_t kBackpack = 0x1F392;
constexpr uint32_t kScroll = 0x1F4DC;
constexpr uint32_t kGhost = 0x1F47B;
constexpr uint32_t kChequeredFlag = 0x1F3C1;
constexpr uint32_t kApple = 0x1F34E;
constexpr uint32_t kMoneyBag = 0x1F4B0;
// This one came with Unicode 14, later than the coin and mirror of Unicode 13, so a font may have
// those and still lack it.
constexpr uint32_t kMeltingFace = 0x1FAE0;
constexpr uint32_t kOgre = 0x1F479;
constexpr uint32_t kPadlock = 0x1F512;
constexpr uint32_t kMeat = 0x1F356;
constexpr uint32_t kOpenBook = 0x1F4D6;
constexpr uint32_t kEye = 0x1F441;
constexpr uint32_t kCyclone = 0x1F300;
constexpr uint32_t kTulip = 0x1F337;
constexpr uint32_t kGraduationCap = 0x1F393;
constexpr uint32_t kShoppingBags = 0x1F6CD;
