/*
 * Sets the default options, reads them from the settings file and writes them back through one XML
 * document kept as a member. Load fixes the file path and opens the document, then gives the
 * Settings element to ReadSettings and the root to each of the four option groups; SaveBeside
 * takes the reverse path into the same document. Load has to come first, because without its path
 * nothing is written. It also sets the two backup flags that decide in BackUpSettingsFile whether
 * an existing backup may be overwritten.
 */
#include "session/settings/CTriboraOptions.h"

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <pwd.h>
#include <system_error>
#include <unistd.h>

#include "platform/core/FileSystemPath.h"
#include "platform/core/Utf8.h"
#include "platform/files/CAtomicFile.h"
#include "platform/files/PathHelpers.h"
#include "platform/loc/Localization.h"
#include "platform/text/TextHelpers.h"
#include "platform/xml/XMLDocument.h"
#include "platform/xml/XMLNode.h"
#include "resources/texts/TextIds.h"
#include "session/settings/SettingsXml.h"

namespace fs = std::filesystem;

namespace {

const wchar_t kSettingsFileName[] = L"Velmora_Settings.xml";

// Columns shown when the file names none: the person number, Sosa number, name and given names.
constexpr int kDefaultVisibleColumns = 4;

// The name of the user running the program, as a document author; at most 255 characters.
std::wstring UserName() {
    // Looks the name up by effective user id and falls back to the environment variable USER when
    // the account has no entry or no name.
    std::string name;
    // The strings of the passwd entry lie in this buffer, so the name is copied out while the
    // buffer still exists.
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    // getpwuid_r also returns 0 when there is no such user and then leaves found null, so both
    // have to be tested.
    if (::getpwuid_r(::geteuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found &&
        found->pw_name)
        name = found->pw_name;
    if (name.empty())
        if (const char* user = std::getenv("USER"))
            name = user;
    std::wstring wide = FromUtf8(name);
    if (wide.size() > 255)
        wide.resize(255);
    return wide;
}

// Serves ReadSettings and WriteSettings alike, so an entry added here is both read and written.
const IntAttribute<CTriboraOptions> kBirthday[] = {
    {L"BirthdayPersons", &CTriboraOptions::m_bBirthdayPersons},
    {L"BirthdayPersonsAlways", &CTriboraOptions::m_bBirthdayPersonsAlways},
    {L"Width", &CTriboraOptions::m_nBirthdayWidth},
    {L"Height", &CTriboraOptions::m_nBirthdayHeight},
};

std::wstring ProgramFolder() {
    std::wstring folder;
    GetProgramFolder(folder);
    return folder;
}

} // namespace

CTriboraOptions::CTriboraOptions() {
    struct Column {
        int captionId;
        int kind;
        int visible;
    };
    // A row's position here is the number that the Columns attribute stores; it is not the kind,
    // which is 6 for the first row. Inserting or moving a row would change the meaning of lists
    // already saved. The first four rows are the visible ones, in step with
    // kDefaultVisibleColumns.
    static const Column columns[] = {{TextId::PersonIdLabel, 6, 1},    {TextId::SosaColumn, 0, 1},
                                     {TextId::NameLabel, 1, 1},        {TextId::GivenNamesLabel, 2, 1},
                                     {TextId::PersonAliasLabel, 3, 0}, {TextId::ColumnBirthDate, 4, 0},
                                     {TextId::ColumnDeathDate, 5, 0}};
    for (const Column& column : columns)
        m_arrColumns.emplace_back(column.visible, column.kind, LoadLocalizedString(column.captionId));
    // These texts are only starting values: ReadSettings replaces each one whose attribute is
    // present in PDFProperties.
    m_strPdfTitle = LoadLocalizedString(TextId::PdfTitleDefault);
    m_strPdfAuthor = UserName();
    m_strPdfSubject = LoadLocalizedString(TextId::PdfSubjectDefault);
}

// Defined here because the header only declares XMLDocument, and the unique_ptr needs the complete
// type to delete it.
CTriboraOptions::~CTriboraOptions() = default;

bool CTriboraOptions::Load() {
    return Load(GetUserFolderPath());
}

bool CTriboraOptions::Load(const std::wstring& folder) {
    // The flags describe the file found by this call, so loading from another folder starts them
    // afresh.
    m_bKeepBackup = false;
    m_bBackupMade = false;
    std::error_code ec;
    if (!folder.empty() && !fs::exists(ToFileSystemPath(folder), ec))
        CreateFolderTree(folder);
    // JoinPath takes the name first and the folder second.
    m_strSettingsFile = JoinPath(kSettingsFileName, folder);

    // A first run is no error: an empty document stands ready for the first save and the defaults
    // stay.
    if (!fs::exists(ToFileSystemPath(m_strSettingsFile), ec)) {
        m_pSettingsDocument = std::make_unique<XMLDocument>();
        return true;
    }
    m_pSettingsDocument = std::make_unique<XMLDocument>(m_strSettingsFile);
    XMLNode* root = m_pSettingsDocument->GetRoot();
    if (!root) {
        // Unreadable: start afresh at the next save, keeping the bad file as the backup.
        m_pSettingsDocument.reset();
        m_bKeepBackup = true;
        return false;
    }
    const XMLNode* settings = root->FindChild(L"Settings");
    if (!settings) {
        // Nothing of ours in it: every value, the groups included, stays at its default.
        m_bKeepBackup = true;
        // Unlike the unreadable case, the document is kept, so the other elements under its root
        // are still there when SaveBeside adds a Settings element.
        return false;
    }
    ReadSettings(*settings);
    m_DateControlOptions.Load(*root);
    m_ReportOptions.Load(*root);
    m_DiagramOptions.Load(*root);
    m_DiagramIllustrOptions.Load(*root);
    return true;
}

// Most numbers are read with the member's current value as the fallback, so a missing attribute
// changes nothing. The texts LastFamily, Bgnd and Email become empty instead, and a missing
// Columns attribute brings back the default columns.
void CTriboraOptions::ReadSettings(const XMLNode& settings) {
    m_bOptionShowStartAssistent = settings.GetAttributeInt(L"StartAssist", m_bOptionShowStartAssistent);
    if (const XMLNode* birthday = settings.FindChild(L"BIRTHDAY"))
        ReadIntAttributes(*birthday, *this, kBirthday);
    if (const XMLNode* infoDialog = settings.FindChild(L"InfoDlg")) {
        // The sums are made in 64 bits so that they cannot overflow. Left 100 and width 400 give
        // right 500; left 2147483000 and width 1000 give 2147484000, which is above INT_MAX, so
        // the rectangle stays reset.
        const long long left = infoDialog->GetAttributeInt(L"Left", 0);
        const long long top = infoDialog->GetAttributeInt(L"Top", 0);
        const long long width = infoDialog->GetAttributeInt(L"Width", 0);
        const long long height = infoDialog->GetAttributeInt(L"Height", 0);
        m_rcInfoDlg = RECT{};
        // A rectangle without size, or one beyond the coordinate range, is no rectangle.
        if (width > 0 && height > 0 && left + width <= INT_MAX && top + height <= INT_MAX)
            m_rcInfoDlg = RECT{static_cast<int>(left), static_cast<int>(top), static_cast<int>(left + width),
                               static_cast<int>(top + height)};
    }
    m_bSaveFamilyState = settings.GetAttributeInt(L"SaveFamilyState", m_bSaveFamilyState);
    m_bLoadLastFamily = settings.GetAttributeInt(L"LoadLastFamily", m_bLoadLastFamily);
    m_strLastFamily = settings.GetAttribute(L"LastFamily", L"");
    m_strBgnd = settings.GetAttribute(L"Bgnd", L"");
    // The file holds the path relative to the program folder. An empty text must stay empty, as it
    // means that no background is set; WriteSettings makes the same distinction.
    if (!m_strBgnd.empty())
        m_strBgnd = JoinPath(m_strBgnd, ProgramFolder());
    m_nInfo = settings.GetAttributeInt(L"Info", m_nInfo);
    m_bVerifyDates = settings.GetAttributeInt(L"VerifyDates", m_bVerifyDates);
    m_strEmail = settings.GetAttribute(L"Email", L"");
    m_nTreeDirection = settings.GetAttributeInt(L"TreeDirection", m_nTreeDirection);
    m_nTreeDensity = settings.GetAttributeInt(L"TreeDensity", m_nTreeDensity);
    ParseColumns(settings.GetAttribute(L"Columns", L""));

    if (const XMLNode* print = settings.FindChild(L"Print"))
        m_nPrintOrient = print->GetAttributeInt(L"Orient", m_nPrintOrient);
    if (const XMLNode* pdf = settings.FindChild(L"PDFProperties")) {
        m_bPdfShow = pdf->GetAttributeInt(L"Show", m_bPdfShow);
        m_nPdfPictureQuality = pdf->GetAttributeInt(L"PictureQuality", m_nPdfPictureQuality);
        // Only 0 to 2 pass unchanged. A stored 3 ends as 3 again, and so does a stray value such
        // as 7 or -1.
        if (m_nPdfPictureQuality < 0 || m_nPdfPictureQuality > 2)
            m_nPdfPictureQuality = 3;
        m_nPdfJpegQuality = pdf->GetAttributeInt(L"JPEGImageQuality", 0);
        m_nPdfPaperFormat = pdf->GetAttributeInt(L"PaperFormat", m_nPdfPaperFormat);
        m_strPdfTitle = pdf->GetAttribute(L"Title", m_strPdfTitle);
        m_strPdfAuthor = pdf->GetAttribute(L"Author", m_strPdfAuthor);
        m_strPdfSubject = pdf->GetAttribute(L"Subject", m_strPdfSubject);
    }
}

// Takes the table indexes of the visible columns, separated by '#'. With "0#2#", columns 0 and 2
// become visible and the others are hidden; with "99#" no index fits, so the first four columns
// are shown.
void CTriboraOptions::ParseColumns(const std::wstring& text) {
    const int count = GetColumnCount();
    bool anyVisible = false;
    if (!text.empty()) {
        // The text names only the visible columns, so all are hidden before it is read.
        for (CColumnInfo& column : m_arrColumns)
            column.m_bVisible = 0;
        std::size_t start = 0;
        while (start <= text.size()) {
            std::size_t end = text.find(L'#', start);
            if (end == std::wstring::npos)
                end = text.size();
            // Skips empty pieces, such as the one after the closing '#' that FormatColumns writes.
            if (end > start) {
                const int index = ReadLeadingInt(std::wstring_view(text).substr(start, end - start));
                if (index >= 0 && index < count) {
                    m_arrColumns[index].m_bVisible = 1;
                    anyVisible = true;
                }
            }
            start = end + 1;
        }
    }
    // The person list needs a column to show its rows in: an empty or useless list of
    // columns gives the default columns.
    if (!anyVisible)
        for (int i = 0; i < count; ++i)
            m_arrColumns[i].m_bVisible = i < kDefaultVisibleColumns ? 1 : 0;
}

// The counterpart of ParseColumns: each visible index is followed by '#', so the default columns
// give "0#1#2#3#".
std::wstring CTriboraOptions::FormatColumns() const {
    std::wstring text;
    for (int i = 0; i < GetColumnCount(); ++i)
        if (m_arrColumns[i].m_bVisible)
            text += std::to_wstring(i) + L"#";
    return text;
}

int CTriboraOptions::GetColumnIndex(int n) const {
    if (n < 0)
        return -1;
    int visible = 0;
    // The counter advances only on visible columns, because the test for visibility comes first.
    // With columns 0, 2 and 3 visible, n = 1 passes over 0, skips 1 and returns 2.
    for (int i = 0; i < GetColumnCount(); ++i)
        if (m_arrColumns[i].m_bVisible && visible++ == n)
            return i;
    return -1;
}

void CTriboraOptions::ClearFamilyLists() {
    m_DiagramOptions.ClearFamilyValues();
}

// Expects an emptied element, as SaveBeside provides: the child elements are added without looking
// for existing ones, so a filled element would end up with duplicates.
void CTriboraOptions::WriteSettings(XMLNode& settings) const {
    settings.SetAttributeInt(L"StartAssist", m_bOptionShowStartAssistent);
    if (XMLNode* birthday = settings.AddChild(L"BIRTHDAY", XML_NODE_ELEMENT))
        WriteIntAttributes(*birthday, *this, kBirthday);
    if (XMLNode* infoDialog = settings.AddChild(L"InfoDlg", XML_NODE_ELEMENT)) {
        // The file keeps width and height, not right and bottom. The differences are taken in 64
        // bits, and one that does not fit an int makes both sizes 0, which ReadSettings treats as
        // no rectangle.
        const long long width = static_cast<long long>(m_rcInfoDlg.right) - m_rcInfoDlg.left;
        const long long height = static_cast<long long>(m_rcInfoDlg.bottom) - m_rcInfoDlg.top;
        const bool fits = width >= INT_MIN && width <= INT_MAX && height >= INT_MIN && height <= INT_MAX;
        infoDialog->SetAttributeInt(L"Left", m_rcInfoDlg.left);
        infoDialog->SetAttributeInt(L"Top", m_rcInfoDlg.top);
        infoDialog->SetAttributeInt(L"Width", fits ? static_cast<int>(width) : 0);
        infoDialog->SetAttributeInt(L"Height", fits ? static_cast<int>(height) : 0);
    }
    settings.SetAttributeInt(L"SaveFamilyState", m_bSaveFamilyState);
    settings.SetAttributeInt(L"LoadLastFamily", m_bLoadLastFamily);
    settings.SetAttributeText(L"LastFamily", m_strLastFamily);
    settings.SetAttributeText(L"Bgnd", m_strBgnd.empty() ? std::wstring()
                                                         : MakeRelativePath(m_strBgnd, ProgramFolder()));
    settings.SetAttributeInt(L"Info", m_nInfo);
    settings.SetAttributeInt(L"VerifyDates", m_bVerifyDates);
    settings.SetAttributeText(L"Email", m_strEmail);
    settings.SetAttributeInt(L"TreeDirection", m_nTreeDirection);
    settings.SetAttributeInt(L"TreeDensity", m_nTreeDensity);
    const std::wstring columns = FormatColumns();
    // With no column visible the attribute is left out, and the next load shows the default
    // columns.
    if (!columns.empty())
        settings.SetAttributeText(L"Columns", columns);
    if (XMLNode* pdf = settings.AddChild(L"PDFProperties", XML_NODE_ELEMENT)) {
        pdf->SetAttributeInt(L"Show", m_bPdfShow);
        pdf->SetAttributeInt(L"PictureQuality", m_nPdfPictureQuality);
        pdf->SetAttributeInt(L"JPEGImageQuality", m_nPdfJpegQuality);
        pdf->SetAttributeInt(L"PaperFormat", m_nPdfPaperFormat);
        pdf->SetAttributeText(L"Title", m_strPdfTitle);
        pdf->SetAttributeText(L"Author", m_strPdfAuthor);
        pdf->SetAttributeText(L"Subject", m_strPdfSubject);
    }
    if (XMLNode* print = settings.AddChild(L"Print", XML_NODE_ELEMENT))
        print->SetAttributeInt(L"Orient", m_nPrintOrient);
}

// A false result stops the save before the settings file is touched, so the file is not replaced
// without a copy of it.
bool CTriboraOptions::BackUpSettingsFile() {
    // After an unreadable file, the first backup holds that file; later saves keep it.
    if (m_bKeepBackup && m_bBackupMade)
        return true;
    const fs::path file = ToFileSystemPath(m_strSettingsFile);
    std::error_code ec;
    if (!fs::exists(file, ec))
        return true;
    fs::path backup = file;
    // Replaces the extension instead of appending to it: Velmora_Settings.xml is copied to
    // Velmora_Settings.bak.
    backup.replace_extension(".bak");
    if (!fs::copy_file(file, backup, fs::copy_options::overwrite_existing, ec))
        return false;
    // Set after each successful copy, but it blocks later copies only together with m_bKeepBackup;
    // otherwise every save refreshes the backup.
    m_bBackupMade = true;
    return true;
}

bool CTriboraOptions::Save() {
    return SaveBeside(nullptr);
}

// Both early returns run the work themselves, so a caller may rely on it even when nothing is
// written. An empty function is allowed; Save passes one.
bool CTriboraOptions::SaveBeside(const std::function<void()>& work) {
    // Read-only mode returns before the document is changed, so its elements in memory keep their
    // old values too.
    if (m_bReadOnly) {
        if (work)
            work();
        return true;
    }
    // The document is missing after an unreadable file or before Load; a new one is then built up
    // from the options.
    if (!m_pSettingsDocument || !m_pSettingsDocument->GetRoot())
        m_pSettingsDocument = std::make_unique<XMLDocument>();
    XMLNode* root = m_pSettingsDocument->GetRoot();
    if (root) {
        XMLNode* settings = root->FindChild(L"Settings");
        if (!settings)
            settings = root->AddChild(L"Settings", XML_NODE_ELEMENT);
        if (settings) {
            root->RemoveAttribute(L"Update");
            root->SetAttributeInt(L"Update", m_bAlwaysShowUpdate);
            // Only the Settings element is emptied here, which leaves the elements that other
            // parts of the program keep under the root in place.
            settings->RemoveAttributes();
            settings->RemoveChildren();
            WriteSettings(*settings);
            m_DateControlOptions.Save(*root);
            m_ReportOptions.Save(*root);
            m_DiagramOptions.Save(*root);
            m_DiagramIllustrOptions.Save(*root);
        }
    }
    // Stays empty when there is no path yet or the backup failed; the function then reports
    // failure without opening the file.
    std::optional<std::string> bytes;
    if (!m_strSettingsFile.empty() && BackUpSettingsFile())
        bytes = m_pSettingsDocument->IndentedBytes(m_pSettingsDocument->GetEncoding());
    if (!bytes) {
        if (work)
            work();
        return false;
    }
    // The text is written beside the file and renamed over it once it is on the disk, so a
    // failed write leaves the old file as it was. The wait for the disk is most of the time of
    // a save: the work runs meanwhile, on this thread. The other thread only waits for the disk
    // and renames; everything it needs is made here.
    CAtomicFile file;
    const bool written = file.Open(PathFromText(m_strSettingsFile)) && file.Write(*bytes);
    // CommitBeside must stand first: with the operands swapped, a failed write would skip the
    // call, and the work with it.
    const bool saved = file.CommitBeside(work) && written;
    if (saved)
        m_pSettingsDocument->SetPath(m_strSettingsFile);
    return saved;
}
