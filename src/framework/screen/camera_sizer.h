#pragma once

#include "engine/scene/component.h"

namespace tovik {

/// Sizes the camera so that the board and the panels above and below it fit, and again whenever the view is resized.
class CameraSizer : public Component {
 public:
  float DesiredWidth = 9.625f, HeightOfBottomPanel = 1.5f, HeightOfTopPanel = 1.5f;
  /// The node of the view's camera.
  Ref<Node> CurrentMainCamera;
  /// Optional; a picture of the design width at 100 pixels a world unit.
  Ref<Node> CurrentBackgroundSpriteRenderer;
  /// Kept from the template for tall phones; nothing reads them.
  bool ShouldUseTopOffsetForIphoneX = false, ShouldUseBottomOffsetForIphoneX = false;
  /// How much taller than the board and panels the view is, as their width fits the view; below 1 when the view is
  /// narrow and the width decides.
  float CurrentScale = 1;
  bool BackgroundScaleToFitWidth = false;
  /// Kept from the template; the background's place changes only with `BackgroundScaleToFitWidth`.
  bool ChangeBackgroundPosition = false;

  /// How far a tall phone's notch and rounded bottom reach into the view, in world units; nothing moves for them.
  static constexpr float IphoneXOffsetTop = 1.6f, IphoneXOffsetDown = 1.0f;

 protected:
  /// Scales the background to the height of the view, or to its width.
  virtual void ScalebackgroundSprite();

 private:
  void Bind(Binder& bind) override;
  void OnCreate() override;
  void Fit();
};

}  // namespace tovik
