/*
 * Decides after a binding whether the device's or the account's copy of the "server" block wins,
 * and sends the local block up. `OnBound` either starts a new account or closes pushing and
 * requests the account's copy; `OnServerCopy` then adopts that copy, resets the document or pushes
 * the local block. `mayPush` is closed by that request and opened by a reply with code 0, while
 * `isSwitchUser` makes the next reply finish a change of account. Sent pushes wait in a queue, and
 * `OnPushAnswered` settles the oldest first.
 */
#include "player/document/user_sync.h"

#include "engine/storage/store.h"
#include "framework/constants/codes.h"
#include "framework/constants/notices/levels.h"
#include "framework/constants/notices/login.h"
#include "framework/constants/store_keys.h"
#include "framework/framework.h"
#include "player/document/user_info_model.h"
#include "player/master_match/master_match_model.h"
#include "player/running/game_running_data.h"
#include "player/storage/stored_model.h"
#include "rules/level/level_loader.h"

namespace tovik {
namespace {

/// Ends when an answer can no longer be expected.
Timer WaitForAnswer(Action onTimeOut = {}) {
  constexpr float kSeconds = 20;
  return Timer::Register(
      {.duration = kSeconds, .onComplete = std::move(onTimeOut), .usesRealTime = true, .canCancelByAll = false});
}

}  // namespace

void UserSync::OnBound(const Json& result) {
  // Pushes under way carry the document from before the binding. They fail here, before it can be
  // exchanged, so that their level lists are not applied to the next one.
  GiveUpPushes();
  const int boundId = result.GetInt("user_info", "user_id");
  // A document with `userId` 0 belongs to no account, so binding it is no switch: 0 to 7 gives
  // false, 5 to 7 true, 7 to 7 false.
  isSwitchUser = user.GetInt("userId") != 0 && user.GetInt("userId") != boundId;
  if (result.GetBool("is_create") && !Store::GetString(KvConst::KEY_SNS_ID).empty()) return StartNewAccount();

  if (isSwitchUser) {
    user.Init();
    if (user.GetInt("userId") != boundId) user.ResetData();
  }
  AskForServerCopy();
}

void UserSync::StartNewAccount() {
  isSwitchUser = false;
  mayPush = true;
  if (const Json guest = LoadStored(KvConst::KEY_GUEST_INFO)) {
    user.Adopt(guest);
    Send(user.Server().Dump(), {});
    // One flush moves the save, so that no moment finds it under neither key.
    Store::SetString(KvConst::KEY_GUEST_INFO, "");
    SaveStored(KvConst::KEY_USER_INFO, user.data);
  } else {
    user.ResetData();
    Push();
  }
  user.Save(true);
  SendNotification(NOTICE_NEWBINDUSER_DATA);
}

void UserSync::AskForServerCopy() {
  mayPush = false;
  copyWait = WaitForAnswer();
  Request("profile_get_game_info");
}

void UserSync::OnServerCopy(const Json& reply) {
  if (!reply) return;
  const bool refused = reply.GetInt("code") != 0;
  mayPush = !refused;
  copyWait.Cancel();
  // A level past the end of the game can only be damage, and would overflow once won.
  const int level = reply.GetInt("info", "currentLevel");
  // `currentLevel` is the next level to play, so a finished game stands at `kLastMainLevel` + 1.
  // With a last level of 100, 101 passes and 102 makes the copy count as empty.
  const bool isSound = level > 0 && level <= MasterMatchModel::kLastMainLevel + 1;
  const Json copy = !refused && isSound ? reply["info"].Clone() : Json();

  // The flag falls before `FinishSwitch` sends its notices, so their listeners see the switch as
  // over.
  if (std::exchange(isSwitchUser, false)) {
    FinishSwitch(copy);
  } else if (copy.GetInt("currentLevel") > user.currentLevel()) {
    user.AdoptServerBlock(copy);
    user.Save();
    UserInfoModel::OnLoadBackUserData();
  } else if (!refused) {
    // Also reached when both sides are at the same level, or when the copy is unsound.
    Push();
  }
  if (user.FixDataForOldPlayer()) user.Save();
}

void UserSync::FinishSwitch(const Json& copy) {
  if (copy) {
    user.AdoptServerBlock(copy);
  } else {
    user.ResetData();
  }
  user.Game().Set("team", Json::Null());
  LevelLoader::LoadLevel();
  user.Save(true);
  SendNotification(NOTICE_CHANGE_USER);
  SendNotification(NOTICE_BACK_TO_HALL, nullptr);
  if (!GameRunningData::Instance().isWaittingSDK) UserInfoModel::OnLoadBackUserData();
}

void UserSync::Push(Callback<> onStored, Callback<> onFailed, bool isLogout) {
  // A blocked push is not kept for later: `onFailed` runs at once.
  if (!mayPush) {
    // The answer leads to a push of its own if this device is not behind.
    if (copyWait.IsDone()) AskForServerCopy();
    onFailed();
    return;
  }
  Send(user.Server(), {user.Server()["levels"].Clone(), std::move(onStored), std::move(onFailed), isLogout});
}

void UserSync::Send(const Json& block, PendingPush push) {
  pushes.push_back(std::move(push));
  if (pushWait.IsDone()) pushWait = WaitForAnswer([this] { GiveUpPushes(); });
  Request("profile_sync", Json::Object({{"server", block}}));
}

void UserSync::OnPushAnswered(const Json& reply) {
  if (pushes.empty()) return;
  const PendingPush push = std::move(pushes.front());
  pushes.pop_front();
  if (pushes.empty()) pushWait.Cancel();

  const bool stored = push.isLogout ? reply.GetString("code") == KvConst::EventCode::OK : reply.GetInt("code") == 0;
  if (!stored) return push.onFailed();
  const Json levels = user.Server()["levels"];
  // Only levels that were in the block at the push go. If 12 and 13 were sent and 14 was won
  // meanwhile, 14 stays for the next push.
  for (const std::string& level : push.levels.Keys()) levels.Remove(level);
  user.Save();
  push.onStored();
}

void UserSync::GiveUpPushes() {
  pushWait.Cancel();
  // The queue is emptied before the callbacks run, so a push that one of them starts is not failed
  // along with the old ones.
  for (const PendingPush& push : std::exchange(pushes, {})) push.onFailed();
}

}  // namespace tovik
