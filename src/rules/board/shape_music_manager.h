#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"
#include "rules/board/late_order.h"

namespace tovik {

/// Plays each sound that the board asks for once in a frame, however many items ask. A component of the level scene.
class ShapeMusicManager final : public Component {
 public:
  /// None outside a level.
  static Ref<ShapeMusicManager> Instance() { return instance; }
  /// Queues the name unless it waits already; outside a level nothing plays.
  static void PlayEffect(std::string_view name);

 private:
  void OnCreate() override { instance = this; }
  void OnLateUpdate() override;
  int LateOrder() const override { return LevelLateOrder::kSounds; }

  static inline Ref<ShapeMusicManager> instance;
  /// First in, first out.
  std::vector<std::string> WaitPlayQueue;
};

}  // namespace tovik
