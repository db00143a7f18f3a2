#pragma once

#include <deque>
#include <functional>
#include <memory>

#include "server/core/config.h"
#include "server/core/faults.h"
#include "server/core/world.h"

namespace tovik::server {

// The codes that the core itself answers with.
constexpr int kBadRequest = 400001;
constexpr int kUnknownCommand = 400002;
/// Makes the client close its socket and log in again.
constexpr int kNotLoggedIn = 500001;

/// One client's socket. Whoever carries it holds it; letting go is leaving.
struct Connection {
  /// 0 until it is bound.
  int userId = 0;
  /// The server has closed it; the carrier does so once it has sent what is due.
  bool isClosed = false;
  /// Frames by the time at which they are due.
  std::multimap<int64_t, std::string> outbox;
};

struct PageReply {
  int status = 200;
  std::string body;
  int64_t due = 0;
};

/// The stand-in game server without its sockets: text in, text out. `Listener` carries it over loopback, and the
/// game can carry it in its own process. What it answers is decided by the handlers (handlers.h) and the data files.
class Server {
 public:
  struct Options {
    std::filesystem::path configFolder;
    /// Empty for a server that forgets everything.
    std::filesystem::path stateFile;
    /// Milliseconds since 1970; the machine's clock if not given.
    std::function<int64_t()> clock;
  };

  explicit Server(Options options);
  ~Server();

  /// Milliseconds since 1970. After `SetNow` the time runs on from there.
  int64_t Now() const { return clock() + clockOffset; }
  void SetNow(int64_t milliseconds) { clockOffset = milliseconds - clock(); }

  /// Sends a frame unasked to each of the player's sockets; inside a handler, after its reply.
  void Push(int userId, const std::string& command, const Json& result = {});
  void CloseConnections();
  bool IsConnected(int userId) const;

  /// The parameters of the recent requests for a command or a page's path, oldest first.
  std::vector<Json> Received(std::string_view name) const;
  /// The names of all recent requests, oldest first.
  std::vector<std::string> ReceivedNames() const;

  // For carriers.
  std::shared_ptr<Connection> Connect();
  void Receive(Connection& connection, std::string_view text);
  /// The next frame that is due. Whatever it reports has been saved.
  std::optional<std::string> TakeFrame(Connection& connection);
  /// Answers an HTTP GET of a path with its query; the reply is to be held back until `IsDue`.
  PageReply Get(std::string_view target);
  bool IsDue(const PageReply& reply) const { return reply.due <= clock(); }

  Config config;
  World world;
  Faults faults;

 private:
  Json Answer(Connection& connection, const std::string& command, const Json& params);
  void Send(Connection& connection, const std::string& command, const Json& result, const Fault& fault);
  int64_t DueTime(const Fault& fault) const;
  void Remember(const std::string& name, const Json& params);

  std::function<int64_t()> clock;
  int64_t clockOffset = 0;
  std::vector<std::weak_ptr<Connection>> connections;
  /// Set while a handler runs.
  std::optional<std::vector<std::function<void()>>> heldPushes;
  std::deque<Json::Member> received;
  bool needsSaving = false;
};

}  // namespace tovik::server
