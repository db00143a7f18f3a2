#pragma once

#include <map>
#include <optional>
#include <string>
#include <typeindex>

#include "engine/scene/routine.h"
#include "framework/facade/unity_facade.h"
#include "framework/models/model_manager.h"
#include "player/running/switch_scene_data.h"

namespace tovik {

class HallMainScene;
class TaskQueue;

/// Builds the models, leads into and out of the hall, and owns the hall's popup queue.
class HallFacade final : public UnityFacade, public Singleton<HallFacade> {
 public:
  static constexpr std::string_view kFacadeKey = "Hall";

  HallFacade();

  /// Once, at start-up.
  static void Init();
  /// One of the three models most asked for: `UserInfoModel`, `ActivityInfoModel` or `GameRunningData`. None for
  /// another class, or before `Init`.
  template <class T>
  static T* GetModel() {
    const auto name = modelDic.find(typeid(T));
    return name == modelDic.end() ? nullptr : tovik::GetModel<T>(name->second);
  }
  /// Takes the running events from the server's answer to "profile_events".
  static void UpdateEvents(const Json& data);
  /// The first switch after the login: into level 1 for a new player, else to the hall.
  static void StartFromLogin();
  /// Replaces the scene with the hall, over several frames. For the loading screen. The hall's own code, which builds
  /// its scene, defines it (hall/scene/hall_start.cpp).
  static void Start(const Callback<>& finish);
  /// The hall's pages and bars, one a frame, on the shown hall scene; then `cal`.
  static Routine LoadHallNeedPrefab(Callback<> cal);
  /// Makes the windows that the hall opens first, hidden.
  static void PreLoadHallUI();
  static void EnterGame(const SwitchSceneData& request);

  /// Reports, once, a player who has come far and watched many advertisements on the first day.
  static void TrySendAdBILog();

  // The popup queue; see `TaskQueue` and `QueuedWindow`.

  static void AddTask(Callback<> task);
  /// In their order.
  static void AddTask(std::vector<Callback<>> tasks);
  /// A task that sends a notice, whose listener releases the queue. It is passed over if nobody listens.
  static void AddNoticeTask(std::string notice, Args body = {});
  /// With the values of the notice's payload.
  template <class... Payload, class... Values>
  static void AddNoticeTask(const Notice<Payload...>& notice, Values&&... values) {
    AddNoticeTask(std::string(notice.name), NoticeBody(notice, std::forward<Values>(values)...));
  }
  /// For a task's own code: sends the notice, or releases the queue if nobody listens.
  static void SendOrSkip(std::string_view notice, const Args& body = {});
  /// Adds the task and starts the queue.
  static void AddTodoTask(Callback<> task);
  static void AddTodoTask(std::vector<Callback<>> tasks);
  static void DoNextTask(bool isForce);
  /// Releases the queue at its first call only.
  static Callback<> ReleaseOnce();
  /// See `TaskQueue::Hold`.
  static Callback<bool> HoldQueue();
  static void ClearTodoTask();
  static bool HasTodoTask();

  static void SaveEnterData(const SwitchSceneData& request) { enterData = request; }
  static void SetBeforeData(std::map<int, int> grants) { beforeData = std::move(grants); }

  /// The hall's popups, for as long as the game runs.
  static TaskQueue& taskQueue();
  /// Model class to model name, filled by `Init`.
  static inline std::map<std::type_index, std::string> modelDic;

  /// While the hall is shown.
  static inline Ref<HallMainScene> instanceScene;
  /// The level-start window's request, while an advertisement's reward is shown before the level.
  static inline SwitchSceneData enterData;
  /// Prop id to count: what the next level starts with. The level takes it.
  static inline std::optional<std::map<int, int>> beforeData;
};

}  // namespace tovik
