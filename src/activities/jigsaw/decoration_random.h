#pragma once

#include <array>
#include <vector>

#include "engine/scene/component.h"

namespace tovik {

/// The ten arrangements of a picture's decorations: the children "character1" to "character3", "film1", "film2" and
/// "sticker1" to "sticker3" of its node "decoration". A decoration may belong to several arrangements.
struct DecorationGroups {
  static constexpr int kGroups = 10;
  /// The decorations in the order of their paths.
  static const std::array<const char*, 8> kPaths;

  /// The members of each arrangement, found under the picture; a missing decoration is left out.
  std::array<std::vector<Ref<Node>>, kGroups> Dgroup;
  /// Their local places, in the same order.
  std::array<std::vector<Vec3>, kGroups> DgroupPos;

  /// Finds the decorations under `root` and sorts them into the arrangements.
  void Fill(Ref<Node> root);
  /// Shows and places the members of arrangement `group`, and leaves the others as they are.
  void Show(int group) const;
  /// Draws an arrangement at random and shows it; returns it.
  int ShowAny() const;
};

/// Dresses the picture it sits on in one of the ten arrangements, drawn once for each picture made.
class DecorationRandom final : public Component {
 public:
  /// The arrangement drawn, or -1 before the first showing.
  int Group() const { return group; }
  const DecorationGroups& Groups() const { return groups; }

 private:
  void OnCreate() override;
  void OnFirstFrame() override;

  DecorationGroups groups;
  int group = -1;
};

}  // namespace tovik
