#pragma once
// The texts by which the program shows a person or a couple: the display name of every list,
// caption, question, tree box, report and chart, the hover texts of a person and of a couple,
// and the rows of the couple's event list. They read the open family (GetCurrentFamily) and the
// settings of the current document; without a family they give what a person alone yields.
//
// A hover text is its body, "##" and its heading: the caller shows the part after the first
// "##" as the heading and the part before it as the body (SplitHoverText).

#include <string>
#include <vector>

class CPerson;

// The one text for a person. The actual name gives the given names and the surname (with their
// prefixes and suffix when withNameParts is set), on one line or on two, and an alias in square
// brackets; without an actual name "Person <number>" (the stored number, 0 included). Blanks
// around the text are trimmed. Empty for null.
std::wstring GetPersonDisplayName(const CPerson* person, bool withNameParts = true, bool twoLines = false);

// The hover text of a person. When pictureLink is given and the text is detailed (detailed set
// or the settings' "Info" is 1) it receives the link of the person's actual picture, or the
// empty text. When text is given and the person has an actual name it receives the given names,
// the surname, birth and death (detailed: the Sosa caption, the gender, every partner with the
// date and place of the marriage when there are two or more partners, the contact address);
// without an actual name the text is left as it was. Nothing for null.
void GetPersonInfoText(const CPerson* person, std::wstring* text, std::wstring* pictureLink, bool detailed);

// The hover text of a couple: its events as the body, the husband's and wife's lines and the
// kind of union as the heading. Empty when the two are no couple or either has no actual name.
std::wstring GetCoupleInfoText(CPerson* first, CPerson* second);

// Appends the rows of the couple's event list (three columns a row): the two partner lines and
// the kind of union, then type, date and place of each of the couple's events. Nothing is
// appended when the two are no couple or either has no actual name.
void GetCoupleEventRows(CPerson* first, CPerson* second, std::vector<std::wstring>& rows);

// A hover text split at its first "##": heading after it, body before it. Without "##" the
// heading is empty and the whole text is the body.
struct HoverText {
    std::wstring heading;
    std::wstring body;
};
HoverText SplitHoverText(const std::wstring& text);
