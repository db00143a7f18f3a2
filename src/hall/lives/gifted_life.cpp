#include "hall/lives/gifted_life.h"

#include "ads/analytics/bi_client_log.h"
#include "player/document/user_info_model.h"
#include "player/words/word.h"

namespace tovik {
namespace {

constexpr char kFromTeam[] = "help";

}  // namespace

void GiftedLife::Remove(int index, std::string_view place) {
  UserInfoModel& user = UserInfoModel::Instance();
  if (index < 0 || index >= user.LiveList().Size()) return;
  const GiftedLife life(user.LiveList()[index]);
  BIClientLog::GET_LIVES(life.Type(), life.ReportedGiver().append(place));
  user.LiveList().Remove(index);
  user.Save();
}

std::string GiftedLife::ReportedGiver() const {
  if (Type() == kFromTeam) return entry.GetString("from_user_info", "name");
  if (Type() == "DAILY_REWARD") return Word::GetWord("Lives_bar_title2");
  return Type() == "STAR_CHEST" ? Word::GetWord("Lives_bar_title") : "";
}

std::string GiftedLife::Giver() const {
  const std::string named = ReportedGiver();
  if (!named.empty() || Type() == kFromTeam) return named;
  return Word::GetWord(Type().starts_with("Month_chest") ? "SQ30day_title" : "Hb_lives");
}

std::string GiftedLife::Message() const {
  return Word::GetWord(Type() == kFromTeam ? "Lives_bar_stn" : "Lives_bar_stn2");
}

}  // namespace tovik
