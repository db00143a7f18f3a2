/*
 * Turns one number into a title, a text and an icon while the window is set up.
 */
#include "engine/ui/text.h"
#include "framework/framework.h"
#include "player/words/word.h"

namespace tovik {

/// Says whether something has worked. Its argument is 1 for a success and 0 for a failure.
class HallActionResultWindow final : public BaseWindow {
 public:
  static constexpr std::string_view resourceFile = "prefabs/hall_prefabs/pupop_action_result";

 private:
  static constexpr int kSuccess = 1;

  void Bind(Binder& bind) override {
    BaseWindow::Bind(bind);
    bind.Children("iconType", iconType);
    bind("ribbon/title", labelTitle);
    bind("labelContent", labelContent);
  }

  void Init(const Args& args) override {
    BaseWindow::Init();
    // Without an argument the result is 0, a failure.
    const int result = args.GetOr(0, 0);
    labelTitle->SetText(Word::GetWord(result == kSuccess ? "Success_com" : "Fail_com"));
    // A failure keeps the text that the prefab brings.
    if (result == kSuccess) labelContent->SetText(Word::GetWord("ActRst_stn"));
    // Icons are matched by position, so child 0 belongs to failure and child 1 to success. A 2
    // would get the failure title and neither of those icons.
    for (int i = 0; i < std::ssize(iconType); ++i) iconType[i]->SetActive(i == result);
  }

  std::vector<Ref<Node>> iconType;
  Ref<Text> labelTitle, labelContent;
};

TOVIK_WINDOW(HallActionResultWindow);

}  // namespace tovik
