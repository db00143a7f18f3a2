/*
 * Links a guest to a Facebook account and logs out again through the game's own windows, with the
 * server's faults and the native answers set beforehand. A test asks for a change, reads the
 * outcome from the text of AccountConnectWindow, then drops the socket to see which user the next
 * login binds. The fixture starts at level 2, so a different level afterwards shows whose progress
 * was loaded.
 */
#include "engine/storage/store.h"
#include "framework/constants/codes.h"
#include "framework/constants/store_keys.h"
#include "framework/framework.h"
#include "platform/accounts.h"
#include "player/words/word.h"
#include "shell/account/account_connect_window.h"
#include "shell/login/shell_facade.h"
#include "shell/network/tcp.h"
#include "tests/support/hall_test.h"

namespace tovik {
namespace {

class Account : public HallTest {
 protected:
  /// Past the rest that logins are refused in.
  Account() {
    Start(2);
    Run("clock +11");
  }

  void AskToLink() { ShellFacade::BindAccount("facebook"); }
  void AskToLogOut() { Run("popup AccountLogoutWindow \"facebook\"\n tap logout"); }
  void LinkAccount() {
    AskToLink();
    // The status is 1 while the native sheet is open and returns to 0 once the outcome has been
    // shown.
    EXPECT_EQ(ShellFacade::_bindStatus(), 1);
    Run("tap native_accept");
    ExpectFace("FbCnt_success_stn");
    EXPECT_EQ(ShellFacade::_bindStatus(), 0);
  }

  // Closes the window after reading it, so that a later call cannot pass on the face of an earlier
  // step.
  void ExpectFace(std::string_view textKey, double seconds = 2) {
    driver.Until("AccountConnectWindow", seconds);
    EXPECT_EQ(TextOf("AccountConnectWindow/describe"), Word::GetWord(textKey));
    EXPECT_FALSE(IsShowing("SDKWaittingWindows"));
    Run("tap AccountConnectWindow/closeButton");
    DismissPopups();
  }

  /// A new socket binds as that user, and the hall takes no notice.
  void ExpectQuietReconnect(int userId) {
    const Ref<HallMainScene> hall = &Hall();
    TCP::Close();
    // Callers may arrive offline, hence "net on". The clock must pass the login rest before
    // tcp_load can start a login.
    Run("net on\n clock +11\n notice tcp_load\n wait 12");
    EXPECT_TRUE(TCP::IsConnected());
    EXPECT_EQ(User().GetInt("userId"), userId);
    EXPECT_TRUE(hall);
    EXPECT_FALSE(IsShowing("AccountConnectWindow"));
  }
};

TEST_F(Account, ANewAccountTakesTheGuestsProgressAlong) {
  User().Server()["items"].Set(1, 1234);
  // The reference turns false when its scene is destroyed, which shows that linking built a new
  // hall.
  const Ref<HallMainScene> oldHall = &Hall();
  LinkAccount();
  EXPECT_FALSE(oldHall);
  EXPECT_EQ(Server().Received("bind_user").back()["old_user_id"], Accounts::GuestId());
  EXPECT_EQ(Server().world.Find(Accounts::LinkedId()).Save().GetInt("items", 1), 1234);
  ExpectQuietReconnect(Accounts::LinkedId());
}

TEST_F(Account, AnExistingAccountBringsItsOwnProgressAndLoggingOutBringsTheGuestsBack) {
  // Made before the link, so that the binding meets an account with a save of its own.
  Server().world.Ensure(Accounts::LinkedId()).Save().Set("currentLevel", 4);
  LinkAccount();
  EXPECT_EQ(User().currentLevel(), 4);
  EXPECT_EQ(TextOf("levelBtn"), "Level 4");

  AskToLogOut();
  ExpectFace("FbCnt_discnt_stn");
  EXPECT_EQ(TextOf("levelBtn"), "Level 2");
  EXPECT_EQ(Store::GetString(KvConst::KEY_USER_INFO), "");
  ExpectQuietReconnect(Accounts::GuestId());
}

TEST_F(Account, AnUnfinishedLinkLeavesAGuestWhoCanReconnect) {
  const std::pair<const char*, Action> kRoads[] = {
      {"cancel", [] {}},
      {"fail", [] {}},
      {"silence", [] {}},
      {"accept", [] { Server().faults.Add("bind_user", {.refuse = 7}); }},
      {"accept", [] { Server().faults.Add("bind_user", {.hangUp = true}); }},
  };
  for (const auto& [outcome, arrange] : kRoads) {
    SCOPED_TRACE(outcome);
    Run(fmt::format("native link {}", outcome));
    arrange();
    AskToLink();
    // The limit has to cover the silent road, where no answer comes and the attempt must run out.
    ExpectFace("FbCnt_fail_stn", 46);
    EXPECT_EQ(Store::GetString(KvConst::KEY_SNS_ID), "");
    ExpectQuietReconnect(Accounts::GuestId());
  }
}

TEST_F(Account, WithoutAConnectionNothingIsBegun) {
  Run("net off");
  AskToLink();
  ExpectFace("FBCnt_nowifi_stn");
  ExpectQuietReconnect(Accounts::GuestId());

  LinkAccount();
  Run("net off");
  AskToLogOut();
  ExpectFace("FBCnt_nowifi_stn");

  // The failed logout's retry, refused offline, closes its own face for the no-connection one.
  Run("net off");
  int closed = 0;
  // Stands in the place of a failed logout; its callback counts closings, so that the retry button
  // must close it exactly once.
  PopupWindow<AccountConnectWindow>(
      {KvConst::AccountReturnStatus::logoutFailed, Callback<>(kNoOwner, [&] { ++closed; }), "facebook"});
  Run("tap AccountConnectWindow/btn");
  EXPECT_EQ(closed, 1);
  ExpectFace("FBCnt_nowifi_stn");
  ExpectQuietReconnect(Accounts::LinkedId());
}

TEST_F(Account, ALogoutThatCannotFinishSaysSo) {
  LinkAccount();
  Server().faults.Add("profile_sync", {.drop = true});
  AskToLogOut();

  ExpectFace("Fbquit_failed_stn", 46);
  ExpectQuietReconnect(Accounts::LinkedId());

  // This time the hello is refused after the linked user has been let go, so the next login binds
  // the guest.
  Server().faults.Add("/game_info", {.refuse = 503});
  AskToLogOut();
  ExpectFace("Fbquit_failed_stn");
  Run("clock +11\n notice tcp_load\n wait 3");
  EXPECT_EQ(User().GetInt("userId"), Accounts::GuestId());
  EXPECT_FALSE(IsShowing("AccountConnectWindow"));
}

}  // namespace
}  // namespace tovik
