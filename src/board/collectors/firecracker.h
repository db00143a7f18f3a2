#pragma once

#include <vector>

#include "board/core/collect_item.h"

namespace tovik {

class Text;

/// Sits on a group of wall locks, counts down the cubes that fly into it, and at 0 blows the group away. It stands in
/// no cell.
class Firecracker final : public CollectItem {
 public:
  /// With the capacity, colour and order of `mainWall`, at a point of the world, in front of the walls.
  static Ref<Firecracker> Create(const CollectItem& mainWall, std::vector<ShapeLease> walls, Vec3 position);

  void OnCollectItemStart() override;
  void OnCollectItemFinish() override;
  /// It leaves when a blaster has taken the last of its walls.
  void OnWallRemoved();

 private:
  void Bind(Binder& bind) override;
  void OnRemoved() override;
  /// Joins the firecrackers that take cubes, empty.
  void ReStart();
  /// Draws it in front of the walls of its group.
  void UpdateOrder(const CollectItem& mainWall);
  /// A cube has arrived.
  void PlayCollectAni();
  void UseFinished();
  void Explode(MoveHolds& blast);

  std::vector<ShapeLease> walls;
  /// The dials of both figures.
  std::vector<Ref<SpriteRenderer>> colorSprites;
  Ref<Text> countTextMesh;
  /// The figure that counts, and the one that winds up in its place.
  Ref<Animator> ani, aniPre;
  Ref<Node> spark, circle, dudur;
  bool isFinish = false;
  /// From being full until it has blown its walls away.
  MoveHold collecting;
};

}  // namespace tovik
