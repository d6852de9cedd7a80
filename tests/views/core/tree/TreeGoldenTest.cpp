// What the family tree draws for a small family, recorded call by call and compared with golden
// files in tests/data/views (VELMORA_UPDATE_GOLDEN=1 writes them anew).

#include "platform/graphics/CRecordingSurface.h"
#include "tests/support/ScratchFolder.h"
#include "tests/views/core/tree/TreeFixture.h"
#include "tests/support/TestData.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

class TreeGoldenTest : public TreeTest {
protected:
    TreeGoldenTest() {
        CPerson* otto = f.Man(L"Otto");
        CPerson* maria = f.Woman(L"Maria");
        paul = f.Man(L"Paul");
        anna = f.Woman(L"Anna");
        CPerson* clara = f.Woman(L"Clara");
        CPerson* david = f.Man(L"David");
        f.Parents(otto, maria, {anna});
        f.Parents(paul, anna, {clara, david});
        // Clara's partner is an unknown person, so the family also has a couple with one unnamed
        // side.
        f.Parents(f.Unknown(GENDER_MALE), clara, {f.Woman(L"Emma")});
        f.Born(anna, L"12.03.1950");
        f.Died(paul, L"2001");
        anna->SetSosaTextField(L"1");
        anna->m_nSosaNumber = 1;
    }
    // Draws the tree into a recording surface and compares the recorded text with the golden file
    // of that name. The surface shares the tree's measurer and 96 dpi, and the rectangle equals
    // the fixture's client size. Orientation, start person and zoom must be set before the call,
    // because the tree is recorded as it stands.
    void Compare(const std::string& name) {
        gfx::CRecordingSurface surface(96, 96, measurer);
        tree.Draw(surface, gfx::Rect{0, 0, 800, 600});
        const std::string recording = surface.GetRecording();
        const std::filesystem::path golden =
            std::filesystem::path(TestSourceDir()) / "tests" / "data" / "views" / (name + ".txt");
        // Any value of the variable counts, even 0; the file is then overwritten and nothing is
        // compared.
        if (std::getenv("VELMORA_UPDATE_GOLDEN")) {
            // Binary mode keeps line ends as recorded, so a later byte comparison holds on every
            // platform.
            std::ofstream(golden, std::ios::binary) << recording;
            return;
        }
        EXPECT_EQ(recording, ReadFileBytes(golden)) << "golden file " << golden;
    }
    CPerson* paul;
    CPerson* anna;
};

TEST_F(TreeGoldenTest, VerticalCompact) {
    Orient(TREE_VERTICAL, TREE_COMPACT);
    Show(anna, 5);
    Compare("tree-vertical-compact");
}

TEST_F(TreeGoldenTest, HorizontalExpandedZoomed) {
    Orient(TREE_HORIZONTAL, TREE_EXPANDED);
    Show(anna, 5);
    tree.SetZoom(150);
    Compare("tree-horizontal-expanded-150");
}

} // namespace
