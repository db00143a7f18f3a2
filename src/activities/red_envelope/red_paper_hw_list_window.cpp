/*
 * Shows the withdrawal records that the config model holds, one row for each, or a placeholder
 * when there are none. The window gives the list only a row count; each row then fetches its own
 * record from the model by index. Nothing here requests records, so the window shows what the
 * model has when it opens. Rows are reused, so they are blanked both when recycled and before they
 * are filled.
 */
#include "activities/red_envelope/red_envelope.h"
#include "engine/ui/recycling_list.h"
#include "framework/framework.h"
#include "player/words/word.h"

namespace tovik {

/// One withdrawal in the records. A reused row shows nothing of the one that it showed before.
class RedPaperHwListItem final : public ListCell {
 public:
  void Reload(RecyclingList&, int index, Json) override { ScrollCell(index); }
  void OnRecycled() override {
    RecycleSlef();
    RestText();
  }

 private:
  void OnCreate() override { Init(); }
  /// The list moves and sizes the row through its node.
  void Init() { cellNode = node; }
  void RecycleSlef() {}

  void Bind(Binder& bind) override {
    bind("_dateText", dateText);
    bind("_emailText", emailText);
    bind("_desText", desText);
    bind("ppLogo", ppLogo);
    bind("amLogo", amLogo);
  }

  void ScrollCell(int index) {
    // Blanking first matters because the code below may return early or set only some of the
    // fields.
    RestText();
    const Json record = RedEnvelope::Model().WithdrawRecordList().Find(index);
    if (!record.IsObject()) return;
    dateText->SetText(record.GetString("date") + " " + record.GetString("time"));
    const std::string account = record.GetString("account_type");
    // Any other account type leaves the email line empty and both logos hidden, as RestText set
    // them.
    if (account == "paypal" || account == "amazon") {
      emailText->SetText(Word::Format(account == "paypal" ? "RBC_opt1" : "RBC_opt2", record.GetString("email")));
      ppLogo->SetActive(account == "paypal");
      amLogo->SetActive(account == "amazon");
    }
    // Until the record's status is true, a fixed word stands in place of its own text.
    desText->SetText(record.GetBool("status") ? record.GetString("qqq") : Word::GetWord("RBC_ing"));
  }

  void RestText() {
    for (const Ref<Text>& text : {dateText, emailText, desText}) text->SetText("");
    ppLogo->SetActive(false);
    amLogo->SetActive(false);
  }

  Ref<Text> dateText, emailText, desText;
  Ref<Node> ppLogo, amLogo, cellNode;
};
TOVIK_COMPONENT(RedPaperHwListItem);

/// The withdrawals as the records were fetched last.
class RedPaperHwListWindow final : public BaseWindow {
 public:
  static constexpr std::string_view resourceFile = "prefabs/hall_prefabs/redbag_hw/Redbaghw_list";

 private:
  void Bind(Binder& bind) override {
    BaseWindow::Bind(bind);
    bind("_verticalScrollRect", list);
    bind("empty", empty);
    bind("OnClickCloseBtn", &RedPaperHwListWindow::OnClickCloseBtn);
  }

  void OnShow(const Args&) override {
    const Json records = RedEnvelope::Model().WithdrawRecordList();
    // Anything but an array counts as no records, which gives 0 rows and shows the placeholder.
    list->Setup(records.IsArray() ? records.Size() : 0);
    list->ScrollToRow(0);
    // Read after Setup, which sets the count.
    empty->SetActive(list->Count() == 0);
  }

  void OnClickCloseBtn() { Close(); }

  Ref<RecyclingList> list;
  Ref<Node> empty;
};
TOVIK_WINDOW(RedPaperHwListWindow);

}  // namespace tovik
