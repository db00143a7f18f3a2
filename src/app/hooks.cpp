/*
 * Fills the table of hooks through which lower layers call network, resource and skin code above
 * them without including its headers.
 */
#include "app/hooks.h"

#include "framework/facade/hooks.h"
#include "platform/native_layer.h"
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
  Hooks().nativePlayerClass = AndroidSDKClass::kPlayerClass;
  // Answers with the class name of the object in the static field, not with the object itself.
  Hooks().nativeStatic = [](std::string_view className, std::string_view field) {
    return NativeObject::FindClass(className).GetStatic(field).ClassName();
  };
}

}  // namespace tovik
