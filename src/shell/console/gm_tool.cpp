#include "engine/scene/scene.h"
#include "engine/templates/template.h"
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
/// The console's ready-made lines: what each shows and what it puts into the command line. A trailing space invites
/// arguments.
struct GmToolConfig {
  std::vector<std::string> toolsShow, toolsText;

  static const GmToolConfig& Instance() {
    static const GmToolConfig config = [] {
      GmToolConfig lines;
      for (const Json& preset : ResourceManager::LoadConfig("Configs/gm_presets").Items()) {
        lines.toolsShow.push_back(preset.GetString("label"));
        lines.toolsText.push_back(preset.GetString("text"));
      }
      return lines;
    }();
    return config;
  }
};

class GmTool final : public ViewComponent {
 private:
  void Bind(Binder& bind) override {
    bind("showBtn", showBtn);
    bind("panel", content);
    bind("edit", edit);
    bind("lab", lab);
    bind("cmdList", cmdList);
    bind("OnClickShowBtn", &GmTool::OnClickShowBtn);
    bind("OnClickSendBtn", &GmTool::OnClickSendBtn);
    bind("OnClickSceneEdit", &GmTool::OnClickSceneEdit);
  }

  void OnCreate() override {
    Listen(ProtocolConfig::NoticeOf("tool_shell"), &GmTool::OnGmCmd);
    Listen(NOTICE_ON_BINDUSER_FINISH, &GmTool::FollowTesterFlag);
    FollowTesterFlag();
    cmdList->Setup(static_cast<int>(GmToolConfig::Instance().toolsText.size()));
  }

  /// Other players do not even see the button.
  void FollowTesterFlag() {
    showBtn->SetActive(ShellFacade::IsDebug);
    if (!ShellFacade::IsDebug) content->SetActive(false);
  }

  void OnClickShowBtn() {
    if (ShellFacade::IsDebug) content->SetActive(!content->IsActiveSelf());
  }

  /// The editor scene comes only with builds that ship one.
  void OnClickSceneEdit() {
    if (Template::TryLoad("editor")) Scene::Load("editor");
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

  Ref<Node> showBtn, content;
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

  void OnCreate() override { input = node->GetInParents<GmTool>()->node->FindDeep("edit")->Get<InputField>(); }

  void Reload(RecyclingList&, int index, Json) override {
    labelShow->SetText(GmToolConfig::Instance().toolsShow.at(index));
    gmCmd = GmToolConfig::Instance().toolsText.at(index);
  }

  void OnClick() {
    input->SetText(gmCmd);
    input->Focus();
    After(0.02f, [this] { input->MoveTextEnd(); });
  }

  Ref<Text> labelShow;
  Ref<InputField> input;
  std::string gmCmd;
};

TOVIK_COMPONENT(GmTool);
TOVIK_COMPONENT(GmTipCell);

}  // namespace tovik
