#pragma once

#include <deque>
#include <optional>

#include "engine/animation/tween.h"
#include "framework/views/view_component.h"
#include "player/props/prop_info.h"

namespace tovik {

class Animator;
class PageView;
class Text;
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
  void OnDestroy() override;
  void InitToogle();
  void OnClickBottomBtn(int index);
  void HighLisghtToggle(int index);
  void OnToggleResume(int index);
  void SetTaskNotice();
  void UpdateTeamRed();

  void ChangeAniStartPos(std::optional<Vec3> from);
  void GainHeart(PropChanges changes);
  void StartGetHeartAni(int count, Vec3 from, Ref<Node> to);
  /// The "+N" that rises where the lives come from.
  Tween GainHeartLabelAction(int count, Vec3 from) const;
  void ContentAction();
  void StartGetHeartTimeAni();
  /// Lets the lives counter down again once it has dipped for the unlimited lives.
  void RestTopHeart();

  Ref<PageView> hallPageView;
  Ref<Text> teamNotificationCountLabel, teamNotificationCountRedLabel;
  Ref<Node> teamCountNode;
  /// The unlimited-lives mark that flies to the lives counter.
  Ref<Node> heartTimeCanvas;
  /// The top bar's add-life button and its lives number.
  Ref<Node> heartEndTrans, heartTopEndTrans;
  Ref<Node> _defaultTrans;
  /// The pending start points of heart flights, oldest first.
  std::deque<Vec3> _aniTempPos;
  std::vector<Ref<Toggle>> allBtn;
  Ref<Node> taskNoticeObj;
  float heartTime_scaleTime = 0.5f, heartTime_moveTime = 1, heartTime_moveDelay = 0.5f;
  Ease heartTime_moveType = Ease::InBack;
  /// The heart flights and labels still running, and the landing dip of the add-life button.
  std::vector<Tween> _isPalyingSequence;
  Tween contentSequence;
  std::vector<Ref<Animator>> ani;
  int lastIndex = -1;
};

}  // namespace tovik
