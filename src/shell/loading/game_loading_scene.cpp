/*
 * Runs a scene switch as a small state machine: none, enterring, loading, closing and back to
 * none, with Build in place of enterring on the way to or from the builder. A request is stored by
 * `Serve` and the curtain's clip is started; the clip's event calls `DoLoading`, which runs the
 * stored action. That action ends in `Close`, which plays the uncovering clip, and its event calls
 * `CloseAniEvent` to hide the screen and send the notice. Logins and refreshes play neither clip,
 * so the code calls those two steps itself. One further request can wait in `_waitForRefresh`.
 */
#include "shell/loading/game_loading_scene.h"

#include "framework/constants/notices/login.h"
#include "framework/framework.h"
#include "level_screens/facade/game_facade.h"
#include "player/activity_info/activity_info_model.h"
#include "player/document/user_info_model.h"
#include "player/hall_facade/hall_facade.h"
#include "player/running/game_running_data.h"
#include "shell/network/tcp.h"

namespace tovik {
namespace {

constexpr char kCover[] = "Loading_animation_character_close", kUncover[] = "Loading_animation_character_open";
constexpr char kCovered[] = "covered";
constexpr float kQueuedRequestDelay = 0.8f;
/// Before it, the next switch cannot be foreseen: the first levels follow each other without the hall.
constexpr int kFirstLevelToPrepare = 3;

int PlayerLevel() { return GetModelData(ModelName::kUserInfo).GetInt("server", "currentLevel"); }

bool IsOrdinary(LoadingType type) { return type == LoadingType::defaultType || type == LoadingType::none; }

// The reference is emptied before the node is destroyed, so the field does not keep pointing at a
// dead picture. An empty one is fine.
void Discard(Ref<LoadingElement>& element) {
  if (!element) return;
  element->SetActive(false);
  std::exchange(element, nullptr)->node->Destroy();
}

}  // namespace

TOVIK_COMPONENT(GameLoadingScene);

GameLoadingScene& GameLoadingScene::Instance() {
  if (!_instance) {
    _instance = Instantiate<GameLoadingScene>("SKin1/prefabs/game_loading");
    _instance->node->name = "game_loading";
    // The screen has to outlive the very scene change that it covers.
    Scene::KeepAcrossScenes(_instance->node);
  }
  return *_instance;
}

void GameLoadingScene::OnCreate() { _canvasGroup = node->Get<Canvas>(); }

void GameLoadingScene::Bind(Binder& bind) {
  bind("bgNormal", bgNormal);
  bind("bgBuild", bgBuild);
  bind("elements", elements);
}

void GameLoadingScene::Show(const Callback<>& showEnd, const SwitchSceneData& data) {
  ChooseCurtain();
  switch (_status) {
    // The stored action has not run yet, so it can simply be replaced while the curtain carries
    // on.
    case Status::Build:
    case Status::enterring:
      return Serve(showEnd, data);
    // The action is already running. A request for the other direction is kept for `Refresh`,
    // which needs no covering clip because the screen is still covered then.
    case Status::loading:
      if (data.isEnterGame != enterData.isEnterGame)
        _waitForRefresh = {kNoOwner, [=] { Instance().Refresh(showEnd, data); }};
      return;
    // The curtain is already opening, so the request has to wait and go through the whole of
    // `Show` again.
    case Status::closing:
      _waitForRefresh = {kNoOwner, [=] { Instance().Show(showEnd, data); }};
      return;
    case Status::none:
      break;
  }
  _status = Status::enterring;
  isLogin = data.type == LoadingType::login;
  Serve(showEnd, data);
  const bool atOnce = isLogin || data.type == LoadingType::refresh;
  DrawCurtain(bgNormal, atOnce ? kCovered : kCover);
  if (isLogin) bg->SetActive(false);
  // No covering clip was played, so there is no event to start the loading.
  if (atOnce) DoLoading();
}

void GameLoadingScene::SetBuild() {
  Instance().ShowBuild({kNoOwner, [] { Instance().OnBuildFinish(); }});
}

void GameLoadingScene::ReturnFromBuild() {
  Instance().ShowBuild({kNoOwner, [] { Instance().GoToHall(); }});
}

void GameLoadingScene::ShowBuild(Callback<> showEnd) {
  // A second builder request that comes while the curtain is still closing swaps the action and
  // the picture, and does not start the clip again.
  const bool isCovering = std::exchange(_status, Status::Build) == Status::Build;
  isLogin = false;
  // Counts as not entering a level, so `PreLoad` will get the picture for entering one ready.
  Serve(std::move(showEnd), {false, LoadingType::Build});
  if (!isCovering) DrawCurtain(bgBuild, kCover);
}

void GameLoadingScene::Refresh(Callback<> showEnd, const SwitchSceneData& data) {
  _status = Status::enterring;
  Serve(std::move(showEnd), data);
  DrawCurtain(bg, kCovered);
  DoLoading();
}

// The request is stored before `ShowLoading`, which reads it from `enterData`.
void GameLoadingScene::Serve(Callback<> showEnd, const SwitchSceneData& data) {
  enterData = data;
  showEndCal = std::move(showEnd);
  SetActive(true);
  ShowLoading();
}

void GameLoadingScene::ChooseCurtain() {
  // Once the builder's switch is loading, the status is no longer Build, so an ordinary request
  // then moves from `bgBuild` to `bgNormal`.
  const Ref<Animator> previous = std::exchange(bg, _status == Status::Build ? bgBuild : bgNormal);
  bgNormal->SetActive(bg == bgNormal);
  bgBuild->SetActive(bg == bgBuild);
  // One that takes over from the other while the screen is up takes over covering it.
  if (bg != previous && previous && _status != Status::none) bg->Play(kCovered);
}

void GameLoadingScene::DrawCurtain(Ref<Animator> curtain, std::string_view clip) {
  bg = curtain;
  bgNormal->SetActive(bg == bgNormal);
  bgBuild->SetActive(bg == bgBuild);
  bg->Play(clip);
}

void GameLoadingScene::ShowLoading() {
  const bool isOrdinary = IsOrdinary(enterData.type);
  if (enterData.isEnterGame) level = PlayerLevel();
  Discard(currnetShow);
  // A login or a refresh leads somewhere that the prepared picture did not foresee.
  if (enterData.type == LoadingType::login || enterData.type == LoadingType::refresh) Discard(nextShow);
  // A prepared picture serves ordinary requests alone; the others need one of their own type.
  currnetShow = isOrdinary && nextShow ? std::exchange(nextShow, nullptr)
                                       : LoadingElement::Create(enterData.isEnterGame, enterData.type, level, elements);
  if (!currnetShow) return;
  currnetShow->SetActive(true);
  // Level 1 has the same picture as the way to the hall and pops in like it. Logins and refreshes
  // get no entrance at all, as their screen is there at once.
  if (isOrdinary && enterData.isEnterGame && level != 1) {
    currnetShow->PlayOwnClip();
  } else if (isOrdinary || enterData.type == LoadingType::Build) {
    currnetShow->PopIn();
  }
}

void GameLoadingScene::PreLoad() {
  Discard(nextShow);
  if (PlayerLevel() < kFirstLevelToPrepare) return;
  // The next switch is taken to go the other way: while a level loads, the picture for the hall is
  // made, and the reverse.
  const bool isEnterGame = !enterData.isEnterGame;
  if (isEnterGame) level = PlayerLevel();
  nextShow = LoadingElement::Create(isEnterGame, LoadingType::defaultType, level, elements);
}

// The status test lets the action run once per switch, even if a second event or timer arrives.
void GameLoadingScene::DoLoading() {
  if (_status != Status::enterring && _status != Status::Build) return;
  // Set before the action runs, because `Close` is ignored in any other state and the action may
  // call it straight away.
  _status = Status::loading;
  PreLoad();
  showEndCal();
}

void GameLoadingScene::Close() {
  // The switch was abandoned, or another has taken its place.
  if (_status != Status::loading) return;
  _status = Status::closing;
  // The waiting request starts behind the closed curtain, so the screen does not open in between.
  // The field is emptied first, which leaves it free for a new request.
  if (_waitForRefresh) return std::exchange(_waitForRefresh, nullptr)();
  if (isLogin || enterData.type == LoadingType::refresh) return CloseAniEvent();
  bg->Play(kUncover);
  if (currnetShow) currnetShow->Leave();
}

void GameLoadingScene::CloseAniEvent() {
  // Hidden before the notice goes out, so a listener finds the status at none and can start a new
  // switch.
  ForceHide();
  SendNotification(NOTICE_LOADING_FINISH);
  if (!_waitForRefresh) return;
  Timer::Register({.duration = kQueuedRequestDelay,
                   .owner = this,
                   .onComplete = [this] { std::exchange(_waitForRefresh, nullptr)(); },
                   .canCancelByAll = false});
}

// With the status at none, a late `DoLoading` or `Close` does nothing until another switch begins.
// A waiting request is kept, which `CloseAniEvent` depends on.
void GameLoadingScene::ForceHide() {
  _status = Status::none;
  SetActive(false);
}

void GameLoadingScene::GoToHall() {
  if (TCP::IsConnected()) {
    UserInfoModel::Instance().SyncLocalDataToServer();
    ActivityInfoModel::ReqNewEvent();
  }
  GameRunningData::Instance().isGaming = false;
  HallFacade::Start(Closer());
}

void GameLoadingScene::GoToGame() {
  GameRunningData::Instance().isGaming = true;
  GameFacade::Instance().Start(enterData, Closer());
}

void GameLoadingScene::GoToIdle() {
  if (!startIdle) throw std::logic_error("the idle builder has no way in");
  startIdle(Closer());
}

}  // namespace tovik
