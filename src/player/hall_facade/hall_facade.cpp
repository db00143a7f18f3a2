/*
 * Leads the player from the login into a level or the hall, and gives the game one shared queue of
 * popups. `Init` names the main models, has the models built and then listens for the events
 * answer; `StartFromLogin` picks the first scene by the current level. Adding a task only queues
 * it, while the `AddTodoTask` calls also start the queue. A task must see to it that the queue is
 * released when it ends, or the tasks behind it keep waiting.
 */
#include "player/hall_facade/hall_facade.h"

#include "ads/analytics/bi_client_log.h"
#include "engine/storage/store.h"
#include "framework/constants/codes.h"
#include "framework/framework.h"
#include "player/activity_info/activity_info_model.h"
#include "player/document/user_info_model.h"
#include "player/layers/ab_strategy_model.h"
#include "player/popup_queue/task_queue.h"
#include "player/red_paper/red_paper_config_model.h"
#include "player/running/game_running_data.h"
#include "rules/resources/resource_preloader.h"
#include "shell/bridge/sdk_interface.h"
#include "shell/loading/game_loading_scene.h"
#include "shell/network/protocol_config.h"
#include "shell/network/tcp.h"

namespace tovik {
namespace {

constexpr int kFacadeCreatedEvent = 99990051;

void PrepareFirstLevel() {
  constexpr char kDoneKey[] = "isFirstSetLevelTime";
  // Any stored text counts as done, even the word "false". The mark is flushed before the level
  // times are set, so a later start does not set them again.
  if (!Store::GetString(kDoneKey).empty()) return;
  Store::SetString(kDoneKey, "false");
  Store::Flush();
  RedPaperConfigModel::Instance().SetLevelTimes(1);
}

}  // namespace

HallFacade::HallFacade() : UnityFacade(std::string(kFacadeKey)) {
  SDKInterface::sendBiLog(kFacadeCreatedEvent);
  taskQueue();
}

TaskQueue& HallFacade::taskQueue() {
  // Never freed: windows closed while the game ends still release it.
  static TaskQueue& queue = *new TaskQueue;
  return queue;
}

void HallFacade::UpdateEvents(const Json& data) {
  // A refused answer leaves the events and the stored quiz as they were; so does an accepted one
  // without "quiz" for the quiz.
  if (data.GetInt("code") != 0) return;
  ActivityInfoModel::Instance().Parse(data.Find("event_list"));
  if (data.Has("quiz")) Store::SetString("quiz", data["quiz"].Dump());
}

void HallFacade::Init() {
  HallFacade& facade = Instance();
  GameSetting::init();
  ResourcePreloader::PreloadCommonSounds(ResourcePreloader::commonSound());
  // Filled before `ModelManager::Init`, so that a model asking `HallFacade::GetModel` during its
  // own set-up finds the name instead of getting null.
  modelDic = {{typeid(UserInfoModel), std::string(UserInfoModel::kName)},
              {typeid(ActivityInfoModel), std::string(ActivityInfoModel::kName)},
              {typeid(GameRunningData), std::string(GameRunningData::kName)}};
  ModelManager::Init();
  facade.Listen(ProtocolConfig::NoticeOf("profile_events"), UpdateEvents);
}

void HallFacade::StartFromLogin() {
  if (!TCP::IsConnected()) {
    ABStrategyModel::Instance().SetDataValue("isNew", false);
    ABStrategyModel::Instance().Save();
  }
  // `currentLevel` is the next level to play, so 1 means that no main level has been won yet.
  if (UserInfoModel::Instance().currentLevel() == 1) {
    PrepareFirstLevel();
    GameLoadingScene::ShowGame(SwitchSceneData(true, LoadingType::login));
  } else {
    GameLoadingScene::ShowHall(SwitchSceneData(false, LoadingType::login));
  }
}

void HallFacade::EnterGame(const SwitchSceneData& request) {
  instanceScene = nullptr;
  GameSetting::fadeOutClip();
  // Popups still waiting were meant for the hall, so they are dropped before the loading screen
  // takes over.
  ClearTodoTask();
  GameLoadingScene::ShowGame(request);
}

void HallFacade::TrySendAdBILog() {
  constexpr int kDaySeconds = 86400, kAdvertisements = 7, kLevel = 35;
  const int firstLogin = Store::GetInt("firstLoginTime");
  // The first day is 24 hours from the first login, not a calendar day: 86399 seconds later still
  // counts, 86400 does not. A value below 1 means no login time or a report already sent.
  const bool isFirstDay = firstLogin >= 1 && GlobalFunc::CurrentTimeMillis() / 1000 - firstLogin < kDaySeconds;
  if (!isFirstDay || Store::GetInt("watchReward") < kAdvertisements) return;
  if (UserInfoModel::Instance().currentLevel() < kLevel) return;

  BIClientLog::SendOperatingLog(KvConst::BIOperatingRoot::LEVEL_AD_RNOUGH, {KvConst::BIOperatingRoot::LEVEL_AD_RNOUGH});
  // -1 fails the `firstLogin >= 1` test from now on, which is what keeps the report to a single
  // time.
  Store::SetInt("firstLoginTime", -1);
  Store::SetInt("watchReward", -1);
  Store::Flush();
}

void HallFacade::AddTask(Callback<> task) { taskQueue().AddTask(std::move(task)); }

void HallFacade::AddTask(std::vector<Callback<>> tasks) {
  for (Callback<>& task : tasks) AddTask(std::move(task));
}

void HallFacade::AddNoticeTask(std::string notice, Args body) {
  // Listeners are looked up when the task's turn comes, not when it is added, so a window may
  // register in between.
  AddTask({kNoOwner, [notice = std::move(notice), body = std::move(body)] { SendOrSkip(notice, body); }});
}

void HallFacade::SendOrSkip(std::string_view notice, const Args& body) {
  if (EventManager::Instance().HasListener(notice)) {
    Instance().SendNotification(notice, body);
  } else {
    // With no listener nobody would release the queue, so it moves on from here.
    DoNextTask(true);
  }
}

void HallFacade::AddTodoTask(Callback<> task) {
  AddTask(std::move(task));
  DoNextTask(false);
}

void HallFacade::AddTodoTask(std::vector<Callback<>> tasks) {
  // All tasks are queued before the start, so a first task that releases at once already finds the
  // second.
  AddTask(std::move(tasks));
  DoNextTask(false);
}

void HallFacade::DoNextTask(bool isForce) { taskQueue().DoNext(isForce); }

Callback<> HallFacade::ReleaseOnce() {
  // A second release would push the queue past the popup that the first one let in, so `done`
  // swallows repeated calls.
  const auto release = [done = false]() mutable {
    if (!std::exchange(done, true)) DoNextTask(true);
  };
  return {kNoOwner, release};
}

Callback<bool> HallFacade::HoldQueue() { return taskQueue().Hold(); }

void HallFacade::ClearTodoTask() { taskQueue().ClearTodoTask(); }

bool HallFacade::HasTodoTask() { return !taskQueue().IsEmpty(); }

}  // namespace tovik
