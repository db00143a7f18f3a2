#pragma once

#include <string>
#include <vector>

#include "engine/core/json.h"
#include "engine/ui/recycling_list.h"
#include "framework/views/view_component.h"

namespace tovik {

class InputField;
class Text;

/// The console's ready-made lines: what each shows and what it puts into the command line. A trailing space invites
/// arguments.
struct GmToolConfig {
  std::vector<std::string> toolsShow, toolsText;

  static const GmToolConfig& Instance();
};

/// The testers' console in the hall: a command line, a status line and a list of ready-made lines. Other players do not
/// even see its button.
class GmTool final : public ViewComponent {
 private:
  void Bind(Binder& bind) override;
  void OnCreate() override;

  /// Other players do not even see the button.
  void FollowTesterFlag();
  void OnClickShowBtn();
  /// The editor scene comes only with builds that ship one.
  void OnClickSceneEdit();
  void OnClickSendBtn();
  void OnGmCmd(const Json& result);

  Ref<Node> showBtn, content;
  Ref<InputField> edit;
  Ref<Text> lab;
  Ref<RecyclingList> cmdList;
};

/// One of the console's ready-made lines.
class GmTipCell final : public ListCell {
  void Bind(Binder& bind) override;
  void OnCreate() override;
  void Reload(RecyclingList& list, int index, Json data) override;
  void OnClick();

  Ref<Text> labelShow;
  Ref<InputField> input;
  std::string gmCmd;
};

}  // namespace tovik

/// Where the console stands among the hall's views.
namespace tovik::Script::Hall::Views {
using tovik::GmTool;
}
