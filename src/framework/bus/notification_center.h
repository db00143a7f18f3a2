#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/strings.h"
#include "framework/bus/notice_action.h"

namespace tovik {

/// A table of listeners by notice name, at most one for each owner. Dispatch is synchronous and works on a copy: a
/// listener added meanwhile is not called, and one removed meanwhile still is. An empty name throws.
class NotificationCenter {
 public:
  /// The first registration of a name and an owner wins; a later one is ignored. A once-listener stays registered
  /// until the dispatch that called it has ended.
  void RegisterListener(std::string_view name, NoticeOwner owner, NoticeAction action, bool isOnce = false);
  /// Both return whether there was anything to remove.
  bool RemoveListener(std::string_view name, NoticeOwner owner);
  bool RemoveNotice(std::string_view name);
  void RemoveListener(NoticeOwner owner);
  bool HasListener(std::string_view name);
  /// Listeners are called in the order of their places; a new one takes the place freed last, else one at the end. An
  /// exception ends the dispatch and reaches the sender.
  void DispatchNotice(std::string_view name, const Args& body = {});

 private:
  struct Listener {
    NoticeOwner owner;
    NoticeAction action;
    bool isOnce;
  };

  struct Table {
    bool Has(NoticeOwner owner) const;
    bool Remove(NoticeOwner owner);
    void DropDestroyed();
    void Free(size_t place);

    /// Null where free.
    std::vector<std::shared_ptr<const Listener>> places;
    std::vector<size_t> freed;
  };

  StringMap<std::shared_ptr<Table>> tables;
  std::vector<std::pair<NoticeOwner, std::shared_ptr<Table>>> firedOnce;
};

}  // namespace tovik
