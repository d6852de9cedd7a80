/*
 * Keeps one process-wide object that answers registry calls on behalf of the frame added last.
 * Adding the first frame brings the registrations up and removing the last one takes them down, in
 * reverse order. In between, calls go to the back of the frame list, so when the newest window
 * closes the one before it takes over.
 */
#include "app/MainFrameLoans.h"

#include <optional>
#include <vector>

#include "app/CMainFrame.h"
#include "session/commands/PersonContextMenu.h"
#include "platform/core/Registry.h"
#include "reports/CReportServices.h"
#include "views/tree/ITreeViewHost.h"

namespace {

class CMainFrameLoans : public IPersonMenuRelatives, public ITreeViewHost {
public:
    void Add(CMainFrame* frame) {
        if (m_frames.empty()) {
            m_registration.emplace(this);
            m_treeHost.emplace(this);
            m_reportServices.emplace();
        }
        m_frames.push_back(frame);
    }
    void Remove(CMainFrame* frame) {
        // Erasing comes before the empty test, so the last frame's removal ends the loans; an
        // unknown frame changes nothing.
        std::erase(m_frames, frame);
        if (m_frames.empty()) {
            m_reportServices.reset();
            m_treeHost.reset();
            m_registration.reset();
        }
    }
    void FillRelativeMenus(CMenuModel& menu, std::size_t first) override {
        if (!m_frames.empty())
            m_frames.back()->FillRelativeMenus(menu, first);
    }
    wxWindow* GetTreeParent() override {
        return m_frames.empty() ? nullptr : m_frames.back()->GetViewParent();
    }
    void AttachTreeView(CTriboraTreeView& view, wxWindow& canvas) override {
        if (!m_frames.empty())
            m_frames.back()->AttachTreeView(view, canvas);
    }
    // A newer frame may have been added since the view was attached, so the back frame need not
    // hold it; all are told.
    void DetachTreeView(CTriboraTreeView& view) override {
        for (CMainFrame* frame : m_frames)
            frame->DetachTreeView(view);
    }

private:
    std::vector<CMainFrame*> m_frames;
    std::optional<TScopedRegistration<IPersonMenuRelatives>> m_registration;
    std::optional<TScopedRegistration<ITreeViewHost>> m_treeHost;
    std::optional<CReportServices> m_reportServices;
};

CMainFrameLoans& Loans() {
    static CMainFrameLoans loans;
    return loans;
}

} // namespace

void AddMainFrameLoans(CMainFrame* frame) {
    Loans().Add(frame);
}

void RemoveMainFrameLoans(CMainFrame* frame) {
    Loans().Remove(frame);
}
