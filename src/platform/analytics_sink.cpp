#include "platform/analytics_sink.h"

#include <fmt/format.h>

#include <fstream>

#include "engine/core/clock.h"
#include "engine/core/files.h"
#include "engine/core/strings.h"
#include "engine/storage/data_folder.h"

namespace tovik {
namespace {

void Append(const std::string& line) {
  namespace fs = std::filesystem;
  const fs::path path = DataFolder::Resolve(AnalyticsSink::kFile);
  if (fs::exists(path) && fs::file_size(path) + line.size() > AnalyticsSink::kMaxFileBytes) {
    fs::rename(path, DataFolder::Resolve(AnalyticsSink::kOlderFile));
  }
  // Made this way, the file is readable by its owner only.
  if (!fs::exists(path)) WriteFile(path, "", Durability::Cached);
  std::ofstream(path, std::ios::app | std::ios::binary) << line;
}

}  // namespace

void AnalyticsSink::Add(std::string_view channel, std::string_view event, std::string_view json) {
  const std::string line = fmt::format("{{\"time\":{},\"channel\":\"{}\",\"event\":{},\"data\":{}}}\n", Clock::WallMs(),
                                       channel, Json(event).Dump(), json.empty() ? "null" : json);
  if (line.size() <= kMaxFileBytes) Guarded("analytics file", [&] { Append(line); });
}

std::vector<Json> AnalyticsSink::Read() {
  const std::string text = DataFolder::Read(kOlderFile).value_or("") + DataFolder::Read(kFile).value_or("");
  std::vector<Json> records;
  for (const std::string_view line : Split(text, "\n")) {
    if (const Json record = Json::TryParse(line)) records.push_back(record);
  }
  return records;
}

std::vector<Json> AnalyticsSink::Find(int eventId) {
  std::vector<Json> found;
  for (const Json& record : Read()) {
    if (record.GetString("channel") == "bi" && record.GetInt("event") == eventId) found.push_back(record["data"]);
  }
  return found;
}

}  // namespace tovik
