// The presentation commands as data, the sliders of a presentation's preview and their way back
// to the tree, the looks' colours and what the help commands make of topics and addresses.

#include <gtest/gtest.h>

#include "session/commands/CommandIds.h"
#include "session/commands/CommandTable.h"
#include "session/commands/HelpTopics.h"
#include "session/commands/Looks.h"
#include "session/commands/Presentations.h"

namespace {

// The tree's sliders: 9 generations in the family, 5 shown, zoom 150.
SliderSnapshot TreeSliders() {
    SliderSnapshot tree;
    tree.generations = Sliders::SliderState{0, 4, 2, 1};
    tree.generationsShown = 5;
    tree.maxGenerations = 9;
    tree.zoom = Sliders::SliderState{Sliders::kZoomMin, Sliders::kZoomMax, 150, Sliders::kZoomStep};
    return tree;
}

TEST(Presentations, TheTwelveCommandsAndTheirKinds) {
    EXPECT_EQ(GetPresentationCommands().size(), 12u);
    const PresentationCommand* family = FindPresentationCommand(Cmd::ChartFamily);
    ASSERT_NE(family, nullptr);
    EXPECT_EQ(family->kind, PRESENTATION_CHART);
    EXPECT_EQ(family->reportType, 12);
    EXPECT_EQ(FindPresentationCommand(Cmd::ChartPedigree)->kind, PRESENTATION_PEDIGREE);
    EXPECT_EQ(FindPresentationCommand(Cmd::ReportCousins)->reportType, 10);
    EXPECT_EQ(FindPresentationCommand(Cmd::ReportAllPersons)->generations, EGenerationSource::FamilyCount);
    EXPECT_FALSE(FindPresentationCommand(Cmd::ReportAncestors)->chartZoom);
    // The statistics and the biography are no presentation commands of the ribbon.
    EXPECT_EQ(FindPresentationCommand(Cmd::ReportStatistics), nullptr);
    EXPECT_EQ(FindPresentationCommand(Cmd::ReportBiography), nullptr);
}

TEST(Presentations, TheFamilyChartShowsThreeGenerationsAndDisablesTheSlider) {
    const PresentationCommand& family = *FindPresentationCommand(Cmd::ChartFamily);
    const SliderSnapshot shown = PreviewSliders(family, TreeSliders(), 3, 80, false);
    EXPECT_EQ(shown.generations.position, 1);
    EXPECT_EQ(shown.generations.max, 1);
    EXPECT_EQ(shown.generationsShown, 3);
    EXPECT_EQ(shown.maxGenerations, 3);
    // The chart's scale in the zoom slider.
    EXPECT_EQ(shown.zoom.min, Sliders::kPreviewScaleMin);
    EXPECT_EQ(shown.zoom.max, Sliders::kPreviewScaleMax);
    EXPECT_EQ(shown.zoom.position, 80);
    // In its preview the generations slider is disabled.
    CommandContext context;
    context.document = context.family = context.knownPerson = true;
    context.preview = true;
    context.previewKind = family.kind;
    context.reportType = family.reportType;
    EXPECT_FALSE(EvaluateCommand(Cmd::GenerationsSlider, context).enabled.value_or(true));
    context.reportType = 0; // the ancestors chart lets it move
    EXPECT_TRUE(EvaluateCommand(Cmd::GenerationsSlider, context).enabled.value_or(false));
}

TEST(Presentations, AReportKeepsTheZoomAndFitsTheGenerations) {
    const PresentationCommand& descendants = *FindPresentationCommand(Cmd::ReportDescendants);
    // Three generations below the tree person: the slider's range shrinks and its position with it.
    const SliderSnapshot shown = PreviewSliders(descendants, TreeSliders(), 3, 80, false);
    EXPECT_EQ(shown.zoom, TreeSliders().zoom);
    EXPECT_EQ(shown.generations.max, 1);
    EXPECT_EQ(shown.generations.position, 1);
    EXPECT_EQ(shown.generationsShown, 3);
    EXPECT_EQ(shown.maxGenerations, 3);
    // Eleven generations: the position stays.
    const SliderSnapshot wide = PreviewSliders(descendants, TreeSliders(), 11, 80, false);
    EXPECT_EQ(wide.generations.position, 2);
    EXPECT_EQ(wide.generationsShown, 5);
    // A chart with compression shows its scale as 100.
    EXPECT_EQ(PreviewSliders(*FindPresentationCommand(Cmd::ChartAncestors), TreeSliders(), 5, 60, true)
                  .zoom.position,
              100);
}

TEST(Presentations, SavedSlidersComeBackOnceAndCancelledOptionsChangeNothing) {
    CPreviewSliders saved;
    EXPECT_FALSE(saved.Restore().has_value());
    const SliderSnapshot tree = TreeSliders();
    // Options cancelled: the sliders were only saved; what comes back is what was there.
    saved.Save(tree);
    EXPECT_TRUE(saved.IsSaved());
    EXPECT_EQ(saved.Restore(), tree);
    EXPECT_FALSE(saved.IsSaved());
    // A preview shown and ended: the tree's sliders come back whatever the preview showed.
    saved.Save(tree);
    const SliderSnapshot shown =
        PreviewSliders(*FindPresentationCommand(Cmd::ChartFamily), tree, 3, 50, false);
    EXPECT_NE(shown, tree);
    EXPECT_EQ(saved.Restore(), tree);
    EXPECT_FALSE(saved.Restore().has_value());
}

TEST(Presentations, LooksAndTheirColours) {
    EXPECT_EQ(EffectiveLook(0), Cmd::LookVelmora);
    EXPECT_EQ(EffectiveLook(Cmd::LookBlue), Cmd::LookBlue);
    EXPECT_FALSE(GetLookColours(Cmd::LookVelmora).has_value()); // the ribbon's own colours
    EXPECT_FALSE(GetLookColours(0).has_value());
    ASSERT_TRUE(GetLookColours(Cmd::LookBlack).has_value());
    EXPECT_NE(GetLookColours(Cmd::LookBlack), GetLookColours(Cmd::LookBlue));
    EXPECT_TRUE(KeepsShownColours(205));
    EXPECT_TRUE(KeepsShownColours(214));
    EXPECT_FALSE(KeepsShownColours(Cmd::LookBlue));
    EXPECT_FALSE(KeepsShownColours(Cmd::LookVelmora));
}

TEST(HelpTopics, TopicsAndAddresses) {
    struct Case {
        const wchar_t* topic;
        HelpRequest::Kind kind;
        const wchar_t* file;
        const wchar_t* destination;
    };
    using K = HelpRequest::Kind;
    for (const Case& c : {Case{L"", K::PlainHelp, L"", L""}, Case{L"   ", K::PlainHelp, L"", L""},
                          Case{L"https://example.org/help", K::PlainHelp, L"", L""},
                          Case{L"Velmora 8 Help.pdf Tree", K::PdfTopic, L"Velmora 8 Help.pdf", L"Tree"},
                          Case{L"Manual.PDF   Report  ", K::PdfTopic, L"Manual.PDF", L"Report"},
                          Case{L"Manual.pdf", K::PdfTopic, L"Manual.pdf", L""},
                          Case{L"help/index.html", K::Document, L"help/index.html", L""}}) {
        const HelpRequest request = ParseHelpTopic(c.topic);
        EXPECT_EQ(request.kind, c.kind) << c.topic;
        EXPECT_EQ(request.file, c.file) << c.topic;
        EXPECT_EQ(request.destination, c.destination) << c.topic;
    }
    EXPECT_TRUE(IsWebAddress(L"https://velmora.example.org/"));
    EXPECT_TRUE(IsWebAddress(L"HTTP://example.org"));
    for (const wchar_t* other : {L"file:///etc/passwd", L"javascript:alert(1)", L"ftp://example.org",
                                 L"mailto:a@b.c", L"https://", L"support.html", L""})
        EXPECT_FALSE(IsWebAddress(other)) << other;
}

} // namespace
