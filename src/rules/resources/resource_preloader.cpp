#include "rules/resources/resource_preloader.h"

#include "board/core/util.h"
#include "framework/facade/unity_facade.h"
#include "framework/sound/android_audio_player.h"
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

constexpr std::array<std::string_view, 16> kBorderNames = {
    "borders_1",          "borders_2_1",        "borders_3_1",        "borders_4_1",
    "borders_5_1",        "borders_6_1",        "borders_7_1",        "borders_8_1",
    "borders_9_1",        "borders_10_1",       "cross_borders_1",    "cross_borders_2",
    "interior_borders_1", "interior_borders_3", "interior_borders_7", "interior_borders_9"};

}  // namespace

void ResourcePreloader::PreloadLevelRes(const Level& level) {
  for (const Json& kind : KindsOf(level)) FillPools(kind);
}

void ResourcePreloader::PreloadLevelSounds(const Level& level) {
  for (const Json& kind : KindsOf(level)) {
    ForEachName(kind.GetString("sounds"), [](std::string_view name) {
      if (loadedAudioName.emplace(name).second) AndroidAudioPlayer::loadSound(name);
    });
  }
}

void ResourcePreloader::PreloadNormalRes() { FillPools(Lists()["everyLevel"]); }

void ResourcePreloader::PreloadCommonSounds(Sounds list) {
  static constexpr std::string_view kKeys[] = {"commonSound", "gameCommonSound", "hallCommonSound"};
  ForEachName(Lists().GetString(kKeys[static_cast<int>(list)]), AndroidAudioPlayer::loadSound);
}

void ResourcePreloader::Release() {
  unloadSounds();
  ReleaseSprite();
}

void ResourcePreloader::unloadSounds() {
  for (const std::string& name : std::exchange(loadedAudioName, {})) AndroidAudioPlayer::unloadSound(name);
}

void ResourcePreloader::ReleaseSprite() { borderSprites.reset(); }

void ResourcePreloader::PreloadBorderSprites() {
  if (borderSprites) return;
  borderSprites.emplace();
  for (size_t piece = 0; piece < kBorderNames.size(); ++piece) {
    (*borderSprites)[piece] =
        ResourceManager::Load<Sprite>(fmt::format("{}images/game_show/{}", GetSkinLocation(), kBorderNames[piece]));
  }
}

Sprite ResourcePreloader::BorderSprite(int piece) {
  if (borderSprites) return borderSprites->at(piece);
  return Sprite::Load(kBorderNames.at(piece));
}

int ResourcePreloader::GetSound(std::string_view file) {
  const auto found = soundPool.find(file);
  return found != soundPool.end() ? found->second : -1;
}

}  // namespace tovik
