#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace tovik {

class DrawList;

/// A slanted highlight that sweeps across a drawable again and again.
struct Shine {
  /// Seconds from one sweep to the next; 0 for no shine.
  float period = 0;
  float sweepSeconds = 0.7f;
  /// As a fraction of the drawable's width.
  float width = 0.35f;
  Color color{1, 1, 1, 0.6f};
};

/// A component that puts something on the screen, multiplied by its colour. Things are drawn by render layer, then
/// sorting order, then depth (greater z first), then tree order.
class Drawable : public Component {
 public:
  Color GetColor() const { return color; }
  void SetColor(Color value) { color = value; }
  void SetAlpha(float alpha) { color.a = alpha; }

  /// Without one of its own it has its canvas's order (0 outside any) and, under a canvas, is drawn in tree order.
  int SortingOrder() const { return order.value_or(0); }
  void SetSortingOrder(std::optional<int> value) { order = value; }

  bool IsGrey() const { return grey; }
  void SetGrey(bool value) { grey = value; }
  bool IsAdditive() const { return additive; }
  void SetAdditive(bool value) { additive = value; }
  const Shine& GetShine() const { return shine; }
  void SetShine(const Shine& value) { shine = value; }

  /// Whether a touch at this point of the world stops here. Only a `Graphic` ever does, which the hit test relies on.
  virtual bool Blocks([[maybe_unused]] Vec2 worldPoint) const { return false; }

 protected:
  void Bind(Binder& bind) override;
  void CopyLook(const Component& original) override;

  /// Adds the shapes to `list`, which applies the colour, group alpha, clipping, grey, additive and shine. It is called
  /// only when there is drawing, so it must change nothing that the game can notice.
  virtual void Draw(DrawList& list) const = 0;

 private:
  friend class DrawList;
  friend class DrawOrder;

  void Arrange(DrawOrder& drawOrder) final;

  Color color;
  std::optional<int> order;
  bool grey = false, additive = false;
  Shine shine;
};

}  // namespace tovik
