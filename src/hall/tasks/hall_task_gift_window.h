#pragma once

#include <string>
#include <vector>

#include "ads/analytics/bi_client_log.h"
#include "framework/views/gift_box_window.h"
#include "player/props/prop_info.h"

namespace tovik {

class HallTaskModel;

/// Opens a gift of the daily tasks. Arguments: the gift's index, where its box is in the world, and "click" or "auto".
/// However it closes, it sends NOTICE_TASK_UPDATE_GIFT; a gift that was not claimed keeps waiting.
class HallTaskGiftWindow final : public GiftBoxWindow {
 public:
  static constexpr std::string_view resourceFile = "prefabs/hall_prefabs/task_gift";

 private:
  void Bind(Binder& bind) override;
  void OnShow(const Args& args) override;
  void OnClose() override;
  void OnUnwrap() override;
  void OnClickClaimBtn();

  std::vector<Ref<Animator>> giftPackages;
  HallTaskModel* _hallTaskModel = nullptr;
  int _giftIndex = 0;
  /// Describes the gift to the analytics.
  std::vector<BIValue> rewardData;
  /// "click" or "auto".
  std::string _type;
  std::vector<PropInfo> _props;
  Ref<Node> propList, celebration;
  bool isClaimed = false;
};

}  // namespace tovik
