#pragma once

#include <map>
#include <vector>

#include "board/core/collect_item.h"

namespace tovik {

/// The collectors of one kind that can still take cubes, by colour (`CollectItem::MatchType`).
class CollectorItems {
 public:
  void Register(Ref<CollectItem> item);
  /// A collector leaves for good when it is full or leaves the board.
  void UnRegister(Ref<CollectItem> item);
  /// The one of the lowest order that has room, else the last one registered for the colour, else none.
  Ref<CollectItem> GetActiveItem(int color);
  bool CanBeCollected(int color) const { return items.contains(color); }

 private:
  /// No list is empty, and each is in rising order.
  std::map<int, std::vector<Ref<CollectItem>>> items;
};

/// Knows which collector gets the next cube that no goal wants, tells collectors when a cube sets off and arrives, and
/// keeps the level from ending while a full one is about to act. Everything is forgotten when a game starts.
class CollectItemManager final : public Component {
 public:
  /// The blasters, and the firecrackers.
  static CollectorItems& GetChampgnes();
  static CollectorItems& GetFirecracker();

  /// A blaster of that colour, else a firecracker, else none.
  static Ref<CollectItem> GetActiveItem(int color);
  static bool CanBeCollected(int color);

  /// A collector is full and has yet to act; it has acted. A blaster acts after it has gone, so its cell stands for it.
  static void AddCollecting(AnyRef collector);
  static void SubCollecting(AnyRef collector);
  static bool IsCollecting();

 private:
  void OnCreate() override;
};

}  // namespace tovik
