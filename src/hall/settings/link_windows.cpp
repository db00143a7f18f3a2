// Two small windows that lead to the game's web pages.

#include "engine/ui/text.h"
#include "framework/constants/kv_const.h"
#include "framework/framework.h"
#include "player/widgets/web_page.h"
#include "player/words/word.h"

namespace tovik {

/// A window whose buttons open an address of the settings and close it.
class LinkWindow : public BaseWindow {
 protected:
  void Bind(Binder& bind) override {
    BaseWindow::Bind(bind);
    bind("OpenPage", &LinkWindow::OpenPage);
  }

  void OpenPage(const std::string& setting) {
    WebPage::Open(setting);
    Close();
  }
};

/// The game's version, its terms and its privacy policy.
class HallAboutUsWindow final : public LinkWindow {
 public:
  static constexpr std::string_view resourceFile = "prefabs/hall_prefabs/pupop_PrivacyPolicy";

 private:
  void Bind(Binder& bind) override {
    LinkWindow::Bind(bind);
    bind("version", version);
    bind.Optional("announce", announce);
    bind("OnClickTermsBtn", &HallAboutUsWindow::OnClickTermsBtn);
    bind("OnClickPolicyBtn", &HallAboutUsWindow::OnClickPolicyBtn);
  }
  void OnShow(const Args&) override {
    version->SetText(Word::Format("AU_version", KvConst::Version));
    if (announce) announce->SetActive(false);
  }
  void OnClickTermsBtn() { OpenPage("terms_url"); }
  void OnClickPolicyBtn() { OpenPage("privacy_url"); }

  Ref<Text> version;
  Ref<Node> announce;
};

/// Invites the player to the game's community page.
class FKLikeWindow final : public LinkWindow {
 public:
  static constexpr std::string_view resourceFile = "prefabs/hall_prefabs/pupop_FKLike";

 private:
  void Bind(Binder& bind) override {
    LinkWindow::Bind(bind);
    bind("OnClickLikeBtn", &FKLikeWindow::OnClickLikeBtn);
  }
  void OnClickLikeBtn() { OpenPage("social_url"); }
};

TOVIK_WINDOW(HallAboutUsWindow);
TOVIK_WINDOW(FKLikeWindow);

}  // namespace tovik
