#include "engine/text/markup.h"

#include <algorithm>
#include <array>

#include "engine/core/strings.h"
#include "engine/templates/values.h"

namespace tovik {
namespace {

constexpr double kMaxSize = 400;
constexpr std::string_view kTags[] = {"color", "size", "b", "i", "material"};
constexpr std::pair<std::string_view, unsigned> kColorNames[] = {
    {"white", 0xffffff}, {"black", 0x000000},  {"red", 0xff0000},    {"green", 0x008000},
    {"blue", 0x0000ff},  {"yellow", 0xffff00}, {"orange", 0xffa500}, {"grey", 0x808080}};

std::optional<Color> ReadColor(std::string_view value) {
  for (const auto& [name, rgb] : kColorNames) {
    if (name == value) return Color::Hex(rgb);
  }
  try {
    return Parse<Color>(value);
  } catch (const std::invalid_argument&) {
    return std::nullopt;
  }
}

class Reader {
 public:
  /// Whether `tag`, without its brackets, was one to obey.
  bool Obey(std::string_view tag) {
    const bool closes = tag.starts_with('/');
    const std::vector<std::string_view> words = Split(tag.substr(closes), "= \"");
    const auto* name = std::ranges::find(kTags, words.empty() ? "" : words[0]);
    if (name == std::end(kTags)) return false;
    std::vector<size_t>& opened = open[name - std::begin(kTags)];
    return closes ? Close(opened) : Open(*name, words.size() > 1 ? words[1] : "", opened);
  }

  Markup result;

 private:
  bool Open(std::string_view name, std::string_view value, std::vector<size_t>& opened) {
    Markup::Span span{
        .begin = result.text.size(), .end = std::string::npos, .bold = name == "b", .italic = name == "i"};
    if (name == "color" && !(span.color = ReadColor(value))) return false;
    if (name == "size") {
      const double size = ToNumber(value).value_or(0);
      if (!(size > 0)) return false;
      span.size = static_cast<float>(std::min(size, kMaxSize));
    }
    opened.push_back(result.spans.size());
    result.spans.push_back(span);
    return true;
  }

  /// Ends the tag of this name that was opened last.
  bool Close(std::vector<size_t>& opened) {
    if (opened.empty()) return false;
    result.spans[opened.back()].end = result.text.size();
    opened.pop_back();
    return true;
  }

  /// For each tag, the spans that it opened and that are still open, the last at the back.
  std::array<std::vector<size_t>, std::size(kTags)> open;
};

}  // namespace

Markup Markup::Parse(std::string_view source) {
  Reader reader;
  while (!source.empty()) {
    // No tag holds a '<', so the search stops at the next one: each byte is looked at a bounded number of times.
    const size_t end = source[0] == '<' ? source.find_first_of("<>", 1) : source.npos;
    if (end != source.npos && source[end] == '>' && reader.Obey(ToLower(source.substr(1, end - 1)))) {
      source.remove_prefix(end + 1);
    } else {
      reader.result.text += source[0];
      source.remove_prefix(1);
    }
  }
  for (Span& span : reader.result.spans) span.end = std::min(span.end, reader.result.text.size());
  return std::move(reader.result);
}

}  // namespace tovik
