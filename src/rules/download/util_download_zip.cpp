#include "rules/download/util_download_zip.h"

#include "engine/net/http.h"
#include "engine/storage/data_folder.h"

namespace tovik {
namespace {

constexpr size_t kMaxBytes = size_t{8} << 20;

}  // namespace

void Util_DownloadZip::DownConfigData(const std::string& url, Callback<const std::string&> onText) {
  const auto deliver = [onText](const HttpResponse& response) {
    if (response.IsSuccess() && !response.body.empty()) onText(response.body);
  };
  Http::Get({.url = url, .maxBytes = kMaxBytes}, {kNoOwner, deliver});
}

void Util_DownloadZip::DownLoadImage(const std::string& url, Callback<Sprite> onPicture, std::string file) {
  const auto decode = [onPicture, file = std::move(file)](const std::string& bytes) {
    const Sprite picture = Sprite::FromBytes(bytes);
    if (!picture) return;
    if (!file.empty()) DataFolder::Write(file, bytes);
    onPicture(picture);
  };
  DownConfigData(url, {kNoOwner, decode});
}

void Util_DownloadZip::CheckServerLevelData(const Json&, std::string_view) {
  // TODO(shell): the level package and the red envelopes' table.
}

}  // namespace tovik
