#include "engine/ui/input_field.h"
#include "engine/ui/recycling_list.h"
#include "framework/constants/notices/login.h"
#include "framework/framework.h"
#include "player/activity_info/activity_info_model.h"
#include "player/words/word.h"
#include "rules/resources/resource_manager.h"
#include "shell/console/gm_commands.h"
#include "shell/login/server_login.h"
#include "shell/login/shell_facade.h"
#include "shell/network/protocol_config.h"

namespace tovik {

/// The testers' console in the hall: a command line, a status line and a list of ready-made lines. Other players do not
/// even see its button.
class GmTool final : public ViewComponent {
 public:
  void Suggest(std::string_view line) {
    edit->SetText(line);
    edit->Focus();
  }

 private:
  void Bind(Binder& bind) override {
    bind("showBtn", showBtn);
    bind("panel", panel);
    bind("edit", edit);
    bind("lab", lab);
    bind("cmdList", cmdList);
    bind("OnClickShowBtn", &GmTool::OnClickShowBtn);
    bind("OnClickSendBtn", &GmTool::OnClickSendBtn);
  }

  void OnCreate() override {
    Listen(ProtocolConfig::NoticeOf("tool_shell"), &GmTool::OnGmCmd);
    Listen(NOTICE_ON_BINDUSER_FINISH, &GmTool::FollowTesterFlag);
    FollowTesterFlag();
  }

  void FollowTesterFlag() {
    showBtn->SetActive(ShellFacade::IsDebug);
    if (!ShellFacade::IsDebug) panel->SetActive(false);
  }

  void OnClickShowBtn() {
    panel->SetActive(ShellFacade::IsDebug && !panel->IsActiveSelf());
    if (panel->IsActiveSelf()) cmdList->Setup(ResourceManager::LoadConfig("Configs/gm_presets"));
  }

  void OnClickSendBtn() {
    if (const std::optional<std::string> status = RunGmCommand(edit->GetText())) lab->SetText(*status);
  }

  void OnGmCmd(const Json& result) {
    if (result.GetInt("code") != 0) return lab->SetText(Word::GetWord("Gm_refused"));
    const std::string content = result.GetString("content"), command = result.GetString("cc_cmd");
    lab->SetText(content.empty() ? Word::GetWord("Gm_accepted") : content);
    if (command == "switch" && result.Find("auth_info")) ServerLogin::SwitchUser(result["auth_info"]);
    if (command == "match") ActivityInfoModel::ReqNewEvent();
  }

  Ref<Node> showBtn, panel;
  Ref<InputField> edit;
  Ref<Text> lab;
  Ref<RecyclingList> cmdList;
};

/// One of the console's ready-made lines.
class GmTipCell final : public ListCell {
  void Bind(Binder& bind) override {
    bind("labelShow", labelShow);
    bind("OnClick", &GmTipCell::OnClick);
  }

  void Reload(RecyclingList&, int, Json preset) override {
    labelShow->SetText(preset.GetString("label"));
    gmCmd = preset.GetString("text");
  }

  void OnClick() { node->GetInParents<GmTool>()->Suggest(gmCmd); }

  Ref<Text> labelShow;
  std::string gmCmd;
};

TOVIK_COMPONENT(GmTool);
TOVIK_COMPONENT(GmTipCell);

}  // namespace tovik
