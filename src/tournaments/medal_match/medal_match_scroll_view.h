#pragma once

#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"

namespace tovik {

class MedalMatchScrollView;

/// One row of the medal match's rank list.
class MedalMatchCell final : public Component {
 public:
  void Reload(int itemIndex, const Json& row, MedalMatchScrollView& list);

  int index = -1;
  Json prizeList;

 private:
  void Bind(Binder& bind) override;
  void OnClickGiftBtn();

  Ref<Text> labelRank, starCount, selfName, otherName;
  Ref<Image> imgRank, personalFrame, personalHead;
  Ref<Node> rankBg, selfBg, giftObj, rewardNode;
};

/// The player's group in rank order, in three zones: promotion, hold and relegation. It keeps at most 15 row views and
/// moves them from one end to the other while the list scrolls, and starts near the player's own row.
class MedalMatchScrollView final : public Component {
 public:
  /// Row views kept, and the height of a row.
  static constexpr int _showCount = 15;
  static constexpr int _itemSize = 110;

  /// `data` holds the arrays "up", "hold" and "down"; `selfindex` is the player's rank, from 1.
  void Setup(const Json& data, int selfindex);
  /// Where row `itemIndex` sits below the top of the content.
  float RowY(int itemIndex) const;

  int selfIndex = 0;
  int upCount = 0, holdCount = 0, downCount = 0;

 private:
  void Bind(Binder& bind) override;
  void OnCreate() override;

  void OnScrollChange();
  int TopIndex() const;
  /// The lowest and highest rows that the views show; 0 without views.
  int LowestShown() const;
  int HighestShown() const;
  void ChangeMinItemToMax(int top);
  void ChangeMaxItemToMin(int top);
  void ShowArea(int zone, int count, float top, float extra);

  int _totalCount = 0;
  int lastIndex = 0;
  std::vector<Ref<MedalMatchCell>> _showList;
  std::map<int, Json> cellDataDic;
  std::vector<Ref<Node>> areaList;
  Ref<Node> cell;
  Ref<ScrollView> scroll;
  /// The list's content, which holds the rows and the zone backgrounds.
  Ref<Node> _rectTransform;
};

}  // namespace tovik
