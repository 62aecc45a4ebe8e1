// The headless log with a stream: each line goes out as it happens and is not kept; a stream that
// cannot be written is noticed.
#include "platform/headless/event_log.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace velmo::headless {
namespace {

TEST(EventLog, AStreamGetsEveryLineAtOnceAndNoneIsKept) {
  std::ostringstream out;
  EventLog log(&out);
  log.setFrame(3);
  log.write("screen room0");
  EXPECT_EQ(out.str(), "F 3 screen room0\n");
  log.write("end");
  EXPECT_EQ(out.str(), "F 3 screen room0\nF 3 end\n");
  EXPECT_TRUE(log.lines().empty());
  EXPECT_FALSE(log.failed());
}

TEST(EventLog, AStreamThatCannotBeWrittenIsReported) {
  std::ofstream full("/dev/full");
  ASSERT_TRUE(full.is_open());
  EventLog log(&full);
  log.write("screen room0");
  EXPECT_TRUE(log.failed());
}

}  // namespace
}  // namespace velmo::headless
