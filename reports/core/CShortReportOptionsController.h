#pragma once
// The short report options dialog without its window: the title and, unless the caller hides
// them, the subtitle and the display choice (one entry, the short list). The biography, the
// statistics report and the pedigree table use it.

#include <string>
#include <vector>

class IReportDocument;

class CShortReportOptionsController {
public:
    explicit CShortReportOptionsController(IReportDocument* document);

    // Hides the subtitle row, the display row and the options button; the dialog then closes the
    // gap and becomes shorter.
    void SetOptionGroups(int hideSubtitle, int hideDisplay, int hideOptionsButton);
    // "Familie %s" with the family's name.
    std::wstring FamilyHeading() const;
    static std::vector<std::wstring> DisplayEntries();
    // The display list's selection: its one entry for 0, none for any other value.
    int DisplaySelection() const { return m_nDisplay == 0 ? 0 : -1; }
    // Choosing the entry gives 0; no selection keeps the value the dialog got.
    void SetDisplaySelection(int index) {
        if (index >= 0)
            m_nDisplay = index;
    }

    std::wstring m_strTitle;
    std::wstring m_strSubtitle;
    int m_nDisplay = 0;
    int m_bShowSubtitle = 1;
    int m_bShowDisplay = 1;
    int m_bShowOptionsButton = 1;

private:
    IReportDocument* m_pDoc;
};
