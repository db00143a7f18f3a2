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
  pageCount = rect->Content()->ChildCount();
  currentPageIndex = startPage;
  JumpTo(startPage);
  rect->onBeginDrag.Add(this, [this](const PointerEvent&) { OnBeginDrag(); });
  rect->onDrag.Add(this, [this](const PointerEvent&) { OnDrag(); });
  rect->onEndDrag.Add(this, [this](const PointerEvent&) { OnEndDrag(); });
  rect->onValueChanged.Add(this, [this](Vec2) { HideDistantPages(); });
  Screen::OnResize().Add(this, [this] { JumpTo(currentPageIndex); });
}

void PageView::PageTo(int index) {
  if (!HasPage(index)) return;
  SetPageIndex(index);
  settling.Kill();
  const auto move = [this](float position) { rect->SetHorizontalPosition(position); };
  settling = tween::Value(rect->HorizontalPosition(), PositionOf(currentPageIndex), time, this, move).SetEase(moveEase);
}

void PageView::SetPage(int index) {
  if (!HasPage(index)) return;
  JumpTo(index);
  SetPageIndex(index);
}

void PageView::SetPageIndex(int index) {
  if (std::exchange(currentPageIndex, index) != index) OnPageChanged(index);
}

void PageView::JumpTo(int index) {
  settling.Kill();
  rect->SetHorizontalPosition(PositionOf(index));
  HideDistantPages();
}

/// They stay active, for their countdowns and animations, but cost nothing to draw.
void PageView::HideDistantPages() {
  const float shown = rect->HorizontalPosition() * static_cast<float>(pageCount - 1);
  for (int page = 0; page < pageCount; ++page) {
    rect->Content()->Child(page)->SetAlpha(std::abs(shown - static_cast<float>(page)) < kOutOfSight ? 1 : 0);
  }
}

void PageView::OnBeginDrag() {
  startDragHorizontal = rect->HorizontalPosition();
  dragPos.clear();
  settling.Kill();
}

void PageView::OnDrag() {
  if (dragPos.size() == kDragSamples) dragPos.pop_front();
  dragPos.push_back(rect->HorizontalPosition());
}

void PageView::OnEndDrag() {
  const auto gaps = static_cast<float>(pageCount - 1);
  const float velocity =
      dragPos.size() < 2 ? 0 : (dragPos.back() - dragPos.front()) / static_cast<float>(dragPos.size() - 1) / gaps;
  const float moved = rect->HorizontalPosition() - startDragHorizontal;
  const int low = moved > 0 ? currentPageIndex : std::max(currentPageIndex - 1, 0);
  const int high = moved > 0 ? std::min(currentPageIndex + 1, pageCount - 1) : currentPageIndex;
  const float aim = velocity * sensitivity + moved * gaps + static_cast<float>(currentPageIndex);
  PageTo(aim - static_cast<float>(low) > 0.5f ? high : low);
}

}  // namespace tovik
