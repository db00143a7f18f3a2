#pragma once

#include <string_view>

#include "framework/bus/notification_center.h"
#include "framework/facade/singleton.h"

namespace tovik {

/// The one bus that carries every notice of the game. Code normally uses the functions below.
class EventManager final : public NotificationCenter, public Singleton<EventManager> {};

void SendNotification(std::string_view name, const Args& body = {});

/// `RegisterListener(NOTICE_X, this, &Egg::OnX)`; `MakeNoticeAction` says what a listener may look like.
template <class Self, class Function>
void RegisterListener(std::string_view name, const Self& owner, Function action, bool isOnce = false) {
  EventManager::Instance().RegisterListener(name, owner, MakeNoticeAction(owner, std::move(action)), isOnce);
}

void RemoveListener(std::string_view name, NoticeOwner owner);
/// Under every name.
void RemoveListener(NoticeOwner owner);

/// A base for listeners that are not components: models, facades, helpers. Its listeners end with it.
class NoticeListener {
 public:
  NoticeListener() = default;
  NoticeListener(const NoticeListener&) = delete;
  NoticeListener& operator=(const NoticeListener&) = delete;
  virtual ~NoticeListener() { RemoveListener(this); }

 protected:
  template <class Function>
  void Listen(std::string_view name, Function action) {
    RegisterListener(name, this, std::move(action));
  }
};

}  // namespace tovik
