#pragma once

#include "engine/engine.h"
#include "framework/constants/code_types.h"

namespace tovik {

/// What a spin brings whatever it wins. Use `<SpinBonus/>` in a template.
class SpinBonusStrip final : public Component {
 public:
  /// For the next spin of the running level; hides the strip when that brings nothing.
  void Show(KvConst::LuckySpinType kind);

 private:
  void Bind(Binder& bind) override;

  /// Rocket, bomb, disco ball, moves.
  std::vector<Ref<Node>> slots;
};

}  // namespace tovik
