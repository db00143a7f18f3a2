#pragma once

#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "framework/constants/code_types.h"
#include "framework/views/base_window.h"

namespace tovik {

class Image;
class Text;

/// Tells how a link or a logout went, or that there is no connection, and offers the retry that fits.
/// Arguments: a `KvConst::AccountReturnStatus`, then optionally a `Callback<>` for its closing and the account type.
class AccountConnectWindow final : public BaseWindow {
 public:
  static constexpr std::string_view resourceFile = "prefabs/hall_prefabs/pupop_account_connect";

  /// Whether the server is connected; if it is not, the window says so.
  static bool RequireConnection();
  /// Does nothing between two scenes.
  static void Report(KvConst::AccountReturnStatus status, std::string_view platformType = {});

 private:
  void Bind(Binder& bind) override;
  void OnCreate() override;
  void OnShow(const Args& args) override;
  /// The same faces in the words of the other platform's account, on a green button. Nothing asks for them yet.
  void ChangeAppleStatus();
  void ShowFace(std::string_view prefix);
  void OnClose() override { callback(); }
  /// The button's action, which depends on the face.
  void OnClickBtn();
  void OnClickConnect();
  void OnClickContinue();
  void onClickLogout();

  Ref<Text> title, describe, btnText;
  Ref<Image> image, btn_bg;
  Sprite btn_blue;
  /// Unlinked, linked, offline.
  std::vector<Sprite> spritesCommon;

  KvConst::AccountReturnStatus type = {};
  std::string platformType;
  Callback<> callback;
};

}  // namespace tovik
