// Rewarded videos and interstitials.

#include <utility>

#include "ads/analytics/bi_client_log.h"
#include "ads/play_state.h"
#include "ads/vexra_controller.h"
#include "engine/net/network.h"
#include "engine/storage/store.h"
#include "framework/bus/event_manager.h"
#include "framework/constants/activity_codes.h"
#include "framework/constants/notices/ads.h"
#include "framework/helpers/global_func.h"
#include "player/hall_facade/hall_facade.h"
#include "player/tasks/hall_task_model.h"
#include "shell/bridge/sdk_interface.h"
#include "shell/bridge/unity_sdk_notification_center.h"

namespace tovik {
namespace {

constexpr char kWatchedKey[] = "watchReward";
/// What the count holds once its milestone has been reported.
constexpr int kMilestoneSent = -1;

const char* InLevelFlag() { return PlayState::IsGaming() ? "1" : "0"; }

// Each view adds to two counts, its own kind's and one shared by both kinds.
void CountForTasks(const char* task) {
  HallTaskModel::AddTaskCount(task, 1);
  HallTaskModel::AddTaskCount(KvConst::HallTaskType::WatchAdByReIn, 1);
}

void CountForMilestone() {
  // Once the mark is stored, counting stops: adding one to -1 would give 0 and start the count
  // again.
  if (const int watched = Store::GetInt(kWatchedKey); watched != kMilestoneSent) {
    Store::SetInt(kWatchedKey, watched + 1);
    Store::Flush();
  }
  HallFacade::TrySendAdBILog();
}

}  // namespace

// Shared by rewarded videos and interstitials. The order of the tests matters: a loaded
// advertisement plays even without a network, which is asked about only when there is nothing to
// play. In that case a load may start for the next try, but this call still answers Load_fail.
VexraErrorType VexraController::Play(AdLoader& loader, void (*play)()) {
  if (!IsInitialised()) {
    SDKInterface::reInitVexra();
    return VexraErrorType::Init_fail;
  }
  if (loader.IsReady()) {
    play();
    // Back to idle, so that the close handlers' LoadIfIdle fetches the next one.
    loader.Use();
    return VexraErrorType::None;
  }
  if (!Network::IsReachable()) return VexraErrorType::NET_error;
  loader.LoadOnDemand();
  return VexraErrorType::Load_fail;
}

VexraErrorType VexraController::PlayReward(std::string_view window) {
  const VexraErrorType result = Play(reward, &SDKInterface::playRewardvideo);
  // A refused request leaves the name and state of the last video alone, so its late events are
  // still reported under its own window.
  if (result == VexraErrorType::None) {
    _curWindow = window;
    video = Video::Playing;
  }
  return result;
}

void VexraController::OnRewardLoadSuccess(const UnitySDKNotification& event) {
  if (reward.OnLoaded(event.UserInfo)) BIClientLog::LOAD_REWARD_AD_SUCCESS();
}

void VexraController::OnRewardLoadFail() {
  // A failure that comes in while a video is loaded must not throw that one away.
  if (reward.IsReady()) return;
  reward.OnFailed();
  BIClientLog::LOAD_REWARD_AD_FAIL();
}

void VexraController::OnRewardCompleted() {
  BIClientLog::PLAY_REWARD_AD_SUCCESS(_curWindow, InLevelFlag(), PlayState::LevelName(), PlayState::LevelVersion());
  // Only a video that the game asked for can earn anything; the service's word is recorded and counted all the same.
  if (video == Video::Playing) video = Video::Completed;
  // Loads the next video while this one may still be on the screen. OnRewardClose asks again, for
  // videos closed early; after this load the loader is no longer idle, so nothing is requested
  // twice.
  reward.LoadIfIdle();
  reward.CountView();
}

void VexraController::OnRewardClose() {
  BIClientLog::REWARD_AD_CLOSE(_curWindow);
  reward.LoadIfIdle();
  // Cleared before the notices go out, so a listener that starts another video at once keeps its
  // Playing mark, and a repeated close event earns nothing.
  if (std::exchange(video, Video::None) == Video::Completed) {
    SendNotification(NOTICE_VEXRA_REWARD_SUCCESS);
    lastRewardPlayTime = GlobalFunc::CurrentTimeSec();
    CountForTasks(KvConst::HallTaskType::WatchAdByReward);
    CountForMilestone();
  }
  SendNotification(NOTICE_VEXRA_REWARD_CLOSE);
}

void VexraController::OnRewardPlayError() {
  video = Video::None;
  BIClientLog::PLAY_REWARD_AD_FAIL(_curWindow, InLevelFlag());
  SendNotification(NOTICE_VEXRA_REWARD_FAIL, VexraErrorType::PlayError);
  // Play has marked the loader idle, so unless another video has loaded since, this arranges the
  // ten-second retry.
  OnRewardLoadFail();
}

void VexraController::OnRewardClick() { BIClientLog::REWARD_AD_CLICK(_curWindow); }

VexraErrorType VexraController::PlayInterstitial() {
  const VexraErrorType result = Play(interstitial, &SDKInterface::playInterstitialVideo);
  if (result != VexraErrorType::None) ReportInterstitialRefusal(result);
  return result;
}

void VexraController::OnInterstitialLoadSuccess(const UnitySDKNotification& event) {
  interstitial.OnLoaded(event.UserInfo);
}

void VexraController::OnInterstitialLoadFail() {
  if (interstitial.IsReady()) return;
  BIClientLog::PLAY_INSERT_LOAD_FAIL();
  interstitial.OnFailed();
}

// The level screens go on beneath the advertisement, and rely on hearing "close" this early.
void VexraController::OnInterstitialPlayStart() { SendNotification(NOTICE_VEXRA_INTERSTITIAL_CLOSE); }

void VexraController::OnInterstitialClose() {
  interstitial.LoadIfIdle();
  interstitial.CountView();
  SendNotification(NOTICE_VEXRA_INTERSTITIAL_CLOSE);
  CountForTasks(KvConst::HallTaskType::WatchAdByInsert);
}

void VexraController::OnInterstitialPlayError() {
  BIClientLog::PLAY_INSERT_PLAY_FAIL("", "-");
  SendNotification(NOTICE_VEXRA_INTERSTITIAL_FAIL, VexraErrorType::PlayError);
  interstitial.OnFailed();
}

}  // namespace tovik
