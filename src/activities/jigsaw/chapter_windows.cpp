/*
 * Shows the picture chapters: the list with its cards, the animation that reveals a finished
 * picture, and the hall's way in. `ChapterWindow` gathers the document's chapters into an array
 * for a recycling list, and each card takes its entry in `Reload`. A tap on a locked card opens
 * the jigsaw if the current one belongs to that chapter, and otherwise explains itself with a
 * toast. `UnlockAniWindow` and `ChapterView` both lead on to the list.
 */
#include "activities/jigsaw/chapters.h"
#include "activities/jigsaw/decoration_random.h"
#include "ads/analytics/bi_client_log.h"
#include "engine/render/material.h"
#include "engine/ui/image.h"
#include "engine/ui/recycling_list.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "framework/framework.h"
#include "player/document/user_info_model.h"
#include "player/hall_facade/hall_facade.h"
#include "player/jigsaw/jigsaw_model.h"
#include "player/words/word.h"
#include "rules/resources/resource_manager.h"

namespace tovik {
namespace {

constexpr float kMaxTilt = 3;
constexpr Color kLockedTint{0.5f, 0.5f, 0.5f, 1};
constexpr std::string_view kGreyMaterial = "common/material/UI_Gray";

}  // namespace

/// The player's picture pages. Closing it lets the hall go on with its popups.
class ChapterWindow final : public BaseWindow {
 public:
  static constexpr std::string_view resourceFile = "prefabs/hall_prefabs/hall_map_episode";

  /// Lets the hall go on, unless one of its popups is still showing itself.
  void OnClickReturnBtn() override {
    HallFacade::DoNextTask(false);
    Close();
  }

 private:
  void Bind(Binder& bind) override {
    BaseWindow::Bind(bind);
    bind("scroll", list);
  }
  void OnShow(const Args&) override {
    Json entries = Json::Array();
    for (const auto& [key, chapter] : UserInfoModel::Instance().Server().Find("chapterData").Members()) {
      // Members that aren't objects are left out, so that each card gets an entry with fields to
      // read.
      if (chapter.IsObject()) entries.Add(chapter);
    }
    list->Setup(entries);
  }

  Ref<RecyclingList> list;
};
TOVIK_WINDOW(ChapterWindow);

/// One chapter's card: its picture, grey while locked, its title and how many of its pieces are revealed. Each card
/// made is dressed in one of the decorations' arrangements.
class ChapterActiveWindow final : public ListCell {
  void OnCreate() override { decorations.Fill(node); }
  // The arrangement is picked once per card and `Reload` doesn't touch it, so a recycled card
  // keeps its decorations when it takes another chapter.
  void OnFirstFrame() override { decorations.ShowAny(); }

  void Bind(Binder& bind) override {
    bind("map_content", map_content);
    bind("center_image", center_image);
    bind("top_image", top_image);
    bind("barProgress", barProgress);
    bind("slider_num", slider_num);
    bind("title_lable", title_lable);
    bind("lockIcon", lockIcon);
    bind("OnClickImageBtn", &ChapterActiveWindow::OnClickImageBtn);
  }

  void Reload(RecyclingList&, int, Json entry) override {
    // Stored before the test, so that `OnClickImageBtn` can ignore taps on a card whose entry is
    // of another type.
    type = entry.GetString("type");
    if (type != "active") return;
    // Only z is drawn anew, between -3 and 3, at each load; x and y keep their values. The same
    // chapter may therefore lean differently after scrolling away and back.
    map_content->SetRotation(
        {map_content->Rotation().x, map_content->Rotation().y, CosmeticRandom().Float(-kMaxTilt, kMaxTilt)});
    if (const auto picture = Chapters::Picture(entry)) center_image->SetSprite(*picture);
    barNum = entry.GetInt("bar_count");
    maxNum = entry.GetInt("max_count");
    sn = entry.GetString("title");
    islock = entry.GetBool("lock");
    // The cast comes before the division, so 3 of 12 gives 0.25 and not 0. A chapter without
    // pieces shows an empty bar instead of dividing by zero.
    barProgress->SetValue(maxNum > 0 ? static_cast<float>(barNum) / maxNum : 0);
    slider_num->SetText(fmt::format("{}/{}", barNum, maxNum));
    title_lable->SetText(sn);
    (islock ? ResourceManager::Load<Material>(kGreyMaterial) : Material()).ApplyTo(*top_image);
    // Set for both states, because a recycled card may still carry the tint of a locked chapter.
    center_image->SetColor(islock ? kLockedTint : Color{1, 1, 1, 1});
    lockIcon->SetActive(islock);
  }

  void OnClickImageBtn() {
    if (type != "active" || !islock) return;
    const JigsawModel& jigsaw = JigsawModel::Instance();
    if (!jigsaw.IsOpen() || UserInfoModel::Instance().currentLevel() < jigsaw.StartLevel()) {
      return ShowToast(Word::GetWord("Unlocked_evnttip"));
    }
    // `sn` holds the chapter's title, so a jigsaw belongs to the chapter whose title equals its
    // `Sn()`.
    if (jigsaw.Sn() != sn || jigsaw.IsFinish()) return ShowToast(Word::GetWord("Jigsaw_tip3"));
    PopupWindow("JigsawPuzzleWindow");
    // The card finds its list through its parents, and closes it only if it sits in one.
    if (const Ref<ChapterWindow> chapterWindow = node->GetInParents<ChapterWindow>()) chapterWindow->Close();
  }

  Ref<Node> map_content, lockIcon;
  Ref<Image> center_image, top_image;
  Ref<Slider> barProgress;
  Ref<Text> slider_num, title_lable;
  std::string sn, type;
  bool islock = true;
  int barNum = 0, maxNum = 0;
  /// `Dgroup` and `DgroupPos` of the card's own decorations.
  DecorationGroups decorations;
};
TOVIK_COMPONENT(ChapterActiveWindow);

/// A chapter's picture coming out of its envelope once its jigsaw is done. It leads to the chapter list.
class UnlockAniWindow final : public BaseWindow {
 public:
  static constexpr std::string_view resourceFile = "prefabs/hall_prefabs/episode_unclock";

  // Going back takes the same way out as the close button, so the chapter list opens in both
  // cases.
  void OnClickReturnBtn() override { OnClickCloseBtn(); }

 private:
  void Bind(Binder& bind) override;
  void OnShow(const Args& args) override;
  // Stops the sequence with the window, so that its callbacks don't switch effects on after
  // closing.
  void OnClose() override { seq.Kill(); }
  void OnClickCloseBtn();

  Ref<Text> textTitle;
  Ref<Image> finish_image;
  Ref<Node> big_title, content, title_lable, ButtonShowAni, titleAni, mapAni, mapTapeAni, RibbonShowAni;
  Tween seq;
  float timer = 0.4f;
};
TOVIK_WINDOW(UnlockAniWindow);

void UnlockAniWindow::Bind(Binder& bind) {
  BaseWindow::Bind(bind);
  bind("textTitle", textTitle);
  bind("finish_image", finish_image);
  bind("big_title", big_title);
  bind("content", content);
  bind("title_lable", title_lable);
  bind("ButtonShowAni", ButtonShowAni);
  bind("titleAni", titleAni);
  bind("mapAni", mapAni);
  bind("mapTapeAni", mapTapeAni);
  bind("RibbonShowAni", RibbonShowAni);
  bind("timer", timer);
  bind("OnClickCloseBtn", &UnlockAniWindow::OnClickCloseBtn);
}

// Takes the chapter's key as an optional first argument. Without one, or with a key the document
// lacks, the title and picture stay as they are and the animation plays all the same.
void UnlockAniWindow::OnShow(const Args& args) {
  if (const Json chapter = args.Has(0) ? Chapters::Find(args[0].Text()) : Json()) {
    textTitle->SetText(chapter.GetString("title"));
    if (const auto picture = Chapters::Picture(chapter)) finish_image->SetSprite(*picture);
  }
  // The starting state: parts at scale 0 can't be seen until their tweens enlarge them, and the
  // effects stay off until a callback turns them on.
  for (const Ref<Node> part : {big_title, content, ButtonShowAni, title_lable}) part->SetScale(0);
  for (const Ref<Node> effect : {titleAni, mapAni, mapTapeAni, RibbonShowAni}) effect->SetActive(false);
  const float T = timer;
  seq.Kill();
  // The starts are absolute times, so the parts overlap. With `T` at 0.4, the big title runs from
  // 0 to 0.4, the content from 0.2 to 0.4, the button from 0.4 to 0.8 and the label from 0.6 to
  // 0.9, when the last two effects come on. Above 0.5 the button would finish last.
  seq = tween::Sequence()
            .Insert(0, tween::Scale(big_title, 1, T)
                           .SetEase(Ease::OutBack)
                           .OnComplete(this, [this] { titleAni->SetActive(true); }))
            .Insert(0, tween::LocalMoveY(big_title, 480, T).SetEase(Ease::OutBack))
            .Insert(0.2f, tween::Scale(content, 1, 0.2f)
                              .SetEase(Ease::OutBack)
                              .OnComplete(this, [this] { mapAni->SetActive(true); }))
            .Insert(T, tween::Scale(ButtonShowAni, 1, T))
            .Insert(T + 0.2f, tween::Scale(title_lable, 1, 0.3f))
            .OnComplete(this, [this] {
              mapTapeAni->SetActive(true);
              RibbonShowAni->SetActive(true);
            });
  GameSetting::PlayEffect("stg_photo_unlocked");
}

void UnlockAniWindow::OnClickCloseBtn() {
  PopupWindow<ChapterWindow>();
  Close();
}

/// A way into the chapter list from the hall.
class ChapterView final : public ViewComponent {
  void Bind(Binder& bind) override {
    ViewComponent::Bind(bind);
    bind("OnClick", &ChapterView::OnClick);
  }
  void OnCreate() override { config = ResourceManager::LoadConfig("Configs/Chapter"); }
  void OnClick() { PopupWindow<ChapterWindow>({config, UserInfoModel::Instance().Data()}); }

  Json config;
};
TOVIK_COMPONENT(ChapterView);

}  // namespace tovik
