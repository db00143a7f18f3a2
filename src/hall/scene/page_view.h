#pragma once

#include <deque>

#include "engine/animation/tween.h"
#include "engine/ui/scroll_view.h"
#include "framework/constants/code_types.h"

namespace tovik {

/// Makes the scroll view on its node rest on whole pages, the children of its content. A drag turns at most one page.
class PageView final : public Component {
 public:
  /// Until this is called there are no pages to go to.
  void Init();

  /// Glides there. An index outside the pages is ignored.
  void PageTo(int index);
  void PageTo(KvConst::PageType page) { PageTo(static_cast<int>(page)); }
  /// The same at once.
  void SetPage(int index);
  /// The page shown or being moved to; -1 before `Init`.
  int CurrentPage() const { return currentPageIndex; }

  /// With the new page, before the pager starts to move there.
  Event<int> OnPageChanged;

 private:
  void Bind(Binder& bind) override;
  void OnBeginDrag();
  void OnDrag();
  void OnEndDrag();
  void SetPageIndex(int index);
  void JumpTo(int index);
  void HideDistantPages();
  bool HasPage(int index) const { return index >= 0 && index < pageCount; }
  float PositionOf(int index) const { return static_cast<float>(index) / static_cast<float>(pageCount - 1); }

  Ref<ScrollView> rect;
  int startPage = 0;
  float time = 0.7f;
  Ease moveEase = Ease::OutExpo;
  /// How much the speed of a drag counts beside its length.
  float sensitivity = 0;

  int pageCount = 0;
  int currentPageIndex = -1;
  float startDragHorizontal = 0;
  std::deque<float> dragPos;
  Tween settling;
};

}  // namespace tovik
