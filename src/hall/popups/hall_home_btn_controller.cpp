/*
 * Turns the notice lists of queue_steps into steps of HallFacade's queue and starts it. Init
 * subscribes, and InitUI, run by NOTICE_LOADING_FINISH, queues the animations, the step that lifts
 * the mask, the windows and the offers after a win, in that order. Later activity changes add only
 * windows that are not already waiting. OnDestroy saves what the hall showed, resets the last
 * game's data and empties the queue.
 */
#include "hall/popups/hall_home_btn_controller.h"

#include "framework/constants/activity_codes.h"
#include "framework/constants/notices/activities.h"
#include "framework/constants/notices/hall.h"
#include "framework/constants/notices/levels.h"
#include "framework/constants/notices/login.h"
#include "framework/framework.h"
#include "hall/popups/queue_steps.h"
#include "hall/scene/hall_main_scene.h"
#include "player/activity_info/activity_info_model.h"
#include "player/activity_info/crown_helper.h"
#include "player/document/user_info_model.h"
#include "player/hall_facade/hall_facade.h"
#include "player/master_match/master_match_model.h"
#include "player/running/game_running_data.h"

namespace tovik {
namespace {

bool HasJustWon() { return GameRunningData::Instance().lastGameData.winFlag; }

/// The queue does not wait for the listeners of these.
bool IsAnnouncement(std::string_view notice) {
  return notice == NOTICE_PLAY_MATCH.name || notice == NOTICE_TEAM_INVITE_GUIDE.name;
}

// Releases the queue itself straight after sending, so the next step does not depend on a
// listener.
void Announce(std::string_view notice) {
  SendNotification(notice);
  HallFacade::DoNextTask(true);
}

LastHallData WhatTheHallShows() {
  const Json progress = UserInfoModel::Instance().Server();
  // Without the crown activity the level is noted as -1 and CrownHelper is not asked.
  const bool hasCrowns = !!ActivityInfoModel::Instance().GetData(KvConst::ActivityKey::crownActivity);
  return LastHallData(MasterMatchModel::Instance().GetShowLevel(), progress.GetInt("hallBoxData", "starCount"),
                      hasCrowns ? CrownHelper::Level() : -1, progress.GetInt("hallHuntData", "huntCount"),
                      progress.GetInt("dailyCollectData", "hasCollectNum"));
}

}  // namespace

TOVIK_COMPONENT(HallHomeBtnController);

void HallHomeBtnController::Bind(Binder& bind) {
  ViewComponent::Bind(bind);
  bind.Optional("redbagObj", redbagObj);
}

void HallHomeBtnController::Init(const Args& args) {
  ViewComponent::Init(args);
  maskNode = HallFacade::instanceScene->MaskNodeObj;
  Listen(NOTICE_ACTIVITY_INFO_CHANGE, &HallHomeBtnController::OnActivityInfoChange);
  Listen(NOTICE_LOADING_FINISH, &HallHomeBtnController::InitUI);
  SendNotification(NOTICE_BACK_TO_HALL, &GameRunningData::Instance());
  if (redbagObj) redbagObj->SetActive(false);
}

void HallHomeBtnController::OnDestroy() {
  ViewComponent::OnDestroy();
  // A copy that was only looked at has no visit to end.
  if (!maskNode.WasSet()) return;
  GameRunningData& running = GameRunningData::Instance();
  running.lastHallData = WhatTheHallShows();
  // All fields but crownLevel go back to their defaults. The old value is read before the
  // assignment replaces it.
  running.lastGameData = {.crownLevel = running.lastGameData.crownLevel};
  // Waiting steps capture this object, so they must not outlive it.
  HallFacade::ClearTodoTask();
}

void HallHomeBtnController::InitUI() {
  isInitUI = true;
  const bool won = HasJustWon();
  if (won) HallFacade::TrySendAdBILog();
  AddTask(won);
  ViewTask(won);
  // The queue gets its own string, as NewBooster returns only a view.
  if (won && !NewBooster().empty()) HallFacade::AddNoticeTask(NOTICE_SHOW_GUIDE, std::string(NewBooster()));
  if (won && OffersNextLevel()) HallFacade::AddNoticeTask(NOTICE_AUTO_SHOW_START_WINDOW);
  HallFacade::AddTask({this, [this] { DisableMaskNode(); }});
  // Started only now that the whole list is in place, so the steps play in the order they were
  // added.
  HallFacade::DoNextTask(false);
}

void HallHomeBtnController::AddTask(bool won) {
  maskNode->SetActive(true);
  for (const std::string_view notice : AnimationNotices(won)) {
    HallFacade::AddTask(
        {this, [notice] { IsAnnouncement(notice) ? Announce(notice) : HallFacade::SendOrSkip(notice); }});
  }
  // Comes after the last animation: the player gets control back, and the buttons' loops start.
  const auto startLoops = [this] {
    DisableMaskNode();
    Announce(NOTICE_PLAY_LOOP.name);
  };
  HallFacade::AddTask({this, startLoops});
}

void HallHomeBtnController::ViewTask(bool won) {
  for (const std::string_view notice : WindowNotices(won)) {
    // A notice still waiting is not queued twice: if the activities change twice before its turn,
    // the second insert fails and the step is skipped. Once sent, it may be queued again.
    if (!hasShownWindowList.insert(notice).second) continue;
    const auto show = [this, notice] {
      DisableMaskNode();
      // Still pending while it is sent: a listener that saves the activities must not queue itself again.
      HallFacade::SendOrSkip(notice);
      hasShownWindowList.erase(notice);
    };
    HallFacade::AddTask({this, show});
  }
}

void HallHomeBtnController::OnActivityInfoChange(std::optional<bool> fromQuiz) {
  // The optional is tested for presence, so a notice carrying false is ignored just like one
  // carrying true. Before InitUI has run there is no queue to add to.
  if (fromQuiz || !isInitUI) return;
  // Has to be read before ViewTask adds steps. A queue that is already busy reaches the new ones
  // by itself, while an idle one needs a start.
  const bool wasIdle = !HallFacade::HasTodoTask();
  ViewTask(HasJustWon());
  if (wasIdle) HallFacade::DoNextTask(false);
}

}  // namespace tovik

namespace tovik {

void HallHomeBtnController::ViewAddTask(bool, const Args& body) {
  for (const auto notice : {NOTICE_OPEN_RATEGUIDE_WINDOW, NOTICE_OPEN_PIGGYCOLLECT_WINDOW}) {
    // The body is copied into the step, which may run after the caller's arguments are gone.
    HallFacade::AddTask({this, [notice, body] { SendNotification(notice, body); }});
  }
}

void HallHomeBtnController::OnActivityOpenChange(const Args& body) {
  ViewAddTask(HasJustWon(), body);
  HallFacade::DoNextTask(true);
}

}  // namespace tovik
