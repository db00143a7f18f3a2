#include "engine/storage/store.h"
#include "engine/ui/input_field.h"
#include "framework/constants/skin_codes.h"
#include "framework/constants/store_keys.h"
#include "framework/framework.h"
#include "framework/text/filter_sensitive_words.h"
#include "player/words/word.h"
#include "shell/play_time/anti_addiction.h"

namespace tovik {

/// Takes a name and an ID number for the real-name check.
class HallCertificationWindow final : public BaseWindow {
 public:
  static constexpr std::string_view resourceFile = "prefabs/hall_prefabs/pupop_certification";
  static constexpr std::string_view resourceSkin = KvConst::ABStrategyType::ViewSkin;

 private:
  static constexpr int kMinNameLength = 2, kIdLength = 18;

  static int Length(std::string_view text) {
    return std::ranges::count_if(text, [](char byte) { return (byte & 0xc0) != 0x80; });
  }

  void Bind(Binder& bind) override {
    BaseWindow::Bind(bind);
    bind("desc", desc);
    bind("nameInputField", nameInputField);
    bind("idInputField", idInputField);
    bind("OnClickSubmit", &HallCertificationWindow::OnClickSubmit);
  }

  void OnShow(const Args&) override {
    desc->SetText(Word::Format("RealName_rules", Store::GetInt(KvConst::ANTIADDICTION_LIMIT_TIME)));
  }

  void OnClickSubmit() {
    const std::string &name = nameInputField->GetText(), &id = idInputField->GetText();
    if (Length(name) < kMinNameLength || FilterSensitiveWords::IsContainSensitiveWords(name) ||
        Length(id) != kIdLength) {
      return ShowToast(Word::GetWord("Setting_certi1"));
    }
    AntiAddiction::CheckRealName(id, name);
    Close();
  }

  void OnClose() override {
    if (!isCertifacateSuccess && AntiAddiction::antiAddictionData.GetBool("isLimited")) {
      AntiAddiction::showAntiAddictionInfo();
    } else {
      AntiAddiction::ResumeLevelIntro();
    }
  }

  Ref<Text> desc;
  Ref<InputField> nameInputField, idInputField;
  /// The check's answer comes after the window has closed at the submit, so this stays false here; a later answer
  /// is taken by the play-time limit itself.
  bool isCertifacateSuccess = false;
};

TOVIK_WINDOW(HallCertificationWindow);

}  // namespace tovik
