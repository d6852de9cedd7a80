#pragma once
// The family session as the report and chart views see it: the frame makes one over its session
// and hands it to the views it creates (ReportFactory.h); the tests of the reports do the same
// over a session of their own.

#include <string>

#include "reports/core/IReportDocument.h"

class CFamilySession;

class CSessionReportDocument : public IReportDocument {
public:
    // The title starts as the family's name; the print loop sets it to the view's caption.
    explicit CSessionReportDocument(CFamilySession& session);

    const CTriboraOptions* GetOptions() const override;
    void ChangeOptions(const std::function<void(CTriboraOptions&)>& change) override;
    CFamily* GetFamily() override;
    std::wstring GetTitle() const override;
    void SetTitle(const std::wstring& title) override {
        m_strTitle = title;
        m_bTitleSet = true;
    }
    std::wstring GetFamilyFolder() const override;
    std::wstring GetFamilyName() const override;
    CPerson* GetMainPerson() override;
    CPerson* GetSelectedPerson() override;
    int GetGenerations() const override;
    std::wstring GetPersonDisplayName(const CPerson* person, bool withNameParts, bool twoLines) override;
    CDatabaseSystemFamily* GetReferenceDatabase() override;

    CFamilySession& Session() { return m_session; }

private:
    CFamilySession& m_session;
    std::wstring m_strTitle;
    bool m_bTitleSet = false;
};
