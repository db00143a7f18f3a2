#pragma once

#include "framework/models/base_model.h"
#include "framework/models/model_names.h"

namespace tovik {

/// A difficulty document: the shipped one, of version "default", until the server names another.
class DifficultyDocument : public BaseModel {
 public:
  void Save() const;

 protected:
  DifficultyDocument(std::string_view name, std::string_view shippedPath);
  Json Shipped() const;

 private:
  std::string_view shippedPath;
};

/// By level and user layer, how failures raise the difficulty score; also the colour plans and the dream rule.
class DifficultConfigModel final : public DifficultyDocument {
 public:
  static constexpr std::string_view kName = ModelName::kDifficultConfig;

  DifficultConfigModel() : DifficultyDocument(kName, "Configs/LevelDiffConfig") {}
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
