// Opening the person editor for a person of a generated family of 10,000 and 100,000 persons
// with births, deaths, marriages, notes and sources: the sheet's controllers take the person's
// working records, load every page (names, gender, birth and death; birth, baptism, the kind of
// birth and the parents' ages; education and occupation; the events; the couples with their
// partners' birth dates and the chosen couple's events; the children of the first couple; the
// contacts with the family's cities and countries their lists offer; death, burial and wills) and
// end the edit again. Prints the best and the worst of the rounds per size.

#include "session/family/CFamilySession.h"
#include "bench/support/SyntheticFamily.h"
#include "dialogs/core/children/CChildrenDialogData.h"
#include "editor/core/BirthPageData.h"
#include "editor/core/ContactsPageData.h"
#include "editor/core/CoupleEventsPageData.h"
#include "editor/core/DeathPageData.h"
#include "editor/core/EventsPageData.h"
#include "editor/core/NamesPageData.h"
#include "editor/core/PartnersPageData.h"
#include "editor/core/PersonSheetData.h"
#include "model/events/CEvents.h"
#include "model/events/EventTypes.h"
#include "model/family/CFamily.h"
#include "model/persons/CPerson.h"
#include "model/persons/CRelationship.h"
#include "platform/core/Utf8.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace {

double Milliseconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - since).count();
}

void Measure(int size, int rounds) {
    CBenchFolder folder;
    CFamilySession session(FromUtf8(folder.Path().string()));
    CFamily& family = *session.CreateFamily();
    BuildLoadedSyntheticFamily(family, size);
    // A person in the middle of the family, with parents where the family gives them.
    auto& persons = *session.COpenFamily::GetFamily()->m_pPersonArray;
    CPerson* person = static_cast<CPerson*>(persons[persons.size() / 2]);
    for (std::size_t i = persons.size() / 2; i < persons.size(); ++i)
        if (family.GetParent(static_cast<CPerson*>(persons[i]), 1)) {
            person = static_cast<CPerson*>(persons[i]);
            break;
        }
    double best = 1e12, worst = 0;
    std::size_t shown = 0;
    for (int round = 0; round < rounds; ++round) {
        const auto start = std::chrono::steady_clock::now();
        {
            CPersonSheetData sheet(session, *person, PersonEditorRequest());
            sheet.Open();
            for (int page = 0; page < sheet.GetPageCount(); ++page)
                sheet.GetPage(page).Create();
            auto& birth = static_cast<CBirthPageData&>(sheet.GetPage(sheet.IndexOfCode(PERSON_PAGE_BIRTH)));
            shown += birth.GetFatherAgeText().size() + birth.GetMotherAgeText().size();
            auto& names = static_cast<CNamesPageData&>(sheet.GetPage(sheet.IndexOfCode(PERSON_PAGE_NAMES)));
            shown += static_cast<std::size_t>(names.GetRowCount());
            auto& events =
                static_cast<CEventsPageData&>(sheet.GetPage(sheet.IndexOfCode(PERSON_PAGE_EVENTS)));
            shown += static_cast<std::size_t>(events.Events().GetRowCount()) + events.GetTypes().size();
            auto& contacts =
                static_cast<CContactsPageData&>(sheet.GetPage(sheet.IndexOfCode(PERSON_PAGE_CONTACTS)));
            shown += contacts.GetCityNames().size() + contacts.GetCountryNames().size();
            auto& death = static_cast<CDeathPageData&>(sheet.GetPage(sheet.IndexOfCode(PERSON_PAGE_DEATH)));
            shown += death.GetAgeText().size();
            // The couple pages show every column of their rows; the children of the first
            // couple are listed as their dialog lists them.
            auto& partners =
                static_cast<CPartnersPageData&>(sheet.GetPage(sheet.IndexOfCode(PERSON_PAGE_PARTNERS)));
            for (int row = 0; row < partners.GetCoupleCount(); ++row)
                for (int column = 0; column < COUPLE_COLUMNS; ++column)
                    shown += partners.CoupleText(row, column).size();
            auto& couples = static_cast<CCoupleEventsPageData&>(
                sheet.GetPage(sheet.IndexOfCode(PERSON_PAGE_COUPLE_EVENTS)));
            for (int row = 0; row < couples.GetEventCount(); ++row)
                shown += couples.EventText(row, CCoupleEventsPageData::ECOL_TYPE).size();
            shown += couples.GetHusbandAge().size();
            if (partners.GetCoupleCount() > 0) {
                CChildrenDialogData children(*sheet.GetEdit(), partners.GetCouple(0).partnership->m_nID);
                children.Load();
                for (int row = 0; row < children.GetRowCount(); ++row)
                    shown += children.RowText(row, CChildrenDialogData::COL_BIRTH).size();
                children.Cancel();
            }
        }
        const double ms = Milliseconds(start);
        best = std::min(best, ms);
        worst = std::max(worst, ms);
    }
    std::printf("open the person editor %7d persons: best %8.2f ms, worst %8.2f ms (%zu)\n", size, best,
                worst, shown);
    std::fflush(stdout);
}

} // namespace

int main() {
    for (int size : {10000, 100000})
        Measure(size, 9);
    return 0;
}
