#pragma once

#include <string>

#include "engine/animation/tween.h"
#include "engine/ui/recycling_list.h"

namespace tovik {

class HallTaskFace;
class HallTaskModel;
class UserInfoModel;

/// The row of one kind of task. When a stage is claimed, a second face slides in with the next.
class HallTaskCell final : public ListCell {
 public:
  /// `entry` is the kind.
  void Reload(RecyclingList& list, int index, Json entry) override;

 private:
  void Bind(Binder& bind) override;
  void OnClickBtn();
  /// Adds the reached stage's points to the bar and goes on to the next stage, which inherits the surplus, or
  /// finishes the kind.
  void ClaimStage(HallTaskModel& tasks);
  void SlideToNextStage();
  void ShowStage();
  /// A finished task is drawn first, and a claimable one last.
  void DrawInOrder();
  /// Reads the stage of the row's kind from the task model.
  void ReadStage();

  Ref<HallTaskFace> nowObj, preObj;
  UserInfoModel* _userModel = nullptr;
  HallTaskModel* _hallTaskModel = nullptr;
  bool _isFinish = false;
  /// The stage can be claimed.
  bool _isSuccess = false;
  std::string _type;
  /// The stage's target, the count towards it, and its points as text and as a number.
  int _activeMax = 0, _activeCurrent = 0;
  std::string _active;
  int _activeInt = 0;
  Tween slide;
};

}  // namespace tovik
