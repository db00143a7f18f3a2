// A player's name, avatar and frame.

#include "engine/core/strings.h"
#include "server/core/handlers.h"

namespace tovik::server {
namespace {

/// Ten characters of any script.
constexpr size_t kLongestNameBytes = 30;
constexpr int kLargestIndex = 999;

Json ChangeName(Call& call) {
  const std::string name = call.params.GetString("nickname");
  Require(!Trim(name).empty() && name.size() <= kLongestNameBytes);
  call.player.Info().Set("name", name);
  // Renaming is never rationed here.
  return Json::Object({{"re_name_chance", 1}});
}

/// `kind` is "p" for an avatar and "f" for a frame.
int RequireUnlocked(const Call& call, std::string_view key, std::string_view kind) {
  const int index = call.params.GetInt(key);
  Require(index >= 0 && index <= kLargestIndex);
  Require(!call.player.Data("avatar_locks").GetBool(fmt::format("{}{}", kind, index)));
  return index;
}

Json ChangeAvatar(Call& call) {
  const Json pictures = Json::Object({{"avatar_index", RequireUnlocked(call, "avatar_index", "p")},
                                      {"avatar_frame_index", RequireUnlocked(call, "avatar_frame_index", "f")}});
  call.player.Info().Merge(pictures);
  return pictures;
}

const Command kCommands[] = {{"profile_change_name", ChangeName}, {"profile_change_avatar", ChangeAvatar}};

}  // namespace
}  // namespace tovik::server
