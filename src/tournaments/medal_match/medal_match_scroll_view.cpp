/*
 * Lays out a ranked list in three zones and scrolls it with a small pool of row views. Setup
 * numbers the rows of all zones from 0 in one sequence, places the views around the player's row
 * and sizes the zone backgrounds and the content. After that, OnScrollChange compares the top row
 * with lastIndex and, for each row passed, lets one view jump from one end of the shown range to
 * the other through Reload. Rows count from 0 while ranks count from 1, so the player's row is
 * selfIndex - 1.
 */
#include "tournaments/medal_match/medal_match_scroll_view.h"

#include "framework/constants/kv_const.h"
#include "framework/constants/notices/tournaments.h"
#include "framework/framework.h"
#include "player/personal_info/personal_info_model.h"

namespace tovik {
namespace {

constexpr float kFirstRowY = -120, kZoneGap = 30, kZoneHeader = 35;
/// Above the first row of the promotion zone, and below the last row of all.
constexpr float kTopMargin = 50, kBottomMargin = 20;

// Hidden views keep the index of their last row, so the index alone could match a view that is not
// in use.
auto Showing(int row) {
  return [row](const Ref<MedalMatchCell>& view) { return view->node->IsActiveSelf() && view->index == row; };
}

}  // namespace

TOVIK_COMPONENT(MedalMatchCell);
TOVIK_COMPONENT(MedalMatchScrollView);

void MedalMatchCell::Bind(Binder& bind) {
  bind("labelRank", labelRank);
  bind("imgRank", imgRank);
  bind("rankBg", rankBg);
  bind("starCount", starCount);
  bind("selfName", selfName);
  bind("otherName", otherName);
  bind("selfBg", selfBg);
  bind("personalFrame", personalFrame);
  bind("personalHead", personalHead);
  bind("giftObj", giftObj);
  bind("rewardNode", rewardNode);
  bind("OnClickGiftBtn", &MedalMatchCell::OnClickGiftBtn);
}

// Reads selfIndex and, through RowY, the zone counts of the list, so Setup must have set them
// before the first call.
void MedalMatchCell::Reload(int itemIndex, const Json& row, MedalMatchScrollView& list) {
  index = itemIndex;
  node->name = std::to_string(itemIndex);
  labelRank->SetText(std::to_string(itemIndex + 1));
  starCount->SetText(row.GetString("point"));
  // A row without a prize list gets an empty array, which hides its gift button and replaces the
  // list of the view's previous row.
  prizeList = row.Find("prize_list").IsArray() ? row["prize_list"] : Json::Array();
  giftObj->SetActive(prizeList.Size() > 0);
  node->SetScale(1);

  // A view shows one row after another, so a row without a name must not keep the last one's.
  const std::string name = row.GetString("user_info", "name");
  for (const Ref<Text> text : {selfName, otherName}) text->SetText(name);
  personalFrame->SetSprite(
      PersonalInfoModel::Instance().SetSprites(row.GetInt("user_info", "avatar_frame_index"), true));
  personalHead->SetSprite(PersonalInfoModel::Instance().SetSprites(row.GetInt("user_info", "avatar_index"), false));

  const bool hasMedal = itemIndex < 3;
  rankBg->SetActive(!hasMedal);
  imgRank->SetActive(hasMedal);
  if (hasMedal) imgRank->SetSprite(KvConst::GetRankIcon(itemIndex + 1));

  node->SetAnchoredPosition({0, list.RowY(itemIndex)});
  const bool isSelf = list.selfIndex == itemIndex + 1;
  selfBg->SetActive(isSelf);
  selfName->SetActive(isSelf);
  otherName->SetActive(!isSelf);
}

void MedalMatchCell::OnClickGiftBtn() {
  // x comes from the gift and y from the row, which puts the bubble level with the middle of the
  // row.
  SendNotification(
      NOTICE_MEDAL_MATCH_CLICK_CELL_GIFT,
      Json::Object({{"x", rewardNode->Position().x}, {"y", node->Position().y}, {"prizeList", prizeList}}));
}

void MedalMatchScrollView::Bind(Binder& bind) {
  bind.All("area", areaList);
  bind("cell", cell);
  bind("OnScrollChange", &MedalMatchScrollView::OnScrollChange);
}

void MedalMatchScrollView::OnCreate() {
  scroll = node->Get<ScrollView>();
  _rectTransform = scroll->Content();
  cell->SetActive(false);
}

// The y of a row's middle, negative downwards. With 3 rows up and 4 on hold, row 2 is at -120 -
// 220 = -340, row 3 at -120 - 30 - 330 = -480 and row 7 at -120 - 30 - 35 - 770 = -955.
float MedalMatchScrollView::RowY(int itemIndex) const {
  const float afterUp = upCount > 0 ? kZoneGap : 0;
  if (itemIndex < upCount) return kFirstRowY - _itemSize * itemIndex;
  if (itemIndex < upCount + holdCount) return kFirstRowY - afterUp - _itemSize * itemIndex;
  return kFirstRowY - afterUp - kZoneHeader - _itemSize * itemIndex;
}

void MedalMatchScrollView::Setup(const Json& data, int selfindex) {
  // Setup needs the scroll view and its content, so it does not wait for OnCreate. A second
  // OnCreate does no harm: it looks up the same nodes and hides the template again.
  if (!scroll) OnCreate();
  selfIndex = selfindex;
  const Json zones[] = {data.Find("up"), data.Find("hold"), data.Find("down")};
  upCount = zones[0].Size();
  holdCount = zones[1].Size();
  downCount = zones[2].Size();
  _totalCount = upCount + holdCount + downCount;
  cellDataDic.clear();
  for (const Json& zone : zones) {
    // The map's size before the insertion is the next row number, so numbering runs on from zone
    // to zone.
    for (const Json& row : zone.Items()) cellDataDic.emplace(static_cast<int>(cellDataDic.size()), row);
  }

  // Aims at five rows above the player's. Of 50 rows, rank 20 shows rows 14 to 28; rank 48 would
  // leave just 8 rows from 42 on, so the range moves back to 35 to 49.
  int first = selfindex - 6;
  if (_showCount >= _totalCount || first < 0) {
    first = 0;
  } else if (_totalCount - selfindex + 6 < _showCount) {
    first = _totalCount - _showCount;
  }
  // Views of an earlier Setup are kept, and those the new list does not need must be inactive, or
  // LowestShown and HighestShown would count them.
  for (const Ref<MedalMatchCell> view : _showList) view->SetActive(false);
  for (int k = 0; k < _showCount && k < _totalCount; ++k) {
    if (k >= std::ssize(_showList)) _showList.push_back(cell->Clone(_rectTransform)->Get<MedalMatchCell>());
    _showList[k]->SetActive(true);
    _showList[k]->Reload(first + k, cellDataDic[first + k], *this);
  }

  const float holdTop = upCount > 0 ? RowY(upCount) + _itemSize / 2.0f : kFirstRowY + _itemSize / 2.0f;
  ShowArea(0, upCount, -kTopMargin, kZoneHeader);
  ShowArea(1, holdCount, holdTop, 0);
  ShowArea(2, downCount, holdTop - _itemSize * holdCount, kZoneHeader);

  const float lastBottom = _totalCount > 0 ? -RowY(_totalCount - 1) + _itemSize / 2.0f : 0;
  // With rows the first value is the larger; the second matters for an empty list, whose content
  // is 70 high.
  _rectTransform->SetHeight(std::max<float>(lastBottom + kBottomMargin, _itemSize * _totalCount + 70));
  // The player's row is scrolled to the top only if it lies beyond the first screen. Rank 20 gives
  // 110 * 19 = 2090. A rank of 0 stays at the top and highlights no row.
  const float self = _itemSize * std::max(selfindex - 1, 0);
  scroll->SetOffset({0, scroll->Viewport()->Size().y < self ? self : 0});
  // The base for counting passed rows, read after SetOffset because it depends on the offset.
  lastIndex = TopIndex();
}

void MedalMatchScrollView::ShowArea(int zone, int count, float top, float extra) {
  const Ref<Node> area = areaList.at(zone);
  area->SetActive(count > 0);
  area->SetHeight(_itemSize * count + extra);
  area->SetAnchoredPosition({0, top});
}

int MedalMatchScrollView::TopIndex() const {
  // Pulling the list past either end gives values outside the rows, hence the limits.
  const int top = static_cast<int>(scroll->Offset().y / _itemSize);
  return std::max(std::min(top, _totalCount - 1), 0);
}

int MedalMatchScrollView::LowestShown() const {
  int lowest = INT32_MAX;
  for (const Ref<MedalMatchCell> view : _showList) {
    if (view->node->IsActiveSelf()) lowest = std::min(lowest, view->index);
  }
  return lowest == INT32_MAX ? 0 : std::max(lowest, 0);
}

int MedalMatchScrollView::HighestShown() const {
  int highest = -1;
  for (const Ref<MedalMatchCell> view : _showList) {
    if (view->node->IsActiveSelf()) highest = std::max(highest, view->index);
  }
  return highest < 0 ? 0 : std::min(highest, _totalCount - 1);
}

void MedalMatchScrollView::OnScrollChange() {
  if (!scroll || _totalCount == 0) return;
  const int top = TopIndex();
  // One step for each row passed, so a fast scroll moves several views: from 19 to 21, the views
  // of rows 14 and 15 become rows 29 and 30.
  for (int step = lastIndex; step < top; ++step) ChangeMinItemToMax(top);
  for (int step = top; step < lastIndex; ++step) ChangeMaxItemToMin(top);
  lastIndex = top;
}

void MedalMatchScrollView::ChangeMinItemToMax(int top) {
  const int lowest = LowestShown(), highest = HighestShown();
  // Keeps two rows above the top one, so nothing moves up to top row 2, and stops once the last
  // row is shown. Lists of up to 15 rows therefore never move a view.
  if (top <= 2 || highest == _totalCount - 1) return;
  const auto view = std::ranges::find_if(_showList, Showing(lowest));
  if (view != _showList.end()) (*view)->Reload(highest + 1, cellDataDic[highest + 1], *this);
}

void MedalMatchScrollView::ChangeMaxItemToMin(int top) {
  const int lowest = LowestShown(), highest = HighestShown();
  // Mirrors the other direction: near the end the views stay put. With 50 rows nothing moves while
  // the top is 37 or more; at 36 the view of row 49 becomes row 34.
  if (lowest == 0 || top + _showCount - 2 >= _totalCount) return;
  const auto view = std::ranges::find_if(_showList, Showing(highest));
  if (view != _showList.end()) (*view)->Reload(lowest - 1, cellDataDic[lowest - 1], *this);
}

}  // namespace tovik
