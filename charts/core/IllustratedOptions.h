#pragma once
// The options of the two illustrated graphics that are not written to the settings file (the
// chosen background picture of the A4 graphic, the tile set and chart type of the large one), and
// the two option dialogs without their windows: the values they edit, their lists, and what a
// choice in a list changes.

#include <string>
#include <utility>
#include <vector>

class CDatabaseSystemFamily;
class IReportDocument;

struct IllustratedOptionFields {
    int m_nBgImage = 0;   // index of the A4 graphic's background picture; -1 none
    int m_nTileSet = 1;   // id of the large graphic's tile set
    int m_nChartType = 0; // the large graphic: 0 ancestors, 1 descendants, 5 both, 12 family
};
// The one set of the process (user-interface thread only).
IllustratedOptionFields& GetIllustratedOptionFields();

// The A4 graphic's dialog: photos, placeholder, and the background picture with its preview.
class CDiagramIllustrOptionsController {
public:
    CDiagramIllustrOptionsController(IReportDocument* document, CDatabaseSystemFamily* reference);

    // "Familie %s" with the family's name.
    std::wstring Heading() const;
    // The titles of the background pictures, in the reference database's order.
    std::vector<std::wstring> BackgroundTitles() const;
    // Chooses the list item as the dialog opens: the first title that begins with m_strBackground
    // (ignoring case), else item m_nBackground (item 0 for -1 or an index outside the list); then
    // m_strBackground and m_nBackground follow the chosen item. -1 when the list is empty.
    int InitSelection();
    // The user chose item index.
    void OnBackgroundChanged(int index);
    // The picture the preview shows: the chosen background's file when it exists; empty otherwise.
    const std::wstring& PreviewPicture() const { return m_strPreviewPicture; }

    int m_nPhotos = 1;
    std::wstring m_strFontName;
    int m_nBackground = 0;
    std::wstring m_strBackground;
    int m_bPlaceholder = 0;

private:
    IReportDocument* m_pDoc;
    CDatabaseSystemFamily* m_pReference;
    std::wstring m_strPreviewPicture;
};

// The large graphic's dialog: title, chart type, generations, arrangement, parent side, tile set,
// photos and placeholder.
class CDiagramIllustrFullOptionsController {
public:
    struct TileItem {
        int id = 0;
        std::wstring title;
        std::wstring preview;
    };

    CDiagramIllustrFullOptionsController(int chartType, IReportDocument* document,
                                         CDatabaseSystemFamily* reference);

    std::wstring Heading() const;
    // The tile sets by id.
    const std::vector<TileItem>& TileSets() const { return m_tiles; }
    // The chart types m_nTypeChoices allows, as (text id, chart type).
    std::vector<std::pair<int, int>> ChartTypes() const;
    // Chooses the items as the dialog opens: the tile set of m_nTileSet (else the first, whose id
    // m_nTileSet then takes) and the chart type of m_nChartType (else the first allowed). The
    // tile list's item, -1 without tile sets.
    int InitSelection();
    void OnTileSetChanged(int index);
    void OnChartTypeChanged(int index);
    bool ShowDirection() const { return m_nArrangement == 0; }
    const std::wstring& PreviewPicture() const { return m_strPreviewPicture; }

    int m_nTypeChoices = 3; // bit 0 ancestors possible, bit 1 descendants possible
    std::wstring m_strTitle;
    int m_bAllGenerations = 1;
    int m_nArrangement = 0;
    int m_nDirection = 0;
    int m_nPhotos = 1;
    std::wstring m_strFontName;
    int m_nBackground = 0;
    int m_bPlaceholder = 0;
    int m_nTypeIndex = -1;
    int m_nTileSet = 1;
    int m_nChartType;

private:
    IReportDocument* m_pDoc;
    std::vector<TileItem> m_tiles;
    std::wstring m_strPreviewPicture;
};
