#pragma once

#include <string_view>

#include "engine/engine.h"
#include "rules/level/level_document.h"

namespace tovik {

class Shape;

/// Hands out the board's items and short-lived effects from the pools that the scene's preload made.
///
/// It knows no item class. `Const::SHAPE_RES` names a template for each kind, and the `Shape` on that template's root
/// does the rest. Only what the preload registered in `ResourcePreloader::gameObjectPool` is handed out: after the
/// release at a scene switch nothing is, until the next preload.
class ShapeFactory {
 public:
  /// The life of an effect that its caller gives back.
  static constexpr float kUntilRecycled = -1;

  /// A ready item that stands in no cell yet. None for an empty cell, a lock alone, a kind that does not exist, and a
  /// kind that was not preloaded, which is recorded.
  static Ref<Shape> GetShape(int bit, const CellProperties& properties = {});
  /// The lock that `bit` names, or none.
  static Ref<Shape> GetLockShape(int bit, const CellProperties& properties = {});
  /// Makes a copy from the pool the item that `bit` names, standing in no cell; a lock's bit is its lock field alone.
  static void InitShape(Ref<Shape> shape, int bit, const CellProperties& param = {});

  /// An effect at the world's origin, or none when it was not preloaded. After `life` seconds it calls `onFinish` and
  /// goes back to its pool, unless it has been recycled or destroyed before.
  static Ref<Node> CreateEffect(std::string_view name, float life, Callback<> onFinish = {});
  /// The same at a point of the world.
  static Ref<Node> CreateEffectAt(std::string_view name, float life, Vec3 position);
  /// The same at the origin of `parent`.
  static Ref<Node> CreateEffectUnder(std::string_view name, float life, Ref<Node> parent);
  /// Gives the effect's particles the colour that `Const::SHAPE_COLOR` has for `bit`.
  static void TintEffect(Ref<Node> effect, int bit);
  static void Recycle(Ref<Node> node) { Pools::Recycle(node); }
  /// The same, as an item gives itself back: its bit and whether it is being removed change nothing.
  static void Recycle([[maybe_unused]] int key, Ref<Node> node, [[maybe_unused]] bool isRemove) { Recycle(node); }

  /// The shipped template of an item or an effect, preloaded or not; empty when there is no such template.
  static Template ItemTemplate(std::string_view name);
  static Template EffectTemplate(std::string_view name);
  /// The preloaded template of that name; empty when there is none.
  static Template GetPrefab(std::string_view k);
};

}  // namespace tovik
