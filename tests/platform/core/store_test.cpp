/*
 * Checks that saved values reach the disk, that a failed save leaves the old ones readable and
 * that broken input is set aside. The Store fixture gives its tests an empty folder; a second
 * FileStore opened on the same folder shows what the first really wrote. The last test does
 * without the fixture and covers missing resources.
 */
#include "platform/core/file_store.h"
#include "platform/core/log.h"
#include "platform/core/resources.h"
#include <gtest/gtest.h>
#include <sstream>
#include <filesystem>
#include <fstream>

using namespace eng;

namespace fs = std::filesystem;

namespace {
struct Store : ::testing::Test {
    fs::path dir;
    void SetUp() override {
        Log::SetQuiet(true);
        // Process id and test name keep runs going on at the same time out of each other's
        // folders.
        dir = fs::temp_directory_path() / ("tiptoe-store-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override {
        // The hook is static and would carry over into the next test if left set.
        FileStore::beforeRename = nullptr;
        fs::remove_all(dir);
    }
};
}  // namespace

TEST_F(Store, SecondInstanceReadsWhatTheFirstSaved) {
    {
        FileStore a(dir.string());
        a.SetString("PlayerData", "{\"gold\":5}");
        a.SetString("quote", "say \"hi\"\n");
        ASSERT_TRUE(a.Save());
    }
    FileStore b(dir.string());
    EXPECT_EQ(b.GetString("PlayerData"), "{\"gold\":5}");
    EXPECT_EQ(b.GetString("quote"), "say \"hi\"\n");
}

TEST_F(Store, CrashBeforeRenameLeavesTheOldValue) {
    {
        FileStore a(dir.string());
        a.SetString("k", "old");
        ASSERT_TRUE(a.Save());
        a.SetString("k", "new");
        // Returning false makes Save give up before the rename, so the file holding "old" is still
        // in place.
        FileStore::beforeRename = [] { return false; };
        EXPECT_FALSE(a.Save());
    }
    FileStore::beforeRename = nullptr;
    FileStore b(dir.string());
    EXPECT_EQ(b.GetString("k"), "old");
}

TEST_F(Store, UnwritableFolderIsReportedOnceAndValuesStayInMemory) {
    fs::path file = dir / "not-a-folder";
    // An ordinary file stands where the folder should be, which fails for every user, while
    // permission bits would not stop root.
    std::ofstream(file) << "x";
    FileStore s(file.string());
    int before = Log::ErrorCount();
    s.SetString("k", "v");
    EXPECT_FALSE(s.Save());
    EXPECT_FALSE(s.Save());
    EXPECT_EQ(Log::ErrorCount(), before + 1);
    EXPECT_EQ(s.GetString("k"), "v");
}

TEST_F(Store, UnreadableFileIsKeptAside) {
    // A second broken file does not overwrite the first one kept aside.
    for (std::string text : {"{ not json", "[1]"}) {
        // The second text is valid JSON but an array, not an object with keys. The temporary
        // stream closes at the end of the statement, before the store opens the file.
        std::ofstream(dir / "prefs.json") << text;
        FileStore s(dir.string());
        EXPECT_FALSE(s.HasKey("k"));
    }
    auto read = [](const fs::path& f) { return (std::stringstream() << std::ifstream(f).rdbuf()).str(); };
    EXPECT_EQ(read(dir / "prefs.json.unreadable"), "{ not json");
    EXPECT_EQ(read(dir / "prefs.json.unreadable.1"), "[1]");
}

TEST(ResourcesMissing, MissingTextAndFolderAreOneErrorLineEach) {
    Log::SetQuiet(true);
    Resources::SetRoot(fs::temp_directory_path().string());
    int before = Log::ErrorCount();
    EXPECT_FALSE(Resources::LoadText("NoSuchAsset").has_value());
    EXPECT_TRUE(Resources::ListFolder("NoSuchFolder", {".svg"}).empty());
    EXPECT_EQ(Log::ErrorCount(), before + 2);
    EXPECT_TRUE(Log::Contains("NoSuchAsset"));
    EXPECT_TRUE(Log::Contains("NoSuchFolder"));
}
