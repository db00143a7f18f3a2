#pragma once

#include <string>
#include <string_view>

#include "engine/scene/timer.h"

namespace tovik {

/// Keeps one kind of advertisement loaded: its state, and the retry after a failure. Lives for the whole run.
class AdLoader {
 public:
  enum class State { None, Load_loading, Load_success, Load_fail };

  /// `kind` is the name that the server and analytics know; `requestLoad` asks the native layer.
  AdLoader(std::string_view kind, Action requestLoad) : kind(kind), requestLoad(std::move(requestLoad)) {}

  State GetState() const { return state; }
  const Timer& Retry() const { return retry; }
  /// Game time of the last `LoadOnDemand` that loaded.
  double LastDemand() const { return lastDemand; }
  bool IsReady() const { return state == State::Load_success; }
  /// Nothing is loaded or known to be on its way.
  bool IsIdle() const { return state == State::None; }

  /// The loaded advertisement has been played or put away.
  void Use() { state = State::None; }
  void Load();
  /// The same with a request of the caller's own.
  void Load(const Action& request);
  void LoadIfIdle();
  /// For a player who found nothing to play: loads, unless this did so in the last ten seconds of game time.
  void LoadOnDemand();

  /// Takes the service's answer. Returns whether the game server was there to be told.
  bool OnLoaded(std::string_view answer);
  /// Loads again in ten seconds, or when an earlier retry is due.
  void OnFailed();
  /// Tells the game server, if it is there, that one more has been seen.
  void CountView() const;

 private:
  std::string kind;
  Action requestLoad;
  State state = State::None;
  Timer retry;
  double lastDemand = 0;
};

/// The operating event of a loaded advertisement: at most 40 letters, digits and underscores.
std::string GetOperatingLog(std::string_view provider, std::string_view slotId);

/// A timer of real time that scene switches leave alone.
Timer RetryAfter(float seconds, Action action);

}  // namespace tovik
