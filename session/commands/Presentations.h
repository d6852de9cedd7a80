#pragma once
// The presentation commands of the ribbon (charts and text reports) as plain data: which kind of
// view each makes, its report type, whether the zoom slider carries the chart's scale and where
// the number of generations shown comes from. With the sliders' saved state the main window goes
// into a presentation's preview and back to the tree without a trace.

#include <optional>
#include <span>
#include <string>

#include "session/commands/Sliders.h"

// The kinds of presentation view.
enum EPresentationKind : int {
    PRESENTATION_TEXT_REPORT = 0,
    PRESENTATION_CHART = 1,
    PRESENTATION_ILLUSTRATED_A4 = 2,
    PRESENTATION_PEDIGREE = 9,
    PRESENTATION_ILLUSTRATED_LARGE = 10,
};

// Where the generations of a presentation come from.
enum class EGenerationSource : unsigned char {
    TreePerson,             // counted from the person the tree is drawn for, by the report type
    MainPerson,             // counted from the main person
    TreePersonAfterOptions, // as TreePerson, for the type the view holds after its options
    FamilyCount,            // the family's stored generation count
    Fixed,                  // the row's own number
};

struct PresentationCommand {
    int command = 0;
    int kind = PRESENTATION_TEXT_REPORT;
    int reportType = 0;
    bool chartZoom = false; // the zoom slider carries the chart's scale in the preview
    EGenerationSource generations = EGenerationSource::TreePerson;
    int fixedGenerations = 0;
};

// The twelve presentation commands.
std::span<const PresentationCommand> GetPresentationCommands();
// The row of a command; null when the command is no presentation.
const PresentationCommand* FindPresentationCommand(int command);

// What the status bar's two sliders show: their ranges and positions, the generations the tree
// shows (the generations pane's number), the family's generations (the maximum's pane); the zoom
// pane shows the zoom slider's position in percent.
struct SliderSnapshot {
    Sliders::SliderState generations{0, 0, 0, 1};
    int generationsShown = 1;
    int maxGenerations = 1;
    Sliders::SliderState zoom = Sliders::TreeZoomSlider();
    friend bool operator==(const SliderSnapshot&, const SliderSnapshot&) = default;
};

// The sliders while the presentation's preview shows: the family chart shows three generations;
// a chart's zoom slider carries its scale (chartScale, or 100 with compression); the family
// has n generations (the slider's range follows, the position stays within it).
SliderSnapshot PreviewSliders(const PresentationCommand& presentation, const SliderSnapshot& tree, int n,
                              int chartScale, bool compression);

// The tree's sliders kept while a presentation is shown. A presentation saves them when it
// starts; they come back when its preview ends, and also when it never opened (its options were
// cancelled), so that nothing of the presentation stays.
class CPreviewSliders {
public:
    void Save(const SliderSnapshot& tree) { m_saved = tree; }
    bool IsSaved() const { return m_saved.has_value(); }
    // The saved sliders, once; nothing when none are kept.
    std::optional<SliderSnapshot> Restore() {
        std::optional<SliderSnapshot> saved = std::move(m_saved);
        m_saved.reset();
        return saved;
    }
    const std::optional<SliderSnapshot>& Saved() const { return m_saved; }

private:
    std::optional<SliderSnapshot> m_saved;
};
