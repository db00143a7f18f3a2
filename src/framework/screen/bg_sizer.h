#pragma once

#include "engine/scene/component.h"

namespace tovik {

/// Enlarges a background of the design size until it covers the view.
class BgSizer final : public Component {
 private:
  void OnCreate() override;
  void Fit();

  Vec2 designedSize;
};

}  // namespace tovik
