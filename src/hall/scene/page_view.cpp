/*
 * Turns a free scroll into one that rests on whole pages. `Init` works out a normalised position
 * for each page, and everything after it, by call or by drag, picks an index, reports the change
 * through `SetPageIndex` and moves the scroll to that page's position. Glides share one tween,
 * which is killed before anything else takes over the position.
 */
#include "hall/scene/page_view.h"

#include "engine/render/screen.h"
#include "engine/templates/binder.h"

namespace tovik {
namespace {

constexpr size_t kDragSamples = 5;
/// In pages.
constexpr float kOutOfSight = 0.9999f;

}  // namespace

TOVIK_COMPONENT(PageView);

void PageView::Bind(Binder& bind) {
  bind.Own(rect);
  bind("startPage", startPage);
  bind("time", time);
  bind("moveEase", moveEase);
  bind("sensitivity", sensitivity);
}

void PageView::Init() {
  const float content = rect->Content()->Size().x, view = node->Size().x;
  posList = {0};
  // The scroll runs over the content's width less one view. Five pages of 1000 in a view of 1000
  // give 1000 / 4000 = 0.25 for page 1 and 1 for page 4. A single page skips the loop and so the
  // division by zero.
  for (int i = 1; i < rect->Content()->ChildCount(); ++i)
    posList.push_back(static_cast<float>(i) * view / (content - view));
  // The template's scroll position decides the page to start on.
  if (HasPage(startPage)) rect->SetHorizontalPosition(posList[startPage]);
  const float at = rect->HorizontalPosition();
  currentPageIndex = 0;
  for (int i = 1; i < PageCount(); ++i) {
    // Halfway between two pages the lower one wins, as only a smaller distance replaces it.
    if (std::abs(posList[i] - at) < std::abs(posList[currentPageIndex] - at)) currentPageIndex = i;
  }
  HideDistantPages();
  rect->onBeginDrag.Add(this, [this](const PointerEvent&) { OnBeginDrag(); });
  rect->onDrag.Add(this, [this](const PointerEvent&) { OnDrag(); });
  rect->onEndDrag.Add(this, [this](const PointerEvent&) { OnEndDrag(); });
  rect->onValueChanged.Add(this, [this](Vec2) { HideDistantPages(); });
  // A desktop window changes its width; the pages keep their places in it.
  Screen::OnResize().Add(this, [this] { JumpTo(currentPageIndex); });
}

void PageView::PageTo(int index) {
  if (!HasPage(index)) return;
  targetIndex = index;
  targethorizontal = posList[index];
  isDrag = false;
  SetPageIndex();
  SetTween();
}

void PageView::SetPage(int index) {
  if (!HasPage(index)) return;
  targetIndex = index;
  JumpTo(index);
  SetPageIndex();
}

// Choosing the current page again sends no event, though the callers still move the scroll back
// onto it.
void PageView::SetPageIndex() {
  if (targetIndex == currentPageIndex) return;
  currentPageIndex = targetIndex;
  OnPageChanged(currentPageIndex);
}

void PageView::SetTween() {
  tween.Kill();
  const auto move = [this](float position) { rect->SetHorizontalPosition(position); };
  tween = tween::Value(rect->HorizontalPosition(), targethorizontal, time, this, move).SetEase(moveEase);
}

void PageView::JumpTo(int index) {
  tween.Kill();
  rect->SetHorizontalPosition(posList[index]);
  HideDistantPages();
}

/// They stay active, for their countdowns and animations, but cost nothing to draw.
void PageView::HideDistantPages() {
  // The position counted in pages. With five pages 0.325 * 4 = 1.3, so pages 1 and 2 are drawn. At
  // rest on page 1 the neighbours are exactly 1 away, which is why the limit lies just below 1.
  const float shown = rect->HorizontalPosition() * static_cast<float>(PageCount() - 1);
  for (int page = 0; page < PageCount(); ++page) {
    rect->Content()->Child(page)->SetAlpha(std::abs(shown - static_cast<float>(page)) < kOutOfSight ? 1 : 0);
  }
}

void PageView::OnBeginDrag() {
  isDrag = true;
  startDragHorizontal = rect->HorizontalPosition();
  dragPos.clear();
  // Otherwise a running glide would go on pulling the scroll away from the finger.
  tween.Kill();
}

void PageView::OnDrag() {
  if (dragPos.size() == kDragSamples) dragPos.pop_front();
  dragPos.push_back(rect->HorizontalPosition());
}

void PageView::OnEndDrag() {
  const int n = PageCount(), c = currentPageIndex;
  const auto gaps = static_cast<float>(n - 1);
  const float velocity =
      dragPos.size() < 2 ? 0 : (dragPos.back() - dragPos.front()) / static_cast<float>(dragPos.size() - 1) / gaps;
  const float p = rect->HorizontalPosition();
  const bool isForward = p > startDragHorizontal;
  // The drag may end on the current page or on the next one in its direction. At the first and
  // last page both limits fall together and the pager stays.
  const int low = isForward ? c : (c - 1 >= 0 ? c - 1 : c);
  const int high = isForward ? (c + 1 < n ? c + 1 : c) : c;
  const float t = std::clamp(velocity * sensitivity + (p - startDragHorizontal) * gaps + static_cast<float>(c),
                             static_cast<float>(low), static_cast<float>(high));
  // More than half a page turns it. With five pages, sensitivity 0 and a start on page 1 at 0.25,
  // letting go at 0.40 gives 0.15 * 4 + 1 = 1.6 and page 2; at 0.35 it gives 1.4 and page 1.
  targetIndex = t - static_cast<float>(low) > 0.5f ? high : low;
  SetPageIndex();
  targethorizontal = posList[targetIndex];
  isDrag = false;
  SetTween();
}

}  // namespace tovik
