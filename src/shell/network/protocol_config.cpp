#include "shell/network/protocol_config.h"

#include "engine/core/assets.h"

namespace tovik {

const Json& ProtocolConfig::Protocols() {
  static const Json protocols = [] {
    const auto text = Assets::Read("configs/protocols.json");
    if (!text) throw std::runtime_error("Missing configs/protocols.json");
    return Json::Parse(*text);
  }();
  return protocols;
}

}  // namespace tovik
