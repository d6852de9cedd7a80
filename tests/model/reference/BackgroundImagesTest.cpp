/*
 * Runs the readers for background images, box positions, tile sets and tile layouts against a
 * small scratch database. The fixture creates empty tables and two picture files and opens the
 * database; each test then inserts its own rows through a second access to the same file and calls
 * the readers. The tests settle which rows are skipped, how picture paths are resolved and what a
 * missing table leads to. Table names taken from rows are treated as data that may be wrong.
 */
#include "model/reference/CDatabaseSystemFamily.h"
#include "platform/core/ProgramFolder.h"
#include "platform/core/Utf8.h"
#include "tests/support/ScratchDatabase.h"

#include <gtest/gtest.h>

namespace {

// A reference database with background tables; its pictures lie in the program folder, which
// is the test's own folder.
class BackgroundImagesTest : public ::testing::Test {
protected:
    // Relative picture names are resolved against the executable folder, so that folder is
    // redirected to the scratch folder before a reader runs.
    void SetUp() override {
        SetExecutableFolderForTesting(folder.Path());
        // Only these two pictures exist on disk. A row naming another file, such as pics/none.png,
        // tests the check for a missing picture.
        folder.WriteFile("pics/a.png", "picture");
        folder.WriteFile("pics/b.png", "picture");
        // posA and posEmpty exist and start without rows; posNone is deliberately not created.
        ASSERT_TRUE(scratch.Execute(
            {"CREATE TABLE bgImages (bgImageTitle STRING(255), bgImageFile STRING(255), bgTable STRING(64))",
             "CREATE TABLE posA (SoSa INTEGER, width INTEGER, Height INTEGER, x INTEGER, y INTEGER)",
             "CREATE TABLE posEmpty (SoSa INTEGER, width INTEGER, Height INTEGER, x INTEGER, y INTEGER)",
             "CREATE TABLE bgImageTiles (id INTEGER, image_title STRING(255), image_pattern STRING(255), "
             "tile_bgnd STRING(255), tile_cell_id INTEGER, tile_title_id INTEGER, tile_emblem_id INTEGER)",
             "CREATE TABLE bgImageTileInfo (tile_id INTEGER, image STRING(255), width INTEGER, Height "
             "INTEGER, "
             "x INTEGER, y INTEGER, xt INTEGER, yt INTEGER, xr INTEGER, yr INTEGER, xb INTEGER, yb INTEGER, "
             "xl INTEGER, yl INTEGER)"}));
        ASSERT_TRUE(db.Open(scratch.WidePath(), true));
    }
    // The folder setting belongs to the process and not to the fixture, so it is cleared for the
    // tests that run afterwards.
    void TearDown() override { SetExecutableFolderForTesting({}); }

    std::wstring InFolder(const char* name) const { return FromUtf8((folder / name).string()); }

    // The order of these members matters: scratch is built from folder, and destruction runs
    // backwards, so db goes first and the folder last.
    ScratchFolder folder;
    ScratchDatabase scratch{folder, "velmora.mdb"};
    CDatabaseSystemFamily db;
};

TEST_F(BackgroundImagesTest, ImagesWithPictureAndTableInTitleOrder) {
    const std::string absolute = (folder / "pics/b.png").string();
    // Five of the nine rows survive. Left out are the rows with a picture that is not on disk, a
    // table that does not exist, no file name, and a table name containing SQL. A NULL title is
    // kept as an empty one, and 'POSA' finds posA, so case does not matter in table names.
    ASSERT_TRUE(scratch.Execute({
        "INSERT INTO bgImages VALUES ('Zeta', 'pics/a.png', 'posA')",
        "INSERT INTO bgImages VALUES ('alpha', 'pics/a.png', 'POSA')",
        "INSERT INTO bgImages VALUES ('Beta', 'pics/a.png', 'posEmpty')",
        "INSERT INTO bgImages VALUES (NULL, 'pics/a.png', 'posA')",
        "INSERT INTO bgImages VALUES ('Alpha', '" + absolute + "', 'posA')",
        "INSERT INTO bgImages VALUES ('No picture', 'pics/none.png', 'posA')",
        "INSERT INTO bgImages VALUES ('No table', 'pics/a.png', 'posNone')",
        "INSERT INTO bgImages VALUES ('No file named', NULL, 'posA')",
        "INSERT INTO bgImages VALUES ('Injected', 'pics/a.png', 'posA\"; DROP TABLE bgImages; --')",
    }));
    CDatabaseSystemFamily::BgImageList images;
    ASSERT_TRUE(db.ReadBgImages(images));
    std::vector<std::wstring> titles;
    for (const auto& image : images)
        titles.push_back(image->m_strTitle);
    // The order goes by character code, so capitals come before small letters: "Zeta" stands
    // before "alpha".
    EXPECT_EQ(titles, (std::vector<std::wstring>{L"", L"Alpha", L"Beta", L"Zeta", L"alpha"}));
    // This row held an absolute path, which must come out as it is and not be appended to the
    // program folder.
    EXPECT_EQ(images[1]->m_strPicturePath, InFolder("pics/b.png"));
    EXPECT_EQ(images[3]->m_strPicturePath, InFolder("pics/a.png"));
    EXPECT_EQ(images[3]->m_strTable, L"posA");
    // All nine inserted rows are still there, so the DROP TABLE inside a table name was not
    // executed.
    EXPECT_EQ(scratch.QueryValue("SELECT count(*) FROM bgImages"), "9");
}

TEST_F(BackgroundImagesTest, PositionsOfAnImage) {
    // Only the rows numbered 1 and 12 are usable. A number of 0 or NULL, a width of 0 and a height
    // of 0 each rule a row out, while negative coordinates are accepted.
    ASSERT_TRUE(scratch.Execute({
        "INSERT INTO posA VALUES (1, 100, 50, 10, 20)",
        "INSERT INTO posA VALUES (0, 10, 10, 0, 0)",
        "INSERT INTO posA VALUES (2, 0, 10, 5, 5)",
        "INSERT INTO posA VALUES (3, 10, 0, 5, 5)",
        "INSERT INTO posA VALUES (NULL, 10, 10, 5, 5)",
        "INSERT INTO posA VALUES (12, 30, 40, -5, -6)",
    }));
    CBgImage image;
    // The table name is all that is set in the image; the positions are read without a title or
    // picture path.
    image.m_strTable = L"posA";
    std::vector<CBgImagePosition> positions;
    ASSERT_TRUE(db.ReadBgImagePositions(image, positions));
    ASSERT_EQ(positions.size(), 2u);
    EXPECT_EQ(positions[0].m_strKey, L"1");
    EXPECT_EQ(positions[0].m_nX, 10);
    EXPECT_EQ(positions[0].m_nY, 20);
    EXPECT_EQ(positions[0].m_nWidth, 100);
    EXPECT_EQ(positions[0].m_nHeight, 50);
    EXPECT_EQ(positions[1].m_strKey, L"12");
    EXPECT_EQ(positions[1].m_nX, -5);

    // An image whose table is empty has no positions, not those of the image before.
    image.m_strTable = L"posEmpty";
    // The list still holds the two positions of posA. Success with an empty list tells an empty
    // table from one that cannot be read.
    ASSERT_TRUE(db.GetBgImagePositions(image, positions));
    EXPECT_TRUE(positions.empty());

    // A table this database does not have, or a name made to look like SQL, reads nothing and
    // leaves the positions alone.
    positions.push_back({L"7", 1, 1, 1, 1});
    // sqlite_master is the schema table that SQLite keeps in a database, so this name is refused
    // although such a table can be queried.
    for (const wchar_t* table : {L"posNone", L"", L"posA\"; DROP TABLE posA; --", L"sqlite_master"}) {
        image.m_strTable = table;
        EXPECT_FALSE(db.ReadBgImagePositions(image, positions)) << ToUtf8(table);
        EXPECT_EQ(positions.size(), 1u);
    }
    EXPECT_EQ(scratch.QueryValue("SELECT count(*) FROM posA"), "6");
}

TEST_F(BackgroundImagesTest, TileSetsAndLayouts) {
    // None of these tile pictures is written to disk, yet the rows are accepted: unlike
    // ReadBgImages, the tile readers do not require the file to exist.
    ASSERT_TRUE(scratch.Execute({
        "INSERT INTO bgImageTiles VALUES (1, 'Early', 'pics/p.png', 'pics/t.png', 10, 11, 12)",
        "INSERT INTO bgImageTiles VALUES (1, 'Later', NULL, 'pics/t.png', 20, 21, 22)",
        "INSERT INTO bgImageTiles VALUES (0, 'Zero', NULL, NULL, 1, 1, 1)",
        "INSERT INTO bgImageTiles VALUES (NULL, 'None', NULL, NULL, 1, 1, 1)",
        "INSERT INTO bgImageTileInfo VALUES (20, 'pics/cell.png', 180, 90, 10, 12, 100, 0, 199, 57, 100, "
        "113, 0, 57)",
        "INSERT INTO bgImageTileInfo VALUES (21, NULL, 100, 50, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0)",
        "INSERT INTO bgImageTileInfo VALUES (22, 'pics/e.png', 0, 50, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0)",
        "INSERT INTO bgImageTileInfo VALUES (0, 'pics/z.png', 10, 10, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0)",
    }));
    ASSERT_TRUE(db.ReadBgImageTiles());
    ASSERT_TRUE(db.ReadBgImageTileInfo());
    // Identifier 1 occurs twice and the later row replaces the earlier one entirely: its NULL
    // preview gives an empty path, not the pics/p.png of the first row. The rows with 0 and NULL
    // are skipped.
    ASSERT_EQ(db.GetBgTilesMap().size(), 1u);
    const CBgTiles* tiles = db.GetBgTiles(1);
    ASSERT_NE(tiles, nullptr);
    EXPECT_EQ(tiles->m_strTitle, L"Later");
    EXPECT_EQ(tiles->m_strPreviewPath, L"");
    EXPECT_EQ(tiles->m_strBackgroundPath, InFolder("pics/t.png"));
    EXPECT_EQ(tiles->m_nCellID, 20);
    EXPECT_EQ(db.GetBgTiles(0), nullptr);

    // The numbers fit together: a width of 180 with a margin of 10 on both sides makes a picture
    // 200 wide, so the right connection point lies at 199. Likewise 90 + 2 * 12 = 114 puts the
    // bottom point at 113.
    const CBgTileInfo* cell = db.GetBgTileInfo(20);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->m_strPicturePath, InFolder("pics/cell.png"));
    EXPECT_EQ(cell->m_nWidth, 180);
    EXPECT_EQ(cell->m_nY, 12);
    EXPECT_EQ(cell->m_nXR, 199);
    EXPECT_EQ(cell->m_nYB, 113);
    // No picture (nothing carried over from the row before), no width, no identifier.
    EXPECT_EQ(db.GetBgTileInfo(21), nullptr);
    EXPECT_EQ(db.GetBgTileInfo(22), nullptr);
    EXPECT_EQ(db.GetBgTileInfoMap().size(), 1u);
}

// The tables are dropped after the database was opened, so it is the read itself that has to
// notice their absence.
TEST_F(BackgroundImagesTest, MissingTables) {
    ASSERT_TRUE(
        scratch.Execute({"DROP TABLE bgImages", "DROP TABLE bgImageTiles", "DROP TABLE bgImageTileInfo"}));
    CDatabaseSystemFamily::BgImageList images;
    EXPECT_TRUE(db.ReadBgImages(images));
    EXPECT_TRUE(db.ReadBgImageTiles());
    // A missing layout table is reported as a failure, while missing images or tile sets count as
    // a successful read of nothing.
    EXPECT_FALSE(db.ReadBgImageTileInfo());
    EXPECT_TRUE(images.empty());
}

} // namespace
