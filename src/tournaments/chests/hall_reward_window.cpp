#include "ads/analytics/bi_client_log.h"
#include "framework/constants/reward_codes.h"
#include "framework/constants/skin_codes.h"
#include "framework/framework.h"
#include "hall/home/home_gifts.h"
#include "player/chests/chest_helper.h"
#include "player/document/user_info_model.h"
#include "player/popup_queue/queued_window.h"
#include "player/props/prop_helper.h"
#include "tournaments/chests/opened_chest.h"

namespace tovik {
namespace {

constexpr float kIconSize = 100;
constexpr Vec2 kLowerRight{1, 0};
constexpr char kLogSource[] = "returnback_package";
constexpr char kLogPropSource[] = "returnback_package_";
/// Where the titles of the two gifts stand among `AllTitles`.
constexpr size_t kReturnTitle = 1, kServiceTitle = 3;

}  // namespace

/// Hands over a gift of the server. It is shown with the gift's source and with "returning" or "cs". The claim is
/// marked in the save before it is confirmed, so a lost confirmation never grants a gift twice.
class HallRewardWindow final : public QueuedWindow {
 public:
  static constexpr std::string_view resourceFile = "prefabs/hall_prefabs/hall_home_reward";
  static constexpr std::string_view resourceSkin = KvConst::ABStrategyType::ViewSkin;

 private:
  void Bind(Binder& bind) override;
  void OnCreate() override;
  void OnShow(const Args& args) override;
  void OnClickBtn();

  bool IsService() const { return typeModel == "cs"; }
  const char* GiftKey() const { return IsService() ? HomeGifts::kServiceGift : HomeGifts::kReturningGift; }
  Json Gift() const { return userModel().Data().Ensure(GiftKey()); }
  static UserInfoModel& userModel() { return UserInfoModel::Instance(); }

  KvConst::PROP_FROM type = {};
  /// "returning" or "cs".
  std::string typeModel;
  std::vector<PropInfo> props;
  /// The window's titles, of which this one shows the gifts' two.
  std::vector<Ref<Node>> AllTitles;
  Ref<Node> titleReturn, titleCS, cellParent;
  /// The reward cells; the first is `nodeProp`.
  std::vector<Ref<Node>> propList;
  Ref<Node> nodeProp;
};
TOVIK_WINDOW(HallRewardWindow);

void HallRewardWindow::Bind(Binder& bind) {
  QueuedWindow::Bind(bind);
  bind.Children("AllTitles", AllTitles);
  bind("propList", cellParent);
  bind("OnClickBtn", &HallRewardWindow::OnClickBtn);
}

void HallRewardWindow::OnCreate() {
  QueuedWindow::OnCreate();
  titleCS = AllTitles.at(kServiceTitle);
  titleReturn = AllTitles.at(kReturnTitle);
}

void HallRewardWindow::OnShow(const Args& args) {
  if (!args.Has(0) || IsShow()) return;
  type = args.Get<KvConst::PROP_FROM>(0);
  typeModel = args.Get<std::string>(1);
  const bool isService = IsService();
  titleCS->SetActive(isService);
  titleReturn->SetActive(!isService);
  props = isService ? ChestHelper::GetServiceChestReward(Gift().Find("config")) : ChestHelper::GetChestReward(type);

  PropLook look{.width = kIconSize, .height = kIconSize};
  if (isService) look.alignment = kLowerRight;
  for (const PropInfo& prop : props) {
    const Ref<Node> cell = propList.emplace_back(Instantiate("hall_home_reward_cell", cellParent));
    PropHelper::AddPropToBlockNode(cell->FindDeep("nodeProp"), prop, look);
  }
  nodeProp = propList.empty() ? nullptr : propList.front();
}

void HallRewardWindow::OnClickBtn() {
  if (!IsShow()) return;
  for (const PropInfo& prop : props) {
    PropHelper::LogGain(prop, kLogSource, kLogPropSource);
    PropHelper::ChangePropCount(prop.propId, prop.count, type, prop.seconds, prop.imgId);
  }
  AnnounceGains(props);

  const Json gift = Gift();
  if (IsService()) {
    gift.Set("config", Json::Null());
  } else {
    BIClientLog::HALL_RETURN_GIFT_GET(gift.GetInt("id"), gift.GetString("sn"));
    gift.Set("sn", "");
  }
  gift.Set("reward", true);
  userModel().Save();
  HomeGifts::ConfirmIfOwed(GiftKey());
  if (IsService()) BIClientLog::HALL_CS_GIFT_GET(gift.GetInt("id"));
  Close();
}

}  // namespace tovik
