/*
 * Picks item ids for refills and start cells, either evenly or with a few randomly chosen
 * positions weighted more heavily. Both public methods share two helpers: one turns weights into
 * running sums, the other turns a random number into a position by those sums. The refill sums are
 * redrawn when the difficulty manager signals a change or the number of ids differs, while the
 * sums of a start selection stay as first drawn.
 */
#include "rules/level/color_dealer.h"

#include <algorithm>
#include <numeric>

#include "engine/core/random.h"
#include "rules/constants/item_tables.h"
#include "rules/difficulty/diff_manager.h"
#include "rules/level/tiled_editor_id.h"

namespace tovik {
namespace {

// With 5 positions, a favoured weight of 3 and favourites 0, 2 and 4, the weights 3, 1, 3, 1, 3
// become the sums 3, 4, 7, 8, 11.
std::vector<float> DrawFavourites(size_t count, float favouredWeight) {
  const size_t favourites = count >= 5 ? 3 : count >= 3 ? 2 : 1;
  std::vector<int> positions(count);
  std::iota(positions.begin(), positions.end(), 0);
  while (positions.size() > favourites) positions.erase(positions.begin() + Random().Int(positions.size()));

  std::vector<float> weights(count, 1);
  for (const int position : positions) weights[position] = favouredWeight;
  std::partial_sum(weights.begin(), weights.end(), weights.begin());
  return weights;
}

int Draw(const std::vector<int>& ids, const std::vector<float>& sums) {
  const float drawn = Random().Float(0, sums.back());
  const size_t position = std::ranges::find_if(sums, [&](float sum) { return sum > drawn; }) - sums.begin();
  return position < ids.size() ? ids[position] : Random().Pick(ids);
}

}  // namespace

int ColorDealer::GetRandomGroupId(const std::vector<int>& ids) {
  const Ref<DiffManager> diff = DiffManager::Instance();
  if (!diff) return TiledEditorId::None;
  if (Const::DIFFLEVEL == 0) return Random().Pick(ids);

  if (std::exchange(diff->isChangeState, false) || refill.size() != ids.size()) {
    refill = DrawFavourites(ids.size(), Const::DIFFFALLWEIGHT.at(Const::DIFFLEVEL - 1));
  }
  return diff->GetNowDiffState() == DiffState::Special ? Draw(ids, refill) : Random().Pick(ids);
}

int ColorDealer::GetRandomStartGroupId(int selection, const std::vector<int>& ids) {
  if (!DiffManager::Instance()) return TiledEditorId::None;
  if (Const::DIFFLEVEL == 0) return Random().Pick(ids);

  Weights& weights = start.at(selection);
  if (weights.empty()) weights = DrawFavourites(ids.size(), Const::DIFFSTARTWEIGHT[selection].at(Const::DIFFLEVEL - 1));
  return Draw(ids, weights);
}

}  // namespace tovik
