#include "engine/storage/zip.h"

#include <sys/stat.h>
#include <zip.h>

#include "engine/core/files.h"

namespace tovik {
namespace {

namespace fs = std::filesystem;

constexpr zip_int64_t kMaxEntries = 50'000;

using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;
using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

void Require(bool condition, std::string_view fault) {
  if (!condition) throw std::runtime_error(fmt::format("zip: {}", fault));
}

Source SourceOf(std::string_view bytes) {
  Source source(zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr), &zip_source_free);
  Require(source != nullptr, "out of memory");
  return source;
}

Archive OpenArchive(const Source& source, int flags) {
  Archive archive(zip_open_from_source(source.get(), flags, nullptr), &zip_discard);
  Require(archive != nullptr, "not an archive");
  // The archive now frees the source too.
  zip_source_keep(source.get());
  return archive;
}

bool IsLink(zip_t* archive, zip_uint64_t index) {
  zip_uint8_t system = 0;
  zip_uint32_t attributes = 0;
  zip_file_get_external_attributes(archive, index, 0, &system, &attributes);
  return system == ZIP_OPSYS_UNIX && S_ISLNK(attributes >> 16);
}

/// Counts what really arrives: the sizes that an archive states cannot be trusted.
std::string ReadAll(size_t maxBytes, const std::function<zip_int64_t(char*, size_t)>& read) {
  std::string content;
  std::array<char, 16384> chunk;
  while (const zip_int64_t size = read(chunk.data(), chunk.size())) {
    Require(size > 0, "an entry is damaged or the password is wrong");
    content.append(chunk.data(), size);
    Require(content.size() <= maxBytes, "the content is too large");
  }
  return content;
}

}  // namespace

Zip::Files Zip::Unpack(std::string_view archive, const std::string& password, size_t maxBytes) {
  Require(!archive.empty(), "not an archive");
  const Source source = SourceOf(archive);
  const Archive opened = OpenArchive(source, ZIP_RDONLY);
  const zip_int64_t count = zip_get_num_entries(opened.get(), 0);
  Require(count <= kMaxEntries, "too many entries");

  Files files;
  for (zip_int64_t index = 0; index < count; ++index) {
    const char* name = zip_get_name(opened.get(), index, 0);
    Require(name && PathInside({}, name), "an entry's path leaves the folder");
    Require(!IsLink(opened.get(), index), "an entry is a link");
    if (std::string_view(name).ends_with('/')) continue;
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> entry(
        zip_fopen_index_encrypted(opened.get(), index, 0, password.c_str()), &zip_fclose);
    Require(entry != nullptr, zip_strerror(opened.get()));
    files[name] = ReadAll(maxBytes, [&](char* chunk, size_t size) { return zip_fread(entry.get(), chunk, size); });
    maxBytes -= files[name].size();
  }
  return files;
}

std::string Zip::Pack(const Files& files, const std::string& password) {
  const Source target = SourceOf({});
  Archive archive = OpenArchive(target, ZIP_TRUNCATE);
  for (const auto& [name, content] : files) {
    const Source source = SourceOf(content);
    const zip_int64_t index = zip_file_add(archive.get(), name.c_str(), source.get(), ZIP_FL_ENC_UTF_8);
    Require(index >= 0, "cannot add " + name);
    zip_source_keep(source.get());
    Require(password.empty() || zip_file_set_encryption(archive.get(), index, ZIP_EM_AES_256, password.c_str()) == 0,
            "cannot protect " + name);
  }
  Require(zip_close(archive.get()) == 0, "cannot finish the archive");
  static_cast<void>(archive.release());
  Require(zip_source_open(target.get()) == 0, "nothing to pack");
  return ReadAll(SIZE_MAX, [&](char* chunk, size_t size) { return zip_source_read(target.get(), chunk, size); });
}

void Zip::Extract(std::string_view archive, const fs::path& folder, const std::string& password) {
  for (const auto& [name, content] : Unpack(archive, password)) WriteFile(folder / name, content, Durability::Cached);
}

std::string Zip::PackFolder(const fs::path& folder, const std::string& password) {
  Files files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) files[entry.path().lexically_relative(folder)] = ReadFile(entry.path()).value();
  }
  return Pack(files, password);
}

}  // namespace tovik
