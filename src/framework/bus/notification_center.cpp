#include "framework/bus/notification_center.h"

#include <fmt/core.h>

#include "engine/core/errors.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace tovik {
namespace {

void RequireName(std::string_view name) {
  if (name.empty()) throw ArgumentNullError("name");
}

/// A component by its class and place, a node by its place, any other owner by its address.
std::string TextOf(const NoticeOwner& owner) {
  const Object* object = owner.object.Target();
  if (const auto* component = dynamic_cast<const Component*>(object)) {
    return component->node ? fmt::format("{} on {}", component->TypeName(), component->node->Path())
                           : std::string(component->TypeName());
  }
  if (const auto* node = dynamic_cast<const Node*>(object)) return fmt::format("Node {}", node->Path());
  return fmt::format("{}", owner.object.WasSet() ? static_cast<const void*>(object) : owner.address);
}

}  // namespace

ArgumentNullError::ArgumentNullError(std::string parameter)
    : std::invalid_argument(fmt::format("the bus was given no {}", parameter)), parameter(std::move(parameter)) {}

NotificationCenter& NotificationCenter::GetInstance(std::string_view key) {
  NotificationCenter*& center = instanceMap()[std::string(key)];
  if (!center) center = new NotificationCenter(std::string(key));
  return *center;
}

StringMap<NotificationCenter*>& NotificationCenter::instanceMap() {
  // Never destroyed: listeners that outlive `main` still remove themselves.
  static auto& centers = *new StringMap<NotificationCenter*>;
  return centers;
}

size_t NotificationCenter::Table::Find(NoticeOwner owner) const {
  for (size_t place = 0; place < places.size(); ++place) {
    if (places[place] && places[place]->owner == owner) return place;
  }
  return places.size();
}

bool NotificationCenter::Table::Remove(NoticeOwner owner) {
  const size_t place = Find(owner);
  if (place == places.size()) return false;
  Free(place);
  return true;
}

void NotificationCenter::Table::DropDestroyed() {
  for (size_t place = 0; place < places.size(); ++place) {
    if (places[place] && places[place]->owner.object.IsGone()) Free(place);
  }
}

void NotificationCenter::Table::Free(size_t place) {
  freed.push_back(place);
  places[place] = nullptr;
}

void NotificationCenter::RegisterListener(std::string_view name, NoticeAction action, NoticeOwner owner, bool isOnce) {
  RequireName(name);
  if (!action) throw ArgumentNullError("action");
  if (owner.IsNull()) throw ArgumentNullError("target");

  const std::lock_guard lock(_locker);
  std::shared_ptr<Table>& table = _dic[std::string(name)];
  if (!table) table = std::make_shared<Table>();
  table->DropDestroyed();
  // The first registration stays. A caller that sets itself up again removes its listener first, so a second one
  // is a fault that would otherwise lose its action without a trace.
  if (table->Find(owner) != table->places.size()) {
    Errors::Record(fmt::format("消息重复注册:{} target:{}", name, TextOf(owner)));
    return;
  }

  auto listener = std::make_shared<const Listener>(Listener{owner, std::move(action), isOnce});
  if (table->freed.empty()) {
    table->places.push_back(std::move(listener));
  } else {
    table->places[table->freed.back()] = std::move(listener);
    table->freed.pop_back();
  }
}

bool NotificationCenter::RemoveListener(std::string_view name, const NoticeAction& action, NoticeOwner owner) {
  RequireName(name);
  const std::lock_guard lock(_locker);
  const auto found = _dic.find(name);
  if (!action && owner.IsNull()) {
    if (found == _dic.end()) return false;
    _dic.erase(found);
    return true;
  }
  if (found == _dic.end()) return false;
  Table& table = *found->second;
  const size_t place = table.Find(owner);
  if (place == table.places.size()) return false;
  if (!action) {
    table.Free(place);
  } else if (table.places[place]->action == action) {
    // A dispatch under way keeps calling the entry it copied.
    if (table.places[place]->isOnce) {
      table.places[place] = std::make_shared<const Listener>(Listener{owner, {}, true});
    } else {
      table.Free(place);
    }
  }
  return true;
}

void NotificationCenter::RemoveListener(NoticeOwner owner) {
  // Under the lock from the first look: another thread's `AddListener` may grow the dictionary while it is walked.
  const std::lock_guard lock(_locker);
  for (const auto& [name, table] : _dic) table->Remove(owner);
}

bool NotificationCenter::HasListener(std::string_view name) {
  const std::lock_guard lock(_locker);
  const auto found = _dic.find(name);
  if (found == _dic.end()) return false;
  found->second->DropDestroyed();
  return found->second->places.size() > found->second->freed.size();
}

bool NotificationCenter::HasListener(std::string_view name, NoticeOwner owner) {
  const std::lock_guard lock(_locker);
  const auto found = _dic.find(name);
  if (found == _dic.end()) return false;
  found->second->DropDestroyed();
  return found->second->Find(owner) != found->second->places.size();
}

std::vector<std::string> NotificationCenter::NamesOf(NoticeOwner owner) {
  const std::lock_guard lock(_locker);
  std::vector<std::string> names;
  for (const auto& [name, table] : _dic) {
    if (table->Find(owner) != table->places.size()) names.push_back(name);
  }
  return names;
}

void NotificationCenter::DispatchNotice(std::string_view name, const Args& body) {
  RequireName(name);
  const std::lock_guard lock(_locker);
  if (const auto found = _dic.find(name); found != _dic.end()) {
    const std::shared_ptr<Table> table = found->second;
    table->DropDestroyed();
    // Memory is only freed at the end of a frame, so every owner in the copy stays readable.
    for (const auto& listener : std::vector(table->places)) {
      if (!listener) continue;
      if (listener->action) listener->action(body);
      if (listener->isOnce) needRemovedActions.emplace_back(listener->owner, table);
    }
  }
  for (const auto& [owner, table] : std::exchange(needRemovedActions, {})) table->Remove(owner);
}

}  // namespace tovik
