#pragma once

#include <string>

#include "engine/render/sprite.h"
#include "player/storage/stored_model.h"

namespace tovik {

/// The catalogues of avatar pictures ("photo") and frames ("frame"), which of them are locked ("newCanLockData"), and
/// the pictures downloaded for them.
class PersonalInfoModel final : public StoredModel {
 public:
  static constexpr std::string_view kName = ModelName::kPersonalInfo;
  static PersonalInfoModel& Instance() { return GetModel<PersonalInfoModel>(); }

  PersonalInfoModel();
  /// Loads the stored catalogues, or starts from the shipped ones and asks the server for the locks.
  void Init();
  /// Writes at once; there is nothing to tell the views.
  void Save(bool isNeedViewChange = false) const {
    (void)isNeedViewChange;
    StoredModel::Save();
  }

  /// The default picture stands in for one that is unknown or not on the device.
  Sprite SetSprites(int index, bool isFrame);
  /// None for an unknown index.
  Json Entry(int index, bool isFrame) const;
  /// Marks the picture as new and tells the server, whose answer takes the lock off.
  void Unlock(int index, bool isFrame);

  /// Takes the "profile_config" section of the setup reply.
  void SetServerData(const Json& serverData);
  /// Merges the server's catalogue of one type, "photo" or "frame".
  void SetData(const Json& dataServer, std::string_view type);

 private:
  void MergeEntry(const std::string& key, const Json& offered, bool isFrame);
  void DownLoadSprite(const std::string& key, bool isFrame);
  Sprite LoadAlreadlySaveSprite(const std::string& file);
  void ChangeLockData(const Json& reply);

  /// By file name.
  StringMap<Sprite> downloaded;
};

}  // namespace tovik
