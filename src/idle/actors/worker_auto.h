#pragma once

#include "engine/engine.h"
#include "idle/actors/idle_fsm.h"

namespace tovik {

class BuildingSite;

/// A worker: it waits for a free brick, fetches it, takes it up to the next part of the building, and comes back. It
/// only tells the model what it takes and places.
class WorkerAuto final : public Component {
 public:
  /// Sends it from where it is to the waiting point, and to work. `id` counts the site's workers from 0.
  void Release(Ref<BuildingSite> site, int id);

  /// The state it was last switched to.
  const std::string& CurrentState() const { return currentState; }

  void SetScene(Ref<BuildingSite> site) { scene = site; }
  /// Its machine runs only while this is set.
  void SetWorking(bool flag) { IsWorking = flag; }
  bool IsWorking = false;
  /// How many workers the site had before this one.
  int Id = 0;

  /// The figure's clips, the same for every worker: walking empty-handed, walking with a brick, and standing.
  static constexpr std::string_view WalkAni = "walk_wuzhuan", CarryAni = "walk_youzhuan", IdleAni = "idle_wuzhuan";

 private:
  class IdleState;
  class RestState;
  class FindBrickState;
  class BuildState;

  void Bind(Binder& bind) override;
  void OnCreate() override;
  void OnLateUpdate() override;
  void OnDestroy() override { machine.Stop(); }

  void SwitchState(std::string_view name);
  void FaceTo(Vec3 point);
  void PlayIdle();
  void PlayWalk();
  void PlayCarry();
  /// One frame's walk. Returns whether it has arrived.
  bool StepTo(Vec3 goal);
  bool ArriveAt(Vec3 goal);
  float UnitsPerSecond() const;

  IdleFSM machine;
  std::string currentState;
  Ref<BuildingSite> scene;
  Ref<Animator> animator;
  /// The brick in its hands.
  Ref<Node> box;
  float Speed = 0;
};

}  // namespace tovik
