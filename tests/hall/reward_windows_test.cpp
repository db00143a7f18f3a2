/*
 * Plays the hall's reward popups through scripted taps against a test server: the daily calendar,
 * the update gift, owed gift confirmations and the new package offer. A test either edits the
 * server's configuration and then enters the hall, or writes a gift into the user's own data and
 * visits the hall again. Results are read from the windows on screen, from the player's prop
 * counts and from the requests that reached the server.
 */
#include "engine/core/assets.h"
#include "engine/net/browser.h"
#include "engine/ui/text.h"
#include "framework/constants/prop_codes.h"
#include "framework/framework.h"
#include "player/hall_facade/hall_facade.h"
#include "player/props/prop_helper.h"
#include "tests/support/hall_test.h"
#include "tests/support/server_client.h"

namespace tovik {
namespace {

using namespace KvConst::PROP_ID;
using testing::HasSubstr;

constexpr char kCalendar[] = "HallNewDailyRewardWindow";
constexpr int kUpdateGiftId = 2;

class HallRewardsTest : public HallTest {
 protected:
  // Empties the other events before a test enters the hall, which leaves the calendar as the one
  // event with a configuration.
  HallRewardsTest() {
    for (const std::string& event : Server().config.List("events")) {
      if (event != "daily_reward") Server().config.Set("events/" + event, {});
    }
  }

  void EnterWithCalendar() {
    // The start level of 2 lies below the 4 passed to Enter, so the calendar is unlocked; the edit
    // has to come before the entry.
    Server().config.Edit("events/daily_reward").Set("start_level", 2).Remove("redenvelope_days");
    Enter(4);
  }

  // Takes the gift's configuration as raw JSON, so a test decides for itself whether ids and
  // counts are strings or numbers.
  void EnterWithUpdateGift(std::string_view config) {
    const Json gift = Json::Object({{"type", "app_upgrade"}, {"id", kUpdateGiftId}, {"config", Json::Parse(config)}});
    Server().config.Edit("gifts")["list"].Add(gift);
    Enter(4);
  }

  /// The first list of a day only replaces the entry; the second makes its reward due.
  void ComeBackAfter(int days) {
    // The clock moves in seconds: 2 days become +172800.
    driver.Run(fmt::format("clock +{}", days * 86400));
    for (int visit = 0; visit < 2; ++visit) Revisit();
    driver.Until(kCalendar);
  }

  // Days count from 1 and their cells from 0, so a match in day[0] returns 1. Without a match the
  // result is 8, which no test expects.
  static int Today() {
    int day = 1;
    while (day <= 7 && TextOf(fmt::format("day[{}]/days_label", day - 1)) != kTodayLabel) ++day;
    return day;
  }
  static constexpr char kTodayLabel[] =
      "<color=#FFFFFF><material=Pixilate - JollyGood Proper ExtraBold SDF 16>Today</material></color>";
  static int UpdateStatus() { return User().GetInt("server", "update_reward_config", "is_receive"); }
};

TEST_F(HallRewardsTest, TheCalendarPaysEachDayOnceAndStartsAgainAfterTheLastOrAMissedDay) {
  EnterWithCalendar();
  driver.Until(kCalendar);
  // The amounts come from the server's own configuration, so the test follows them; it needs at
  // least seven prizes, as day 7 reads prizes[6].
  const std::vector<PropInfo> prizes = PropInfo::ListFromJson(Server().config.Get("daily_reward")["prizes"]);
  // The closing 1 checks the wrap after day 7. Each pass ends by coming back a day later, so the
  // calendar is already open for the next.
  for (const int day : {1, 2, 3, 4, 5, 6, 7, 1}) {
    ASSERT_EQ(Today(), day);
    // The day before today carries its number in another colour and size; day 1 has no cell before
    // it.
    if (day > 1) {
      EXPECT_EQ(
          TextOf(fmt::format("day[{}]/days_label", day - 2)),
          fmt::format("<color=#FDB57A><material=Pixilate - JollyGood Proper ExtraBold SDF 22>Day {}</material></color>",
                      day - 1));
    }
    const PropInfo& prize = prizes[day - 1];
    const int before = PropHelper::GetPropCount(prize.propId);
    driver.Run("tap claimBtn\nback");
    // HEART_TIME is expected to leave its prop count unchanged, whatever the prize says.
    EXPECT_EQ(PropHelper::GetPropCount(prize.propId), before + (prize.propId == HEART_TIME ? 0 : prize.count));
    ASSERT_TRUE(Loop::RunUntil([] { return !GetWindow(kCalendar) && !HallFacade::HasTodoTask(); }, 5)) << day;

    // One more visit would prove little, because a reward falls due on the second list of a day;
    // two visits show that today's is really spent.
    for (int visit = 0; visit < 2; ++visit) Revisit();
    EXPECT_FALSE(IsWindowOpen(kCalendar));
    ComeBackAfter(1);
  }
  // The loop leaves the calendar open on day 2. Claiming it and returning two days later skips day
  // 3, so the count falls back to 1.
  driver.Run("tap claimBtn\nwait 4");
  ComeBackAfter(2);
  EXPECT_EQ(Today(), 1);
}

TEST_F(HallRewardsTest, ADailyRewardIsKeptWhenTheHallIsLeftAtOnce) {
  EnterWithCalendar();
  driver.Until(kCalendar);
  const int before = PropHelper::GetPropCount(COIN);
  driver.Tap("claimBtn");
  // Leaves straight after the tap, with no wait for the claim's animation; the 30 coins must still
  // be there, from a single request.
  ReturnFromLevel({});
  EXPECT_EQ(TextOf("gold"), std::to_string(before + 30));
  EXPECT_EQ(Server().Received("event_open").size(), 1u);
}

TEST_F(HallRewardsTest, TheUpdateGiftIsGrantedOnceEvenIfItsConfirmationIsLost) {
  // Refuses the confirmation that follows the claim. The reward is paid all the same, and the
  // status stays at 2 until a later visit gets the confirmation through and brings it to 0.
  Server().faults.Add("profile_fetch_gift_success", {.refuse = 400001});
  // One reward writes its numbers as strings and the other as numbers; both must be paid.
  EnterWithUpdateGift(R"({"word": "<b>Thanks</b>", "reward": [{"id": "1", "count": "25"}, {"id": 2, "count": 2}]})");
  const int before = PropHelper::GetPropCount(COIN);
  driver.Run("until HallUpdateRewardWindow\ntap claimBtn\nwait 1");
  EXPECT_FALSE(HallFacade::HasTodoTask());
  EXPECT_EQ(UpdateStatus(), 2);

  Revisit();
  EXPECT_TRUE(DismissPopups().empty());
  EXPECT_EQ(UpdateStatus(), 0);
  // A second grant on the revisit would make this 50 instead of 25.
  EXPECT_EQ(PropHelper::GetPropCount(COIN), before + 25);
  EXPECT_EQ(User().LiveList().Size(), 2);
  const std::vector<Json> confirmations = Server().Received("profile_fetch_gift_success");
  ASSERT_FALSE(confirmations.empty());
  // A string id would be dumped with its quotes and differ from the plain 2.
  EXPECT_EQ(confirmations.back().Find("id").Dump(), std::to_string(kUpdateGiftId)) << "the id goes as a number";
  // Binds a second client as the same user to read what the server itself still offers.
  EXPECT_EQ(ServerClient(Server(), User().GetInt("userId")).bindResult.GetInt("gift_total"), 0)
      << "the server still offers the gift";
}

TEST_F(HallRewardsTest, AnUnsoundUpdateGiftClosesByItself) {
  Start(4, Link::Offline);
  for (const char* config :
       {"null", "{}", R"({"reward": [{"id": 77, "count": 1}]})", R"({"reward": [{"id": 2, "count": 2000000000}]})"}) {
    // The status is set back to 1 for each configuration, so every pass starts with a gift on
    // offer.
    User().Server()["update_reward_config"].Set("is_receive", 1).Set("config", Json::Parse(config));
    Revisit();
    driver.Run("wait 0.1");
    EXPECT_FALSE(IsWindowOpen("HallUpdateRewardWindow")) << config;
    EXPECT_FALSE(HallFacade::HasTodoTask()) << config;
  }
}

TEST_F(HallRewardsTest, SevenOrNineUpdateGiftsLieInTwoStaggeredRows) {
  Start(4, Link::Offline);
  // Each pair holds a number of gifts and the expected sideways shift of the lower row; 0 stands
  // for a single row.
  const std::pair<int, float> cases[] = {{4, 0}, {7, 60}, {9, 45}};
  for (const auto& [count, shift] : cases) {
    Json rewards = Json::Array();
    // A gift's count equals its place in the list, so the text in a slot tells which gift landed
    // there.
    for (int i = 1; i <= count; ++i) rewards.Add(Json::Object({{"id", 1}, {"count", i}}));
    User().Server()["update_reward_config"].Set("is_receive", 1).Set("config", Json::Object({{"reward", rewards}}));
    Revisit();
    driver.Run("until HallUpdateRewardWindow\nwait 0.1");
    const Ref<Node> layout = Driver::TryFind("HallUpdateRewardWindow/layout");
    ASSERT_TRUE(layout);
    ASSERT_EQ(layout->ChildCount(), count);
    const auto at = [&](int slot) { return layout->Child(slot)->LocalPosition(); };
    if (shift > 0) {
      // The second gift opens the lower row, half a cell right of the first; the third is beside the first.
      const int columns = (count + 1) / 2;
      const auto countIn = [&](int slot) { return layout->Child(slot)->GetInChildren<Text>()->GetText(); };
      EXPECT_THAT(countIn(columns), HasSubstr("2"));
      EXPECT_THAT(countIn(1), HasSubstr("3"));
      EXPECT_LT(at(columns).y, at(0).y) << count;
      // With 7 gifts there are 4 columns, so slots 4 to 6 are compared with slots 0 to 2 above
      // them; with 9 there are 5.
      for (int slot = columns; slot < count; ++slot) EXPECT_FLOAT_EQ(at(slot).x - at(slot - columns).x, shift) << count;
      EXPECT_FLOAT_EQ(at(1).x - at(0).x, 2 * shift) << count;
    } else {
      EXPECT_FLOAT_EQ(at(count - 1).y, at(0).y) << count;
    }
    driver.Run("tap claimBtn\nwait 1");
  }
}

TEST_F(HallRewardsTest, AnOwedConfirmationIsSentInPlaceOfShowingTheGiftAgain) {
  Start(4);
  for (const char* gift : {"returningGift", "customerServiceGift"}) {
    // The true "reward" flag marks the confirmation as owed; the visit sends it and clears the
    // flag without a popup.
    User().SetDataValue(gift, Json::Parse(R"({"id": "g1", "sn": "returning_gift_1", "config": {}, "reward": true})"));
    Revisit();
    EXPECT_TRUE(DismissPopups().empty());
    EXPECT_FALSE(User().GetBool(gift, "reward"));
    User().SetDataValue(gift, Json::Object());
  }
  EXPECT_EQ(Server().Received("profile_fetch_gift_success").size(), 2u);
}

TEST_F(HallRewardsTest, TheNewPackageShowsItselfOnlySoOftenAndTheBackKeyFreesTheHall) {
  const std::string picture = Server().config.SetDownload("offer.png", *Assets::Read("art/hall-0.png"));
  const Json offer = Json::Object({{"is_open", true},
                                   {"word", "Try this"},
                                   {"pic_url", picture},
                                   {"download_url", "https://tovik.example/other"},
                                   {"pupop_up", 2}});
  Server().config.Set("rules/new_package", offer);
  Start(11);
  // "pupop_up" is 2, so the third return from a level brings no window.
  for (const bool isOffered : {true, true, false}) {
    ReturnFromLevel();
    ASSERT_EQ(IsWindowOpen("HallNewPackageWindow"), isOffered);
    if (isOffered) GetWindow("HallNewPackageWindow")->OnBackKey();
    DismissPopups();
  }

  // The cap concerns the window's own appearances: the button still opens it afterwards.
  driver.Run("tap new_package_btn\ntap HallNewPackageWindow/play");
  EXPECT_EQ(Browser::Opened(), std::vector{offer.GetString("download_url")});
}

}  // namespace
}  // namespace tovik
