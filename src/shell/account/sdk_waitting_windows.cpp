#include "shell/account/sdk_waitting_windows.h"

#include "framework/constants/codes.h"
#include "framework/constants/notices/login.h"
#include "framework/framework.h"
#include "player/hall_facade/hall_facade.h"
#include "player/running/game_running_data.h"
#include "shell/account/account_connect_window.h"
#include "shell/loading/game_loading_scene.h"
#include "shell/network/protocol_config.h"
#include "shell/purchases/charge_helper.h"

namespace tovik {
namespace {

constexpr float kPollSeconds = 3;
constexpr int kMaxPolls = 41;
constexpr float kSpinDegrees = -720, kSpinSeconds = 2;
constexpr int kSpinsBeforeRefresh = 15;
constexpr char kIdle[] = "idle", kIdle2[] = "idle2";

}  // namespace

TOVIK_COMPONENT(SDKWaittingWindows);

SDKWaittingWindows& SDKWaittingWindows::Instance() {
  static Ref<SDKWaittingWindows> instance;
  if (!instance) {
    instance = Instantiate<SDKWaittingWindows>("Skin1/prefabs/SDK_Waiting");
    Scene::KeepAcrossScenes(instance->node);
    instance->SetActive(false);
  }
  return *instance;
}

void SDKWaittingWindows::Bind(Binder& bind) {
  bind("aniWaiting", aniWaiting);
  bind("btnRefresh", btnRefresh);
  bind("cover", cover);
  bind("tovik", tovik);
  bind("Refresh", &SDKWaittingWindows::Refresh);
}

void SDKWaittingWindows::OnCreate() {
  tovik->onComplete.Add(this, [this](std::string_view) { OnMascotClipEnd(); });
}

void SDKWaittingWindows::Show() {
  SetActive(true);
  Listen(NOTICE_SDK_WAITTING_BACK, &SDKWaittingWindows::Close);
  Listen(NOTICE_ACCOUNT_LOGIN_STATUS_CHANGE, &SDKWaittingWindows::OnChangeAccountStatus);
  Listen(ProtocolConfig::NoticeOf("profile_get_game_info"), &SDKWaittingWindows::EndCall);
  Listen(NOTICE_NEWBINDUSER_DATA, &SDKWaittingWindows::EndCall);
  StartAni();
  GameRunningData::Instance().isWaittingSDK = true;
}

void SDKWaittingWindows::ShowForPurchase(Callback<> onClosed) {
  Show();
  onPurchaseOver = std::move(onClosed);
  chargeReqCount = 0;
  timer.Cancel();
  // Like the overlay it outlasts the scene: without it nothing would end an unanswered wait.
  timer = Timer::Register({.duration = kPollSeconds,
                           .owner = this,
                           .onComplete = [this] { PollOrders(); },
                           .isLooped = true,
                           .canCancelByAll = false});
}

void SDKWaittingWindows::PollOrders() {
  if (++chargeReqCount <= kMaxPolls) return ChargeHelper::RequestNewCharge();
  if (IsWindowOpen("GameShopWindow")) GetWindow("GameShopWindow")->Close();
  Close();
}

void SDKWaittingWindows::Close() {
  SetActive(false);
  cover->SetActive(false);
  GameRunningData::Instance().isWaittingSDK = false;
  RemoveAllLister();
  accountOutcome.reset();
  spin.Kill();
  timer.Cancel();
  std::exchange(onPurchaseOver, nullptr)();
}

void SDKWaittingWindows::OnChangeAccountStatus(bool linked) {
  accountOutcome = linked ? KvConst::AccountReturnStatus::success : KvConst::AccountReturnStatus::disconnected;
}

void SDKWaittingWindows::EndCall() { accountOutcome ? RestartHall(*accountOutcome) : Close(); }

void SDKWaittingWindows::RestartHall(KvConst::AccountReturnStatus outcome) {
  RemoveAllLister();
  cover->SetActive(true);
  const auto uncover = [this, outcome] {
    GameLoadingScene::Instance().ForceHide();
    Close();
    // The hall's music, buttons and popups all wait for this.
    SendNotification(NOTICE_LOADING_FINISH);
    AccountConnectWindow::Report(outcome);
  };
  HallFacade::ClearTodoTask();
  HallFacade::Start({this, uncover});
  // The scene switch has stopped every tween.
  StartAni();
}

void SDKWaittingWindows::StartAni() {
  btnRefresh->SetActive(false);
  spin.Kill();
  spin = tween::Spin(aniWaiting, kSpinDegrees, kSpinSeconds).SetRelative().SetEase(Ease::Linear);
  spin.SetLoops(kSpinsBeforeRefresh).OnComplete(this, [this] { btnRefresh->SetActive(true); });
  mascotClips.clear();
  tovik->Play(kIdle);
}

void SDKWaittingWindows::OnMascotClipEnd() {
  if (mascotClips.empty()) {
    const int draw = CosmeticRandom().Int(20);
    if (draw >= 7) return;
    mascotClips = draw < 4 ? std::vector{kIdle, kIdle2, kIdle, kIdle} : std::vector{kIdle, kIdle, kIdle2, kIdle2};
  }
  tovik->Play(mascotClips.back());
  mascotClips.pop_back();
}

}  // namespace tovik
