#include "player/props/prop_info.h"

namespace tovik {

PropInfo PropInfo::FromJson(const Json& entry, KvConst::PROP_FROM from) {
  return {.propId = entry.GetInt("id"),
          .count = entry.GetInt(entry.Has("count") ? "count" : "num"),
          .from = from,
          .seconds = entry.GetInt(entry.Has("seconds") ? "seconds" : "time"),
          .imgId = entry.GetInt("imgId")};
}

std::vector<PropInfo> PropInfo::ListFromJson(const Json& entries, KvConst::PROP_FROM from) {
  std::vector<PropInfo> props;
  for (const Json& entry : entries.Items()) props.push_back(FromJson(entry, from));
  return props;
}

}  // namespace tovik
