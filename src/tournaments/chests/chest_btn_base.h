#pragma once

#include <array>

#include "engine/animation/animator.h"
#include "engine/ui/text.h"
#include "framework/views/view_component.h"

namespace tovik {

/// The base of a chest on the home page, laid out by the piece `ChestButton`. It shows either how far the chest is, or
/// the chest rattling to be opened.
class ChestBtnBase : public ViewComponent {
 public:
  /// The loops of a chest ready to be opened; one is picked at random.
  static constexpr std::array<const char*, 2> animName = {"UIeffect_gk_chest_MilestoneChest_S_loop_01",
                                                          "UIeffect_gk_chest_MilestoneChest_S_loop_02"};

  /// What the hall's guide lifts above its overlay when it points at the button.
  Ref<Node> canvasObj() const { return node; }

 protected:
  void Bind(Binder& bind) override;

  enum class ReadyLoop { Switch, Queue };
  /// Shows the count or the ready chest; a ready chest starts one of its loops at random, at once or after the one it
  /// plays.
  void ShowReady(bool isReady, ReadyLoop how = ReadyLoop::Switch);
  /// Switches the ready chest to one of its loops at random.
  void PlayReadyLoop(ReadyLoop how = ReadyLoop::Switch);
  /// Points at the button. The popup queue waits for the window that its tap opens.
  void ShowGuide(std::string_view key);
  /// The first steps of every tap.
  void NoteTap(std::string_view biName);

  Ref<Text> label;

 private:
  Ref<Node> nodeAnim, nodeData;
  Ref<Animator> ske;
};

}  // namespace tovik
