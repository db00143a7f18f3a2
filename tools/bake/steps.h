#pragma once

#include <array>

#include "tools/bake/bakery.h"

namespace tovik::bake {

/// art/**.svg to atlas pages and their index.
void BakeArt(Bakery& bakery);
/// templates/, animations/, effects/ and configs/, checked and copied. In JSON, a member "1..1200" is one for each
/// number.
void BakeData(Bakery& bakery);
/// words/*.json merged into configs/word.json.
void BakeWords(Bakery& bakery);
/// levels/*.txt to a checked and enciphered document for each level.
void BakeLevels(Bakery& bakery);
/// sounds/*.sound to a WAV file for each recipe.
void BakeSounds(Bakery& bakery);

/// The bake. A step reads `Bakery::Sources()`, adds its files to the bakery, and throws `SourceError` at a fault.
inline constexpr std::array kSteps = {BakeData, BakeWords, BakeLevels, BakeArt, BakeSounds};

}  // namespace tovik::bake
