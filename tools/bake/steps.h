#pragma once

#include <array>

#include "tools/bake/bakery.h"

namespace tovik::bake {

/// art/**.svg, and the pictures of the packs, to atlas pages and their index.
void BakeArt(Bakery& bakery);
/// templates/, animations/, effects/, configs/ and atlas/, checked and copied. In JSON, a member "1..1200" is one for
/// each number.
void BakeData(Bakery& bakery);
/// words/*.json merged into configs/word.json.
void BakeWords(Bakery& bakery);
/// levels/*.txt to a checked and enciphered document for each level.
void BakeLevels(Bakery& bakery);
/// packs/*.pack, checked and copied.
void BakePacks(Bakery& bakery);
/// sounds/*.sound to a WAV file for each recipe.
void BakeSounds(Bakery& bakery);

/// The bake. A step reads `Bakery::Sources()`, adds its files to the bakery, and throws `SourceError` at a fault.
inline constexpr std::array kSteps = {BakeData, BakeWords, BakeLevels, BakePacks, BakeArt, BakeSounds};

}  // namespace tovik::bake
