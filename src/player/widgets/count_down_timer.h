#pragma once

#include <string>

#include "engine/templates/binder.h"
#include "engine/ui/text.h"

namespace tovik {

/// Shows the time left until a moment, once every real second, and then its finish text. Attributes: `showFormat`,
/// `showLength` (digits), `finishShowText` (a word key), and the handlers `finish` and `second`. It writes to
/// `targetLabel`, by default the first text on or under its node.
class CountDownTimer final : public Component {
 public:
  enum class ShowFormat {
    /// "26:01:05".
    hms,
    /// "62:05".
    ms,
    /// "01d 02h", and on the last day "02h 05m".
    dh_m,
    /// "2 days", and on the last day like `hms`.
    days,
  };

  static std::string FormatTime(ShowFormat format, int digits, int64_t millis);

  /// Milliseconds since 1970. Starts the countdown.
  void SetEndTime(int64_t millisec);
  /// The same, except that an end that has passed shows the finish text at once and announces nothing, so that
  /// whoever looks again when a countdown finishes is not asked to look again every second.
  void ShowUntil(int64_t millisec);
  void SetLabel(std::string_view text);
  void Stop() { SetEnabled(false); }

  ShowFormat showFormat = ShowFormat::hms;
  int showLength = 2;
  std::string finishShowText;
  int64_t endTime = 0;
  /// As of the last update.
  int64_t remainTime = 0;
  /// At the end, and after every other update.
  Event<> finishCallback, secondCallback;

 private:
  void Bind(Binder& bind) override;
  void OnCreate() override;
  void OnUpdate() override;
  void ShowFinishText();
  void Finish();

  /// Each number's pattern: as many digits as `showLength`, zero-padded.
  std::string _formatString;
  Ref<Text> targetLabel;
  Handler finishHandler, secondHandler;
  /// Real seconds since start-up, at the last update.
  double lastSecond = 0;
};

}  // namespace tovik
