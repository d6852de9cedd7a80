#pragma once
// The family statistics as a paged report of tables: persons by gender, life state and place in
// the numbering, the completeness of the ancestry by generation, the earliest date, partnerships
// and children, the oldest couple, ages of the living and at death, average ages and the longest
// lives. The content is a flat list of table rows built afresh from the family's figures at every
// build; groups of rows between markers are kept on one page when they fit.

#include <memory>
#include <string>
#include <vector>

#include "reports/core/CReportViewBase.h"
#include "reports/core/ReportObjects.h"

struct FamilyInformation;

// The border of a cell of the statistics: on or off, and which sides are drawn.
struct StatisticsCellFrame {
    bool on = false;
    bool left = false, top = false, right = false, bottom = false;
};

class CReportViewStatistic : public CReportViewBase {
public:
    // The type whose title is the list of places; every other type titles the statistics.
    static constexpr int kCityListType = 11;

    explicit CReportViewStatistic(IReportDocument* document);
    ~CReportViewStatistic() override;

    bool SetReportType(int type, bool showOptions) override;
    bool CreatePersonReport(CReportDevice& dc, CPrintInfo* info, int type) override;
    void CreateFonts(CReportDevice& dc) override;
    void RecalcLayout(CReportDevice& dc, CPrintInfo* info, int a, int b) override;
    void OnDraw(CReportDevice& dc) override;
    void ResetObjects() override;
    void LoadOptions() override;
    void StoreOptions() override;
    int BuildRtfParts(std::wstring* fontTable, std::wstring* colorTable, std::wstring* header,
                      std::wstring* objects, std::wstring* footer) override;
    void GetStyleFont(int style, int* size, int* bold, int* italic, int* underline) const override;
    void BuildRtfColorTable(std::wstring* colors) override;
    // The style of a font of m_arrFonts (the first that is it) with its size, emphasis and colour
    // index; style and colour index 5 for any other font.
    virtual void FindFontStyle(const gfx::FontSpec* font, int* style, int* size, int* bold, int* italic,
                               int* underline, int* colour) const;

    // The whole content from the family's figures; empty without a family or main person.
    void FillObjectsArray();
    void FillTableGenerations(const FamilyInformation& info, int total);
    void FillTableMarriages(const FamilyInformation& info, int total);
    void FillTableAges(const FamilyInformation& info, int total);

    const std::vector<std::unique_ptr<CReportTableObjects>>& Rows() const { return m_arrTables; }

protected:
    // A new ordinary row of columns, indented by levels, appended to the list.
    CReportTableObjects& AddRow(int columns, int indent);
    void AddMarker(int kind);
    // A text cell in row: frame sides as flags (left, top, right, bottom), alignment 0 or 6.
    using Frame = StatisticsCellFrame;
    void AddText(CReportTableObjects& row, const std::wstring& text, const Frame& frame = Frame{},
                 int align = 0, bool bold = false, bool singleLine = true);
    // A nested row of texts, unframed and centred (or framed on all sides).
    void AddNested(CReportTableObjects& row, const std::vector<std::wstring>& texts, bool framed);
    void AddLineRow();
    void AddSpaceRow();

private:
    std::vector<std::unique_ptr<CReportTableObjects>> m_arrTables;
    std::vector<bool> m_hasFont; // the styles this view made a font for
};
