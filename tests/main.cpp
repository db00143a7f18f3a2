#include <gtest/gtest.h>

#include "engine/core/errors.h"

namespace {

/// Fails a test that leaves anything in the error record, so that nothing goes wrong silently.
class RecordedErrorsFail : public testing::EmptyTestEventListener {
  void OnTestEnd(const testing::TestInfo&) override {
    for (const std::string& error : tovik::Errors::Take()) ADD_FAILURE() << "Recorded error: " << error;
  }
};

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new RecordedErrorsFail);
  return RUN_ALL_TESTS();
}
