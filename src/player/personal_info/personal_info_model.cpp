/*
 * Keeps the catalogues of avatars ("photo") and frames ("frame") and finds a picture for each
 * entry: shipped, downloaded or a default. `SetServerData` merges the server's lists entry by
 * entry, which may start downloads, and then reports the locks of new entries; replies come back
 * to `ChangeLockData`. Catalogue name plus index, as in "photo12", is both the file's name in the
 * data folder and its key in `downloaded`.
 */
#include "player/personal_info/personal_info_model.h"

#include "engine/storage/data_folder.h"
#include "framework/framework.h"
#include "rules/download/util_download_zip.h"
#include "rules/resources/resource_manager.h"
#include "shell/network/protocol_config.h"

namespace tovik {
namespace {

constexpr char kLockCommand[] = "profile_avatar_config";
constexpr int kWithdrawn = -1;

std::string CatalogueName(bool isFrame) { return isFrame ? "frame" : "photo"; }
// Both catalogues share one table of locks, so avatar 12 is "p12" and frame 12 is "f12".
std::string LockKey(const std::string& key, bool isFrame) { return (isFrame ? "f" : "p") + key; }

/// A key becomes part of a file name.
bool IsIndex(std::string_view key) {
  // Digits alone cannot add a folder to the name, and nine of them still fit an int.
  return !key.empty() && key.size() < 10 && key.find_first_not_of("0123456789") == std::string_view::npos;
}

}  // namespace

TOVIK_MODEL(PersonalInfoModel);

PersonalInfoModel::PersonalInfoModel() : StoredModel(kName) { Init(); }

void PersonalInfoModel::Init() {
  if (LoadOrSeed("Configs/PersonalInfoConfig")) {
    // A stored document gains the shipped entries that it lacks, while a newly seeded one asks the
    // server for the locks.
    AddMissing(data, ResourceManager::LoadConfig("Configs/PersonalInfoConfig"));
  } else {
    Request(kLockCommand);
  }
  Listen(ProtocolConfig::NoticeOf(kLockCommand), &PersonalInfoModel::ChangeLockData);
  Save();
}

Json PersonalInfoModel::Entry(int index, bool isFrame) const { return GetValue(CatalogueName(isFrame), index); }

Sprite PersonalInfoModel::SetSprites(int index, bool isFrame) {
  const std::string path = Entry(index, isFrame).GetString("path");
  // An entry that does not exist has no path either, so it takes the same way and ends at the
  // default picture.
  Sprite sprite =
      path.empty() ? LoadAlreadlySaveSprite(CatalogueName(isFrame) + std::to_string(index)) : Sprite::TryLoad(path);
  if (sprite) return sprite;
  return Sprite::Load(isFrame ? "images/ui/PersonalInfo/frame/personalinfo_frame_default"
                              : "images/ui/PersonalInfo/head/personalinfo_head_default");
}

Sprite PersonalInfoModel::LoadAlreadlySaveSprite(const std::string& file) {
  // An unknown file gets an empty slot here. That counts as not loaded, so a file that arrives
  // later is still found by the next call.
  Sprite& sprite = downloaded[file];
  if (sprite) return sprite;
  if (const std::optional<std::string> bytes = DataFolder::Read(file)) sprite = Sprite::FromBytes(*bytes);
  return sprite;
}

void PersonalInfoModel::Unlock(int index, bool isFrame) {
  const Json entry = Entry(index, isFrame);
  if (!entry.IsObject()) return;
  // False stands for unlocked. The local locks are left alone until the server's reply is merged.
  Request(kLockCommand, Json::Object({{"config", Json::Object({{LockKey(std::to_string(index), isFrame), false}})}}));
  entry.Set("isNew", true);
  Save();
}

void PersonalInfoModel::ChangeLockData(const Json& reply) {
  const Json locks = reply.Find("config");
  if (!locks.IsObject() || locks.Size() == 0) return;
  if (const Json confirmed = data.Find("newCanLockData")) confirmed.Merge(locks);
  Save();
}

void PersonalInfoModel::SetServerData(const Json& serverData) {
  for (const bool isFrame : {false, true}) {
    if (const Json catalogue = serverData.Find(CatalogueName(isFrame))) SetData(catalogue, CatalogueName(isFrame));
  }
  // Follows both merges, since they are what fills "canLockData"; one request then carries avatars
  // and frames.
  if (data["canLockData"].Size() > 0) Request(kLockCommand, Json::Object({{"config", data["canLockData"]}}));
  Save();
}

void PersonalInfoModel::SetData(const Json& dataServer, std::string_view type) {
  for (const auto& [key, offered] : dataServer.Members()) {
    if (IsIndex(key) && offered.IsObject()) MergeEntry(key, offered, type == "frame");
  }
  Save();
}

void PersonalInfoModel::MergeEntry(const std::string& key, const Json& offered, bool isFrame) {
  const Json catalogue = data[CatalogueName(isFrame)];
  const Json known = catalogue.Find(key);
  if (offered.GetInt("mark") == kWithdrawn) {
    if (!known) return;
    catalogue.Remove(key);
    // The cached sprite and the file go with the entry; otherwise the withdrawn picture would
    // still be found under its name.
    downloaded.erase(CatalogueName(isFrame) + key);
    DataFolder::Delete(CatalogueName(isFrame) + key);
    return;
  }

  if (!known.IsObject()) {
    catalogue.Set(key, Json::Object({{"mark", offered.GetInt("mark")},
                                     {"url", offered.GetString("url")},
                                     {"from", offered.GetString("from")},
                                     {"sn", offered.GetString("sn")},
                                     {"download", offered.GetBool("download")},
                                     {"path", offered.GetString("path")}}));
    const Json confirmed = data["newCanLockData"];
    const std::string lock = LockKey(key, isFrame);
    // A new entry is noted as locked only when the server's locks are known and do not name it
    // yet.
    if (confirmed.Size() > 0 && !confirmed.Has(lock)) data["canLockData"].Set(lock, true);
  } else if (known.GetInt("mark") != offered.GetInt("mark")) {
    // A different mark means a changed entry: it takes over the server's members and its picture
    // is fetched again.
    known.Merge(offered.Clone());
  } else if (known.GetBool("download")) {
    // Same mark and picture already here. With the same mark but no picture, the download below is
    // tried again.
    return;
  }
  DownLoadSprite(key, isFrame);
}

/// Avatars and frames are asked for at this size.
constexpr int kPictureSide = 100;

void PersonalInfoModel::DownLoadSprite(const std::string& key, bool isFrame) {
  const Json entry = GetValue(CatalogueName(isFrame), key);
  const std::string file = CatalogueName(isFrame) + key;
  if (entry.GetString("url").empty()) return;
  // Marks the entry only when a picture has arrived, so a failed download is repeated with the
  // next server list.
  const auto keep = [this, entry, file](Sprite sprite) {
    downloaded[file] = std::move(sprite);
    entry.Set("download", true);
  };
  Util_DownloadZip::DownLoadImage(entry.GetString("url"), kPictureSide, kPictureSide, {kNoOwner, keep}, {}, file);
}

}  // namespace tovik
