#include "activities/red_envelope/red_envelope.h"
#include "framework/framework.h"
#include "framework/views/timed_tip_window.h"
#include "player/words/word.h"

namespace tovik {

/// Shows a text for three seconds.
class RedPaperHwTipWindow final : public TimedTipWindow {
 public:
  static constexpr std::string_view resourceFile = "prefabs/hall_prefabs/redbag_hw/Redbaghw_tip";
};
TOVIK_WINDOW(RedPaperHwTipWindow);

/// The rules, with the target that the server has set.
class RedPaperHwHelpWindow final : public BaseWindow {
 public:
  static constexpr std::string_view resourceFile = "prefabs/hall_prefabs/redbag_hw/Redbaghw_help";

 private:
  void Bind(Binder& bind) override {
    BaseWindow::Bind(bind);
    bind("word1", word1);
    bind("word2/label", word2);
    bind("word3", word3);
    bind("word4", word4);
  }

  void OnShow(const Args&) override {
    word2->SetText(Word::Format("RBcontent_2", RedEnvelope::Number(RedEnvelope::Target())));
    word1->SetActive(true);
    word2->node->Parent()->SetActive(true);
    word3->SetActive(true);
    word4->SetActive(false);
  }

  Ref<Node> word1, word3, word4;
  Ref<Text> word2;
};
TOVIK_WINDOW(RedPaperHwHelpWindow);

}  // namespace tovik
