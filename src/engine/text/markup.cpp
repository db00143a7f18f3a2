#include "engine/text/markup.h"

#include <algorithm>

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
    return closes ? Close(*name) : Open(*name, words.size() > 1 ? words[1] : "");
  }

  Markup result;

 private:
  bool Open(std::string_view name, std::string_view value) {
    Markup::Span span{
        .begin = result.text.size(), .end = std::string::npos, .bold = name == "b", .italic = name == "i"};
    if (name == "color" && !(span.color = ReadColor(value))) return false;
    if (name == "size") {
      const double size = ToNumber(value).value_or(0);
      if (!(size > 0)) return false;
      span.size = static_cast<float>(std::min(size, kMaxSize));
    }
    open.emplace_back(name, result.spans.size());
    result.spans.push_back(span);
    return true;
  }

  bool Close(std::string_view name) {
    const auto last = std::find_if(open.rbegin(), open.rend(), [&](const auto& tag) { return tag.first == name; });
    if (last == open.rend()) return false;
    result.spans[last->second].end = result.text.size();
    open.erase(std::next(last).base());
    return true;
  }

  std::vector<std::pair<std::string_view, size_t>> open;
};

}  // namespace

Markup Markup::Parse(std::string_view source) {
  Reader reader;
  while (!source.empty()) {
    const size_t end = source[0] == '<' ? source.find('>') : source.npos;
    if (end != source.npos && reader.Obey(ToLower(source.substr(1, end - 1)))) {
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
