/*
 * Tests the listing of a save store's contents as rows of namespace, key, type and value, for both
 * the progress and the settings side. One test writes through the store in memory; the other puts
 * a row into the file directly with SQLite, to see how a type the game does not know is shown.
 */
#if HALVORN_DEV_FEATURES

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/devui/SaveRows.h"
#include "engine/save/SaveStore.h"
#include "tests/engine/save/TempDirectory.h"

namespace halvorn {
namespace {

// Joins each row into one string. A row without a value therefore ends in a space, as the
// unreadable one below does.
std::vector<std::string> Describe(const SaveStore& store) {
    std::vector<std::string> rows;
    for (const SaveRow& row : ListSaveRows(store))
        rows.push_back(row.Namespace + " " + row.Key + " " + row.Type + " " + row.Value);
    return rows;
}

TEST(SaveRows, ListEveryKeyWithItsTypeAndValue) {
    std::unique_ptr<SaveStore> store = SaveStore::OpenInMemory();
    store->SetInt("BASE_LEVEL", 3);
    store->SetFloat("PlayerInventory_MONEY", 12.5f);
    store->SetBool("IS_WORLD_CHANGED", true);
    store->SetInt("AREA_GATE", 1);
    store->SetBool("AREA_GATE", false);  // a write replaces the type too
    store->Settings().SetBool("MUSIC", false);

    // Progress comes before settings, and keys are sorted within them: AREA_GATE was written last
    // of the progress keys and is listed first.
    EXPECT_EQ(Describe(*store), (std::vector<std::string>{
                                    "progress AREA_GATE bool false",
                                    "progress BASE_LEVEL int 3",
                                    "progress IS_WORLD_CHANGED bool true",
                                    "progress PlayerInventory_MONEY float 12.5",
                                    "settings MUSIC bool false",
                                }));
    store->DeleteKey("BASE_LEVEL");
    store->Settings().DeleteAll();
    EXPECT_EQ(Describe(*store), (std::vector<std::string>{
                                    "progress AREA_GATE bool false",
                                    "progress IS_WORLD_CHANGED bool true",
                                    "progress PlayerInventory_MONEY float 12.5",
                                }));
}

TEST(SaveRows, ShowARowThisGameCannotReadWithoutReadingIt) {
    TempDirectory directory;
    const std::filesystem::path file = directory / "save.db";
    // The store is a temporary that ends with this statement, so it no longer holds the file when
    // SQLite opens it below.
    SaveStore::Open(file)->SetInt("BASE_LEVEL", 2);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(
        sqlite3_exec(db, "INSERT INTO save VALUES ('FROM_A_NEWER_GAME', 9, 1);", nullptr, nullptr, nullptr),
        SQLITE_OK);
    sqlite3_close(db);

    // Started before the store is opened again, so a warning from opening would be caught as well
    // as one from listing.
    LogCapture log;
    std::unique_ptr<SaveStore> store = SaveStore::Open(file);
    EXPECT_EQ(Describe(*store), (std::vector<std::string>{"progress BASE_LEVEL int 2",
                                                          "progress FROM_A_NEWER_GAME unreadable "}));
    // Listing is not a read: the game's own read of that key still gets its one warning.
    EXPECT_TRUE(log.Entries().empty());
}

}  // namespace
}  // namespace halvorn

#endif
