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
  /// The page has opened: notes the points and places the glow on the bar.
  void Open();
  /// Places the gifts and draws them anew.
  void ShowGifts();
  /// Draws the gifts whose state changed since they were last drawn. A gift that `justReached` opens shortly.
  void UpdateGift(bool justReached = false);
  /// Shows the points at once.
  void ShowPoints();
  /// Brings claimed points from that place in the world, and then fills the bar.
  void FlyLightning(Vec3 from);
  void OpenGiftFinish();
  /// Fills the bar up to today's points, opening each gift that it reaches.
  void AddActive();

 private:
  void Bind(Binder& bind) override;
  void ShowPointsText();
  void OnLightningArrived();
  /// Marks one locked gift that so many points reach, and opens it shortly.
  void ReachGift(float points);
  void OpenGift(int index, const char* how);
  void OnClickGiftBtn(int index);
  void ShowGiftDetail(int index);
  void HideGiftDetail();

  Ref<Text> ActiveCurrentText;
  Ref<Image> ActiveSlider;
  Ref<Animator> flashAni;
  std::vector<Ref<Node>> progressVerticalBars;
  std::vector<Ref<Text>> progressScores;
  std::vector<Ref<Animator>> giftPackages;
  Ref<Node> giftDetail, giftDetailTail, giftDetailProps;
  /// The gift states last drawn; none stands for `normalString`, a gift not drawn yet.
  std::array<std::optional<HallTaskModel::Gift>, HallTaskModel::kGifts> _giftState;
  int _currentActive = 0;
  float progressW = 0;
  static constexpr std::string_view normalString = "-1";
  /// The bar's lightning, and the look of the copies that fly to it.
  Ref<Node> lightning, flyingLightning;
  Ref<Node> mask;
  std::vector<Ref<Node>> lightningStack;
  /// A reward of the bubble, and the rewards made of it so far.
  Ref<Node> propTran;
  std::vector<Ref<Node>> _propTrans;
  static constexpr std::array<const char*, 4> names = {"Animation_task_reward_Standby", "Animation_task_reward_open",
                                                       "task_reward_Standby", "task_reward_open"};
  [[maybe_unused]] int nowIndex = 0;
  bool fillOpenedGift = false;
};

}  // namespace tovik
