/*
 * Keeps recent log lines in memory, can echo them to standard error, and turns runtime type
 * information into readable class names. Writing, reading and clearing share one queue. The short
 * name is cut from the full one.
 */
#include "engine/core/log.h"

#include <cxxabi.h>
#include <fmt/core.h>

#include <cstdlib>
#include <memory>

namespace tovik {
namespace {

constexpr size_t kKeptLines = 200;

bool echoing = false;

std::deque<std::string>& Lines() {
  // Allocated once and never deleted, so destructors of other statics can still write to it at
  // exit.
  static auto& lines = *new std::deque<std::string>;
  return lines;
}

}  // namespace

void DevLog::Write(std::string line) {
  if (echoing) fmt::print(stderr, "{}\n", line);
  auto& lines = tovik::Lines();
  // Dropping before adding keeps the queue at 200 lines at most.
  if (lines.size() >= kKeptLines) lines.pop_front();
  lines.push_back(std::move(line));
}

const std::deque<std::string>& DevLog::Lines() { return tovik::Lines(); }

void DevLog::Clear() { tovik::Lines().clear(); }

void DevLog::SetEcho(bool echo) { echoing = echo; }

std::string FullTypeName(const std::type_info& type) {
  int status = 0;
  const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                         &std::free);
  std::string text = status == 0 && name ? std::string(name.get()) : std::string(type.name());
  // A class of one source file is named as if it were not hidden there.
  constexpr std::string_view kHidden = "(anonymous namespace)::";
  for (size_t at; (at = text.find(kHidden)) != std::string::npos;) text.erase(at, kHidden.size());
  return text;
}

std::string ShortTypeName(const std::type_info& type) {
  const std::string full = FullTypeName(type);
  // The last "::" outside any template arguments.
  int depth = 0;
  size_t start = 0;
  for (size_t i = 0; i + 1 < full.size(); ++i) {
    if (full[i] == '<') ++depth;
    if (full[i] == '>') --depth;
    // In "tovik::Ref<tovik::Image>" only the first "::" is at depth 0, so start becomes 7 and the
    // result is "Ref<tovik::Image>".
    if (depth == 0 && full[i] == ':' && full[i + 1] == ':') start = i + 2;
  }
  return full.substr(start);
}

}  // namespace tovik
