#pragma once
// The option dialogs of the two illustrated graphics, thin windows over their controllers: the A4
// graphic's (background picture, photos, placeholder) and the large graphic's (title, chart type,
// generations, arrangement, parent side, tile set, photos, placeholder). Both show the chosen
// picture in a preview area.

#include <string>

#include <wx/dialog.h>
#include <wx/image.h>

#include "charts/core/IllustratedOptions.h"

class wxButton;
class wxCheckBox;
class wxChoice;
class wxStaticText;
class wxTextCtrl;

// The preview area: the picture fitted and centred on white, in a grey frame.
class CIllustratedPreview : public wxWindow {
public:
    CIllustratedPreview(wxWindow* parent, int id);
    // Shows the picture of the file; an empty or unreadable file leaves the area white.
    void SetPicture(const std::wstring& path);
    bool HasPicture() const { return m_image.IsOk(); }

private:
    void OnPaint(wxPaintEvent& event);
    wxImage m_image;
};

class CDialogDiagramIllustrOptions : public wxDialog {
public:
    enum : int {
        IDC_PICTURE = 1271,
        IDC_HEADING = 1541,
        IDC_BACKGROUND = 1631,
        IDC_PHOTOS = 1549,
        IDC_PLACEHOLDER = 1565,
        IDC_PREVIEW = 1632,
        IDC_OPTIONS = 1606
    };

    CDialogDiagramIllustrOptions(wxWindow* parent, CDiagramIllustrOptionsController& controller);

    bool TransferDataToWindow() override;
    bool TransferDataFromWindow() override;

    wxChoice* BackgroundList() const { return m_pBackground; }
    CIllustratedPreview* Preview() const { return m_pPreview; }
    // The handler of the background list, public for the tests.
    void OnBackground();

private:
    void OnPaint(wxPaintEvent& event);

    CDiagramIllustrOptionsController& m_controller;
    wxWindow* m_pPicture = nullptr;
    wxChoice* m_pBackground = nullptr;
    wxChoice* m_pPhotos = nullptr;
    wxCheckBox* m_pPlaceholder = nullptr;
    CIllustratedPreview* m_pPreview = nullptr;
};

class CDialogDiagramIllustrFullOptions : public wxDialog {
public:
    enum : int {
        IDC_PICTURE = 1271,
        IDC_HEADING = 1541,
        IDC_TITLE = 1538,
        IDC_TYPE = 9042,
        IDC_ALL_GENERATIONS = 1596,
        IDC_ARRANGEMENT = 1600,
        IDC_DIRECTION = 1609,
        IDC_BACKGROUND = 1631,
        IDC_PHOTOS = 1549,
        IDC_PLACEHOLDER = 1565,
        IDC_PREVIEW = 1632,
        IDC_OPTIONS = 1606
    };

    CDialogDiagramIllustrFullOptions(wxWindow* parent, CDiagramIllustrFullOptionsController& controller);

    bool TransferDataToWindow() override;
    bool TransferDataFromWindow() override;

    wxChoice* TypeList() const { return m_pType; }
    wxChoice* TileList() const { return m_pBackground; }
    wxChoice* ArrangementList() const { return m_pArrangement; }
    wxChoice* DirectionList() const { return m_pDirection; }
    CIllustratedPreview* Preview() const { return m_pPreview; }
    // The handlers, public for the tests.
    void OnArrangement();
    void OnTileSet();
    void OnChartType();

private:
    void OnPaint(wxPaintEvent& event);

    CDiagramIllustrFullOptionsController& m_controller;
    wxWindow* m_pPicture = nullptr;
    wxTextCtrl* m_pTitle = nullptr;
    wxChoice* m_pType = nullptr;
    wxCheckBox* m_pAll = nullptr;
    wxChoice* m_pArrangement = nullptr;
    wxStaticText* m_pDirectionLabel = nullptr;
    wxChoice* m_pDirection = nullptr;
    wxChoice* m_pBackground = nullptr;
    wxChoice* m_pPhotos = nullptr;
    wxCheckBox* m_pPlaceholder = nullptr;
    CIllustratedPreview* m_pPreview = nullptr;
};
