#include "server/core/config.h"

#include "engine/core/files.h"

namespace tovik::server {

namespace fs = std::filesystem;

Config::Config(fs::path folder) : folder(std::move(folder)) {
  if (!fs::is_directory(this->folder))
    throw std::runtime_error("the server's data is missing: " + this->folder.string());
  for (const auto& entry : fs::recursive_directory_iterator(this->folder)) {
    if (entry.path().extension() != ".json") continue;
    const Json content = Json::TryParse(ReadFile(entry.path()).value_or(""));
    if (!content) throw std::runtime_error(entry.path().string() + " is not JSON");
    files[entry.path().lexically_relative(this->folder).replace_extension()] = content;
  }
}

Json Config::Get(const std::string& name) const {
  constexpr std::string_view kMark = "{origin}";
  const auto file = files.find(name);
  if (file == files.end()) return {};
  std::string text = file->second.Dump();
  for (size_t at = text.find(kMark); at != std::string::npos; at = text.find(kMark, at + origin.size())) {
    text.replace(at, kMark.size(), origin);
  }
  return Json::Parse(text);
}

std::vector<std::string> Config::List(const std::string& subfolder) const {
  const std::string prefix = subfolder + "/";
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
  const auto path = PathInside(folder / "files", name);
  return path ? ReadFile(*path) : std::nullopt;
}

Json Config::Edit(const std::string& name) { return files.try_emplace(name, Json::Object()).first->second; }

void Config::Set(const std::string& name, Json content) {
  files.erase(name);
  if (content) files[name] = std::move(content);
}

std::string Config::SetDownload(const std::string& name, std::string bytes) {
  downloads[name] = std::move(bytes);
  return origin + "/files/" + name;
}

}  // namespace tovik::server
