/*
 * Compiles a pattern once with RE2, then searches and replaces through that one shared object.
 */
#include "engine/text/regex.h"

#include <re2/re2.h>

namespace tovik {

Regex::Regex(const std::string& pattern) : compiled(std::make_shared<RE2>(pattern, RE2::Quiet)) {
  // RE2 does not throw on a bad pattern; it only sets this state.
  if (!compiled->ok()) throw std::invalid_argument("Bad regular expression: " + compiled->error());
}

bool Regex::IsMatch(std::string_view text) const { return RE2::PartialMatch(text, *compiled); }

std::string Regex::Replace(std::string_view text, std::string_view replacement) const {
  // GlobalReplace edits in place, so it gets a copy.
  std::string result(text);
  RE2::GlobalReplace(&result, *compiled, replacement);
  return result;
}

}  // namespace tovik
