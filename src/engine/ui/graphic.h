#pragma once

#include "engine/render/drawable.h"

namespace tovik {

/// A drawable that fills its node's rectangle and can stop touches there, however transparent it is. It is the only
/// kind of drawable that stops touches.
class Graphic : public Drawable {
 public:
  ~Graphic() override;

  bool BlocksInput() const { return blocks; }
  void SetBlocksInput(bool value) { blocks = value; }
  bool Blocks(Vec2 worldPoint) const override;

  /// Whether a graphic that runs stops touches at this point of the world, whatever is in front of it: when none
  /// does, a touch there hits nothing.
  static bool AnyBlocks(Vec2 worldPoint);

 protected:
  explicit Graphic(bool blocks = false);

  void Bind(Binder& bind) override;
  void CopyLook(const Component& original) override;

 private:
  bool blocks;
  /// Where it stands among the graphics in memory.
  size_t place = 0;
};

/// An invisible rectangle that stops touches.
class Blocker final : public Graphic {
 public:
  Blocker() : Graphic(true) {}

 private:
  void Draw(DrawList&) const override {}
};

}  // namespace tovik
