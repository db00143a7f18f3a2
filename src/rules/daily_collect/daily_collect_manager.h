#pragma once

#include <array>
#include <vector>

#include "engine/core/json.h"
#include "engine/scene/component.h"

namespace tovik {

class DailyCollectCell;

/// Counts, during one level, what the day's challenge asks for: the boosters of its kind, or the moves left at the win.
/// The board and the level screens call it; they pass a kind only when it is the day's.
class DailyCollectManager final : public Component {
 public:
  /// That of the running level scene.
  static inline Ref<DailyCollectManager> Instance;

  /// Counts one event of `type` and, with `needAni`, floats its icon up from `pos` in the world. The moves left
  /// replace the count instead, and show nothing.
  void Collect(int type, Vec3 pos, bool needAni);
  /// At the win.
  void CollectMoveCount();
  /// Not in a side level, nor without a running challenge, nor when its day had ended as the level began.
  bool CanCollect() const;
  /// The kind, then the place: (type, x, y, z).
  void TryCollect(const std::array<double, 4>& value);
  /// Giving the level up now would lose boosters counted for a day that has not ended.
  bool HasProgressToLose() const;

  Ref<DailyCollectCell> CreateOneCell();
  void RemoveOneCell(Ref<DailyCollectCell> cell);

  /// This run's count; for the moves, those left at the win.
  int collectNum = 0;
  /// One of `KvConst::DailyCollectType`; 0 when there is no challenge.
  int collectType = 0;
  /// The end of the challenge's day, in milliseconds since 1970.
  int64_t endTime = 0;
  /// The day had not ended when the level began.
  bool isOpen = false;
  /// The challenge's entry in the events, if any.
  Json actiInfo;
  bool isInSideLevel = false;

 private:
  void Bind(Binder& bind) override;
  void OnCreate() override;

  Ref<Node> cellPre;
  /// Idle cells, taken from the front.
  std::vector<Ref<DailyCollectCell>> cellPool;
};

}  // namespace tovik
