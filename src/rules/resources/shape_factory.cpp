#include "rules/resources/shape_factory.h"

#include "board/core/shape.h"
#include "engine/effects/particle_emitter.h"
#include "rules/resources/resource_preloader.h"

namespace tovik {
namespace {

/// What the preload of this scene registered under that name; empty when it did not.
Template Registered(std::string_view name) {
  const auto found = ResourcePreloader::gameObjectPool.find(name);
  return found != ResourcePreloader::gameObjectPool.end() ? found->second : Template();
}

Ref<Shape> Spawn(int bit, int type, int initBit, std::string_view kind, const CellProperties& properties) {
  if (!Const::SHAPE_RES.contains(type)) return {};
  const std::string& name = Const::SHAPE_RES.at(type);
  const Template source = Registered(name);
  if (!source) {
    if (bit != 0) {
      Errors::Record(fmt::format("{} is not in gameObjectPool bit : {} {} : {} res : {}", kind, bit,
                                 kind == "shapeObj" ? "shapeBit" : "lockBit", type, name));
    }
    return {};
  }
  const Ref<Node> node = Pools::Spawn(source);
  const Ref<Shape> shape = node ? node->Get<Shape>() : nullptr;
  if (!shape) {
    // An effect of the same name.
    Pools::Recycle(node);
    return {};
  }
  ShapeFactory::InitShape(shape, initBit, properties);
  return shape;
}

Ref<Node> SpawnEffect(std::string_view name, float life, Ref<Node> parent, Callback<> onFinish) {
  const Template source = Registered(name);
  if (!source) return {};
  const Ref<Node> effect = Pools::Spawn(source, parent);
  if (effect && life >= 0) {
    Timer::RegisterOnComplete(life, kNoOwner, [use = Lease(effect), onFinish = std::move(onFinish)] {
      if (use) onFinish();
      Pools::Recycle(use.Get());
    });
  }
  return effect;
}

}  // namespace

Template ShapeFactory::ItemTemplate(std::string_view name) {
  return Template::TryLoad("prefabs/Items/" + std::string(name));
}

Template ShapeFactory::EffectTemplate(std::string_view name) {
  return Template::TryLoad("prefabs/effects/" + std::string(name));
}

Ref<Shape> ShapeFactory::GetShape(int bit, const CellProperties& properties) {
  // A lock alone.
  if (bit >= 1 && bit <= 0xF0 && (bit & 0xF0) != 0) return {};
  return Spawn(bit, Util::ShapeTypeByBit(bit), bit - Util::LockKindByBit(bit), "shapeObj", properties);
}

Ref<Shape> ShapeFactory::GetLockShape(int bit, const CellProperties& properties) {
  const int lock = bit > 0 ? Util::LockKindByBit(bit) : 0;
  return lock != 0 ? Spawn(bit, lock, lock, "LockShapeObj", properties) : nullptr;
}

void ShapeFactory::InitShape(Ref<Shape> shape, int bit, const CellProperties& param) {
  if (shape) shape->Prepare({bit, param});
}

Template ShapeFactory::GetPrefab(std::string_view k) { return Registered(k); }

Ref<Node> ShapeFactory::CreateEffect(std::string_view name, float life, Callback<> onFinish) {
  return SpawnEffect(name, life, {}, std::move(onFinish));
}

Ref<Node> ShapeFactory::CreateEffectAt(std::string_view name, float life, Vec3 position) {
  const Ref<Node> effect = CreateEffect(name, life);
  if (effect) effect->SetPosition(position);
  return effect;
}

Ref<Node> ShapeFactory::CreateEffectUnder(std::string_view name, float life, Ref<Node> parent) {
  return SpawnEffect(name, life, parent, {});
}

void ShapeFactory::TintEffect(Ref<Node> effect, int bit) {
  if (effect && Const::SHAPE_COLOR.contains(bit)) ParticleEmitter::Tint(effect, Const::SHAPE_COLOR.at(bit));
}

}  // namespace tovik
