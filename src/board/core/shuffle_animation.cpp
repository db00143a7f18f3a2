#include "board/core/shuffle_animation.h"

#include "framework/constants/notices/board.h"

namespace tovik {
namespace {

constexpr float kPause = 0.3f, kGlide = 1, kOvershoot = 1.56f;
/// Mid-way, where the change of the drawing order is least noticed.
constexpr float kResortTime = 0.75f;

}  // namespace

void ShuffleAnimation::ShuffleWith(Ref<Slot> targetSlot, Ref<Shape> shape) {
  const Ref<Node> node = shape->node;
  const Vec3 from = node->LocalPosition();
  targetSlot->SetShape(shape, false);
  node->SetLocalPosition(from);
  tween::LocalMove(node, targetSlot->node->LocalPosition(), kGlide)
      .SetDelay(kPause)
      .SetEase(Ease::InOutBack, kOvershoot);
  shape->Later(kResortTime, [shape] {
    shape->UpdateSortingOrder();
    SendNotification(NOTICE_OPEN_UPDATEGROUPS, false);
  });
}

}  // namespace tovik
