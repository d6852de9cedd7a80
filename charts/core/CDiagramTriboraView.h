#pragma once
// The pedigree table: the selected person in one cell at the bottom, the parents in the row
// above, and so on, every cell exactly as wide as its two parents' cells together, so that the
// rows form a table whose cells touch. No connector lines are drawn. It takes the chart view's
// ancestor walk, box texts, pages, footer and printing.

#include <map>
#include <vector>

#include "charts/core/CDiagramView.h"

class CDiagramTriboraView : public CDiagramView {
public:
    explicit CDiagramTriboraView(IReportDocument* document);

    bool SetReportType(int type, bool showOptions) override;
    void RecalcLayout(CReportDevice& dc, CPrintInfo* info, int redraw, int unused) override;
    void BuildBoxes() override;
    CPersonObjectDiagram* CreateBox(CPerson* person, int gender, int level, bool forceNew) override;
    void BuildTitle() override;
    void SetBoxCaption(CPerson* person, CPersonObjectDiagram* box) override;
    void SetBoxLifeText(CPerson* person, CPersonObjectDiagram* box) override;

    // Groups the boxes into rows, gives each row one height and each cell the width of its
    // parents' cells; the largest width and height.
    gfx::Size LayoutRows(CReportDevice& dc);
    // The width the box needs so that its child's cell is filled.
    int GetRequiredWidth(CPersonObjectDiagram* box);

    int m_nGraphicWidth = 0;
    int m_nGraphicHeight = 0;
    std::map<int, int> m_mapRowHeights;
    std::map<int, std::vector<CPersonObjectDiagram*>> m_mapRows;

private:
    CPersonObjectDiagram* PartnerOf(const CPersonObjectDiagram* box) const;
};
