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

  /// How far a tall phone's notch and rounded bottom reach into the view, in world units; nothing moves for them yet.
  static constexpr float IphoneXOffsetTop = 1.6f, IphoneXOffsetDown = 1.0f;

  float desiredWidth = 9.625f, heightOfBottomPanel = 1.5f, heightOfTopPanel = 1.5f;
  /// The node of the view's camera.
  Ref<Node> CurrentMainCamera;
  /// Optional; a picture of the design width at 100 pixels a world unit.
  Ref<Node> CurrentBackgroundSpriteRenderer;
  /// Kept from the template for tall phones; nothing reads them yet.
  bool ShouldUseTopOffsetForIphoneX = false, ShouldUseBottomOffsetForIphoneX = false;
  float currentScale = 1;
  bool backgroundScaleToFitWidth = false;
  /// Kept from the template; the background's place changes only with `backgroundScaleToFitWidth`.
  bool ChangeBackgroundPosition = false;
};

}  // namespace tovik
