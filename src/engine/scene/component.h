#pragma once

#include <memory>
#include <string_view>
#include <typeinfo>

#include "engine/core/callback.h"
#include "engine/scene/node.h"
#include "engine/scene/routine.h"
#include "engine/scene/timer.h"

namespace tovik {

class Binder;
class DrawOrder;
struct ComponentSource;

/// Behaviour attached to a node. It *runs* while it is enabled and its node is active in the hierarchy. An exception
/// from any hook is recorded and goes no further.
class Component : public Object {
 public:
  /// Set before any hook is called, and readable for as long as the component is.
  Ref<Node> node;

  /// Shows or hides the node.
  void SetActive(bool active) { node->SetActive(active); }
  void SetEnabled(bool value);
  bool IsEnabled() const { return enabled; }
  bool IsRunning() const { return running; }
  /// Takes this component, but not its node, away at the end of the frame.
  void DestroyComponent();

  /// The class name as templates spell it.
  std::string_view TypeName() const;
  /// Sets one template attribute, as if the template had it. False when the class has no such attribute.
  bool SetAttribute(std::string_view name, std::string_view value);

  /// Calls `action` once after `seconds` of game time, unless this component is destroyed or the scene is switched
  /// first.
  Timer After(float seconds, Action action);
  /// The same, but also if this component is destroyed meanwhile; its fields stay readable.
  Timer AfterEvenIfDestroyed(float seconds, Action action);
  /// Calls `action` every `seconds` of game time until this component is destroyed or the scene is switched.
  Timer Every(float seconds, Action action);

  /// Runs `routine` up to its first wait. It ends when this component is destroyed or its node is deactivated.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutines();

 protected:
  /// Names the fields and handlers that a template fills and calls; see `Binder`. Call the base class's first.
  virtual void Bind(Binder&) {}
  /// Takes over what `original`, a component of the same class, shows at present. Called by `Node::Clone`.
  virtual void CopyLook([[maybe_unused]] const Component& original) {}

  /// Once, when the node is first active in the hierarchy; parents before children. The whole template is bound by
  /// then.
  virtual void OnCreate() {}
  /// Just before `OnCreate`: for a base class whose own set-up must come first, whatever its subclasses override.
  virtual void OnSetUp() {}
  virtual void OnEnable() {}
  /// Once, before the first update.
  virtual void OnFirstFrame() {}
  virtual void OnDisable() {}
  /// Once, if `OnCreate` was called.
  virtual void OnDestroy() {}
  /// The node's size or pivot changed.
  virtual void OnRectChanged() {}
  /// A child was added, removed, reordered, resized, shown or hidden. Called in the middle of the change and also
  /// before `OnCreate`: only take a note.
  virtual void OnChildrenChanged() {}
  virtual void OnPause() {}
  virtual void OnResume() {}
  virtual void OnQuit() {}
  /// Late updates run in rising order of this.
  virtual int LateOrder() const { return 0; }

  /// Stops or restarts the calls of `OnUpdate`, so that a component with nothing to do costs nothing.
  void SetUpdating(bool value);

 private:
  friend class Node;
  friend class Scene;
  friend class Loop;
  friend class Binder;
  friend class ComponentPasses;
  friend class DrawOrder;
  friend class TemplateBuilder;

  // These two take the component out of their pass, so only classes that override them pay for a call in each frame.
  virtual void OnUpdate() { updates = false; }
  virtual void OnLateUpdate() { lateUpdates = false; }

  /// For components that draw, or that change how their subtree is drawn.
  virtual void Arrange(DrawOrder&) {}

  void AttachTo(Node& owner);
  void RefreshRunning();
  void Finish();
  void Call(void (Component::*hook)());

  const ComponentSource* source = nullptr;
  bool enabled = true;
  bool created = false, running = false, started = false, finished = false;
  bool updates = true, lateUpdates = true;
  bool inUpdatePass = false, inLatePass = false;
  bool hasRoutines = false;
};

/// The component classes that templates can name.
class ComponentTypes {
 public:
  using Factory = std::unique_ptr<Component> (*)();

  static bool Register(std::string_view name, const std::type_info& type, Factory factory);
  /// Null for an unknown class.
  static Factory Find(std::string_view name);
  /// The registered name, else the compiler's.
  static std::string_view NameOf(const std::type_info& type);
};

/// Makes a component class known to templates under its own name. Goes in the class's source file, inside the
/// namespace.
// NOLINTBEGIN(bugprone-macro-parentheses): Class names a type, which cannot stand in parentheses.
#define TOVIK_COMPONENT(Class)                                                               \
  [[maybe_unused]] static const bool kRegistered##Class = ::tovik::ComponentTypes::Register( \
      #Class, typeid(Class), [] { return std::unique_ptr<::tovik::Component>(new Class); })
// NOLINTEND(bugprone-macro-parentheses)

}  // namespace tovik
