#pragma once

#include "engine/scene/component.h"

namespace tovik {

class InputField;

/// Watches a name field: shows `btnNext` from three characters on and `btnDisable` below, and warns of and removes what
/// a name may not hold. The field is `txtContent`, or else the one on the component's own node.
class InputRegex final : public Component {
 public:
  /// The owner of the field calls it after every change.
  void OnInputChange();

 private:
  void Bind(Binder& bind) override;

  Ref<InputField> txtContent;
  Ref<Node> btnNext, btnDisable;
  /// Only switches the buttons, and lets any text stand.
  bool buttonsOnly = false;
};

}  // namespace tovik
