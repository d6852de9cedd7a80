#pragma once
// What the notes, sources and media dialogs add to the family besides the records of their own
// list (submitters, the date records of media), and what they read of it by identifier, go
// through the edit the dialog is given (CFamilyEdit: the person editor's, or the one opened for
// a dialog on its own); without an edit they are the family's.

#include <string>

class CDate;
class CFamily;
class CFamilyEdit;
class CMedia;
class CSubmitter;

// The submitter with the identifier: one the edit made, else the family's live one; null when
// there is none.
const CSubmitter* FindSubmitterIn(CFamily& family, const CFamilyEdit* edit, int id);
// The live submitter of that name (case ignored), else a new one: made in the edit when there is
// one, else added to the family. created tells whether it is new.
const CSubmitter* FindOrAddSubmitterIn(CFamily& family, CFamilyEdit* edit, const std::wstring& name,
                                       bool& created);
// The date record with the identifier for a change: the edit's (a new one, or its working copy
// of the family's) when there is an edit, else the family's; null when there is none.
CDate* DateForChangeIn(CFamily& family, CFamilyEdit* edit, int id);
// The same for reading: nothing is staged.
const CDate* DateToReadIn(CFamily& family, const CFamilyEdit* edit, int id);
// The medium's date records made anew from its date text (CFamily::SetMediaDates), in the edit
// when there is one.
void SetMediumDatesIn(CFamily& family, CFamilyEdit* edit, CMedia& medium);
