#include "idle/site/building_site.h"

#include <ranges>

#include "framework/framework.h"
#include "idle/actors/bus_auto.h"
#include "idle/actors/truck_auto.h"
#include "idle/actors/worker_auto.h"
#include "idle/model/idle_data_model.h"
#include "idle/packs/pack_nodes.h"
#include "idle/site/site_order.h"

namespace tovik {
namespace {

static_assert(Pack::kBricksInPile == IdleDataModel::ChunkSize);

constexpr char kBusEnter[] = "busenter";
constexpr int kSmokePool = 20, kFireworkPool = 2;
constexpr float kGrowSeconds = 0.2f, kBrickInterval = 0.03f, kWorkerInterval = 1;
constexpr float kShakeSeconds = 1, kShakeJolts = 10;
constexpr float kFireworkInterval = 3, kFireworkSeconds = 2.2f, kFireworkFall = 10;

IdleDataModel& Model() { return IdleDataModel::Instance(); }

bool IsUnderConstruction() { return Model().Level == Model().InBuildingLevel; }

Ref<Node> At(const std::vector<Ref<Node>>& nodes, int index) {
  return index >= 0 && index < std::ssize(nodes) ? nodes[index] : nullptr;
}

/// Wobbles the scale by up to 1, dying down.
Tween ShakeScale(Ref<Node> node) {
  Rng& random = CosmeticRandom();
  const Vec3 way = Vec3{random.Float(-1, 1), random.Float(-1, 1), random.Float(-1, 1)}.Normalized();
  const auto show = [node, way](float t) {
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

void BuildingSite::LoadWorkerPrefab() { workerPrefab = Template::Load("Skin1/Idle/prefabs/TovikW"); }

void BuildingSite::OnCreate() {
  Pools::Prepare(smokePartPrefab = Template::Load("idle_smoke"), kSmokePool);
  Pools::Prepare(fireworkPrefab = Template::Load("idle_firework"), kFireworkPool);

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
  allbricks = scenemodel->Find(Pack::kPile)->Children();
  BricksSort(allbricks);
  for (const Ref<Node> brick : allbricks) brick->SetActive(IsUnderConstruction());

  const auto road = [&](const char* pathName, const char* eventName, Ease ease) {
    const Ref<PathHelper> path = Node::Create(pathName, scenemodel)->Add<PathHelper>();
    path->Set(eventName, surroundings.paths.at(pathName), ease);
    return path;
  };
  bus->SetPath(road("busEnterPath", kBusEnter, Ease::OutSine), road("busExitPath", "busexit", Ease::InSine));
  bus->SetStart(true);
  truck->SetPath(road("truckEnterPath", "truckenter", Ease::OutSine), road("truckExitPath", "truckexit", Ease::InSine));
}

std::pair<float, float> BuildingSite::InitLevel(const Pack& building) {
  for (Timer* timer : {&chunktimer, &workertimer}) std::exchange(*timer, {}).Cancel();
  levelmodel = Node::Create("building", node);
  workerNode = Node::Create("waypoint", levelmodel);
  buildPoints = building.NumberedPoints("build_");
  const Ref<Node> partsNode = Node::Create("parts", levelmodel);
  fireworkPoint = {};
  // The last group is built first.
  for (const Pack::Group& group : std::views::reverse(building.groups)) {
    std::vector<Ref<Node>> parts = InstantiateGroup(group, partsNode)->Children();
    PartsSort(parts);
    allparts.insert(allparts.end(), parts.begin(), parts.end());
  }
  float lowest = allparts.empty() ? 0 : std::numeric_limits<float>::max();
  for (const Ref<Node> part : allparts) {
    fireworkPoint.y = std::max(fireworkPoint.y, part->Position().y);
    lowest = std::min(lowest, part->Position().y);
  }

  Model().SetPartsCount(static_cast<int>(allparts.size()));
  SetBuildingProgress(IsUnderConstruction() ? Model().PartsUsed : Model().PartsCount);
  return {lowest, fireworkPoint.y};
}

void BuildingSite::Clear() {
  for (const Timer& timer : {chunktimer, workertimer, fireworkTimer}) timer.Cancel();
  bus->Park(garage);
  truck->Park(garage);
  for (const Ref<Node> effect : effects->Children()) {
    tween::Kill(effect);
    Pools::Recycle(effect);
  }
  for (const Ref<Node> model : {std::exchange(scenemodel, {}), std::exchange(levelmodel, {})}) {
    if (!model) continue;
    model->SetActive(false);
    model->Destroy();
  }
  allparts.clear();
  allbricks.clear();
  workerCount = 0;
}

Ref<Node> BuildingSite::GetPartAt(int index) const { return At(allparts, index); }

Vec3 BuildingSite::GetBuildPoint(Vec3 target) const {
  return std::ranges::min(buildPoints, {}, [&](Vec3 point) { return Distance(point, target); });
}

void BuildingSite::SetBuildingProgress(int finishedParts) {
  for (int index = 0; index < std::ssize(allparts); ++index) allparts[index]->SetActive(index < finishedParts);
}

void BuildingSite::OnPutPart(int index, float fill) {
  const Ref<Node> part = GetPartAt(index);
  if (!part) return;
  part->SetActive(true);
  tween::Kill(part);
  tween::Scale(part, {1, 1, fill}, kGrowSeconds);
}

void BuildingSite::OnCreateChunk() {
  for (const Ref<Node> brick : allbricks) brick->SetActive(false);
  truck->Transport(static_cast<int>(allbricks.size()));
}

void BuildingSite::OnChunkStart() {
  // By the time that has passed, since a repeating timer would stretch each interval to whole frames.
  const auto throwDueBricks = [this, next = 0](float elapsed) mutable {
    for (; next < std::ssize(allbricks) && (next + 1) * kBrickInterval <= elapsed; ++next) {
      truck->FlyBrickTo(next, allbricks[next]->Position());
    }
  };
  chunktimer = Timer::Register(
      {.duration = (std::ssize(allbricks) + 1) * kBrickInterval, .owner = this, .onUpdate = throwDueBricks});
}

void BuildingSite::OnChunkArrive(int index) {
  const Ref<Node> brick = At(allbricks, index);
  if (!brick) return;
  brick->SetActive(true);
  ShakeScale(brick).OnComplete(
      kNoOwner, [smoke = ShowEffect(smokePartPrefab, brick->Position())] { Pools::Recycle(smoke.Get()); });
  if (index >= std::ssize(allbricks) - 1) SendNotification(IDLE_CHUNK_CREATED);
}

void BuildingSite::BringWorkers() {
  if (const int missing = Model().GetWorkerValue() - workerCount; missing > 0) bus->Transport(missing);
}

void BuildingSite::OnPathEvent(const std::string& phase, const std::string& path) {
  if (phase == PathHelper::kComplete && path == kBusEnter)
    workertimer = Every(kWorkerInterval, [this] { LetWorkerOff(); });
}

void BuildingSite::LetWorkerOff() {
  const Ref<Node> worker = workerPrefab.Instantiate(workerNode);
  worker->SetPosition(bus->LetOff());
  worker->Get<WorkerAuto>()->Release(this, workerCount++);
  // At once, or somebody ordered within the next second would jump off the moving bus.
  if (bus->PassengerNumber() <= 0) workertimer.Cancel();
}

void BuildingSite::StartFireworks() {
  fireworkTimer.Cancel();
  fireworkTimer = Every(kFireworkInterval, [this] { LaunchFirework(); });
}

void BuildingSite::LaunchFirework() {
  const Lease firework = ShowEffect(fireworkPrefab, fireworkPoint);
  tween::MoveY(firework.Get(), fireworkPoint.y - kFireworkFall, kFireworkSeconds).OnComplete(kNoOwner, [firework] {
    Pools::Recycle(firework.Get());
  });
}

Lease BuildingSite::ShowEffect(Template effect, Vec3 position) {
  const Ref<Node> copy = Pools::Spawn(effect, effects);
  copy->SetPosition(position);
  return Lease(copy);
}

}  // namespace tovik
