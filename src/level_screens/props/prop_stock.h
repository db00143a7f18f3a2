#pragma once

#include "engine/engine.h"

namespace tovik {

class CountDownTimer;
class Text;

/// The marks on a prop's button: how many the player has, or the timed ones with their countdown. It keeps itself up
/// to date while it shows. The attribute `prop` is the prop's index.
class PropStock final : public Component {
 public:
  /// The owned count, or "+" without one; then the free item.
  void SetPropCount();
  /// Either the owned count or, while a timed one runs, its badge with the countdown and its count.
  void SetFreeItem();

 private:
  void Bind(Binder& bind) override;
  void OnEnable() override;
  void OnDisable() override;

  int prop = 0;
  Ref<Node> ownedNode, freeNode;
  Ref<Text> propsCountLabel, freeBoostersCountLabel;
  Ref<CountDownTimer> freeCountDown;
};

}  // namespace tovik
