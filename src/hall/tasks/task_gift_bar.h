#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "player/tasks/hall_task_model.h"

namespace tovik {

/// The bar of today's points with its three gifts. It covers the page from a claim until the bar has filled or, if that
/// opened a gift, until the gift's window has closed.
class TaskGiftBar final : public Component {
 public:
  /// Places the gifts and draws them anew.
  void ShowGifts();
  /// Shows the points at once.
  void ShowPoints();
  /// Brings claimed points from that place in the world, and then fills the bar.
  void FlyLightning(Vec3 from);
  void OpenGiftFinish();

 private:
  void Bind(Binder& bind) override;
  void ShowPointsText();
  void OnLightningArrived();
  void AddActive();
  /// Marks one locked gift that so many points reach, and opens it shortly.
  void ReachGift(float points);
  void UpdateGift(bool justReached = false);
  void OpenGift(int index, const char* how);
  void OnClickGiftBtn(int index);
  void ShowGiftDetail(int index);
  void HideGiftDetail();

  Ref<Text> ActiveCurrentText;
  Ref<Image> ActiveSlider;
  Ref<Animator> flashAni;
  Ref<Node> lightning, flyingLightning, mask, giftDetail, giftDetailTail, giftDetailProps;
  std::vector<Ref<Node>> progressVerticalBars;
  std::vector<Ref<Text>> progressScores;
  std::vector<Ref<Animator>> giftPackages;

  std::array<std::optional<HallTaskModel::Gift>, HallTaskModel::kGifts> drawnStates;
  bool fillOpenedGift = false;
};

}  // namespace tovik
