/*
 * Loads, completes and saves the JSON documents of models. A stored document wins over the shipped
 * one, and an unreadable text is copied to a backup key before the shipped one takes its place.
 * Large documents can be parsed aside, with the plain `LoadOrSeed` as the way out when that fails.
 */
#include "player/storage/stored_model.h"

#include "engine/storage/store.h"
#include "framework/models/model_loading.h"
#include "rules/resources/resource_manager.h"

namespace tovik {
namespace {

// An array in the defaults also accepts an object, and a plain default accepts anything, so only
// lost structure is replaced.
bool HasShapeOf(const Json& value, const Json& model) {
  if (model.IsObject()) return value.IsObject();
  return !model.IsArray() || value.IsArray() || value.IsObject();
}

}  // namespace

Json LoadStored(std::string_view key) {
  const std::string text = Store::GetString(key);
  if (text.empty()) return {};
  if (Json document = Json::TryParse(text); document.IsObject()) return document;
  Store::SetString(fmt::format("{}_BACKUP", key), text);
  return {};
}

void SaveStored(std::string_view key, const Json& document, bool waitsForDisk) {
  if (!document) return;
  Store::SetString(key, document.Dump());
  waitsForDisk ? Store::Flush() : Store::FlushInBackground();
}

// At depth 1 a stored {"a": {"x": 1}} is left alone by defaults {"a": {"x": 0, "y": 2}}; at depth
// 2 it gains "y" and keeps its own "x".
void AddMissing(const Json& document, const Json& defaults, int depth) {
  for (const auto& [key, value] : defaults.Members()) {
    if (!document.Has(key) || !HasShapeOf(document[key], value)) {
      document.Set(key, value.Clone());
    } else if (depth > 1) {
      AddMissing(document[key], value, depth - 1);
    }
  }
}

void StoredModel::LoadOrSeedAside(std::string_view configPath, std::function<void(const Json&)> seed) {
  struct Reading {
    std::string text;
    bool isStored = false;
    Json document;
    std::string seeded;
  };
  // Shared by both steps, as it must outlive this call. The store and the shipped file are read
  // before `Aside`, which leaves only parsing, seeding and dumping to `read`.
  auto reading = std::make_shared<Reading>();
  reading->text = Store::GetString(ProxyName());
  reading->isStored = !reading->text.empty();
  if (!reading->isStored) reading->text = ResourceManager::LoadText(configPath).value_or("");
  const auto read = [reading, seed] {
    reading->document = Json::TryParse(reading->text);
    if (reading->isStored || !reading->document.IsObject()) return;
    seed(reading->document);
    reading->seeded = reading->document.Dump();
  };
  const auto finish = [this, reading, path = std::string(configPath), seed] {
    if (reading->document.IsObject() && (reading->isStored || !reading->seeded.empty())) {
      data = reading->document;
      if (!reading->isStored) {
        Store::SetString(ProxyName(), std::move(reading->seeded));
        Store::FlushInBackground();
      }
      return;
    }
    // What cannot be read takes the common way, with its records and its backup.
    if (LoadOrSeed(path) || !data.IsObject()) return;
    seed(data);
    Save();
  };
  ModelLoading::Aside(read, finish);
}

bool StoredModel::LoadOrSeed(std::string_view configPath) {
  const Json stored = LoadStored(ProxyName());
  data = stored ? stored : ResourceManager::LoadConfig(configPath);
  return static_cast<bool>(stored);
}

}  // namespace tovik
