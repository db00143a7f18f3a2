#include "shell/network/protocol_config.h"

#include "engine/core/assets.h"

namespace tovik {

ProtocolConfig::ProtocolConfig() {
  // The room of the connection stands below the levels' resource manager, so it reads the shipped text as the manager
  // itself does.
  const std::optional<std::string> text = Assets::Read("Configs/Protocols.json");
  if (!text) throw std::runtime_error("No table of protocols");
  protocols = Json::Parse(*text);
  for (const auto& [key, row] : protocols.Members()) {
    if (row.GetString("notice") != fmt::format("{}{}", kNoticePrefix, key)) {
      Errors::Record(fmt::format("The protocol {} has no notice of its own", key));
    }
  }
}

}  // namespace tovik
