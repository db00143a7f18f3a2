/*
 * Turns one catalogue row and the arguments of a call into a record. SendBIEvent walks the row's
 * keys in order, and RecordBuilder resolves each against the argument names or, failing that, the
 * facts of the game. The result goes to BIClientLog, which adds the shared keys and sends it.
 */
#include "ads/analytics/bi_event.h"

#include <algorithm>

#include "ads/analytics/bi_client_log.h"
#include "ads/play_state.h"
#include "engine/core/errors.h"
#include "engine/core/strings.h"

namespace tovik {
namespace {

BIValue Fact(std::string_view name) {
  if (name == "@coins") return PlayState::Coins();
  if (name == "@maxLives") return PlayState::MaxLives();
  if (name == "@inLevel") return PlayState::IsGaming() ? "1" : "0";
  if (name == "@shopType") return PlayState::ShopType().value_or(false) ? "shop" : "no_shop";
  if (name == "@adSerial") return PlayState::AdSerial().value_or("error");
  // A misspelt name does not stop the event: the error is recorded and the key gets null.
  Errors::Record("Analytics: nothing is called " + std::string(name));
  return nullptr;
}

/// Fills a record key by key from the arguments of one call.
class RecordBuilder {
 public:
  RecordBuilder(std::span<const std::string_view> arguments, std::initializer_list<BIValue> passed)
      : names(arguments), values(passed) {
    // Names and values pair up by position. An optional last argument that was not passed becomes
    // an empty text, which its "?" key then skips.
    values.resize(names.size(), "");
  }

  void Add(std::string_view key) {
    if (key == "#") {
      record.Merge(BIClientLog::Positional(values));
    } else if (const size_t equals = key.find('='); equals != std::string_view::npos) {
      const std::string_view name = key.substr(0, equals);
      // For "[key]=value" called with "star" and 5, the brackets are cut off, the argument key
      // gives "star", and the record gets star as "5".
      Set(name.starts_with('[') ? Value(name.substr(1, name.size() - 2)).Text() : name, Value(key.substr(equals + 1)));
    } else if (key.ends_with('*')) {
      // The lookup needs the whole word, star included, because the argument is listed as
      // "reward*"; only the prefix loses the star.
      Expand(key.substr(0, key.size() - 1), Value(key).ToJson());
    } else if (!key.ends_with('?')) {
      Set(key, Value(key));
    } else if (const BIValue value = Value(key); !value.Text().empty()) {
      Set(key.substr(0, key.size() - 1), value);
    }
  }

  const Json record = Json::Object();

 private:
  BIValue Value(std::string_view name) const {
    const auto found = std::ranges::find(names, name);
    return found == names.end() ? Fact(name) : values[found - names.begin()];
  }

  void Set(std::string_view key, const BIValue& value) const {
    // A map belongs under a key ending in "*", which Expand handles.
    if (value.ToJson().IsObject()) Errors::Record("Analytics: a map was passed for " + std::string(key));
    record.Set(key, value.ToJson());
  }

  void Expand(std::string_view prefix, const Json& counts) const {
    if (counts.IsString()) Errors::Record("Analytics: no map was passed for " + std::string(prefix));
    BIClientLog::AddExtraDicInfo(record, prefix, counts);
  }

  std::span<const std::string_view> names;
  std::vector<BIValue> values;
};

}  // namespace

std::vector<std::string_view> detail::WordsOf(std::string_view text) { return Split(text); }

void detail::SendBIEvent(int id, std::span<const std::string_view> arguments, std::span<const std::string_view> keys,
                         std::initializer_list<BIValue> values) {
  RecordBuilder builder(arguments, values);
  for (const std::string_view key : keys) builder.Add(key);
  BIClientLog::SendBiLogWithUserInfo(id, builder.record);
}

}  // namespace tovik
