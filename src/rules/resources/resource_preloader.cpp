#include "rules/resources/resource_preloader.h"

#include "board/core/util.h"
#include "engine/audio/audio.h"
#include "rules/level/level.h"
#include "rules/resources/resource_manager.h"
#include "rules/resources/shape_factory.h"

namespace tovik {
namespace {

const Json& Lists() {
  static const Json lists = ResourceManager::LoadConfig("Configs/Preload");
  return lists;
}

/// The lists are texts of names with blanks between them.
void ForEachName(const std::string& list, const std::function<void(std::string_view)>& action) {
  for (const std::string_view name : Split(list)) action(name);
}

void FillPools(const Json& entry) {
  const auto size = [](std::string_view name) { return std::max(1, Lists().GetInt("poolSizes", name)); };
  ForEachName(entry.GetString("items"),
              [&](auto name) { Pools::Prepare(ShapeFactory::ItemTemplate(name), size(name)); });
  ForEachName(entry.GetString("effects"),
              [&](auto name) { Pools::Prepare(ShapeFactory::EffectTemplate(name), size(name)); });
}

std::vector<Json> KindsOf(const Level& level) {
  std::vector<Json> kinds;
  for (const int bit : level.GetCacheItemIDSet()) {
    const Json kind = Lists().Find("kinds", fmt::format("0x{:X}", Util::ShapeTypeByBit(bit)));
    if (kind) kinds.push_back(kind);
  }
  return kinds;
}

}  // namespace

void ResourcePreloader::PreloadLevelRes(const Level& level) {
  for (const Json& kind : KindsOf(level)) FillPools(kind);
}

void ResourcePreloader::PreloadLevelSounds(const Level& level) {
  for (const Json& kind : KindsOf(level)) {
    ForEachName(kind.GetString("sounds"), [](std::string_view name) {
      if (loadedAudioName.emplace(name).second) Audio::Preload(name);
    });
  }
}

void ResourcePreloader::PreloadNormalRes() { FillPools(Lists()["everyLevel"]); }

void ResourcePreloader::PreloadCommonSounds(Sounds list) {
  static constexpr std::string_view kKeys[] = {"commonSound", "gameCommonSound", "hallCommonSound"};
  ForEachName(Lists().GetString(kKeys[static_cast<int>(list)]), Audio::Preload);
}

void ResourcePreloader::Release() {
  for (const std::string& name : std::exchange(loadedAudioName, {})) Audio::Unload(name);
}

Sprite ResourcePreloader::BorderSprite(int piece) {
  static constexpr std::array kNames = {
      "borders_1",          "borders_2_1",        "borders_3_1",        "borders_4_1",
      "borders_5_1",        "borders_6_1",        "borders_7_1",        "borders_8_1",
      "borders_9_1",        "borders_10_1",       "cross_borders_1",    "cross_borders_2",
      "interior_borders_1", "interior_borders_3", "interior_borders_7", "interior_borders_9"};
  return Sprite::Load(kNames.at(piece));
}

}  // namespace tovik
