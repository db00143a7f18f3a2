#include "engine/core/files.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/storage/data_folder.h"

namespace tovik {
namespace {

namespace fs = std::filesystem;

TEST(ReadFile, GivesTheWholeFileWhateverSizeItClaims) {
  const fs::path file = DataFolder::Path() / "read.bin";
  // Around the size of the spare buffer that looks for the end, and a few megabytes as an atlas page has.
  for (const size_t size : {size_t{0}, size_t{1}, size_t{4095}, size_t{4096}, size_t{4097}, size_t{3} << 20}) {
    std::string content(size, '\0');
    for (size_t i = 0; i < size; ++i) content[i] = static_cast<char>(i * 7 + i / 251);
    WriteFile(file, content, Durability::Cached);
    EXPECT_EQ(ReadFile(file), content) << size;
  }
  // The system's files claim no size, and this one holds several times the spare buffer: a line for each part of
  // each library, the stack among the last.
  const std::optional<std::string> maps = ReadFile("/proc/self/maps");
  ASSERT_TRUE(maps);
  EXPECT_GT(maps->size(), 4096u);
  EXPECT_NE(maps->find("[stack]"), std::string::npos);
  EXPECT_TRUE(maps->ends_with('\n'));
  EXPECT_FALSE(ReadFile(DataFolder::Path()));
  EXPECT_FALSE(ReadFile(DataFolder::Path() / "missing"));
}

}  // namespace
}  // namespace tovik
