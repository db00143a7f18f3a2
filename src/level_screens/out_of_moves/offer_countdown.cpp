/*
 * Counts an offer's time down on a label as the player's layer configures it, and may end the
 * offer when the time is up.
 */
#include "level_screens/out_of_moves/offer_countdown.h"

#include "ads/analytics/bi_client_log.h"
#include "player/layers/layer_config_model.h"

namespace tovik {
namespace {

constexpr int kStartedEvent = 202492045, kAnsweredEvent = 202492046;

}  // namespace

TOVIK_COMPONENT(OfferCountdown);

void OfferCountdown::Bind(Binder& bind) { bind("label", label); }

void OfferCountdown::Start(int failures, Action onTimeUp) {
  // Stops an earlier run and hides the label, which stays hidden if the layer has no timer.
  Cancel();
  const Json rule = LayerConfigModel::Instance().GetValue("OutOfMoveTimer");
  hasCountDown = rule.GetBool("hasTimer");
  if (!hasCountDown) return;
  isCloseWindow = rule.GetBool("closeWindow");
  countDownSecond = std::max(rule.GetInt("second"), 0);
  failTimes = failures;

  const auto show = [this](float elapsed) { label->SetText(std::max(0, countDownSecond - static_cast<int>(elapsed))); };
  const auto lapse = [this, onTimeUp = std::move(onTimeUp)] {
    // Without closeWindow the label stops at 0 and the offer stays open.
    if (!isCloseWindow) return;
    onTimeUp();
    Report("AutoClose");
  };
  SetActive(true);
  show(0);
  // The extra second keeps 0 visible: 10 seconds show 10 at first, 0 from the tenth second, and
  // lapse at the eleventh.
  timer = Timer::Register(
      {.duration = static_cast<float>(countDownSecond) + 1, .owner = this, .onComplete = lapse, .onUpdate = show});
  BIClientLog::BI_COMMON(kStartedEvent, {isCloseWindow, countDownSecond, failTimes});
}

void OfferCountdown::Cancel() {
  timer.Cancel();
  SetActive(false);
}

void OfferCountdown::Report(std::string_view button) const {
  BIClientLog::BI_COMMON(kAnsweredEvent, {isCloseWindow, failTimes, button, countDownSecond});
}

}  // namespace tovik
