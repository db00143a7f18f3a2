#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/json.h"
#include "framework/bus/event_manager.h"

namespace tovik {

/// A named holder of one JSON tree that lives for the whole run. The getters take a key path and never fail: what is
/// missing reads as none, 0, false or the empty text.
class BaseModel : public NoticeListener {
 public:
  explicit BaseModel(std::string_view name) : name(name) {}

  const std::string& ProxyName() const { return name; }
  /// A model registered later goes under the new name; one registered already stays where it is.
  void ProxyName(std::string_view proxyName) { name = proxyName; }
  /// The live tree: an edit through it changes the model.
  Json Data() const { return data; }
  /// Adopts a document.
  virtual void Parse(const Json& document) { data = document; }
  /// Sets one key at the top of the tree.
  void SetDataValue(std::string_view key, Json value) const { data.Set(key, std::move(value)); }
  /// The same for a plain value (a flag, a number or a text), which gets a node of its own.
  template <class Plain>
  requires(std::is_arithmetic_v<Plain> ||
           std::is_convertible_v<const Plain&, std::string_view>) void SetDataValueForPb(std::string_view key,
                                                                                         const Plain& value) const {
    data.Set(key, Json(value));
  }

  /// None for an empty path too.
  Json GetValue(const auto&... path) const {
    if constexpr (sizeof...(path) == 0) {
      return {};
    } else {
      return data.Find(path...);
    }
  }
  int GetInt(const auto&... path) const { return data.GetInt(path...); }
  int64_t GetLong(const auto&... path) const { return data.GetLong(path...); }
  float GetFloat(const auto&... path) const { return data.GetFloat(path...); }
  double GetDouble(const auto&... path) const { return data.GetDouble(path...); }
  bool GetBool(const auto&... path) const { return data.GetBool(path...); }
  std::string GetString(const auto&... path) const { return data.GetString(path...); }

  /// None until the model sets one.
  Json data;

 private:
  std::string name;
};

}  // namespace tovik
