#pragma once

#include "engine/engine.h"

namespace tovik {

class Image;
class Text;
struct IdleLevelGroup;

/// One group of the gallery: a title bar that folds and unfolds the group's buildings. Its layout gives it its height.
class IdleGalleryCell final : public Component {
 public:
  /// Once. The group starts unfolded if its building is under construction.
  void SetContent(const IdleLevelGroup& group);

 private:
  void Bind(Binder& bind) override;

  void OnTouchTitle() { state == kUnfolded ? Fold() : Expand(); }
  void Expand();
  void Fold();
  /// Turns `arrow` round, and then shows the cell as it is to be.
  void Turn(Ref<Node> arrow);

  Ref<Text> text_title;
  Ref<Image> img_flag;
  Ref<Node> btn_title, img_arrowup, img_arrowdown, levelLayout;
  static constexpr int kFolded = 0, kUnfolded = 1;
  int state = kFolded;
};

}  // namespace tovik
