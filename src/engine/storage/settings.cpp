#include "engine/storage/settings.h"

#include <cstdlib>

#include "engine/core/assets.h"
#include "engine/core/errors.h"
#include "engine/core/json.h"
#include "engine/storage/data_folder.h"

namespace tovik {
namespace {

const Json& Overrides() {
  static const Json overrides = Json::Object();
  return overrides;
}

Json LoadFiles() {
  const Json values = Json::Object();
  for (const auto& text : {Assets::Read("configs/settings.json"), DataFolder::Read("settings.json")}) {
    if (text) Guarded("settings.json", [&] { values.Merge(Json::Parse(*text)); });
  }
  return values;
}

}  // namespace

std::string Settings::Get(std::string_view key) {
  if (Overrides().Has(key)) return Overrides().GetString(key);
  std::string variable = "TOVIK_";
  for (const unsigned char letter : key) variable += static_cast<char>(std::toupper(letter));
  if (const char* value = std::getenv(variable.c_str())) return value;
  static const Json files = LoadFiles();
  return files.GetString(key);
}

void Settings::Set(std::string_view key, std::string_view value) { Overrides().Set(key, value); }

}  // namespace tovik
