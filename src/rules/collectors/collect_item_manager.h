#pragma once

#include <map>
#include <vector>

#include "board/core/collect_item.h"

namespace tovik {

/// The collectors of one kind that can still take cubes, by colour (`CollectItem::MatchType`).
class CollectorItems {
 public:
  /// Files the collector under its order and returns a new collector id.
  int Register(Ref<CollectItem> item);
  /// A collector leaves for good when it is full or leaves the board.
  void UnRegister(Ref<CollectItem> item);
  /// The one of the lowest order, unless it is full and another waits behind it; none when the colour has none.
  Ref<CollectItem> GetActiveItem(int color);
  /// The one of the lowest order, full or not; none when the colour has none.
  Ref<CollectItem> Front(int color) const;
  bool CanBeCollected(int color) const { return items.contains(color); }
  void Reset() { items.clear(); }

 private:
  /// No list is empty, and each is in rising order.
  std::map<int, std::vector<Ref<CollectItem>>> items;
};

/// Knows which collector gets the next cube that no goal wants, tells collectors when a cube sets off and arrives, and
/// keeps the level from ending while a full one is about to act. Everything is forgotten when a game starts.
class CollectItemManager final : public Component {
 public:
  /// None outside a level.
  static Ref<CollectItemManager> Instance() { return instance; }

  /// Starts listening for the cubes that set off to a collector and arrive there; the scene calls it at each start.
  void Init();
  /// Gives out the collector ids: 0, 1, 2 and so on, over both kinds, until `Reset`.
  int CollectorIdCounter();
  /// The ids start again from 0 and the blasters are forgotten; the scene calls it when its level ends.
  void Reset();

  /// The blasters, and the firecrackers.
  static CollectorItems& GetChampgnes();
  static CollectorItems& GetFirecracker();

  /// A blaster of that colour, else a firecracker, else none.
  static Ref<CollectItem> GetActiveItem(int color);
  static bool CanBeCollected(int color);

  /// A collector is full and has yet to act, while the hold is kept; it has acted. A blaster acts after it has gone, so
  /// its cell stands for it.
  static MoveHold AddCollecting(Ref<Slot> cell);
  static void SubCollecting(MoveHold& collecting) { collecting.Release(); }
  static bool IsCollecting();

 private:
  void OnCreate() override { instance = this; }

  static inline Ref<CollectItemManager> instance;
};

}  // namespace tovik
