/*
 * Flies one booster icon: it pops up from nothing above a place in the world, rises, fades and
 * hides itself. `PlayCollectAni` resets the node, then turns the step table into one tween
 * sequence. Hiding at the end also frees the cell, since the manager reuses inactive ones.
 */
#include "activities/daily_challenge/daily_collect_cell.h"

#include "engine/animation/tween.h"
#include "engine/templates/binder.h"

namespace tovik {
namespace {

// Heights are in cells.
constexpr float kStartHeight = 0.5f;
constexpr float kRestSeconds = 0.5f;

struct Stretch {
  float rise, scale, alpha, seconds;
};

constexpr Stretch kFlight[] = {
    {0.5f, 0.5f, 1, 0.2f},  {0.25f, 0.25f, 1, 0.1f}, {0.25f, 0.5f, 1, 0.1f},
    {1.25f, 0.5f, 1, 0.2f}, {1.25f, 0.5f, 0, 0.2f},
};

}  // namespace

TOVIK_COMPONENT(DailyCollectCell);

void DailyCollectCell::Bind(Binder& bind) { bind("image", image); }

void DailyCollectCell::PlayCollectAni(std::string_view icon, Vec3 slotPos) {
  float y = slotPos.y + kStartHeight;
  image->SetSprite(icon);
  node->SetPosition({slotPos.x, y, slotPos.z});
  node->SetScale(0);
  node->SetAlpha(1);
  SetActive(true);

  const Tween flight = tween::Sequence();
  for (const auto& [rise, scale, alpha, seconds] : kFlight) {
    // `y` runs on from step to step, so the icon climbs to 0.5, 0.75, 1, 2.25 and 3.5 above its
    // start.
    y += rise;
    flight.Append(tween::MoveY(node, y, seconds))
        .Join(tween::Scale(node, scale, seconds))
        .Join(tween::FadeGroup(node, alpha, seconds));
  }
  flight.AppendInterval(kRestSeconds).OnComplete(this, [this] { SetActive(false); });
}

}  // namespace tovik
