/*
 * Flies a plane to and fro across the level and turns watched videos into boosters. Init draws one
 * reward and starts the first crossing; each crossing, when it ends, starts the next in the
 * opposite direction as long as canClick holds. A click freezes the flight and opens the window,
 * which answers through notices: success counts the video and drops the boosters, and closing lets
 * the flight go on. Once canClick is false, the plane completes its crossing and is hidden.
 */
#include "level_screens/ad_plane/ad_plane_btn.h"

#include "ads/analytics/bi_client_log.h"
#include "ads/rewarded_ad.h"
#include "engine/audio/audio_source.h"
#include "engine/render/screen.h"
#include "framework/constants/ad_codes.h"
#include "framework/constants/level_state.h"
#include "framework/constants/notices/play.h"
#include "framework/constants/notices/player.h"
#include "framework/constants/notices/skill.h"
#include "framework/constants/prop_codes.h"
#include "framework/framework.h"
#include "level_screens/level_scene/game_level_scene.h"
#include "level_screens/start_boosters/start_boosters.h"
#include "player/words/word.h"

namespace tovik {
namespace {

namespace Id = KvConst::PROP_ID;

constexpr char kBIName[] = "ad_plane_ani";
constexpr char kFlySound[] = "Skin1/loopSounds/adplane_Fly";
constexpr float kFlyTime = 10, kShareBeforePause = 0.6f, kPauseTime = 3;
constexpr float kBannerOffset = 150;
/// Beyond the screen's width, where a crossing ends, and how much nearer the next begins.
constexpr float kOvershoot = 100, kHeadStart = 400;
constexpr int kMostOfOneBooster = 9;

}  // namespace

TOVIK_COMPONENT(ADPlaneBtn);

// The result names the ad's placement and is also the key under which the rewards are looked up,
// so main and side levels can offer different ones.
const char* ADPlaneBtn::Placement() {
  return KvConst::isInSideLevel ? KvConst::ADBtnPos::SideLittlePlane : KvConst::ADBtnPos::MainLittlePlane;
}

void ADPlaneBtn::Bind(Binder& bind) {
  ViewComponent::Bind(bind);
  bind("plane", plane);
  bind("plane", ske);
  bind("plane", sound);
  bind("realbtn", realbtn);
  bind("OnClickBtn", &ADPlaneBtn::OnClickBtn);
}

void ADPlaneBtn::OnCreate() {
  Instance = this;
  width = Screen::Width() + kOvershoot;
}

void ADPlaneBtn::Init(int levelCount) {
  this->levelCount = levelCount;
  // Leaves before any listener is added and with canClick still false.
  if (levelCount <= 0) return;
  canClick = true;
  InitItemList();
  BIClientLog::REWARD_WINDOW_SHOW(kBIName);
  plane->SetActive(true);
  PlayFlyAni(Random().Int(2) == 0);
  PlaySound(kFlySound);

  Listen(NOTICE_AD_PLANE_PLAY_SUCCESS, &ADPlaneBtn::OnAdSuccess);
  Listen(NOTICE_AD_PLANE_WINDOW_CLOSE, &ADPlaneBtn::OnWindowClose);
  Listen(NOTICE_SOUND_EFFECT_SWITCH_CHANGE, &ADPlaneBtn::ChangeSoundState);
  Listen(NOTICE_GAME_WIN, &ADPlaneBtn::OnGameWin);
}

// Drawn once, in Init, so every video of the level brings the same boosters. Without options the
// reward is one rocket.
void ADPlaneBtn::InitItemList() {
  const std::vector<Json> options =
      GetModelData(ModelName::kAdsConfig).Find("mainADRewardConfig", Placement(), "default").Items();
  itemDic = {{Id::ROCKET, 1}};
  if (options.empty()) return;
  std::vector<int> weights;
  for (const Json& option : options) weights.push_back(option.GetInt("weight"));
  // A negative draw falls back to the first option, which exists because an empty list has already
  // returned.
  const Json& option = options[std::max(Random().Weighted(weights), 0)];
  for (const int id : {Id::ROCKET, Id::BOMB, Id::DISCO}) {
    // Overwrites the default rocket too. A configured 12 becomes 9, and -1 becomes 0.
    itemDic[id] = std::clamp(option.GetInt(id), 0, kMostOfOneBooster);
  }
}

void ADPlaneBtn::PlayFlyAni(bool leftwards) {
  const float heading = leftwards ? -1 : 1;
  // On the side the plane is coming from: at -kBannerOffset when it flies right.
  realbtn->SetLocalX(-heading * kBannerOffset);
  ske->Play(leftwards ? "Animation_ad_plane_L" : "Animation_ad_plane_R");
  // On a screen 1080 wide, `width` is 1180: the plane starts 780 to one side and leaves 1180 to
  // the other.
  plane->SetLocalX(-heading * (width - kHeadStart));

  const auto flyTo = [this](float x, float share) {
    return tween::LocalMoveX(plane, x, share * kFlyTime).SetEase(Ease::Linear);
  };
  const bool pauses = Random().Int(2) == 0;
  sequence = tween::Sequence();
  // Half of the crossings rest in the middle: 6 seconds to get there, 3 of rest and 4 to the far
  // side. The others take 10 seconds straight across.
  if (pauses) sequence.Append(flyTo(0, kShareBeforePause)).AppendInterval(kPauseTime);
  sequence.Append(flyTo(heading * width, pauses ? 1 - kShareBeforePause : 1)).OnComplete(this, [this, leftwards] {
    // Read only at the end of a crossing, so a plane whose offers are spent still flies out of
    // view before it is hidden and falls silent.
    if (canClick) return PlayFlyAni(!leftwards);
    plane->SetActive(false);
    StopSound();
  });
}

void ADPlaneBtn::PlaySound(std::string_view clipname) {
  clipName = clipname;
  if (GameSetting::isEffect) sound->Play(clipName);
}

void ADPlaneBtn::StopSound() { sound->Stop(); }

void ADPlaneBtn::ChangeSoundState(bool isOn) {
  // Without this, switching sound effects on would start the engine of a plane that is hidden.
  if (!plane->IsActiveSelf()) return;
  isOn ? PlaySound(kFlySound) : StopSound();
}

void ADPlaneBtn::OnClickBtn() {
  BIClientLog::REWARD_NOAD_BUTTON_CLICK(kBIName, canClick ? "success" : "fail");
  if (!canClick) return ShowToast(Word::GetWord("ToyPlane_tip"));
  // Freezes the flight where it is; OnWindowClose sets the scale back to 1.
  sequence.SetTimeScale(0);
  PopupWindow("ADPlaneWindow", {itemDic});
}

void ADPlaneBtn::OnAdSuccess() {
  // The count goes up before it is compared. With levelCount 2, the first video gives 1 < 2 and
  // the plane stays clickable, if an ad is on offer; the second gives 2 < 2 and ends it. The
  // boosters are dropped either way.
  canClick = ++hasPlayCount < levelCount && RewardedAd::IsOffered(Placement());
  UseBooster();
  BIClientLog::PLAY_REWARD_RECEIVED("ad_plane");
}

void ADPlaneBtn::UseBooster() {
  if (itemDic.empty()) return;
  node->GetInParents<GameLevelScene>()->Topic<StartBoosters>().DropAtOnce(itemDic);
}

// Closing the window sends its closing notice, which unfreezes the flight, so the plane can still
// leave the screen.
void ADPlaneBtn::OnGameWin() {
  canClick = false;
  StopSound();
  // It may have been opened while the winning move was still falling.
  if (const Ref<BaseWindow> offer = GetWindow("ADPlaneWindow")) offer->Close();
}

}  // namespace tovik
