#pragma once

#include <compare>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"

namespace tovik {

/// A handle to a tree of nodes and components described in XML; see docs/templates.md. It is false when there is none.
class Template {
 public:
  Template() = default;

  /// Looks `path` up as `AssetIndex` does. `Load` records a miss as an error, `TryLoad` does not.
  static Template Load(std::string_view path);
  static Template TryLoad(std::string_view path);
  /// A template that is not a file; for tests and tools.
  static Template FromText(std::string_view xml);
  /// Makes `xml` known as if it were the file `path`; for tests and tools.
  static void Define(std::string_view path, std::string_view xml);
  /// The paths of all templates that are not pieces.
  static std::vector<std::string> AllPaths();

  explicit operator bool() const { return root != nullptr; }
  auto operator<=>(const Template&) const = default;

  /// A new copy as the last child of `parent` (none: of the scene). It is bound, and if it is active in the hierarchy
  /// its components are created, before this returns. An empty template gives none.
  Ref<Node> Instantiate(Ref<Node> parent = {}) const;

 private:
  explicit Template(const Element* root) : root(root) {}

  const Element* root = nullptr;
};

inline Ref<Node> Instantiate(std::string_view path, Ref<Node> parent = {}) {
  return Template::Load(path).Instantiate(parent);
}

/// Instantiates and gives the `T` on the copy's root.
template <class T>
Ref<T> Instantiate(std::string_view path, Ref<Node> parent = {}) {
  const Ref<Node> node = Instantiate(path, parent);
  return node ? node->Get<T>() : nullptr;
}

}  // namespace tovik
