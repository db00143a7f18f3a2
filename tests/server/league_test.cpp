#include <gtest/gtest.h>

#include "app/stand_in_server.h"
#include "server/core/schedule.h"
#include "tests/support/server_client.h"

namespace tovik::server {
namespace {

class LeagueTest : public testing::Test {
 protected:
  LeagueTest() : server(StandInServer::Start()), client(server, kUser) {
    server.SetNow(CurrentRound(server, "league").start + kDayMilliseconds);
    client.Request("profile_sync", Json::Object({{"server", Json::Object({{"currentLevel", 40}})}}));
  }

  static constexpr int kUser = 1;

  Json Entry() {
    for (const Json& entry : client.Request("profile_events")["event_list"].Items()) {
      if (entry["type"] == "league") return entry;
    }
    return Json();
  }
  // The returned Json shares its storage with the player's record, so a Set on it changes what the
  // server sees.
  Json Mine() { return server.world.Find(kUser).Data("league"); }
  Json Claim(const Json& entry) {
    return client.Request("match_receive_prize", Json::Object({{"type", "league"}, {"sn", entry["sn"]}}));
  }

  // Members are initialised in the order of declaration, so server has to stay above client, which
  // is built from it.
  Server& server;
  ServerClient client;
};

TEST_F(LeagueTest, NobodyLeavesTheLadderAtItsEnds) {
  // The 50 places split by grade. Grade 3 sends 10 up and 15 down and holds 25; grade 1 has
  // nothing below it and holds 40, and grade 6 has nothing above it and holds 35.
  const struct { int grade, up, down; } cases[] = {{1, 10, 0}, {3, 10, 15}, {6, 0, 15}};
  for (const auto& [grade, up, down] : cases) {
    SCOPED_TRACE(grade);
    Mine().Set("grade", grade);
    const Json result = client.Request("match_get_result_league", Json::Object({{"sn", Entry()["sn"]}}));
    EXPECT_EQ(result["up_list"].Size(), up);
    EXPECT_EQ(result["down_list"].Size(), down);
    EXPECT_EQ(result["up_list"].Size() + result["hold_list"].Size() + result["down_list"].Size(), 50);
  }
}

TEST_F(LeagueTest, AnEndedRoundWaitsForItsClaimWhichMovesTheGradeOnce) {
  const Json running = Entry();
  ASSERT_EQ(running["status"], 2);
  EXPECT_EQ(Claim(running), Json::Object({{"code", kBadRequest}, {"type", "league"}}));
  client.Request("level_set_level", Json::Object({{"level", 40}, {"number_of_play", 2}}));
  EXPECT_EQ(Mine().GetInt("points", running.GetString("sn")), 6);
  Mine()["points"].Set(running.GetString("sn"), 1000);

  server.SetNow(CurrentRound(server, "league").end + kDayMilliseconds);
  const Json ended = Entry();
  // The ended round stays listed under its own sn with status 3. Only after the claim does a new
  // round take its place, and the refused second claim must not raise the grade again.
  EXPECT_EQ(ended["sn"], running["sn"]);
  EXPECT_EQ(ended["status"], 3);
  EXPECT_EQ(ended["ranking"], 1);
  EXPECT_EQ(Claim(ended)["code"], 0);
  EXPECT_EQ(Claim(ended)["code"], kBadRequest);
  EXPECT_EQ(Entry()["grade"], 2);
  EXPECT_NE(Entry()["sn"], running["sn"]);
}

}  // namespace
}  // namespace tovik::server
