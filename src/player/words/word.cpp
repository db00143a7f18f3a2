#include "player/words/word.h"

#include "engine/templates/values.h"
#include "rules/resources/resource_manager.h"

namespace tovik {
namespace {

const StringMap<std::string>& Table() {
  static const StringMap<std::string> table = [] {
    StringMap<std::string> words;
    for (const auto& [key, text] : ResourceManager::LoadConfig("Configs/Word").Members())
      words.emplace(key, text.AsString());
    return words;
  }();
  return table;
}

[[maybe_unused]] const bool kServesTemplates = (SetWordSource(&Word::GetWord), true);

}  // namespace

void Word::Init() { Table(); }

bool Word::Has(std::string_view key) { return Table().contains(key); }

std::string Word::GetWord(std::string_view key) {
  if (const auto word = Table().find(key); word != Table().end()) return word->second;
  Errors::Record(fmt::format("no word \"{}\"", key));
  return "";
}

}  // namespace tovik
