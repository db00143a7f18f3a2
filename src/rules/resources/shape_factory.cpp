/*
 * Turns item ids and effect names into nodes from the pools. An id is split into its item and its
 * lock, each kind is mapped to a template name, and the name is looked up among the templates the
 * preload registered; a copy is then spawned and prepared. Effects take the same look-up but carry
 * a timer that returns them to their pool.
 */
#include "rules/resources/shape_factory.h"

#include <algorithm>

#include "board/core/shape.h"
#include "engine/core/log.h"
#include "engine/effects/particle_emitter.h"
#include "rules/resources/resource_preloader.h"

namespace tovik {
namespace {

/// The kinds that have an item class of their own; a copy of any other kind is set up as a cube would be, which is
/// written to the developer's log.
constexpr int kKindsWithAClass[] = {
    -1,      0,       0x10,    0x20,    0x30,    0x100,   0x200,   0x300,   0x400,   0x500,   0x600,   0x700,
    0x800,   0x900,   0xA00,   0xB00,   0xC00,   0x1000,  0x2000,  0x3000,  0x4000,  0x5000,  0x6000,  0x7000,
    0x8000,  0x9000,  0xA000,  0xB000,  0xC000,  0xD000,  0xE000,  0xF000,  0x10000, 0x20000, 0x30000, 0x40000,
    0x50000, 0x60000, 0x70000, 0x80000, 0x90000, 0xA0000, 0xB0000, 0xC0000, 0xD0000, 0xE0000, 0xF0000};

/// What the preload of this scene registered under that name; empty when it did not.
Template Registered(std::string_view name) {
  const auto found = ResourcePreloader::gameObjectPool.find(name);
  return found != ResourcePreloader::gameObjectPool.end() ? found->second : Template();
}

// `type` picks the template, `initBit` is what the item is prepared with, and `bit` is the id as
// asked, used for the error text and to tell an empty cell.
Ref<Shape> Spawn(int bit, int type, int initBit, std::string_view kind, const CellProperties& properties) {
  if (!Const::SHAPE_RES.contains(type)) return {};
  const std::string& name = Const::SHAPE_RES.at(type);
  const Template source = Registered(name);
  if (!source) {
    // Id 0 is an empty cell, so a missing template is no error there.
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
  // Compared exactly with -1; any other life, 0 included, sets the timer.
  if (effect && life != ShapeFactory::kUntilRecycled) {
    // The lease stands for this use of the node only. Pooled nodes are handed out again, so
    // without it a timer left from an effect recycled early could end the next user's effect.
    // `onFinish` runs before the recycling, while the effect is still out of its pool.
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

// The first test stops ids such as 0x20 or 0x25, at most 0xF0 with something in the 0xF0 field;
// 0x05 goes on. The lock is then subtracted, so the item is prepared without it: with a lock kind
// of 0x20, 0x123 becomes 0x103. `GetLockShape` makes the lock as a second shape.
Ref<Shape> ShapeFactory::GetShape(int bit, const CellProperties& properties) {
  // A lock alone.
  if (bit >= 1 && bit <= 0xF0 && (bit & 0xF0) != 0) return {};
  return Spawn(bit, Util::ShapeTypeByBit(bit), bit - Util::LockKindByBit(bit), "shapeObj", properties);
}

Ref<Shape> ShapeFactory::GetLockShape(int bit, const CellProperties& properties) {
  // Zero and negative ids have no lock and are not passed on.
  const int lock = bit > 0 ? Util::LockKindByBit(bit) : 0;
  return lock != 0 ? Spawn(bit, lock, lock, "LockShapeObj", properties) : nullptr;
}

void ShapeFactory::InitShape(Ref<Shape> shape, int bit, const CellProperties& param) {
  if (!shape) return;
  if (const int type = Util::ShapeTypeByBit(bit); std::ranges::count(kKindsWithAClass, type) == 0) {
    DevLog::Write(fmt::format("<color=red>{} not find Const !!!!! </color>", type));
  }
  // Reached for unlisted kinds too; the check above only logs.
  shape->Prepare({bit, param});
}

Template ShapeFactory::GetPrefab(std::string_view k) { return Registered(k); }

Ref<Node> ShapeFactory::CreateEffect(std::string_view name, float life, Callback<> onFinish) {
  return SpawnEffect(name, life, {}, std::move(onFinish));
}

Ref<Node> ShapeFactory::CreateEffectAt(std::string_view name, float life, Vec3 position) {
  const Ref<Node> effect = CreateEffect(name, life);
  // Placed after spawning, and skipped when the effect was not preloaded.
  if (effect) effect->SetPosition(position);
  return effect;
}

Ref<Node> ShapeFactory::CreateEffectUnder(std::string_view name, float life, Ref<Node> parent) {
  return SpawnEffect(name, life, parent, {});
}

void ShapeFactory::TintEffect(Ref<Node> effect, int bit) {
  // Looked up by the exact id, not by its kind; an id without an entry leaves the particles as
  // they are.
  if (effect && Const::SHAPE_COLOR.contains(bit)) ParticleEmitter::Tint(effect, Const::SHAPE_COLOR.at(bit));
}

}  // namespace tovik
