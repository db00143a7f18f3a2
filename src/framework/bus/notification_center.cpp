#include "framework/bus/notification_center.h"

namespace tovik {
namespace {

void RequireName(std::string_view name) {
  if (name.empty()) throw std::invalid_argument("a notice needs a name");
}

}  // namespace

bool NotificationCenter::Table::Has(NoticeOwner owner) const {
  return std::ranges::any_of(places, [&](const auto& listener) { return listener && listener->owner == owner; });
}

bool NotificationCenter::Table::Remove(NoticeOwner owner) {
  for (size_t place = 0; place < places.size(); ++place) {
    if (!places[place] || places[place]->owner != owner) continue;
    Free(place);
    return true;
  }
  return false;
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

void NotificationCenter::RegisterListener(std::string_view name, NoticeOwner owner, NoticeAction action, bool isOnce) {
  RequireName(name);
  if (!action) throw std::invalid_argument("a listener needs an action");
  if (!owner.object.WasSet() && !owner.address) throw std::invalid_argument("a listener needs an owner");

  std::shared_ptr<Table>& table = tables[std::string(name)];
  if (!table) table = std::make_shared<Table>();
  table->DropDestroyed();
  if (table->Has(owner)) return;

  auto listener = std::make_shared<const Listener>(Listener{owner, std::move(action), isOnce});
  if (table->freed.empty()) {
    table->places.push_back(std::move(listener));
  } else {
    table->places[table->freed.back()] = std::move(listener);
    table->freed.pop_back();
  }
}

bool NotificationCenter::RemoveListener(std::string_view name, NoticeOwner owner) {
  RequireName(name);
  const auto found = tables.find(name);
  return found != tables.end() && found->second->Remove(owner);
}

bool NotificationCenter::RemoveNotice(std::string_view name) {
  RequireName(name);
  return tables.erase(std::string(name)) > 0;
}

void NotificationCenter::RemoveListener(NoticeOwner owner) {
  for (const auto& [name, table] : tables) table->Remove(owner);
}

bool NotificationCenter::HasListener(std::string_view name) {
  const auto found = tables.find(name);
  if (found == tables.end()) return false;
  found->second->DropDestroyed();
  return found->second->places.size() > found->second->freed.size();
}

void NotificationCenter::DispatchNotice(std::string_view name, const Args& body) {
  RequireName(name);
  if (const auto found = tables.find(name); found != tables.end()) {
    const std::shared_ptr<Table> table = found->second;
    table->DropDestroyed();
    // Memory is only freed at the end of a frame, so every owner in the copy stays readable.
    for (const auto& listener : std::vector(table->places)) {
      if (!listener) continue;
      listener->action(body);
      if (listener->isOnce) firedOnce.emplace_back(listener->owner, table);
    }
  }
  for (const auto& [owner, table] : std::exchange(firedOnce, {})) table->Remove(owner);
}

}  // namespace tovik
