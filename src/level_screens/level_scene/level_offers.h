#pragma once

#include "level_screens/level_scene/level_topic.h"

namespace tovik {

/// Decides which advertisement offers a level makes: the mascot's skill at its start, the surprise box after five
/// moves, the plane after six.
class LevelOffers final : public LevelTopic {
 public:
  /// The mascot's skill is on offer in this main level.
  bool HasTovikSkillInLevel() const { return hasTovikSkillInLevel; }

 private:
  void OnSceneInit() override;
  void OnMovesSpent() override;
  /// Whether this level has the mascot's meter: a side level as its document says, a main level as drawn.
  void InitTovikSkill();
  void OfferSurpriseBox();
  void InitAdPlane();

  bool hasTovikSkillInLevel = false;
};

}  // namespace tovik
