/*
 * Shows one avatar or frame and explains how a locked one is won. Show stores which entry the
 * prefab stands for, then fills the pictures, the badge and the lock from the models. MarkSeen and
 * OnClickLockState rely on that state, so Show has to come first.
 */
#include "hall/personal_info/head_prefab.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "framework/constants/codes.h"
#include "framework/framework.h"
#include "player/document/user_info_model.h"
#include "player/jigsaw/jigsaw_model.h"
#include "player/personal_info/personal_info_model.h"
#include "player/words/word.h"

namespace tovik {
namespace {

constexpr float kLoadingAlpha = 0.5f;

void ExplainJigsawPrize(std::string_view chapter) {
  const JigsawModel& jigsaw = JigsawModel::Instance();
  // A closed event or a level below its start is answered before the chapter is compared, so the
  // puzzle window opens only for the current chapter while it is unfinished.
  if (!jigsaw.IsOpen() || UserInfoModel::Instance().currentLevel() < jigsaw.StartLevel()) {
    ShowToast(Word::GetWord("Unlocked_evnttip"));
  } else if (chapter == jigsaw.Sn() && !jigsaw.IsFinish()) {
    PopupWindow("JigsawPuzzleWindow");
  } else {
    ShowToast(Word::GetWord("Jigsaw_tip3"));
  }
}

}  // namespace

TOVIK_COMPONENT(HeadPrefab);

void HeadPrefab::Bind(Binder& bind) {
  bind.Own(btn);
  bind("tickObj", tickObj);
  bind("lockObj", lockObj);
  bind("loadingText", loadingText);
  bind("isnewImg", isnewImg);
  bind("image", image);
  bind("lockImage", lockImage);
}

Json HeadPrefab::Entry() const { return PersonalInfoModel::Instance().Entry(index, isFrame); }

void HeadPrefab::Show(int entryIndex, bool isFrameEntry) {
  // Entry() looks up by these two fields, so they are set before it is called.
  index = entryIndex;
  isFrame = isFrameEntry;
  PersonalInfoModel& model = PersonalInfoModel::Instance();
  const Json entry = Entry();
  image->SetSprite(model.SetSprites(index, isFrame));
  lockImage->SetSprite(image->GetSprite());

  // A picture counts as loading only if it has neither a path nor a finished download; either one
  // gives it full opacity.
  const bool isLoading = entry.GetString("path").empty() && !entry.GetBool("download");
  loadingText->SetActive(isLoading);
  image->SetAlpha(isLoading ? kLoadingAlpha : 1);
  isnewImg->SetActive(entry.GetBool("isNew"));
  sn = entry.GetString("sn");
  comeFrom = entry.GetString("from");

  // A jigsaw prize has its lock in the player's server data, under its chapter. For the others the
  // key is a letter and the index: frame 3 is f3 and avatar 3 is p3. True means locked.
  const bool locked = comeFrom == KvConst::PersonHeadFrom::Puzzle
                          ? UserInfoModel::Instance().GetBool("server", "chapterData", sn, "lock")
                          : model.GetBool("newCanLockData", fmt::format("{}{}", isFrame ? 'f' : 'p', index));
  // canLock keeps what the data said, while a later SetLock changes only isLock.
  canLock = locked;
  SetLock(locked);
}

void HeadPrefab::SetTick(bool ticked) {
  if (tickObj->IsActiveSelf() != ticked) tickObj->SetActive(ticked);
}

void HeadPrefab::SetLock(bool locked) {
  isLock = locked;
  lockObj->SetActive(isLock);
  image->SetActive(!isLock);
}

void HeadPrefab::MarkSeen() {
  isnewImg->SetActive(false);
  if (Entry().GetBool("isNew")) Entry().Set("isNew", false);
}

// The origin and the lock are this prefab's own and only the download flag is looked up by the
// arguments, so they should name the entry on show. A missing download is explained before the
// lock.
void HeadPrefab::OnClickLockState(int entryIndex, bool isFrameEntry) const {
  if (comeFrom == KvConst::PersonHeadFrom::Puzzle) return ExplainJigsawPrize(sn);
  const Json entry = PersonalInfoModel::Instance().Entry(entryIndex, isFrameEntry);
  if (!entry.GetBool("download")) {
    ShowToast(Word::GetWord("Pr_tip2"));
  } else if (isLock) {
    ShowToast(Word::GetWord("Pr_tip3"));
  }
}

}  // namespace tovik
