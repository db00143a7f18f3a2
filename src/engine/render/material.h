#pragma once

#include <string>
#include <string_view>

namespace tovik {

class Drawable;

/// How a drawable mixes its pixels: in grey, or added to what lies below. A material is a small JSON file, such as
/// {"grey": true}; false when there is none.
class Material {
 public:
  Material() = default;

  /// None when there is no such file, or it is not a material.
  static Material TryLoad(std::string_view path);

  explicit operator bool() const { return !name.empty(); }

  const std::string& Name() const { return name; }
  bool IsGrey() const { return grey; }
  bool IsAdditive() const { return additive; }
  /// Gives `drawable` this look.
  void ApplyTo(Drawable& drawable) const;

 private:
  std::string name;
  bool grey = false, additive = false;
};

}  // namespace tovik
