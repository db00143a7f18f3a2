#pragma once

#include <string>

#include "engine/animation/tween.h"
#include "engine/ui/recycling_list.h"

namespace tovik {

class HallTaskFace;

/// The row of one kind of task. When a stage is claimed, a second face slides in with the next.
class HallTaskCell final : public ListCell {
 public:
  /// `entry` is the kind.
  void Reload(RecyclingList& list, int index, Json entry) override;

 private:
  void Bind(Binder& bind) override;
  void OnClickBtn();
  void SlideToNextStage();
  void ShowStage();
  /// A finished task is drawn first, and a claimable one last.
  void DrawInOrder();

  Ref<HallTaskFace> nowObj, preObj;
  std::string type;
  Tween slide;
};

}  // namespace tovik
