#include "tools/drive/returning_player.h"

#include "engine/storage/store.h"
#include "framework/constants/kv_const.h"
#include "player/storage/stored_model.h"
#include "rules/resources/resource_manager.h"

namespace tovik {

void MakeReturningPlayer(int level) {
  const Json stored = LoadStored(KvConst::KEY_GUEST_INFO);
  const Json player = stored ? stored : ResourceManager::LoadConfig("Configs/UserInfo");
  player.Set("isnew", level <= 1).Ensure("server").Set("currentLevel", level);
  // The level chests on the way have been opened.
  const int chestStep =
      ResourceManager::LoadConfig("Configs/LayerConfig")["local_chest_config"]["levelchest_goal"].AsInt();
  player.Ensure("server", "hallBoxData").Set("level", (level / chestStep + 1) * chestStep);

  Store::SetInt(KvConst::KEY_IS_FIRST_TIME, 0);
  Store::SetInt(KvConst::KEY_IS_FIRST, 0);
  SaveStored(KvConst::KEY_GUEST_INFO, player);
}

}  // namespace tovik
