#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace tovik {

class HeadPrefab;

/// The avatars or the frames, of which one is ticked. A locked one explains itself instead of being chosen.
class PictureGrid final : public Component {
 public:
  /// Makes a cell of `cellTemplate` for each entry from 0 up to the first that is missing, unless that has been done.
  void Build(bool isFrame, std::string_view cellTemplate);
  void Select(int index);
  /// Where the cell of that index sits in the grid.
  static Vec2 CellPosition(int index, bool isFrame);

  /// The player has tapped the free picture of that index.
  Event<int> onChosen;

 private:
  void OnTap(int index);

  /// The point that the cells' places are measured from.
  Ref<Node> origin;
  std::vector<Ref<HeadPrefab>> cells;
  bool isFrame = false;
};

}  // namespace tovik
