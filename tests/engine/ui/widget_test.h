#pragma once

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"

namespace tovik {

/// Shows widgets on a canvas and works them as a player would.
class WidgetTest : public testing::Test {
 protected:
  static void Show(std::string_view xml) {
    Template::FromText(fmt::format("<Canvas>{}</Canvas>", xml)).Instantiate();
    Loop::Step();
  }

  template <class T>
  static Ref<T> Find(std::string_view name) {
    return Scene::Find(name, Search::All)->Get<T>();
  }
  static Vec2 PointOf(std::string_view name) { return Camera::WorldToScreen(Scene::Find(name)->Position()); }
  static void Settle() { Loop::RunUntil(Input::IsIdle, 5); }

  static void Tap(Vec2 point) {
    Input::Tap(point);
    Settle();
  }
  static void Tap(std::string_view name) { Tap(PointOf(name)); }

  /// In ten frames; without `fling`, the finger rests before it is lifted.
  static void Drag(Vec2 from, Vec2 by, bool fling = false) {
    Input::PointerDown(from);
    for (int step = 1; step <= 10; ++step) {
      Loop::Step();
      Input::PointerMove(from + by * (step / 10.f));
    }
    Loop::Run(fling ? 0 : 0.5);
    Input::PointerUp(from + by);
    Settle();
  }

  std::vector<std::string> log;
  using Log = std::vector<std::string>;
};

}  // namespace tovik
