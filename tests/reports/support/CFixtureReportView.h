#pragma once
// A small report for the tests of the view base, the preview, printing and the exports: a title,
// a subtitle and numbered lines of text in many scripts, laid out into as many pages as the body
// holds, with the header, frame and footer of the base.

#include <memory>
#include <string>
#include <vector>

#include "session/settings/CTriboraOptions.h"
#include "reports/core/CReportViewBase.h"

class CFixtureDocument : public IReportDocument {
public:
    CFixtureDocument();
    const CTriboraOptions* GetOptions() const override { return m_pOptions.get(); }
    // The fixture's settings change in place; the changes are counted.
    void ChangeOptions(const std::function<void(CTriboraOptions&)>& change) override {
        if (m_pOptions) {
            change(*m_pOptions);
            ++m_nOptionChanges;
        }
    }
    CFamily* GetFamily() override { return nullptr; }
    std::wstring GetTitle() const override { return m_strTitle; }
    void SetTitle(const std::wstring& title) override { m_strTitle = title; }
    std::wstring GetFamilyFolder() const override { return m_strFolder; }
    std::wstring GetFamilyName() const override { return L"Adler"; }
    CPerson* GetMainPerson() override { return nullptr; }
    CPerson* GetSelectedPerson() override { return nullptr; }
    int GetGenerations() const override { return 5; }
    std::wstring GetPersonDisplayName(const CPerson*, bool, bool) override { return std::wstring(); }

    std::unique_ptr<CTriboraOptions> m_pOptions;
    int m_nOptionChanges = 0;
    std::wstring m_strTitle = L"Familie Adler";
    std::wstring m_strFolder;
};

class CFixtureReportView : public CReportViewBase {
public:
    // lines: the body text, one entry a line.
    CFixtureReportView(IReportDocument* document, std::vector<std::wstring> lines);

    // The lines the fixture uses unless told otherwise: texts in Latin with umlauts, Greek,
    // Cyrillic, Hebrew and Japanese, RTF's special characters and a placeholder of the template.
    static std::vector<std::wstring> SampleLines(int count);
    // The last page's first line, for the tests.
    const std::vector<int>& PageStarts() const { return m_pageStarts; }

    bool SetReportType(int type, bool showOptions) override;
    void CreateFonts(CReportDevice& dc) override;
    bool CreatePersonReport(CReportDevice& dc, CPrintInfo* info, int type) override;
    void RecalcLayout(CReportDevice& dc, CPrintInfo* info, int a, int b) override;
    void OnDraw(CReportDevice& dc) override;
    void GetStyleFont(int style, int* size, int* bold, int* italic, int* underline) const override;
    int BuildRtfParts(std::wstring* fontTable, std::wstring* colorTable, std::wstring* header,
                      std::wstring* objects, std::wstring* footer) override;
    bool OnGetHelp(std::wstring* topic) override;

    int m_nBuilds = 0;

private:
    std::vector<std::wstring> m_lines;
    std::vector<int> m_pageStarts;
    int m_nLineHeight = 0;
};
