#pragma once

#include "engine/scene/component.h"

namespace tovik {

/// Shrinks or moves a node on a tablet-shaped screen, where the design's height is short. The nearest view above
/// applies it in its `Init`, unless it is `manual`.
class SetAdaptation final : public Component {
 public:
  enum class ChangeType { scrollview, scrollviewChat, Window, HomeLive, guide, loading, blueBg };

  /// Each call scales again.
  void SetPosition();
  void ApplyOnInit();

 private:
  void Bind(Binder& bind) override;

  /// The component's own node unless the template names another.
  Ref<Node> rectWindow;
  Ref<Node> loadingWindow;
  float rectWindowRate = 0.8f, rectWindowRateOut = 0.8f;
  float XoffsetMax = 60, XoffsetMin = -60;
  ChangeType type = ChangeType::Window;
  bool manual = false;
};

}  // namespace tovik
