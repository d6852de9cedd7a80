#include "platform/ui/CWxUserInterface.h"

#include <wx/app.h>
#include <wx/apptrait.h>
#include <wx/evtloop.h>
#include <wx/weakref.h>

#include <chrono>
#include <ctime>

#include "platform/image/CThumbnailCache.h"
#include "platform/image/PictureLoader.h"
#include "platform/ui/CDlgWait.h"
#include "platform/ui/CMessageBoxEx.h"
#include "platform/ui/CToolTipHeaderCtrl.h"
#include "platform/ui/DisplayScale.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/PixelImages.h"

namespace {

// The time that paces the pump. A pass over a large family asks for it once per record: the
// coarse clock answers in a few nanoseconds where the exact one costs a good part of a record,
// and its ticks of a few milliseconds are fine enough for a pass every twenty.
std::chrono::nanoseconds CoarseNow() {
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC_COARSE, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

// What the owner of a wait window holds: the window may already be gone with its parent, so
// the owner reaches it through a weak reference and destroys it when it lets go.
class CWaitWindowHolder : public IWaitWindow {
public:
    CWaitWindowHolder() : m_pDialog(new CDlgWait()) {}
    ~CWaitWindowHolder() override {
        if (CDlgWait* dialog = m_pDialog.get()) {
            if (dialog->GetHandle()) {
                dialog->Disable();
                dialog->Hide();
                dialog->Destroy();
            } else {
                delete dialog;
            }
        }
    }

    void CreateAndShow() override {
        if (m_pDialog)
            m_pDialog->CreateAndShow();
    }
    void SetRange(int min, int max) override {
        if (m_pDialog)
            m_pDialog->SetRange(min, max);
    }
    int SetPos(int pos) override { return m_pDialog ? m_pDialog->SetPos(pos) : 0; }
    int SetPosToMax() override { return m_pDialog ? m_pDialog->SetPosToMax() : 0; }
    void StepIt() override {
        if (m_pDialog)
            m_pDialog->StepIt();
    }
    int GetPos() const override { return m_pDialog ? m_pDialog->GetPos() : 0; }
    void SetMessage(const std::wstring& text) override {
        if (m_pDialog)
            m_pDialog->SetMessage(text);
    }
    void SetDetailText(const std::wstring& text) override {
        if (m_pDialog)
            m_pDialog->SetDetailText(text);
    }
    void HideDetailText() override {
        if (m_pDialog)
            m_pDialog->HideDetailText();
    }

private:
    wxWeakRef<CDlgWait> m_pDialog;
};

// Swallows keyboard and mouse input (and the commands it would start) while the pump runs.
class CInputDiscarder : public wxEventFilter {
public:
    int FilterEvent(wxEvent& event) override {
        return event.GetEventCategory() == wxEVT_CATEGORY_USER_INPUT ? Event_Processed : Event_Skip;
    }
};

} // namespace

int CWxUserInterface::ShowMessageBoxEx(unsigned flags, const std::wstring& text,
                                       const std::wstring& caption) {
    return ::ShowMessageBoxEx(flags, wxString(text), wxString(caption));
}

std::unique_ptr<IWaitWindow> CWxUserInterface::CreateWaitWindow() {
    return std::make_unique<CWaitWindowHolder>();
}

int CWxUserInterface::PumpWaitMessages() {
    if (!wxTheApp)
        return 0;
    // Long runs pump once per record; a pass through the toolkit costs more than the record
    // itself. Fifty repaints a second keep the wait window alive, and the input that comes
    // meanwhile waits for the next pass, which drops it.
    const std::chrono::nanoseconds now = CoarseNow();
    if (now - m_lastPump < std::chrono::milliseconds(20))
        return 0;
    m_lastPump = now;
    wxEventLoopBase* loop = wxEventLoopBase::GetActive();
    // Before the main loop runs (start-up), a loop of its own does the same.
    std::unique_ptr<wxEventLoopBase> temporary;
    if (!loop) {
        temporary.reset(wxTheApp->GetTraits()->CreateEventLoop());
        loop = temporary.get();
    }
    if (!loop)
        return 0;
    // Input is dispatched into the filter, which drops it; painting and layout go through.
    // YieldFor returns as soon as nothing is pending.
    CInputDiscarder discarder;
    wxEvtHandler::AddFilter(&discarder);
    loop->YieldFor(wxEVT_CATEGORY_UI | wxEVT_CATEGORY_USER_INPUT);
    wxEvtHandler::RemoveFilter(&discarder);
    return 0;
}

CUserInterfaceRun::CUserInterfaceRun()
    : m_dDisplayScale(ReadDisplayScaleFactor()), m_nGlobalFontHeight(CreateGlobalFonts(m_fonts)),
      // Before any window makes thumbnails on worker threads.
      m_lendDecoder(&ToolkitPictureDecoder()), m_lendUserInterface(&m_userInterface), m_lendRun(this) {}

CUserInterfaceRun::~CUserInterfaceRun() {
    CloseWaitDialog();
    // The workers may be reading a picture through the toolkit, which is about to end.
    m_thumbnails.Stop();
}

wxFont* CUserInterfaceRun::GlobalFont(int index) const {
    return m_fonts[static_cast<std::size_t>(index >= 1 && index <= 3 ? index : 0)].get();
}

CToolTipHeaderCtrl& CUserInterfaceRun::SharedListHeader() {
    if (!m_pListHeader)
        m_pListHeader = MakeListHeader();
    return *m_pListHeader;
}

std::unique_ptr<CUserInterfaceRun> StartUserInterface() {
    return std::make_unique<CUserInterfaceRun>();
}
