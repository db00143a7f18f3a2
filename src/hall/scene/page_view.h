#pragma once

#include <deque>
#include <vector>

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

 private:
  void Bind(Binder& bind) override;
  void OnBeginDrag();
  void OnDrag();
  void OnEndDrag();
  void SetPageIndex();
  void SetTween();
  void JumpTo(int index);
  void HideDistantPages();
  int PageCount() const { return static_cast<int>(posList.size()); }
  bool HasPage(int index) const { return index >= 0 && index < PageCount(); }

  Ref<ScrollView> rect;
  /// The normalised position being moved to.
  float targethorizontal = 0;
  bool isDrag = false;
  /// The normalised position of each page.
  std::vector<float> posList;
  int currentPageIndex = -1;
  /// The page chosen last.
  int targetIndex = -1;

 public:
  /// With the new page, before the pager starts to move there.
  Event<int> OnPageChanged;

 private:
  float time = 0.7f;
  Ease moveEase = Ease::OutExpo;
  /// How much the speed of a drag counts beside its length.
  float sensitivity = 0;
  float startDragHorizontal = 0;
  std::deque<float> dragPos;
  Tween tween;
  /// Where the template's scroll view starts.
  int startPage = 0;
};

}  // namespace tovik
