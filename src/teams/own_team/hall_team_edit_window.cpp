/*
 * Edits a working copy of the team's rules and sends them to the server on saving. OnShow fills
 * the fields from the player's own team, the buttons change only those fields, and ShowRules
 * redraws them. The local team record is touched only after the server has agreed, and
 * NOTICE_TEAM_INFO_CHANGED then lets the team page redraw.
 */
#include "engine/ui/input_field.h"
#include "framework/constants/notices/teams.h"
#include "framework/framework.h"
#include "framework/text/filter_sensitive_words.h"
#include "player/document/user_info_model.h"
#include "player/words/word.h"
#include "teams/shared/team_helper.h"
#include "teams/shared/team_labels.h"

namespace tovik {

/// Lets the leader change the description, the join type and the required level.
class HallTeamEditWindow final : public BaseWindow {
 public:
  static constexpr std::string_view resourceFile = "prefabs/hall_prefabs/team/pupop_teamedit";

  void OnBackKey() override { OnClickCloseBtn(); }

 private:
  void Bind(Binder& bind) override {
    BaseWindow::Bind(bind);
    bind("teamTitle", title);
    bind("Description", teamDescription);
    bind("teamType", teamType);
    bind("requiredLevel", teamRequiredLevel);
    bind("OnClickChangeTeamType", &HallTeamEditWindow::OnClickChangeTeamType);
    bind("OnClickChangeRequiredLevel", &HallTeamEditWindow::OnClickChangeRequiredLevel);
    bind("OnClickSaveBtn", &HallTeamEditWindow::OnClickSaveBtn);
    bind("OnClickCloseBtn", &HallTeamEditWindow::OnClickCloseBtn);
  }

  void OnShow(const Args&) override {
    const Json team = TeamHelper::OwnTeam();
    title->Show(team);
    teamDescription->SetText(team.GetString("summary"));
    // Any join type other than the closed one counts as open.
    isOpen = team.GetString("join_type") != TeamHelper::JoinType(false);
    _requiredLevelNum = team.GetInt("level_limit");
    _curlevel = UserInfoModel::Instance().currentLevel();
    ShowRules();
  }

  void ShowRules() {
    teamType->SetText(Word::GetWord(isOpen ? "TeamEdit_type_open" : "TeamEdit_type_clo"));
    teamRequiredLevel->SetText(_requiredLevelNum);
  }

  void OnClickChangeTeamType() {
    isOpen = !isOpen;
    ShowRules();
  }

  /// The cap follows the level the player had when the window opened.
  int HighestRequiredLevel() const {
    using TeamHelper::kLevelStep;
    const int level = _curlevel;
    // Rounds the level up to a whole step, and never below one step. If the step were 10, level 3
    // would give 10, level 20 would stay 20 and level 25 would give 30; level 10, not being above
    // one step, would give 20.
    return level > kLevelStep && level % kLevelStep == 0 ? level : level - level % kLevelStep + kLevelStep;
  }

  // Minus stops at 0, and any sign but plus or minus is ignored. A limit already above the cap is
  // not pulled down: plus leaves it alone, and only minus lowers it.
  void OnClickChangeRequiredLevel(const std::string& sign) {
    if (sign == "-") {
      _requiredLevelNum = std::max(_requiredLevelNum - TeamHelper::kLevelStep, 0);
    } else if (sign != "+") {
      return;
    } else if (_requiredLevelNum < HighestRequiredLevel()) {
      _requiredLevelNum += TeamHelper::kLevelStep;
    }
    ShowRules();
  }

  void OnClickSaveBtn() {
    const std::string& summary = teamDescription->GetText();
    // A refused text sends nothing and leaves the window open, so the player can correct it.
    if (FilterSensitiveWords::IsContainSensitiveWords(summary)) return TeamHelper::ShowTip("Enter_name_invild");
    // The same object is sent and later merged, so the local record gets exactly the rules that
    // the server accepted, even if the fields change in between.
    const Json rules = Json::Object(
        {{"summary", summary}, {"join_type", TeamHelper::JoinType(isOpen)}, {"level_limit", _requiredLevelNum}});
    const auto onReply = [this, rules](const Json& reply) {
      // The player may have lost the team while the request ran, so the record is looked up again.
      if (const Json team = TeamHelper::OwnTeam(); team && reply.GetInt("code") == 0) {
        team.Merge(rules);
        SendNotification(NOTICE_TEAM_INFO_CHANGED);
      }
      // The window closes on a failed reply too, with the local record unchanged.
      Close();
    };
    TeamHelper::RequestLatest("team_edit", TeamHelper::OwnTeamParams().Merge(rules), {this, onReply});
  }

  // Leads back to the team's details, from which this window is opened. The back key takes the
  // same way, but saving does not.
  void OnClickCloseBtn() {
    Close();
    PopupWindow("HallTeamInfoLeaveWindow");
  }

  Ref<TeamTitle> title;
  Ref<InputField> teamDescription;
  Ref<Text> teamType, teamRequiredLevel;
  int _requiredLevelNum = 0;
  int _curlevel = 0;
  bool isOpen = true;
};

TOVIK_WINDOW(HallTeamEditWindow);

}  // namespace tovik
