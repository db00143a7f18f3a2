/*
 * Looks a key up in the values set for this run, then in the environment, then in the two settings
 * files merged into one object. The files are read on the first lookup that gets that far, and
 * kept.
 */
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
  const std::optional<std::string> own = DataFolder::Read("settings.json");
  // One that is there but cannot be read is as wrong as one that does not parse.
  if (!own && DataFolder::Exists("settings.json")) {
    Errors::Record(fmt::format("settings.json: {} cannot be read", DataFolder::Resolve("settings.json").string()));
  }
  // The shipped file goes first, so that the player's own values are merged over it.
  for (const auto& text : {Assets::Read("configs/settings.json"), own}) {
    if (text) Guarded("settings.json", [&] { values.Merge(Json::Parse(*text)); });
  }
  return values;
}

}  // namespace

std::string Settings::Get(std::string_view key) {
  if (Overrides().Has(key)) return Overrides().GetString(key);
  std::string variable = "TOVIK_";
  // The letter is unsigned because `toupper` is undefined for negative values. The key "port"
  // gives TOVIK_PORT.
  for (const unsigned char letter : key) variable += static_cast<char>(std::toupper(letter));
  if (const char* value = std::getenv(variable.c_str())) return value;
  // Read once, so `DataFolder::Open` has to come before the first lookup that gets here; later
  // changes to the files go unseen.
  static const Json files = LoadFiles();
  return files.GetString(key);
}

void Settings::Set(std::string_view key, std::string_view value) { Overrides().Set(key, value); }

}  // namespace tovik
