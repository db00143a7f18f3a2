#include "engine/core/errors.h"

#include <fmt/core.h>

namespace tovik {
namespace {

// A fault that repeats every frame must not eat the memory.
constexpr size_t kMaxEntries = 200;

bool echoing = false;

std::vector<std::string>& Entries() {
  static auto& entries = *new std::vector<std::string>;
  return entries;
}

}  // namespace

void Errors::Record(std::string message) {
  if (Entries().size() >= kMaxEntries) return;
  if (echoing) fmt::print(stderr, "error: {}\n", message);
  Entries().push_back(std::move(message));
}

const std::vector<std::string>& Errors::All() { return Entries(); }

std::vector<std::string> Errors::Take() { return std::exchange(Entries(), {}); }

void Errors::SetEcho(bool echo) { echoing = echo; }

}  // namespace tovik
