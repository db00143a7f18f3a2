/*
 * Runs the waiting overlay from Show to Close. Show subscribes to the end signals, starts the
 * animation and, for a purchase, a timer that asks for orders. A change of account merely stores a
 * hall restart in _endCall, and the save that follows triggers it through EndCall; without a
 * stored call the overlay just closes. Close takes back what Show set up, so that nothing of one
 * wait leaks into the next.
 */
#include "shell/account/sdk_waitting_windows.h"

#include "framework/constants/codes.h"
#include "framework/constants/notices/login.h"
#include "framework/framework.h"
#include "player/hall_facade/hall_facade.h"
#include "player/running/game_running_data.h"
#include "shell/account/account_connect_window.h"
#include "shell/loading/game_loading_scene.h"
#include "shell/login/shell_facade.h"
#include "shell/network/protocol_config.h"
#include "shell/purchases/charge_helper.h"

namespace tovik {
namespace {

constexpr float kPollSeconds = 3;
// Ticks 1 to 41, at 3 s to 123 s, each send a request; tick 42, at 126 s, gives up.
constexpr int kMaxPolls = 41;
constexpr float kSpinDegrees = -720, kSpinSeconds = 2;
// 15 loops of 2 s each: after 30 s the spinner stops and the refresh button appears.
constexpr int kSpinsBeforeRefresh = 15;

}  // namespace

TOVIK_COMPONENT(SDKWaittingWindows);

SDKWaittingWindows& SDKWaittingWindows::Instance() {
  if (!_instance) {
    _instance = Instantiate<SDKWaittingWindows>("Skin1/prefabs/SDK_Waiting");
    Scene::KeepAcrossScenes(_instance->node);
    // Created hidden, so that merely asking for the instance covers nothing.
    _instance->SetActive(false);
  }
  return *_instance;
}

void SDKWaittingWindows::Bind(Binder& bind) {
  bind("aniWaiting", aniWaiting);
  bind("bg", bg);
  bind("btnRefresh", btnRefresh);
  bind("cover", cover);
  bind("tovik", tovik);
  bind("Refresh", &SDKWaittingWindows::Refresh);
}

void SDKWaittingWindows::OnCreate() {
  tovik->onComplete.Add(this, [this](std::string_view) { OnMascotClipEnd(); });
}

void SDKWaittingWindows::OnDestroy() {
  // The flag and the native listeners live outside this object and would outlast it, the listeners
  // pointing at a destroyed overlay.
  GameRunningData::Instance().isWaittingSDK = false;
  _endCall = nullptr;
  RemoveBindListeners();
  ViewComponent::OnDestroy();
}

void SDKWaittingWindows::Show(const Args& args) {
  SetActive(true);
  // Shown again while it waits, it listens afresh.
  RemoveAllLister();
  Listen(NOTICE_SDK_WAITTING_BACK, &SDKWaittingWindows::Close);
  Listen(NOTICE_ACCOUNT_LOGIN_STATUS_CHANGE, &SDKWaittingWindows::OnChangeAccountStatus);
  UnitySDKNotificationCenter& native = UnitySDKNotificationCenter::defaultCenter();
  for (const char* name : {UnitySDKEventType::BIND_ACCOUNT_FAIL, UnitySDKEventType::BIND_ACCOUNT_CANCEL}) {
    native.addEventLisener(name, this, [this](const UnitySDKNotification& event) { OnBindAccountFaild(event); });
  }
  Listen(ProtocolConfig::NoticeOf("profile_get_game_info"), &SDKWaittingWindows::EndCall);
  Listen(NOTICE_NEWBINDUSER_DATA, &SDKWaittingWindows::EndCall);
  StartAni();
  GameRunningData::Instance().isWaittingSDK = true;
  if (args.GetOr<std::string>(0, "") != "Charge") return;
  // A second Show for a purchase replaces the timer but keeps chargeReqCount, so requests already
  // sent still count towards the 41.
  timer.Cancel();
  // Like the overlay it outlasts the scene: without it nothing would end an unanswered wait.
  timer = Timer::Register({.duration = kPollSeconds,
                           .owner = this,
                           .onComplete = [this] { PollOrders(); },
                           .isLooped = true,
                           .canCancelByAll = false});
}

void SDKWaittingWindows::PollOrders() {
  if (chargeReqCount < kMaxPolls) {
    ++chargeReqCount;
    return ChargeHelper::RequestNewCharge();
  }
  if (IsWindowOpen("GameShopWindow")) GetWindow("GameShopWindow")->Close();
  Close();
}

void SDKWaittingWindows::Close() {
  SetActive(false);
  cover->SetActive(false);
  GameRunningData::Instance().isWaittingSDK = false;
  // A stored restart left here would run at the end signal of a later wait that changed no
  // account.
  _endCall = nullptr;
  RemoveBindListeners();
  // Hidden, it answers nothing: an account change heard now would restart the hall at the next reconnect.
  RemoveAllLister();
  tween.Kill();
  timer.Cancel();
  chargeReqCount = 0;
}

void SDKWaittingWindows::RemoveBindListeners() {
  UnitySDKNotificationCenter& native = UnitySDKNotificationCenter::defaultCenter();
  native.removeEventLisener(UnitySDKEventType::BIND_ACCOUNT_FAIL, this);
  native.removeEventLisener(UnitySDKEventType::BIND_ACCOUNT_CANCEL, this);
}

// The save has arrived. After an account change it belongs to the new player, so the hall can be
// rebuilt now.
void SDKWaittingWindows::EndCall() { _endCall ? _endCall() : Close(); }

// Stores the restart instead of running it, because the new player's save is not there yet. A
// logout announces itself twice, from its popup and from AccountSwitch::OnBound; both carry false,
// so the second merely replaces the first.
void SDKWaittingWindows::OnChangeAccountStatus(bool linked) {
  const auto outcome = linked ? KvConst::AccountReturnStatus::success : KvConst::AccountReturnStatus::disconnected;
  _endCall = {this, [this, outcome] { RestartHall(outcome); }};
}

void SDKWaittingWindows::OnBindAccountFaild(const UnitySDKNotification& event) {
  std::string type = event.Parse().GetString("type");
  // An answer that names no account is reported for the one the player last pressed.
  if (type.empty()) type = ShellFacade::loginTypeByClick;
  Close();
  AccountConnectWindow::Report(KvConst::AccountReturnStatus::failed, type);
}

void SDKWaittingWindows::RestartHall(KvConst::AccountReturnStatus outcome) {
  // A second save or a late failure from the native layer's notices must not start another restart
  // or close the overlay while the hall is being built.
  RemoveAllLister();
  cover->SetActive(true);
  // Runs once the hall has started, after this method has returned, so it holds its own copy of
  // `outcome`.
  const auto uncover = [this, outcome] {
    GameLoadingScene::Instance().ForceHide();
    Close();
    // The hall's music, buttons and popups all wait for this; the outcome comes last so that they do not cover it.
    SendNotification(NOTICE_LOADING_FINISH);
    AccountConnectWindow::Report(outcome);
  };
  HallFacade::ClearTodoTask();
  HallFacade::Start({this, uncover});
  // The scene switch has stopped every tween.
  StartAni();
}

// Starts both animations from the beginning, for a new wait, for the refresh button and after a
// scene switch. The old tween is killed first, as its completion would show the button too early.
void SDKWaittingWindows::StartAni() {
  btnRefresh->SetActive(false);
  tween.Kill();
  tween = tween::Spin(aniWaiting, kSpinDegrees, kSpinSeconds).SetRelative().SetEase(Ease::Linear);
  tween.SetLoops(kSpinsBeforeRefresh).OnComplete(this, [this] { btnRefresh->SetActive(true); });
  mascotClips.clear();
  tovik->Play(aniName[0]);
}

void SDKWaittingWindows::OnMascotClipEnd() {
  if (mascotClips.empty()) {
    const int draw = CosmeticRandom().Int(20);
    // A draw of 7 or more starts no new clip and leaves the list empty, so the next clip end draws
    // again.
    if (draw >= 7) return;
    const auto [idle, idle2] = aniName;
    // The clips to come, the next one last; the closing "idle" starts the loop over.
    mascotClips = draw < 4 ? std::vector{idle, idle2, idle, idle} : std::vector{idle, idle, idle2, idle2};
  }
  // Clips are taken from the back: a draw of 2 plays idle, idle, idle2, idle, and a draw of 5
  // plays idle2, idle2, idle, idle.
  tovik->Play(mascotClips.back());
  mascotClips.pop_back();
}

}  // namespace tovik
