/*
 * Cuts a command line into arguments from the front; the number reads build on `Word`. `rest`
 * stays trimmed, so a line of blanks counts as empty, and it is only a view, so the text must
 * outlive it.
 */
#include "tools/drive/words.h"

#include "engine/core/strings.h"

namespace tovik {
namespace {

std::optional<double> ReadNumber(std::string_view word) { return ToNumber(word.substr(word.starts_with('+'))); }

}  // namespace

Words::Words(std::string_view line) : rest(Trim(line)) {}

// Reads from a copy, so that looking ahead uses nothing up.
bool Words::NextIsNumber() const { return !IsEmpty() && ReadNumber(Words(*this).Word()); }

std::string Words::Word() {
  if (IsEmpty()) throw std::invalid_argument("too few arguments");
  const bool isQuoted = rest.starts_with('"');
  // Searching from 1 steps over an opening quote: `"a b" 5` ends at 4, gives `a b` and leaves `5`.
  // Without a closing quote the word runs to the end.
  const size_t end = std::min(rest.find_first_of(isQuoted ? "\"" : " \t", 1), rest.size());
  const std::string word(rest.substr(isQuoted, end - isQuoted));
  rest = Trim(rest.substr(std::min(end + 1, rest.size())));
  return word;
}

double Words::Number() {
  const std::string word = Word();
  if (const std::optional<double> number = ReadNumber(word)) return *number;
  throw std::invalid_argument(word + " is not a number");
}

Vec2 Words::Point() {
  const double x = Number();
  return {x, Number()};
}

std::string Words::Rest() { return std::string(std::exchange(rest, {})); }

}  // namespace tovik
