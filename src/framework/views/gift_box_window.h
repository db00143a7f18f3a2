#pragma once

#include "engine/animation/animator.h"
#include "framework/views/base_window.h"

namespace tovik {

/// A window that opens a gift box: the box flies in from where it was tapped and bursts open, and then what it holds
/// rises and the claim button grows. A kind of it picks the box, shows what it holds in `OnUnwrap`, and has the nodes
/// `giftObj` (what it holds) and `claimObj`.
class GiftBoxWindow : public BaseWindow {
 protected:
  void Bind(Binder& bind) override;
  /// Shows `box` and flies it in from the world point `from`. It opens when it lands, if the window still shows.
  void FlyIn(Ref<Animator> box, Vec3 from);
  /// The box is opening: show what it holds under `giftObj`.
  virtual void OnUnwrap() = 0;

  Ref<Node> claimObj, giftObj;

 private:
  void Unwrap();

  Ref<Animator> box;
};

}  // namespace tovik
