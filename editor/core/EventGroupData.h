#pragma once
// One event of the person as a block of fields on a page: the date (taken only from the
// calendar), the time of its first date, the place, and the counts of its notes, sources,
// media and witnesses. The event is made in the person's working events once a valid date or a
// place is given; the place reaches the family's addresses only when the group is saved, so
// that no address is made from half a typed place.

#include <functional>
#include <string>

class CDate;
class CEventF;
class CPerson;
class CPersonSheetData;

class CEventGroupData {
public:
    // The event type by its tag (events of a person); 0 when the family's types lack it.
    explicit CEventGroupData(const std::wstring& tag);

    int GetTypeID() const { return m_nTypeID; }
    CEventF* GetEvent() const { return m_pEvent; }

    // Takes the person's event of the type and shows its date, place and time.
    void Load(CPerson& person, const CPersonSheetData& sheet);
    // Takes the person's current event again (another page may have made or changed it); true
    // when the date or the place shown changed.
    bool TakeOver(CPerson& person, const CPersonSheetData& sheet);
    // Makes the event when the group has none and holds a valid date or a place (the place is
    // set on save). True when the group has an event afterwards: its attachment buttons work.
    bool EnsureEvent(CPerson& person);
    // Makes the event now, with the date when it is valid (the place is set on save).
    void MakeEvent(CPerson& person);
    // The group stands for an event it did not find itself (an identity entry's).
    void Adopt(CEventF* event) { m_pEvent = event; }
    // The group lets go of its event (it was marked deleted); the texts stay.
    void Forget() { m_pEvent = nullptr; }
    // The time shown, read from the event's first date as the sheet shows it ("00:00" without one).
    void ReadTime(const CPersonSheetData& sheet);
    // Writes the time into the working copy of the event's first date when it differs; true when
    // written.
    bool WriteTime(CPersonSheetData& sheet);
    // Writes date, place and time into the event (made when the group has none and a date or a
    // place is given). False when the texts cannot be taken.
    bool Save(CPerson& person, CPersonSheetData& sheet);

    // The checks that every group shares: a valid phrase (message text dateTextID); a time that
    // is valid and, when not "00:00", has a date to stand on. 0 when valid, else which field
    // refused: 1 the date, 2 the time.
    enum { FIELD_NONE = 0, FIELD_DATE = 1, FIELD_TIME = 2 };
    int CheckDate(bool report, int dateTextID) const;
    int CheckTime(bool report) const;

    // Live notes, sources, media and witnesses of the event in the person's working collections.
    int CountNotes(CPerson& person) const;
    int CountSources(CPerson& person) const;
    int CountMedia(CPerson& person) const;
    int CountWitnesses(CPerson& person) const;
    // The tooltip of the Sources button: the event's sources with the pages cited.
    std::wstring SourcesTip(CPerson& person) const;

    std::wstring m_strDate;
    std::wstring m_strPlace;
    std::wstring m_strTime = L"00:00";

private:
    int m_nTypeID = 0;
    CEventF* m_pEvent = nullptr;
};

// Gives a date record the time text "hh:mm" with its hour and minute.
void SetDateTime(CDate& date, const std::wstring& time);
// Two texts differ when compared without regard to case (a field against its kept text).
bool DiffersIgnoringCase(const std::wstring& kept, const std::wstring& field);
// A date from the calendar for a field that holds `date`: false when it is the same but for
// letter case, or when `check` refuses it (it returns the refusing control, 0 when the date
// passes), which then goes to `refused`; else the field takes the date and `taken` runs.
bool TakeCalendarDate(const std::wstring& phrase, std::wstring& date,
                      const std::function<int(const std::wstring&)>& check,
                      const std::function<void(int)>& refused, const std::function<void()>& taken);
// The text trimmed of blanks at both ends.
std::wstring TrimmedText(const std::wstring& text);
