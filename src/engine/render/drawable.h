#pragma once

#include "engine/scene/component.h"

namespace tovik {

/// A component that puts something on the screen, multiplied by its colour.
class Drawable : public Component {
 public:
  Color GetColor() const { return color; }
  void SetColor(Color value) { color = value; }
  void SetAlpha(float alpha) { color.a = alpha; }

 protected:
  void Bind(Binder& bind) override;
  void CopyLook(const Component& original) override;

 private:
  Color color;
};

}  // namespace tovik
