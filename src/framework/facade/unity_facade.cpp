#include "framework/facade/unity_facade.h"

#include "framework/facade/hooks.h"

namespace tovik {

FrameworkHooks& Hooks() {
  static auto& hooks = *new FrameworkHooks;
  return hooks;
}

void Request(std::string_view key, const Json& params) { Request(key, params, nullptr); }

void Request(std::string_view key, const Json& params, Callback<const Json&> onReply) {
  Hooks().request(key, params, std::move(onReply));
}

std::string GetSkinLocation(std::string_view kind) { return Hooks().skinLocation(kind); }

void ShowToast(std::string_view text) { PopupWindow("HallTipWindow", text); }

}  // namespace tovik
