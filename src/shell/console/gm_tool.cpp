/*
 * Drives the console panel in the hall. Tapping a ready-made line copies its command into the
 * input field, and sending passes the field's text to `RunGmCommand`, whose answer goes to the
 * label. Lines that went to the server are answered later, through the "tool_shell" notice and
 * `OnGmCmd`.
 */
#include "shell/console/gm_tool.h"

#include "engine/scene/scene.h"
#include "engine/templates/template.h"
#include "engine/ui/input_field.h"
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

// Read from the config once, on first use. Each preset adds one entry to both lists, so an index
// means the same line in either; the cells rely on that.
const GmToolConfig& GmToolConfig::Instance() {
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

void GmTool::Bind(Binder& bind) {
  bind("showBtn", showBtn);
  bind("panel", content);
  bind("edit", edit);
  bind("lab", lab);
  bind("cmdList", cmdList);
  bind("OnClickShowBtn", &GmTool::OnClickShowBtn);
  bind("OnClickSendBtn", &GmTool::OnClickSendBtn);
  bind("OnClickSceneEdit", &GmTool::OnClickSceneEdit);
}

void GmTool::OnCreate() {
  Listen(ProtocolConfig::NoticeOf("tool_shell"), &GmTool::OnGmCmd);
  Listen(NOTICE_ON_BINDUSER_FINISH, &GmTool::FollowTesterFlag);
  // Called directly as well, because the flag may have been settled before this view existed.
  FollowTesterFlag();
  cmdList->Setup(static_cast<int>(GmToolConfig::Instance().toolsText.size()));
}

// Losing the flag also closes an open panel, while gaining it just brings back the button.
void GmTool::FollowTesterFlag() {
  showBtn->SetActive(ShellFacade::IsDebug);
  if (!ShellFacade::IsDebug) content->SetActive(false);
}

void GmTool::OnClickShowBtn() {
  if (ShellFacade::IsDebug) content->SetActive(!content->IsActiveSelf());
}

void GmTool::OnClickSceneEdit() {
  if (Template::TryLoad("editor")) Scene::Load("editor");
}

void GmTool::OnClickSendBtn() {
  if (const std::optional<std::string> status = RunGmCommand(edit->GetText())) lab->SetText(*status);
}

// A non-zero code shows the refusal and skips the follow-up steps. The local `content` is the
// reply's text and hides the member of that name, which is the panel.
void GmTool::OnGmCmd(const Json& result) {
  if (result.GetInt("code") != 0) return lab->SetText(Word::GetWord("Gm_refused"));
  const std::string content = result.GetString("content"), command = result.GetString("cc_cmd");
  lab->SetText(content.empty() ? Word::GetWord("Gm_accepted") : content);
  if (command == "switch" && result.Find("auth_info")) ServerLogin::SwitchUser(result["auth_info"]);
  if (command == "match") ActivityInfoModel::ReqNewEvent();
}

void GmTipCell::Bind(Binder& bind) {
  bind("labelShow", labelShow);
  bind("OnClick", &GmTipCell::OnClick);
}

// The cell must sit below a GmTool whose tree has a node named "edit"; renaming that node breaks
// the lookup.
void GmTipCell::OnCreate() { input = node->GetInParents<GmTool>()->node->FindDeep("edit")->Get<InputField>(); }

void GmTipCell::Reload(RecyclingList&, int index, Json) {
  labelShow->SetText(GmToolConfig::Instance().toolsShow.at(index));
  gmCmd = GmToolConfig::Instance().toolsText.at(index);
}

void GmTipCell::OnClick() {
  input->SetText(gmCmd);
  input->Focus();
  // The caret is moved shortly after the focus is given, so that arguments can be typed behind the
  // copied command.
  After(0.02f, [this] { input->MoveTextEnd(); });
}

TOVIK_COMPONENT(GmTool);
TOVIK_COMPONENT(GmTipCell);

}  // namespace tovik
