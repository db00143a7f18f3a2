/*
 * Turns a pack's text into a tree of statements and gives typed access to their values. `ReadAll`
 * goes line by line, finds each statement's parent from indentation and colons, and leaves the
 * sorting into keyword, words and options to `ReadOne`. Values stay text until an accessor
 * converts them, so a bad number is reported only when it is asked for. The results are views, so
 * the text must outlive them.
 */
#include "idle/packs/pack_statement.h"

#include "engine/core/standard.h"
#include "engine/core/strings.h"
#include "idle/packs/pack.h"

namespace tovik {
namespace {

constexpr size_t kMaxNesting = 16;
constexpr double kLargestNumber = 1000;
constexpr std::string_view kOptions[] = {"turn",   "tilt", "roll",  "scale", "top", "sides", "finish",
                                         "shadow", "cell", "brick", "count", "to",  "band"};

PackStatement ReadOne(std::string_view text, int line) {
  PackStatement statement;
  statement.line = line;
  for (const std::string_view word : Split(text, " \t\r")) {
    const size_t equals = word.find('=');
    if (statement.keyword.empty()) {
      statement.keyword = word;
    } else if (equals == word.npos) {
      statement.words.push_back(word);
    } else if (std::ranges::count(kOptions, word.substr(0, equals)) > 0) {
      statement.options.emplace_back(word.substr(0, equals), word.substr(equals + 1));
    } else {
      statement.Fail(fmt::format("unknown option \"{}\"", word));
    }
  }
  return statement;
}

}  // namespace

std::vector<PackStatement> PackStatement::ReadAll(std::string_view text) {
  PackStatement root;
  // The statements that further ones may still belong to, with the indentation of their lines.
  std::vector<std::pair<size_t, PackStatement*>> open;
  for (int number = 1; !text.empty(); ++number) {
    std::string_view line = text.substr(0, text.find('\n'));
    // `line` is still uncut here, so its size plus the newline is what to skip; the last line may
    // have no newline, hence the `min`.
    text.remove_prefix(std::min(line.size() + 1, text.size()));
    line = line.substr(0, line.find("//"));
    if (Trim(line).empty()) continue;

    const size_t indent = line.find_first_not_of(' ');
    while (!open.empty() && open.back().first >= indent) open.pop_back();
    // In "a: b: c" each part governs the next and all share one indentation, so a deeper line
    // belongs to c, and a line no deeper closes all three.
    for (const std::string_view part : Split(line, ":")) {
      if (open.size() >= kMaxNesting) throw Pack::Error(number, "nested too deeply");
      PackStatement& parent = open.empty() ? root : *open.back().second;
      // Growing `parent.body` may move its elements, but earlier siblings have left `open` by now,
      // so no pointer in it dangles.
      open.emplace_back(indent, &parent.body.emplace_back(ReadOne(part, number)));
    }
  }
  // A member is not moved from implicitly; without `std::move` the whole tree would be copied.
  return std::move(root.body);
}

void PackStatement::Fail(const std::string& fault) const { throw Pack::Error(line, fault); }

std::string_view PackStatement::Word(size_t index) const {
  if (index >= words.size()) Fail(fmt::format("\"{}\" needs more values", keyword));
  return words[index];
}

float PackStatement::ToFloat(std::string_view text) const {
  const std::optional<double> number = ToNumber(text);
  // The negated `<=` makes NaN fail too; -1000 and 1000 themselves pass.
  if (!number || !(std::abs(*number) <= kLargestNumber)) Fail(fmt::format("\"{}\" is not a usable number", text));
  return static_cast<float>(*number);
}

int PackStatement::Count(size_t index) const {
  // The cast truncates: 2.7 counts as 2, while 0.9 becomes 0 and fails.
  const int count = static_cast<int>(Number(index));
  if (count < 1) Fail("a count is at least 1");
  return count;
}

std::optional<std::string_view> PackStatement::Option(std::string_view key) const {
  for (const auto& [name, value] : options) {
    if (name == key) return value;
  }
  return {};
}

float PackStatement::NumberOr(std::string_view key, float fallback) const {
  return Option(key) ? ToFloat(*Option(key)) : fallback;
}

Vec3 PackStatement::VectorOr(std::string_view key, Vec3 fallback) const {
  const std::vector<std::string_view> numbers = Split(Option(key).value_or(""), ",");
  if (numbers.empty()) return fallback;
  // "2,3" gives 2, 3, 3 and "5" gives 5, 5, 5; a fourth number is ignored.
  const auto at = [&](size_t index) { return ToFloat(numbers[std::min(index, numbers.size() - 1)]); };
  return {at(0), at(1), at(2)};
}

}  // namespace tovik
