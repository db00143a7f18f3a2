#pragma once

#include <vector>

#include "framework/views/view_component.h"

namespace tovik {

/// The bar under the board: the four props, each hidden, announced or usable by the player's main level, and the
/// settings button.
class GameBottomView final : public ViewComponent {
 public:
  /// Arms the prop of that id, or offers it for sale and arms it after the purchase.
  void OnClickQuanTouBtn(int propId);
  /// The same, for a purchase that names the prop.
  void OnBuyProp(int propId) { OnClickQuanTouBtn(propId); }
  /// Wobbles a button.
  static void Shake(Ref<Node> button);

  /// Where the surprise box comes to rest.
  Ref<Node> endTrans;

 private:
  void Bind(Binder& bind) override;
  void OnEnable() override;
  void OnDisable() override { RemoveAllLister(); }

  void SetState();
  void OnChangeMove(int movesLeft);
  void OnClickSetBtn();

  /// For each prop: its button, its shadow before it is announced, and the plate with the level that unlocks it.
  std::vector<Ref<Node>> props, propIcons, unlockObjects;
  Ref<Node> setBtn;
};

}  // namespace tovik
