/*
 * Reads the configured amount afresh at each use, and pays it by opening the reward popup and
 * changing the balance silently.
 */
#include "ads/daily/daily_coins.h"

#include "ads/analytics/bi_client_log.h"
#include "ads/config/ads_config_model.h"
#include "framework/constants/prop_codes.h"
#include "framework/framework.h"
#include "player/props/prop_helper.h"

namespace tovik {

// A negative setting counts as 0, so that a payment can't take coins away.
int DailyCoins::Amount() { return std::max(Json(GetModel<AdsConfigModel>().MainDailyGiftCoin()).GetInt(), 0); }

std::string DailyCoins::Label() { return fmt::format("+{}", Amount()); }

void DailyCoins::Pay(const std::optional<CallbackData>& wayBack) {
  PopupWindow("ADRewardCoinWindow", wayBack ? Args(*wayBack) : Args());
  // The window announces them when it closes.
  PropHelper::ChangePropCountNoNotice(KvConst::PROP_ID::COIN, Amount());
  BIClientLog::LIVE_COIN_DETAIL("pro_coins", "main_daily_gift", Amount());
}

}  // namespace tovik
