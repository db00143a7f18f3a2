#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace tovik {

class HeadPrefab;

/// The avatars or the frames, of which one is ticked. A locked one explains itself instead of being chosen.
class PictureGrid final : public Component {
 public:
  /// Makes a cell for each entry from 0 up to the first that is missing, unless that has been done.
  void Build(bool isFrame);
  void Select(int index);

  /// The player has tapped the free picture of that index.
  Event<int> onChosen;

 private:
  void OnTap(int index);

  std::vector<Ref<HeadPrefab>> cells;
};

}  // namespace tovik
