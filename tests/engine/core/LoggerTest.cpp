/*
 * Logs one line with the logger on and one with it off, and expects just the first in the
 * in-memory sink.
 */
#include "engine/core/Logger.h"

#include <gtest/gtest.h>

namespace {

TEST(LoggerTest, LinesReachTheSinkOnlyWhileTheLoggerIsOn) {
    engine::MemoryLogSink sink;
    engine::Logger logger(sink);
    logger.Log("App Ready");
    logger.SetEnabled(false);
    logger.Log("file name = LevelDatas/LevelData_0001");
    EXPECT_EQ(sink.Lines(), std::vector<std::string>{"App Ready"});
    EXPECT_FALSE(sink.Contains("file name"));
}

}  // namespace
