/*
 * Starts both difficulty documents from a shipped file marked as version "default", and finds the
 * dream rule's section in the document or, failing that, in the shipped file.
 */
#include "rules/difficulty/difficult_config_model.h"

#include "rules/resources/resource_manager.h"

namespace tovik {

TOVIK_MODEL(DifficultConfigModel);
TOVIK_MODEL(DayDifficultConfigModel);

DifficultyDocument::DifficultyDocument(std::string_view name, std::string_view shippedPath) : StoredModel(name) {
  LoadOrSeedAside(shippedPath, [](const Json& shipped) { shipped.Set("version", "default"); });
}

Json DifficultConfigModel::DreamConfig() const {
  const Json section = data.Find("diff_dream_config");
  return section ? section : ResourceManager::LoadConfig(kShipped)["diff_dream_config"];
}

}  // namespace tovik
