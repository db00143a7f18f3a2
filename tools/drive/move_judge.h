#pragma once

#include <array>
#include <functional>
#include <map>
#include <vector>

#include "board/core/slot.h"

namespace tovik {

/// A player's rules of thumb for what a tap is worth on the board as it stands, in goal cubes. It predicts nothing:
/// the game alone knows what a tap really does.
class MoveJudge {
 public:
  MoveJudge();

  float WorthOfTap(Ref<Slot> cell) const;

 private:
  struct CellWorth {
    /// Of a blast on the cell, or of clearing its cube.
    float direct = 0;
    /// Of clearing a group beside it, by colour number.
    std::array<float, 7> beside{};
  };

  bool IsWanted(int goalType) const;
  CellWorth Judge(const Slot& cell) const;
  void FavourColumnsThatMustDrain();
  void FavourTheLastItems();
  float WorthOfGroup(Ref<Slot> cell, const Slots& group) const;
  float WorthOfBooster(Ref<Slot> cell) const;
  float WorthOfPair(Ref<Slot> cell, Ref<Slot> best, Ref<Slot> second) const;
  float WorthOfColor(int colorNumber) const;
  float WorthOfArea(const std::function<bool(const Slot&)>& covers) const;
  /// What a booster of that kind is worth unfired.
  float WorthOfKeeping(int typeBit) const;

  std::map<int, int> remaining;
  std::vector<CellWorth> worths;
  /// By colour number: a collector is waiting for it.
  std::array<bool, 7> isCollected{};
  /// From 1 down to 0 as boosters pile up, when making more and keeping them is no longer worth a move.
  float scarcity = 1;
};

}  // namespace tovik
