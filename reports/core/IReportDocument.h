#pragma once
// What the report and chart views need of the family document: the settings, the open family,
// the document's title, the family's folder and name, the main and the selected person, the
// generations setting and the display names of persons. CSessionReportDocument serves it from
// the family session; tests hand in their own.

#include <functional>
#include <string>

class CDatabaseSystemFamily;
class CFamily;
class CPerson;
class CTriboraOptions;

class IReportDocument {
public:
    virtual ~IReportDocument() = default;
    // The settings, to read; null without them.
    virtual const CTriboraOptions* GetOptions() const = 0;
    // The report's own choices in the settings change through the document, which keeps them
    // for the session; nothing without settings.
    virtual void ChangeOptions(const std::function<void(CTriboraOptions&)>& change) = 0;
    // The open family; null while none is open.
    virtual CFamily* GetFamily() = 0;
    // The document's title (default name of the exports, name of a print job) and its setter.
    virtual std::wstring GetTitle() const = 0;
    virtual void SetTitle(const std::wstring& title) = 0;
    // The open family's folder (start folder of the export file choosers); empty without one.
    virtual std::wstring GetFamilyFolder() const = 0;
    virtual std::wstring GetFamilyName() const = 0;
    // The main person (Sosa number 1); null without one.
    virtual CPerson* GetMainPerson() = 0;
    // The selected person: the person the tree is drawn for; null without one.
    virtual CPerson* GetSelectedPerson() = 0;
    // The generations setting: 2p + 1 for p generations on each side of a person.
    virtual int GetGenerations() const = 0;
    // The person's name as the document shows it: with the name parts (prefixes and suffixes)
    // or the plain names, in one line or two.
    virtual std::wstring GetPersonDisplayName(const CPerson* person, bool withNameParts, bool twoLines) = 0;
    // The reference database (the background pictures and tile sets of the illustrated graphics);
    // null without one.
    virtual CDatabaseSystemFamily* GetReferenceDatabase() { return nullptr; }
};

// Keeps the orientation (2 landscape, anything else portrait) as the setting Print/Orient of the
// document's settings; the settings change only when it differs. Nothing without a document.
void KeepPrintOrientation(IReportDocument* document, int orientation);
