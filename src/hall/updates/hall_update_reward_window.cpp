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

std::vector<PropInfo> ReadRewards(const Json& config) {
  if (!config.IsObject()) throw std::invalid_argument("no config");
  auto rewards = PropInfo::ListFromJson(config.Find("reward"), KvConst::PROP_FROM::UPDATE_REWARD);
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
    const Json config = UserInfoModel::Instance().GetValue("server", "update_reward_config", "config");
    try {
      props = ReadRewards(config);
    } catch (const std::invalid_argument& error) {
      return GiveUp(fmt::format("error::{}", error.what()));
    }
    if (props.empty()) return GiveUp("zero");

    updateText->SetText(config.GetString("word"));
    const int count = static_cast<int>(props.size());
    const auto* stagger = std::ranges::find(kStaggers, count, &Stagger::count);
    const bool isStaggered = stagger != std::end(kStaggers);
    const int columns = count <= kMostInOneRow && !isStaggered ? count : (count + 1) / 2;
    layout->SetColumns(columns);
    layout->SetSpacing({kGap, kGap});
    layout->SetAlignment({isStaggered ? 0.f : 0.5f, 0.5f});
    layout->SetEnabled(true);
    layout->node->DestroyChildren();
    std::vector<Ref<Node>> slots;
    for (int i = 0; i < count; ++i) slots.push_back(Instantiate("update_reward_cell", layout->node));
    propList.clear();
    for (int i = 0; i < count; ++i) {
      const Ref<Node> cell = slots[isStaggered ? i % 2 * columns + i / 2 : i];
      if (isStaggered) Narrow(cell, 2 * stagger->shift - kGap);
      PropHelper::AddPropToBlockNode(cell->Child(0), props[i]);
      propList.push_back(cell);
    }
    if (isStaggered) {
      After(0, [this, shift = stagger->shift] {
        Layout::Force(layout->node);
        layout->SetEnabled(false);
        for (size_t i = 1; i < propList.size(); i += 2) propList[i]->SetLocalX(propList[i]->LocalPosition().x + shift);
      });
    }
    Log(kShownEvent);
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
    if (!IsShow() || props.empty()) return;
    Log(kClaimEvent);
    PropHelper::GainAll(props, "update_reward", "update_reward_");
    UserInfoModel::Instance().SetUpdateRewardStatus(KvConst::UpdateRewardStatus::Received);
    UserInfoModel::Instance().UpdateRewardToServer();
    Log(kClaimedEvent);
    Close();
  }

  void Log(int event) const {
    std::vector<BIValue> rewards;
    for (const PropInfo& prop : props)
      rewards.emplace_back(fmt::format("{}_{}_{}", prop.propId, prop.count, prop.seconds));
    BIClientLog::BI_COMMON(event, rewards);
  }

  Ref<Text> updateText;
  Ref<Layout> layout;
  std::vector<PropInfo> props;
  /// The gifts' cells, in the order of the gifts.
  std::vector<Ref<Node>> propList;
};

TOVIK_WINDOW(HallUpdateRewardWindow);

}  // namespace tovik
