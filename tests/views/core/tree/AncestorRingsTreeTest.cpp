// The tree, the person pane and the person summary on a family in which persons are their own
// ancestors, as a file can bring one: each ends and lays out every person it shows.

#include "tests/views/core/tree/TreeFixture.h"
#include "views/core/panes/CPersonPaneModel.h"
#include "views/core/summary/CPersonSummary.h"

namespace {

// Otto and Erna are the parents of Hans, and Hans and Maria the parents of Otto; Lena is her own
// daughter, and the mother of Erna.
class AncestorRingsTreeTest : public TreeTest {
protected:
    AncestorRingsTreeTest() {
        otto = f.Man(L"Otto");
        erna = f.Woman(L"Erna");
        hans = f.Man(L"Hans");
        maria = f.Woman(L"Maria");
        lena = f.Woman(L"Lena");
        f.Parents(otto, erna, {hans});
        f.Parents(hans, maria, {otto});
        CRelationship* lenas = f.Marry(f.Unknown(GENDER_MALE), lena);
        f.Child(lenas, lena);
        f.Child(lenas, erna);
        f.session.CreateSOSA_Generations(true, true);
    }

    CPerson* otto = nullptr;
    CPerson* erna = nullptr;
    CPerson* hans = nullptr;
    CPerson* maria = nullptr;
    CPerson* lena = nullptr;
};

} // namespace

TEST_F(AncestorRingsTreeTest, TheTreeEndsOnEveryGenerationCount) {
    for (CPerson* start : {hans, lena, otto})
        for (int generations : {1, 3, 5, 9, 15}) {
            Show(start, generations);
            EXPECT_NE(Box(start), nullptr);
            EXPECT_EQ(CheckLayout(tree, f.family, {800, 600}), "") << generations;
        }
}

TEST_F(AncestorRingsTreeTest, ThePaneAndTheSummaryEnd) {
    CPersonPaneModel model(f.session);
    model.Fill();
    EXPECT_EQ(model.RowCount(), 5);
    for (CPerson* person : {hans, otto, lena}) {
        const PersonSummaryTexts summary = MakePersonSummary(*person, &f.family);
        EXPECT_FALSE(summary.heading.empty());
    }
}
