#pragma once

#include "engine/core/json.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace tovik {

/// Shows a team's badge and name, and its size if the template has a place for that.
class TeamTitle final : public Component {
 public:
  void Show(const Json& team);

 private:
  void Bind(Binder& bind) override;

  Ref<Image> teamSign;
  Ref<Text> teamName, teamNumber;
};

/// Shows a team's description and figures.
class TeamFacts final : public Component {
 public:
  /// None empties them.
  void Show(const Json& team, std::string_view joinType);

 private:
  void Bind(Binder& bind) override;

  Ref<Text> teamSummary, teamScore, teamWeeklyHelps, teamRequiredLevel, teamType;
};

/// Shows the avatar and frame that a record's "avatar_index" and "avatar_frame_index" name.
class PlayerPortrait final : public Component {
 public:
  void Show(const Json& player);

 private:
  void Bind(Binder& bind) override;

  Ref<Image> head, frame;
};

}  // namespace tovik
