/*
 * Finds resources by path and runs the loading and releasing around a scene. Loading the level
 * comes first in a preload, because the inherited preload steps then read that level's item ids.
 * Releasing drops the references held by windows, registries and atlases before it asks for unused
 * assets to be freed.
 */
#include "rules/resources/resource_manager.h"

#include "engine/core/assets.h"
#include "framework/facade/unity_facade.h"
#include "framework/screen/camera_helper.h"
#include "framework/views/view_helper.h"

namespace tovik {

std::optional<std::string> ResourceManager::LoadText(std::string_view path) {
  // The order decides when both files exist: ".json" wins and ".txt" is not read.
  for (const char* ending : {".json", ".txt"}) {
    if (auto text = Assets::Read(std::string(path) + ending)) return text;
  }
  return std::nullopt;
}

std::optional<std::string> ResourceManager::Load(std::string_view path) {
  std::optional<std::string> text = LoadText(path);
  if (!text) Errors::Record(fmt::format("Resources Load Error::{}", path));
  return text;
}

ResourceManager::Resource ResourceManager::Load(std::string_view path, ResourceType type) {
  // Turns an empty handle into the variant's blank state, so a caller has one test for "nothing
  // there", whatever the type.
  const auto some = [](auto resource) -> Resource {
    if (resource) return std::move(resource);
    return {};
  };
  switch (type) {
    case ResourceType::Text:
      if (std::optional<std::string> text = LoadText(path)) return std::move(*text);
      return {};
    case ResourceType::Template:
      return some(Template::TryLoad(path));
    case ResourceType::Sprite:
      return some(Sprite::TryLoad(path));
    case ResourceType::Material:
      return some(Material::TryLoad(path));
  }
  return {};
}

Json ResourceManager::LoadConfig(std::string_view path) {
  const Json document = Json::TryParse(LoadText(path).value_or(""));
  if (!document) Errors::Record(fmt::format("no readable configuration \"{}\"", path));
  return document;
}

void ResourceManager::PreloadDirs() {
  const std::string folder = GetSkinLocation() + "particles";
  for (const std::string& path : Template::AllPaths()) {
    if (path.starts_with("effects/")) Template::TryLoad(path);
  }
  for (const std::string& path : Assets::List(folder)) Sprite::TryLoad(path);
}

void ResourceManager::Release() {
  ViewHelper::Clear();
  ResourcePreloader::Release();
  ReleasAtlas();
  CameraHelper::CurrentCamera = nullptr;
  // Last, since it frees only what nobody refers to any more; run earlier, it would still find the
  // registries' sprites in use.
  UnLoadUnusedAssets();
}

bool ResourceManager::Preload(std::string_view, const std::function<void()>& callback) {
  bool loaded = false;
  const bool finished = Guarded("===Error====> Preload ", [&] {
    // A level that returns false does not stop the steps below; its result is kept for the return
    // value.
    loaded = LoadLevel();
    PreloadLevelRes();
    PreloadLevelSounds();
    PreloadNormalRes();
    PreloadBorderSprites();
  });
  if (callback) callback();
  return finished && loaded;
}

}  // namespace tovik
