#pragma once

#include <vector>

#include "board/core/slot.h"
#include "framework/views/view_component.h"
#include "level_screens/props/level_props.h"

namespace tovik {

class GameLevelScene;
class Image;
class Text;

/// Prop mode: darkens all but the board, says what the chosen prop does, and spends it on the next tap that suits it.
/// Its first child shows exactly while the mode is on. It also carries out "NOTICE_SCENE_SHAKE".
class GamePropView final : public ViewComponent {
 public:
  /// Chooses the prop of that index and enters prop mode, unless the board is moving.
  void Arm(int index);
  /// Leaves prop mode without using the prop.
  void onClickPropBtn();
  bool CanUseOn(Ref<Slot> slot) const;
  /// The tutorial hides the panel, and so the way to cancel, while it explains the prop itself.
  void ShowPanel(bool shown) { panel->SetActive(shown); }
  /// The badge of a running free period of the prop of that index, with its countdown, or the owned count.
  void SetFreeItem(int index);
  /// The hammer's confirmation asks nothing more of the view: the tap on a cell is the confirmation.
  void OnClickHummerOK() {}

 private:
  void Bind(Binder& bind) override;
  void OnCreate() override;

  void SetNowProp(int index);
  void PlayAni();
  void TouchEnd(Ref<Slot> slot);
  void Shake(Const::ShakeType kind);

  Ref<GameLevelScene> game;
  Ref<Node> panel, top;
  Ref<Image> topIcon;
  Ref<Text> topBigTipLabel, topSmallTipLabel;
  /// The bright copies of the bar's buttons.
  std::vector<Ref<Node>> props;
  LevelProp::Index nowProp = LevelProp::Hammer;
};

}  // namespace tovik
