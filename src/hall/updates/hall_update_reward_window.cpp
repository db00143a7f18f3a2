#include "ads/analytics/bi_client_log.h"
#include "engine/ui/layout.h"
#include "framework/constants/codes.h"
#include "framework/constants/reward_codes.h"
#include "framework/framework.h"
#include "player/document/user_info_model.h"
#include "player/popup_queue/queued_window.h"
#include "player/props/prop_helper.h"

namespace tovik {
namespace {

constexpr int kShownEvent = 202491157, kClaimEvent = 202491158, kClaimedEvent = 202491159;
constexpr int kMostInOneRow = 4;
constexpr float kCellWidth = 140, kGap = 8;

/// Seven or nine gifts fill two rows column by column, and the lower row moves half a cell to the right, between
/// the cells above it.
struct Stagger {
  int count;
  float shift;
};
constexpr Stagger kStaggers[] = {{7, 60}, {9, 45}};

std::vector<PropInfo> ReadRewards(const Json& list) {
  auto rewards = PropInfo::ListFromJson(list, KvConst::PROP_FROM::UPDATE_REWARD);
  if (!std::ranges::all_of(rewards, &PropInfo::IsValidReward)) throw std::invalid_argument("bad reward");
  return rewards;
}

}  // namespace

/// Hands over the gift for having updated the game. It closes by itself when there is nothing sound to give.
class HallUpdateRewardWindow final : public QueuedWindow {
 public:
  static constexpr std::string_view resourceFile = "prefabs/hall_prefabs/hall_update_reward";

 private:
  void Bind(Binder& bind) override {
    QueuedWindow::Bind(bind);
    bind("updateText", updateText);
    bind("layout", layout);
    bind("OnClickClaimBtn", &HallUpdateRewardWindow::OnClickClaimBtn);
  }

  void OnShow(const Args&) override {
    _userModel = &UserInfoModel::Instance();
    const Json config = _userModel->GetValue("server", "update_reward_config", "config");
    try {
      if (!config.IsObject()) throw std::invalid_argument("no config");
      _rewards = config.Find("reward");
      _props = ReadRewards(_rewards);
    } catch (const std::invalid_argument& error) {
      return GiveUp(fmt::format("error::{}", error.what()));
    }
    if (_props.empty()) return GiveUp("zero");
    _biRewards.clear();
    for (const PropInfo& prop : _props)
      _biRewards.emplace_back(fmt::format("{}_{}_{}", prop.propId, prop.count, prop.seconds));

    updateText->SetText(config.GetString("word"));
    const int count = static_cast<int>(_props.size());
    const auto* stagger = std::ranges::find(kStaggers, count, &Stagger::count);
    const bool isStaggered = stagger != std::end(kStaggers);
    const int columns = count <= kMostInOneRow && !isStaggered ? count : (count + 1) / 2;
    layout->SetColumns(columns);
    layout->SetSpacing({kGap, kGap});
    layout->SetAlignment({isStaggered ? 0.f : 0.5f, 0.5f});
    layout->SetEnabled(true);
    layout->node->DestroyChildren();
    std::vector<Ref<Node>> slots;
    for (int i = 0; i < count; ++i) slots.push_back(Instantiate(propObj, layout->node));
    _propList.clear();
    for (int i = 0; i < count; ++i) {
      const Ref<Node> cell = slots[isStaggered ? i % 2 * columns + i / 2 : i];
      if (isStaggered) Narrow(cell, 2 * stagger->shift - kGap);
      PropHelper::AddPropToBlockNode(cell->Child(0), _props[i]);
      _propList.push_back(cell);
    }
    if (isStaggered) {
      After(0, [this, shift = stagger->shift] {
        Layout::Force(layout->node);
        layout->SetEnabled(false);
        for (size_t i = 1; i < _propList.size(); i += 2) {
          _propList[i]->SetLocalX(_propList[i]->LocalPosition().x + shift);
        }
      });
    }
    BIClientLog::BI_COMMON(kShownEvent, _biRewards);
  }

  /// So that the cells' pitch is twice the lower row's shift.
  static void Narrow(Ref<Node> cell, float width) {
    const float scale = width / kCellWidth;
    cell->SetSize({width, cell->Size().y * scale});
    cell->Child(0)->SetScale(scale);
  }

  void GiveUp(const std::string& reason) {
    node->SetAlpha(0);
    After(0, [this, reason] {
      BIClientLog::BI_COMMON(kShownEvent, {reason});
      Close();
    });
  }

  void OnClickClaimBtn() {
    if (!IsShow() || _props.empty()) return;
    BIClientLog::BI_COMMON(kClaimEvent, _biRewards);
    PropHelper::GainAll(_props, "update_reward", "update_reward_");
    _userModel->SetUpdateRewardStatus(KvConst::UpdateRewardStatus::Received);
    _userModel->UpdateRewardToServer();
    BIClientLog::BI_COMMON(kClaimedEvent, _biRewards);
    Close();
  }

  Ref<Text> updateText;
  /// The template of one gift's cell.
  static constexpr std::string_view propObj = "update_reward_cell";
  Ref<Layout> layout;
  std::vector<PropInfo> _props;
  /// The gifts' cells, in the order of the gifts.
  std::vector<Ref<Node>> _propList;
  /// The gifts as the server wrote them.
  Json _rewards;
  UserInfoModel* _userModel = nullptr;
  /// One text a gift for the records: its prop, count and seconds.
  std::vector<BIValue> _biRewards;
};

TOVIK_WINDOW(HallUpdateRewardWindow);

}  // namespace tovik
