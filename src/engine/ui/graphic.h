#pragma once

#include "engine/render/drawable.h"

namespace tovik {

/// A drawable that fills its node's rectangle and can stop touches there, however transparent it is.
class Graphic : public Drawable {
 public:
  bool BlocksInput() const { return blocks; }
  void SetBlocksInput(bool value) { blocks = value; }
  bool Blocks(Vec2 worldPoint) const override;

 protected:
  explicit Graphic(bool blocks = false) : blocks(blocks) {}

  void Bind(Binder& bind) override;
  void CopyLook(const Component& original) override;

 private:
  bool blocks;
};

/// An invisible rectangle that stops touches.
class Blocker final : public Graphic {
 public:
  Blocker() : Graphic(true) {}

 private:
  void Draw(DrawList&) const override {}
};

}  // namespace tovik
