/*
 * Plays scripted levels to check two advertisement offers, a surprise box and a little plane, that
 * are drawn once six moves are spent. Each test writes the offer's rate into the live ads
 * configuration before the first move is counted, and where the payout matters also a fixed
 * reward. The driver then taps its way through the offer's windows, and the coins, boosters or
 * sounds that result are compared with that reward.
 */
#include "ads/config/ads_config_model.h"
#include "engine/audio/audio_source.h"
#include "framework/constants/notices/player.h"
#include "framework/framework.h"
#include "level_screens/ad_plane/ad_plane_btn.h"
#include "level_screens/level_scene/move_counter.h"
#include "level_screens/win/win_sequence.h"
#include "tests/level_screens/ending_test.h"

namespace tovik {
namespace {

class LevelOffersTest : public EndingTest {
 protected:
  void SetUp() override { Boot(28); }
  /// A level with six moves spent, in which the box and the plane are drawn at these rates.
  void PlaySixMoves(float boxRate, float planeRate) {
    Play("goals redcube=99");
    Ads().Ensure("displayConfig", "SurpriseBoxConfig", "MainSurpriseBox").Set("rate", boxRate);
    Ads().Ensure("displayConfig", "LittlePlaneConfig", "MainLittlePlane").Set("rate", planeRate);
    // The moves are reported straight to the counter, so no cube is tapped to spend them.
    for (int move = 0; move < 6; ++move) Game().Topic<MoveCounter>().UpdateMoves(1, false);
  }
  static Json Ads() { return GetModelData(ModelName::kAdsConfig); }
  static void SetReward(std::string_view placement, std::string_view entry) {
    // The list gets a single entry, so the reward is known however one is picked.
    Ads().Ensure("mainADRewardConfig", placement).Set("default", Json::Array({Json::Parse(entry)}));
  }
};

TEST_F(LevelOffersTest, TheBoxKeepsThePlaneAwayAndLeavesTheBoardPlayable) {
  PlaySixMoves(1, 1);
  Loop::Run(1.5);
  driver.Run("gone realbtn 0");
  // The box waits on the screen to be tapped; no window may open by itself.
  EXPECT_FALSE(BaseWindow::topWindow);
  driver.Run("cell 0 0\nsettle");
  // Six moves from PlaySixMoves and one from the tapped cell make seven, which proves that the tap
  // reached the board.
  EXPECT_EQ(Game().MovesUsed(), 7);
  driver.Run("tap ADSurBoxWindow/box");
  driver.Run("until ADSurprisedBoxWindow");
}

TEST_F(LevelOffersTest, TheHallPaysTheBoxOfAWonLevelMultipliedForAVideo) {
  SetReward("MainSurpriseBox", R"({"id": 1, "count": 50, "imgId": 7, "plus": 3})");
  // With "plus" at 3 the video turns 50 coins into 150, while the plain claim pays the bare 50.
  for (const auto& [taps, pay] : {std::pair("tap watch\ntap RewardBtn", 150), {"tap adRewardBtn/claim", 50}}) {
    User().Server().Set("currentLevel", 27);
    PlaySixMoves(1, 0);
    Game().Topic<WinSequence>().OnGameWin();
    driver.Run("until continueBtn 60\ntap continueBtn\nuntil ADSurprisedBoxGameOverWindow");
    // Coins are read only when the box's window is open, so anything paid before it stays out of
    // the difference.
    const int before = Coins();
    driver.Run(taps);
    driver.Run("until HallHomeView");
    DismissPopups();
    EXPECT_EQ(Coins() - before, pay);
  }
  EXPECT_EQ(Ads().GetInt("SurprisedBox", "imgId"), 7);
  EXPECT_EQ(GetModel<AdsConfigModel>().PlayTimes("MainSurpriseBox"), 2);
}

TEST_F(LevelOffersTest, ThePlaneDeliversOnABlockedBoardAndLeavesAfterItsLastVideo) {
  SetReward("MainLittlePlane", R"({"weight": 0, "4096": 2, "12288": 1})");
  PlaySixMoves(0, 1);
  Loop::Run(5);
  // The reference is taken while the plane flies, because the sound is still checked after its
  // button has gone.
  const Ref<AudioSource> engine = ADPlaneBtn::Instance->node->FindDeep("plane")->Get<AudioSource>();
  const auto switchSound = [&](bool isOn) {
    SendNotification(NOTICE_SOUND_EFFECT_SWITCH_CHANGE, isOn);
    return engine->IsPlaying();
  };
  EXPECT_TRUE(engine->IsPlaying());
  EXPECT_FALSE(switchSound(false));
  EXPECT_TRUE(switchSound(true));
  driver.Run("tap realbtn");
  driver.Run("expect-text ADPlaneWindow/rocket x2");
  driver.Run("tap watch");
  driver.Run("gone ADPlaneWindow");
  EXPECT_TRUE(Game().IsSwallowing());
  driver.Run("settle");
  // The reward's two amounts, 2 and 1, add up to three boosters.
  EXPECT_EQ(Boosters(), 3);

  driver.Run("tap realbtn");
  EXPECT_FALSE(IsWindowOpen("ADPlaneWindow"));
  driver.Run("gone realbtn 9");
  EXPECT_FALSE(engine->IsPlaying());
  // Switching the sound on again must not restart the engine of a plane that has left.
  EXPECT_FALSE(switchSound(true));
}

}  // namespace
}  // namespace tovik
