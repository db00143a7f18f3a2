/*
 * Forwards the free bus functions to the single `EventManager`.
 */
#include "framework/bus/event_manager.h"

namespace tovik {

void SendNotification(std::string_view name, const Args& body) { EventManager::Instance().DispatchNotice(name, body); }

void RemoveListener(std::string_view name, NoticeOwner owner) {
  // An empty action skips the comparison, so the owner's entry goes whatever its action; with a
  // null owner as well, the name loses all its listeners.
  EventManager::Instance().RemoveListener(name, {}, owner);
}

void RemoveListener(std::string_view name, const NoticeAction& action, NoticeOwner owner) {
  EventManager::Instance().RemoveListener(name, action, owner);
}

void RemoveListener(NoticeOwner owner) { EventManager::Instance().RemoveListener(owner); }

}  // namespace tovik
