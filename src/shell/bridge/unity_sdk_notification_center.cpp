/*
 * Keeps, for each event name, a list of targets with their handlers, and runs them when the event
 * is dispatched. Public calls that touch the table take the same recursive lock and reach the list
 * through ChainsOf, which rejects the empty name and clears out targets that are gone. Each target
 * has at most one chain per name, and a chain left without handlers is removed.
 */
#include "shell/bridge/unity_sdk_notification_center.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace tovik {
namespace {

// A std::function cannot be compared directly, so the stored types are compared, and for plain
// functions also the pointers. Two lambdas from the same expression count as the same even if
// their captures differ.
bool IsSame(const UnitySDKNotificationDelegate& one, const UnitySDKNotificationDelegate& other) {
  using Function = void (*)(const UnitySDKNotification&);
  if (one.target_type() != other.target_type()) return false;
  const Function* function = one.target<Function>();
  return !function || *function == *other.target<Function>();
}

}  // namespace

UnitySDKNotificationCenter& UnitySDKNotificationCenter::defaultCenter() {
  // Never deleted, so it can still be used while other static objects are being destroyed.
  static auto* center = new UnitySDKNotificationCenter;
  return *center;
}

void UnitySDKNotificationCenter::addEventLisener(std::string_view name, Target target,
                                                 UnitySDKNotificationDelegate handler) {
  const std::lock_guard guard(lock);
  std::vector<Chain>& chains = ChainsOf(name);
  if (!handler) throw std::invalid_argument("handler");
  if (!target.address) throw std::invalid_argument("target");
  const auto found = std::ranges::find(chains, target, &Chain::target);
  // A known target keeps its place: after adding A1, B1 and A2, the order of the run is A1, A2,
  // B1.
  Chain& chain = found != chains.end() ? *found : chains.emplace_back(Chain{target, {}});
  chain.handlers.push_back(std::move(handler));
}

bool UnitySDKNotificationCenter::removeEventLisener(std::string_view name, Target target,
                                                    const UnitySDKNotificationDelegate& handler) {
  const std::lock_guard guard(lock);
  std::vector<Chain>& chains = ChainsOf(name);
  // Without a handler the whole target is removed; the recursive lock allows this nested call.
  if (!handler) return removeEventLisener(name, target);
  const auto chain = std::ranges::find(chains, target, &Chain::target);
  if (chain == chains.end()) return false;
  std::vector<UnitySDKNotificationDelegate>& handlers = chain->handlers;
  // Searches from the back, so of the handlers h, g, h the last one goes and h, g remain.
  const auto last =
      std::find_if(handlers.rbegin(), handlers.rend(), [&](const auto& added) { return IsSame(added, handler); });
  // The base of a reverse iterator points one past its element, hence the step with next before
  // converting.
  if (last != handlers.rend()) handlers.erase(std::next(last).base());
  if (handlers.empty()) chains.erase(chain);
  return true;
}

bool UnitySDKNotificationCenter::removeEventLisener(std::string_view name, Target target) {
  const std::lock_guard guard(lock);
  return std::erase_if(ChainsOf(name), [&](const Chain& chain) { return chain.target == target; }) > 0;
}

bool UnitySDKNotificationCenter::removeEventLisener(std::string_view name) {
  const std::lock_guard guard(lock);
  // Empties the list but leaves the name in the table.
  return !std::exchange(ChainsOf(name), {}).empty();
}

void UnitySDKNotificationCenter::dispatchEventLisener(std::string_view name, Ref<Object> source, std::string userInfo) {
  const std::lock_guard guard(lock);
  const UnitySDKNotification notification{std::string(name), source, std::move(userInfo)};
  // Runs over a copy, because a handler that adds or removes listeners would otherwise change the
  // list under the loop. The lock stays held, so other threads wait until the last handler
  // returns.
  for (const Chain& chain : std::vector(ChainsOf(name))) {
    for (const UnitySDKNotificationDelegate& handler : chain.handlers) handler(notification);
  }
}

std::vector<UnitySDKNotificationCenter::Chain>& UnitySDKNotificationCenter::ChainsOf(std::string_view name) {
  if (name.empty()) throw std::invalid_argument("name");
  // Creates an empty list for a new name. The reference is into the shared table, so callers hold
  // the lock while they use it.
  std::vector<Chain>& chains = chainsByName[std::string(name)];
  std::erase_if(chains, [](const Chain& chain) { return chain.target.owner.IsGone(); });
  return chains;
}

}  // namespace tovik
