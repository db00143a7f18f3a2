/*
 * Plays the short life of one floating icon: placed above a cell, it rises in pulses, fades out,
 * rests unseen and then hands itself back to DailyCollectManager. Cells are reused, so each run
 * first sets alpha, position and scale again, as the last one left the icon faded and high up. The
 * heights and times are fields that a template can set through Bind.
 */
#include "rules/daily_collect/daily_collect_cell.h"

#include "engine/animation/tween.h"
#include "engine/templates/binder.h"
#include "rules/daily_collect/daily_collect_manager.h"

namespace tovik {
namespace {

// The icon has already faded to nothing when this wait begins; it only delays the return to the
// pool.
constexpr float kRestSeconds = 0.5f;

}  // namespace

TOVIK_COMPONENT(DailyCollectCell);

void DailyCollectCell::Bind(Binder& bind) {
  bind("image", image);
  // Pointers are listed, not values, so that bind receives the fields themselves and not copies
  // held by the list.
  for (auto [name, field] : {std::pair{"startY", &startY},
                             {"scaleMaxY_1", &scaleMaxY_1},
                             {"scaleMinY", &scaleMinY},
                             {"scaleMaxY_2", &scaleMaxY_2},
                             {"endY", &endY},
                             {"startScale", &startScale},
                             {"maxScale_1", &maxScale_1},
                             {"minScale", &minScale},
                             {"maxScale_2", &maxScale_2},
                             {"maxScale_Time_1", &maxScale_Time_1},
                             {"minScale_Time", &minScale_Time},
                             {"maxScale_Time_2", &maxScale_Time_2},
                             {"goEnd_time", &goEnd_time},
                             {"disappear", &disappear}}) {
    bind(name, *field);
  }
}

void DailyCollectCell::PlayCollectAni(Vec3 slotPos) {
  const float y0 = slotPos.y + startY;
  node->SetAlpha(1);
  node->SetPosition({slotPos.x, y0, slotPos.z});
  node->SetScale(startScale);
  // Each height builds on the one before. With the default fields and a slot at 0, the icon starts
  // at 0.5 and passes 1, 1.25, 1.5 and 2.75 before it ends at 4.
  const float y1 = y0 + scaleMaxY_1, y2 = y1 + scaleMinY, y3 = y2 + scaleMaxY_2, y4 = y3 + endY * (1 - disappear);
  // Ends any sequence still running on this node, which would otherwise move it against the new
  // one; SetTarget below is what ties the sequence to the node.
  tween::Kill(node);
  tween::Sequence()
      .Append(tween::MoveY(node, y1, maxScale_Time_1))
      .Join(tween::Scale(node, maxScale_1, maxScale_Time_1))
      .Append(tween::MoveY(node, y2, minScale_Time))
      .Join(tween::Scale(node, minScale, minScale_Time))
      .Append(tween::MoveY(node, y3, maxScale_Time_2))
      .Join(tween::Scale(node, maxScale_2, maxScale_Time_2))
      .Append(tween::MoveY(node, y4, goEnd_time * (1 - disappear)))
      .Append(tween::MoveY(node, y4 + endY * disappear, goEnd_time * disappear))
      .Join(tween::FadeGroup(node, 0, goEnd_time * disappear))
      .AppendInterval(kRestSeconds)
      .OnComplete(this, [this] { Remove(); })
      .SetTarget(node);
}

void DailyCollectCell::Remove() {
  if (const Ref<DailyCollectManager> manager = DailyCollectManager::Instance) {
    manager->RemoveOneCell(this);
  } else {
    SetActive(false);
  }
}

}  // namespace tovik
