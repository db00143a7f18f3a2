#include "engine/ui/recycling_list.h"
#include "framework/framework.h"
#include "player/words/word.h"

namespace tovik {

/// One cash-out in the records.
class TicketMatchListItem final : public ListCell {
 public:
  void Reload(RecyclingList&, int, Json entry) override {
    const int status = entry.GetInt("status");
    dateText->SetText(entry.GetString("date") + " " + entry.GetString("time"));
    emailText->SetText(Word::Format("RBC_opt1", entry.GetString("email")));
    qqqText->SetActive(status == kPaid);
    qqqText->SetText(entry.GetString("money"));
    desText->SetActive(status == kInReview || status == kDeclined);
    desText->SetText(Word::GetWord(status == kDeclined ? "Ticket_btn5" : "RBC_ing"));
  }

 private:
  static constexpr int kInReview = 0, kPaid = 1, kDeclined = 2;

  void Bind(Binder& bind) override {
    bind("dateText", dateText);
    bind("emailText", emailText);
    bind("qqqText", qqqText);
    bind("desText", desText);
  }

  Ref<Text> dateText, emailText, qqqText, desText;
};
TOVIK_COMPONENT(TicketMatchListItem);

/// The cash-outs in the reply that it is shown with; without one, those that it showed last.
class TicketMatchListWindow final : public BaseWindow {
 public:
  static constexpr std::string_view resourceFile = "prefabs/hall_prefabs/ticket_match/ticket_list";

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

}  // namespace tovik
