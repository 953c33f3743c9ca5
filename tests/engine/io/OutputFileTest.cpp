/*
 * Writes 10000 bytes to paths that work, fill up or do not exist, and checks the result, the error
 * text and what stays on disk.
 */
#include "engine/io/OutputFile.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

class OutputFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("orchard-output-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    fs::path dir;
    const std::string text = std::string(10000, 'x');
};

TEST_F(OutputFileTest, TheBytesArriveWhole) {
    const std::string path = (dir / "out.bin").string();
    // Over 20000 bytes, so a write that did not cut the old file off would leave a tail after the
    // new text.
    std::ofstream(path) << "an older, longer file than the new one; " << text << text;
    std::string error;
    ASSERT_TRUE(engine::OutputFile::Write(path, text.data(), text.size(), &error)) << error;
    std::stringstream back;
    back << std::ifstream(path).rdbuf();
    EXPECT_EQ(back.str(), text);
}

TEST_F(OutputFileTest, AWriteThatFailsPartWayIsReportedAndLeavesNoShortFile) {
    std::string error;
    // /dev/full can be opened on Linux, but writing to it fails for want of space.
    EXPECT_FALSE(engine::OutputFile::Write("/dev/full", text.data(), text.size(), &error));
    EXPECT_EQ(error, "cannot write /dev/full: No space left on device");

    // A file size limit stops the write after its first bytes, as a disk filling up does.
    const std::string path = (dir / "short.bin").string();
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    // By default this signal ends the process; ignored, it lets the write fail with an error
    // instead.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // 4096 of the 10000 bytes fit. The hard limit stays as it was, so the old soft limit can be
    // put back.
    small.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    // Kept in a variable so that limit and handler are restored before a check can fail and print.
    const bool written = engine::OutputFile::Write(path, text.data(), text.size(), &error);
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_FALSE(written);
    EXPECT_EQ(error, "cannot write " + path + ": File too large");
    EXPECT_FALSE(fs::exists(path)) << "a short file is removed";
}

TEST_F(OutputFileTest, AFileThatCannotBeMadeIsNamed) {
    std::string error;
    const std::string path = (dir / "no" / "such" / "folder.bin").string();
    EXPECT_FALSE(engine::OutputFile::Write(path, text.data(), text.size(), &error));
    EXPECT_EQ(error, "cannot write " + path + ": No such file or directory");
}

}  // namespace
