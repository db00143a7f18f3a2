#include "activities/quiz/quiz.h"
#include "ads/analytics/bi_client_log.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout.h"
#include "engine/ui/recycling_list.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "framework/constants/notices/activities.h"
#include "framework/constants/prop_codes.h"
#include "framework/constants/reward_codes.h"
#include "framework/framework.h"
#include "player/popup_queue/queued_window.h"
#include "player/props/prop_helper.h"
#include "player/words/word.h"
#include "shell/network/protocol_config.h"

namespace tovik {
namespace {

constexpr int kReward = 100;
constexpr int kFreeText = 1 + 1, kSingleChoice = 1;
/// The room for a question and its options, or its text box.
constexpr float kOptionsRoom = 380, kTextRoom = 365;
/// How long a sent answer may take before the player may send it again.
constexpr float kPatienceSeconds = 10;

/// A question of the server's list; none for one that cannot be shown.
struct Question {
  static std::optional<Question> From(const Json& entry) {
    if (!entry.IsObject() || !entry.Find("title").IsString()) return std::nullopt;
    Question question{entry.GetString("title"), entry.GetInt("type"), {}};
    if (question.type == kFreeText) return question;
    for (const Json& option : entry.Find("content").Items()) {
      if (option.IsString()) question.options.push_back(option.AsString());
    }
    if (question.options.empty()) return std::nullopt;
    return question;
  }

  std::string title;
  int type = 0;
  std::vector<std::string> options;
};

}  // namespace

/// One option of a choice question. Whether it is chosen is kept by the list, by index, so that it outlives the row.
class HallQuizItem final : public ListCell {
 private:
  void Bind(Binder& bind) override {
    bind("content", content);
    bind("toggleTarget", toggleTarget);
  }

  void Reload(RecyclingList& list, int index, Json entry) override {
    content->SetText(entry.IsString() ? entry.AsString() : "");
    const Ref<Toggle> toggle = node->Get<Toggle>();
    const Json chosen = list.sharedData["chosen"];
    toggle->onValueChanged.Clear();
    toggle->SetOnWithoutNotify(chosen.GetBool(index));
    toggleTarget->SetActive(toggle->IsOn());
    toggle->onValueChanged.Add(
        this, [this, chosen, index, single = list.sharedData.GetBool("single"), listNode = list.node](bool isOn) {
          toggleTarget->SetActive(isOn);
          if (single && isOn) {
            for (int i = 0; i < chosen.Size(); ++i) chosen.Set(i, i == index);
            listNode->Get<RecyclingList>()->Refresh();
          } else {
            chosen.Set(index, isOn);
          }
        });
  }

  Ref<Text> content;
  Ref<Node> toggleTarget;
};
TOVIK_COMPONENT(HallQuizItem);

/// The invitation. Its continue button leads to the questions.
class HallQuizStartWindow final : public QueuedWindow {
 public:
  static constexpr std::string_view resourceFile = "prefabs/hall_prefabs/Question/pupop_quiz";

 private:
  void Bind(Binder& bind) override {
    QueuedWindow::Bind(bind);
    bind("OnClickContinue", &HallQuizStartWindow::OnClickContinue);
  }

  void OnClickContinue() {
    // The popup queue waits for the end of the whole survey.
    PopupWindow("HallQuizAnswerWindow", KeepQueue());
    Close();
  }
};
TOVIK_WINDOW(HallQuizStartWindow);

/// Asks the server's questions one by one and sends the answers. Argument: what to call when the survey is over.
class HallQuizAnswerWindow final : public BaseWindow {
 public:
  static constexpr std::string_view resourceFile = "prefabs/hall_prefabs/Question/pupop_quizanswer";

 private:
  void Bind(Binder& bind) override {
    BaseWindow::Bind(bind);
    bind("questionTitle", title);
    bind("number", number);
    bind("options", InfinityView);
    bind("options", scrollNode);
    bind("edit", edit);
    bind("edit", input);
    bind("OnClickContinue", &HallQuizAnswerWindow::OnClickContinue);
  }

  void OnShow(const Args& args) override {
    onOver = args.GetOr<Callback<>>(0, {});
    topList.clear();
    totalIndex = 0;
    answers = Json::Object();
    index = 0;
    InfinityView->SetActive(false);
    edit->SetActive(false);
    title->SetText("");
    number->SetText("");
    ShowLoading();
    Listen(ProtocolConfig::NoticeOf("tool_get_quiz"), &HallQuizAnswerWindow::GetQuizList);
    Request("tool_get_quiz");
  }

  void OnClose() override {
    if (onOver) std::exchange(onOver, nullptr)();
  }

  void GetQuizList(const Json& reply) {
    RemoveListener(ProtocolConfig::NoticeOf("tool_get_quiz"), this);
    HideLoading();
    const Json list = reply.Find("question_list");
    if (reply.GetInt("code") != 0 || !list.IsArray()) {
      ShowToast(Word::GetWord("Quiz_unavailable"));
      return Close();
    }
    for (const Json& entry : list.Items()) {
      if (const std::optional<Question> question = Question::From(entry)) topList.push_back(*question);
    }
    totalIndex = static_cast<int>(topList.size());
    NextPage(index);
  }

  void NextPage(int n) {
    InfinityView->SetOffset({});
    input->SetText("");
    InfinityView->Setup(Json::Array());
    if (totalIndex <= 0) return Submit();
    --totalIndex;

    const Question& question = topList[n];
    const bool isFreeText = question.type == kFreeText;
    InfinityView->SetActive(!isFreeText);
    edit->SetActive(isFreeText);
    title->SetText(fmt::format("{}.{}", n + 1, question.title));
    number->SetText(fmt::format("{}/{}", n + 1, topList.size()));
    const float titleHeight = title->PreferredHeight();
    Layout::Force(title->node->Parent());
    if (isFreeText) return edit->SetSize({edit->Size().x, kTextRoom - titleHeight});

    scrollNode->SetSize({scrollNode->Size().x, kOptionsRoom - titleHeight});
    const Json chosen = Json::Array();
    for (size_t i = 0; i < question.options.size(); ++i) chosen.Add(false);
    InfinityView->sharedData = Json::Object({{"single", question.type == kSingleChoice}, {"chosen", chosen}});
    InfinityView->Setup(Json::ArrayOf(question.options));
  }

  void Submit() {
    if (patience.IsPending()) return;
    ShowLoading();
    patience = After(kPatienceSeconds, [this] { OnSubmitted(Json::Object({{"code", -1}})); });
    Request("tool_submit_quiz", Json::Object({{"result", answers.Dump()}}), this, &HallQuizAnswerWindow::OnSubmitted);
  }

  void OnSubmitted(const Json& reply) {
    if (!patience.IsPending()) return;
    patience.Cancel();
    HideLoading();
    if (reply.GetInt("code") != 0) return ShowToast(Word::GetWord("Quiz_not_sent"));
    PopupWindow("HallQuizFinish", std::exchange(onOver, nullptr));
    Close();
  }

  void OnClickContinue() {
    // After a refused submit every question has its answer, and the button sends them again.
    if (index >= std::ssize(topList)) return Submit();
    const Question& question = topList[index];
    Json answer;
    if (question.type == kFreeText) {
      answer = Json(input->GetText());
    } else {
      const Json chosen = InfinityView->sharedData["chosen"];
      answer = Json::Array();
      for (int i = 0; i < std::ssize(question.options); ++i) {
        if (chosen.GetBool(i)) answer.Add(question.options[i]);
      }
      if (answer.Size() == 0) return;
    }
    answers.Set(std::to_string(index + 1), Json::Array({answer}));
    NextPage(++index);
  }

  Ref<Text> title, number;
  Ref<RecyclingList> InfinityView;
  Ref<Node> scrollNode, edit;
  Ref<InputField> input;
  std::vector<Question> topList;
  Json answers;
  /// The questions not yet shown, and the one on show.
  int totalIndex = 0, index = 0;
  Timer patience;
  Callback<> onOver;
};
TOVIK_WINDOW(HallQuizAnswerWindow);

/// The thanks. Closing it, by any means, grants the reward and ends the invitation. Argument: what to call then.
class HallQuizFinish final : public BaseWindow {
 public:
  static constexpr std::string_view resourceFile = "prefabs/hall_prefabs/Question/pupop_quizfinish";

 private:
  void OnShow(const Args& args) override { onOver = args.GetOr<Callback<>>(0, {}); }

  void OnClose() override {
    PropHelper::ChangePropCount(KvConst::PROP_ID::COIN, kReward, KvConst::PROP_FROM::QUIZ);
    BIClientLog::LIVE_COIN_DETAIL("pro_coins", "question_survey", kReward);
    Quiz::EndInvitation();
    SendNotification(NOTICE_ACTIVITY_INFO_CHANGE, false);
    if (onOver) std::exchange(onOver, nullptr)();
  }

  Callback<> onOver;
};
TOVIK_WINDOW(HallQuizFinish);

}  // namespace tovik
