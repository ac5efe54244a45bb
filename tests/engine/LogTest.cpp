// The log's levels: every line reaches the sinks with its level; debug lines stay off stderr.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace paw {
namespace {

TEST(LogTest, DebugLinesReachTheSinksButNeverStderr) {
    std::vector<std::pair<LogLevel, std::string>> seen;
    int sink = Log::AddSink([&](LogLevel level, const std::string& line) { seen.emplace_back(level, line); });
    Log::SetEcho(true);  // the tests' own main keeps the log quiet
    ::testing::internal::CaptureStderr();
    Log::Debug("a debug line");
    Log::Info("an info line");
    Log::Warning("a warning");
    Log::Error("an error");
    std::string err = ::testing::internal::GetCapturedStderr();
    Log::SetEcho(false);
    Log::RemoveSink(sink);

    EXPECT_EQ(err, "an info line\na warning\nan error\n");
    const std::vector<std::pair<LogLevel, std::string>> expected = {{LogLevel::Debug, "a debug line"},
                                                                    {LogLevel::Info, "an info line"},
                                                                    {LogLevel::Warning, "a warning"},
                                                                    {LogLevel::Error, "an error"}};
    EXPECT_EQ(seen, expected);
}

}  // namespace
}  // namespace paw
