/*
 * Collects a team's name, summary, badge, join type and level limit, and asks the server to found
 * the team. The join type and level live in members that ShowRules draws, and the badge comes by
 * notice from the window that OnClickBrowseBtn opens. OnClickCreateBtn checks the texts and the
 * coins, blocks the form and sends; the reply ends the wait and, on code 0, goes to OnCreated for
 * the local bookkeeping. A lost connection ends the wait through the same EndWait.
 */
#include "ads/analytics/bi_client_log.h"
#include "engine/ui/input_field.h"
#include "framework/constants/notices/login.h"
#include "framework/constants/notices/teams.h"
#include "framework/constants/prop_codes.h"
#include "framework/framework.h"
#include "framework/text/filter_sensitive_words.h"
#include "framework/text/input_regex.h"
#include "player/document/user_info_model.h"
#include "player/props/prop_helper.h"
#include "player/words/word.h"
#include "teams/shared/team_badge.h"
#include "teams/shared/team_helper.h"

namespace tovik {

/// The form that founds a team. It is emptied whenever it is shown; the price is taken once the server has agreed.
class HallTeamCreateView final : public ViewComponent {
  static constexpr int kPrice = 100;
  static constexpr Vec3 kCoinTipPoint{0, 300, 0};

  void Bind(Binder& bind) override {
    ViewComponent::Bind(bind);
    bind("teamName", teamName);
    bind("Description", Description);
    bind("Badge", Badge);
    bind("teamType", teamType);
    bind("requiredLevel", requiredLevel);
    bind("canCreateBtn", canCreateBtn);
    bind("noCreateBtn", noCreateBtn);
    bind("OnClickBrowseBtn", &HallTeamCreateView::OnClickBrowseBtn);
    bind("OnClickChangeTeamType", &HallTeamCreateView::OnClickChangeTeamType);
    bind("OnClickChangeRequiredLevel", &HallTeamCreateView::OnClickChangeRequiredLevel);
    bind("OnClickCreateBtn", &HallTeamCreateView::OnClickCreateBtn);
  }

  void OnCreate() override {
    Listen(NOTICE_SELECT_BAGDE, &HallTeamCreateView::SetBadge);
    // A lost connection brings no reply, so without this the loading cover and the grey button
    // would stay.
    Listen(NOTICE_CONNECTON_CLOSE, &HallTeamCreateView::EndWait);
  }

  void OnEnable() override {
    isOpen = true;
    requiredLevelNum = 0;
    // Draws isOpen and requiredLevelNum, so both must be reset before it.
    ShowRules();
    teamName->SetText("");
    Description->SetText("");
    SetBadge(TeamBadge::kDefault);
    GreyCreateBtn();
  }

  void SetBadge(std::string name) {
    badgeName = std::move(name);
    TeamBadge::Show(Badge, badgeName);
  }

  void ShowRules() {
    teamType->SetText(Word::GetWord(isOpen ? "Team_creat_type_open" : "Team_creat_type_close"));
    requiredLevel->SetText(requiredLevelNum);
  }

  void GreyCreateBtn() {
    canCreateBtn->SetActive(false);
    noCreateBtn->SetActive(true);
  }

  // Nothing in this class turns canCreateBtn back on after GreyCreateBtn, so the name field's
  // InputRegex is made to check the text again.
  void EndWait() {
    HideLoading();
    teamName->node->Get<InputRegex>()->OnInputChange();
  }

  void OnClickBrowseBtn() { PopupWindow("HallTeamSelectBadgeWindow"); }

  void OnClickChangeTeamType() {
    isOpen = !isOpen;
    ShowRules();
  }

  // Moves the limit by kLevelStep, not below 0, and refuses "+" once the limit is above the
  // player's level. Were the step 10, a player at level 25 could go 0, 10, 20, 30, and the next
  // tap would name 25 - 5 + 10 = 30 in the toast.
  void OnClickChangeRequiredLevel(std::string sign) {
    using TeamHelper::kLevelStep;
    const int level = UserInfoModel::Instance().currentLevel();
    if (sign == "-") {
      requiredLevelNum = std::max(requiredLevelNum - kLevelStep, 0);
    } else if (sign != "+") {
      return;
    } else if (requiredLevelNum > level) {
      ShowToast(Word::Format("Create_team_limit", level - level % kLevelStep + kLevelStep));
    } else {
      requiredLevelNum += kLevelStep;
    }
    ShowRules();
  }

  void OnClickCreateBtn() {
    if (FilterSensitiveWords::IsContainSensitiveWords(teamName->GetText()) ||
        FilterSensitiveWords::IsContainSensitiveWords(Description->GetText())) {
      return TeamHelper::ShowTip("Enter_name_invild");
    }
    // Exactly 100 coins are enough; 99 bring the tip.
    if (PropHelper::GetPropCount(KvConst::PROP_ID::COIN) < kPrice) {
      return TeamHelper::ShowTipAt("Tips_coin_low", node->ToWorld(kCoinTipPoint));
    }
    ShowLoading(true);
    GreyCreateBtn();
    const Json params = Json::Object({{"name", teamName->GetText()},
                                      {"badge", badgeName},
                                      {"summary", Description->GetText()},
                                      {"join_type", TeamHelper::JoinType(isOpen)},
                                      {"level_limit", requiredLevelNum}});
    // The name is copied at sending, as the field may have changed or gone by the time of the
    // reply. Only EndWait needs the view, so only it sits behind IsReleased; OnCreated is static
    // and still does the bookkeeping.
    const auto onReply = [this, name = teamName->GetText()](const Json& reply) {
      if (!IsReleased()) EndWait();
      if (reply.GetInt("code") == 0) OnCreated(reply.Find("team_info"), name);
    };
    TeamHelper::RequestLatest("team_create", params, {this, onReply});
  }

  static void OnCreated(const Json& team, const std::string& name) {
    using namespace KvConst::PROP_ID;
    PropHelper::ChangePropCount(COIN, -kPrice);
    BIClientLog::LIVE_COIN_DETAIL("cons_coins", "create_team", kPrice);
    TeamHelper::SetOwnTeam(team);
    Request("team_get_join_team");
    UserInfoModel::Instance().Save();
    // Counted after the price is taken: a player who had 250 coins is logged with 150.
    BIClientLog::HALL_TEAM_CREATE_SUCCESS(PropHelper::GetPropCount(HEART), PropHelper::GetPropCount(COIN), name);
  }

  Ref<InputField> teamName, Description;
  Ref<Image> Badge;
  Ref<Text> teamType, requiredLevel;
  Ref<Node> canCreateBtn, noCreateBtn;
  std::string badgeName;
  int requiredLevelNum = 0;
  bool isOpen = true;
};

TOVIK_COMPONENT(HallTeamCreateView);

}  // namespace tovik
