#pragma once

#include "engine/scene/node.h"
#include "player/props/prop_info.h"

namespace tovik {

/// The small tiles in which the tournaments show their prizes, in their rank rows and in their own prize panels.
class PrizeTile {
 public:
  /// Where a tile goes: a row is smaller than a window's prize panel.
  enum class Place { Row, Panel };

  /// Coins and the hammer are strips with their count, timed boosters show their time, anything else with a picture is
  /// a plain prop icon. None for an id that has no picture, which comes from the server and may be anything.
  static Ref<Node> GetProp(int propId, int count, int seconds, int imgId, Ref<Node> parent = {});
  /// A timed booster, with its duration in its largest unit alone: "01d", "02m".
  static Ref<Node> GetFreeItemNode(int propId, int propCount, int seconds, Ref<Node> parent = {});

  /// Replaces the node's children with the tile of the first prize of `prizes` (a "prize_list"), fitted for its place,
  /// and shows the node exactly when there is one. `withTime` and `withImage` say whether the caller passes the
  /// prize's seconds and image.
  static bool ShowFirst(Ref<Node> node, const Json& prizes, Place place, bool withTime = true, bool withImage = false);
  /// The same for one prize.
  static bool Show(Ref<Node> node, const PropInfo& prize, Place place);
};

}  // namespace tovik
