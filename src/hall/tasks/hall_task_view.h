#pragma once

#include <array>
#include <optional>

#include "engine/ui/recycling_list.h"
#include "engine/ui/text.h"
#include "framework/views/view_component.h"

namespace tovik {

class CountDownTimer;
class HallTaskModel;
class TaskGiftBar;
class UserInfoModel;

/// The hall's page of daily tasks. Below the tasks' start level it is locked for the whole visit.
class HallTaskView final : public ViewComponent {
 public:
  void Init(const Args& args = {}) override;
  /// Begins the new day itself, and then draws it.
  void ChangeDay();
  /// Draws a day that the task model has already begun.
  void ChangeDay(const Json& object);
  /// Draws the points and the list, unless another page than this one was turned to.
  void UpdateUI(std::optional<int> page = std::nullopt);
  /// Counts down to the end of the local day.
  void SetCountDown();

 private:
  enum Layer { kLocked, kOpen };

  void Bind(Binder& bind) override;
  /// For developers: holding A and pressing S fills the bar, as a claim would.
  void OnUpdate() override;
  void OnClickHelpBtn();

  HallTaskModel* hallTaskModel = nullptr;
  Ref<TaskGiftBar> giftBar;
  Ref<RecyclingList> ScrollView;
  Ref<CountDownTimer> countDownTimer;
  std::array<Ref<Node>, 2> stateLayers;
  UserInfoModel* userModel = nullptr;
  Ref<Text> lowLevelText;
};

}  // namespace tovik
