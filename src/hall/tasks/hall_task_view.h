#pragma once

#include "engine/ui/recycling_list.h"
#include "engine/ui/text.h"
#include "framework/views/view_component.h"

namespace tovik {

class CountDownTimer;
class TaskGiftBar;

/// The hall's page of daily tasks. Below the tasks' start level it is locked for the whole visit.
class HallTaskView final : public ViewComponent {
 public:
  void Init(const Args& args = {}) override;

 private:
  void Bind(Binder& bind) override;
  void ShowDay();
  void ChangeDay();
  void UpdateUI();
  void OnClickHelpBtn();

  Ref<Node> lockedLayer, openLayer;
  Ref<Text> lowLevelText;
  Ref<TaskGiftBar> giftBar;
  Ref<RecyclingList> list;
  Ref<CountDownTimer> countDownTimer;
};

}  // namespace tovik
