/*
 * Tests the counts of props and the lives that come back with time. Changes go through PropHelper,
 * which gathers those of a frame into one notice, while lives are worked out from the wall clock
 * when HeartHelper is asked to recalculate. The tests therefore move the clock and then call
 * ReCalculate instead of waiting.
 */
#include "framework/constants/notices/props.h"
#include "framework/constants/kv_const.h"
#include "framework/constants/prop_codes.h"
#include "framework/constants/reward_codes.h"
#include "player/lives/heart_helper.h"
#include "player/props/prop_control.h"
#include "tests/support/player_test.h"

namespace tovik {
namespace {

using namespace KvConst::PROP_ID;
using Props = PlayerTest;
using Lives = PlayerTest;

constexpr int64_t kMinute = 60'000;

// Milliseconds left. It has no meaning while the lives are full, because the time stamp is -1
// then.
int64_t UntilNextLife() { return HeartHelper::GetNextRecoverTimeStamp() - Clock::WallMs(); }

TEST_F(Props, APurchaseNeedsTheCoins) {
  User().Server()["items"].Set(COIN, 40);
  EXPECT_FALSE(PropHelper::CheckAndChangePropCount(COIN, -50));
  // Passes because the refused purchase took nothing: 40 coins are still there, and spending
  // exactly what one has is allowed.
  EXPECT_TRUE(PropHelper::CheckAndChangePropCount(COIN, -40));
  EXPECT_EQ(PropHelper::GetPropCount(COIN), 0);
}

TEST_F(Props, TheChangesOfAFrameAreAnnouncedTogetherAndSurviveASceneSwitch) {
  std::vector<PropChanges> heard;
  RegisterListener(NOTICE_PROPS_CHANGE, this, [&](const PropChanges& changes) { heard.push_back(changes); });
  const int coins = PropHelper::GetPropCount(COIN);
  PropHelper::ChangePropCount(COIN, 5);
  PropHelper::ChangePropCount(HEART, 2, KvConst::PROP_FROM::help);
  PropHelper::ChangePropCount(COIN, -2);
  // The scene changes while the notice is still waiting to be sent.
  UnityFacade::RunToEmptyScene();
  Loop::Run(0.1);
  // Changes the count without a notice, so one notice is heard although the coins rise by 5 - 2 +
  // 10 = 13.
  PropHelper::ChangePropCountNoNotice(COIN, 10);
  Loop::Run(0.1);

  ASSERT_EQ(heard.size(), 1u);
  // The two coin changes are listed one by one in their order and not summed to 3.
  EXPECT_EQ(heard[0][COIN], (std::vector<PropInfo>{{COIN, 5}, {COIN, -2}}));
  RestartModels();
  EXPECT_EQ(PropHelper::GetPropCount(COIN), coins + 13);
  EXPECT_EQ(User().LiveList()[1]["from_user_info"], "help");
}

TEST_F(Props, TimedBoostersAreSpentEarliestFirstAndNotAfterTheirTime) {
  constexpr int kFortyDays = 40 * 86400;
  const int64_t start = Clock::WallMs();
  PropHelper::ChangePropCount(ROCKET_FREE, 2, {}, kFortyDays);
  // Added last but ending first, so the next use takes this one and leaves the two that last forty
  // days.
  PropHelper::ChangePropCount(ROCKET_FREE, 1, {}, 10);
  EXPECT_TRUE(PropHelper::CheckAndChangePropCount(ROCKET_FREE, -1));
  // Forty days are 3,456,000,000 milliseconds, more than 32 bits hold, so the factor is widened
  // before the multiplication.
  EXPECT_EQ(PropHelper::GetRecentFreeItemEndTime(ROCKET_FREE), start + int64_t{kFortyDays} * 1000);
  Clock::Skip(kFortyDays);
  EXPECT_FALSE(PropHelper::CheckAndChangePropCount(ROCKET_FREE, -1));
}

TEST_F(Props, EveryRewardHasAnIconThatFitsItsPlace) {
  const Ref<Node> place = Node::Create("place", canvas);
  place->SetSize({300, 75});
  for (const auto& [propId, resource] : KvConst::PROP_RES) PropHelper::AddPropToBlockNode(place, {propId, 1});
  PropHelper::AddPropToBlockNode(place, {REDBAG, 1});
  // The place keeps a single icon. The step lets the replaced ones go before the children are
  // counted.
  Loop::Step();
  ASSERT_EQ(place->ChildCount(), 1);
  // The place is wide and low, so its height of 75 is what limits the icon.
  EXPECT_FLOAT_EQ(place->Child(0)->Scale().y * place->Child(0)->Size().y, 75);

  EXPECT_EQ(PropHelper::AddPropToBlockNode(place, {COIN, 25})->labelCount->GetText(), "+25");
  EXPECT_EQ(PropHelper::AddPropToBlockNode(place, {HEART_TIME, 5400})->labelCount->GetText(), "1h30m");
  EXPECT_EQ(PropHelper::AddPropToBlockNode(place, {BOMB_FREE, 2, {}, 1800})->timeText->GetText(), "30m");
}

TEST_F(Lives, ComeBackOneAPeriod) {
  EXPECT_EQ(HeartHelper::GetNextRecoverTimeStamp(), -1);
  for (int i = 0; i < 3; ++i) HeartHelper::ReduceHeart();
  EXPECT_EQ(UntilNextLife(), 30 * kMinute);
  // 3700 seconds are two periods of 1800 and 100 seconds over: 7 lives become 9, and 1700 seconds,
  // or 28 minutes 20, remain until the next.
  Clock::Skip(3700);
  HeartHelper::ReCalculate();
  EXPECT_EQ(HeartHelper::GetHeart(), 9);
  EXPECT_EQ(UntilNextLife(), 28 * kMinute + 20'000);
  EXPECT_EQ(HeartHelper::GetNextRecoverTime(), 28 * kMinute + 20'000);
  Clock::Skip(86400);
  HeartHelper::ReCalculate();
  EXPECT_EQ(HeartHelper::GetHeart(), 10);
  EXPECT_EQ(HeartHelper::GetNextRecoverTime(), -1);
}

TEST_F(Lives, StayWithinTheirBounds) {
  HeartHelper::ReduceHeart();
  // With the clock set back this far, the sum would fall well below zero; the lives stop at 0.
  Clock::SetWallMs(Clock::WallMs() - 1000 * kMinute);
  HeartHelper::ReCalculate();
  EXPECT_EQ(HeartHelper::GetHeart(), 0);
  User().Server().Set("heart", 12);
  EXPECT_FALSE(HeartHelper::AddOneHeart());
}

TEST_F(Lives, UnlimitedLivesFillUpCostNothingAndAddUp) {
  HeartHelper::ReduceHeart();
  PropHelper::ChangePropCount(HEART_TIME, 1800);
  HeartHelper::ReduceHeart();
  EXPECT_EQ(HeartHelper::GetHeart(), 10);
  Clock::Skip(1200);
  // Of the first 1800 seconds 600 are left, and the new 3600 are added to them: 4200 seconds, or
  // 70 minutes. Skipping exactly that many ends the unlimited time.
  PropHelper::ChangePropCount(HEART_TIME, 3600);
  EXPECT_EQ(UntilNextLife(), 70 * kMinute);
  Clock::Skip(4200);
  EXPECT_FALSE(HeartHelper::IsInfiniteStrength());
}

}  // namespace
}  // namespace tovik
