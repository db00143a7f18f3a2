/*
 * Keeps the registry of component classes and leads each component through its life.
 * `RefreshRunning` compares whether the component should run with whether it does, and calls the
 * hooks for the difference; `SetEnabled` and `Finish` go through it. `OnSetUp` and `OnCreate` come
 * first, and `OnDestroy` follows the last `OnDisable`. The hooks called here go through `Call`, so
 * one that throws does not keep the next from running.
 */
#include "engine/scene/component.h"

#include <typeindex>

#include "engine/core/strings.h"
#include "engine/scene/component_passes.h"
#include "engine/scene/scene.h"
#include "engine/templates/binder.h"

namespace tovik {
namespace {

struct Types {
  StringMap<ComponentTypes::Factory> factories;
  // Views of the names given to `Register`, which must therefore outlive the registry;
  // `TOVIK_COMPONENT` passes string literals.
  std::unordered_map<std::type_index, std::string_view> names;
};

Types& TheTypes() {
  // Made on first use, because `Register` runs from static initialisers in many source files,
  // whose order is not fixed.
  static auto& types = *new Types;
  return types;
}

}  // namespace

bool ComponentTypes::Register(std::string_view name, const std::type_info& type, Factory factory) {
  if (!TheTypes().factories.emplace(name, factory).second) Errors::Record("two components named " + std::string(name));
  TheTypes().names.emplace(type, name);
  return true;
}

ComponentTypes::Factory ComponentTypes::Find(std::string_view name) {
  const auto found = TheTypes().factories.find(name);
  return found != TheTypes().factories.end() ? found->second : nullptr;
}

std::string_view ComponentTypes::NameOf(const std::type_info& type) {
  const auto found = TheTypes().names.find(type);
  return found != TheTypes().names.end() ? found->second : type.name();
}

std::string_view Component::TypeName() const { return ComponentTypes::NameOf(typeid(*this)); }

bool Component::SetAttribute(std::string_view name, std::string_view value) { return Binder::Set(*this, name, value); }

void Component::SetEnabled(bool value) {
  enabled = value;
  RefreshRunning();
}

void Component::SetUpdating(bool value) {
  updates = value;
  // A component that is not running enters later, in `RefreshRunning`.
  if (updates && running) ComponentPasses::Enter(*this);
}

void Component::DestroyComponent() { Scene::DestroyLater(this); }

Timer Component::After(float seconds, Action action) {
  return Timer::Register({.duration = seconds, .owner = this, .onComplete = std::move(action)});
}

Timer Component::AfterEvenIfDestroyed(float seconds, Action action) {
  return Timer::Register({.duration = seconds, .owner = this, .onComplete = std::move(action), .endsWithOwner = false});
}

Timer Component::Every(float seconds, Action action) {
  return Timer::Register({.duration = seconds, .owner = this, .onComplete = std::move(action), .isLooped = true});
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!node->IsActiveInHierarchy() || finished) return {};
  // Set before the start, as the routine may call `StopRoutines` before its first wait.
  hasRoutines = true;
  return Routines::Start(this, std::move(routine));
}

void Component::StopRoutines() {
  if (std::exchange(hasRoutines, false)) Routines::StopAll(this);
}

void Component::AttachTo(Node& owner) {
  node = &owner;
  SetKeeper(owner);
}

void Component::RefreshRunning() {
  if (!node->IsActiveInHierarchy()) {
    StopRoutines();
  } else if (!created && !finished) {
    // Set before the hooks, so that a hook that calls `SetEnabled` does not create the component a
    // second time.
    created = true;
    Call(&Component::OnSetUp);
    Call(&Component::OnCreate);
  }

  // Worked out only now, since the creation hooks may have changed these.
  const bool shouldRun = enabled && !finished && node->IsActiveInHierarchy();
  if (shouldRun == running) return;
  running = shouldRun;
  if (running) ComponentPasses::Enter(*this);
  Call(running ? &Component::OnEnable : &Component::OnDisable);
}

void Component::Finish() {
  if (std::exchange(finished, true)) return;
  // With `finished` set this can only stop the component, so `OnDisable` comes before `OnDestroy`.
  RefreshRunning();
  StopRoutines();
  if (created) Call(&Component::OnDestroy);
}

void Component::Call(void (Component::*hook)()) {
  try {
    (this->*hook)();
  } catch (const std::exception& error) {
    Errors::Record(fmt::format("{} on {}: {}", TypeName(), node->Path(), error.what()));
  }
}

}  // namespace tovik
