/*
 * Runs the first-frame, update and late-update hooks from three lists of references. A component
 * enters unstarted; when its first frame comes it is marked started and entered again, now into
 * the lists of the passes it wants. Two flags on the component mirror its place in those lists,
 * and each pass drops what has stopped running or is gone.
 */
#include "engine/scene/component_passes.h"

#include <algorithm>

#include "engine/scene/component.h"

namespace tovik {
namespace {

std::vector<Ref<Component>> waitingForFirstFrame, updating, lateUpdating;

}  // namespace

void ComponentPasses::Enter(Component& component) {
  if (!component.started) {
    waitingForFirstFrame.push_back(&component);
    return;
  }
  if (component.updates && !std::exchange(component.inUpdatePass, true)) updating.push_back(&component);
  if (component.lateUpdates && !std::exchange(component.inLatePass, true)) lateUpdating.push_back(&component);
}

void ComponentPasses::RunFirstFrames() {
  // The list grows while it is walked: what a first-frame hook makes gets its own first frame in the same pass.
  for (size_t i = 0; i < waitingForFirstFrame.size(); ++i) {
    Component* component = waitingForFirstFrame[i].Get();
    // A component entered twice before its first frame is listed twice; `started` makes the second
    // entry do nothing.
    if (!component || !component->running || component->started) continue;
    component->started = true;
    Enter(*component);
    component->Call(&Component::OnFirstFrame);
  }
  waitingForFirstFrame.clear();
}

void ComponentPasses::RunUpdates() {
  const auto wanted = [](const Component& component) { return component.running && component.updates; };
  // The count is fixed first, so a component that enters during the pass gets its first update in
  // the next frame.
  for (size_t i = 0, count = updating.size(); i < count; ++i) {
    if (Component* component = updating[i].Get(); component && wanted(*component))
      component->Call(&Component::OnUpdate);
  }
  std::erase_if(updating, [&](Ref<Component> component) {
    return !component || !(component->inUpdatePass = wanted(*component));
  });
}

void ComponentPasses::RunLateUpdates() {
  const auto wanted = [](const Component& component) { return component.running && component.lateUpdates; };
  // Swept before the walk, not after it as in `RunUpdates`, because sorting asks every entry for
  // its order.
  std::erase_if(lateUpdating,
                [&](Ref<Component> component) { return !component || !(component->inLatePass = wanted(*component)); });
  const auto order = [](Ref<Component> component) { return component->LateOrder(); };
  if (!std::ranges::is_sorted(lateUpdating, {}, order)) std::ranges::stable_sort(lateUpdating, {}, order);

  for (size_t i = 0, count = lateUpdating.size(); i < count; ++i) {
    if (Component* component = lateUpdating[i].Get(); component && wanted(*component)) {
      component->Call(&Component::OnLateUpdate);
    }
  }
}

}  // namespace tovik
