/*
 * Shows the time left until `endTime` and announces the end. `SetEndTime` stores the moment and
 * enables the component; `OnUpdate` then works out the rest from the clock about once a second, so
 * late frames add no drift. At zero, `Finish` shows the finish text, stops the component and tells
 * the listeners.
 */
#include "player/widgets/count_down_timer.h"

#include "framework/constants/notices/player.h"
#include "framework/framework.h"
#include "player/words/word.h"

namespace tovik {

TOVIK_COMPONENT(CountDownTimer);

std::string CountDownTimer::FormatTime(ShowFormat format, int digits, int64_t millis) {
  // An end that has passed counts as zero.
  const int64_t seconds = std::max<int64_t>(millis, 0) / 1000, minutes = seconds / 60, hours = minutes / 60;
  const int64_t days = hours / 24;
  // `digits` is a minimum width: longer numbers are shown whole, and a width below 1 counts as 1.
  const auto pad = [digits](int64_t number) { return fmt::format("{:0{}}", number, std::max(digits, 1)); };

  if (format == ShowFormat::ms) return fmt::format("{}:{}", pad(minutes), pad(seconds % 60));
  if (format == ShowFormat::dh_m) {
    if (days > 0) return fmt::format("{}d {}h", pad(days), pad(hours % 24));
    // Part of a minute counts as a whole one, so 61 seconds show as "00h 02m". In the last minute
    // before a full day this gives "24h 00m".
    const int64_t startedMinutes = (seconds + 59) / 60;
    return fmt::format("{}h {}m", pad(startedMinutes / 60), pad(startedMinutes % 60));
  }
  if (format == ShowFormat::days && days > 0) return fmt::format("{} day{}", days, days == 1 ? "" : "s");
  return fmt::format("{}:{}:{}", pad(hours), pad(minutes % 60), pad(seconds % 60));
}

void CountDownTimer::Bind(Binder& bind) {
  bind.Optional("targetLabel", targetLabel);
  bind.Enum("showFormat", showFormat, {"hms", "ms", "dh_m", "days"});
  bind("showLength", showLength);
  bind("finishShowText", finishShowText);
  bind("finish", finishHandler);
  bind("second", secondHandler);
}

void CountDownTimer::OnCreate() {
  _formatString = fmt::format("{{:0{}}}", std::max(showLength, 1));
  // A nonzero `endTime` was set before creation, and its label must stay.
  if (endTime == 0) ShowFinishText();
}

void CountDownTimer::SetEndTime(int64_t millisec) {
  endTime = millisec;
  remainTime = endTime - GlobalFunc::CurrentTimeMillis();
  SetEnabled(true);
  // Written at once, because `lastSecond` carries over from an earlier countdown and the next
  // update may be almost a second away. A negative rest is left for that update to finish.
  if (remainTime >= 0) SetLabel(FormatTime(showFormat, showLength, remainTime));
}

void CountDownTimer::ShowUntil(int64_t millisec) {
  if (millisec > GlobalFunc::CurrentTimeMillis()) return SetEndTime(millisec);
  endTime = millisec;
  Stop();
  ShowFinishText();
}

void CountDownTimer::SetLabel(std::string_view text) {
  if (!targetLabel) targetLabel = node->GetInChildren<Text>();
  targetLabel->SetText(text);
}

void CountDownTimer::ShowFinishText() { SetLabel(finishShowText.empty() ? "" : Word::GetWord(finishShowText)); }

void CountDownTimer::OnUpdate() {
  // Due half a frame early, or rounding would make some seconds a frame too long.
  if (lastSecond > 0 && Clock::RealTime() - lastSecond < 1 - Clock::kStep / 2) return;
  lastSecond = Clock::RealTime();
  remainTime = endTime - GlobalFunc::CurrentTimeMillis();
  if (remainTime <= 0) return Finish();
  SetLabel(FormatTime(showFormat, showLength, remainTime));
  secondHandler();
  secondCallback();
}

void CountDownTimer::Finish() {
  ShowFinishText();
  // Stopped first, so that a listener can start it again.
  Stop();
  SendNotification(NOTICE_COUNT_DOWN_FINISH);
  finishHandler();
  finishCallback();
}

}  // namespace tovik
