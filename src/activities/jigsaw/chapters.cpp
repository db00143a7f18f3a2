/*
 * Finds, checks and writes chapters in the player's document, with `Find` turning whatever isn't
 * an object into an empty `Json` that `Write` tests before it changes or saves anything.
 */
#include "activities/jigsaw/chapters.h"

#include <array>

#include "player/document/user_info_model.h"

namespace tovik {
namespace {

/// The pictures that a chapter may show, as the document names them.
constexpr std::array<std::string_view, 1> kPictures = {"Skin2/images/ui/jigsaw/jigsaw_pic"};

}  // namespace

Json Chapters::Find(std::string_view key) {
  const Json chapter = UserInfoModel::Instance().Server().Find("chapterData", key);
  return chapter.IsObject() ? chapter : Json();
}

std::optional<std::string> Chapters::Picture(const Json& chapter) {
  std::string path = chapter.GetString("image");
  if (std::ranges::find(kPictures, path) == kPictures.end()) return std::nullopt;
  return path;
}

void Chapters::Write(std::string_view key, std::string_view field, Json value) {
  const Json chapter = Find(key);
  if (!chapter) return;
  // `chapter` refers to the document's own entry, so setting the field here changes what is saved
  // next.
  chapter.Set(field, std::move(value));
  UserInfoModel::Instance().Save();
  UserInfoModel::Instance().SyncLocalDataToServer();
}

}  // namespace tovik
