#include "player/widgets/table_show_self_view.h"

namespace tovik {

TOVIK_COMPONENT(TableShowSelfView);

void TableShowSelfView::Bind(Binder& bind) {
  RecyclingList::Bind(bind);
  bind("selfBottomSpace", selfBottomSpace);
  bind.Optional("viewTransform", viewTransform);
}

void TableShowSelfView::Setup(Json entries, int ownIndex) {
  selfIndex = ownIndex;
  canPin = false;
  RecyclingList::Setup(std::move(entries));
  ReSetSelf();
}

void TableShowSelfView::Setup(Json entries, int ownIndex, Json total) {
  sharedData = std::move(total);
  Setup(std::move(entries), ownIndex);
}

void TableShowSelfView::Setup(int count, int ownIndex) {
  selfIndex = ownIndex;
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
  if (height <= 0) return;
  canPin = selfIndex >= 0 && selfIndex < Count() && RowOffset(selfIndex) + RowPitch() > height;
  if (!viewTransform) {
    viewTransform = Viewport();
    viewTransform->SetPivot({0.5, 1});
  }
  if (canPin) {
    if (!selfCell) selfCell = CreateRow(viewTransform->Parent(), selfIndex);
    selfCell->name = fmt::format("item_Self{}", selfIndex);
    selfCell->SetActive(true);
    selfCell->SetScale(1);
    selfCell->SetAnchors({selfCell->AnchorMin().x, 0}, {selfCell->AnchorMax().x, 0});
    selfCell->SetPivot({0.5, 0});
    selfCell->SetAnchoredPosition({0, selfBottomSpace});
    FillRow(selfCell, selfIndex);
    // The last row can never rise above the end of the list, so there the end itself counts.
    const float rowEnd = std::min(RowOffset(selfIndex) + RowPitch() + selfBottomSpace, Content()->Size().y - 1);
    trueSelfDelta = rowEnd - height;
  }
  Pin(canPin && IsOwnRowBelow());
}

void TableShowSelfView::OnRectChanged() {
  RecyclingList::OnRectChanged();
  if (selfIndex >= 0 && !refit.IsPending()) refit = After(0, [this] { ReSetSelf(); });
}

void TableShowSelfView::OnScrolled() {
  RecyclingList::OnScrolled();
  if (canPin && IsOwnRowBelow() != selfCell->IsActiveSelf()) Pin(IsOwnRowBelow());
}

bool TableShowSelfView::IsOwnRowBelow() const { return Offset().y < trueSelfDelta; }

void TableShowSelfView::Pin(bool value) {
  if (selfCell) selfCell->SetActive(value);
  _state = !canPin ? StateSelf::none : value ? StateSelf::show : StateSelf::hide;
  // The rows end behind the pinned one rather than below it.
  viewTransform->SetOffsets({0, value ? RowPitch() / 2 : 0}, {0, 0});
}

}  // namespace tovik
