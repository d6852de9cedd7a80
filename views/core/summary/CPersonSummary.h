#pragma once
// The person summary without its window: every text the read-only summary of one person shows
// (heading, Sosa caption and generation, picture, birth and death lines, alias, profession,
// nationality, biography, the events of the person and of its partnerships, parents, siblings,
// partners and children), and how its controls follow a change of the window's size.

#include <string>
#include <vector>

class CFamily;
class CPerson;

// Control ids of the summary.
enum : int {
    IDC_SUMMARY_PICTURE = 1271,
    IDC_SUMMARY_HEADING = 1158,
    IDC_SUMMARY_CAPTION = 1407,
    IDC_SUMMARY_BIRTH = 1328,
    IDC_SUMMARY_DEATH = 9034,
    IDC_SUMMARY_GROUP = 9014,
    IDC_SUMMARY_ALIAS_LABEL = 9015,
    IDC_SUMMARY_ALIAS = 9016,
    IDC_SUMMARY_PROFESSION_LABEL = 9017,
    IDC_SUMMARY_PROFESSION = 9018,
    IDC_SUMMARY_NATIONALITY_LABEL = 9019,
    IDC_SUMMARY_NATIONALITY = 9020,
    IDC_SUMMARY_BIOGRAPHY_LABEL = 9021,
    IDC_SUMMARY_EVENTS_LABEL = 9022,
    IDC_SUMMARY_EVENT_COUNT = 9023,
    IDC_SUMMARY_EVENTS = 9024,
    IDC_SUMMARY_CHILD_OF_LABEL = 9025,
    IDC_SUMMARY_PARENTS = 9026,
    IDC_SUMMARY_SIBLINGS_LABEL = 9027,
    IDC_SUMMARY_SIBLINGS = 9028,
    IDC_SUMMARY_PARTNERS_LABEL = 9029,
    IDC_SUMMARY_CHILDREN_LABEL = 9030,
    IDC_SUMMARY_PARTNERS = 9031,
    IDC_SUMMARY_BIOGRAPHY = 9032,
    IDC_SUMMARY_CHILDREN = 9033,
};

struct PersonSummaryTexts {
    std::wstring title;
    std::wstring heading;
    std::wstring caption;
    std::wstring picture;
    // Empty lines are hidden.
    std::wstring birthLine;
    std::wstring deathLine;
    std::wstring groupLabel, aliasLabel, professionLabel, nationalityLabel, biographyLabel, eventsLabel;
    // As written; the window shows an "&" as itself.
    std::wstring alias, profession, nationality;
    std::wstring biography;
    std::wstring events;
    std::wstring eventCount;
    std::wstring childOfLabel;
    std::wstring parents;
    std::wstring siblingsLabel, siblings;
    std::wstring partnersLabel, partners;
    std::wstring childrenLabel, children;
    std::wstring closeLabel;
};

// The texts of the person's summary from the family (and without one what the person alone
// gives). Lines of the multi-line texts are joined with line feeds.
PersonSummaryTexts MakePersonSummary(const CPerson& person, const CFamily* family);
