#pragma once

#include <string>
#include <string_view>

#include "engine/core/json.h"
#include "framework/bus/event_manager.h"

namespace tovik {

/// A named holder of one JSON tree that lives for the whole run. The getters take a key path and never fail: what is
/// missing reads as none, 0, false or the empty text.
class BaseModel : public NoticeListener {
 public:
  explicit BaseModel(std::string_view name) : name(name) {}

  const std::string& ProxyName() const { return name; }
  /// The live tree: an edit through it changes the model.
  Json Data() const { return data; }
  /// Adopts a document.
  virtual void Parse(const Json& document) { data = document; }
  void SetDataValue(std::string_view key, Json value) const { data.Set(key, std::move(value)); }

  Json GetValue(const auto&... path) const { return data.Find(path...); }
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
