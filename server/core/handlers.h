#pragma once

#include "server/core/server.h"

namespace tovik::server {

/// One request on a socket, as its handler sees it.
struct Call {
  int64_t Now() const { return server.Now(); }

  Server& server;
  Connection& connection;
  /// The player that the socket is bound to; never the one that `params` claims.
  Player player;
  Json params;
};

/// Thrown by a handler to answer with a code other than 0.
struct Refusal {
  int code = kBadRequest;
};

/// Refuses the request unless the condition holds.
inline void Require(bool condition, int code = kBadRequest) {
  if (!condition) throw Refusal{code};
}

/// Enters a handler, by name, in the table of its kind. Handlers register themselves, as constants in their own files.
template <class Function>
class Handler {
 public:
  Handler(const char* name, Function* function) { Table().emplace(name, function); }

  /// The handlers of that name.
  static std::vector<Function*> For(const std::string& name) {
    std::vector<Function*> found;
    for (auto [entry, end] = Table().equal_range(name); entry != end; ++entry) found.push_back(entry->second);
    return found;
  }

 private:
  static std::multimap<std::string, Function*>& Table() {
    static std::multimap<std::string, Function*> table;
    return table;
  }
};

/// Carries out a command, and returns the members of its result (or none) other than "code".
///
///     const Command kCommands[] = {{"team_join", Join}, {"team_exit", Leave}};
using Command = Handler<Json(Call& call)>;

/// Runs after a command of another feature has succeeded, to learn of it or to add to its result.
using After = Handler<void(Call& call, const Json& result)>;

/// Fits the entry of one event type to the player; returns it, or none to leave the event out.
using Event = Handler<Json(Call& call, const Json& entry)>;

/// Answers an HTTP GET of a path. `query` holds the query's values, as texts.
using Page = Handler<PageReply(Server& server, const Json& query)>;

}  // namespace tovik::server
