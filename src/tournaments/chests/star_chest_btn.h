#pragma once

#include "engine/animation/tween.h"
#include "engine/ui/image.h"
#include "tournaments/chests/chest_btn_base.h"

namespace tovik {

/// The star chest on the home page. After a won level it starts from the count before that level, and catches up as
/// the stars land.
class StarChestBtn final : public ChestBtnBase {
 public:
  static inline Ref<StarChestBtn> Instance;

  /// The goal shown.
  int maxStarCount = 0;

  /// The count shown, "/" and the goal.
  Ref<Text> labelStarCount() const { return label; }

 private:
  void Bind(Binder& bind) override;
  void OnCreate() override;

  void SetShowData();
  void ShowCount();
  void GainStar();
  void OnClick();

  int cacheStarCount = 0;
  /// The punch of the button as a star lands.
  Tween tween;
  Ref<Image> fill;
  Ref<Node> partice, levelBtnTrans;
};

}  // namespace tovik
