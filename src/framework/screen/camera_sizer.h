#pragma once

#include "engine/scene/component.h"

namespace tovik {

/// Sizes the camera so that the board and the panels above and below it fit, and again whenever the view is resized.
class CameraSizer final : public Component {
 public:
  /// How much taller than the board and panels the view is, as their width fits the view; below 1 when the view is
  /// narrow and the width decides.
  float CurrentScale() const { return currentScale; }

 private:
  void Bind(Binder& bind) override;
  void OnCreate() override;
  void Fit();
  void ScaleBackgroundSprite();

  float desiredWidth = 9.625f, heightOfBottomPanel = 1.5f, heightOfTopPanel = 1.5f;
  /// Optional; a picture of the design width at 100 pixels a world unit.
  Ref<Node> background;
  bool backgroundScaleToFitWidth = false;
  float currentScale = 1;
};

}  // namespace tovik
