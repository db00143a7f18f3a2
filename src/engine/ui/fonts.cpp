/*
 * Spreads the setting up of fonts over many frames. PrepareFonts gathers the weights in use and
 * registers a late callback that does one piece a frame; a single count of finished pieces tells
 * the callback what comes next and PreparedWeights which weights are complete.
 */
#include "engine/ui/fonts.h"

#include <algorithm>

#include "engine/core/strings.h"
#include "engine/scene/loop.h"
#include "engine/templates/template_library.h"
#include "engine/text/text_layout.h"

namespace tovik {
namespace {

struct Preparation {
  bool isStarted = false;
  std::vector<int> weights;
  /// Counts the pieces done, of all the weights.
  int done = 0;
};

Preparation& Prepared() {
  static Preparation preparation;
  return preparation;
}

/// Those of every text style and template, the default, and that of bold words.
std::vector<int> WeightsInUse() {
  std::vector<int> weights{TextStyle{}.weight, TextStyle::kBoldWeight};
  for (const std::string& value : TemplateLibrary::Instance().Values("weight")) {
    if (const std::optional<int64_t> weight = ToInteger(value)) weights.push_back(static_cast<int>(*weight));
  }
  std::ranges::sort(weights);
  // Only neighbours are compared, hence the sorting before. A weight left in twice would be
  // prepared twice.
  weights.erase(std::ranges::unique(weights).begin(), weights.end());
  return weights;
}

}  // namespace

void PrepareFonts() {
  Preparation& preparation = Prepared();
  if (std::exchange(preparation.isStarted, true)) return;
  preparation.weights = WeightsInUse();
  Loop::EachFrame(Phase::Late, [] {
    Preparation& preparation = Prepared();
    const int pieces = TextLayout::PiecesOfPreparation();
    if (preparation.done >= static_cast<int>(preparation.weights.size()) * pieces) return;
    // With 4 pieces a weight, a count of 6 means piece 2 of the weight at index 1.
    TextLayout::Prepare(preparation.weights[preparation.done / pieces], preparation.done % pieces);
    ++preparation.done;
  });
}

std::vector<int> PreparedWeights() {
  const Preparation& preparation = Prepared();
  // Rounds down, so a weight with only some of its pieces done is not reported.
  const int whole = preparation.done / TextLayout::PiecesOfPreparation();
  return {preparation.weights.begin(), preparation.weights.begin() + whole};
}

}  // namespace tovik
