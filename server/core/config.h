#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/json.h"

namespace tovik::server {

/// The server's data files, named by their path without ".json": "events/league", "rules/Max_life".
/// Like all asset paths, the names ignore case.
class Config {
 public:
  /// Throws if the folder is missing or a file is malformed.
  explicit Config(std::filesystem::path folder);

  /// A copy of a file, with every "{origin}" in it replaced by the server's address; none if there is no such file.
  Json Get(const std::string& name) const;
  /// The names, without the folder, of the files in a folder; in alphabetical order.
  std::vector<std::string> List(const std::string& subfolder) const;
  /// What is served under /files/; nothing if there is no such download.
  std::optional<std::string> Download(const std::string& name) const;

  // For tests. None of these touches the disk.
  /// The live content of a file, made empty if there is none.
  Json Edit(const std::string& name);
  /// Replaces a file; none removes it.
  void Set(const std::string& name, Json content);
  /// Offers a download, and returns its address.
  std::string SetDownload(const std::string& name, std::string bytes);

  /// Where clients reach this server.
  std::string origin = "http://127.0.0.1:8790";

 private:
  std::filesystem::path folder;
  std::map<std::string, Json> files;
  std::map<std::string, std::string> downloads;
};

}  // namespace tovik::server
