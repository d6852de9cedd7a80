#pragma once
// The entry of one person in a text report, in the report markup: the name line with the Sosa
// text and life data, other names, gender and details, the note, the parents, the partners with
// their children and couple events, and the person's own events with descriptions, notes,
// sources and witnesses, as much of it as the entry mode asks for (0 one line, 1 with the
// relatives, 2 everything). Every text of the family goes in escaped, so nothing a user typed can
// act as markup. Each look-up goes through the family's indexes: an entry costs what the person
// has, never a pass over the family.

#include <functional>
#include <string>
#include <vector>

#include "model/checks/CFamilyLookup.h"
#include "model/checks/CPersonSelection.h"

class CEventF;
class CFamily;
class CPerson;
class CPersonNames;

class CPersonEntryTexts {
public:
    struct Options {
        int reportType = 0;
        int display = 0;      // the report's display mode (the biography's events depend on it)
        bool onlyName = true; // REPORT OnlyName: the name line alone
        bool allNames = true; // REPORT ALLNames: nickname, other names and alias after the name
    };
    // included: the report's filter (person, filter level).
    CPersonEntryTexts(CFamily& family, const FamilyRecords& records, const Options& options,
                      std::function<bool(CPerson*, int)> included);

    // The entry of person: with its life data, at level (-1 none), filtered at filterLevel, after
    // label (markup, or null), with its relatives, in mode 0, 1 or 2. Empty for a person the
    // filter leaves out in mode 2.
    std::wstring FormatPersonEntry(CPerson* person, bool withLife, int level, int filterLevel,
                                   const std::wstring* label, bool withRelatives, int mode);
    std::wstring FormatPersonName(const CPersonNames* name) const;
    std::wstring FormatAttributeLine(CPerson* person, int eventType, int attributeType, int level);
    std::wstring FormatPartnerLine(CPerson* person, CPerson* partner, int level);
    std::wstring FormatPartnershipEvent(const CEventF* event, CPerson* person, int level);
    std::wstring FormatCoupleEvents(CPerson* person, int partnerID, int level, const CEventF* leaveOut);
    std::wstring FormatEvents(CPerson* person, std::vector<CEventF*> events, int level, bool withWitnesses,
                              bool withSources, bool withNotes);

    CPersonSelection& Selection() { return m_selection; }
    const CFamilyLookup& Lookup() const { return m_lookup; }

private:
    // " am <date>" (or " <date>" for a date with a qualifier or relation) with its time.
    std::wstring DatePart(const CEventF* event) const;
    // " in <place>".
    std::wstring PlacePart(const CEventF* event) const;
    // ", (Alter: n J.)" for an event at least a year after the person's birth.
    std::wstring AgePart(const CEventF* event, CPerson* person) const;
    // The text of the first live note of an owner; empty without one.
    const class CNote* FirstNote(int objectType, int objectID) const;
    std::wstring EventTypeText(int eventType) const;
    std::wstring LifeText(CPerson* person, bool places) const;

    CFamily& m_family;
    FamilyRecords m_records;
    Options m_options;
    std::function<bool(CPerson*, int)> m_included;
    CFamilyLookup m_lookup;
    CPersonSelection m_selection;
    int m_nOccupationType = 0;
};

// Markup helpers of the entries, for the views that compose texts of their own.
namespace entry_markup {
// "<f<font>>" and "<l<level>>".
std::wstring Font(int font);
std::wstring Level(int level);
// A localised text, escaped.
std::wstring Text(int id);
// A localised format, escaped, filled with markup arguments.
std::wstring Format(int id, std::initializer_list<std::wstring> arguments);
// Ends the text with a line break (mode 1) or an empty line (mode 2).
void EndLine(std::wstring& text);
void EndEmptyLine(std::wstring& text);
} // namespace entry_markup
