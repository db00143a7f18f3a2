#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/constants/prop_codes.h"
#include "framework/framework.h"
#include "level_screens/props/level_props.h"
#include "player/popup_queue/queued_window.h"
#include "player/props/prop_helper.h"
#include "player/words/word.h"

namespace tovik {

/// Presents a prop that has just been unlocked, and gives a few of it once. Its argument is the prop's name: "Hammer",
/// "Glove", "Anvil" or "Shuffle".
class GamePropWindow final : public QueuedWindow {
 public:
  static constexpr std::string_view resourceFile = "prefabs/hall_prefabs/pupop_prop";

  /// The gift is not lost by leaving this way.
  void OnBackKey() override { OnChangeProp(); }
  /// Gives 4 of the prop of that name, once for each opening. Another name gives nothing.
  void OnChangeProp(std::string_view name);

 private:
  static constexpr int kGift = 4;
  static constexpr float kPictureScale = 1.3f, kWidePictureScale = 1.2f;

  void Bind(Binder& bind) override;
  void OnShow(const Args& args) override;
  /// The claim: gives the prop shown and closes.
  void OnChangeProp();

  Ref<Image> hammerSpr;
  Ref<Text> propName, content;
  /// The prop shown, if any.
  const LevelProp* gift = nullptr;
  bool isGiven = false;
};

TOVIK_WINDOW(GamePropWindow);

void GamePropWindow::Bind(Binder& bind) {
  QueuedWindow::Bind(bind);
  bind("hammerSpr", hammerSpr);
  bind("propName", propName);
  bind("content", content);
  bind("OnChangeProp", static_cast<void (GamePropWindow::*)()>(&GamePropWindow::OnChangeProp));
}

void GamePropWindow::OnShow(const Args& args) {
  const auto prop = std::ranges::find(kLevelProps, args.GetOr<std::string>(0, ""), &LevelProp::name);
  gift = prop != kLevelProps.end() ? &*prop : nullptr;
  isGiven = false;
  hammerSpr->node->SetScale(kPictureScale);
  if (gift) {
    propName->SetText(Word::GetWord(gift->nameWord));
    content->SetText(Word::GetWord(fmt::format("NewProp_{}_stn", gift->wordStem)));
    hammerSpr->SetSprite(fmt::format("prop_{}", gift->key));
    const bool isWide = gift->id == KvConst::PROP_ID::GLOVE || gift->id == KvConst::PROP_ID::ANVIL;
    if (isWide) hammerSpr->node->SetScale(kWidePictureScale);
  }
  hammerSpr->SetNativeSize();
}

void GamePropWindow::OnChangeProp(std::string_view name) {
  const auto prop = std::ranges::find(kLevelProps, name, &LevelProp::name);
  if (prop == kLevelProps.end() || std::exchange(isGiven, true)) return;
  PropHelper::CheckAndChangePropCount(prop->id, kGift);
}

void GamePropWindow::OnChangeProp() {
  if (gift) OnChangeProp(gift->name);
  Close();
}

}  // namespace tovik
