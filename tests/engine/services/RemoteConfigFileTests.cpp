#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/services/RemoteConfigFile.h"
#include "tests/engine/save/TempDirectory.h"

namespace halvorn {
namespace {

void WriteText(const std::filesystem::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
}

std::string ReadText(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(stream), {});
}

size_t FileCount(const std::filesystem::path& folder) {
    size_t count = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) ++count;
    return count;
}

TEST(RemoteConfigFile, ReadsAFileUpToTheLimitAndRefusesALargerOne) {
    TempDirectory folder;
    const auto file = folder / "tuning.json";
    WriteText(file, std::string(100, ' '));
    EXPECT_EQ(RemoteConfigFile::Read(file, 100).value().size(), 100u);
    Result<std::string> tooLarge = RemoteConfigFile::Read(file, 99);
    ASSERT_FALSE(tooLarge.ok());
    EXPECT_EQ(tooLarge.error(), "'" + file.string() + "' is larger than 99 bytes");
}

TEST(RemoteConfigFile, AMissingFileOrAFolderIsAnErrorNamingIt) {
    TempDirectory folder;
    Result<std::string> missing = RemoteConfigFile::Read(folder / "absent.json", 1024);
    EXPECT_EQ(missing.error(), "'" + (folder / "absent.json").string() + "' does not exist");
    Result<std::string> notAFile = RemoteConfigFile::Read(folder.Path(), 1024);
    EXPECT_EQ(notAFile.error(), "'" + folder.Path().string() + "' is not a file");
}

TEST(RemoteConfigFile, AnAtomicWriteReplacesTheFileAndLeavesNothingElseBehind) {
    TempDirectory folder;
    const auto file = folder / "remote-config.json";
    WriteText(file, "{\"OLD\": 1}");
    ASSERT_TRUE(RemoteConfigFile::WriteAtomically(file, "{\"NEW\": 2}").ok());
    EXPECT_EQ(ReadText(file), "{\"NEW\": 2}");
    EXPECT_EQ(FileCount(folder.Path()), 1u);
}

TEST(RemoteConfigFile, AWriteThatCannotHappenLeavesTheOldFileAndSaysWhy) {
    TempDirectory folder;
    Status intoNowhere = RemoteConfigFile::WriteAtomically(folder / "missing" / "remote-config.json", "{}");
    ASSERT_FALSE(intoNowhere.ok());
    EXPECT_NE(intoNowhere.error().find("missing"), std::string::npos) << intoNowhere.error();

    // A folder standing where the file should be cannot be replaced by a file.
    const auto blocked = folder / "blocked";
    std::filesystem::create_directories(blocked / "inside");
    Status overFolder = RemoteConfigFile::WriteAtomically(blocked, "{}");
    ASSERT_FALSE(overFolder.ok());
    EXPECT_NE(overFolder.error().find("cannot replace"), std::string::npos) << overFolder.error();
    EXPECT_TRUE(std::filesystem::is_directory(blocked / "inside"));
    EXPECT_EQ(FileCount(folder.Path()), 1u);
}

}  // namespace
}  // namespace halvorn
