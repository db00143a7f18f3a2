#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "engine/core/errors.h"

namespace {

/// Fails a test that leaves anything in the error record, so that nothing goes wrong silently.
class RecordedErrorsFail : public testing::EmptyTestEventListener {
  void OnTestEnd(const testing::TestInfo&) override {
    for (const std::string& error : tovik::Errors::Take()) ADD_FAILURE() << "Recorded error: " << error;
  }
};

/// Stops the run at the start of a second test. The game's statics and singletons live as long as the process, so a
/// test that follows another in it would start from what the first left behind and fail for no reason that it shows.
class OneTestAProcess : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo& test) override {
    if (started_++ == 0) return;
    std::fflush(stdout);
    std::fprintf(
        stderr,
        "\n%s.%s is the second test of this process, but each test needs a process of its own: the game's "
        "statics and singletons last as long as the process. Run one at a time, with --gtest_filter=Suite.Name "
        "or through ctest.\n",
        test.test_suite_name(), test.name());
    std::_Exit(EXIT_FAILURE);
  }
  int started_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new RecordedErrorsFail);
  testing::UnitTest::GetInstance()->listeners().Append(new OneTestAProcess);
  return RUN_ALL_TESTS();
}
