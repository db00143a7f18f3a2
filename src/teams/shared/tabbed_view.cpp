/*
 * Sends both the first frame and a change of tab through `OnClickChangePage`, which animates the
 * tab, refreshes the looks and leaves just the page of the same index active.
 */
#include "teams/shared/tabbed_view.h"

#include "teams/shared/team_helper.h"

namespace tovik {

void TabbedView::Bind(Binder& bind) {
  ViewComponent::Bind(bind);
  bind.Children("tabs", toggles);
  bind.Children("pages", pages);
  bind("OnClickChangePage", &TabbedView::OnClickChangePage);
}

void TabbedView::OnFirstFrame() { OnClickChangePage(0); }

void TabbedView::OnClickChangePage(int index) {
  TeamHelper::PlayTabPress(toggles.at(index)->node);
  TeamHelper::ShowTabLooks(toggles, toggles.at(index));
  for (int page = 0; page < std::ssize(pages); ++page) pages[page]->SetActive(page == index);
}

}  // namespace tovik
