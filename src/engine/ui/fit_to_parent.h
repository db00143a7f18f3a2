#pragma once

#include "engine/templates/binder.h"

namespace tovik {

/// Scales its node evenly so that it covers its parent's rectangle, or fits inside it, whatever the view's shape.
class FitToParent final : public Component {
 private:
  enum class Mode { Cover, Contain, Shrink };

  void Bind(Binder& bind) override;
  void OnEnable() override { OnLateUpdate(); }
  void OnLateUpdate() override;

  Mode mode = Mode::Cover;
  float applied = 0;
};

}  // namespace tovik
