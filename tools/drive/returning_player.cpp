/*
 * Prepares a player who is already some levels in, on both sides. The guest save is edited
 * directly, while the level for the server waits in a file-wide variable until a `bind_user` call
 * has a player to give it to.
 */
#include "tools/drive/returning_player.h"

#include "engine/storage/store.h"
#include "framework/constants/store_keys.h"
#include "player/storage/stored_model.h"
#include "rules/resources/resource_manager.h"
#include "server/core/handlers.h"

namespace tovik {
namespace {

std::optional<int> levelOnServer;

/// The player's id is only made at the first login.
void Recognise(server::Call& call, const Json&) {
  const std::optional<int> level = std::exchange(levelOnServer, {});
  // The level was taken out above even if this save is not empty, so it serves one login at most
  // and leaves existing progress alone.
  if (level && call.player.Save().Size() == 0) call.player.Save().Set("currentLevel", *level);
}

const server::After kRecognise("bind_user", Recognise);

}  // namespace

void MakeKnownToServer(int level) { levelOnServer = level; }

void MakeReturningPlayer(int level) {
  const Json stored = LoadStored(KvConst::KEY_GUEST_INFO);
  const Json player = stored ? stored : ResourceManager::LoadConfig("Configs/UserInfo");
  player.Set("isnew", level <= 1).Ensure("server").Set("currentLevel", level);
  // The level chests on the way have been opened.
  const int chestStep =
      ResourceManager::LoadConfig("Configs/LayerConfig")["local_chest_config"]["levelchest_goal"].AsInt();
  // With a step of 10, level 23 gives (23 / 10 + 1) * 10 = 30, and so does level 20.
  player.Ensure("server", "hallBoxData").Set("level", (level / chestStep + 1) * chestStep);

  Store::SetInt(KvConst::KEY_IS_FIRST_TIME, 0);
  Store::SetInt(KvConst::KEY_IS_FIRST, 0);
  SaveStored(KvConst::KEY_GUEST_INFO, player);
}

}  // namespace tovik
