#include "hall/daily_reward/daily_reward_cell.h"

#include "engine/templates/binder.h"
#include "engine/ui/text.h"
#include "player/props/prop_helper.h"
#include "player/words/word.h"

namespace tovik {
namespace {

std::string DayCaption(int day) { return Word::Format("SQ30day_ads_tit", day); }

}  // namespace

TOVIK_COMPONENT(DailyRewardCell);

void DailyRewardCell::Bind(Binder& bind) {
  bind("greenBg", greenBg);
  bind("brownBg", brownBg);
  bind("whiteBg", whiteBg);
  bind("nodeProp", nodeProp);
  bind("yes_check", yesCheck);
  bind("redbag_icon", redbagIcon);
  bind("unknownBox", unknownBox);
  bind("blue_box", blueBox);
  bind("days_label", daysLabel);
}

void DailyRewardCell::ShowFuture(int day) { SetLook(whiteBg, DayCaption(day)); }

void DailyRewardCell::ShowToday() { SetLook(greenBg, Word::GetWord("Word_today")); }

void DailyRewardCell::ShowPast(int day) { SetLook(brownBg, DayCaption(day)); }

void DailyRewardCell::ShowNext() {
  SetLook(greenBg, Word::GetWord("Daily_reward_tomorrow"));
  blueBox->SetActive(true);
}

void DailyRewardCell::SetReward(const PropInfo& reward) {
  if (reward.IsValidReward()) PropHelper::AddPropToBlockNode(nodeProp, reward);
}

void DailyRewardCell::SetLook(Ref<Node> background, std::string_view caption) {
  for (const Ref<Node> look : {greenBg, brownBg, whiteBg}) look->SetActive(look == background);
  unknownBox->SetActive(background == whiteBg);
  yesCheck->SetActive(background == brownBg);
  blueBox->SetActive(false);
  daysLabel->SetText(caption);
}

}  // namespace tovik
