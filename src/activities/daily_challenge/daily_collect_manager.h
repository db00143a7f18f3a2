#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace tovik {

class DailyCollectCell;

/// Counts, during one level, what the daily challenge asks for, into `GameRunningData::dailyCollect`: the boosters of
/// "NOTICE_DAILY_COLLECT", or the moves left at "NOTICE_GAME_WIN".
class DailyCollectManager final : public Component {
 public:
  /// That of the running level; throws when there is none.
  static DailyCollectManager& Instance() { return *instance; }

  /// Counts one event, if it is of the day's kind, and floats its icon up from that place in the world.
  void Collect(int type, Vec3 position, bool needAni = true);
  /// At the win: takes the moves left as the count, if they are what the day asks for.
  void CollectMoveCount();
  bool CanCollect() const { return canCollect; }

 private:
  void Bind(Binder& bind) override;
  void OnCreate() override;
  Ref<DailyCollectCell> CreateOneCell();

  static inline Ref<DailyCollectManager> instance;

  bool canCollect = false;
  Ref<Node> cellPre;
  /// Those that are hidden are free.
  std::vector<Ref<DailyCollectCell>> cellPool;
};

}  // namespace tovik
