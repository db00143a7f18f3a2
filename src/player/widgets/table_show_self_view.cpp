/*
 * Pins a copy of the player's row while the real one is further down. `Setup` fills the list, then
 * `ReSetSelf` measures whether the row ends beyond the first screenful, prepares the copy and
 * works out the scroll offset at which it goes. After that `OnScrolled` just compares offsets, and
 * `Pin` switches the copy, the state and the viewport together. Whenever `canPin` is true,
 * `_selfCell` exists.
 */
#include "player/widgets/table_show_self_view.h"

namespace tovik {

TOVIK_COMPONENT(TableShowSelfView);

void TableShowSelfView::Bind(Binder& bind) {
  RecyclingList::Bind(bind);
  bind("selfBottomSpace", selfBottomSpace);
  bind.Optional("viewTransform", viewTransform);
}

void TableShowSelfView::Setup(Json entries, int ownIndex) {
  _selfIndex = ownIndex;
  // Cleared first, so that a scroll during the refill does not switch a copy that belongs to the
  // old entries.
  canPin = false;
  RecyclingList::Setup(std::move(entries));
  ReSetSelf();
}

void TableShowSelfView::Setup(Json entries, int ownIndex, Json total) {
  sharedData = std::move(total);
  Setup(std::move(entries), ownIndex);
}

void TableShowSelfView::Setup(int count, int ownIndex) {
  _selfIndex = ownIndex;
  canPin = false;
  RecyclingList::Setup(count);
  ReSetSelf();
}

void TableShowSelfView::ReSetSelf(float defaultHeight) {
  node->SetHeight(defaultHeight);
  ReSetSelf();
}

void TableShowSelfView::ReSetSelf() {
  const float height = _defaultHeight = node->Size().y;
  // Without a height nothing can be measured; `OnRectChanged` brings this about again.
  if (height <= 0) return;
  canPin = _selfIndex >= 0 && _selfIndex < Count() && RowOffset(_selfIndex) + RowPitch() > height;
  if (!viewTransform) {
    viewTransform = Viewport();
    viewTransform->SetPivot({0.5, 1});
  }
  if (canPin) {
    // Made once and then reused. It hangs beside the viewport, so it does not scroll with the
    // content.
    if (!_selfCell) _selfCell = CreateRow(viewTransform->Parent(), _selfIndex);
    _selfCell->name = fmt::format("item_Self{}", _selfIndex);
    _selfCell->SetActive(true);
    _selfCell->SetScale(1);
    _selfCell->SetAnchors({_selfCell->AnchorMin().x, 0}, {_selfCell->AnchorMax().x, 0});
    _selfCell->SetPivot({0.5, 0});
    _selfCell->SetAnchoredPosition({0, selfBottomSpace});
    FillRow(_selfCell, _selfIndex);
    // The last row can never rise above the end of the list, so there the end itself counts.
    const float rowEnd = std::min(RowOffset(_selfIndex) + RowPitch() + selfBottomSpace, Content()->Size().y - 1);
    // A row that ends at 700 in a list 650 high gives 50: the copy shows below that offset and
    // hides from there on.
    trueSelfDelta = rowEnd - height;
  }
  // Runs even when nothing can be pinned, to hide an earlier copy and give the viewport its full
  // height back.
  Pin(canPin && IsOwnRowBelow());
}

void TableShowSelfView::OnRectChanged() {
  RecyclingList::OnRectChanged();
  // Several changes before the timer fires lead to a single refit.
  if (_selfIndex >= 0 && !refit.IsPending()) refit = After(0, [this] { ReSetSelf(); });
}

void TableShowSelfView::OnScrolled() {
  RecyclingList::OnScrolled();
  if (canPin && IsOwnRowBelow() != _selfCell->IsActiveSelf()) Pin(IsOwnRowBelow());
}

bool TableShowSelfView::IsOwnRowBelow() const { return Offset().y < trueSelfDelta; }

void TableShowSelfView::Pin(bool value) {
  if (_selfCell) _selfCell->SetActive(value);
  _state = !canPin ? StateSelf::none : value ? StateSelf::show : StateSelf::hide;
  // The rows end behind the pinned one rather than below it.
  viewTransform->SetOffsets({0, value ? RowPitch() / 2 : 0}, {0, 0});
}

}  // namespace tovik
