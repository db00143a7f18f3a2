// What a tap on the star chest or the level chest shows while it is not ready.

#include "framework/framework.h"
#include "player/document/user_info_model.h"
#include "player/layers/layer_config_model.h"
#include "player/popup_queue/queued_window.h"
#include "player/words/word.h"
#include "tournaments/chests/chest_goals.h"
#include "tournaments/chests/star_chest_btn.h"

namespace tovik {

// Has no behaviour beyond `BaseWindow`; what it shows comes from the prefab.
class StarchestHelpWindow final : public BaseWindow {
 public:
  static constexpr std::string_view resourceFile = "prefabs/hall_prefabs/starchest_help";
};
TOVIK_WINDOW(StarchestHelpWindow);

class MilestoneChestHelpWindow final : public BaseWindow {
 public:
  static constexpr std::string_view resourceFile = "prefabs/hall_prefabs/milestonechest_help";
};
TOVIK_WINDOW(MilestoneChestHelpWindow);

/// Says what opens a chest and how near that is. The attribute `helpWindow` names the class behind its help button.
class ChestInfoWindow : public QueuedWindow {
 protected:
  void Bind(Binder& bind) override {
    QueuedWindow::Bind(bind);
    bind("labelTip", labelTip);
    bind("progress/fill", fill);
    bind("progress/label", progressText);
    // A string from the template, not a node: `OnClickHelp` opens the window of that name, so one
    // handler serves both chests.
    bind("helpWindow", helpWindow);
    bind("OnClickHelp", &ChestInfoWindow::OnClickHelp);
  }

  void Describe(std::string_view tip, int done, int goal) {
    labelTip->SetText(tip);
    // The divisor is at least 1, so a goal of 0 does not divide by zero. With 3 of 20 the bar is
    // at 0.15 and the text reads "3/20".
    fill->SetFill(static_cast<float>(done) / std::max(goal, 1));
    progressText->SetText(fmt::format("{}/{}", done, goal));
  }

 private:
  void OnClickHelp() { PopupWindow(helpWindow); }

  std::string helpWindow;
  Ref<Text> labelTip, progressText;
  Ref<Image> fill;
};

class HallStarChestWindow final : public ChestInfoWindow {
 public:
  static constexpr std::string_view resourceFile = "prefabs/hall_prefabs/OpenChest/pupop_starchest";

 private:
  void OnShow(const Args&) override {
    // The goal comes from the chest's button, not from the pending goal, so the button must exist
    // when this window opens.
    const int goal = StarChestBtn::Instance->maxStarCount;
    Describe(Word::Format("ST_stn", goal), ChestGoals::StarCount(), goal);
  }
};
TOVIK_WINDOW(HallStarChestWindow);

class HallMilestoneChestWindow final : public ChestInfoWindow {
 public:
  static constexpr std::string_view resourceFile = "prefabs/hall_prefabs/OpenChest/pupop_milestonechest";

 private:
  void OnShow(const Args&) override {
    const int level = ChestGoals::ChestLevel(), step = LayerConfigModel::Instance().LevelChestGoal();
    // With the chest at level 30, a step of 10 and the player at 24, 6 levels are left, so the bar
    // shows 4 of 10. Were 12 levels left, the result would be -2, and is raised to 0.
    const int levelsLeft = level - UserInfoModel::Instance().currentLevel();
    Describe(Word::Format("TC_stn", level), std::max(step - levelsLeft, 0), step);
  }
};
TOVIK_WINDOW(HallMilestoneChestWindow);

}  // namespace tovik
