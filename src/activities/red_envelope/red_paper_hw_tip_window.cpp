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
    bind("word2/label", word2);
  }

  void OnShow(const Args&) override {
    word2->SetText(Word::Format("RBcontent_2", RedEnvelope::Number(RedEnvelope::Target())));
  }

  Ref<Text> word2;
};
TOVIK_WINDOW(RedPaperHwHelpWindow);

}  // namespace tovik
