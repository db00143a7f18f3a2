#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "framework/views/view_component.h"

namespace tovik {

class PropStock;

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
  /// The owned count on every button, and then its free item.
  void SetPropCount();
  /// The free timed item of button `index`: its badge and countdown while one runs, else the owned count. Nothing for a
  /// hidden button.
  void SetFreeItem(int index);
  /// What button `index` shows when the countdown of its free item ends.
  void HideFreeNode(int index) { SetFreeItem(index); }

  /// By prop, in the order of the bar: the level from which it is announced, and the key in the group's "item_level"
  /// settings that moves it.
  static constexpr std::array showDefLevels{1, 11, 14, 18};
  static constexpr std::array<std::string_view, 4> showKeyLevels{"hammer_show", "glove_show", "anvil_show",
                                                                 "shuffle_show"};
  /// The same for the level from which it can be used.
  static constexpr std::array startDefLevels{10, 13, 17, 20};
  static constexpr std::array<std::string_view, 4> startKeyLevels{"hammer_start", "glove_start", "anvil_start",
                                                                  "shuffle_start"};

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
  std::vector<Ref<PropStock>> stocks;
  Ref<Node> setBtn;
};

}  // namespace tovik
