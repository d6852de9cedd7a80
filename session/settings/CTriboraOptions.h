#pragma once
// The program's settings: the general options, the person-list columns and the four option
// groups, read from and written to the settings file "Velmora_Settings.xml" in the user's
// folder. The settings file's XML document is shared: other parts of the program put their own
// elements into it, and only Save writes it to disk.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "session/settings/CColumnInfo.h"
#include "session/settings/CDateControlOptions.h"
#include "session/settings/CDiagramIllustrOptions.h"
#include "session/settings/CDiagramOptions.h"
#include "session/settings/CReportOptions.h"
#include "platform/xml/ISettingsDocument.h"
#include "platform/xml/Rect.h"

class XMLDocument;

class CTriboraOptions : public ISettingsDocument {
public:
    // Defaults; the column captions and the PDF texts are localised, so the localisation must
    // already be loaded.
    CTriboraOptions();
    ~CTriboraOptions() override;
    CTriboraOptions(const CTriboraOptions&) = delete;
    CTriboraOptions& operator=(const CTriboraOptions&) = delete;

    // Reads the settings file from the user's folder (created when missing). False when the
    // file cannot be read or has no Settings element: every value then keeps its default.
    bool Load();
    // The same from another folder (tests, or a folder chosen by the application).
    bool Load(const std::wstring& folder);
    // Writes every option into the settings document and the document to the settings file:
    // the old file is first copied to ".bak", and is replaced only once the new one is fully
    // written. True when the file was written, and in read-only mode, where nothing is; false
    // when writing failed, with the old file left as it was.
    bool Save();
    // Save, with work run on this thread while the file waits for the disk. The settings text
    // is made before work starts: work must change nothing that the file holds.
    bool SaveBeside(const std::function<void()>& work);

    // The table index of the n-th (from 0) visible column, -1 when fewer are visible.
    int GetColumnIndex(int n) const;
    int GetColumnCount() const { return static_cast<int>(m_arrColumns.size()); }
    // Drops what belongs to the family just closed.
    void ClearFamilyLists();
    // The men's lifespan for 1, the women's for 2, the larger of the two otherwise.
    int GetMaxLivingAge(int type) const { return m_DateControlOptions.GetMaxLivingAge(type); }
    // The date-check values as the family model reads them.
    const DateCheckOptions& GetDateCheckOptions() const { return m_DateControlOptions; }

    // The settings file's document; null before Load, or after Load found an unreadable file.
    XMLDocument* GetSettingsDocument() const override { return m_pSettingsDocument.get(); }
    const std::wstring& GetSettingsFilePath() const { return m_strSettingsFile; }

    // Family album (kept in the family-info file, not here).
    int m_bSaveInAlbum = 1;
    std::wstring m_strAlbumFolder;

    int m_bOptionShowStartAssistent = 1;   // Settings/StartAssist
    int m_bBirthdayPersons = 1;            // BIRTHDAY/BirthdayPersons
    int m_bBirthdayPersonsAlways = 1;      // BIRTHDAY/BirthdayPersonsAlways
    int m_bSaveFamilyState = 1;            // Settings/SaveFamilyState
    int m_bLoadLastFamily = 1;             // Settings/LoadLastFamily
    std::wstring m_strLastFamily;          // Settings/LastFamily
    int m_nInfo = 0;                       // Settings/Info: 0 maximum, 1 minimum information in the tree
    int m_bVerifyDates = 1;                // Settings/VerifyDates
    std::wstring m_strBgnd;                // Settings/Bgnd, absolute in memory
    int m_nBirthdayWidth = 0;              // BIRTHDAY/Width, 0 not set
    int m_nBirthdayHeight = 0;             // BIRTHDAY/Height, 0 not set
    std::vector<CColumnInfo> m_arrColumns; // the person list's columns, in display order
    std::wstring m_strEmail;               // Settings/Email
    int m_bPdfShow = 1;                    // PDFProperties/Show
    int m_nPdfPictureQuality = 1;          // PDFProperties/PictureQuality, 0 to 3
    int m_nPdfJpegQuality = 100;           // PDFProperties/JPEGImageQuality, percent
    int m_nPdfPaperFormat = 1;             // PDFProperties/PaperFormat
    std::wstring m_strPdfTitle;            // PDFProperties/Title
    std::wstring m_strPdfAuthor;           // PDFProperties/Author
    std::wstring m_strPdfSubject;          // PDFProperties/Subject
    int m_nPrintOrient = 1;                // Print/Orient: 1 portrait, 2 landscape
    RECT m_rcInfoDlg;                      // InfoDlg: the person summary's last rectangle
    int m_nTreeDirection = 1;              // Settings/TreeDirection: 1 vertical, 0 horizontal
    int m_nTreeDensity = 0;                // Settings/TreeDensity: 0 compact, 1 expanded

    CReportOptions m_ReportOptions;
    CDiagramOptions m_DiagramOptions;
    CDateControlOptions m_DateControlOptions;
    CDiagramIllustrOptions m_DiagramIllustrOptions;

    // The application's flag for always showing the update notification (root attribute
    // Update); the application sets it at start, and it is written, never read back.
    int m_bAlwaysShowUpdate = 1;
    // The document's read-only mode: while set, Save writes nothing.
    int m_bReadOnly = 0;

private:
    void ReadSettings(const class XMLNode& settings);
    void WriteSettings(class XMLNode& settings) const;
    void ParseColumns(const std::wstring& text);
    std::wstring FormatColumns() const;
    // Copies the settings file to its ".bak" name; true when there was nothing to copy.
    bool BackUpSettingsFile();

    std::wstring m_strSettingsFile;
    std::unique_ptr<XMLDocument> m_pSettingsDocument;
    // The file found at Load was unreadable or held no settings: its ".bak" copy, made by the
    // first save, is kept for the rest of the run.
    bool m_bKeepBackup = false;
    bool m_bBackupMade = false;
};
