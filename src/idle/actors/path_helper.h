#pragma once

#include "engine/engine.h"
#include "idle/packs/pack.h"

namespace tovik {

/// Carries its node, and a vehicle under it, along one road of the site. The start and the end of each run are
/// announced by IDLE_PATH_EVENT.
class PathHelper final : public Component {
 public:
  static constexpr char kStart[] = "start", kComplete[] = "complete";

  /// `ease` is that of a vehicle which brakes at the end, or of one which sets off from rest.
  void Set(std::string name, Pack::Path path, Ease ease);
  const std::string& Name() const { return name; }

  void Restart();
  void Stop() { run.Kill(); }

  /// The road's run has begun, or come to its end: IDLE_PATH_EVENT says so, with the road's name.
  void onPathTweenStart(const std::string& pathName);
  void onPathTweenComplete(const std::string& pathName);

 private:
  void OnDestroy() override { Stop(); }

  std::string name;
  Pack::Path path;
  Ease ease = Ease::Linear;
  Tween run;
};

}  // namespace tovik
