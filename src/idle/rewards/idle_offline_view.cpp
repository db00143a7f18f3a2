/*
 * Offers the off-scene earnings beside the progress of the building, and resets the off-scene time
 * on the way out. `Pay` in the base class drives the end: it calls `OnClaimed` for the counter or
 * the record and then `CloseSelf`, so the reset follows both kinds of claim.
 */
#include "ads/analytics/bi_client_log.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/framework.h"
#include "idle/model/idle_data_model.h"
#include "idle/rewards/idle_reward_window.h"

namespace tovik {

/// Pays what the workers have earned since the player left the site, once for each return.
class IdleOfflineView final : public IdleRewardWindow {
 public:
  static constexpr std::string_view resourceFile = "prefabs/hall_prefabs/idle/Building_offline";

 private:
  void Bind(Binder& bind) override {
    // The base binds the money text and the buttons, which `UpdateView` needs as soon as the
    // window shows.
    IdleRewardWindow::Bind(bind);
    bind("progress/fill", lod_building);
    bind("progress/label", text_building);
  }

  void OnShow(const Args&) override {
    const IdleDataModel& model = IdleDataModel::Instance();
    const int64_t benifit = model.GetOffSceneBenifitValue();
    const float progress = model.InBuildingProgress, adPlus = model.Config.OffSceneAdPlus;
    UpdateView({"offline", benifit, adPlus, model.OfflineAdTimes < model.Config.OffSceneAdCount});
    lod_building->SetFill(progress);
    text_building->SetText(IdleDataModel::ConvertPercent(progress));
    BIClientLog::IDLE_OFFLINE_SHOW(static_cast<float>(benifit), static_cast<float>(model.GetOffSceneDuration()), adPlus,
                                   model.Level, progress);
  }

  void OnClaimed(Claim claim, int64_t amount) override {
    if (claim == Claim::Plain) return LogCoinChange(amount);
    // At a limit of 2, `OnShow` still offers the advertisement with a count of 1 and no longer
    // with 2.
    ++IdleDataModel::Instance().OfflineAdTimes;
  }

  /// The window shows once for each return.
  void CloseSelf() override {
    IdleDataModel::Instance().ResetOffSceneTime();
    Close();
  }

  Ref<Image> lod_building;
  Ref<Text> text_building;
};

TOVIK_WINDOW(IdleOfflineView);

}  // namespace tovik
