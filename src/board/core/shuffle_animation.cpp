/*
 * Glides an item to its new cell in a shuffle, 0.3 s of pause and 1 s of movement, after which the
 * component removes itself.
 */
#include "board/core/shuffle_animation.h"

#include "framework/constants/notices/board.h"

namespace tovik {
namespace {

constexpr float kPause = 0.3f, kGlide = 1, kOvershoot = 1.56f;
/// Mid-way, where the change of the drawing order is least noticed.
constexpr float kResortTime = 0.75f;

}  // namespace

TOVIK_COMPONENT(ShuffleAnimation);

void ShuffleAnimation::ShuffleWith(Ref<Slot> targetSlot, Ref<Shape> shape) {
  _targetSlot = targetSlot;
  _shape = shape;
  _increaseRequested = true;
  tween::Sequence()
      .SetTarget(node)
      .AppendInterval(kPause)
      .Append(tween::LocalMove(node, targetSlot->node->LocalPosition(), kGlide).SetEase(Ease::InOutBack, kOvershoot))
      .InsertCallback(kResortTime, this,
                      [shape] {
                        // Runs 0.45 s into the glide. The base version reads the row from the
                        // item's `slot`, so the new cell must be set by now.
                        shape->UpdateSortingOrder();
                        SendNotification(NOTICE_OPEN_UPDATEGROUPS, false);
                      })
      .OnComplete(this, [this] { AnimationCompleted(); });
}

void ShuffleAnimation::AnimationCompleted() {
  _increaseRequested = false;
  DestroyComponent();
}

}  // namespace tovik
