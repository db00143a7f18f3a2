#pragma once

#include <vector>

namespace tovik {

/// Sets up the fonts of every weight that the templates give a text, on this thread, a piece in each frame from the
/// next on, so that the first text in a weight is not slow to set. Once only; later calls do nothing.
void PrepareFonts();

/// The weights that `PrepareFonts` has set up so far, in the order it set them up.
std::vector<int> PreparedWeights();

}  // namespace tovik
