#include "app/hooks.h"

#include "framework/facade/hooks.h"
#include "rules/resources/resource_manager.h"
#include "shell/network/network_manager.h"
#include "shell/network/protocol_config.h"
#include "shell/setup/skin_location.h"

namespace tovik {

void InstallHooks() {
  Hooks().skinLocation = ChooseSkinLocation;
  Hooks().request = NetworkManager::Request;
  Hooks().protocols = ProtocolConfig::Protocols;
  Hooks().releaseResources = ResourceManager::Release;
  Hooks().unloadUnusedAssets = ResourceManager::UnLoadUnusedAssets;
}

}  // namespace tovik
