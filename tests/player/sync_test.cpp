/*
 * Plays the server's part in keeping a player's progress in step and checks whose copy survives a
 * login, a push, a logout and a gift. Tests start from user 1001, saved at level 60. Bind stands
 * for the login, after which a reply to profile_get_game_info brings the server's copy;
 * profile_sync is the push that a test then acknowledges, refuses or leaves unanswered. The order
 * of these replies is what most tests are about.
 */
#include "engine/storage/store.h"
#include "framework/constants/notices/levels.h"
#include "framework/constants/notices/login.h"
#include "framework/constants/notices/player.h"
#include "framework/constants/store_keys.h"
#include "player/running/game_running_data.h"
#include "tests/support/player_test.h"

namespace tovik {
namespace {

class PlayerSync : public PlayerTest {
 protected:
  static constexpr int kUser = 1001, kOtherUser = 1002;

  PlayerSync() : PlayerTest(60) {
    User().data.Set("userId", kUser);
    User().Game().Set("team", Json::Object({{"id", 7}}));
    User().Save();
    Loop::Step();
  }

  // Parse runs while userId still holds the previous account, and the new id is stored only
  // afterwards. Swapping the two would hide a change of account from Parse.
  static void Bind(int userId, bool isCreate = false) {
    User().Parse(Json::Object({{"is_create", isCreate}, {"user_info", Json::Object({{"user_id", userId}})}}));
    User().data.Set("userId", userId);
  }
  // The level goes in unquoted, so a test can send text such as 1e300 or a quoted string that is
  // no usable level.
  void ServerHas(const auto& level) {
    Reply("profile_get_game_info", fmt::format(R"({{"code": 0, "info": {{"currentLevel": {}}}}})", level));
  }
  void LogOut() {
    User().LogoutToSyncData({kNoOwner, [this] { logout += "stored "; }}, {kNoOwner, [this] { logout += "failed "; }});
  }

  std::string logout;
};

TEST_F(PlayerSync, TheServersCopyWinsOnlyWhenItIsFurther) {
  using Case = std::tuple<std::string_view, int, int>;
  // Past the end of the game, or not a number, is damage.
  for (const auto& [server, expected, pushes] : {Case{"57", 60, 1},
                                                 {"60", 60, 1},
                                                 {"0", 60, 1},
                                                 {"61", 61, 0},
                                                 {"1202", 61, 1},
                                                 {"1e300", 61, 1},
                                                 {"\"x\"", 61, 1},
                                                 {"1201", 1201, 0}}) {
    // The level carries over from row to row, so their order matters: once 61 is adopted, the
    // damaged copies after it leave 61 in place. An equal copy is answered with a push too.
    requests.clear();
    Bind(kUser);
    ServerHas(server);
    EXPECT_EQ(User().currentLevel(), expected) << server;
    EXPECT_EQ(std::ssize(Sent("profile_sync")), pushes) << server;
  }
  EXPECT_TRUE(User().Server()["hallBoxData"].IsObject()) << "an adopted copy is completed";
}

TEST_F(PlayerSync, AnotherAccountGetsItsOwnProgressAndNoTeam) {
  const NoticeCount changes(NOTICE_CHANGE_USER);
  Bind(kOtherUser);
  ServerHas(3);
  EXPECT_EQ(User().currentLevel(), 3);
  EXPECT_TRUE(User().Game()["team"].IsNull());
  EXPECT_EQ(changes.count, 1);
}

TEST_F(PlayerSync, NothingIsPushedOverACopyThatCouldNotBeRead) {
  Bind(kOtherUser);
  // The server's copy is still awaited, so this sends no push. After the error the next call asks
  // for the copy again, which makes two requests in all.
  User().SyncLocalDataToServer();
  Reply("profile_get_game_info", R"({"code": 500})");
  User().SyncLocalDataToServer();
  EXPECT_EQ(User().currentLevel(), 1);
  EXPECT_EQ(Sent("profile_get_game_info").size(), 2u);
  ServerHas(4);
  EXPECT_EQ(User().currentLevel(), 4);
  EXPECT_TRUE(Sent("profile_sync").empty());
}

TEST_F(PlayerSync, ANewLinkedAccountTakesOverTheGuest) {
  // The link must be stored before Bind, which decides at once that the new account takes the
  // guest's level 60.
  Store::SetString(KvConst::KEY_SNS_ID, "friend");
  Bind(kOtherUser, true);
  EXPECT_EQ(Json::Parse(Sent("profile_sync").at(0)["server"].AsString())["currentLevel"], 60);
  EXPECT_EQ(Store::GetString(KvConst::KEY_GUEST_INFO), "");
  RestartModels();
  EXPECT_EQ(User().currentLevel(), 60);
}

TEST_F(PlayerSync, AnAcknowledgementClearsOnlyTheLevelsThatWereSent) {
  const LastGameData win{.winFlag = true, .star = 1};
  SendNotification(NOTICE_GAME_FINISH, win);
  User().SyncLocalDataToServer();
  Reply("profile_sync", R"({"code": 7})");
  User().SyncLocalDataToServer();
  // This win comes after the second push went out. The acknowledgement covers the level won at 60
  // only, so "61" has to stay for the next push.
  SendNotification(NOTICE_GAME_FINISH, win);
  EXPECT_EQ(User().Server()["levels"].Size(), 2);
  Reply("profile_sync");
  EXPECT_EQ(User().Server()["levels"].Keys(), std::vector<std::string>{"61"});
}

TEST_F(PlayerSync, ALogoutAlwaysHearsOfItsOwnPush) {
  User().SyncLocalDataToServer();
  LogOut();
  // This answers the push that was already under way, so the logout hears nothing until the second
  // reply. Later a reply without a code counts as failed, and so does no reply within 21 seconds.
  Reply("profile_sync");
  EXPECT_EQ(logout, "");
  Reply("profile_sync");
  LogOut();
  Reply("profile_sync", "{}");
  LogOut();
  Loop::Run(21);
  EXPECT_EQ(logout, "stored failed failed ");
}

TEST_F(PlayerSync, GiftedLivesAreFetchedIntoTheInbox) {
  const NoticeCount changes(NOTICE_GIFT_LIFE_CHANGE);
  Reply("chat_help_lives_notice");
  EXPECT_EQ(Sent("profile_lives_gift").size(), 1u);
  // A reply with an error code adds nothing, even though it carries a list.
  Reply("profile_lives_gift", R"({"code": 3, "list": [{}]})");
  Reply("profile_lives_gift", R"({"list": [{}, {}]})");
  EXPECT_EQ(User().LiveList().Size(), 2);
  EXPECT_EQ(changes.count, 2);
}

}  // namespace
}  // namespace tovik
