/*
 * Turns reward entries into `PropInfo` values and judges whether one can be granted. Reading a
 * list keeps each entry, valid or not, so a caller that needs sound rewards has to ask
 * `IsValidReward` itself.
 */
#include "player/props/prop_info.h"

#include "framework/constants/kv_const.h"
#include "framework/constants/prop_codes.h"
#include "framework/constants/reward_codes.h"

namespace tovik {

PropInfo PropInfo::FromJson(const Json& entry, KvConst::PROP_FROM from) {
  return {.propId = entry.GetInt("id"),
          .count = entry.GetInt(entry.Has("count") ? "count" : "num"),
          .from = from,
          .seconds = entry.GetInt(entry.Has("seconds") ? "seconds" : "time"),
          .imgId = entry.GetInt("imgId")};
}

bool PropInfo::IsValidReward() const {
  using namespace KvConst::PROP_ID;
  // Whatever is neither coins nor seconds is stored or flown one by one.
  constexpr int kMostPieces = 999;
  // Coins and seconds have no upper limit here: 5000 coins pass, while 1000 of another prop fail
  // and 999 pass.
  const bool isBulk = propId == COIN || propId == HEART_TIME;
  return propId > 0 && KvConst::PROP_RES.contains(propId) && count > 0 && (isBulk || count <= kMostPieces);
}

std::vector<PropInfo> PropInfo::ListFromJson(const Json& entries, KvConst::PROP_FROM from) {
  std::vector<PropInfo> props;
  for (const Json& entry : entries.Items()) props.push_back(FromJson(entry, from));
  return props;
}

}  // namespace tovik
