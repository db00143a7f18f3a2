/*
 * Reads every .json file under a folder into a map once, and answers lookups by name from memory.
 * The map keeps the "{origin}" mark as written, and Get replaces it in a fresh copy, so each
 * lookup uses the origin of that moment. Edit and Set change the map and leave the disk alone.
 * Download tries the bytes given to SetDownload first, then JSON through Get, then the raw file on
 * disk.
 */
#include "server/core/config.h"

#include <cmath>
#include <utility>

#include "engine/core/files.h"
#include "engine/core/strings.h"
#include "engine/core/workers.h"

namespace tovik::server {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kOrigin = "{origin}";

bool IsMarked(std::string_view text) { return text.find(kOrigin) != std::string_view::npos; }

/// A copy of `json` with every "{origin}" in its texts and names replaced, as writing it out, replacing in the text
/// and reading it back would give: numbers take the kind that reading gives them and what is not a number becomes
/// null. Texts are never edited in place, so those without the mark are shared.
Json CopyWithOrigin(const Json& json, const std::string& origin, int depth) {
  // Only a list or object at the limit throws; a plain value at that depth is still copied.
  if ((json.IsArray() || json.IsObject()) && depth >= Json::kMaxDepth)
    throw JsonError("JSON is nested too deeply, or holds itself");
  switch (json.GetKind()) {
    case Json::Kind::String: {
      const std::string text = json.AsString();
      return IsMarked(text) ? Json(ReplaceAll(text, kOrigin, origin)) : json;
    }
    case Json::Kind::Long:
      // 5 held as a long becomes an int, while 3000000000 does not fit and stays a long.
      return std::in_range<int>(json.AsLong()) ? Json(json.AsInt()) : json;
    case Json::Kind::Double:
      return std::isfinite(json.AsDouble()) ? json : Json::Null();
    case Json::Kind::Array: {
      Json copy = Json::Array();
      for (const Json& item : json.Items()) copy.Add(CopyWithOrigin(item, origin, depth + 1));
      return copy;
    }
    case Json::Kind::Object: {
      Json copy = Json::Object();
      for (const Json::Member& member : json.Members()) {
        copy.Set(IsMarked(member.key) ? ReplaceAll(member.key, kOrigin, origin) : member.key,
                 CopyWithOrigin(member.value, origin, depth + 1));
      }
      return copy;
    }
    case Json::Kind::None:
      return Json::Null();
    default:
      return json;
  }
}

}  // namespace

Config::Config(fs::path folder) : folder(std::move(folder)) {
  if (!fs::is_directory(this->folder))
    throw std::runtime_error("the server's data is missing: " + this->folder.string());
  std::vector<fs::path> paths;
  for (const auto& entry : fs::recursive_directory_iterator(this->folder)) {
    if (entry.path().extension() == ".json") paths.push_back(entry.path());
  }
  // The files share nothing, so they are read side by side.
  std::vector<Json> contents(paths.size());
  // Each task writes only its own slot, so no lock is needed; the map is filled afterwards, in one
  // thread.
  WorkGroup::ForEach(paths.size(), [&](size_t i) { contents[i] = Json::TryParse(ReadFile(paths[i]).value_or("")); });
  for (size_t i = 0; i < paths.size(); ++i) {
    if (!contents[i]) throw std::runtime_error(paths[i].string() + " is not JSON");
    // "Events/Race.json" is stored as "events/race". Of two paths that differ only in case, the
    // later one replaces the other.
    files[ToLower(paths[i].lexically_relative(this->folder).replace_extension().string())] = contents[i];
  }
}

Json Config::Get(const std::string& name) const {
  const auto file = files.find(ToLower(name));
  return file == files.end() ? Json() : CopyWithOrigin(file->second, origin, 0);
}

std::vector<std::string> Config::List(const std::string& subfolder) const {
  const std::string prefix = ToLower(subfolder) + "/";
  std::vector<std::string> names;
  // Names sharing the prefix stand together in key order, so the walk stops at the first without
  // it. The slash in the prefix keeps "events2/x" out of "events".
  for (auto file = files.lower_bound(prefix); file != files.end() && file->first.starts_with(prefix); ++file) {
    names.push_back(file->first.substr(prefix.size()));
  }
  return names;
}

std::optional<std::string> Config::Download(const std::string& name) const {
  if (const auto offered = downloads.find(name); offered != downloads.end()) return offered->second;
  if (name.ends_with(".json")) {
    // "a/b.json" is looked up as "files/a/b", so changes made by Edit or Set show up here too.
    const Json content = Get("files/" + fs::path(name).replace_extension().string());
    return content ? std::optional(content.Dump()) : std::nullopt;
  }
  const auto path = PathInside(folder / "files", ToLower(name));
  return path ? ReadFile(*path) : std::nullopt;
}

// An unknown name is first stored as an empty object, so List shows it from then on.
Json Config::Edit(const std::string& name) { return files.try_emplace(ToLower(name), Json::Object()).first->second; }

// Empty content removes the name.
void Config::Set(const std::string& name, Json content) {
  files.erase(ToLower(name));
  if (content) files[ToLower(name)] = std::move(content);
}

std::string Config::SetDownload(const std::string& name, std::string bytes) {
  downloads[name] = std::move(bytes);
  return origin + "/files/" + name;
}

}  // namespace tovik::server
