#pragma once

#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/strings.h"
#include "framework/bus/notice_action.h"

namespace tovik {

/// Misuse of the bus: a name, an action or an owner that must be given was not.
class ArgumentNullError : public std::invalid_argument {
 public:
  explicit ArgumentNullError(std::string parameter);
  /// "name", "action" or "target".
  const std::string& ParamName() const { return parameter; }

 private:
  std::string parameter;
};

/// What a bus offers. A listener is kept under a notice name and an owner, at most one for each owner.
class INotifierCenter {
 public:
  virtual ~INotifierCenter() = default;

  /// The first registration of a name and an owner wins; a later one changes nothing and is recorded in `Errors`, so
  /// a caller that sets itself up again removes its listener first. A once-listener stays registered until the
  /// dispatch that called it has ended.
  virtual void RegisterListener(std::string_view name, NoticeAction action, NoticeOwner owner, bool isOnce) = 0;
  /// With an action: takes that action from the owner's entry, and drops the entry if nothing is left in it; a
  /// once-listener keeps its entry until the next dispatch of the name, which calls nothing for it. With only an
  /// owner: drops the owner's entry. With neither: drops every listener of the name. Returns whether there was an
  /// entry, or the name.
  virtual bool RemoveListener(std::string_view name, const NoticeAction& action, NoticeOwner owner) = 0;
  /// Under every name.
  virtual void RemoveListener(NoticeOwner owner) = 0;
  /// Calls every listener of the name with the body, on the caller's stack, before it returns.
  virtual void DispatchNotice(std::string_view name, const Args& body) = 0;
};

/// A table of listeners by notice name, kept by its own name for the whole run. Dispatch works on a copy: a listener
/// added meanwhile is not called, and one removed meanwhile still is. Listeners are called in the order of their
/// places; a new one takes the place freed last, else one at the end. An exception from a listener ends the dispatch
/// and reaches the sender. An empty name throws.
class NotificationCenter final : public INotifierCenter {
 public:
  /// The centre of that name, made on first request.
  static NotificationCenter& GetInstance(std::string_view key);

  NotificationCenter(const NotificationCenter&) = delete;
  NotificationCenter& operator=(const NotificationCenter&) = delete;

  void RegisterListener(std::string_view name, NoticeAction action, NoticeOwner owner, bool isOnce) override;
  bool RemoveListener(std::string_view name, const NoticeAction& action, NoticeOwner owner) override;
  void RemoveListener(NoticeOwner owner) override;
  void DispatchNotice(std::string_view name, const Args& body) override;
  /// Whether a dispatch of the name would reach anyone.
  bool HasListener(std::string_view name);
  /// Whether the owner has a listener of the name.
  bool HasListener(std::string_view name, NoticeOwner owner);
  /// The names under which the owner has a listener, in no particular order.
  std::vector<std::string> NamesOf(NoticeOwner owner);

  const std::string instName;

 private:
  struct Listener {
    NoticeOwner owner;
    /// Empty once taken away from a once-listener, whose entry then waits for the next dispatch.
    NoticeAction action;
    bool isOnce;
  };

  struct Table {
    /// Where the owner's entry is, or `places.size()`.
    size_t Find(NoticeOwner owner) const;
    bool Remove(NoticeOwner owner);
    void DropDestroyed();
    void Free(size_t place);

    /// Null where free.
    std::vector<std::shared_ptr<const Listener>> places;
    std::vector<size_t> freed;
  };

  explicit NotificationCenter(std::string name) : instName(std::move(name)) {}

  /// Every centre ever asked for; never emptied.
  static StringMap<NotificationCenter*>& instanceMap();

  StringMap<std::shared_ptr<Table>> _dic;
  std::recursive_mutex _locker;
  std::vector<std::pair<NoticeOwner, std::shared_ptr<Table>>> needRemovedActions;
};

}  // namespace tovik
