// The atlases of `ResourceManager`, and the look-up of sprites and sounds by name.

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "rules/resources/resource_manager.h"

namespace tovik {
namespace {

constexpr std::string_view kAtlasFolder = "Skin1/Atlas/", kSoundFolder = "Skin1/sounds/";

// Compares the full path, so both ways of loading must spell it alike to share one atlas.
std::shared_ptr<SpriteAtlas> LoadedAtlas(std::string_view path) {
  for (const auto& [loaded, atlas] : ResourceManager::atlasAsset) {
    if (loaded == path) return atlas;
  }
  return nullptr;
}

std::shared_ptr<SpriteAtlas> AddAtlas(std::string_view path) {
  std::shared_ptr<SpriteAtlas> atlas = SpriteAtlas::TryLoad(path);
  // A failed load is not recorded, so the next request tries again.
  if (atlas) ResourceManager::atlasAsset.emplace_back(path, atlas);
  return atlas;
}

std::string WithoutClone(std::string_view name) {
  static constexpr std::string_view kClone = "(Clone)";
  std::string result(name);
  // Removes each occurrence, so "Cube(Clone)(Clone)" becomes "Cube".
  for (size_t at; (at = result.find(kClone)) != result.npos;) result.erase(at, kClone.size());
  return result;
}

}  // namespace

// Loads within the call and then runs the callback, even when an atlas failed to load or the type
// is neither "game" nor "hall", which leaves the set empty.
void ResourceManager::PreloadAtlasResByType(std::string_view type, const std::function<void()>& callback) {
  DevLog::Write(fmt::format("<color=yellow>PreloadAtlasResByType   {}</color>", type));
  std::span<const std::string_view> set;
  if (type == "game") set = GameAtlas;
  if (type == "hall") set = HallAtlas;
  for (const std::string_view path : set) {
    if (!LoadedAtlas(path)) AddAtlas(path);
  }
  if (callback) callback();
}

// Loads nothing itself. It installs handlers that fetch an atlas when its tag is asked for.
void ResourceManager::PreloadAtlasRes() {
  SpriteAtlasManager::AddRegistered([](const SpriteAtlas& atlas) {
    DevLog::Write(fmt::format("<color=yellow>SpriteAtlasManager Registered {}.</color>", atlas.Name()));
  });
  SpriteAtlasManager::AddRequested([](std::string_view tag, const SpriteAtlasManager::Delivery& deliver) {
    DevLog::Write(fmt::format("<color=yellow>SpriteAtlasManager Requested {}.</color>", tag));
    const std::string path = std::string(kAtlasFolder) + std::string(tag);
    std::shared_ptr<SpriteAtlas> atlas = LoadedAtlas(path);
    if (!atlas) atlas = AddAtlas(path);
    // A tag whose atlas cannot be loaded gets no delivery.
    if (atlas) deliver(atlas);
  });
}

Sprite ResourceManager::GetSprite(std::string_view name) {
  // Those skins keep their pictures out of the atlases.
  for (const std::string_view skin : {"Skin2/", "Skin3/", "Skin4/"}) {
    if (name.starts_with(skin)) return {};
  }
  const std::string asked = WithoutClone(name);
  // Cached under the whole cleaned name, not its last segment, so two paths that end alike have
  // separate entries.
  if (const auto found = atlasSprites.find(asked); found != atlasSprites.end()) return found->second;
  const std::string_view spriteName = LastSegment(asked);
  for (const auto& [path, atlas] : atlasAsset) {
    // Atlases are searched in the order they were loaded, and the first with a sprite of that name
    // wins.
    if (const Sprite sprite = atlas->GetSprite(spriteName)) return atlasSprites.emplace(asked, sprite).first->second;
  }
  // A miss is not cached, so the name can still be found once another atlas is loaded.
  return {};
}

// Only "Skin1/" looks in the atlases first; other skins, and names missing there, fall back to the
// preloaded pool.
Sprite ResourceManager::GetFrame(std::string_view k, std::string_view skin) {
  if (skin == "Skin1/") {
    if (const Sprite sprite = GetSprite(k)) return sprite;
  }
  const auto preloaded = spritePool.find(k);
  return preloaded != spritePool.end() ? preloaded->second : Sprite();
}

std::optional<std::string> ResourceManager::GetAudioClip(std::string_view name) {
  std::string path = std::string(kSoundFolder) + std::string(name);
  // A name already here has passed the existence check and been preloaded, so both are skipped.
  if (audioClipDict.contains(name)) return path;
  if (!Audio::Exists(path)) {
    Errors::Record(fmt::format("Can not find audioclip {}", name));
    return std::nullopt;
  }
  Audio::Preload(path);
  audioClipDict.emplace(name);
  loadedAudioName.emplace(name);
  return path;
}

void ResourceManager::ReleasAtlas() {
  DevLog::Write("<color=red>ReleasAtlas</color>");
  // The cached sprites go first, so that GetSprite cannot hand out one from an unloaded atlas.
  atlasSprites.clear();
  // The exchange empties the shared list before the first Unload, so the loop walks a list that
  // nothing else can change.
  for (const auto& [path, atlas] : std::exchange(atlasAsset, {})) atlas->Unload();
}

}  // namespace tovik
