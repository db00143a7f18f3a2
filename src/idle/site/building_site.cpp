/*
 * Builds the visible site from two packs and keeps it in step with the model through notices.
 * `InitScene` fills the list of bricks and `InitLevel` that of parts, and the indices carried by
 * later notices point into these sorted lists. Bricks are thrown from the truck and shown as they
 * arrive; parts grow one at a time until `SetBuildingProgress` replaces finished ones with merged
 * copies. Workers come off the bus one by one on a timer. `Clear` must run between two buildings,
 * because the lists of parts and workers are only appended to elsewhere.
 */
#include "idle/site/building_site.h"

#include <ranges>

#include "engine/solid/solid.h"
#include "framework/framework.h"
#include "idle/actors/bus_auto.h"
#include "idle/actors/truck_auto.h"
#include "idle/actors/worker_auto.h"
#include "idle/model/idle_data_model.h"
#include "idle/packs/pack_nodes.h"
#include "idle/site/site_order.h"

namespace tovik {
namespace {

// The model's brick indices are used directly on the pile's children, so both sides must agree on
// the number.
static_assert(Pack::kBricksInPile == IdleDataModel::ChunkSize);

constexpr char kBusEnter[] = "busenter";
constexpr int kSmokePool = 20, kFireworkPool = 2;
constexpr float kGrowSeconds = 0.2f, kBrickInterval = 0.03f, kWorkerInterval = 1;
constexpr float kShakeSeconds = 1, kShakeJolts = 10;
// A firework takes 2.2 of the 3 seconds between launches, so one is over before the next starts.
constexpr float kFireworkInterval = 3, kFireworkSeconds = 2.2f, kFireworkFall = 10;

IdleDataModel& Model() { return IdleDataModel::Instance(); }

// Decides whether the site shows work in progress, with bricks and the parts used so far, or a
// finished building without bricks.
bool IsUnderConstruction() { return Model().Level == Model().InBuildingLevel; }

Ref<Node> At(const std::vector<Ref<Node>>& nodes, int index) {
  return index >= 0 && index < std::ssize(nodes) ? nodes[index] : nullptr;
}

/// Wobbles the scale by up to 1, dying down.
Tween ShakeScale(Ref<Node> node) {
  Rng& random = CosmeticRandom();
  const Vec3 way = Vec3{random.Float(-1, 1), random.Float(-1, 1), random.Float(-1, 1)}.Normalized();
  const auto show = [node, way](float t) {
    // Ten half waves make five swings, and the factor `1 - t` shrinks them: at t = 0.05 the offset
    // is 0.95 of `way`. It is zero at both ends, so the scale starts and finishes at 1.
    node->SetScale(Vec3(1, 1, 1) + way * ((1 - t) * std::sin(t * kShakeJolts * kPi)));
  };
  return tween::Property(
             node, [] { return 0.f; }, show, 1, kShakeSeconds)
      .SetEase(Ease::Linear);
}

}  // namespace

TOVIK_COMPONENT(BuildingSite);

void BuildingSite::Bind(Binder& bind) {
  bind("bus", bus);
  bind("truck", truck);
  bind("garage", garage);
  bind("effects", effects);
}

// Must have run before the first worker leaves the bus, as `InstantiateWorker` copies this
// template.
void BuildingSite::LoadWorkerPrefab() { workerPrefab = Template::Load("Skin1/Idle/prefabs/TovikW"); }

void BuildingSite::OnCreate() {
  Pools::Prepare(_smokepart = Template::Load("idle_smoke"), kSmokePool);
  Pools::Prepare(_fireworkpart = Template::Load("idle_firework"), kFireworkPool);

  RegisterListener(IDLE_CREATE_CHUNK, this, &BuildingSite::OnCreateChunk);
  RegisterListener(IDLE_CHUNK_START, this, &BuildingSite::OnChunkStart);
  RegisterListener(IDLE_CHUNK_ARRIVE, this, &BuildingSite::OnChunkArrive);
  RegisterListener(IDLE_SET_PROGRESS, this, &BuildingSite::SetBuildingProgress);
  RegisterListener(IDLE_PUT_PART, this, &BuildingSite::OnPutPart);
  RegisterListener(IDLE_PATH_EVENT, this, &BuildingSite::OnPathEvent);
  RegisterListener(IDLE_GET_BRICK, this, [this](int index) {
    if (const Ref<Node> brick = At(allbricks, index)) brick->SetActive(false);
  });
}

void BuildingSite::InitScene(const Pack& surroundings) {
  scenemodel = Node::Create("surroundings", node);
  waitPoint = surroundings.points.at("wait");
  carryPoints = surroundings.NumberedPoints("carry_");
  for (const Pack::Group& group : surroundings.groups) InstantiateGroup(group, scenemodel);
  // The pile is itself one of the groups, so it can be found only after the loop above has made
  // them.
  allbricks = scenemodel->Find(Pack::kPile)->Children();
  // Sorting comes before any use by index; a different order would show and hide other bricks than
  // the model means.
  BricksSort(allbricks);
  for (const Ref<Node> brick : allbricks) brick->SetActive(IsUnderConstruction());

  const auto road = [&](const char* pathName, const char* eventName, Ease ease) {
    const Ref<PathHelper> path = Node::Create(pathName, scenemodel)->Add<PathHelper>();
    // The event name comes back in `OnPathEvent`, where `kBusEnter` marks the arrival that lets
    // the workers off.
    path->Set(eventName, surroundings.paths.at(pathName), ease);
    return path;
  };
  bus->SetPath(road("busEnterPath", kBusEnter, Ease::OutSine), road("busExitPath", "busexit", Ease::InSine));
  bus->SetStart(true);
  truck->SetPath(road("truckEnterPath", "truckenter", Ease::OutSine), road("truckExitPath", "truckexit", Ease::InSine));
}

std::pair<float, float> BuildingSite::InitLevel(const Pack& building) {
  // A timer left from the building before would go on throwing bricks or letting workers off into
  // this one.
  for (Timer* timer : {&chunktimer, &workertimer}) std::exchange(*timer, {}).Cancel();
  levelmodel = Node::Create("building", node);
  workerNode = Node::Create("waypoint", levelmodel);
  buildPoints = building.NumberedPoints("build_");
  partsNode = Node::Create("parts", levelmodel);
  partsOriScale.clear();
  mergedParts = 0;
  fireworkPoint = {};
  // The last group is built first.
  for (const Pack::Group& group : std::views::reverse(building.groups)) {
    // Sorting stays within a group, so the order of the groups themselves is kept in `allparts`.
    std::vector<Ref<Node>> parts = InstantiateGroup(group, partsNode)->Children();
    PartsSort(parts);
    for (const Ref<Node> part : parts) {
      part->SetSiblingIndex(static_cast<int>(&part - parts.data()));
      allparts.push_back(part);
      // Kept at the same index as the part, because `OnPutPart` later changes the part's own scale
      // and needs the original height.
      partsOriScale.push_back(part->Scale());
      part->SetActive(false);
    }
  }
  // Starts at the largest float so that the first part replaces it; a building without parts gives
  // 0. Parts at heights 0.5, 2 and 6 return 0.5 and 6, while the highest never falls below the 0
  // it starts from.
  float lowest = allparts.empty() ? 0 : std::numeric_limits<float>::max();
  for (const Ref<Node> part : allparts) {
    fireworkPoint.y = std::max(fireworkPoint.y, part->Position().y);
    lowest = std::min(lowest, part->Position().y);
  }

  // Comes before the progress, since a finished building reads `PartsCount` back from the model on
  // the next line.
  Model().SetPartsCount(static_cast<int>(allparts.size()));
  SetBuildingProgress(IsUnderConstruction() ? Model().PartsUsed : Model().PartsCount);
  return {lowest, fireworkPoint.y};
}

void BuildingSite::Clear() {
  // The timers stop first, so that none fires while the lists they use are being emptied.
  for (const Timer& timer : {chunktimer, workertimer, fireworkTimer}) timer.Cancel();
  bus->Park(garage);
  truck->Park(garage);
  for (const Ref<Node> effect : effects->Children()) {
    // A falling firework is moved by a tween on the node itself, which must not go on moving it
    // once it is back in the pool.
    tween::Kill(effect);
    Pools::Recycle(effect);
  }
  // `std::exchange` leaves the members null, so a second `Clear`, or one before either pack is set
  // up, passes over them.
  for (const Ref<Node> model : {std::exchange(scenemodel, {}), std::exchange(levelmodel, {})}) {
    if (!model) continue;
    model->SetActive(false);
    model->Destroy();
  }
  allparts.clear();
  partsOriScale.clear();
  allbricks.clear();
  workerComps.clear();
  mergedParts = 0;
}

Ref<Node> BuildingSite::GetPartAt(int index) const { return At(allparts, index); }

Vec3 BuildingSite::GetBuildPoint(std::optional<Vec3> target) const {
  // The list is empty when the pack has no `build_0`, and `std::ranges::min` must not be given an
  // empty range.
  if (buildPoints.empty()) return {};
  if (!target) return CosmeticRandom().Pick(buildPoints);
  return std::ranges::min(buildPoints, {}, [&](Vec3 point) { return Distance(point, *target); });
}

// `finishedParts` is a count, so the last finished index is one less. With 40 parts merged, a call
// with 55 merges 40 to 54; a later call with 30 merges nothing and leaves `mergedParts` at 55.
void BuildingSite::SetBuildingProgress(int finishedParts) {
  // Merged parts stay merged: a second call adds only those finished since.
  DoMergeMesh(partsNode, allparts, mergedParts, finishedParts - 1);
  mergedParts = std::max(mergedParts, std::min(finishedParts, static_cast<int>(allparts.size())));
  for (int index = std::max(finishedParts, 0); index < std::ssize(allparts); ++index) {
    if (!allparts[index]->IsActiveSelf()) continue;
    allparts[index]->SetScale({0, 1, 0});
    allparts[index]->SetActive(false);
  }
}

// Both ends are inclusive and are clamped to the list, so an empty or reversed range returns
// without making a node. Parts that have no `Solid` are passed over.
void BuildingSite::DoMergeMesh(Ref<Node> parent, const std::vector<Ref<Node>>& parts, int first, int last) {
  last = std::min(last, static_cast<int>(parts.size()) - 1);
  first = std::max(first, 0);
  if (last < first) return;
  std::vector<Ref<Solid>> meshes;
  for (int index = first; index <= last; ++index) {
    if (const Ref<Solid> mesh = parts[index]->Get<Solid>()) meshes.push_back(mesh);
  }
  const int count = static_cast<int>(meshes.size());
  // Rounds up: 3000 solids give (3000 + 2499) / 2500 = 2 objects, holding 2500 and 500.
  const int objects = count > SegSize ? (count + SegSize - 1) / SegSize : 1;
  for (int object = 0; object < objects; ++object) {
    // At the world's origin, so that each piece keeps the place its part has in the world.
    const Ref<Node> merged = Node::Create(fmt::format("merged{}", object), {});
    merged->SetParentInPlace(parent);
    for (int index = object * SegSize; index < std::min(count, (object + 1) * SegSize); ++index) {
      const Ref<Solid> mesh = meshes[index];
      const Ref<Node> piece = Node::Create(mesh->node->name, merged);
      const Ref<Solid> copy = piece->Add<Solid>();
      copy->SetAs(*mesh);
      copy->Fix();
      mesh->node->SetActive(false);
    }
  }
}

void BuildingSite::OnPutPart(int index, float fill) {
  const Ref<Node> part = GetPartAt(index);
  if (!part) return;
  part->SetActive(true);
  // An earlier growth may still be running, and two tweens would pull the same scale in different
  // directions.
  tween::Kill(part);
  const Vec3 scale = part->Scale();
  // `fill` applies to the original height, not the current one, so repeated notices do not
  // compound: fills of 0.25 and then 0.5 end at half the height.
  tween::Scale(part, {scale.x, scale.y, fill * partsOriScale.at(index).z}, kGrowSeconds);
}

void BuildingSite::OnCreateChunk() {
  // Clears what is left of the old pile, since each brick is to appear again only as it arrives.
  for (const Ref<Node> brick : allbricks) brick->SetActive(false);
  truck->Transport(static_cast<int>(allbricks.size()));
}

void BuildingSite::OnChunkStart() {
  // By the time that has passed, since a repeating timer would stretch each interval to whole frames.
  const auto throwDueBricks = [this, next = 0](float elapsed) mutable {
    // Brick i is due at (i + 1) * 0.03 seconds. A first update at 0.10 throws bricks 0, 1 and 2
    // together, and `next` keeps brick 3 for a later one.
    for (; next < std::ssize(allbricks) && (next + 1) * kBrickInterval <= elapsed; ++next) {
      truck->FlyBrickTo(next, allbricks[next]->Position());
    }
  };
  // Runs one interval past the last brick's due time, 4.35 against 4.32 seconds for 144 bricks, so
  // that the last is not lost to rounding.
  chunktimer = Timer::Register(
      {.duration = (std::ssize(allbricks) + 1) * kBrickInterval, .owner = this, .onUpdate = throwDueBricks});
}

void BuildingSite::OnChunkArrive(int index) {
  const Ref<Node> brick = At(allbricks, index);
  if (!brick) return;
  brick->SetActive(true);
  // The smoke lasts as long as the shake, whose end returns it to the pool.
  ShakeScale(brick).OnComplete(kNoOwner,
                               [smoke = ShowEffect(_smokepart, brick->Position())] { Pools::Recycle(smoke.Get()); });
  // Arrivals are not counted: the last index, 143 of 144, stands for the whole pile, as bricks are
  // thrown in order.
  if (index >= std::ssize(allbricks) - 1) SendNotification(IDLE_CHUNK_CREATED);
}

void BuildingSite::BringWorkers() {
  // Workers that no longer exist must go first, or they would hide a shortage. With 5 wanted and 3
  // left, the bus is asked for 2; those still riding are not in the list, so they count as missing
  // until they get off.
  std::erase_if(workerComps, [](const Ref<WorkerAuto>& worker) { return !worker; });
  if (const int missing = Model().GetWorkerValue() - static_cast<int>(workerComps.size()); missing > 0) {
    CreateWorker(missing);
  }
}

void BuildingSite::CreateWorker(int count) { bus->Transport(count); }

Ref<WorkerAuto> BuildingSite::InstantiateWorker() {
  const Ref<WorkerAuto> worker = workerPrefab.Instantiate(workerNode)->Get<WorkerAuto>();
  // Taken before the worker joins the list, so the first gets 0.
  worker->Id = static_cast<int>(workerComps.size());
  worker->SetScene(this);
  worker->SetWorking(false);
  workerComps.push_back(worker);
  return worker;
}

void BuildingSite::OnPathEvent(const std::string& phase, const std::string& path) {
  // Only the end of the bus's way in matters here; other phases and paths are ignored.
  if (phase == PathHelper::kComplete && path == kBusEnter)
    workertimer = Every(kWorkerInterval, [this] { LetWorkerOff(); });
}

void BuildingSite::LetWorkerOff() {
  if (bus->passengerNumber <= 0) return workertimer.Cancel();
  const Ref<WorkerAuto> worker = InstantiateWorker();
  worker->node->SetPosition(bus->LetOff());
  worker->Release(this, worker->Id);
  // At once, or somebody ordered within the next second would jump off the moving bus.
  if (bus->passengerNumber <= 0) workertimer.Cancel();
}

void BuildingSite::StartFireworks() {
  // Without this, a second call would leave two timers launching side by side.
  fireworkTimer.Cancel();
  fireworkTimer = Every(kFireworkInterval, [this] { LaunchFirework(); });
}

void BuildingSite::LaunchFirework() {
  const Lease firework = ShowEffect(_fireworkpart, fireworkPoint);
  // From a highest part at 30, the firework sinks to 20 and then returns to the pool.
  tween::MoveY(firework.Get(), fireworkPoint.y - kFireworkFall, kFireworkSeconds).OnComplete(kNoOwner, [firework] {
    Pools::Recycle(firework.Get());
  });
}

Lease BuildingSite::ShowEffect(Template effect, Vec3 position) {
  // Spawned under `effects` because `Clear` recycles that node's children and would miss a copy
  // placed elsewhere.
  const Ref<Node> copy = Pools::Spawn(effect, effects);
  copy->SetPosition(position);
  return Lease(copy);
}

}  // namespace tovik
