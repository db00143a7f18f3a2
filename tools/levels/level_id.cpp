/*
 * Reads, lists and prints level numbers, and derives from a number how hard the level should be
 * and whether it is hand-made. Side levels are placed on the main path by a formula, so both sorts
 * can be compared with the levels where items first appear.
 */
#include "tools/levels/level_id.h"

#include "engine/core/strings.h"
#include "tools/levels/item_kinds.h"

namespace tovik::levels {
namespace {

constexpr int kGentleLevels = 20, kHandMadeLevels = 30;
/// Through each ten levels: a breather, a climb, a second breather, and a steeper climb.
constexpr float kSawTooth[] = {0.75f, 0.70f, 0.62f, 0.54f, 0.46f, 0.72f, 0.62f, 0.52f, 0.43f, 0.36f};

bool IntroducesItem(int number) { return std::ranges::count(ItemKinds(), number, &ItemKind::firstLevel) > 0; }

}  // namespace

LevelId LevelId::Parse(std::string_view text) {
  const bool isSide = text.starts_with('b');
  // The flag serves as the length of the prefix. Text that is no number becomes 0 and throws like
  // a number out of range.
  const int64_t number = ToInteger(text.substr(isSide)).value_or(0);
  if (number < 1 || number > (isSide ? kSideLevels : kMainLevels))
    throw std::invalid_argument(fmt::format("there is no level {}", text));
  return {isSide, static_cast<int>(number)};
}

std::vector<LevelId> LevelId::All() {
  std::vector<LevelId> ids;
  // The remainder starts the side levels at 1 again: index 1200 gives b1.
  for (int i = 0; i < kMainLevels + kSideLevels; ++i) ids.push_back({i >= kMainLevels, i % kMainLevels + 1});
  return ids;
}

std::string LevelId::Text() const { return fmt::format("{}{}", isSide ? "b" : "", number); }

// Side level b3 counts as main level 36.
int LevelId::PlayerLevel() const { return isSide ? kHandMadeLevels + 2 * number : number; }

float LevelId::TargetWinRate() const {
  if (!isSide && number <= kGentleLevels) return 0.96f;
  if (!isSide && IntroducesItem(number)) return 0.85f;
  // Level 45 takes 0.46 at depth 0.45, so its target is 0.8 - 0.34 * 0.45, about 0.65.
  const float rate = kSawTooth[(number - 1) % std::size(kSawTooth)];
  // The teeth grow to their full depth over the first hundred levels.
  const float depth = isSide ? 0.7f : std::min(number / 100.f, 1.f);
  return 0.8f + (rate - 0.8f) * depth;
}

bool LevelId::IsHandMade() const { return !isSide && (number <= kHandMadeLevels || IntroducesItem(number)); }

}  // namespace tovik::levels
