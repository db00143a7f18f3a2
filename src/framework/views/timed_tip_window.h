#pragma once

#include "engine/ui/text.h"
#include "framework/views/base_window.h"

namespace tovik {

/// A window that shows the text of its first argument in its node "tip", as plain text, and closes itself after three
/// seconds. A class of it names only its template.
class TimedTipWindow : public BaseWindow {
 protected:
  void Bind(Binder& bind) override;
  void OnShow(const Args& args) override;
  void OnClose() override;

 private:
  static constexpr float kSeconds = 3;

  Ref<Text> tip;
  Timer _timer;
};

}  // namespace tovik
