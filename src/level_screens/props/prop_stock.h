#pragma once

#include "engine/engine.h"

namespace tovik {

class CountDownTimer;
class Text;

/// The marks on a prop's button: how many the player has, or the timed ones with their countdown. It keeps itself up
/// to date while it shows. The attribute `prop` is the prop's index.
class PropStock final : public Component {
 private:
  void Bind(Binder& bind) override;
  void OnEnable() override;
  void OnDisable() override;
  void SetPropCount();

  int prop = 0;
  Ref<Node> ownedNode, freeNode;
  Ref<Text> propsCountLabel, freeBoostersCountLabel;
  Ref<CountDownTimer> freeCountDown;
};

}  // namespace tovik
