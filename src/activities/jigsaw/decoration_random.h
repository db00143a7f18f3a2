#pragma once

#include <array>
#include <vector>

#include "engine/scene/component.h"

namespace tovik {

/// Dresses a picture with a few of its decorations, in one of ten arrangements drawn once for each picture made. The
/// decorations are the children "character1" to "character3", "film1", "film2" and "sticker1" to "sticker3" of its
/// node "decoration"; those of the arrangement are shown and placed, and the others are left as they are.
class DecorationRandom final : public Component {
 public:
  static constexpr int kGroups = 10;
  struct Member {
    int decoration;
    Vec2 position;
  };
  /// The decorations in path order, and the members of each arrangement with their places.
  static const std::array<const char*, 8> kPaths;
  static const std::array<std::vector<Member>, kGroups> kArrangements;

  /// Applies arrangement `group` to these decorations.
  static void Arrange(const std::vector<Ref<Node>>& decorations, int group);
  /// Finds the decorations under `root`.
  static std::vector<Ref<Node>> FindDecorations(Ref<Node> root);

  /// The arrangement drawn, or -1 before the first showing.
  int Group() const { return group; }

 private:
  void OnCreate() override;
  void OnFirstFrame() override;

  std::vector<Ref<Node>> decorations;
  int group = -1;
};

}  // namespace tovik
