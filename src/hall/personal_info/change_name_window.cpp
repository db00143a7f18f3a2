#include "engine/ui/text.h"
#include "framework/framework.h"
#include "player/document/user_info_model.h"
#include "player/words/word.h"
#include "shell/network/tcp.h"

namespace tovik {

/// A panel that has the player confirm a new name, of which there are only a few chances. Whoever shows it writes the
/// name into `labelConfirmName`. An answer that takes too long counts as none.
class ChangeNameWindow final : public Component {
  static constexpr float kPatienceSeconds = 1.5f;

  void Bind(Binder& bind) override {
    bind("labelConfirmName", labelConfirmName);
    bind("times", times);
    bind("OnClickConfirm", &ChangeNameWindow::OnClickConfirm);
    bind("OnClickCloseBtn", &ChangeNameWindow::OnClickCloseBtn);
  }

  void OnEnable() override {
    userModel = &UserInfoModel::Instance();
    const bool hasTwo = userModel->GetInt("changeNameChance") == 2;
    times->SetText(Word::Format("CgeNm_edit_stn", hasTwo ? "TWO" : "ONE"));
  }

  void OnClickConfirm() {
    if (!TCP::IsConnected()) return GiveUp();
    if (patience.IsPending()) return;
    Request("profile_change_name", Json::Object({{"nickname", labelConfirmName->GetText()}}), this,
            &ChangeNameWindow::OnReply);
    patience = After(kPatienceSeconds, [this] { GiveUp(); });
  }

  void OnReply(const Json& result) {
    if (patience.IsDone()) return GiveUp();
    patience.Cancel();
    if (result.GetInt("code") != 0) return;
    userModel = &UserInfoModel::Instance();
    userModel->Data().Set("name", labelConfirmName->GetText()).Set("changeNameChance", result.GetInt("re_name_chance"));
    userModel->Save(true);
    SetActive(false);
  }

  void GiveUp() {
    SetActive(false);
    ShowToast(Word::GetWord("In_badinter"));
  }

  void OnClickCloseBtn() { SetActive(false); }

  UserInfoModel* userModel = nullptr;
  Ref<Text> labelConfirmName, times;
  /// Runs from the request until its answer is too late.
  Timer patience;
};

TOVIK_COMPONENT(ChangeNameWindow);

}  // namespace tovik
