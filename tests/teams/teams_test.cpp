/*
 * Plays the team pages through taps and checks both what they show and what the server has
 * received. Many tests begin at `OpenTeamPage` and then join a listed team or found one of their
 * own. Server faults delay, drop or garble replies and have to be added before the request that
 * they should hit. `ServerClient` stands for the other players, whose actions reach the game only
 * through the server.
 */
#include "framework/constants/notices/teams.h"
#include "engine/net/network.h"
#include "engine/scene/loop.h"
#include "engine/templates/binder.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/recycling_list.h"
#include "framework/constants/notices/hall.h"
#include "framework/framework.h"
#include "platform/accounts.h"
#include "platform/analytics_sink.h"
#include "player/support_chat/gm_chat_model.h"
#include "player/widgets/table_show_self_view.h"
#include "player/words/word.h"
#include "shell/login/shell_facade.h"
#include "teams/shared/team_helper.h"
#include "tests/support/hall_test.h"
#include "tests/support/server_client.h"

namespace tovik {
namespace {

class TeamsTest : public HallTest {
 protected:
  // Level 10 is above the team level of 6, so the page offers teams instead of its lock. A row
  // shows only when the list has come from the server.
  void OpenTeamPage() {
    Start(10);
    Run("tap teamTab\nuntil team_join_row");
  }

  // The wait for a member's row matters: before the team's details have come, a tap on join sends
  // nothing.
  void JoinFirstTeam() { Run("tap team_join_row[0]/btn\nuntil MyTeamCell\ntap join\nuntil HallTeamMyTeamView"); }

  static std::string SpriteOf(std::string_view name) { return Driver::Find(name)->Get<Image>()->GetSprite().Path(); }
};

TEST_F(TeamsTest, SearchComesBackWhenItsReplyIsLost) {
  OpenTeamPage();
  Run("tap searchTab");
  const Ref<Button> search = Driver::Find("btnSearch")->Get<Button>();
  Run("tap edit\ntype Foxes\ntap btnSearch\nwait 1\ntap btnSearch\nwait 1");
  // The second search could only be sent because the first reply had freed the button again.
  EXPECT_EQ(Server().Received("team_search").size(), 2u) << "a search that is answered can be made again";
  const std::pair<const char*, Action> ways[] = {
      {"the tab shown again", [&] { Run("tap joinTab\ntap searchTab"); }},
      {"the socket closed", [] { Server().CloseConnections(); }},
  };
  for (const auto& [way, recover] : ways) {
    // Set anew in each round, so that both ways start from a search whose reply is lost.
    Server().faults.Add("team_search", {.drop = true});
    Run("tap edit\ntype Foxes\ntap btnSearch");
    // Proves that the lost reply has blocked the button; without this, the last check could pass
    // with nothing to recover from.
    ASSERT_FALSE(search->IsInteractable()) << way;
    recover();
    Loop::Run(1);
    EXPECT_TRUE(search->IsInteractable()) << way;
  }
}

TEST_F(TeamsTest, JoinWaitsForTheDetailsOfThatTeam) {
  OpenTeamPage();
  // The details stay away for longer than the first tap on join takes, so that tap has to go
  // unanswered. The same button works once a member's row shows.
  Server().faults.Add("team_detail", {.delay = 5});
  Run("tap team_join_row[1]/btn\ntap join");
  EXPECT_TRUE(Server().Received("team_join").empty());
  Run("until MyTeamCell 10\ntap join\nuntil HallTeamMyTeamView");
  ASSERT_EQ(Server().Received("team_join").size(), 1u);
  // The team that was joined must be the one whose details were opened, here the second row.
  EXPECT_EQ(Server().Received("team_join")[0].GetInt("team_id"), User().Game().GetInt("team", "id"));
  EXPECT_EQ(User().Game().GetString("team", "name"), "Cube Crushers");
}

TEST_F(TeamsTest, OthersTextsAreShownAsTheyAreAndOnlyKnownBadges) {
  // The bad byte comes over the wire as a replacement character.
  constexpr std::string_view kName = "<color=red>{0}</color> 🦊 你好 \xff",
                             kShown = "<color=red>{0}</color> 🦊 你好 �";
  // Added before the page opens, as opening it asks for the list. The first name mixes markup, a
  // placeholder and a broken byte, none of which may be acted on.
  Server().faults.Add("team_rand_list",
                      {.garble =
                           [&](const Json& result) {
                             // A badge that is really a path must not choose the file to load: the
                             // sign falls back to `social`, while the known name `china` in the
                             // next row is kept.
                             result["team_list"][0].Set("name", kName).Set("badge", "../../configs/Word");
                             result["team_list"][1].Set("badge", "china");
                           },
                       .times = server::Fault::kAlways});
  OpenTeamPage();
  EXPECT_EQ(TextOf("team_join_row[0]/teamName"), kShown);
  EXPECT_EQ(SpriteOf("team_join_row[0]/teamSign"), "images/ui/team_leader/social");
  EXPECT_EQ(SpriteOf("team_join_row[1]/teamSign"), "images/ui/team_leader/china");
}

TEST_F(TeamsTest, AMessageListThatIsMissingReadsAsEmpty) {
  OpenTeamPage();
  // Takes the whole member out instead of emptying it, so the page has to cope with a reply that
  // lacks the list.
  Server().faults.Add("chat_get_team_message", {.garble = [](const Json& result) { result.Remove("message_list"); }});
  JoinFirstTeam();
  EXPECT_FALSE(IsShowing("otherChat"));
  Run("tap chatInput\ntype Hello\ntap send\nuntil ownChat");
  // The list that is fetched after sending is whole again, so the others' lines appear beside the
  // player's own.
  EXPECT_TRUE(IsShowing("otherChat"));
}

TEST_F(TeamsTest, AnotherTeamsJoinTypeIsNamedInWordsAndTheOwnTeamsInPlainText) {
  OpenTeamPage();
  Run("tap team_join_row[0]/btn\nuntil MyTeamCell");
  EXPECT_EQ(TextOf("HallTeamInfoJoinWindow/teamType"), Word::GetWord("Team_creat_type_open"));
  Run("tap join\nuntil HallTeamMyTeamView");
  for (const auto& [joinType, shown] : {std::pair("free", "open"), {"review", "close"}}) {
    // Changed straight in the player's document, so one team can show both types. Closing the
    // window after each round makes the next one read the new value.
    User().Game().Find("team").Set("join_type", joinType);
    Run("tap infoBtn\nuntil HallTeamInfoLeaveWindow");
    EXPECT_EQ(TextOf("HallTeamInfoLeaveWindow/teamType"), shown) << joinType;
    Run("tap HallTeamInfoLeaveWindow/closeButton\ngone HallTeamInfoLeaveWindow");
  }
}

TEST_F(TeamsTest, TheRequiredLevelIsCappedByTheLevelThePlayerHadWhenTheEditWindowOpened) {
  OpenTeamPage();
  Run("tap createTab\ntap teamName\ntype Editors\ntap canCreateBtn\nuntil HallTeamMyTeamView");
  Run("tap infoBtn\ntap HallTeamInfoLeaveWindow/edit\nuntil HallTeamEditWindow");
  // With a cap taken from the current level, four presses would lead to 200. The cap from level 10
  // holds them at 50.
  User().Server().Set("currentLevel", 400);
  // Called directly with an argument that is neither + nor -, which must leave the number at 0.
  Handler::Find(Driver::Find("HallTeamEditWindow"), "OnClickChangeRequiredLevel(x)")();
  EXPECT_EQ(TextOf("HallTeamEditWindow/requiredLevel"), "0") << "only + and - step";
  for (int press = 0; press < 4; ++press) Run("tap requiredLevelMore");
  EXPECT_EQ(TextOf("HallTeamEditWindow/requiredLevel"), "50") << "level 10 allows up to 50";
  // The first press goes from 50 to 0 and the second must stay there.
  for (int press = 0; press < 2; ++press) Run("tap requiredLevelLess");
  EXPECT_EQ(TextOf("HallTeamEditWindow/requiredLevel"), "0");
}

TEST_F(TeamsTest, OnlyASupportMessageWhoseTypeReadsAsTheText1IsThePlayersOwn) {
  Start(10);
  // The type is compared as text: the number 1 reads as "1" and matches, but "01" does not,
  // although its value is 1. 1.5 must not be cut down to 1, and a missing type is not the player's
  // own.
  const std::pair<Json, bool> types[] = {
      {1, true}, {"1", true}, {"01", false}, {1.5, false}, {2, false}, {Json(), false},
  };
  // The lines are put into the model before the window opens, without the server.
  std::vector<Json>& messages = GmChatModel::Instance().list_chatview;
  messages.clear();
  for (const auto& [type, isOwn] : types) {
    messages.push_back(Json::Object({{"message_id", 1},
                                     {"content", "Hello"},
                                     {"add_time", 0},
                                     {"type", type},
                                     {"user_info", Json::Object({{"user_id", 7}, {"name", "Ann"}})}}));
  }
  Run("popup GmChatView\nuntil GmChatView\nwait 1");
  const Ref<RecyclingList> list = Driver::Find("GmChatView/chatScrollView")->Get<RecyclingList>();
  ASSERT_EQ(list->Count(), std::ssize(types));
  for (int index = 0; const auto& [type, isOwn] : types) {
    // The list keeps nodes only for rows near the view, so each row is scrolled in before it is
    // looked at.
    list->ScrollToRow(index);
    Loop::Run(0.1);
    const Ref<Node> row = list->RowNode(index);
    ASSERT_TRUE(row) << index;
    // Only lines from the other side carry an avatar, so a row without one is the player's own.
    EXPECT_EQ(!row->FindDeep("avatar"), isOwn) << type.Dump();
    ++index;
  }
}

TEST_F(TeamsTest, TheLeaderKicksAMemberFromTheList) {
  constexpr int kMemberId = 2;
  OpenTeamPage();
  Run("tap createTab\ntap teamName\ntype Kickers\ntap canCreateBtn\nuntil HallTeamMyTeamView");
  // A second connection joins as another player, which gives the leader somebody to kick.
  ServerClient member(Server(), kMemberId);
  ASSERT_EQ(member.Request("team_join", Json::Object({{"team_id", User().Game().GetInt("team", "id")}})).GetInt("code"),
            0);
  // Leaves the page and comes back, so that the members are shown with the newcomer.
  Run("tap homeTab");
  // A team brings the team star match, which introduces itself.
  DismissPopups();
  Run("tap teamTab\ntap membersTab\nuntil MyTeamCell[1]");
  // The leader is the first row, and a tap there must not offer any action.
  Run("tap MyTeamCell[0]");
  EXPECT_FALSE(IsShowing("HallOneUserBtn")) << "the leader's own row";
  Run("tap MyTeamCell[1]\ntap kick/action\nuntil HallTeamKickMemberWindow\ntap yes\ngone MyTeamCell[1]");
  ASSERT_EQ(Server().Received("team_fire").size(), 1u);
  EXPECT_EQ(Server().Received("team_fire")[0].GetInt("user_id"), kMemberId);
  // Back to 1, which shows that the player's own copy of the team has followed the server.
  EXPECT_EQ(User().Game().GetInt("team", "member_number"), 1);
}

TEST_F(TeamsTest, AFounderPicksABadgeAndTheConfirmWindowDeletesTheLineItWasOpenedForAndThenLeaves) {
  OpenTeamPage();
  Run("tap createTab\ntap browse\nuntil HallTeamSelectBadgeWindow\ntap HallTeamSelectBadgeWindow/Crown");
  Run("gone HallTeamSelectBadgeWindow\ntap teamName\ntype Leavers\ntap canCreateBtn\nuntil HallTeamMyTeamView");
  // Kept now, because the document holds no team after the leaving that this id is checked
  // against.
  const int teamId = User().Game().GetInt("team", "id");
  EXPECT_EQ(Server().Received("team_create").at(0).GetString("badge"), "Crown");

  Run("tap chatInput\ntype Goodbye\ntap send\nuntil ownChat");
  // The same confirm window serves both deleting a line and leaving the team, so its yes has to
  // remember which of them it was opened for.
  Run("tap ownChat\ntap report/action\nuntil HallTeamDelmsgWindow\ntap yes\ngone HallTeamDelmsgWindow\ngone ownChat");
  ASSERT_EQ(Server().Received("chat_del_team_message").size(), 1u);
  EXPECT_GT(Server().Received("chat_del_team_message")[0].GetInt("message_ids"), 0);

  Run("tap infoBtn\ntap HallTeamInfoLeaveWindow/leave\nuntil HallTeamDelmsgWindow\ntap yes\ngone HallTeamDelmsgWindow");
  ASSERT_EQ(Server().Received("team_exit").size(), 1u);
  EXPECT_EQ(Server().Received("team_exit")[0].GetInt("team_id"), teamId);
  EXPECT_FALSE(User().Game().Find("team"));
}

TEST_F(TeamsTest, AnAccountThatAGuestLinksTakesTheGuestsPlaceInTheTeam) {
  OpenTeamPage();
  Run("tap createTab\ntap teamName\ntype Linkers\ntap canCreateBtn\nuntil HallTeamMyTeamView");
  const int teamId = User().Game().GetInt("team", "id");
  // Past the rest that logins are refused in.
  Run("clock +11");
  // Linking is started without its button, and the native dialog is then accepted by the script.
  ShellFacade::BindAccount("facebook");
  Run("tap native_accept\nuntil AccountConnectWindow\ntap AccountConnectWindow/closeButton");
  DismissPopups();
  // From here on the player is the linked account, so the checks below are about the new id.
  ASSERT_EQ(User().GetInt("userId"), Accounts::LinkedId());

  Run("tap teamTab\ntap membersTab\nuntil MyTeamCell");
  const Json team = User().Game().Find("team");
  EXPECT_EQ(team.GetInt("id"), teamId);
  // The linked account is leader and first member while the number of members stays 1: it has
  // replaced the guest and not joined beside it.
  EXPECT_EQ(team.GetInt("leader_id"), Accounts::LinkedId());
  EXPECT_EQ(team.GetInt("members", 0, "user_id"), Accounts::LinkedId());
  EXPECT_EQ(team.GetInt("member_number"), 1);
  Run("tap MyTeamCell[0]");
  EXPECT_FALSE(IsShowing("HallOneUserBtn")) << "the player's own row";
}

TEST_F(TeamsTest, TheFoundersRequiredLevelStepsByFiftyToTheFiftyAboveThePlayersLevel) {
  Start(120);
  Run("tap teamTab\nuntil team_join_row\ntap createTab\nuntil HallTeamCreateView");
  const Ref<Node> form = Driver::Find("HallTeamCreateView");
  // At level 120 the cap is 150, the next multiple of fifty above it. The steps go 50, 100, 150
  // and are then refused, x changes nothing, and the way down stops at 0.
  const std::pair<const char*, const char*> presses[] = {
      {"+", "50"},  {"+", "100"}, {"x", "100"}, {"+", "150"}, {"+", "150"},
      {"-", "100"}, {"-", "50"},  {"-", "0"},   {"-", "0"},
  };
  for (const auto& [sign, shown] : presses) {
    Handler::Find(form, fmt::format("OnClickChangeRequiredLevel({})", sign))();
    EXPECT_EQ(TextOf("HallTeamCreateView/requiredLevel"), shown) << "after " << sign;
  }
  ASSERT_TRUE(IsShowing("HallTipWindow")) << "a fourth + is refused";
  // The tip names the cap and not the player's level.
  EXPECT_EQ(TextOf("HallTipWindow"), Word::Format("Create_team_limit", 150));
}

TEST_F(TeamsTest, EachJoinButtonLogsItsSuccessInItsOwnPlaceAroundTheSwitch) {
  // Only its address is used, as the key under which the listener is added and removed.
  static constexpr char kOwner = 0;
  size_t recordsAtSwitch = 0;
  // Notes how many records there are at the moment of the switch. With 12 of them, a success at
  // index 11 was logged before the switch and one at index 12 after it.
  RegisterListener(NOTICE_TEAM_SWITCH, &kOwner, [&] { recordsAtSwitch = AnalyticsSink::Read().size(); });
  const auto placeOf = [](int eventId) {
    const std::vector<Json> records = AnalyticsSink::Read();
    // Searches from the newest record, since those of the earlier round are still there. The
    // decrement inside the condition lets index 0 be checked without the unsigned value wrapping.
    for (size_t index = records.size(); index-- > 0;) {
      if (records[index].GetString("channel") == "bi" && records[index].GetInt("event") == eventId) return index;
    }
    // One past the last index means not found, which the assertion on the result catches.
    return records.size();
  };
  struct Way {
    const char* button;
    const char* script;
    int successEvent;
    bool isLoggedBeforeTheSwitch;
  };
  const Way ways[] = {
      {"home banner", "tap team_guide_btn/join", 202491089, false},
      {"detail window", "tap teamTab\nuntil team_join_row\ntap team_join_row[0]/btn\nuntil MyTeamCell\ntap join",
       202491085, true},
  };
  Start(10);
  for (const Way& way : ways) {
    Run(way.script);
    Run("until HallTeamMyTeamView");
    const size_t success = placeOf(way.successEvent);
    ASSERT_LT(success, AnalyticsSink::Read().size()) << way.button;
    EXPECT_EQ(success < recordsAtSwitch, way.isLoggedBeforeTheSwitch) << way.button;
    // Leaves the team again, as both ways need a player without one.
    Request("team_exit", TeamHelper::OwnTeamParams());
    Run("until HallTeamView/noTeam");
  }
  RemoveListener(NOTICE_TEAM_SWITCH, &kOwner);
}

TEST_F(TeamsTest, ABoardIsShownFromTheSaveAndAskedForAgainOnlyOnceItsListIsFiveMinutesOld) {
  // Lists the boards asked for so far, in order, so that each comparison also rules out extra
  // requests.
  const auto requests = [] {
    std::vector<std::string> boards;
    for (const Json& params : Server().Received("top")) boards.push_back(params.GetString("action"));
    return boards;
  };
  using Boards = std::vector<std::string>;
  Start(10);
  Run("tap leaderboardTab\nuntil board_player_row");
  EXPECT_EQ(requests(), Boards{"user_all"}) << "the page asks for the world's players once when it is made";
  Run("tap teamsTab\nuntil board_team_row\ntap playersTab\ntap teamsTab");
  // Going back and forth between the tabs adds nothing while both lists are fresh.
  EXPECT_EQ(requests(), (Boards{"user_all", "team_all"}));
  EXPECT_TRUE(User().Game().Find("leaderboards", "team_all").IsArray());

  // One second more than the five minutes. Only the players' tab is opened afterwards, so the
  // teams' list, though as old, is not asked for.
  Run("wait 301\ntap playersTab");
  EXPECT_EQ(requests(), (Boards{"user_all", "team_all", "user_all"}));
  EXPECT_TRUE(IsShowing("board_player_row")) << "the saved list stays while the new one is on its way";
}

TEST_F(TeamsTest, EveryTeamsChatOpensAtItsNewestLineAlsoWhenItIsQuieterThanTheLastTeam) {
  OpenTeamPage();
  for (const int row : {0, 1}) {
    if (row == 1) {
      // Moves every line of the second team back by 86400 seconds, one day, so that its newest is
      // older than what the first team's chat has shown. A chat that scrolled only for lines newer
      // than the last seen would stay at its top.
      Server().faults.Add("chat_get_team_message", {.garble =
                                                        [](const Json& result) {
                                                          for (const Json& message : result["message_list"].Items()) {
                                                            message.Set("add_time",
                                                                        message.GetLong("add_time") - 86400);
                                                          }
                                                        },
                                                    .times = server::Fault::kAlways});
    }
    Run(fmt::format("tap team_join_row[{}]/btn\nuntil MyTeamCell\ntap join\nuntil HallTeamMyTeamView\nwait 1", row));
    const Ref<RecyclingList> chat = Driver::Find("chatScrollView")->Get<RecyclingList>();
    // If all lines fitted, both offsets would be 0 and the next check would prove nothing.
    ASSERT_GT(chat->MaxOffset().y, 0) << "team " << row << " has more lines than fit";
    EXPECT_NEAR(chat->Offset().y, chat->MaxOffset().y, 1) << "team " << row;
    // The second round can join only after the first team has been left.
    Request("team_exit", TeamHelper::OwnTeamParams());
    Run("until team_join_row");
  }
}

TEST_F(TeamsTest, ALinePostedInTheSameSecondAsTheNewestStillScrollsIntoView) {
  OpenTeamPage();
  JoinFirstTeam();
  // Added after joining, so the first list has its real times. From then on all lines share one
  // time, and "Two" and "Three" are no newer than the line before them. The chat cannot tell by
  // time that something has been added.
  Server().faults.Add("chat_get_team_message", {.garble =
                                                    [](const Json& result) {
                                                      for (const Json& message : result["message_list"].Items()) {
                                                        message.Set("add_time", int64_t{4'102'444'800});
                                                      }
                                                    },
                                                .times = server::Fault::kAlways});
  const Ref<RecyclingList> chat = Driver::Find("chatScrollView")->Get<RecyclingList>();
  for (const char* line : {"One", "Two", "Three"}) {
    Run(fmt::format("tap chatInput\ntype {}\ntap send\nwait 1", line));
    EXPECT_NEAR(chat->Offset().y, chat->MaxOffset().y, 1) << line;
  }
}

TEST_F(TeamsTest, TheBannerComesBackOnlyOnceTheWaitForItsNumberOfRefusalsHasPassed) {
  Start(10);
  // Taken from the guide itself, so the two cases around the limit follow the configured level.
  const int teamLevel = TeamHelper::InviteGuide().GetInt("level");
  struct Case {
    int state;
    int64_t secondsSinceRefusal;
    int level;
    bool isShown;
  };
  // The shipped waits are 3600, 86400 and 259200 seconds; the last serves every later refusal.
  const Case cases[] = {
      {-1, 0, 10, true},     {0, 3599, 10, false},          {0, 3600, 10, true},
      {1, 86399, 10, false}, {1, 86400, 10, true},          {5, 259199, 10, false},
      {5, 259200, 10, true}, {-1, 0, teamLevel - 1, false}, {-1, 0, teamLevel, true},
  };
  for (const Case& test : cases) {
    User().Server().Set("currentLevel", test.level);
    // Every field is written for each case, so nothing carries over from the one before. `open`
    // starts as false, so a true can only come from the notice.
    TeamHelper::InviteGuide()
        .Set("state", test.state)
        .Set("lastTime", GlobalFunc::CurrentTimeMillis() - test.secondsSinceRefusal * 1000)
        .Set("enable", true)
        .Set("open", false);
    SendNotification(NOTICE_TEAM_INVITE_GUIDE);
    EXPECT_EQ(TeamHelper::InviteGuide().GetBool("open"), test.isShown)
        << "state " << test.state << ", " << test.secondsSinceRefusal << " s, level " << test.level;
  }
  Run("wait 1");
  EXPECT_TRUE(IsShowing("team_guide_btn/content"));
  // The last case has left the banner open with state -1, so this refusal is the first and moves
  // the state to 0.
  Run("tap team_guide_btn/refuse\nwait 1.5");
  EXPECT_FALSE(IsShowing("team_guide_btn/content"));
  EXPECT_EQ(TeamHelper::InviteGuide().GetInt("state"), 0);
}

TEST_F(TeamsTest, TheRecommendationWindowAppearsOnlyOnceTheServerHasNamedItsTeam) {
  Start(10);
  DismissPopups();
  // The reply takes 2 seconds, so the look after 1 second falls before it, when the window must
  // not show yet.
  Server().faults.Add("team_recommand", {.delay = 2});
  Run("popup HallTeamInviteWindow\nwait 1");
  EXPECT_FALSE(IsShowing("HallTeamInviteWindow"));
  Run("until HallTeamInviteWindow 5");
  // The name is there as soon as the window is, with no further wait for it.
  EXPECT_FALSE(TextOf("HallTeamInviteWindow/teamName").empty());
}

TEST_F(TeamsTest, ThePageIsLockedBelowTheTeamLevelOfflineWithoutItAndOtherwiseLoadsThePlayersTeam) {
  Start(5);
  const int teamLevel = TeamHelper::InviteGuide().GetInt("level");
  // Makes sure that level 5, used above, is exactly one below the limit.
  ASSERT_EQ(teamLevel, 6);
  Run("tap teamTab\nuntil HallTeamView/lowLevel");
  EXPECT_EQ(TextOf("HallTeamView/lowLevel/joinLabel"), Word::Format("Team_low_stn_big", 5));
  // A locked page must not even ask for the player's team.
  EXPECT_TRUE(Server().Received("team_get_join_team").empty());

  User().Server().Set("currentLevel", teamLevel);
  // The new level is noticed when the tab is opened again, and that visit makes the one request.
  Run("tap homeTab\ntap teamTab\nuntil team_join_row");
  EXPECT_EQ(Server().Received("team_get_join_team").size(), 1u);

  // Comes before the connections are closed, so that the game cannot simply connect again.
  Network::SetReachable(false);
  Server().CloseConnections();
  Run("until HallTeamView/noNet 3");
  EXPECT_FALSE(IsShowing("HallTeamView/noTeam"));
  // Put back because the setting does not belong to this test's scene and would outlast it.
  Network::SetReachable(true);
}

TEST_F(TeamsTest, TheLeaderOfAClosedTeamAnswersJoinRequestsInTheChat) {
  OpenTeamPage();
  // One press on `teamTypeMore` turns the free team into one whose leader reviews requests.
  Run("tap createTab\ntap teamName\ntype Gatekeepers\ntap teamTypeMore\ntap canCreateBtn\nuntil HallTeamMyTeamView");
  const int teamId = User().Game().GetInt("team", "id");
  ASSERT_EQ(User().Game().GetString("team", "join_type"), "review");
  constexpr std::pair<int, const char*> answers[] = {{2, "accept"}, {3, "refuse"}};
  for (const auto& [userId, answer] : answers) {
    ServerClient applicant(Server(), userId);
    // The call succeeds although the applicant is not a member yet; that is settled by the
    // leader's answer below.
    const Json reply = applicant.Request("team_join", Json::Object({{"team_id", teamId}}));
    ASSERT_EQ(reply.GetInt("code"), 0) << answer;
    EXPECT_EQ(reply.GetInt("result_code"), 601009) << answer;
    Run(fmt::format("until memberJoin\ntap memberJoin/{}\ngone memberJoin", answer));
    EXPECT_EQ(Server().Received("notify_review_join_team").back().GetString("type"), answer);
    // Asked from the applicant's side, so it is the server's view and not what the leader's page
    // shows.
    const bool isMember = applicant.Request("team_get_join_team").GetInt("team_info", "id") == teamId;
    EXPECT_EQ(isMember, std::string_view(answer) == "accept") << answer;
  }
  // A new connection of user 3, so the refusal is remembered for the player and not for the
  // connection.
  EXPECT_EQ(ServerClient(Server(), 3).Request("team_join", Json::Object({{"team_id", teamId}})).GetInt("code"), 501015)
      << "a refused player is told so when asking again";
}

TEST_F(TeamsTest, ALifeSentToAMemberCountsInThePlayersOwnRowOfTheMembers) {
  OpenTeamPage();
  Run("tap createTab\ntap teamName\ntype Lifeguards\ntap canCreateBtn\nuntil HallTeamMyTeamView");
  const int teamId = User().Game().GetInt("team", "id");
  ServerClient member(Server(), 2);
  ASSERT_EQ(member.Request("team_join", Json::Object({{"team_id", teamId}})).GetInt("code"), 0);
  // The member asks for lives, which puts a request with a help button into the player's chat.
  ASSERT_EQ(member.Request("team_request_lives", Json::Object({{"team_id", teamId}, {"type", "help"}})).GetInt("code"),
            0);
  // The members are opened once before the help is given, so their list already exists with the
  // old number and has to be brought up to date.
  Run("tap membersTab\nwait 1\ntap chatTab\nuntil otherHeart/helpBtn 10\ntap otherHeart/helpBtn\nuntil helpBtnGray");
  Run("tap membersTab\nwait 1");
  std::string helps;
  // The texts of all active rows are joined, so "1 " also says that there is just one such row.
  for (const Ref<Node> row : Driver::Find("members")->Get<TableShowSelfView>()->VisibleRows()) {
    if (row->IsActiveInHierarchy()) helps += row->FindDeep("personHelps")->Get<Text>()->GetText() + " ";
  }
  EXPECT_EQ(helps, "1 ");
}

TEST_F(TeamsTest, TheFifthLifeFoldsTheRequestAwayAndTheChatEndsInABlankRow) {
  OpenTeamPage();
  Run("tap createTab\ntap teamName\ntype Helpers\ntap canCreateBtn\nuntil HallTeamMyTeamView");
  const Json team = Json::Object({{"team_id", User().Game().GetInt("team", "id")}});
  std::vector<std::unique_ptr<ServerClient>> mates;
  // Five mates: the first asks, the other four each send a life, and the player's tap brings the
  // fifth.
  for (int userId = 2; userId <= 6; ++userId) {
    mates.push_back(std::make_unique<ServerClient>(Server(), userId));
    ASSERT_EQ(mates.back()->Request("team_join", team).GetInt("code"), 0) << userId;
  }
  ASSERT_EQ(mates[0]->Request("team_request_lives", team.Clone().Set("type", "help")).GetInt("code"), 0);
  int helpId = 0;
  // The reply to the request is not used for the id; it is looked up in the chat, as another
  // player would find it.
  for (const Json& message : mates[0]->Request("chat_get_team_message", team)["message_list"].Items()) {
    if (message.GetString("type") == "help") helpId = message.GetInt("message_id");
  }
  ASSERT_NE(helpId, 0);
  for (size_t mate = 1; mate < mates.size(); ++mate) {
    mates[mate]->Request("team_send_lives", team.Clone().Set("help_id", helpId));
  }
  // The lives were sent by other connections, so the player's chat is told to load its lines
  // again.
  SendNotification(NOTICE_TEAM_RELOAD_MESSAGE);
  Run("until otherHeart 5");

  const Ref<RecyclingList> chat = Driver::Find("chatScrollView")->Get<RecyclingList>();
  // The last row is the blank one: it has a height but no children.
  const Ref<Node> bottom = chat->RowNode(chat->Count() - 1);
  ASSERT_TRUE(bottom);
  EXPECT_EQ(bottom->Size().y, 150) << "the chat ends in a blank row";
  EXPECT_TRUE(bottom->Children().empty());

  const int rows = chat->Count();
  // Looks after a tenth of a second, while the fifth heart shows and the row has not folded away
  // yet.
  Run("tap otherHeart/helpBtn\nwait 0.1");
  int hearts = 0;
  Driver::Find("otherHeart")->FindIf([&](Node& part) {
    hearts += part.name == "heart" && part.IsActiveSelf();
    // Returning false keeps the search going, so every part is visited and all lit hearts are
    // counted.
    return false;
  });
  EXPECT_EQ(hearts, 5);
  Run("gone otherHeart 1");
  EXPECT_EQ(chat->Count(), rows - 1) << "the request has left the list";
}

TEST_F(TeamsTest, AnAnsweredJoinRequestEmptiesItsRowAndStaysInTheListUntilTheNextOne) {
  OpenTeamPage();
  Run("tap createTab\ntap teamName\ntype Keepers\ntap teamTypeMore\ntap canCreateBtn\nuntil HallTeamMyTeamView");
  // The applicant stays outside until the leader answers, as the team was founded with reviews.
  ServerClient applicant(Server(), 2);
  ASSERT_EQ(
      applicant.Request("team_join", Json::Object({{"team_id", User().Game().GetInt("team", "id")}})).GetInt("code"),
      0);
  Run("until memberJoin 5");
  const Ref<RecyclingList> chat = Driver::Find("chatScrollView")->Get<RecyclingList>();
  const int rows = chat->Count();
  // Holds back the next list by 3 seconds. In between the answered request is still in the old
  // list, so its row can be seen empty while the count is unchanged.
  Server().faults.Add("chat_get_team_message", {.delay = 3, .times = server::Fault::kAlways});
  Run("tap memberJoin/accept\ngone memberJoin 1");
  EXPECT_EQ(chat->Count(), rows) << "the request is still in the list";
  // Longer than the delay, so the new list has come and the count drops by one.
  Run("wait 4");
  EXPECT_EQ(chat->Count(), rows - 1) << "the next list no longer has it";
  Server().faults.Clear();
}

}  // namespace
}  // namespace tovik
