// The log files: lines are valid UTF-8 whatever bytes a message quotes, each file is rotated
// once it reaches its limit, keeping one older file, and a FIFO in a file's place is not opened.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "engine/Log.h"
#include "engine/platform/AnalyticsLog.h"
#include "support/TempFolder.h"

namespace {

struct LogFile {
    explicit LogFile(const std::filesystem::path& path) {
        engine::log::SetStderr(false);
        engine::log::SetFile(path);
    }
    ~LogFile() {
        engine::log::SetFile({});
        engine::log::SetStderr(true);
    }
};

TEST(LogFile, MalformedBytesOfAMessageAreWrittenAsReplacementCharacters) {
    testsupport::TempFolder dir;
    {
        LogFile log(dir / "merge-rooms.log");
        engine::log::Error("save.json: last read: '\"\xff\xfe' and 金币");
    }
    std::string text = dir.Read("merge-rooms.log");
    EXPECT_NE(text.find("last read: '\"\xEF\xBF\xBD\xEF\xBF\xBD' and 金币"), std::string::npos)
        << text;
}

TEST(LogFile, AFullFileIsRotatedKeepingOneOlderFile) {
    testsupport::TempFolder dir;
    const std::string line(1000, 'x');
    {
        LogFile log(dir / "merge-rooms.log");
        for (int i = 0; i < 2500; ++i)  // about 2.5 MB: two rotations
            engine::log::Info(line);
    }
    EXPECT_EQ(dir.Files("merge-rooms.log"),
              (std::vector<std::string>{"merge-rooms.log", "merge-rooms.log.1"}));
    EXPECT_LE(std::filesystem::file_size(dir / "merge-rooms.log"), engine::log::MaxFileBytes);
    EXPECT_LE(std::filesystem::file_size(dir / "merge-rooms.log.1"),
              engine::log::MaxFileBytes + 2000);
    EXPECT_GE(std::filesystem::file_size(dir / "merge-rooms.log.1"), engine::log::MaxFileBytes);
}

TEST(LogFile, AFifoInPlaceOfTheLogIsNotOpened) {
    testsupport::TempFolder dir;
    ASSERT_EQ(::mkfifo((dir / "merge-rooms.log").c_str(), 0644), 0);
    LogFile log(dir / "merge-rooms.log");  // would block here if it opened the FIFO to write
    engine::log::Info("still running");
}

TEST(AnalyticsFile, ItIsRotatedWhenFullAndAFifoInItsPlaceIsNotOpened) {
    testsupport::TempFolder dir;
    engine::AnalyticsLog::SetFile(dir / "analytics.log");
    const engine::Json attributes = {{"note", std::string(1000, 'x')}};
    for (int i = 0; i < 1100; ++i)  // about 1.1 MB
        ASSERT_TRUE(engine::AnalyticsLog::Write(1767225600, "engine", "e", attributes));
    EXPECT_EQ(dir.Files("analytics.log"),
              (std::vector<std::string>{"analytics.log", "analytics.log.1"}));
    EXPECT_LE(std::filesystem::file_size(dir / "analytics.log"), engine::log::MaxFileBytes);

    ASSERT_EQ(::mkfifo((dir / "fifo.log").c_str(), 0644), 0);
    engine::AnalyticsLog::SetFile(dir / "fifo.log");
    EXPECT_FALSE(engine::AnalyticsLog::Write(1767225600, "engine", "e", {}));  // no hang
    engine::AnalyticsLog::SetFile({});
}

}  // namespace
