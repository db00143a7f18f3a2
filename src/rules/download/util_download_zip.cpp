#include "rules/download/util_download_zip.h"

#include "ads/analytics/bi_client_log.h"
#include "engine/net/http.h"
#include "engine/net/url.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/store.h"
#include "framework/constants/level_state.h"
#include "player/document/user_info_model.h"
#include "player/red_paper/red_paper_config_model.h"
#include "rules/download/level_package.h"
#include "rules/download/util_zip.h"

namespace tovik {
namespace {

constexpr size_t kMaxFileBytes = size_t{8} << 20, kMaxPackageBytes = size_t{32} << 20;

bool isFetchingPackage = false;
Json nextPackage;

bool IsPlainName(std::string_view name) {
  return std::ranges::all_of(name, [](unsigned char letter) { return std::isalnum(letter) || letter == '_'; });
}

/// Gives the body, or the empty text after a failure. The result follows the download; none when it was not tried.
std::shared_ptr<const HttpProgress> FetchUnlessFailedBefore(const std::string& url, size_t maxBytes,
                                                            std::function<void(const std::string&)> done) {
  const std::optional<Url> address = Url::Parse(url);
  if (Util_DownloadZip::tryCount >= Util_DownloadZip::MaxTryCount || !address || !address->IsWeb()) {
    done("");
    return nullptr;
  }
  return Http::Get({.url = url, .maxBytes = maxBytes},
                   {kNoOwner, [done = std::move(done)](const HttpResponse& response) {
                      if (response.IsNetworkError()) ++Util_DownloadZip::tryCount;
                      done(response.IsSuccess() ? response.body : "");
                    }});
}

void StoreVersion(std::string_view versionKey, const std::string& version) {
  Store::SetString(versionKey, version);
  Store::Flush();
}

void DownloadLevelData(const std::string& url, const std::string& version) {
  isFetchingPackage = true;
  Util_DownloadZip::webRequest = FetchUnlessFailedBefore(url, kMaxPackageBytes, [version](const std::string& archive) {
    isFetchingPackage = false;
    if (LevelPackage::Install(archive)) {
      BIClientLog::DOWN_LEVEL_SUCCESS(version);
      StoreVersion(Util_DownloadZip::kLevelVersion, version);
    }
    const Json next = std::exchange(nextPackage, {});
    if (next.GetString("version") != version)
      Util_DownloadZip::CheckServerLevelData(next, Util_DownloadZip::kLevelVersion);
  });
}

void DownloadRedPaperTable(const std::string& url, const std::string& version) {
  const auto install = [version](const std::string& text) {
    RedPaperConfigModel& model = RedPaperConfigModel::Instance();
    if (!model.SetLevelConfig(Json::TryParse(text))) return;
    model.SetLevelTimes(UserInfoModel::Instance().currentLevel());
    StoreVersion(Util_DownloadZip::kRedPaperVersion, version);
  };
  Util_DownloadZip::DownConfigData(url, {kNoOwner, install});
}

}  // namespace

void Util_DownloadZip::Init() { KvConst::ServerLevelDataDir = LevelPackage::Folder().string() + "/"; }

void Util_DownloadZip::DownConfigData(const std::string& url, Callback<const std::string&> onText) {
  const auto deliver = [onText](const HttpResponse& response) {
    if (response.IsSuccess() && !response.body.empty()) onText(response.body);
  };
  Http::Get({.url = url, .maxBytes = kMaxFileBytes}, {kNoOwner, deliver});
}

void Util_DownloadZip::DownLoadImage(const std::string& url, Callback<Sprite> onPicture, std::string file) {
  if (!IsPlainName(file)) return;
  FetchUnlessFailedBefore(url, kMaxFileBytes, [onPicture, file = std::move(file)](const std::string& bytes) {
    const Sprite picture = Sprite::FromBytes(bytes);
    if (!picture) return;
    if (!file.empty()) DataFolder::Write(file, bytes);
    onPicture(picture);
  });
}

void Util_DownloadZip::DownLoadFileTo(const std::string& url, const std::string& file,
                                      Callback<const std::string&> onFail, Callback<> onDone) {
  if (file.empty() || !IsPlainName(file)) return onFail("file down error: not a plain file name");
  FetchUnlessFailedBefore(url, kMaxFileBytes, [file, onFail, onDone](const std::string& bytes) {
    if (bytes.empty()) return onFail("file down error: nothing was received");
    DataFolder::Write(file, bytes);
    onDone();
  });
}

void Util_DownloadZip::DownloadTo(const std::string& url, const std::string&, Callback<const std::string&> onFail,
                                  Callback<> onDone) {
  webRequest = FetchUnlessFailedBefore(url, kMaxPackageBytes, [onFail, onDone](const std::string& archive) {
    if (LevelPackage::Install(archive)) return onDone();
    onFail("Util_Zip.ExtractZip error: the package was not installed");
  });
}

float Util_DownloadZip::GetProcess() { return webRequest ? webRequest->Fraction() : 0; }

int64_t Util_DownloadZip::GetCurrentLength() { return webRequest ? static_cast<int64_t>(webRequest->received) : 0; }

void Util_DownloadZip::OnClickPackBtn() { Util_Zip::CreateZip(dir, packDir); }

void Util_DownloadZip::CheckServerLevelData(const Json& offer, std::string_view versionKey) {
  const std::string version = offer.GetString("version"), url = offer.GetString("url");
  if (version.empty() || url.empty() || version == Store::GetString(versionKey)) return;
  if (versionKey == kRedPaperVersion) return DownloadRedPaperTable(url, version);
  if (isFetchingPackage) {
    nextPackage = offer.Clone();
  } else {
    DownloadLevelData(url, version);
  }
}

}  // namespace tovik
