/*
 * Moves a count in two stages: it rises, grows and fades in at the start, squashes and rests
 * there, then flies along a curve to the end. Bind lets a template tune each number; Fly sets the
 * first pose, returns the opening sequence and starts the flight when that completes. The flight
 * reads its numbers through this object, which therefore has to outlive the opening.
 */
#include "hall/flights/count_fly_in.h"

#include "engine/render/drawable.h"
#include "engine/templates/binder.h"

namespace tovik {

void CountFlyIn::Bind(Binder& bind) {
  // Each value is looked up in the template under the name of its field.
  for (auto [name, field] : {std::pair("start_Y_offset", &start_Y_offset),
                             {"start_Y_time", &start_Y_time},
                             {"start_scale", &start_scale},
                             {"start_scale_time", &start_scale_time},
                             {"start_alpha", &start_alpha},
                             {"start_alpha_time", &start_alpha_time},
                             {"mid_wait_time", &mid_wait_time},
                             {"mid_scale_Y1", &mid_scale_Y1},
                             {"mid_scale_Y1_time", &mid_scale_Y1_time},
                             {"mid_scale_Y2", &mid_scale_Y2},
                             {"mid_scale_Y2_time", &mid_scale_Y2_time},
                             {"duration", &duration},
                             {"scale_Y1", &scale_Y1},
                             {"scale_Y1_time", &scale_Y1_time},
                             {"scale_Y2", &scale_Y2},
                             {"scale_Y2_time", &scale_Y2_time},
                             {"scale_X1", &scale_X1},
                             {"scale_X1_time", &scale_X1_time},
                             {"scale_X2", &scale_X2},
                             {"scale_X2_time", &scale_X2_time}}) {
    bind(name, *field);
  }
}

Tween CountFlyIn::Fly(Owner owner, const Way& way, Action onArrive) const {
  const Ref<Node> node = way.node;
  // The three points are read once, so moving those nodes later does not bend a flight under way.
  const Vec3 start = way.start->Position(), mid = way.mid->Position(), end = way.end->Position();
  node->SetPosition(start - Vec3{0, start_Y_offset, 0});
  node->SetScale(start_scale);
  for (const Ref<Drawable> part : {way.icon, way.text}) part->SetAlpha(start_alpha);
  node->SetActive(true);

  const auto flight = [=, this, onArrive = std::move(onArrive)] {
    node->SetPosition(start);
    // The squash runs beside the flight, not before it. By default it takes 0.05 + 0.05 + 0.1 +
    // 0.1 = 0.3 of the flight's 0.4 seconds.
    tween::Sequence()
        .Append(tween::ScaleY(node, scale_Y1, scale_Y1_time))
        .Append(tween::ScaleY(node, scale_Y2, scale_Y2_time))
        .Append(tween::ScaleX(node, scale_X1, scale_X1_time))
        .Append(tween::ScaleX(node, scale_X2, scale_X2_time));
    const auto place = [node, start, mid, end](float t) {
      // A quadratic Bezier curve in x, where mid pulls the path without being touched. With x of
      // 0, -1 and 4, halfway gives 0.25 * 0 + 0.5 * -1 + 0.25 * 4 = 0.5, so the count first swings
      // back a little.
      node->SetPosition({(1 - t) * (1 - t) * start.x + 2 * t * (1 - t) * mid.x + t * t * end.x, start.y, start.z});
    };
    return tween::Value(0, 1, duration, owner, place).SetEase(Ease::Linear).OnComplete(owner, onArrive);
  };
  // Fades, rise and growth run together, then comes the squash. Its time is taken off the pause:
  // 0.5 - 0.1 - 0.1 leaves 0.3 seconds of rest, and max() keeps that from going below zero when
  // the squash is longer.
  return tween::Sequence()
      .Append(tween::Fade(way.icon, 1, start_alpha_time))
      .Join(tween::Fade(way.text, 1, start_alpha_time))
      .Join(tween::Move(node, start, start_Y_time))
      .Join(tween::Scale(node, 1, start_scale_time).SetEase(Ease::OutBack))
      .Append(tween::ScaleY(node, mid_scale_Y1, mid_scale_Y1_time))
      .Append(tween::ScaleY(node, mid_scale_Y2, mid_scale_Y2_time))
      .AppendInterval(std::max(0.f, mid_wait_time - mid_scale_Y1_time - mid_scale_Y2_time))
      .OnComplete(owner, flight);
}

}  // namespace tovik
