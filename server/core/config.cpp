#include "server/core/config.h"

#include "engine/core/files.h"
#include "engine/core/strings.h"
#include "engine/core/workers.h"

namespace tovik::server {

namespace fs = std::filesystem;

Config::Config(fs::path folder) : folder(std::move(folder)) {
  if (!fs::is_directory(this->folder))
    throw std::runtime_error("the server's data is missing: " + this->folder.string());
  std::vector<fs::path> paths;
  for (const auto& entry : fs::recursive_directory_iterator(this->folder)) {
    if (entry.path().extension() == ".json") paths.push_back(entry.path());
  }
  // The files share nothing, so they are read side by side.
  std::vector<Json> contents(paths.size());
  WorkGroup::ForEach(paths.size(), [&](size_t i) { contents[i] = Json::TryParse(ReadFile(paths[i]).value_or("")); });
  for (size_t i = 0; i < paths.size(); ++i) {
    if (!contents[i]) throw std::runtime_error(paths[i].string() + " is not JSON");
    files[ToLower(paths[i].lexically_relative(this->folder).replace_extension().string())] = contents[i];
  }
}

Json Config::Get(const std::string& name) const {
  const auto file = files.find(ToLower(name));
  return file == files.end() ? Json() : Json::Parse(ReplaceAll(file->second.Dump(), "{origin}", origin));
}

std::vector<std::string> Config::List(const std::string& subfolder) const {
  const std::string prefix = ToLower(subfolder) + "/";
  std::vector<std::string> names;
  for (auto file = files.lower_bound(prefix); file != files.end() && file->first.starts_with(prefix); ++file) {
    names.push_back(file->first.substr(prefix.size()));
  }
  return names;
}

std::optional<std::string> Config::Download(const std::string& name) const {
  if (const auto offered = downloads.find(name); offered != downloads.end()) return offered->second;
  if (name.ends_with(".json")) {
    const Json content = Get("files/" + fs::path(name).replace_extension().string());
    return content ? std::optional(content.Dump()) : std::nullopt;
  }
  const auto path = PathInside(folder / "files", ToLower(name));
  return path ? ReadFile(*path) : std::nullopt;
}

Json Config::Edit(const std::string& name) { return files.try_emplace(ToLower(name), Json::Object()).first->second; }

void Config::Set(const std::string& name, Json content) {
  files.erase(ToLower(name));
  if (content) files[ToLower(name)] = std::move(content);
}

std::string Config::SetDownload(const std::string& name, std::string bytes) {
  downloads[name] = std::move(bytes);
  return origin + "/files/" + name;
}

}  // namespace tovik::server
