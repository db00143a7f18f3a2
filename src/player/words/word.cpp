/*
 * Loads the word table at its first use and serves it as a document and as a map. Templates call
 * `Lookup` directly through `SetWordSource`, so their words work before `Init`, while `GetWord`
 * stays empty until then.
 */
#include "player/words/word.h"

#include "engine/templates/values.h"
#include "rules/resources/resource_manager.h"

namespace tovik {
namespace {

const Json& Document() {
  static const Json document = ResourceManager::LoadConfig("Configs/Word");
  return document;
}

const StringMap<std::string>& Table() {
  // Built once, when first called, so it does not depend on the order in which static objects are
  // initialised.
  static const StringMap<std::string> table = [] {
    StringMap<std::string> words;
    for (const auto& [key, text] : Document().Members()) words.emplace(key, text.AsString());
    return words;
  }();
  return table;
}

// Holds back `GetWord` alone; `Has` and `Lookup` load the table themselves.
bool isInit = false;

std::string Lookup(std::string_view key) {
  if (const auto word = Table().find(key); word != Table().end()) return word->second;
  Errors::Record(fmt::format("no word \"{}\"", key));
  return "";
}

// Templates are built before the start-up loads the table, the login screen's among them.
[[maybe_unused]] const bool kServesTemplates = (SetWordSource(&Lookup), true);

}  // namespace

void Word::Init() {
  Table();
  data = Document();
  isInit = true;
}

bool Word::Has(std::string_view key) { return Table().contains(key); }

std::string Word::GetWord(std::string_view key) { return isInit ? Lookup(key) : ""; }

}  // namespace tovik
