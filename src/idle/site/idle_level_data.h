#pragma once

#include <string>

#include "engine/engine.h"

namespace tovik {

/// What a building's template may say about itself. The game goes by the configuration and reads none of it.
class IdleLevelData final : public Component {
 public:
  int LevelId = -1;
  int PartsCount = 0;
  int ChunkSize = 144;
  int StagePerPart = 5;
  std::string Name = "None";
  /// The name of the node that carries it.
  std::string LevelName = "level0";

 private:
  void Bind(Binder& bind) override;
  void OnCreate() override { LevelName = node->name; }
};

}  // namespace tovik
