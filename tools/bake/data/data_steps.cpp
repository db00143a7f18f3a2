#include <nlohmann/json.hpp>

#include "engine/core/json.h"
#include "engine/core/strings.h"
#include "tools/bake/steps.h"
#include "tools/bake/xml_file.h"

namespace tovik::bake {
namespace {

constexpr std::array kCopiedFolders = {"templates", "animations", "effects", "configs", "atlas", "common"};

/// Stricter than the game's reader, which also has to take what peers send.
nlohmann::json ParseJson(const Path& file, const std::string& text,
                         const nlohmann::json::parser_callback_t& observer = nullptr) {
  try {
    return nlohmann::json::parse(text, observer);
  } catch (const nlohmann::json::parse_error& error) {
    const std::string_view message = error.what();
    throw SourceError(Place::AtOffset(file, text, error.byte - 1), message.substr(message.find(": ") + 2));
  }
}

/// Replaces each member named "FROM..TO" by one for every number of that range, so that a table with a row for each
/// level is written as a few rows. "FROM..TO/STEP" names every so many, and a later row replaces an earlier one.
Json ExpandRanges(const Json& source) {
  if (!source.IsObject()) return source;
  const Json result = Json::Object();
  for (const auto& [key, value] : source.Members()) {
    const size_t dots = key.find(".."), slash = key.find('/');
    const int64_t step = slash != key.npos ? ToInteger(key.substr(slash + 1)).value_or(0) : 1;
    const auto from = ToInteger(key.substr(0, dots)),
               to = dots != key.npos ? ToInteger(key.substr(0, slash).substr(std::min(dots + 2, slash))) : std::nullopt;
    if (!from || !to || step < 1) {
      result.Set(key, ExpandRanges(value));
      continue;
    }
    for (int64_t number = *from; number <= *to; number += step) result.Set(number, value);
  }
  return result;
}

/// The words of all features, with where each came from.
class WordList {
 public:
  void Read(const Path& file) {
    using Event = nlohmann::json::parse_event_t;
    const std::string text = ReadBytes(file);
    std::string key;
    size_t offset = 0;
    // Observing the parser also shows a key that one file gives twice.
    ParseJson(file, text, [&](int depth, Event event, nlohmann::json& value) {
      if (event == Event::key) {
        key = value;
        if (const size_t found = text.find(value.dump(), offset); found != text.npos) offset = found + 1;
      } else if (depth == 1 && value.is_string()) {
        Add(key, value, Place::AtOffset(file, text, offset));
      } else if (depth > 0 || (event != Event::object_start && event != Event::object_end)) {
        throw SourceError(Place::AtOffset(file, text, offset), "a word file is one object of texts");
      }
      return true;
    });
  }

  std::string Text() const { return nlohmann::json(texts).dump(0); }

 private:
  void Add(const std::string& key, const std::string& text, const Place& place) {
    places.emplace(key, place);
    if (texts.emplace(key, text).first->second != text) {
      throw SourceError(place, fmt::format("\"{}\" has another text at {}", key, places.at(key).Text()));
    }
  }

  std::map<std::string, std::string> texts;
  std::map<std::string, Place> places;
};

}  // namespace

void BakeData(Bakery& bakery) {
  for (const char* folder : kCopiedFolders) {
    for (const Path& file : FilesUnder(bakery.Sources() / folder)) {
      std::string text = file.extension() == ".xml" ? XmlFile(file).Text() : ReadBytes(file);
      if (file.extension() == ".json") {
        ParseJson(file, text);
        if (text.find("..") != text.npos) text = ExpandRanges(Json::Parse(text)).Dump();
      }
      bakery.Write(file.lexically_relative(bakery.Sources()), text);
    }
  }
}

void BakeWords(Bakery& bakery) {
  WordList words;
  for (const Path& file : FilesUnder(bakery.Sources() / "words", ".json")) words.Read(file);
  bakery.Write("configs/word.json", words.Text());
}

}  // namespace tovik::bake
