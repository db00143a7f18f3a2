#include <gtest/gtest.h>

#include "app/stand_in_server.h"
#include "engine/core/clock.h"
#include "engine/core/strings.h"
#include "engine/storage/data_folder.h"
#include "server/core/handlers.h"
#include "server/core/schedule.h"
#include "tests/support/server_client.h"

namespace tovik::server {
namespace {

Json SaveAt(int level) { return Json::Object({{"server", Json::Object({{"currentLevel", level}})}}); }

TEST(Server, KeepsEachPlayersSaveAcrossARestart) {
  const auto file = DataFolder::Resolve("server.json");
  {
    Server& server = StandInServer::Start(file);
    ServerClient ann(server, 1);
    ServerClient ben(server, 2);
    EXPECT_TRUE(ann.bindResult.GetBool("is_create"));
    // The userId inside the message names another player. The save must still go to the player who
    // is logged in, so Ben's stays empty.
    ann.Request("profile_sync", SaveAt(57).Set("userId", 2));
    EXPECT_EQ(ben.Request("profile_get_game_info")["info"], Json::Object());
    // A save may also arrive as text that holds JSON. Text that does not parse is refused, and the
    // level 8 saved before it remains.
    ben.Request("profile_sync", Json::Object({{"server", R"({"currentLevel": 8})"}}));
    EXPECT_EQ(ben.Request("profile_sync", Json::Object({{"server", "{broken"}}))["code"], kBadRequest);
    // The save is already in the file while the server runs, so it does not depend on an orderly
    // stop.
    EXPECT_NE(DataFolder::Read("server.json")->find(R"({"currentLevel":57})"), std::string::npos);
  }
  Server& server = StandInServer::Start(file);
  ServerClient ann(server, 1);
  EXPECT_EQ(ann.bindResult["is_create"], false);
  EXPECT_EQ(ann.Request("profile_get_game_info")["info"], SaveAt(57)["server"]);
  EXPECT_EQ(server.world.Find(2).Level(), 8);

  StandInServer::Stop();
  DataFolder::Write("server.json", "{cut");
  // An unreadable file does not stop the start: the world begins empty, and the old content is
  // kept under another name.
  EXPECT_FALSE(StandInServer::Start(file).world.Find(1));
  EXPECT_EQ(DataFolder::Read("server.json.damaged-1"), "{cut");
  StandInServer::Stop();
}

TEST(Server, RefusesStrangersAndUnknownCommands) {
  Server& server = StandInServer::Start();
  // Neither the id 0 nor a sample player that the server made up for itself can log in.
  for (const int userId : {0, server.world.Samples("any", 1).at(0).Id()}) {
    EXPECT_EQ(ServerClient(server, userId).Request("profile_setup")["code"], kNotLoggedIn);
  }
  EXPECT_EQ(ServerClient(server, 1).Request("no_such_command")["code"], kUnknownCommand);
  EXPECT_EQ(server.Get("/files/../players.json").status, 404);
}

TEST(Server, ANewAccountInheritsOnlyFromAGuestWhoseLoginItKnows) {
  Server& server = StandInServer::Start();
  ServerClient client(server, 1);
  server.world.Find(1).Info().Set("name", "Ann");
  server.world.Find(1).Data("quiz").Set("answered", true);
  const auto link = [&](int userId, const Json& session) {
    return client.Request(
        "bind_user", Json::Object({{"userId", userId}, {"old_user_id", 1}, {"old_session_id", session}}))["user_info"];
  };
  // The wrong session id still links account 2, but without the guest's name or data. With the
  // right one, account 3 takes both over and keeps its own user_id.
  EXPECT_NE(link(2, "guess")["name"], "Ann");
  const Json linked = link(3, client.bindResult["session_id"]);
  EXPECT_EQ(linked["name"], "Ann");
  EXPECT_EQ(linked["user_id"], 3);
  // What the guest has done is not offered again to the account.
  EXPECT_FALSE(server.world.Find(2).Data("quiz").GetBool("answered"));
  EXPECT_TRUE(server.world.Find(3).Data("quiz").GetBool("answered"));
}

TEST(Server, AnOrderIsListedFromPaymentUntilItIsAcknowledged) {
  Server& server = StandInServer::Start();
  ServerClient buyer(server, 1);
  ServerClient other(server, 2);
  const std::string sn = buyer.Request("shop_make_order")["order_sn"].AsString();
  const auto pay = [&](int userId) {
    return server.Get(fmt::format("/stand_in/pay?user_id={}&sn={}&product_id=P1&charge=1.99", userId, sn)).status;
  };
  EXPECT_EQ(buyer.Request("profile_fetch_product")["list"], Json::Array());
  // The order belongs to user 1, so a payment in the name of user 2 finds none. It can also be
  // paid only once, which the third call shows.
  EXPECT_EQ(pay(2), 404);
  EXPECT_EQ(pay(1), 200);
  EXPECT_EQ(pay(1), 404);
  EXPECT_EQ(buyer.TakeFrames().at(0)["cmd"], "profile_new_order_notice");
  EXPECT_TRUE(other.TakeFrames().empty());
  EXPECT_EQ(ServerClient(server, 1).bindResult["product_total"], 1);
  EXPECT_EQ(buyer.Request("profile_fetch_product")["list"],
            Json::Array({Json::Object({{"product_id", "P1"}, {"charge", 1.99}, {"sn", sn}})}));
  buyer.Request("profile_fetch_product_success", Json::Object({{"sn", sn}}));
  EXPECT_EQ(buyer.Request("profile_fetch_product")["list"], Json::Array());
}

// Defining this object registers the event type before the tests run. An empty Json from the
// function leaves the event off the player's list, here below level 10.
const Event kFair("test_fair",
                  [](Call& call, const Json& entry) { return call.player.Level() >= 10 ? entry : Json(); });

TEST(Server, EventsRecurOnTheirScheduleAndFitThePlayer) {
  Server& server = StandInServer::Start();
  server.config.Set("events/test_fair", Json::Parse(R"({"schedule": {"days": 2}, "status": 1})"));
  ServerClient client(server, 1);
  const auto fair = [&] {
    for (const Json& entry : client.Request("profile_events")["event_list"].Items()) {
      if (entry["type"] == "test_fair") return entry;
    }
    return Json();
  };
  EXPECT_FALSE(fair());
  client.Request("profile_sync", SaveAt(10));
  const Json first = fair();
  EXPECT_EQ(first["status"], 1);
  // A round's end_time is exclusive: one millisecond earlier the entry is unchanged, and at that
  // very moment the next round begins, ending two days later.
  server.SetNow(first["end_time"].AsLong() - 1);
  EXPECT_EQ(fair(), first);
  Clock::Skip(1);
  EXPECT_NE(fair()["sn"], first["sn"]);
  EXPECT_EQ(fair()["end_time"], first["end_time"].AsLong() + 2 * kDayMilliseconds);
}

TEST(Server, AssemblesRepliesAndDownloadsFromDataFiles) {
  Server& server = StandInServer::Start();
  server.config.Edit("setup/test_section").Set("url", "{origin}/files/table.json");
  server.config.Edit("files/table").Set("rows", 3);
  server.config.Edit("replies/test_status/chat").Set("a", 1);
  server.config.Edit("replies/test_status/team").Set("b", 2);
  server.config.Edit("rules/Test_Rule").Set("limit", 4);
  ServerClient client(server, 1);
  const auto rule = [&](const char* group) {
    return client.Request("profile_rule", Json::Object({{"group", group}}))["rule_config"];
  };

  EXPECT_EQ(client.Request("profile_setup")["test_section"]["url"], "http://127.0.0.1:8790/files/table.json");
  EXPECT_EQ(server.Get("/files/table.json").body, R"({"rows":3})");
  // The files under replies/test_status are merged into one answer with code 0, so two files
  // should not use the same member name.
  EXPECT_EQ(client.Request("test_status"), Json::Parse(R"({"code": 0, "a": 1, "b": 2})"));
  EXPECT_EQ(rule("Test_Rule"), Json::Parse(R"({"Test_Rule_1": {"limit": 4}})"));
  EXPECT_EQ(rule("no_such_rule"), Json::Object());
}

TEST(Server, AnswersADataFileWithACopyOfItsOwnThatNamesTheServersAddress) {
  Server& server = StandInServer::Start();
  server.config.origin = "http://test:1";
  const std::string stored =
      R"({"links": [{"url": "{origin}/a"}, "{origin}{origin}", ["b"]], "{origin}/c": 1, "big": 5000000000, "half": 0.5})";
  server.config.Set("test/marked", Json::Parse(stored));
  // The marks are replaced in the text before it is parsed, so the expected value does not depend
  // on the walk through keys, lists and nested objects that it checks.
  const Json expected = Json::Parse(ReplaceAll(stored, "{origin}", "http://test:1"));

  const Json answer = server.config.Get("test/marked");
  EXPECT_EQ(answer, expected);
  // These changes reach into nested objects and lists, so a copy of the top level alone would let
  // them through to the stored data. Edit, in contrast, gives the stored value with its marks
  // unreplaced.
  answer["links"][0].Set("url", "changed");
  answer["links"][2].Add("c");
  answer.Set("half", 2);
  EXPECT_EQ(server.config.Get("test/marked"), expected);
  EXPECT_EQ(server.config.Edit("test/marked"), Json::Parse(stored));
}

TEST(Server, FaultsSpoilOneAnswerEachInTurn) {
  Server& server = StandInServer::Start();
  ServerClient client(server, 1);
  for (const Fault& fault : {Fault{.refuse = 7}, Fault{.drop = true}, Fault{.delay = 5, .repeat = true},
                             Fault{.garble = [](const Json& result) { result.Remove("code"); }}}) {
    server.faults.Add("profile_sync", fault);
  }
  EXPECT_EQ(client.Request("profile_sync", SaveAt(2))["code"], 7);
  // A refused command is not carried out, so the level stays 1. A dropped one is carried out and
  // only its answer is lost, so the next check finds level 3.
  EXPECT_EQ(server.world.Find(1).Level(), 1);
  EXPECT_FALSE(client.Request("profile_sync", SaveAt(3)));
  EXPECT_EQ(server.world.Find(1).Level(), 3);
  EXPECT_FALSE(client.Request("profile_sync", SaveAt(4)));
  // Code was the only member of this answer, so removing it leaves an empty object. The fifth
  // request meets no fault, because each is used up by one answer.
  EXPECT_EQ(client.Request("profile_sync", SaveAt(5)), Json::Object());
  EXPECT_EQ(client.Request("profile_sync", SaveAt(6))["code"], 0);
  EXPECT_TRUE(client.TakeFrames().empty());
  Clock::Skip(5);
  // The delayed answer arrives twice, because its fault also set repeat.
  EXPECT_EQ(client.TakeFrames().size(), 2u);
}

}  // namespace
}  // namespace tovik::server
