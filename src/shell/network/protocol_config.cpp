#include "shell/network/protocol_config.h"

#include "rules/resources/resource_manager.h"

namespace tovik {

ProtocolConfig::ProtocolConfig() {
  const std::optional<std::string> text = ResourceManager::Load("Configs/Protocols");
  if (!text) throw std::runtime_error("No table of protocols");
  protocols = Json::Parse(*text);
  for (const auto& [key, row] : protocols.Members()) {
    if (row.GetString("notice") != fmt::format("{}{}", kNoticePrefix, key)) {
      Errors::Record(fmt::format("The protocol {} has no notice of its own", key));
    }
  }
}

}  // namespace tovik
