#pragma once

#include "engine/ui/control.h"

namespace tovik {

/// Calls its template's `click` handler and then `onClick` when it is tapped.
class Button : public Pressable {
 public:
  /// As if tapped; nothing while it is not interactable.
  void Click();
  void OnPointerClick(const PointerEvent&) override { Click(); }

  Event<> onClick;

 protected:
  void Bind(Binder& bind) override;
  void OnDestroy() override;

 private:
  Handler click;
};

}  // namespace tovik
