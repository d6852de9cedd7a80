#pragma once
// The building blocks of the statistics pages: a text block with its own font, colours, alignment
// and border sides (CReportObject), a table row whose cells are text blocks or nested rows
// (CReportTableObjects), and the holder that says which of the two a cell is (CReportTypeObject).
// Each measures itself at a width, moves, draws itself at an offset, recolours its text and writes
// itself as RTF. Sizes are device pixels of the device laid out for.

#include <memory>
#include <string>
#include <vector>

#include "platform/graphics/FontSpec.h"
#include "platform/graphics/Geometry.h"
#include "reports/core/CReportDevice.h"

class CReportTableObjects;

class CReportObject {
public:
    virtual ~CReportObject() = default;

    virtual void SetTextColor(int colorRef) { m_crText = colorRef; }
    virtual std::wstring ToRtf() const;
    // The text's height at width plus 2 mm above and below; the rectangle becomes
    // (x, 0, x + width, that height). Returns the height.
    int Measure(const CReportDevice& dc, int width, int top, int x);
    void Draw(CReportDevice& dc, int dx, int dy) const;

    gfx::Rect m_rect;
    std::wstring m_strText;
    int m_bBorder = 0;
    int m_crText = 0;
    int m_crBack = -1;
    int m_crBorder = 0;
    const gfx::FontSpec* m_pFont = nullptr; // the view's style font, not owned
    int m_nBorderLeft = 0;
    int m_nBorderTop = 0;
    int m_nBorderRight = 0;
    int m_nBorderBottom = 0;
    int m_nAlign = 0; // 0 left, 2 right, 6 centred both ways
    int m_bSingleLine = 1;
    int m_nRtfFont = 5;
    int m_nRtfSize = 10;
    int m_nRtfColor = 0;
    int m_bRtfBold = 0;
    int m_bRtfItalic = 0;
    int m_bRtfUnderline = 0;

private:
    unsigned TextFlags() const;
};

// A cell: a text block or a nested row.
class CReportTypeObject {
public:
    CReportTypeObject() = default;
    explicit CReportTypeObject(std::unique_ptr<CReportObject> text);
    explicit CReportTypeObject(std::unique_ptr<CReportTableObjects> row);
    virtual ~CReportTypeObject();

    virtual void SetTextColor(int colorRef);
    virtual std::wstring ToRtf(int twipsDpi) const;

    CReportObject* Text() const { return m_bTable ? nullptr : m_pText.get(); }
    CReportTableObjects* Row() const { return m_bTable ? m_pRow.get() : nullptr; }

    int m_bTable = 0;
    int m_nValue = 0; // set by the statistics report
    int m_nValue2 = 1;
    int m_nValue3 = 0;

private:
    std::unique_ptr<CReportObject> m_pText;
    std::unique_ptr<CReportTableObjects> m_pRow;
};

class CReportTableObjects {
public:
    enum : int { ROW_ORDINARY = 1, ROW_MARKER_START = 2, ROW_MARKER_END = 3 };

    virtual ~CReportTableObjects() = default;

    virtual void Draw(CReportDevice& dc, int dx, int dy) const;
    // The cells measured side by side; the row as high as its highest cell. Marker rows measure 0.
    virtual int Measure(const CReportDevice& dc, int width, int top, int x);
    virtual void Offset(int dx, int dy);
    virtual void SetTextColor(int colorRef);
    // The row as an RTF table row; widths in twips from pixels at twipsDpi.
    virtual std::wstring ToRtf(int twipsDpi) const;
    virtual std::wstring GetRtfCellDefs(int twipsDpi, int left, int right) const;
    virtual std::wstring GetRtfCells(int twipsDpi) const;

    // The widths of the cells of a row width wide: each percent of the width when percents are
    // given, else equal parts; the last cell takes what the others leave, so the cells fill the
    // row exactly.
    std::vector<int> CellWidths(int width) const;
    bool IsMarker() const { return m_nRowKind == ROW_MARKER_START || m_nRowKind == ROW_MARKER_END; }
    void AddCell(std::unique_ptr<CReportTypeObject> cell) { m_arrCells.push_back(std::move(cell)); }

    int m_nUnused = 0;
    int m_nColumns = 0;
    gfx::Rect m_rect;
    std::vector<std::unique_ptr<CReportTypeObject>> m_arrCells;
    int m_nValue = 1; // set by the statistics report
    int m_nValue2 = 0;
    int m_nRowKind = ROW_ORDINARY;
    std::vector<unsigned> m_arrColumnPercents;
    double m_dRtfWidthScale = 1.0;
    int m_nValue3 = 0;

private:
    std::wstring CellDefinitions(int twipsDpi, int left, int width) const;
};
