/*
 * Takes a worker round a loop: rest walks to the waiting point, idle watches for a free brick,
 * findbrick claims one and follows the carry points, and build claims a part, places it and
 * returns to rest. Claims and results go to the shared data model, through which the workers
 * divide the work. Rest and findbrick step the node each frame, while build hands each leg to a
 * tween and only watches for its end.
 */
#include "idle/actors/worker_auto.h"

#include "framework/framework.h"
#include "idle/model/idle_data_model.h"
#include "idle/site/building_site.h"

namespace tovik {
namespace {

using BrickState = IdleDataModel::BrickState;
using PartEvent = IdleDataModel::PartEvent;

constexpr char kIdle[] = "idle", kRest[] = "rest", kFindBrick[] = "findbrick", kBuild[] = "build";

constexpr float kUnitsPerSpeed = 20, kClimbSpeed = 10, kLongestClimb = 1;
constexpr float kThere = 0.0001f;
/// A worker hovers this far above its part, and this far short of it.
constexpr float kReach = 3;

IdleDataModel& Model() { return IdleDataModel::Instance(); }

bool NeedsBricks() { return !Model().IsComplete() && !Model().WillComplete(); }

Vec3 Level(Vec3 vector) { return {vector.x, 0, vector.z}; }

}  // namespace

class WorkerAuto::RestState final : public StateBase {
 public:
  explicit RestState(WorkerAuto& owner) : StateBase(kRest), owner(owner) {}

  void OnStart(const StateArgs&) override {
    owner.box->SetActive(false);
    owner.FaceTo(owner.scene->waitPoint);
    owner.PlayWalk();
  }

  void OnUpdate(const StateArgs&) override {
    if (owner.StepTo(owner.scene->waitPoint)) owner.SwitchState(kIdle);
  }

 private:
  WorkerAuto& owner;
};

class WorkerAuto::IdleState final : public StateBase {
 public:
  explicit IdleState(WorkerAuto& owner) : StateBase(kIdle), owner(owner) {}

  void OnStart(const StateArgs&) override {
    owner.PlayIdle();
    owner.FaceTo({0, 0, 1});
  }

  void OnUpdate(const StateArgs&) override {
    // The brick seen here is what lets the next state read its id without a check.
    if (NeedsBricks() && Model().GetNextBrick()) owner.SwitchState(kFindBrick);
  }

 private:
  WorkerAuto& owner;
};

class WorkerAuto::FindBrickState final : public StateBase {
 public:
  explicit FindBrickState(WorkerAuto& owner) : StateBase(kFindBrick), owner(owner) {}

  void OnStart(const StateArgs&) override {
    // An empty result would throw. Idle alone leads here, straight after seeing a brick.
    brickId = Model().GetNextBrick().value();
    Model().SetBricks(brickId, BrickState::Reserved);
    owner.box->SetActive(false);
    waypoints = owner.scene->carryPoints;
    wpindex = 0;
    if (!waypoints.empty()) owner.FaceTo(waypoints.front());
    isStart = true;
    owner.PlayWalk();
  }

  void OnUpdate(const StateArgs&) override {
    if (!isStart) return;
    // Reaching a middle point ends this frame's work, while reaching the last one falls through to
    // the hand-over below. An empty route falls through on the first update.
    if (wpindex < waypoints.size()) {
      if (!owner.StepTo(waypoints[wpindex])) return;
      if (++wpindex < waypoints.size()) return owner.FaceTo(waypoints[wpindex]);
    }
    isStart = false;
    // The need may have gone during the walk, so it is asked again before the brick is taken.
    if (!NeedsBricks()) return owner.SwitchState(kRest);
    Model().SetBricks(brickId, BrickState::Taken);
    owner.SwitchState(kBuild);
  }

 private:
  WorkerAuto& owner;
  std::vector<Vec3> waypoints;
  size_t wpindex = 0;
  int brickId = 0;
  bool isStart = false;
};

class WorkerAuto::BuildState final : public StateBase {
 public:
  explicit BuildState(WorkerAuto& owner) : StateBase(kBuild), owner(owner) {}

  void OnStart(const StateArgs&) override {
    const std::optional<int> part = Model().GetNextParts();
    // Leaves from within its own start, before the box is shown or a tween exists.
    if (!part) return owner.SwitchState(kRest);
    targetId = *part;
    Model().SetParts(targetId, PartEvent::Assigned);
    owner.box->SetActive(true);

    const Vec3 place = owner.scene->GetPartAt(targetId)->Position();
    buildPoint = owner.scene->GetBuildPoint(place);
    flyPoint = {buildPoint.x, place.y + kReach, buildPoint.z};
    // Stops short of the part on the level and above it. With the build point at (0, 0, 0) and the
    // part at (10, 5, 0), flyPoint is (0, 8, 0) and targetPoint is (7, 8, 0).
    targetPoint = place - Level(place - buildPoint).Normalized() * kReach + Vec3(0, kReach, 0);
    Walk(Leg::Approach, buildPoint, CarryAni);
  }

  void OnUpdate(const StateArgs&) override {
    if (!owner.ArriveAt(curtarget)) return;
    motion.Kill();
    switch (leg) {
      case Leg::Approach:
        // The climb is straight up and gives no heading of its own, so the worker is turned
        // towards the part first.
        owner.FaceTo(targetPoint);
        return Climb(Leg::Up, flyPoint);
      case Leg::Up:
        return Walk(Leg::Across, targetPoint, CarryAni);
      case Leg::Across:
        // The way back is set up before the model hears of the placed part, so whatever that sets
        // off finds the worker already on its next leg.
        Walk(Leg::Back, flyPoint, WalkAni);
        owner.box->SetActive(false);
        Model().SetParts(targetId, PartEvent::Placed);
        return;
      case Leg::Back:
        owner.FaceTo(buildPoint);
        return Climb(Leg::Down, buildPoint);
      case Leg::Down:
        return owner.SwitchState(kRest);
    }
  }

  // Without this, a leg cut short would go on moving the node against the next state's steps.
  void OnEnd(const StateArgs&) override { motion.Kill(); }

 private:
  enum class Leg { Approach, Up, Across, Back, Down };

  void Walk(Leg next, Vec3 to, std::string_view clip) {
    owner.FaceTo(to);
    // The duration is fixed when the leg begins, so a later change of speed counts from the next
    // walk. At Speed 0.5 the worker makes 10 units a second, and 30 units take 3 seconds.
    Begin(next, to, clip, Distance(owner.node->Position(), to) / owner.UnitsPerSecond(), Ease::Linear);
  }

  void Climb(Leg next, Vec3 to) {
    // Climbs ignore the worker's speed: 8 units take 0.8 seconds, and 25 units are cut from 2.5
    // seconds to 1.
    const float seconds = std::min(Distance(owner.node->Position(), to) / kClimbSpeed, kLongestClimb);
    Begin(next, to, IdleAni, seconds, Ease::OutQuart);
  }

  void Begin(Leg next, Vec3 to, std::string_view clip, float seconds, Ease ease) {
    leg = next;
    curtarget = to;
    owner.animator->Play(clip);
    motion = tween::Move(owner.node, to, seconds).SetEase(ease);
  }

  WorkerAuto& owner;
  int targetId = 0;
  Leg leg = Leg::Approach;
  /// Where the present leg ends.
  Vec3 buildPoint, flyPoint, targetPoint, curtarget;
  Tween motion;
};

TOVIK_COMPONENT(WorkerAuto);

void WorkerAuto::Bind(Binder& bind) {
  bind("figure", animator);
  bind("box", box);
}

void WorkerAuto::OnCreate() {
  const auto takeSpeed = [this] { Speed = Model().GetSpeedValue(); };
  takeSpeed();
  RegisterListener(IDLE_BUFF_CHANGE, this, takeSpeed);
  RegisterListener(IDLE_SPEED_CHANGE, this, takeSpeed);
  machine.AddState(std::make_unique<IdleState>(*this));
  machine.AddState(std::make_unique<RestState>(*this));
  machine.AddState(std::make_unique<FindBrickState>(*this));
  machine.AddState(std::make_unique<BuildState>(*this));
  currentState = kIdle;
}

void WorkerAuto::Release(Ref<BuildingSite> site, int id) {
  // The scene must be set before the switch, because rest reads its waiting point on starting.
  SetScene(site);
  Id = id;
  SwitchState(kRest);
  SetWorking(true);
}

void WorkerAuto::PlayIdle() { animator->Play(IdleAni); }
void WorkerAuto::PlayWalk() { animator->Play(WalkAni); }
void WorkerAuto::PlayCarry() { animator->Play(CarryAni); }

void WorkerAuto::SwitchState(std::string_view name) {
  // Recorded before the transition, so that a state which switches on from its own start leaves
  // the later name standing.
  currentState = name;
  machine.TransitState(name);
}

void WorkerAuto::OnLateUpdate() {
  if (IsWorking) machine.Update();
}

float WorkerAuto::UnitsPerSecond() const { return Speed * kUnitsPerSpeed; }

void WorkerAuto::FaceTo(Vec3 point) {
  // Height is dropped to keep the figure upright. A point straight above or below leaves the
  // heading as it is.
  const Vec3 way = Level(point - node->Position());
  if (way.Length() > kThere) node->SetRotation({0, Degrees(std::atan2(way.x, way.z)), 0});
}

bool WorkerAuto::StepTo(Vec3 goal) {
  const Vec3 way = goal - node->Position();
  // Cut to the distance left, so it can't overshoot: at 20 units a second, a frame of 0.05 seconds
  // allows 1 unit, but with 0.4 left it moves 0.4.
  node->SetPosition(node->Position() + way.Normalized() * std::min(way.Length(), UnitsPerSecond() * Clock::Delta()));
  return ArriveAt(goal);
}

bool WorkerAuto::ArriveAt(Vec3 goal) {
  if (Distance(node->Position(), goal) >= kThere) return false;
  // Snaps to the exact goal, so small errors don't add up from leg to leg.
  node->SetPosition(goal);
  return true;
}

}  // namespace tovik
