#include "framework/constants/notices/player.h"
#include "framework/framework.h"
#include "player/activity_info/month_activity_helper.h"
#include "player/master_match/master_match_helper.h"

namespace tovik {

/// Shows the descendants named "masterNode" while stages of the master match are played, and those named "normalNode"
/// otherwise.
class MaterHelperForNodeShow final : public Component {
  void Bind(Binder& bind) override {
    bind.All("masterNode", masterNodes);
    bind.All("normalNode", normalNodes);
  }
  void OnCreate() override { RegisterListener(NOTICE_CHANGE_LEVEL_MODEL, this, &MaterHelperForNodeShow::ChangeSprite); }
  void OnFirstFrame() override { ChangeSprite(); }

  void ChangeSprite() {
    const bool master = MasterMatchHelper::isPlayMaster() && !MonthActivityHelper::IsInSideLevel();
    for (const Ref<Node> decoration : masterNodes) decoration->SetActive(master);
    for (const Ref<Node> decoration : normalNodes) decoration->SetActive(!master);
  }

  std::vector<Ref<Node>> masterNodes, normalNodes;
};

TOVIK_COMPONENT(MaterHelperForNodeShow);

}  // namespace tovik
