#pragma once

#include <deque>

#include "framework/views/view_component.h"

namespace tovik {

class HallMainScene;
class Toggle;

/// The hall's five tabs. It tells the hall about every change of page, however it came about, and flies gained lives to
/// the top bar.
class HallBottomView final : public ViewComponent {
 public:
  void Init(const Args& args = {}) override;

  /// While it is active, the back key does nothing in the hall.
  Ref<Node> maskNode;

 private:
  void Bind(Binder& bind) override;
  void OnClickBottomBtn(int index);
  void HighLisghtToggle(int index);
  void ShowTab(int index, bool isSelected);
  void SetTaskNotice();
  void UpdateTeamRed();

  void ChangeAniStartPos(const Args& body);
  void GainHeart(const Args& body);
  void StartGetHeartAni(int count, Vec3 from);
  void StartGetHeartTimeAni();

  Ref<HallMainScene> scene;
  std::vector<Ref<Toggle>> allBtn;
  Ref<Node> taskNoticeObj, canAskBadge, canHelpBadge, heartTimeMark;
  std::deque<Vec3> aniTempPos;
};

}  // namespace tovik
