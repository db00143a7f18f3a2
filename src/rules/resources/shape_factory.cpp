#include "rules/resources/shape_factory.h"

#include "board/core/shape.h"
#include "engine/effects/particle_emitter.h"

namespace tovik {
namespace {

/// Items and effects are asked for by the dozen in one frame, so the search by path is done once.
Template Find(StringMap<Template>& known, std::string_view folder, std::string_view name) {
  if (const auto found = known.find(name); found != known.end()) return found->second;
  const Template source = Template::TryLoad(fmt::format("prefabs/{}/{}", folder, name));
  if (source) known.emplace(name, source);
  return source;
}

Ref<Shape> Spawn(int type, int bit, const CellProperties& properties) {
  if (!Const::SHAPE_RES.contains(type)) return {};
  const Ref<Node> node = Pools::Spawn(ShapeFactory::ItemTemplate(Const::SHAPE_RES.at(type)));
  if (!node) return {};
  const Ref<Shape> shape = node->Get<Shape>();
  if (!shape) {
    // An effect of the same name.
    Pools::Recycle(node);
    return {};
  }
  ShapeFactory::InitShape(shape, bit, properties);
  return shape;
}

Ref<Node> SpawnEffect(std::string_view name, float life, Ref<Node> parent, Callback<> onFinish) {
  const Ref<Node> effect = Pools::Spawn(ShapeFactory::EffectTemplate(name), parent);
  if (!effect) {
    Errors::Record(fmt::format("no effect is called {}", name));
  } else if (life >= 0) {
    Timer::RegisterOnComplete(life, kNoOwner, [use = Lease(effect), onFinish = std::move(onFinish)] {
      if (use) onFinish();
      Pools::Recycle(use.Get());
    });
  }
  return effect;
}

}  // namespace

Template ShapeFactory::ItemTemplate(std::string_view name) {
  static StringMap<Template> known;
  return Find(known, "items", name);
}

Template ShapeFactory::EffectTemplate(std::string_view name) {
  static StringMap<Template> known;
  return Find(known, "effects", name);
}

Ref<Shape> ShapeFactory::GetShape(int bit, const CellProperties& properties) {
  if (bit >= 0 && bit < Const::SHAPE) return {};
  return Spawn(Util::ShapeTypeByBit(bit), bit - Util::LockKindByBit(bit), properties);
}

Ref<Shape> ShapeFactory::GetLockShape(int bit, const CellProperties& properties) {
  const int lock = Util::LockKindByBit(bit);
  return lock != 0 ? Spawn(lock, lock, properties) : nullptr;
}

void ShapeFactory::InitShape(Ref<Shape> shape, int bit, const CellProperties& param) {
  if (shape) shape->Prepare({bit, param});
}

Template ShapeFactory::GetPrefab(std::string_view k) {
  if (const Template item = ItemTemplate(k)) return item;
  return EffectTemplate(k);
}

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
