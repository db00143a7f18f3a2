#pragma once

#include "engine/ui/recycling_list.h"

namespace tovik {

/// A vertical rank list that pins a copy of the player's row to its bottom edge while the row itself is further down.
/// The content needs a viewport of its own inside the list; the piece `PinnedList` has one.
class TableShowSelfView final : public RecyclingList {
 public:
  enum class StateSelf { none = 1, show = 2, hide = 3 };

  /// A negative index pins nothing. What all rows share goes in `sharedData` first, or comes as `total`.
  void Setup(Json entries, int ownIndex);
  void Setup(Json entries, int ownIndex, Json total);
  void Setup(int count, int ownIndex);
  void ReSetSelf();
  /// Gives the list that height first.
  void ReSetSelf(float defaultHeight);

  int GetSelfIndex() const { return _selfIndex; }
  /// `none` while the row shows on the first screenful, else whether its pinned copy shows.
  StateSelf State() const { return _state; }
  /// None until it is first needed.
  Ref<Node> SelfCell() const { return _selfCell; }

 private:
  void Bind(Binder& bind) override;
  void OnRectChanged() override;
  void OnScrolled() override;
  bool IsOwnRowBelow() const;
  void Pin(bool value);

  float selfBottomSpace = 0;
  /// The visible part of the content, which gives up half a row to the pinned one. The content's parent by default.
  Ref<Node> viewTransform;
  int _selfIndex = -1;
  Ref<Node> _selfCell;
  Timer refit;
  /// The row lies beyond the first screenful.
  bool canPin = false;
  /// The list's height before it makes room for the pinned row.
  float _defaultHeight = 0;
  StateSelf _state = StateSelf::none;
  /// The scroll offset past which the row itself is in sight.
  float trueSelfDelta = 0;
};

}  // namespace tovik
