#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace tovik {

/// What a hold keeps from happening. `Stop`: any fall. `Cell`: the fall into one cell. `InUse`: any fall, and the
/// end of the move. `Cube`, `Item`, `Prop`: the end of the move; a held item also keeps the items that act once in a
/// move asleep. `Loss`: the loss of a level without moves. `Collect`: the decision of the level, while a full collector
/// has yet to act. `Input`: taps on the board, though the move may end.
enum class HoldKind : uint8_t { Stop, Cell, InUse, Cube, Item, Prop, Loss, Collect, Input };
inline constexpr int kHoldKinds = 9;

/// A hold on the running move, given by `FallManager`. It lets go when it is released or destroyed, and only once; one
/// that outlives its level lets go of nothing. Keep it where the action ends: in the item, which lets go of its holds
/// when it leaves the board, or in the callback that finishes the work.
class [[nodiscard]] MoveHold {
 public:
  MoveHold() = default;
  MoveHold(MoveHold&& other) noexcept : id(std::exchange(other.id, 0)) {}
  MoveHold& operator=(MoveHold&& other) noexcept {
    if (this != &other) {
      Release();
      id = std::exchange(other.id, 0);
    }
    return *this;
  }
  MoveHold(const MoveHold&) = delete;
  MoveHold& operator=(const MoveHold&) = delete;
  ~MoveHold() { Release(); }

  /// Lets go now. A second call does nothing.
  void Release();
  /// It still holds.
  explicit operator bool() const;

 private:
  friend class FallManager;
  explicit MoveHold(uint64_t holdId) : id(holdId) {}

  uint64_t id = 0;
};

/// A hold that a copied callback carries, since `Action` must be copyable. It lets go with the last copy, or on
/// `Release`.
using SharedHold = std::shared_ptr<MoveHold>;
inline SharedHold Share(MoveHold hold) { return std::make_shared<MoveHold>(std::move(hold)); }

/// Holds that end together.
class MoveHolds {
 public:
  void Add(MoveHold hold) { holds.push_back(std::move(hold)); }
  void Add(MoveHolds more) {
    for (MoveHold& hold : more.holds) holds.push_back(std::move(hold));
    more.holds.clear();
  }
  /// Lets go of all of them.
  void Release() { std::exchange(holds, {}); }
  bool Empty() const { return holds.empty(); }

 private:
  std::vector<MoveHold> holds;
};

/// Holds that copied callbacks carry together.
using SharedHolds = std::shared_ptr<MoveHolds>;
inline SharedHolds Share(MoveHolds holds) { return std::make_shared<MoveHolds>(std::move(holds)); }

}  // namespace tovik
