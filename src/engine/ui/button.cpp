/*
 * Turns a tap into the template's handler, the signal shared by all controls and the button's own
 * listeners, in that order.
 */
#include "engine/ui/button.h"

#include "engine/ui/control_feedback.h"

namespace tovik {

TOVIK_COMPONENT(Button);

void Button::Bind(Binder& bind) {
  Pressable::Bind(bind);
  bind("click", click);
}

void Button::Click() {
  if (!IsInteractable() || node->IsDoomed()) return;
  Guarded(node->name, click);
  OnAnyControlUsed()(node);
  onClick();
}

void Button::OnDestroy() {
  Pressable::OnDestroy();
  onClick.Clear();
}

}  // namespace tovik
