#pragma once
// The windows the text and statistics reports need, lent to them while this object lives: the two
// report option dialogs and the portraits drawn on pages and written into RTF files. The main
// frame holds one for its whole life; the tests of the reports hold their own.

#include <map>
#include <string>

#include <wx/image.h>

#include "platform/core/Registry.h"
#include "reports/core/IReportServices.h"

class wxWindow;

class CReportServices : public IReportServices {
public:
    // parent: the dialogs' parent window (null: DialogParent()).
    explicit CReportServices(wxWindow* parent = nullptr) : m_pParent(parent) {}

    bool RunReportOptions(CReportOptionsController& controller) override;
    bool RunShortReportOptions(CShortReportOptionsController& controller) override;
    bool DrawPicture(gfx::IDrawingSurface& surface, const std::wstring& path, int resourceId,
                     const gfx::Rect& rect) override;
    std::wstring PictureToRtf(const std::wstring& path, int resourceId, int w, int h) override;

private:
    // The pixel size of a picture file, read once; (0, 0) when it cannot be read.
    gfx::Size PictureSize(const std::wstring& path);

    wxWindow* m_pParent;
    std::map<std::wstring, gfx::Size> m_sizes;
    TScopedRegistration<IReportServices> m_lend{this};
};
