#pragma once

#include <optional>
#include <string>

#include "engine/scene/node.h"
#include "engine/scene/timer.h"
#include "framework/bus/args.h"
#include "framework/constants/code_types.h"
#include "player/props/prop_info.h"

namespace tovik {

class PropControl;

/// How a reward icon is fitted; what is left out comes from the template or the parent.
struct PropLook {
  std::optional<float> fontSize;
  /// Of the count, as for `Text::SetAlign`.
  std::optional<Vec2> alignment;
  std::optional<float> width, height;
};

/// The one way to read, grant and spend what the player owns. Every change is saved, logged and counted for the daily
/// tasks.
class PropHelper {
 public:
  /// Timed boosters that have run out still count until they are next looked at. Lives are in `HeartHelper`.
  static int GetPropCount(int propId);
  /// The seven boosters.
  static std::map<int, int> GetUserAllProps(bool isIncludeZero = false);
  /// Drops the timed boosters that have run out, and tells when the next will; 0 when none is left.
  static int64_t GetRecentFreeItemEndTime(int propId);
  static bool IsTimedBooster(int propId);
  /// Ignores case; `None` for what names no source.
  static KvConst::PROP_FROM SourceNamed(const Json& name);
  static std::string_view SourceName(KvConst::PROP_FROM from);
  static std::string GetAllPropCountForBI();
  /// The word key of the prop's name; empty when it has none.
  static std::string GetPropName(int propId);

  /// Has no lower bound. The changes of a frame are announced together by NOTICE_PROPS_CHANGE.
  static void ChangePropCount(int propId, int count, KvConst::PROP_FROM from = {}, int seconds = 0, int imgId = 0);
  static void ChangePropCount(const PropInfo& change);
  static void ChangePropCountNoNotice(int propId, int count, KvConst::PROP_FROM from = {}, int seconds = 0,
                                      int imgId = 0);
  /// Refuses to go below 0.
  static bool CheckAndChangePropCount(int propId, int count, KvConst::PROP_FROM from = {}, int seconds = 0,
                                      int imgId = 0);
  /// Tells analytics where a reward came from; a booster's source is `propPrefix` followed by its id (by default
  /// `source` and "_"). Unlimited lives are not told.
  static void LogGain(const PropInfo& reward, std::string_view source, std::string_view propPrefix = {});
  /// Grants each reward from its own source, telling analytics that it came from `source`.
  static void GainAll(const std::vector<PropInfo>& rewards, std::string_view source, std::string_view propPrefix = {});

  /// The prop's bare picture, as the parent's last child; none for an id that has no picture.
  static Ref<Node> CreatePicture(int propId, Ref<Node> parent);
  /// Replaces the parent's children with the prop's icon, scaled to fit.
  static Ref<PropControl> AddPropToBlockNode(Ref<Node> parent, const PropInfo& prop, const PropLook& look = {});
  /// The same for any node.
  static void AddGameObjectToNode(Ref<Node> parent, Ref<Node> object, float scaleMul = 1, float offsetY = 0);

  /// The changes since the last NOTICE_PROPS_CHANGE, and the timer that sends the next.
  static PropChanges propChangeList;
  static Timer timer;

 private:
  static void Announce();
};

}  // namespace tovik
