/*
 * Packs files into zip archives and unpacks them, in memory, through libzip. `Unpack` checks each
 * entry's name and kind before it reads the content, and `Extract` writes to disk only what
 * `Unpack` has returned. `Pack` builds the archive in a memory source and reads it back after
 * closing, and `PackFolder` gathers files for it. Libzip counts references to sources, so the
 * owners here take an extra reference whenever an archive takes one over.
 */
#include "engine/storage/zip.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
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

// The bytes are neither copied nor freed by the library (the 0), so they must outlive the source
// and any archive that reads from it.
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

// On Unix the upper 16 bits of the attributes are the file mode: 0xA1FF0000 gives 0xA1FF, octal
// 120777, which is a link. If the attributes cannot be read, both values stay 0 and the answer is
// false.
bool IsLink(zip_t* archive, zip_uint64_t index) {
  zip_uint8_t system = 0;
  zip_uint32_t attributes = 0;
  zip_file_get_external_attributes(archive, index, 0, &system, &attributes);
  return system == ZIP_OPSYS_UNIX && S_ISLNK(attributes >> 16);
}

constexpr std::string_view kDamaged = "an entry is damaged or the password is wrong";

/// Counts what really arrives: the sizes that an archive states cannot be trusted. `isEndTrusted` tells whether a
/// failure at the end, once all the entry has arrived, may be passed over.
std::string ReadAll(size_t maxBytes, const std::function<zip_int64_t(char*, size_t)>& read,
                    const std::function<bool(const std::string&)>& isEndTrusted = {}) {
  std::string content;
  std::array<char, 16384> chunk;
  while (const zip_int64_t size = read(chunk.data(), chunk.size())) {
    if (size < 0 && isEndTrusted && isEndTrusted(content)) break;
    Require(size > 0, kDamaged);
    content.append(chunk.data(), size);
    // Checked after each chunk, so at most one chunk is held beyond the limit. With a limit of
    // 20000, a second full chunk makes 32768 bytes and throws.
    Require(content.size() <= maxBytes, "the content is too large");
  }
  return content;
}

/// Salt bytes of a WinZip AES entry, by key size.
size_t SaltBytes(zip_uint16_t method) {
  switch (method) {
    case ZIP_EM_AES_128:
      return 8;
    case ZIP_EM_AES_192:
      return 12;
    case ZIP_EM_AES_256:
      return 16;
    default:
      // `SizeWithoutCrc` takes 0 to mean that the entry is not AES.
      return 0;
  }
}

/// Whether a WinZip AES entry, as it stands in the archive (salt, password check, cipher text, code), was made with
/// this password and has not changed since: its authentication code is what vouches for it.
bool IsAuthentic(std::string_view entry, zip_uint16_t method, const std::string& password) {
  constexpr size_t kCheckBytes = 2, kCodeBytes = 10;
  constexpr int kRounds = 1000;
  const size_t salt = SaltBytes(method), key = salt * 2;
  // Also keeps the subtraction for `cipher` below from wrapping around. With AES-256 the least is
  // 16 + 2 + 10 = 28 bytes, an entry with no cipher text.
  if (entry.size() < salt + kCheckBytes + kCodeBytes) return false;
  // Holds the cipher key, the authentication key and the password check, in that order. For
  // AES-256 these are bytes 0 to 31, 32 to 63, and 64 to 65.
  std::vector<unsigned char> keys(key * 2 + kCheckBytes);
  PKCS5_PBKDF2_HMAC_SHA1(password.data(), static_cast<int>(password.size()),
                         reinterpret_cast<const unsigned char*>(entry.data()), static_cast<int>(salt), kRounds,
                         static_cast<int>(keys.size()), keys.data());
  // Two bytes turn away most wrong passwords early, but about one in 65536 gets through, so the
  // code below has the last word.
  if (CRYPTO_memcmp(keys.data() + key * 2, entry.data() + salt, kCheckBytes) != 0) return false;
  const std::string_view cipher = entry.substr(salt + kCheckBytes, entry.size() - salt - kCheckBytes - kCodeBytes);
  std::array<unsigned char, EVP_MAX_MD_SIZE> code;
  unsigned int codeBytes = 0;
  HMAC(EVP_sha1(), keys.data() + key, static_cast<int>(key), reinterpret_cast<const unsigned char*>(cipher.data()),
       cipher.size(), code.data(), &codeBytes);
  // HMAC-SHA1 gives 20 bytes, of which the entry stores the first 10.
  return CRYPTO_memcmp(code.data(), entry.data() + entry.size() - kCodeBytes, kCodeBytes) == 0;
}

/// An AES entry of the second kind records no CRC (0), and is checked by its authentication code alone. Once that
/// code holds, the CRC that the library insists on comparing at the end is no fault. Gives the entry's size then.
std::optional<zip_uint64_t> SizeWithoutCrc(zip_t* archive, zip_uint64_t index, const std::string& password) {
  zip_stat_t stat;
  // For any entry that fails one of these conditions, the library's own CRC check stays in force.
  if (zip_stat_index(archive, index, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_CRC) || stat.crc != 0 ||
      !(stat.valid & ZIP_STAT_ENCRYPTION_METHOD) || SaltBytes(stat.encryption_method) == 0) {
    return std::nullopt;
  }
  // Opened still encrypted, because the authentication code covers the cipher text and not the
  // content.
  const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> raw(zip_fopen_index(archive, index, ZIP_FL_ENCRYPTED),
                                                               &zip_fclose);
  Require(raw != nullptr, zip_strerror(archive));
  const auto isWhole = [&](const std::string& bytes) { return bytes.size() == stat.comp_size; };
  const std::string entry = ReadAll(
      stat.comp_size, [&](char* chunk, size_t size) { return zip_fread(raw.get(), chunk, size); }, isWhole);
  // Throws instead of giving nothing, so that an entry with a bad code is not read any further.
  Require(isWhole(entry) && IsAuthentic(entry, stat.encryption_method, password), kDamaged);
  return stat.size;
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
    // A folder's entry gives no file, so empty folders are lost.
    if (std::string_view(name).ends_with('/')) continue;
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> entry(
        zip_fopen_index_encrypted(opened.get(), index, 0, password.c_str()), &zip_fclose);
    Require(entry != nullptr, zip_strerror(opened.get()));
    const std::optional<zip_uint64_t> size = SizeWithoutCrc(opened.get(), index, password);
    const auto isEndTrusted = [&](const std::string& content) {
      // All must hold: a size was vouched for (an empty optional equals no number), that much has
      // arrived, and the fault is the CRC and nothing else.
      return size == content.size() && zip_error_code_zip(zip_file_get_error(entry.get())) == ZIP_ER_CRC;
    };
    files[name] = ReadAll(
        maxBytes, [&](char* chunk, size_t size) { return zip_fread(entry.get(), chunk, size); }, isEndTrusted);
    // The limit is for the whole archive: of 100 bytes, a first file of 60 leaves 40. `ReadAll`
    // has kept the size within the limit, so this cannot go below zero.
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
    // The archive took over one reference when the entry was added; this one is for `source` to
    // free at the end of the round. Had the adding failed, `source` would still hold the only one.
    zip_source_keep(source.get());
    Require(password.empty() || zip_file_set_encryption(archive.get(), index, ZIP_EM_AES_256, password.c_str()) == 0,
            "cannot protect " + name);
  }
  // The contents are read and compressed only now, so `files` must stay unchanged until here.
  Require(zip_close(archive.get()) == 0, "cannot finish the archive");
  // A successful close has already freed the archive, and `zip_discard` must not free it again.
  // After a failed close, the throw leaves that to `archive`.
  static_cast<void>(archive.release());
  // With no entries the library leaves no archive behind, so opening fails here.
  Require(zip_source_open(target.get()) == 0, "nothing to pack");
  return ReadAll(SIZE_MAX, [&](char* chunk, size_t size) { return zip_source_read(target.get(), chunk, size); });
}

void Zip::Extract(std::string_view archive, const fs::path& folder, const std::string& password) {
  // Everything is unpacked before the first write, so a bad entry anywhere leaves the folder
  // untouched.
  for (const auto& [name, content] : Unpack(archive, password)) WriteFile(folder / name, content, Durability::Cached);
}

std::string Zip::PackFolder(const fs::path& folder, const std::string& password) {
  Files files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    // Names are relative to the folder: "saves/a/b.txt" in "saves" becomes "a/b.txt". A file that
    // cannot be read makes `value` throw, so none is left out silently.
    if (entry.is_regular_file()) files[entry.path().lexically_relative(folder)] = ReadFile(entry.path()).value();
  }
  return Pack(files, password);
}

}  // namespace tovik
