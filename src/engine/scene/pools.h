#pragma once

#include "engine/scene/node.h"
#include "engine/templates/template.h"

namespace tovik {

/// Reuses the copies of templates. The pools belong to the current scene and end with it.
class Pools {
 public:
  /// Makes free copies until the pool has `count` of them.
  static void Prepare(Template source, int count);
  /// A free copy or a new one: active, under `parent` (none: the scene), at its origin, unturned, at the template's
  /// scale.
  static Ref<Node> Spawn(Template source, Ref<Node> parent = {});
  /// Hides `node` and frees it for reuse at once; does nothing if it is free already. A node of no pool is destroyed.
  static void Recycle(Ref<Node> node);

 private:
  struct Store;
};

/// One use of a pooled node: false once the node has gone back to its pool, even if it has been handed out again.
class Lease {
 public:
  Lease() = default;
  explicit Lease(Ref<Node> node) : node(node), generation(node ? node->Generation() : 0) {}

  explicit operator bool() const { return node && node->Generation() == generation; }
  /// None once this use is over.
  Ref<Node> Get() const { return *this ? node : nullptr; }

 private:
  Ref<Node> node;
  int generation = 0;
};

}  // namespace tovik
