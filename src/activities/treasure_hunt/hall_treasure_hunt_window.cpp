/*
 * Shows the treasure hunt in the hall through three popups: the running hunt, the level that
 * unlocks it, and the rules, which the help button of either of the first two opens by name. The
 * first two fill their widgets in OnShow from the shared TreasureHunt functions, so each showing
 * reads the data afresh. Bind has to connect the widgets before that.
 */
#include "activities/treasure_hunt/treasure_hunt.h"
#include "engine/ui/image.h"
#include "framework/framework.h"
#include "player/popup_queue/queued_window.h"
#include "player/widgets/count_down_timer.h"
#include "player/words/word.h"

namespace tovik {

using namespace TreasureHunt;

/// The pieces of the running hunt and the time that is left.
class HallTreasureHuntWindow final : public QueuedWindow {
 public:
  static constexpr std::string_view resourceFile = "prefabs/hall_prefabs/activity_Treasurehunt";

 private:
  void Bind(Binder& bind) override {
    QueuedWindow::Bind(bind);
    bind("slider/fill", slider);
    bind("slider/label", label);
    bind("countDown", countDown);
    bind("text", text);
    bind("OnClickHelpBtn", &HallTreasureHuntWindow::OnClickHelpBtn);
  }

  void OnShow(const Args&) override {
    const Json hunt = Activity();
    // The activity's own prop_target wins over the target in the player's progress. The floor of 1
    // keeps a target of 0 from becoming a divisor below.
    const int target = std::max(hunt.Has("prop_target") ? hunt.GetInt("prop_target") : Progress().GetInt("target"), 1);
    const int count = Progress().GetInt("huntCount");
    // end_time is in milliseconds, and a hunt that ends at this very moment still counts as
    // running.
    const bool hasEnded = hunt.GetLong("end_time") < GlobalFunc::CurrentTimeMillis();
    // With a target of 20, a count of 7 fills 0.35 of the bar; a count of 25 fills it whole while
    // the label reads 25/20. After the end both show 0.
    slider->SetFill(hasEnded ? 0 : std::clamp(static_cast<float>(count) / target, 0.f, 1.f));
    label->SetText(fmt::format("{}/{}", hasEnded ? 0 : count, target));
    text->SetText(Word::GetWord(hasEnded ? "TH_stn2" : "TH_stn1"));
    countDown->ShowUntil(hunt.GetLong("end_time"));
  }

  void OnClickHelpBtn() { PopupWindow("TreasurehuntHelpWindow"); }

  Ref<Image> slider;
  Ref<Text> label, text;
  Ref<CountDownTimer> countDown;
};
TOVIK_WINDOW(HallTreasureHuntWindow);

/// Tells from which level the hunt is played.
class HallTreasureHuntLockWindow final : public QueuedWindow {
 public:
  static constexpr std::string_view resourceFile = "prefabs/hall_prefabs/activity_Treasurehunt_Lock";

 private:
  void Bind(Binder& bind) override {
    QueuedWindow::Bind(bind);
    bind("text", text);
    bind("OnClickHelpBtn", &HallTreasureHuntLockWindow::OnClickHelpBtn);
  }

  void OnShow(const Args&) override { text->SetText(Word::Format("TH_open_stn", UnlockLevel())); }
  void OnClickHelpBtn() { PopupWindow("TreasurehuntHelpWindow"); }

  Ref<Text> text;
};
TOVIK_WINDOW(HallTreasureHuntLockWindow);

/// The rules of the treasure hunt.
class TreasurehuntHelpWindow final : public BaseWindow {
 public:
  static constexpr std::string_view resourceFile = "prefabs/hall_prefabs/Treasurehunt_help";
};
TOVIK_WINDOW(TreasurehuntHelpWindow);

}  // namespace tovik
