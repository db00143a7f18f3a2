/*
 * Keeps the team chest's button in step with the event's entry. SetShowData runs at creation, on
 * the return to the hall and when activity data changes; it hides the button without an entry,
 * copies the entry's state into the stored "teamChest" document and picks the closed or the
 * hopping chest. A tap opens the rank window for a player in a team and the invitation for one
 * without, and the guide keeps its mark in the same document.
 */
#include "ads/analytics/bi_client_log.h"
#include "engine/animation/animator.h"
#include "framework/constants/notices/activities.h"
#include "framework/constants/notices/guide.h"
#include "framework/constants/notices/hall.h"
#include "framework/constants/notices/levels.h"
#include "framework/framework.h"
#include "player/document/user_info_model.h"
#include "player/hall_facade/hall_facade.h"
#include "player/widgets/count_down_timer.h"
#include "teams/shared/team_helper.h"
#include "tournaments/team_chest/team_chest.h"

namespace tovik {

/// The team chest in the home page's top row: the event's countdown, and a chest that hops once the team has reached
/// its target. It leads a player without a team to the team page.
class HallTeamChestBtn final : public ViewComponent {
 private:
  void Bind(Binder& bind) override {
    ViewComponent::Bind(bind);
    bind("countDown", countDown);
    bind("normalNode", normalNode);
    bind("openNode", openNode);
    bind("aniEffect", aniEffect);
    bind("OnClickBtn", &HallTeamChestBtn::OnClickBtn);
  }

  void OnCreate() override {
    Listen(NOTICE_BACK_TO_HALL, &HallTeamChestBtn::SetShowData);
    Listen(NOTICE_ACTIVITY_INFO_CHANGE, &HallTeamChestBtn::SetShowData);
    Listen(NOTICE_PLAY_TEAMCHEST_ACTIVITY_GUIDE, &HallTeamChestBtn::ShowGuid);
    countDown->Stop();
    SetShowData();
  }

  static UserInfoModel& model() { return UserInfoModel::Instance(); }
  static Json Stored() { return model().Server().Ensure("teamChest"); }

  void SetShowData() {
    data = TeamChest::Entry();
    SetActive(!!data);
    // The open chest and its animation are reset first, so that those of an earlier entry do not
    // outlast the early returns below.
    openNode->SetActive(false);
    aniEffect->SetEnabled(false);
    if (!data) return countDown->Stop();
    countDown->SetEndTime(data.GetLong("end_time"));
    const Json stored = Stored();
    // A new event or a new status is written through; an unchanged one costs no save here. The
    // claim in HallTeamChestRankWindow takes its "sn" from this document.
    if (stored.GetString("sn") != data.GetString("sn") || stored.GetInt("status") != data.GetInt("status")) {
      stored.Set("sn", data.GetString("sn")).Set("status", data.GetInt("status"));
      model().Save();
    }
    normalNode->SetActive(true);
    if (data.GetInt("status") == TeamChest::kPlainFace) return;
    if (data.Has("reward")) {
      stored.Set("reward", data.GetBool("reward"));
      model().Save();
    }
    // Once the entry's "reward" is true the chest stays closed, even at the reached status.
    if (data.GetInt("status") == TeamChest::kReached && !data.GetBool("reward")) {
      openNode->SetActive(true);
      normalNode->SetActive(false);
      aniEffect->SetEnabled(true);
      aniEffect->Play("UIeffect_teamchest_open");
    }
    if (TeamHelper::OwnTeam()) {
      BIClientLog::BI_HALL_TEAMCHEST_ICON_APPEAR(TeamChest::TeamNameAndId(), TeamChest::Progress(data));
    }
  }

  void ShowGuid() {
    if (!data || !node->IsActiveInHierarchy() || Stored().GetInt("guide") != 0) return HallFacade::DoNextTask(true);
    // Marked and saved before the window opens, so the guide does not come a second time if the
    // player leaves in the middle of it.
    Stored().Set("guide", 1);
    model().Save(true);
    // The window that the guided tap opens hands the queue on.
    LiftCanvas(node);
    PopupWindow("HallGuideWindow", {std::string("teamChest"), node});
  }

  void OnClickBtn() {
    if (TeamHelper::OwnTeam()) {
      PopupWindow("HallTeamChestRankWindow");
      BIClientLog::BI_HALL_TEAMCHEST_BTN_CLICK(TeamChest::TeamNameAndId(), TeamChest::Progress(data));
    } else {
      PopupWindow("HallTeamChestTeamWindow");
      model().Game().Ensure("teamInvite").Set("open", true);
      model().Save();
    }
    BIClientLog::HALL_BTN_CLICK("HallTeamChestBtn");
    SendNotification(NOTICE_GUIDE_FINISH);
  }

  Json data;
  Ref<CountDownTimer> countDown;
  Ref<Node> normalNode, openNode;
  Ref<Animator> aniEffect;
};
TOVIK_COMPONENT(HallTeamChestBtn);

}  // namespace tovik
