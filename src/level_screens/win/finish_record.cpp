/*
 * Writes down the result of a won level and then leads on to the success window. `GameFinish` lets
 * the first call of a game through to the recording; main and side levels each fill in their own
 * part of the result, and `Publish` adds the rest, stores it and announces it. On a main level an
 * interstitial may come before the window, in which case `PlayInsertVideo` does the opening.
 */
#include "level_screens/win/finish_record.h"

#include "ads/analytics/af_client_log.h"
#include "ads/analytics/bi_client_log.h"
#include "ads/config/insert_ad_config_model.h"
#include "ads/interstitial_ad.h"
#include "framework/constants/ad_codes.h"
#include "framework/constants/codes.h"
#include "framework/constants/level_state.h"
#include "framework/constants/notices/levels.h"
#include "level_screens/info_view/score_panel.h"
#include "level_screens/level_scene/end_of_turn.h"
#include "level_screens/win/win_sequence.h"
#include "player/activity_info/crown_helper.h"
#include "player/document/user_info_model.h"
#include "player/layers/layer_config_model.h"
#include "player/lives/heart_helper.h"
#include "player/master_match/master_match_model.h"
#include "rules/board/fall_manager.h"
#include "rules/daily_collect/daily_collect_manager.h"

namespace tovik {
namespace {

/// Below this level a win gives the life back.
constexpr int kFirstLevelThatCostsALife = 20;
/// Opens the success window when no advertisement did, and otherwise tells it again to show its content.
constexpr float kSecondCall = 0.2f;
constexpr char kInsertWindow[] = "GameFinishAutoPlay";

}  // namespace

TOVIK_COMPONENT(FinishRecord);

// The flag is set before any of the work, so a call that comes back in while the result is being
// recorded only asks for the window.
void FinishRecord::GameFinish() {
  if (std::exchange(isEnd, true)) return Game().Topic<WinSequence>().TryPopSuccessWindow(false);
  // Stars count as the ring passes them, and it may still be filling.
  Game().Topic<ScorePanel>().UpdateProgress(0, true);
  if (KvConst::isInSideLevel) {
    FinishSideLevel();
  } else {
    FinishMainLevel();
    // Returns here because `PlayInsertVideo` asks for the window itself, whether or not an
    // advertisement plays.
    if (!InsertAdConfigModel::Instance().InsertPlayAfterSuccess()) return PlayInsertVideo();
  }
  Game().Topic<WinSequence>().TryPopSuccessWindow(false);
}

// The side level index counts from 1, so level 3 looks at entry 2 of the array. An index outside
// the array is not a first win: nothing is marked and no key animation is asked for.
void FinishRecord::FinishSideLevel() {
  UserInfoModel& user = UserInfoModel::Instance();
  const Json daysWon = user.Server().Find("monthActivity", "hasWinArray");
  const int index = KvConst::sideLevelIndex - 1;
  const bool isFirstWin = index >= 0 && index < daysWon.Size() && daysWon.GetInt(index) == 0;
  if (isFirstWin) daysWon.Set(index, 1);
  user.Save();
  Publish({.gainStar = 0, .needPlayKeyAni = isFirstWin});
  BIClientLog::SIDELEVEL_SUCCESS_WINDOW_SHOW();
}

void FinishRecord::FinishMainLevel() {
  const UserInfoModel& user = UserInfoModel::Instance();
  const LayerConfigModel& layer = LayerConfigModel::Instance();
  const int level = user.currentLevel();
  // Level 19 gives the life back and level 20 does not, unless the "heart" setting is 0, which
  // gives it back on any level.
  if (level < kFirstLevelThatCostsALife || layer.GetInt("heart") == 0) HeartHelper::AddOneHeart();
  AFClientLog::AF_LEVEL_ACHIEVED(level);
  BIClientLog::SendOperatingLog(fmt::format("{}{}", KvConst::BIOperatingRoot::LEVEL_ROOT, level));

  // A chest that already has its goal of stars takes no more, so the result shows no gain; neither
  // does level 1.
  const bool isChestFull = user.GetInt("server", "hallBoxData", "starCount") >= layer.StarChestGoal();
  Publish({.gainStar = isChestFull || level == 1 ? 0 : Game().starCount,
           .winPlayTimes = user.GetInt("server", "medalMatch", "playTimes")});
  BIClientLog::LEVEL_FINISH_WINDOW_SHOW(static_cast<int>(Game().currentScore));
}

// Takes the result by value, with `gainStar` and the fields of one kind of level already set by
// the caller.
void FinishRecord::Publish(LastGameData result) {
  GameLevelScene& game = Game();
  LastGameData& last = GameRunningData::Instance().lastGameData;
  result.level = MasterMatchModel::Instance().GetShowLevel();
  result.winFlag = true;
  result.score = game.currentScore;
  result.star = game.starCount;
  // Carried over from the previous result, so it has to be read before `last` is overwritten.
  result.crownLevel = last.crownLevel;
  const Ref<DailyCollectManager> challenge = DailyCollectManager::Instance;
  result.dailyCollectNum = challenge ? challenge->collectNum : 0;
  // Stored before the notice goes out, so a listener that reads `lastGameData` finds this game and
  // not the one before.
  last = result;
  CrownHelper::CrownLevelResume();
  SendNotification(NOTICE_GAME_FINISH, result);

  game.Topic<EndOfTurn>().Enter(TurnPhase::Recorded);
  if (GameSetting::isEffect) GameSetting::fadeOutClip();
}

void FinishRecord::OnPlayAdClose() { BIClientLog::PLAY_INSERT_CLOSE(kInsertWindow); }

void FinishRecord::PlayInsertVideo() {
  const InterstitialAd ad{.placement = KvConst::ADBtnPos::MainSuccesInsert, .window = kInsertWindow, .onClose = [this] {
                            OnPlayAdClose();
                          }};
  WinSequence& sequence = Game().Topic<WinSequence>();
  if (ad.Play(this) != InterstitialAd::Outcome::NotDue) sequence.TryPopSuccessWindow(false);
  After(kSecondCall, [&sequence] { sequence.TryPopSuccessWindow(false); });
}

}  // namespace tovik
