#pragma once

#include "tools/bake/sound/recipe.h"
#include "tools/bake/sound/wave.h"

namespace tovik::bake {

/// Plays the notes with the General MIDI sound font.
Wave Render(const Score& score);
/// The same sweep always gives the same samples, noise included.
Wave Render(const Sweep& sweep);

}  // namespace tovik::bake
