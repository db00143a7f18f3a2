#pragma once

// What a Json handle holds. Only the Json sources see it.

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/json.h"
#include "engine/core/strings.h"

namespace tovik {

struct Json::Body {
  /// Objects with more members than this get a hash index, so that large tables and hostile input stay linear.
  static constexpr size_t kUnindexedMembers = 16;

  std::optional<size_t> PositionOf(std::string_view name) const {
    if (!positions) {
      const auto found = std::ranges::find(keys, name);
      return found == keys.end() ? std::nullopt : std::optional<size_t>(found - keys.begin());
    }
    const auto found = positions->find(name);
    return found == positions->end() ? std::nullopt : std::optional(found->second);
  }

  void Append(std::string name, Json value) {
    if (positions) positions->emplace(name, keys.size());
    keys.push_back(std::move(name));
    values.push_back(std::move(value));
    if (!positions) Reindex();
  }

  void Reindex() {
    positions.reset();
    if (keys.size() <= kUnindexedMembers) return;
    positions = std::make_unique<Positions>();
    for (size_t i = 0; i < keys.size(); ++i) positions->emplace(keys[i], i);
  }

  /// Indexes members that were given all at once, as if each had been set in turn: a name given twice keeps its first
  /// place and its last value.
  void IndexGivenMembers() {
    bool isRepeated = false;
    if (keys.size() <= kUnindexedMembers) {
      for (size_t i = 1; i < keys.size() && !isRepeated; ++i) {
        isRepeated = std::find(keys.begin(), keys.begin() + static_cast<ptrdiff_t>(i), keys[i]) != keys.begin() + i;
      }
    } else {
      positions = std::make_unique<Positions>();
      positions->reserve(keys.size());
      for (size_t i = 0; i < keys.size(); ++i) isRepeated |= !positions->emplace(keys[i], i).second;
    }
    if (!isRepeated) return;
    std::vector<std::string> names = std::move(keys);
    std::vector<Json> given = std::move(values);
    keys.clear();
    values.clear();
    positions.reset();
    for (size_t i = 0; i < names.size(); ++i) {
      if (const auto position = PositionOf(names[i])) {
        values[*position] = std::move(given[i]);
      } else {
        Append(std::move(names[i]), std::move(given[i]));
      }
    }
  }

  using Positions = StringMap<size_t>;
  std::string text;
  std::vector<Json> values;
  std::vector<std::string> keys;
  std::unique_ptr<Positions> positions;
};

}  // namespace tovik
