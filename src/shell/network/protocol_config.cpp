#include "shell/network/protocol_config.h"

#include "engine/core/assets.h"

namespace tovik {

const Json& ProtocolConfig::Protocols() {
  static const Json protocols = [] {
    const auto text = Assets::Read("configs/protocols.json");
    if (!text) throw std::runtime_error("Missing configs/protocols.json");
    const Json table = Json::Parse(*text);
    for (const auto& [key, row] : table.Members()) {
      if (row.GetString("notice") != fmt::format("{}{}", kNoticePrefix, key)) {
        Errors::Record(fmt::format("The protocol {} has no notice of its own", key));
      }
    }
    return table;
  }();
  return protocols;
}

}  // namespace tovik
