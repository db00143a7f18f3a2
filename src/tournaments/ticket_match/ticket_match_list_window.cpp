#include "engine/ui/recycling_list.h"
#include "framework/framework.h"
#include "player/words/word.h"

namespace tovik {

/// One cash-out in the records.
class TicketMatchListItem final : public ListCell {
 public:
  void Reload(RecyclingList&, int index, Json) override { ScrollCell(index); }

  /// Draws row `index` of the records window's list; blank when it has no such row.
  void ScrollCell(int index);

 private:
  static constexpr int kInReview = 0, kPaid = 1, kDeclined = 2;

  void Bind(Binder& bind) override {
    bind("dateText", dateText);
    bind("emailText", emailText);
    bind("qqqText", qqqText);
    bind("desText", desText);
    bind("ppLogo", ppLogo);
  }

  Ref<Text> dateText, emailText, qqqText, desText;
  Ref<Node> ppLogo;
};
TOVIK_COMPONENT(TicketMatchListItem);

/// The cash-outs in the reply that it is shown with; without one, those that it showed last.
class TicketMatchListWindow final : public BaseWindow {
 public:
  static constexpr std::string_view resourceFile = "prefabs/hall_prefabs/ticket_match/ticket_list";

  /// None past the end.
  Json Row(int index) const { return index >= 0 && index < list->Count() ? list->Entry(index) : Json(); }

 private:
  void Bind(Binder& bind) override {
    BaseWindow::Bind(bind);
    bind("list", list);
    bind("empty", empty);
  }

  void OnShow(const Args& args) override {
    if (args.Has(0)) list->Setup(Json::ArrayOf(args.Get<Json>(0).Find("list").Items()));
    list->ScrollToRow(0);
    empty->SetActive(list->Count() == 0);
  }

  Ref<RecyclingList> list;
  Ref<Node> empty;
};
TOVIK_WINDOW(TicketMatchListWindow);

void TicketMatchListItem::ScrollCell(int index) {
  const auto window = GetWindow<TicketMatchListWindow>();
  const Json entry = window ? window->Row(index) : Json();
  if (!entry) {
    for (const Ref<Text> text : {dateText, emailText, desText}) text->SetText("");
    return;
  }
  dateText->SetText(entry.GetString("date") + " " + entry.GetString("time"));
  // Any other status shows neither, so that a recycled row keeps nothing of the one before.
  const int status = entry.GetInt("status");
  qqqText->SetActive(status == kPaid);
  qqqText->SetText(entry.GetString("money"));
  desText->SetActive(status == kInReview || status == kDeclined);
  desText->SetText(Word::GetWord(status == kDeclined ? "Ticket_btn5" : "RBC_ing"));
  ppLogo->SetActive(true);
  emailText->SetText(Word::Format("RBC_opt1", entry.GetString("email")));
}

}  // namespace tovik
