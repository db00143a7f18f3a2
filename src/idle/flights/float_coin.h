#pragma once

#include "engine/engine.h"

namespace tovik {

class Text;

/// What a brick has paid, rising from where it was placed. It only shows the amount, and then destroys itself.
class FloatCoin final : public Component {
 public:
  /// `point` is in its parent's units.
  void SetData(Vec2 point, std::string_view amount);

 private:
  void Bind(Binder& bind) override;

  Ref<Text> text_coin;
};

}  // namespace tovik
