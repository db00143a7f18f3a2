/*
 * Builds an atlas by filtering the library's sprite paths by the folders in a text file, and
 * announces it to the installed answers before the caller gets it. The answers sit in two static
 * lists and are called from a loop over their list, so an answer must not add another to the list
 * it is called from.
 */
#include "engine/render/sprite_atlas.h"

#include <vector>

#include "engine/core/assets.h"

namespace tovik {
namespace {

struct Answers {
  std::vector<std::function<void(const SpriteAtlas&)>> registered;
  std::vector<std::function<void(std::string_view, const SpriteAtlasManager::Delivery&)>> requested;
};

Answers& Installed() {
  static Answers answers;
  return answers;
}

}  // namespace

std::shared_ptr<SpriteAtlas> SpriteAtlas::TryLoad(std::string_view path) {
  const std::optional<std::string> definition = Assets::Read(std::string(path) + ".txt");
  if (!definition) return nullptr;
  std::vector<std::string> folders;
  for (const std::string_view line : Split(*definition, "\n")) {
    // Without a "#", `find` gives `npos` and `substr` keeps the whole line; "board/ # tiles"
    // becomes "board/".
    const std::string folder(Trim(line.substr(0, line.find('#'))));
    // An empty folder is a prefix of every path and would pull in all sprites. Sprite paths are in
    // lower case, so the folders have to be too.
    if (!folder.empty()) folders.push_back(ToLower(folder));
  }
  auto atlas = std::make_shared<SpriteAtlas>();
  atlas->name = std::string(LastSegment(path));
  for (const std::string& sprite : Sprite::AllPaths()) {
    if (std::ranges::none_of(folders, [&](const std::string& folder) { return sprite.starts_with(folder); })) continue;
    // `emplace` keeps the first of two equal names.
    atlas->sprites.emplace(LastSegment(sprite), Sprite::TryLoad(sprite));
  }
  SpriteAtlasManager::Announce(*atlas);
  return atlas;
}

Sprite SpriteAtlas::GetSprite(std::string_view spriteName) const {
  const auto found = sprites.find(ToLower(spriteName));
  return found != sprites.end() ? found->second : Sprite();
}

void SpriteAtlasManager::AddRegistered(std::function<void(const SpriteAtlas&)> answer) {
  Installed().registered.push_back(std::move(answer));
}

void SpriteAtlasManager::AddRequested(std::function<void(std::string_view, const Delivery&)> answer) {
  Installed().requested.push_back(std::move(answer));
}

void SpriteAtlasManager::Request(std::string_view tag, const Delivery& deliver) {
  for (const auto& answer : Installed().requested) answer(tag, deliver);
}

void SpriteAtlasManager::Announce(const SpriteAtlas& atlas) {
  for (const auto& answer : Installed().registered) answer(atlas);
}

}  // namespace tovik
