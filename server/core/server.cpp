/*
 * Turns request texts into queued frames and page paths into replies, and keeps the log of recent
 * requests. A socket request goes through Receive, which takes its fault, has Answer run the
 * handlers, and queues the reply with Send; the carrier then collects it with TakeFrame. Pushes
 * made meanwhile wait until that reply is queued. Pages go through Get, which returns the reply
 * directly with the time at which it may leave. Both ways save the world before handing out an
 * answer, so a client is not told of something that a restart would undo.
 */
#include "server/core/server.h"

#include <chrono>

#include "engine/core/errors.h"
#include "engine/core/strings.h"
#include "server/core/handlers.h"

namespace tovik::server {
namespace {

constexpr size_t kRememberedRequests = 500;
constexpr std::string_view kDownloadPath = "/files/";

int64_t MachineClock() { return std::chrono::system_clock::now().time_since_epoch() / std::chrono::milliseconds(1); }

Json WithCode(int code) { return Json::Object({{"code", code}}); }

/// The fixed part of a command's result: replies/COMMAND.json, and each feature's file in replies/COMMAND/.
Json FixedReply(const Config& config, const std::string& command) {
  const std::string name = "replies/" + command;
  Json reply = config.Get(name);
  for (const std::string& feature : config.List(name)) {
    if (!reply) reply = Json::Object();
    reply.Merge(config.Get(name + "/" + feature));
  }
  return reply;
}

/// Values are taken as they stand: no page has a use for escapes.
Json ParseQuery(std::string_view query) {
  const Json values = Json::Object();
  for (const std::string_view pair : Split(query, "&")) {
    // Parts without a value are skipped: "a=1&b" yields just "a".
    if (const auto halves = Split(pair, "="); halves.size() == 2) values.Set(halves[0], halves[1]);
  }
  return values;
}

PageReply AnswerPage(Server& server, const std::string& path, const Json& query) {
  // A registered page takes precedence over a download at the same path.
  if (const auto pages = Page::For(path); !pages.empty()) return pages.front()(server, query);
  auto file =
      path.starts_with(kDownloadPath) ? server.config.Download(path.substr(kDownloadPath.size())) : std::nullopt;
  return file ? PageReply{.body = std::move(*file)} : PageReply{.status = 404};
}

}  // namespace

Server::Server(Options options)
    : config(options.configFolder),
      world(options.stateFile, config.Get("players")),
      clock(options.clock ? std::move(options.clock) : MachineClock) {}

Server::~Server() { world.Save(); }

std::shared_ptr<Connection> Server::Connect() {
  // Clears out connections that their carriers have let go, so the list does not grow with every
  // reconnect.
  std::erase_if(connections, [](const auto& connection) { return connection.expired(); });
  auto connection = std::make_shared<Connection>();
  connections.push_back(connection);
  return connection;
}

void Server::CloseConnections() {
  for (const auto& weak : connections) {
    // Just marks the connection; the carrier sees the mark and closes the socket itself.
    if (const auto connection = weak.lock()) connection->isClosed = true;
  }
}

bool Server::IsConnected(int userId) const {
  return std::ranges::any_of(connections, [userId](const auto& weak) {
    const auto connection = weak.lock();
    return connection && connection->userId == userId && !connection->isClosed;
  });
}

void Server::Receive(Connection& connection, std::string_view text) {
  const Json frame = Json::TryParse(text);
  const std::string command = frame.GetString("cmd");
  const Json params = frame.Find("params");
  if (connection.isClosed || command.empty() || !params.IsObject()) return;
  Remember(command, params);
  // Heartbeats are logged but get no reply, and use up no fault.
  if (command == "heart_beat") return;

  // Taken before the handler runs, because a refusal must keep the request from being carried out.
  const Fault fault = faults.Take(command);
  heldPushes.emplace();
  const Json result = fault.refuse ? WithCode(*fault.refuse) : Answer(connection, command, params);
  // Emptied before the pushes run; otherwise Push would see the list and hold them back again.
  const auto pushes = *std::exchange(heldPushes, std::nullopt);
  // The client files a reply under its command and action, a refusal included.
  if (params.Has("action") && !result.Has("action")) result.Set("action", params.GetString("action"));
  Send(connection, command, result, fault);
  for (const auto& push : pushes) push();
}

Json Server::Answer(Connection& connection, const std::string& command, const Json& params) {
  try {
    Call call{*this, connection, world.Find(connection.userId), params};
    // An unbound socket has no player, so binding is the one command it may send.
    Require(call.player || command == "bind_user", kNotLoggedIn);
    const auto handlers = Command::For(command);
    const Json fixed = FixedReply(config, command);
    Require(fixed || !handlers.empty(), kUnknownCommand);
    if (handlers.size() > 1) throw std::logic_error("the command has two handlers");

    // Set before the handler runs, since nothing is rolled back: edits made before a refusal stay
    // and are saved. Handlers should check their conditions before they edit.
    needsSaving = true;
    const Json result = WithCode(0).Merge(fixed);
    // Copied, so that neither a later hook nor a fault can edit the state that a handler returned.
    if (!handlers.empty()) result.Merge(handlers.front()(call).Clone());
    // Hooks run once the handler has succeeded, or when a fixed reply alone answers the command.
    // They come from separate files, so none should rely on running before another.
    for (const auto& hook : After::For(command)) hook(call, result);
    return result;
  } catch (const Refusal& refusal) {
    return WithCode(refusal.code);
  } catch (const std::exception& error) {
    Errors::Record(fmt::format("Server command {}: {}", command, error.what()));
    return WithCode(kBadRequest);
  }
}

void Server::Push(int userId, const std::string& command, const Json& result) {
  if (heldPushes) return heldPushes->push_back([=, this] { Push(userId, command, result); });
  for (const auto& weak : connections) {
    const auto connection = weak.lock();
    if (!connection || connection->userId != userId) continue;
    // Each socket takes its own fault: a fault for one answer spoils the push on just one of a
    // player's two sockets.
    Send(*connection, command, WithCode(0).Merge(result), faults.Take(command));
  }
}

void Server::Send(Connection& connection, const std::string& command, const Json& result, const Fault& fault) {
  // Marked first, so this answer is not queued, while frames already due can still leave before
  // the carrier closes the socket.
  connection.isClosed |= fault.hangUp;
  if (connection.isClosed || fault.drop) return;
  // Cloned, so that garbling changes the frame and not the caller's result.
  const Json frame = Json::Object({{"cmd", command}, {"result", result.Clone()}});
  if (fault.garble) fault.garble(frame["result"]);
  const std::string text = fault.text ? *fault.text : frame.Dump();
  // A frame without a delay is due whatever the clock says, so setting the clock back holds nothing up.
  const int64_t due = fault.delay > 0 ? DueTime(fault) : std::numeric_limits<int64_t>::min();
  // Equal due times keep their order of insertion, so undelayed frames leave in the order they
  // were sent, ahead of any delayed one.
  connection.outbox.emplace(due, text);
  if (fault.repeat) connection.outbox.emplace(due, text);
}

std::optional<std::string> Server::TakeFrame(Connection& connection) {
  // Saves once for all requests since the last call, before any frame that reports them gets out.
  if (std::exchange(needsSaving, false)) world.Save();
  const auto first = connection.outbox.begin();
  // The outbox is sorted by due time, so if its first frame is not due, none is.
  if (first == connection.outbox.end() || first->first > clock()) return std::nullopt;
  return std::move(connection.outbox.extract(first).mapped());
}

PageReply Server::Get(std::string_view target) {
  const std::string path(target.substr(0, target.find('?')));
  // For "/a?b=1" the query starts at 3, past the question mark; for "/a" the start is capped at 2,
  // which leaves it empty.
  const Json query = ParseQuery(target.substr(std::min(path.size() + 1, target.size())));
  Remember(path, query);

  const Fault fault = faults.Take(path);
  // The 500 stands unless AnswerPage returns a reply of its own.
  PageReply reply{.status = fault.refuse.value_or(500)};
  if (!fault.refuse) Guarded(path, [&] { reply = AnswerPage(*this, path, query); });
  world.Save();
  // A body that is not JSON goes out ungarbled.
  if (const Json body = fault.garble ? Json::TryParse(reply.body) : Json()) {
    fault.garble(body);
    reply.body = body.Dump();
  }
  if (fault.text) reply.body = *fault.text;
  if (fault.delay > 0) reply.due = DueTime(fault);
  // A due time that the clock does not reach: the carrier holds the reply back and the client
  // keeps waiting.
  if (fault.drop) reply.due = std::numeric_limits<int64_t>::max();
  return reply;
}

// Uses the plain clock, not Now(), so moving the game's time with SetNow neither releases nor
// holds up delayed answers.
int64_t Server::DueTime(const Fault& fault) const { return clock() + std::llround(fault.delay * 1000); }

void Server::Remember(const std::string& name, const Json& params) {
  if (received.size() == kRememberedRequests) received.pop_front();
  // Cloned, so that a handler editing its parameters does not change the log.
  received.push_back({name, params.Clone()});
}

std::vector<Json> Server::Received(std::string_view name) const {
  std::vector<Json> found;
  for (const auto& [key, params] : received) {
    if (key == name) found.push_back(params);
  }
  return found;
}

std::vector<std::string> Server::ReceivedNames() const {
  std::vector<std::string> names;
  for (const auto& request : received) names.push_back(request.key);
  return names;
}

}  // namespace tovik::server
