#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/json.h"
#include "engine/core/math.h"
#include "framework/constants/code_types.h"

namespace tovik {

/// A reward, or one change of the player's stock.
struct PropInfo {
  /// Reads "id", "count" or "num", "seconds" or "time", and "imgId".
  static PropInfo FromJson(const Json& entry, KvConst::PROP_FROM from = {});
  static std::vector<PropInfo> ListFromJson(const Json& entries, KvConst::PROP_FROM from = {});

  /// For what a server offers: a prop that exists, in an amount that can be handed over.
  bool IsValidReward() const;

  bool operator==(const PropInfo&) const = default;

  int propId = 0;
  /// Seconds, for unlimited lives.
  int count = 0;
  KvConst::PROP_FROM from = {};
  /// How long timed boosters last.
  int seconds = 0;
  /// Which avatar or frame.
  int imgId = 0;
};

/// The body of NOTICE_PROPS_CHANGE: the changes of one frame, by prop id.
using PropChanges = std::map<int, std::vector<PropInfo>>;

/// The body of NOTICE_GET_GOLD_POS_CALLBACK, which has coins fly to the hall's counter.
struct GainCoinData {
  /// Runs when they have arrived.
  Callback<> callback;
  /// Where they start, in the world.
  std::optional<Vec3> pos;
};

/// Given to the shop by a window whose price the player could not pay.
struct ShopShowData {
  int needCoin = 0;
};

}  // namespace tovik
