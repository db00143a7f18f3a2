/*
 * Fills the name-keyed registries that a scene draws from and empties them again. The
 * configuration is parsed once; item ids of the current level are rounded to row keys, the rows
 * give paths, and each path ends up as a sprite or as a template with a prepared pool. Registries
 * are static and shared with the shape factory, and a name that is already registered is skipped,
 * so the first path loaded under a name keeps it until the release.
 */
#include "rules/resources/resource_preloader.h"

#include "engine/core/log.h"
#include "engine/scene/pools.h"
#include "framework/facade/unity_facade.h"
#include "framework/sound/android_audio_player.h"
#include "rules/level/level_loader.h"
#include "rules/resources/resource_manager.h"

namespace tovik {
namespace {

constexpr std::string_view kGrayMaterial = "common/material/UI_Gray";

/// The lists and tables of "Configs/Preload", read once.
struct Tables {
  // Built on the first call and kept for the rest of the run, so the spans that the accessors
  // return stay valid.
  static const Tables& Get() {
    static const Tables tables(ResourceManager::LoadConfig("Configs/Preload"));
    return tables;
  }

  explicit Tables(const Json& file) {
    const auto list = [&](std::string_view key) {
      std::vector<std::string> names;
      for (const Json& name : file[key].Items()) names.push_back(name.AsString());
      return names;
    };
    const auto rows = [&](std::string_view key) {
      std::map<int, std::vector<std::string>> table;
      for (const auto& [bit, row] : file[key].Members()) {
        // Row names are hexadecimal: "100" is key 256. Two spellings of one number, such as "100"
        // and "0x100", add to the same row. A name that is not hexadecimal makes `stoll` throw,
        // and the tables are then built anew at the next call.
        std::vector<std::string>& names = table[static_cast<int>(std::stoll(bit, nullptr, 16))];
        for (const Json& name : row.Items()) names.push_back(name.AsString());
      }
      return table;
    };
    preloadResources = list("PreloadResources");
    levelDiffTip = list("PreLoadLevelDiffTip");
    solidResources = list("PreLoadSolidResources");
    bombResources = list("PreLoadBombResources");
    // `commonSound`, `gameCommonSound` and `hallCommonSound` read these by index 0, 1 and 2, so
    // the order must stay.
    sounds = {list("commonSound"), list("gameCommonSound"), list("hallCommonSound")};
    for (const auto& [name, count] : file["PreLoadConfig"].Members()) poolSizes[name] = count.AsInt();
    resources = rows("LevelResConfig");
    levelSounds = rows("LevelAudioResConfig");
  }

  std::vector<std::string> preloadResources, levelDiffTip, solidResources, bombResources;
  std::array<std::vector<std::string>, 3> sounds;
  StringMap<int> poolSizes;
  std::map<int, std::vector<std::string>> resources, levelSounds;
};

std::span<const std::string> Row(const std::map<int, std::vector<std::string>>& table, int key) {
  // Looks up without adding, so an unknown key gives an empty span. The span points into the table
  // and must not outlive it.
  const auto found = table.find(key);
  return found != table.end() ? std::span<const std::string>(found->second) : std::span<const std::string>();
}

/// Loads one path under `folder` into its registry, unless its name is there already.
void LoadOne(std::string_view folder, std::string_view path) {
  // The folder is not part of the name: "a/star" and "b/star" both register as "star", and the
  // second is skipped.
  const std::string name(LastSegment(path)), full = std::string(folder) + std::string(path);
  // Only the relative path is tested; "prefabs" in `folder` does not make a template.
  if (path.find("prefabs") == std::string_view::npos) {
    if (ResourcePreloader::spritePool.contains(name)) return;
    // A sprite that is not found leaves no entry and no error here, so a later path with the same
    // name still gets its chance.
    if (const Sprite sprite = Sprite::TryLoad(full)) ResourcePreloader::spritePool.emplace(name, sprite);
    return;
  }
  if (ResourcePreloader::gameObjectPool.contains(name)) return;
  const Template source = Template::TryLoad(full);
  if (!source) return;
  // The name check above keeps this to one call per registered name until `Release` clears the
  // registry.
  Pools::Prepare(source, ResourcePreloader::PreLoadConfig(name));
  ResourcePreloader::gameObjectPool.emplace(name, source);
}

// The position in this list is the piece index that `BorderSprite` takes, so entries must not be
// reordered.
constexpr std::array<std::string_view, 16> kBorderNames = {
    "borders_1",          "borders_2_1",        "borders_3_1",        "borders_4_1",
    "borders_5_1",        "borders_6_1",        "borders_7_1",        "borders_8_1",
    "borders_9_1",        "borders_10_1",       "cross_borders_1",    "cross_borders_2",
    "interior_borders_1", "interior_borders_3", "interior_borders_7", "interior_borders_9"};

}  // namespace

std::span<const std::string> ResourcePreloader::PreloadResources() { return Tables::Get().preloadResources; }
std::span<const std::string> ResourcePreloader::PreLoadLevelDiffTip() { return Tables::Get().levelDiffTip; }
std::span<const std::string> ResourcePreloader::PreLoadSolidResources() { return Tables::Get().solidResources; }
std::span<const std::string> ResourcePreloader::PreLoadBombResources() { return Tables::Get().bombResources; }
std::span<const std::string> ResourcePreloader::commonSound() { return Tables::Get().sounds[0]; }
std::span<const std::string> ResourcePreloader::gameCommonSound() { return Tables::Get().sounds[1]; }
std::span<const std::string> ResourcePreloader::hallCommonSound() { return Tables::Get().sounds[2]; }

int ResourcePreloader::PreLoadConfig(std::string_view name) {
  const StringMap<int>& sizes = Tables::Get().poolSizes;
  const auto found = sizes.find(name);
  return found != sizes.end() ? found->second : 1;
}

std::span<const std::string> ResourcePreloader::LevelResConfig(int key) { return Row(Tables::Get().resources, key); }

std::span<const std::string> ResourcePreloader::LevelAudioResConfig(int key) {
  return Row(Tables::Get().levelSounds, key);
}

// Rounds an item id down to the first id of its row: 0x234 gives 0x200 and 0x1234 gives 0x1000.
// Above 0x1000000 the size is measured from the start of the family, so 0x1000300 keeps its own
// row 0x1000300, while 0x1002345 gives 0x1002000. Ids up to 0x100 are their own key.
int ResourcePreloader::ResourceKey(int v) {
  if (v <= 0x100) return v;
  // The item families of bit 24 and of bit 25 keep a colour byte below their first item, as cubes do.
  const int family = v <= 0x1000000 ? 0 : v <= 0x2000000 ? 0x1000000 : 0x2000000;
  return v - family <= 0x1000 ? v & ~0xFF : v & ~0xFFF;
}

// Coarser than `ResourceKey`, since it knows no families: 0x1000300 gives 0x1000000 here. Small
// ids agree, with 0x234 giving 0x200. After the first mask the second changes nothing.
int ResourcePreloader::SoundKey(int v) {
  if (v > 0x1000) v &= ~0xFFF;
  if (v > 0x100) v &= ~0xFF;
  return v;
}

void ResourcePreloader::PreLoadAllNormalRes(std::span<const std::string> files, std::string_view skinPath) {
  for (const std::string& path : files) LoadOne(skinPath, path);
}

void ResourcePreloader::PreloadLevelRes() {
  std::vector<std::string> paths;
  for (const int v : LevelLoader::level.GetCacheItemIDSet()) {
    // Several ids can round to one key, such as 0x201 and 0x202 to 0x200, and then add the same
    // row again; `LoadOne` skips the names it has already registered.
    const std::span<const std::string> row = LevelResConfig(ResourceKey(v));
    paths.insert(paths.end(), row.begin(), row.end());
  }
  if (!paths.empty()) PreLoadAllNormalRes(paths, GetSkinLocation());
}

void ResourcePreloader::PreloadLevelSounds() {
  std::vector<std::string> names;
  for (const int v : LevelLoader::level.GetCacheItemIDSet()) {
    const std::span<const std::string> row = LevelAudioResConfig(SoundKey(v));
    names.insert(names.end(), row.begin(), row.end());
  }
  for (const std::string& name : names) {
    loadedAudioName.insert(name);
    AndroidAudioPlayer::loadSound(name);
  }
}

void ResourcePreloader::PreloadNormalRes() {
  // `Preload` runs this after `PreloadLevelRes`, so where two paths share a last segment the
  // level's one stays, and after it the one from the earlier list.
  PreLoadAllNormalRes(PreloadResources(), GetSkinLocation());
  PreLoadAllNormalRes(PreLoadLevelDiffTip(), "Skin2/");
  PreLoadAllNormalRes(PreLoadSolidResources(), GetSkinLocation("SolidColorImageGroup"));
  PreLoadAllNormalRes(PreLoadBombResources(), GetSkinLocation("BombBootsterResource"));
}

void ResourcePreloader::PreloadCommonSounds(std::span<const std::string> res, bool) {
  // These names are not entered in `loadedAudioName`, so `unloadSounds` does not learn of them
  // from here.
  for (const std::string& name : res) AndroidAudioPlayer::loadSound(name);
}

Material ResourcePreloader::GetUIGrayMaterial() {
  // A failed load leaves the handle empty, and the next call tries again. `Release` does not touch
  // it.
  if (!uiGrayMaterial) uiGrayMaterial = Material::TryLoad(kGrayMaterial);
  return uiGrayMaterial;
}

void ResourcePreloader::Release() {
  gameObjectPool.clear();
  unloadSounds();
  ReleaseSprite();
}

void ResourcePreloader::unloadSounds() {
  // The exchange empties the shared set before the first unload, and the loop walks the old
  // contents.
  for (const std::string& name : std::exchange(loadedAudioName, {})) AndroidAudioPlayer::unloadSound(name);
}

void ResourcePreloader::ReleaseSprite() {
  DevLog::Write("<color=red>ReleaseSprite</color>");
  // Resetting, not just blanking the pieces, is what lets the next `PreloadBorderSprites` load
  // them again.
  borderSprites.reset();
  spritePool.clear();
}

void ResourcePreloader::UnLoadUnusedAssets() {
  Sprite::UnloadUnused();
  // Also the paintings of texts that are gone, and the device's copies of dropped pictures.
  tovik::UnloadUnusedAssets();
}

void ResourcePreloader::PreloadBorderSprites() {
  if (borderSprites) return;
  // Set before the loop, so a piece that is not found stays an empty sprite and is not tried again
  // until `ReleaseSprite`.
  borderSprites.emplace();
  for (size_t piece = 0; piece < kBorderNames.size(); ++piece) {
    (*borderSprites)[piece] =
        ResourceManager::Load<Sprite>(fmt::format("{}images/game_show/{}", GetSkinLocation(), kBorderNames[piece]));
  }
}

Sprite ResourcePreloader::BorderSprite(int piece) {
  // `at` throws for an index outside 0 to 15, a negative one included. Before the preload, the
  // line below loads the piece by its bare name instead.
  if (borderSprites) return borderSprites->at(piece);
  return Sprite::Load(kBorderNames.at(piece));
}

int ResourcePreloader::GetSound(std::string_view file) {
  const auto found = soundPool.find(file);
  return found != soundPool.end() ? found->second : -1;
}

}  // namespace tovik
