// Setup sections, rules and events, each assembled from one data file a feature.

#include "server/core/handlers.h"
#include "server/core/schedule.h"

namespace tovik::server {
namespace {

Json Setup(Call& call) {
  const Config& config = call.server.config;
  const Json sections = Json::Object();
  for (const std::string& name : config.List("setup")) sections.Set(name, config.Get("setup/" + name));
  return sections;
}

/// Every player is in the same layer. A group without a file has no rule, which leaves the client's defaults.
Json Rule(Call& call) {
  const std::string group = call.params.GetString("group");
  const Json result =
      Json::Object({{"group", group}, {"rule_result", Json::Object()}, {"rule_config", Json::Object()}});
  if (const Json rule = call.server.config.Get("rules/" + group)) {
    const std::string layer = group + "_1";
    result["rule_result"].Set(layer, true);
    result["rule_config"].Set(layer, rule);
  }
  return result;
}

Json EventEntry(Call& call, const std::string& type) {
  const Round round = CurrentRound(call.server, type);
  Json entry = Json::Object({{"type", type}, {"sn", round.sn}, {"start_time", round.start}, {"end_time", round.end}});
  entry.Merge(call.server.config.Get("events/" + type)).Remove("schedule");
  for (const auto& fit : Event::For(type)) {
    if (entry) entry = fit(call, entry);
  }
  return entry;
}

Json Events(Call& call) {
  const Json list = Json::Array();
  for (const std::string& type : call.server.config.List("events")) {
    if (const Json entry = EventEntry(call, type)) list.Add(entry);
  }
  return Json::Object({{"event_list", list}});
}

const Command kCommands[] = {{"profile_setup", Setup}, {"profile_rule", Rule}, {"profile_events", Events}};

}  // namespace
}  // namespace tovik::server
