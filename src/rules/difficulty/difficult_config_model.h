#pragma once

#include "framework/models/model_names.h"
#include "player/storage/stored_model.h"

namespace tovik {

/// A difficulty document: the shipped one, of version "default", until the server names another.
class DifficultyDocument : public StoredModel {
 protected:
  DifficultyDocument(std::string_view name, std::string_view shippedPath);
};

/// By level and user layer, how failures raise the difficulty score; also the colour plans and the dream rule.
class DifficultConfigModel final : public DifficultyDocument {
 public:
  static constexpr std::string_view kName = ModelName::kDifficultConfig;
  static constexpr std::string_view kShipped = "Configs/LevelDiffConfig";

  DifficultConfigModel() : DifficultyDocument(kName, kShipped) {}
  /// The shipped section when a downloaded document lacks it.
  Json DreamConfig() const;
};

/// By level and user layer, how hours without a win raise the difficulty score.
class DayDifficultConfigModel final : public DifficultyDocument {
 public:
  static constexpr std::string_view kName = ModelName::kDayDifficultConfig;

  DayDifficultConfigModel() : DifficultyDocument(kName, "Configs/DayDiffConfig") {}
};

}  // namespace tovik
