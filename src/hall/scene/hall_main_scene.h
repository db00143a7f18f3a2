#pragma once

#include "framework/constants/code_types.h"
#include "framework/views/view_component.h"
#include "hall/scene/page_view.h"

namespace tovik {

class HallBottomView;
class HallHomeView;
class HallTopView;

/// The root of the hall: a pager of five pages between two bars. It is `HallFacade::instanceScene`; see docs/hall.md.
class HallMainScene final : public ViewComponent {
 public:
  static constexpr std::string_view resourceFile = "hall_main_scene1";

  /// A node of the hall that buttons of the features fly things to or from, such as "levelBtn" or "aniMidTrans"; empty
  /// while the hall is not shown.
  static Ref<Node> FindNode(std::string_view name);

  void Init(const Args& args = {}) override;
  /// Asks for the notification prompt and lets the popup queue go on at once, without waiting for the answer.
  void CheckNotificationAuth();
  /// Adds the bars and the pages, one a frame. A piece that fails is left out, so that `onReady` always comes.
  Routine LoadHallNeedPrefab(Callback<> onReady);

  Ref<Node> selfTrans, RootTransParent, ViewTransParent;
  /// Where coins start to fly when nobody says otherwise.
  Ref<Node> DefaultFlyTrans;
  Ref<PageView> PagetView;
  /// Each blocks the bars and pages while it is active. The first is the popup queue's, the second the lives page's.
  Ref<Node> MaskNodeObj, MaskObj;

  Ref<tovik::HallTopView> HallTopView;
  Ref<tovik::HallBottomView> HallBottomView;
  Ref<tovik::HallHomeView> HallHomeView;
  /// None for a page without a template.
  Ref<ViewComponent> HallLeaderBoardView, HallTeamView, HallshopView, HallTaskView;

 private:
  void Bind(Binder& bind) override;
  Ref<ViewComponent> AddBar(const Template& found, int siblingIndex);
  Ref<ViewComponent> AddPage(KvConst::PageType page, const Template& found);
};

}  // namespace tovik
