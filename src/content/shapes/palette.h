// The colours of the game's world: clean and saturated, with cool darks and warm lights.
#pragma once

#include <array>

#include "content/prelude.h"

namespace content::palette {

// Paint.
inline constexpr Color kInk = Color::Hex(0x14171d);
// Blue is the strongest channel in this and the other dark neutrals, here 0x35 against 0x27 for
// red; keep that order to keep them cool.
inline constexpr Color kCharcoal = Color::Hex(0x272c35);
// Listed in kCarColors as well, so a new value here also changes cars. The same goes for the other
// eleven paints named there.
inline constexpr Color kSlate = Color::Hex(0x4a5566);
inline constexpr Color kSilver = Color::Hex(0xc9d0d9);
// An off-white: red is only 8 above blue, enough to lean warm.
inline constexpr Color kChalk = Color::Hex(0xf4f2ec);
inline constexpr Color kCream = Color::Hex(0xf3e3bf);
inline constexpr Color kScarlet = Color::Hex(0xe0261f);
inline constexpr Color kWine = Color::Hex(0x8e1b2e);
// Not among the car colours, and neither are ink, charcoal, sunflower, lime, violet, pink and
// gold.
inline constexpr Color kOrange = Color::Hex(0xff6f14);
inline constexpr Color kAmber = Color::Hex(0xffa81e);
inline constexpr Color kSunflower = Color::Hex(0xffcf21);
inline constexpr Color kLime = Color::Hex(0x8fd624);
inline constexpr Color kEmerald = Color::Hex(0x12925a);
inline constexpr Color kTeal = Color::Hex(0x14b3b0);
inline constexpr Color kAzure = Color::Hex(0x2aa5f0);
inline constexpr Color kCobalt = Color::Hex(0x1b58d8);
inline constexpr Color kNavy = Color::Hex(0x1c2f5e);
inline constexpr Color kViolet = Color::Hex(0x7a3bd6);
inline constexpr Color kPink = Color::Hex(0xf2509a);
inline constexpr Color kGold = Color::Hex(0xd9aa45);

// Streets and buildings.
inline constexpr Color kAsphalt = Color::Hex(0x454a55);
inline constexpr Color kPavement = Color::Hex(0xb9b4aa);
// Leans slightly blue where kPavement leans towards red, which tells the two greys apart side by
// side.
inline constexpr Color kConcrete = Color::Hex(0xa3a7ab);
inline constexpr Color kSteel = Color::Hex(0x7d8896);
// Sits between kInk and kAsphalt in brightness, so it stays visible against both.
inline constexpr Color kRubber = Color::Hex(0x232529);
inline constexpr Color kBrick = Color::Hex(0xb5573e);
inline constexpr Color kTerracotta = Color::Hex(0xd9794a);
inline constexpr Color kWood = Color::Hex(0xb07d49);
inline constexpr Color kGlass = Color::Hex(0x35597a);
inline constexpr Color kLampLight = Color::Hex(0xffe9b0);

// Land.
inline constexpr Color kGrass = Color::Hex(0x69ad3f);
inline constexpr Color kLeaf = Color::Hex(0x3f9440);
// The darkest of the three greens: red and green both fall from kGrass to kLeaf to this one.
inline constexpr Color kPine = Color::Hex(0x22694a);
inline constexpr Color kBark = Color::Hex(0x6b4a32);
inline constexpr Color kDirt = Color::Hex(0x9a6e45);
inline constexpr Color kSand = Color::Hex(0xe8c585);
// Nearly grey, with blue slightly ahead, in contrast to the strong red of kMesa.
inline constexpr Color kRock = Color::Hex(0x8b8790);
inline constexpr Color kMesa = Color::Hex(0xc4633a);
inline constexpr Color kWater = Color::Hex(0x1f8fbf);

/// For traffic and parked cars.
inline constexpr std::array kCarColors{kChalk, kSilver, kScarlet, kCobalt, kSlate, kEmerald,
                                       kWine,  kAzure,  kCream,   kNavy,   kTeal,  kAmber};

}  // namespace content::palette
