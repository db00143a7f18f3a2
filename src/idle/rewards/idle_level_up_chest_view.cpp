/*
 * Offers the chest's worth when the window shows and updates the model once it is paid. The amount
 * is fixed in the offer at that moment, so restarting the chest in `OnClaimed` does not change
 * what is paid.
 */
#include "ads/analytics/bi_client_log.h"
#include "framework/framework.h"
#include "idle/model/idle_data_model.h"
#include "idle/rewards/idle_reward_window.h"

namespace tovik {

/// Pays out the site's full chest, which then begins to fill again.
class IdleLevelUpChestView final : public IdleRewardWindow {
 public:
  static constexpr std::string_view resourceFile = "prefabs/hall_prefabs/idle/Building_levelup";

 private:
  void OnShow(const Args&) override {
    const IdleDataModel& model = IdleDataModel::Instance();
    const int64_t benifit = model.GetLeveUpChestBenifitValue();
    const float adPlus = model.Config.LevelUpAdPlus;
    UpdateView({"safebox", benifit, adPlus, model.LevelUpChestAdTimes < model.Config.LevelUpAdCount});
    BIClientLog::IDLE_LEVELUPCHEST_SHOW(static_cast<float>(benifit), adPlus);
  }

  void OnClaimed(Claim claim, int64_t amount) override {
    IdleDataModel& model = IdleDataModel::Instance();
    model.RestartLevelUpChest();
    ++model.LevelUpChestOpenTimes;
    if (claim == Claim::Plain) return;
    // `OnShow` compares this with `LevelUpAdCount`: at a limit of 3, a count of 2 still offers the
    // advertisement and a count of 3 does not.
    ++model.LevelUpChestAdTimes;
    LogCoinChange(amount);
  }
};

TOVIK_WINDOW(IdleLevelUpChestView);

}  // namespace tovik
