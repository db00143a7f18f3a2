#include "framework/text/filter_sensitive_words.h"

#include "engine/core/assets.h"

namespace tovik {

void FilterSensitiveWords::Init() { Load(Assets::Read("Configs/SensitiveWords.txt").value_or("")); }

void FilterSensitiveWords::Load(std::string_view list) {
  if (list.empty()) return;
  sensitiveWordsArray.emplace();
  keyDict.clear();
  // Only line feeds part the words, and only carriage returns are trimmed from them: a blank may belong to a word.
  for (size_t start = 0; start < list.size();) {
    const size_t end = std::min(list.find('\n', start), list.size());
    const std::string_view line = list.substr(start, end - start);
    start = end + 1;
    if (line.empty()) continue;
    sensitiveWordsArray->emplace_back(line);
    const size_t first = line.find_first_not_of('\r'), last = line.find_last_not_of('\r');
    // A line of nothing but a carriage return holds no word: an empty one would match everywhere and never move on.
    if (first == line.npos) continue;
    keyDict[line[0]].emplace_back(line.substr(first, last - first + 1));
  }
}

bool FilterSensitiveWords::IsContainSensitiveWords(std::string_view text, std::string_view) {
  if (!sensitiveWordsArray || text.empty()) return false;
  bool found = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const auto words = keyDict.find(text[i]);
    if (words == keyDict.end()) continue;
    for (const std::string& word : words->second) {
      if (text.substr(i).starts_with(word)) {
        found = true;
        i += word.size() - 1;
        break;
      }
    }
  }
  return found;
}

}  // namespace tovik
