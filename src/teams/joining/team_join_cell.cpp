#include "ads/analytics/bi_client_log.h"
#include "engine/ui/recycling_list.h"
#include "framework/framework.h"
#include "teams/shared/team_helper.h"
#include "teams/shared/team_labels.h"

namespace tovik {

/// A suggested or found team, with a button for its details or a mark that the player's request is waiting.
class TeamJoinCell final : public ListCell {
  void Bind(Binder& bind) override {
    bind.Own(title);
    bind("btn", btn);
    bind("peddingBtn", peddingBtn);
    bind("OnClickJoinBtn", &TeamJoinCell::OnClickJoinBtn);
  }

  void Reload(RecyclingList&, int, Json entry) override {
    data = std::move(entry);
    title->Show(data);
    const bool isWaiting = ToLower(data.GetString("waiting")) == "true";
    btn->SetActive(!isWaiting);
    peddingBtn->SetActive(isWaiting);
  }

  void OnClickJoinBtn() {
    PopupWindow("HallTeamInfoJoinWindow", data);
    BIClientLog::HALL_CLICK_PAGETEAM_JOIN_BTN(TeamHelper::Identity(data));
  }

  Ref<TeamTitle> title;
  Ref<Node> btn, peddingBtn;
  Json data;
};

TOVIK_COMPONENT(TeamJoinCell);

}  // namespace tovik
