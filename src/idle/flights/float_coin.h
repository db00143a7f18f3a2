#pragma once

#include "engine/engine.h"

namespace tovik {

class Text;

/// What a brick has paid, shown where it was placed. It only shows the amount; the screen lifts it and lets it go.
class FloatCoin final : public Component {
 public:
  /// `point` is in its parent's units.
  void SetData(Vec2 point, std::string_view amount);
  /// Its own animation simply ends.
  void OnAnimationEnd() {}

 private:
  void Bind(Binder& bind) override;
  void OnCreate() override;

  Ref<Animator> animator;
  Ref<Text> text_coin;
};

}  // namespace tovik
