#pragma once
// The text reports: lists of persons with their data (ancestors, descendants, the hierarchical
// list of descendants, all persons, the biography of one person, the first cousins), laid out as
// paragraphs of marked-up text with an optional column of portraits. The view takes its options
// from the settings and the report options dialogs, chooses, orders and groups the persons,
// composes each person's entry, paginates the paragraphs, draws a page and writes the RTF parts.

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "model/dates/CDate.h"
#include "reports/core/CReportParagraph.h"
#include "reports/core/CReportViewBase.h"

class CPersonEntryTexts;

class CReportView : public CReportViewBase {
public:
    // The report types of the text reports.
    enum : int {
        TYPE_ANCESTORS = 0,
        TYPE_DESCENDANTS = 1,
        TYPE_HIERARCHY = 2,
        TYPE_ALL_PERSONS = 3,
        TYPE_BIOGRAPHY = 6,
        TYPE_COUSINS = 10,
    };
    // Filters of the persons.
    enum : int {
        FILTER_ALL = 0,
        FILTER_LIVING = 1,
        FILTER_DEAD = 2,
        FILTER_BORN_IN_RANGE = 3,
        FILTER_DIED_IN_RANGE = 4,
        FILTER_CHOSEN = 5
    };
    // Groupings.
    enum : int {
        GROUP_NONE = 0,
        GROUP_GENERATION = 1,
        GROUP_SURNAME = 2,
        GROUP_SURNAME_GENERATION = 3,
        GROUP_GIVEN_NAMES = 4
    };
    // The placeholder picture drawn where a person has no portrait.
    static constexpr int kPlaceholderPicture = 231;

    explicit CReportView(IReportDocument* document);
    ~CReportView() override;

    // --- Operations of the base -----------------------------------------------------------------
    void CreateFonts(CReportDevice& dc) override;
    bool SetReportType(int type, bool showOptions) override;
    bool CreatePersonReport(CReportDevice& dc, CPrintInfo* info, int type) override;
    void ResetObjects() override;
    bool OnGetHelp(std::wstring* topic) override;
    void RecalcLayout(CReportDevice& dc, CPrintInfo* info, int a, int b) override;
    void StoreOptions() override;
    void LoadOptions() override;
    int BuildRtfParts(std::wstring* fontTable, std::wstring* colorTable, std::wstring* header,
                      std::wstring* objects, std::wstring* footer) override;
    void GetStyleFont(int style, int* size, int* bold, int* italic, int* underline) const override;
    void OnDraw(CReportDevice& dc) override;
    bool IsLayoutComplete() const override { return m_layout.done; }
    bool ContinueLayout(CReportDevice& dc, CPrintInfo* info, int paragraphs) override;

    // --- Person selection -----------------------------------------------------------------------
    // Builds the paragraphs of the report type, every entry composed; always true.
    bool BuildReport(int type);
    // Chooses and orders the persons of the report type but leaves their entries to be composed
    // as the pagination reaches them, so that the first pages of a long report show before the
    // later entries are built. The paragraphs and pages come out as those of BuildReport.
    void PrepareReport(int type);
    // The persons that pass, ordered, grouped under headings, one entry each.
    void BuildPersonList(const std::vector<CPerson*>& persons);
    // The person's entry, then the descendants of each of its partnerships below it, indented.
    void BuildHierarchy(CPerson* person, int level, int depth);
    // The entries composed since the report was prepared.
    std::size_t ComposedEntries() const { return m_nComposedEntries; }
    // Whether entries remain to be composed.
    bool HasPendingEntries() const { return static_cast<bool>(m_composeNext); }
    // Whether the person is shown: the report person always; else its distance in generations
    // (level -1: from the Sosa generations, else |level| - 1), the unknown-person rule and the
    // filter.
    bool IsPersonIncluded(CPerson* person, int level) const;

    // --- Paragraphs -----------------------------------------------------------------------------
    void AddPersonParagraph(const std::wstring& text, int align, int value, int level, CPerson* person,
                            bool addSpacer);
    void AddGenerationHeading(int generation, int level, bool spacers, int font, bool force);
    void AddSurnameHeading(const std::wstring& name, int value, int font);
    void AddGivenNameHeading(const std::wstring& name, int value, int font);
    void RemoveAllParagraphs();
    const std::vector<std::unique_ptr<CReportParagraph>>& Paragraphs() const { return m_arrParagraphs; }

    // The entries' composer of the build running (null between builds).
    CPersonEntryTexts* EntryTexts() const { return m_pEntries.get(); }
    // The measuring context for a device (drawing when it has a surface).
    CParagraphContext MakeContext(const CReportDevice& dc) const;
    // Whether the portraits' column is shown.
    bool HasPictureColumn() const;

    // --- Options ------------------------------------------------------------------------------
    int m_nSortKey = 0;
    int m_bSortDescending = 0;
    int m_nGrouping = GROUP_NONE;
    int m_nFilter = FILTER_ALL;
    CDate m_dateFilterFrom;
    CDate m_dateFilterTo;
    std::wstring m_strFilterRange; // the phrase of the two dates
    std::vector<CPerson*> m_arrFilterPersons;
    int m_nDisplay = 0;

private:
    // Composes pending entries until a paragraph of that index exists or none remain; whether
    // it exists.
    bool HasParagraph(std::size_t index);
    void ComposeAllParagraphs();
    // Paginates from where the layout stopped, at most paragraphs paragraphs (all for -1).
    void Paginate(CReportDevice& dc, int paragraphs);
    // The style font of the entries' texts and its alignment.
    int TextAlignment() const;

    std::vector<std::unique_ptr<CReportParagraph>> m_arrParagraphs;
    std::unique_ptr<CPersonEntryTexts> m_pEntries;
    // Composes the next entry of a prepared report (with the headings before it) into the
    // paragraphs; false, and cleared, once none remain.
    std::function<bool()> m_composeNext;
    std::size_t m_nComposedEntries = 0;
    std::unordered_set<const CPerson*> m_chosenPersons;
    // The descendants report: how many generations below the report person each descendant
    // stands, which its distance is measured by.
    std::unordered_map<const CPerson*, int> m_descendantDepths;
    // The state of a pagination that runs in steps.
    struct LayoutState {
        bool done = true;
        std::size_t next = 0;
        int y = 0;
        int page = 1;
        int firstBaseline = 0;
        int lineHeight = 0;
    } m_layout;
};
