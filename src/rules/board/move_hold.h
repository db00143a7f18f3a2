#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

namespace tovik {

/// What a hold keeps from happening. `Stop`: any fall. `Cell`: the fall into one cell. `InUse`: any fall. `Cube`,
/// `Item`, `Prop`: something that the move touched is at work. `Loss`: the loss of a level without moves. `Collect`:
/// the decision of the level, while a full collector has yet to act. `Flight`, `Feed`: a piece on its way to a goal, or
/// to a collector. `Meter`: a piece on its way to the mascot's meter, and the meter's bomb from the moment that it is
/// due until it has gone off. `Input`: taps on the board. All but `Input` and `Feed` keep the move open: a cube that
/// does not fill its collector changes no outcome, and the collector that it fills holds the decision itself. `RuleOf`
/// says so.
enum class HoldKind : uint8_t { Stop, Cell, InUse, Cube, Item, Prop, Loss, Collect, Flight, Feed, Meter, Input };

/// What the holds of one kind keep from happening.
struct HoldRule {
  /// As `FallManager::Unfinished` writes it.
  std::string_view name;
  /// Something touched by the move is at work: the items that act once in a move sleep, and the fall's end waits.
  bool touched = false;
  /// The move is not over, and the level is not decided.
  bool keepsMoveOpen = true;
};

/// The one table of the kinds: a kind without its row here does not build.
constexpr HoldRule RuleOf(HoldKind kind) {
  switch (kind) {
    case HoldKind::Stop:
      return {.name = "stop"};
    case HoldKind::Cell:
      return {.name = "cell"};
    case HoldKind::InUse:
      return {.name = "in-use"};
    case HoldKind::Cube:
      return {.name = "cube", .touched = true};
    case HoldKind::Item:
      return {.name = "item", .touched = true};
    case HoldKind::Prop:
      return {.name = "prop", .touched = true};
    case HoldKind::Loss:
      return {.name = "loss"};
    case HoldKind::Collect:
      return {.name = "collect"};
    case HoldKind::Flight:
      return {.name = "flight"};
    case HoldKind::Feed:
      return {.name = "feed", .keepsMoveOpen = false};
    case HoldKind::Meter:
      return {.name = "meter"};
    case HoldKind::Input:
      return {.name = "input", .keepsMoveOpen = false};
  }
  return {};
}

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
