#pragma once

namespace tovik {

/// Counts the games that have been started.
inline int& LevelRunNumber() {
  static int number = 0;
  return number;
}

/// State that all items of a kind share. It is as good as new at the start of each game.
template <class State>
State& PerLevel() {
  static State state;
  static int run = 0;
  if (run != LevelRunNumber()) {
    run = LevelRunNumber();
    state = State();
  }
  return state;
}

/// Whether jelly may grow; taps and the goals have a say in it. Reach it as `PerLevel<JellyGrowth>()`.
struct JellyGrowth {
  /// No jelly has been removed or has grown since the last tap.
  bool CanSpawn = true;
  /// Some goal is still open.
  bool Active = true;
  /// The moves left at the last attempt.
  int moveCount = 0;
};

}  // namespace tovik
