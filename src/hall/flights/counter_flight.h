#pragma once

#include "engine/animation/tween.h"
#include "engine/scene/node.h"
#include "engine/scene/timer.h"

namespace tovik {

/// Icons that appear in a cluster, one after another, and fly to a counter above all windows. A scene switch ends a
/// flight silently, so grant first and let the flight only show it.
///
///     CounterFlight{.sprite = "icon_star", .count = 3, .from = start, .to = chest,
///                   .onArrive = {this, [this](int) { Bump(chest); }}}.Start();
struct CounterFlight {
  /// Fills the pools, so that the first flight makes nothing.
  static void Prepare();
  /// The label's movement and each icon's, for an owner that ends them early.
  std::vector<Tween> Start() const;

  std::string sprite;
  int count = 1;
  /// What the icons and the label are drawn in: the hall's, so that they pass over both bars and a window opened
  /// meanwhile covers them.
  Ref<Node> layer;
  /// In the world.
  Vec3 from;
  Ref<Node> to;
  /// The icons turn like coins.
  bool spins = false;
  /// Of the way itself; each icon first takes half a second to appear.
  float seconds = 2;
  Ease ease = Ease::InBack;
  /// With the icon's number, from 0.
  Callback<int> onArrive;
  /// After the last has arrived.
  Callback<> onFinish;
};

/// A label such as "+3" that grows in at `from` over a second, rises a unit over three and fades out as it ends, then
/// goes back to its pool. It is drawn in `layer`, as a flight is.
Tween RaiseLabel(std::string_view text, Vec3 from, Ref<Node> layer);
/// The dip of a counter that something has reached. It takes the place of the one before.
Tween Bump(Ref<Node> counter);
/// A short glitter at the node; the timer puts it away.
Timer Sparkle(Ref<Node> at);

}  // namespace tovik
