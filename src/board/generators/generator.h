#pragma once

#include "board/core/slot.h"

namespace tovik {

/// A fixed blocker that makes one piece of a goal for each hit that it accepts, until the level needs no more.
class Generator : public Shape {
 protected:
  /// What all generators of one kind share. It outlives the level: one without their goal plays on with what is left.
  struct Stock {
    /// The pieces still to make.
    int residueTimes = 5;
    /// The moves left when the last piece was made.
    int moves = 0;
  };

  explicit Generator(Stock& stock) : stock(stock) {}

  void Bind(Binder& bind) override;
  /// Call it first from an override. The stock becomes the count of the goal that the generator makes.
  void Init(const ShapeSetup& setup) override;
  void OnRemoved() override {}

  /// For those that send their piece straight to the goal: takes one from the stock, or says that there is none. The
  /// move that made the last piece may go on making more.
  bool TakePiece();
  /// Plays a clip in front of the neighbouring items.
  void Perform(std::string_view clip);

  Stock& stock;
  Ref<Animator> animator;
};

}  // namespace tovik
