#pragma once

#include <string_view>

#include "framework/bus/notification_center.h"
#include "framework/facade/singleton.h"

namespace tovik {

/// The one bus that carries every notice of the game: the centre named "EventManager", to which it hands each call.
/// Code normally uses the functions below.
class EventManager final : public INotifierCenter, public Singleton<EventManager> {
 public:
  EventManager() : _notificationCenter(&NotificationCenter::GetInstance("EventManager")) {}

  void RegisterListener(std::string_view name, NoticeAction action, NoticeOwner owner, bool isOnce) override {
    _notificationCenter->RegisterListener(name, std::move(action), owner, isOnce);
  }
  bool RemoveListener(std::string_view name, const NoticeAction& action, NoticeOwner owner) override {
    return _notificationCenter->RemoveListener(name, action, owner);
  }
  void RemoveListener(NoticeOwner owner) override { _notificationCenter->RemoveListener(owner); }
  void DispatchNotice(std::string_view name, const Args& body) override {
    _notificationCenter->DispatchNotice(name, body);
  }
  bool HasListener(std::string_view name) { return _notificationCenter->HasListener(name); }

 private:
  NotificationCenter* _notificationCenter;
};

void SendNotification(std::string_view name, const Args& body = {});

/// `RegisterListener(NOTICE_X, this, &Egg::OnX)`; `MakeNoticeAction` says what a listener may look like. Pass a
/// `NoticeAction` to be able to remove it by its action later.
template <class Self, class Function>
void RegisterListener(std::string_view name, const Self& owner, Function action, bool isOnce = false) {
  EventManager::Instance().RegisterListener(name, MakeNoticeAction(owner, std::move(action)), owner, isOnce);
}

void RemoveListener(std::string_view name, NoticeOwner owner);
/// Takes that action from the owner's listener of the name.
void RemoveListener(std::string_view name, const NoticeAction& action, NoticeOwner owner);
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
