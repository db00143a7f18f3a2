#pragma once

#include <deque>

#include "engine/core/callback.h"
#include "engine/core/json.h"
#include "engine/scene/timer.h"

namespace tovik {

class UserInfoModel;

/// Reconciles the "server" block of the player's document with the server's copy. After a binding nothing is pushed
/// until that copy has been read, so that a fresh or foreign document can never overwrite an account's progress.
class UserSync {
 public:
  explicit UserSync(UserInfoModel& user) : user(user) {}

  void OnBound(const Json& result);
  bool IsSwitchUser() const { return isSwitchUser; }
  void OnServerCopy(const Json& reply);

  /// A logout takes only the code "0" for stored, where other pushes take a missing code too.
  void Push(Callback<> onStored = {}, Callback<> onFailed = {}, bool isLogout = false);
  void OnPushAnswered(const Json& reply);
  /// No answer will come for the pushes under way.
  void GiveUpPushes();

 private:
  struct PendingPush {
    Json levels;
    Callback<> onStored, onFailed;
    bool isLogout = false;
  };

  void Send(const Json& block, PendingPush push);
  void StartNewAccount();
  void AskForServerCopy();
  void FinishSwitch(const Json& copy);

  UserInfoModel& user;
  bool mayPush = true;
  /// Runs while the answer about the server's copy may still come.
  Timer copyWait;
  bool isSwitchUser = false;
  /// Answers come in the order of the requests.
  std::deque<PendingPush> pushes;
  Timer pushWait;
};

}  // namespace tovik
