#pragma once

#include "engine/scene/component.h"
#include "player/props/prop_info.h"

namespace tovik {

class Text;

/// One day of the login calendar. It begins as a day to come, whose reward is a secret.
class DailyRewardCell final : public Component {
 public:
  void ShowFuture(int day);
  void ShowToday();
  void ShowPast(int day);
  /// Today's, once claimed: it keeps its caption and reward.
  void ShowClaimed();
  /// The day after the one just claimed.
  void ShowNext();
  void SetReward(const PropInfo& reward);
  void SetEnvelope(bool hasEnvelope) { redbag_icon->SetActive(hasEnvelope); }

 private:
  void Bind(Binder& bind) override;
  void SetLook(Ref<Node> background, std::string_view caption);
  void SetBackground(Ref<Node> background);

  Ref<Node> nodeProp, greenBg, brownBg, whiteBg, yes_check, redbag_icon, unknownBoxs, blue_box;
  Ref<Text> days_label;
};

}  // namespace tovik
