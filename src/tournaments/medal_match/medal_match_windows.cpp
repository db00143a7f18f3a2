// The small windows of the medal match: the grade's change after a match, the announced match, the locked match and
// the two pages of rules.

#include "framework/framework.h"
#include "player/layers/layer_config_model.h"
#include "player/medal_match/medal_match_config_model.h"
#include "player/popup_queue/queued_window.h"
#include "player/widgets/count_down_timer.h"
#include "player/words/word.h"
#include "tournaments/medal_match/medal_match.h"

namespace tovik {
namespace {

using namespace MedalMatch;

// Seconds for which the old emblem stays before Show swaps it.
constexpr float kUpgradeDelay = 0.2f, kDowngradeDelay = 0.3f;

}  // namespace

/// A window of the medal match that records its opening and its buttons under its own name.
template <class Base>
class MedalMatchInfoWindow : public Base {
 protected:
  // The pointer is kept and the text is not copied, so the name must outlive the window, as the
  // string literals of the derived classes do.
  explicit MedalMatchInfoWindow(const char* windowName) : windowName(windowName) {}

  // Binds the four buttons for all the windows below, so a derived Bind has to call this one first
  // or they stay dead.
  void Bind(Binder& bind) override {
    Base::Bind(bind);
    bind("OnClickCloseBtn", &MedalMatchInfoWindow::OnClickCloseBtn);
    bind("OnClickHelpBtn", &MedalMatchInfoWindow::OnClickHelpBtn);
    bind("OnClickCupBtn", &MedalMatchInfoWindow::OnClickCupBtn);
    bind("OnClickResumeBtn", &MedalMatchInfoWindow::OnClickResumeBtn);
  }

  void OnShow(const Args& args) override {
    // HasMatch is asked first, so that Entry is not read where no match exists; the log then
    // carries an empty sn. LogButton uses the same sn, so a derived OnShow must call this one.
    sn = HasMatch() ? Entry().GetString("sn") : "";
    Log(BI::WindowShown, {sn, windowName, args.GetOr(0, false) ? "auto" : "click"});
  }

  /// The lock window is shown while there is none.
  virtual bool HasMatch() const { return true; }
  // The help button leads to the first page of rules. That page overrides this, since it would
  // otherwise open itself.
  virtual void OnHelp() { PopupWindow("MedalMatchHelp1Window"); }

  void LogButton(const char* button) { Log(BI::WindowButton, {sn, windowName, button}); }
  void OnClickCloseBtn() {
    LogButton("close");
    // Base is a template parameter, so Close is found only through this.
    this->Close();
  }
  void OnClickHelpBtn() {
    LogButton("help");
    OnHelp();
  }
  void OnClickCupBtn() {
    LogButton("cup");
    PopupWindow("MedalMatchHelp2Window");
  }
  // Does the same as the close button but is logged under its own name, which keeps the two apart
  // in the records.
  void OnClickResumeBtn() {
    LogButton("resume");
    this->Close();
  }

  std::string sn;
  const char* windowName;
};

/// Shows the shield of the grade that the player leaves turning into the next.
class MedalMatchGradeWindow : public MedalMatchInfoWindow<BaseWindow> {
 protected:
  using MedalMatchInfoWindow::MedalMatchInfoWindow;

  void Bind(Binder& bind) override {
    MedalMatchInfoWindow::Bind(bind);
    bind("gradeIcon", gradeIcon);
    bind("leagueText", leagueText);
    // The three grade windows share this Bind but not all their nodes: the unchanged grade uses
    // effect and the downgrade uses ani. Each of those two uses its node without a check, so its
    // layout must have it.
    bind.Optional("effect", effect);
    bind.Optional("ani", ani);
  }

  // The text names the result from the start, while the emblem shows the old grade until the delay
  // is over. With equal grades no timer is started.
  void Show(int from, int to, float delay) {
    gradeIcon->SetSprite(Emblem(from));
    leagueText->SetText(LeagueResultWord(to));
    if (from != to) After(delay, [this, to] { gradeIcon->SetSprite(Emblem(to)); });
  }

  // The grade as the entry has it, without limits. Each window clamps it to the range in which its
  // own step exists.
  int Grade() const { return Entry().GetInt("grade"); }

  Ref<Image> gradeIcon;
  Ref<Text> leagueText;
  Ref<Node> effect;
  Ref<Animator> ani;
};

class MedalMatchGradeUpWindow final : public MedalMatchGradeWindow {
 public:
  static constexpr std::string_view resourceFile = "prefabs/hall_prefabs/activity_medalcompetition_upgrade";
  MedalMatchGradeUpWindow() : MedalMatchGradeWindow("mc_leagueup_window") {}

 private:
  void OnShow(const Args& args) override {
    MedalMatchGradeWindow::OnShow(args);
    GameSetting::PlayEffect("stg_mc_upgrade");
    // The upper limit leaves room for from + 1: a grade of kGrades is shown as the step from
    // kGrades - 1 to kGrades, and 0 as the step from 1 to 2.
    const int from = std::clamp(Grade(), 1, kGrades - 1);
    Show(from, from + 1, kUpgradeDelay);
  }
};
TOVIK_WINDOW(MedalMatchGradeUpWindow);

class MedalMatchGradeMidWindow final : public MedalMatchGradeWindow {
 public:
  static constexpr std::string_view resourceFile = "prefabs/hall_prefabs/activity_medalcompetition_midgrade";
  MedalMatchGradeMidWindow() : MedalMatchGradeWindow("mc_leaguekeep_window") {}

 private:
  void OnShow(const Args& args) override {
    MedalMatchGradeWindow::OnShow(args);
    const int grade = std::clamp(Grade(), 1, kGrades);
    // Both grades are the same, so the delay has no effect.
    Show(grade, grade, 0);
    // Tests the unclamped grade; the lowest grade, and anything below it, goes without the effect.
    effect->SetActive(Grade() >= 2);
  }
};
TOVIK_WINDOW(MedalMatchGradeMidWindow);

class MedalMatchGradeDownWindow final : public MedalMatchGradeWindow {
 public:
  static constexpr std::string_view resourceFile = "prefabs/hall_prefabs/activity_medalcompetition_downgrade";
  MedalMatchGradeDownWindow() : MedalMatchGradeWindow("mc_leaguedown_window") {}

 private:
  void OnShow(const Args& args) override {
    MedalMatchGradeWindow::OnShow(args);
    // The lower limit leaves room for from - 1: a grade of 1 or less is shown as the step from 2
    // to 1.
    const int from = std::clamp(Grade(), 2, kGrades);
    GameSetting::PlayEffect("stg_mc_downgrade");
    ani->Play("UIeffect_league_down", {.loop = false});
    Show(from, from - 1, kDowngradeDelay);
  }
};
TOVIK_WINDOW(MedalMatchGradeDownWindow);

/// The match is announced and does not run yet. The popup queue goes on when it closes.
class MedalMatchBeforeWindow final : public MedalMatchInfoWindow<QueuedWindow> {
 public:
  static constexpr std::string_view resourceFile = "prefabs/hall_prefabs/activity_medalcompetition_before";
  MedalMatchBeforeWindow() : MedalMatchInfoWindow("mc_before_window") {}

 private:
  void Bind(Binder& bind) override {
    MedalMatchInfoWindow::Bind(bind);
    bind("propObj", propObj);
    bind("timeText", timeText);
    bind("countDown", countDown);
    bind("titleIcon", titleIcon);
    bind("title", titleText);
  }

  void OnShow(const Args& args) override {
    const int heartTime = MedalMatchConfigModel::Instance().HeartTime();
    // A time of 0 or less hides the prop, and its text is then left as it was.
    propObj->SetActive(heartTime > 0);
    if (heartTime > 0) {
      // Widened to 64 bits before the multiplication, as a 32-bit product would overflow from
      // 2147484 on. A value of 1800 is passed as 1800000.
      timeText->SetText(GlobalFunc::ParseTime(GlobalFunc::ShowFormat::dh_m, 1, int64_t{heartTime} * 1000));
    }
    // Sets sn and logs the opening; the header below reads the entry by itself.
    MedalMatchInfoWindow::OnShow(args);
    const Json entry = Entry();
    countDown->SetEndTime(entry.GetLong("end_time"));
    titleIcon->SetSprite(TitleEmblem(entry.GetInt("grade")));
    titleText->SetText(LeagueWord(entry.GetInt("grade")));
  }

  Ref<Node> propObj;
  Ref<Text> timeText, titleText;
  Ref<Image> titleIcon;
  Ref<CountDownTimer> countDown;
};
TOVIK_WINDOW(MedalMatchBeforeWindow);

/// The player's level does not open the match yet.
class MedalMatchLockWindow final : public MedalMatchInfoWindow<BaseWindow> {
 public:
  static constexpr std::string_view resourceFile = "prefabs/hall_prefabs/activity_medalcompetition_lock";
  MedalMatchLockWindow() : MedalMatchInfoWindow("mc_lock_window") {}

 private:
  void Bind(Binder& bind) override {
    MedalMatchInfoWindow::Bind(bind);
    bind("lockLevelText", lockLevelText);
    bind("bottomText", bottomText);
  }

  // Makes the base class leave sn empty instead of reading it from an entry.
  bool HasMatch() const override { return false; }

  void OnShow(const Args& args) override {
    MedalMatchInfoWindow::OnShow(args);
    // The level comes from the layer config, so both texts follow it when it changes there.
    const int level = LayerConfigModel::Instance().GetInt("activity", "medal_match");
    lockLevelText->SetText(Word::Format("H_start_level", std::to_string(level)));
    bottomText->SetText(Word::Format("mc_lock", level));
  }

  Ref<Text> lockLevelText, bottomText;
};
TOVIK_WINDOW(MedalMatchLockWindow);

/// How a win earns points and medals.
class MedalMatchHelp1Window final : public MedalMatchInfoWindow<BaseWindow> {
 public:
  static constexpr std::string_view resourceFile = "prefabs/hall_prefabs/mc_help1";
  MedalMatchHelp1Window() : MedalMatchInfoWindow("mc_help1_window") {}

 private:
  void Bind(Binder& bind) override {
    MedalMatchInfoWindow::Bind(bind);
    bind.All("scoreText", scoreTexts);
  }

  // Leads on to the second page, so the two pages can be read in a row.
  void OnHelp() override { PopupWindow("MedalMatchHelp2Window"); }

  void OnShow(const Args& args) override {
    MedalMatchInfoWindow::OnShow(args);
    const Json scores = MedalMatchConfigModel::Instance().ScoreConfig();
    // An incomplete config changes nothing: either all the scores are taken from it or the
    // layout's own texts remain.
    if (scores.Size() < MedalMatchConfigModel::kMedals) return;
    // The number of texts depends on the layout, so the loop is bounded by it as well as by
    // kMedals.
    for (int i = 0; i < MedalMatchConfigModel::kMedals && i < std::ssize(scoreTexts); ++i) {
      scoreTexts[i]->SetText(scores.GetString(i));
    }
  }

  std::vector<Ref<Text>> scoreTexts;
};
TOVIK_WINDOW(MedalMatchHelp1Window);

/// The ladder of the six leagues, with the player's marked.
class MedalMatchHelp2Window final : public MedalMatchInfoWindow<BaseWindow> {
 public:
  static constexpr std::string_view resourceFile = "prefabs/hall_prefabs/mc_help2";
  MedalMatchHelp2Window() : MedalMatchInfoWindow("mc_help2_window") {}

 private:
  void Bind(Binder& bind) override {
    MedalMatchInfoWindow::Bind(bind);
    bind("effect", effect);
    bind.All("cup", cups);
  }

  void OnShow(const Args& args) override {
    MedalMatchInfoWindow::OnShow(args);
    // The limits keep grade - 1 a valid place in the ladder; a missing or zero grade marks the
    // first cup.
    const int grade = std::clamp(Entry().GetInt("grade"), 1, kGrades);
    // The cups must be bound in the order of the grades, from the lowest. A local position is
    // copied, so the marker and the cups need the same parent, or parents that coincide.
    effect->SetLocalPosition(cups.at(grade - 1)->LocalPosition());
  }

  Ref<Node> effect;
  std::vector<Ref<Node>> cups;
};
TOVIK_WINDOW(MedalMatchHelp2Window);

}  // namespace tovik
