/*
 * Restarts the chest in the shared model when enabled, then each frame advances its time there and
 * copies the percentage to the fill image and the clip. A press opens the chest window only at a
 * full percentage.
 */
#include "ads/analytics/bi_client_log.h"
#include "engine/ui/image.h"
#include "framework/framework.h"
#include "idle/model/idle_data_model.h"

namespace tovik {

/// Fills the chest while the player is on the site, from empty at each visit, until the day's chests are used up.
class IdleChestButton final : public Component {
 private:
  static IdleDataModel& Model() { return IdleDataModel::Instance(); }
  static bool IsFull() { return Model().GetLevelUpChestPercent() >= 1; }

  void Bind(Binder& bind) override {
    bind("btn_levelup", btn_levelup);
    bind("lod_levelup", lod_levelup);
    bind("ani_levelup", ani_levelup);
    bind("OnLevelUpBtnClick", &IdleChestButton::OnLevelUpBtnClick);
  }

  void OnEnable() override {
    Model().RestartLevelUpChest();
    ani_levelup->Play("idle_chest_filling");
  }

  void OnUpdate() override {
    // With a LevelUpCount of 3, the third opening hides the button, and the early return also
    // stops the chest's time from advancing.
    if (Model().LevelUpChestOpenTimes >= Model().Config.LevelUpCount) return btn_levelup->SetActive(false);
    Model().UpdateLevelUpChestTime();
    lod_levelup->SetFill(Model().GetLevelUpChestPercent());
    const std::string_view clip = IsFull() ? "idle_chest_ready" : "idle_chest_filling";
    // Played only on a change of clip, because this runs every frame and would otherwise keep
    // starting the same clip.
    if (ani_levelup->CurrentClip() != clip) ani_levelup->Play(clip);
  }

  void OnLevelUpBtnClick() {
    if (!IsFull()) return;
    BIClientLog::IDLE_HOME_BTN("safebox");
    PopupWindow("IdleLevelUpChestView");
  }

  Ref<Node> btn_levelup;
  Ref<Image> lod_levelup;
  Ref<Animator> ani_levelup;
};

TOVIK_COMPONENT(IdleChestButton);

}  // namespace tovik
