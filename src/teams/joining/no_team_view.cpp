#include "engine/ui/recycling_list.h"
#include "framework/framework.h"
#include "shell/network/protocol_config.h"
#include "teams/shared/tabbed_view.h"

namespace tovik {

/// The team page of a player without a team: the server's suggestions, the search and the founding form.
class NoTeamView final : public TabbedView {
  void Bind(Binder& bind) override {
    TabbedView::Bind(bind);
    bind("suggestions", scroll);
  }

  void OnEnable() override {
    Listen(ProtocolConfig::NoticeOf("team_rand_list"), &NoTeamView::SetTeams);
    RequestTeams();
  }

  void OnDisable() override { RemoveAllLister(); }

  void OnClickChangePage(int index) override {
    TabbedView::OnClickChangePage(index);
    if (index == 0) RequestTeams();
  }

  void RequestTeams() {
    ShowLoading(false);
    Request("team_rand_list");
  }

  void SetTeams(const Json& reply) {
    HideLoading();
    scroll->Setup(reply.Find("team_list"));
  }

  Ref<RecyclingList> scroll;
};

TOVIK_COMPONENT(NoTeamView);

}  // namespace tovik
