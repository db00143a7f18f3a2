#pragma once

#include "engine/engine.h"
#include "idle/packs/pack.h"

namespace tovik {

class BusAuto;
class TruckAuto;
class WorkerAuto;

/// What stands and moves on the site while one building is on show. It shows what the model reports: part *i* and
/// brick *i* of the model are the *i*th of its lists. It calls the truck and the bus, and lets the workers off.
class BuildingSite final : public Component {
 public:
  /// The figure of a worker, always that of the first skin.
  void LoadWorkerPrefab();
  /// These two may come in either order.
  void InitScene(const Pack& surroundings);
  /// Gives the model the true number of parts. Returns the heights of the lowest and the highest.
  std::pair<float, float> InitLevel(const Pack& building);
  /// Orders the bus for the workers that are missing.
  void BringWorkers();
  /// Has the bus bring that many workers; on its way already, it only takes the new number.
  void CreateWorker(int count);
  void StartFireworks();
  /// Takes everything away but the two vehicles, which wait for the next building.
  void Clear();

  /// None outside the list.
  Ref<Node> GetPartAt(int index) const;
  /// The nearest of the places from which workers go up, the first of equally near ones; without a target, any of
  /// them.
  Vec3 GetBuildPoint(std::optional<Vec3> target = {}) const;

  /// The most parts that go into one merged object.
  static constexpr int SegSize = 2500;

  /// Where workers wait, and their way from there to the pile.
  Vec3 waitPoint;
  std::vector<Vec3> carryPoints;

 private:
  void Bind(Binder& bind) override;
  void OnCreate() override;

  void SetBuildingProgress(int finishedParts);
  /// Draws parts `first` to `last` of `parts` as merged objects under `parent`, of at most `SegSize` parts each, and
  /// hides the parts themselves.
  void DoMergeMesh(Ref<Node> parent, const std::vector<Ref<Node>>& parts, int first, int last);
  /// A worker off the bus, the next of the site's.
  Ref<WorkerAuto> InstantiateWorker();
  void OnPutPart(int index, float fill);
  void OnCreateChunk();
  void OnChunkStart();
  void OnChunkArrive(int index);
  void OnPathEvent(const std::string& phase, const std::string& path);
  void LetWorkerOff();
  void LaunchFirework();
  /// A pooled effect at that place.
  Lease ShowEffect(Template effect, Vec3 position);

  Ref<BusAuto> bus;
  Ref<TruckAuto> truck;
  Ref<Node> garage, effects;
  /// The worker, and the sources of the pooled smoke and fireworks.
  Template workerPrefab, _smokepart, _fireworkpart;

  Ref<Node> scenemodel, levelmodel, workerNode, partsNode;
  std::vector<Ref<Node>> allparts, allbricks;
  /// Each part's scale as the building gives it.
  std::vector<Vec3> partsOriScale;
  /// The parts before this one are drawn by merged objects.
  int mergedParts = 0;
  std::vector<Ref<WorkerAuto>> workerComps;
  std::vector<Vec3> buildPoints;
  Vec3 fireworkPoint;
  Timer chunktimer, workertimer, fireworkTimer;
};

}  // namespace tovik
