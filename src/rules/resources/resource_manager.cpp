#include "rules/resources/resource_manager.h"

#include "engine/core/assets.h"
#include "framework/screen/camera_helper.h"

namespace tovik {

std::optional<std::string> ResourceManager::LoadText(std::string_view path) {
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

Json ResourceManager::LoadConfig(std::string_view path) {
  const Json document = Json::TryParse(LoadText(path).value_or(""));
  if (!document) Errors::Record(fmt::format("no readable configuration \"{}\"", path));
  return document;
}

void ResourceManager::Release() {
  CameraHelper::CurrentCamera = nullptr;
  ResourcePreloader::Release();
  ReleasAtlas();
}

bool ResourceManager::Preload() {
  if (!LoadLevel()) return false;
  PreloadLevelRes(level);
  PreloadLevelSounds(level);
  PreloadNormalRes();
  PreloadBorderSprites();
  return true;
}

}  // namespace tovik
