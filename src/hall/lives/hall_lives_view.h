#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/recycling_list.h"
#include "engine/ui/text.h"
#include "framework/views/view_component.h"

namespace tovik {

class HallLivesCell;
class PageView;

/// The inbox of gifted lives as a page of the hall, which invites a player who has no team and no gifts to join one.
class HallLivesView final : public ViewComponent {
 public:
  void Init(const Args& args = {}) override;
  void OnClickGetLiveBtn(const HallLivesCell& row);

 private:
  enum class Layer { JoinTeam, List, NoLives };

  void Bind(Binder& bind) override;
  void ShowLayer(Layer layer);
  void ShowState();
  void Refresh();
  void OnClickJoinBtn();
  void OnClickAskLivesBtn();

  Ref<Node> joinTeamLayer, listLayer, noLivesLayer, joinLabelCoinsGroup, maskNode;
  Ref<RecyclingList> scroll;
  Ref<Text> mainLabel;
  Ref<Canvas> title, joinCanvas;
  Ref<PageView> pageView;
};

}  // namespace tovik
