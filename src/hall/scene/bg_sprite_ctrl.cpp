/*
 * Sets the background pictures on the first frame and again at each NOTICE_CHANGE_LEVEL_MODEL,
 * choosing between the master match's pictures and those of the current skin.
 */
#include "engine/ui/image.h"
#include "framework/constants/notices/player.h"
#include "framework/constants/skin_codes.h"
#include "framework/framework.h"
#include "player/activity_info/month_activity_helper.h"
#include "player/master_match/master_match_helper.h"

namespace tovik {

/// Gives the backgrounds "hallBg" and "gameBg", whichever it has, the picture of the mode being played.
class BgSpriteCtrl final : public ViewComponent {
 private:
  void Bind(Binder& bind) override {
    ViewComponent::Bind(bind);
    // Either image may be missing, so one component serves the hall and the level screen;
    // ChangeSprite skips the one that is not there.
    bind.Optional("hallBg", hallBg);
    bind.Optional("gameBg", gameBg);
  }

  void OnCreate() override { Listen(NOTICE_CHANGE_LEVEL_MODEL, &BgSpriteCtrl::ChangeSprite); }
  void OnFirstFrame() override { ChangeSprite(); }

  void ChangeSprite() {
    using namespace KvConst::ABStrategyType;
    // A side level keeps the usual pictures even while the master match is being played.
    const bool isMaster = MasterMatchHelper::isPlayMaster() && !MonthActivityHelper::IsInSideLevel();
    const auto pick = [isMaster](const char* master, const char* skinKind, const char* usual) {
      return isMaster ? LoadSprite("", master) : LoadSprite(skinKind, usual);
    };
    if (gameBg) gameBg->SetSprite(pick("images/master/masterGameBg", LevelBackgroundImage, "images/map/gameImage"));
    if (hallBg) hallBg->SetSprite(pick("images/master/masterHallBg", HallBackgroundImage, "images/map/hallImage"));
  }

  Ref<Image> hallBg, gameBg;
};

TOVIK_COMPONENT(BgSpriteCtrl);

}  // namespace tovik
