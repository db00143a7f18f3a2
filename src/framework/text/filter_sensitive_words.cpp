#include "framework/text/filter_sensitive_words.h"

#include "engine/core/assets.h"

namespace tovik {
namespace {

std::vector<std::string> words;

}  // namespace

void FilterSensitiveWords::Init() { Load(Assets::Read("Configs/SensitiveWords.txt").value_or("")); }

void FilterSensitiveWords::Load(std::string_view list) {
  const std::vector<std::string_view> lines = Split(list, "\r\n");
  words.assign(lines.begin(), lines.end());
}

bool FilterSensitiveWords::IsContainSensitiveWords(std::string_view text) {
  return std::ranges::any_of(words, [&](const std::string& word) { return text.find(word) != text.npos; });
}

}  // namespace tovik
