// The person entries of the text reports on the family Adler: the name line, birth and other
// names, parents, partners, children, events with their date, place and age parts, notes,
// sources and witnesses, and the escaping of everything a user typed.

#include <gtest/gtest.h>

#include "model/attachments/CSource.h"
#include "model/events/CEventF.h"
#include "model/events/CEventType.h"
#include "model/family/CFamily.h"
#include "platform/core/Utf8.h"
#include "reports/core/CPersonEntryTexts.h"
#include "reports/core/CReportView.h"
#include "reports/core/ReportMarkup.h"
#include "tests/reports/support/CAdlerFamily.h"
#include "tests/support/RecordingUserInterface.h"

namespace {

class PersonEntries : public ::testing::Test {
protected:
    // The entry of person in a report of type with the display mode, at level 1 with the person's
    // relatives, as the report's person list makes it.
    std::string Entry(CPerson* person, int type, int mode, int level = 1) {
        CReportView view(&adler.Document());
        view.SetReportType(type, false);
        view.m_nDisplay = mode;
        view.BuildReport(type);
        return ToUtf8(view.EntryTexts()->FormatPersonEntry(person, true, level, 0, nullptr, true, mode));
    }
    static std::string Plain(const std::string& entry) { return ToUtf8(markup::PlainText(FromUtf8(entry))); }

    RecordingUserInterface ui;
    CAdlerFamily adler;
};

TEST_F(PersonEntries, AShortEntryIsOneLineOfSosaTextNameAndLifeData) {
    EXPECT_EQ(Entry(adler.otto, CReportView::TYPE_ANCESTORS, 0),
              "<l1><f5><i>(Sosa-Nr. 2) <f6>Otto <f6>Adler <f5><i>*01.03.1920, †15.06.1990");
    // Birth names are not part of the short entry.
    EXPECT_EQ(Plain(Entry(adler.maria, CReportView::TYPE_ALL_PERSONS, 0)),
              "(Angeheiratete/r) Maria Adler *03.04.1952");
    EXPECT_EQ(Plain(Entry(adler.lena, CReportView::TYPE_ANCESTORS, 0)), "(Sosa-Nr. 7) Lena Kurz");
}

TEST_F(PersonEntries, TheExtendedEntryShowsBirthNameParentsPartnersAndChildren) {
    const std::string maria = Entry(adler.maria, CReportView::TYPE_ALL_PERSONS, 1);
    EXPECT_NE(maria.find(", <f5><i>geb. <f6>Maria <f6>Brandt"), std::string::npos) << maria;
    EXPECT_NE(maria.find("<l2><f5><i>No parents"), std::string::npos) << maria;
    EXPECT_NE(maria.find("<l2><f5>(Ehe-)Partner: <f5><i>(Sosa-Nr. 1) <f6>Hans"), std::string::npos) << maria;
    EXPECT_NE(maria.find("<l2><f5>Kinder:\n<l3><f5><i>(Verwandte) <f6>Jan <f6>Adler <f5><i>*07.07.1976\n"
                         "<l3><f5><i>(Verwandte) <f6>Eva"),
              std::string::npos)
        << maria;
    // The two parents' names start in one column.
    const std::string hans = Entry(adler.hans, CReportView::TYPE_ALL_PERSONS, 1);
    EXPECT_NE(hans.find("<l2><f5>Vater:<a7>\t<f5><i>(Sosa-Nr. 2) <f6>Otto"), std::string::npos) << hans;
    EXPECT_NE(hans.find("<l2><f5>Mutter:<a7>\t<f5><i>(Sosa-Nr. 3) <f6>Erna"), std::string::npos) << hans;
    // Only the mother is known: one parent line; Lena has no parents at all.
    const std::string erna = Entry(adler.erna, CReportView::TYPE_ANCESTORS, 1);
    EXPECT_EQ(erna.find("Vater:"), std::string::npos) << erna;
    EXPECT_NE(erna.find("Mutter:"), std::string::npos) << erna;
    EXPECT_NE(Entry(adler.lena, CReportView::TYPE_ANCESTORS, 1).find("No parents"), std::string::npos);
    // A partner without children.
    CPerson* anna = adler.AddPerson(L"Anna", L"Ost", GENDER_FEMALE);
    adler.Family().AddPartnerToPerson(adler.jan, anna, 0);
    EXPECT_NE(Entry(adler.jan, CReportView::TYPE_ALL_PERSONS, 1).find("<l3><f5><i>Ohne Nachkommen"),
              std::string::npos);
}

TEST_F(PersonEntries, TheFullEntryShowsDetailsEventsNotesAndWitnesses) {
    const std::string hans = Entry(adler.hans, CReportView::TYPE_ALL_PERSONS, 2);
    EXPECT_NE(hans.find("<l2><f5><i>männlich, <f5>Schlosser\n\n"), std::string::npos) << hans;
    EXPECT_NE(hans.find("<l2><f5><i>Geboren am 01.02.1950 in Kassel"), std::string::npos) << hans;
    // The partnership event leads the partner line, with Hans's age at the wedding.
    EXPECT_NE(
        hans.find(
            "<l2><f5>Marriage am 10.05.1975 in Kassel, (Alter: 25 J.),<f5> mit <f5><i>(Angeheiratete/r)"),
        std::string::npos)
        << hans;
    EXPECT_NE(
        hans.find("<l2><f5>Ereignisse:\n<l3><f5><i>Occupation: Schlosser\n"
                  "<l3><f5><i>Birth: am 01.02.1950 in Kassel\n<l4><f5>Zeugen: <f6>Berg Karl<f5> (Godparent)"),
        std::string::npos)
        << hans;
    // Otto and Erna have no marriage event: the partner line starts with the label.
    const std::string otto = Entry(adler.otto, CReportView::TYPE_ANCESTORS, 2);
    EXPECT_NE(otto.find("<l2>(Ehe-)Partner: <f5> mit "), std::string::npos) << otto;
    EXPECT_NE(otto.find(", Tochter von <f5><i>(Sosa-Nr. 7) <f6>Lena"), std::string::npos) << otto;
    // Eva died a day before her 23rd birthday: aged 22.
    const std::string eva = Entry(adler.eva, CReportView::TYPE_DESCENDANTS, 2);
    EXPECT_NE(eva.find("Death: am 04.05.2001, (Alter: 22 J.)"), std::string::npos) << eva;
    // Her note: quoted, in the commentary style, its markup characters shown as they are.
    EXPECT_NE(eva.find("<l4><f7>\"Grab {Nord} <x>f12> a\\b Ω Б €\""), std::string::npos) << eva;
    EXPECT_NE(Plain(eva).find("\"Grab {Nord} <f12> a\\b Ω Б €\""), std::string::npos);
}

TEST_F(PersonEntries, DatePlaceAndAgeParts) {
    CFamily& family = adler.Family();
    CPerson* kim = adler.AddPerson(L"Kim", L"Adler", GENDER_MALE);
    adler.AddEvent(OBJECT_PERSON, kim->m_nID, EVENT_TYPE_BIRTH, L"10.03.1980",
                   L"Kassel,, Hessen, , Deutschland");
    adler.AddEvent(OBJECT_PERSON, kim->m_nID, EVENT_TYPE_DEATH, L"about 1981");
    kim->m_bLiving = 0;
    CRelationship* couple = family.AddPartnerToPerson(adler.jan, kim, 0);
    adler.AddEvent(OBJECT_RELATIONSHIP, couple->m_nID, EVENT_TYPE_MARRIAGE, L"09.03.1981");
    const std::string entry = Entry(kim, CReportView::TYPE_ALL_PERSONS, 2);
    // Empty parts between commas collapse in every place part.
    EXPECT_NE(entry.find("Birth: am 10.03.1980 in Kassel, Hessen, Deutschland"), std::string::npos) << entry;
    // A date with a qualifier has no " am "; the first birthday is not yet reached: no age.
    EXPECT_NE(entry.find("Death: about 1981\n"), std::string::npos) << entry;
    EXPECT_NE(entry.find("Marriage am 09.03.1981,<f5> mit"), std::string::npos) << entry;
    // One year exactly at the first birthday.
    adler.AddEvent(OBJECT_PERSON, kim->m_nID, 52, L"10.03.1981", L"Fulda");
    EXPECT_NE(Entry(kim, CReportView::TYPE_ALL_PERSONS, 2)
                  .find("Occupation: am 10.03.1981 in Fulda, (Alter: 1 J.)"),
              std::string::npos);
}

TEST_F(PersonEntries, OtherNamesAreListedOnceAndNeverTheActualName) {
    CPersonNames* aka = new CPersonNames(1);
    aka->m_nIndividualID = adler.hans->m_nID;
    aka->m_nNameTypeID = 5;
    aka->SetGivenNames(L"Hansi");
    aka->SetSurname(L"Adler");
    adler.hans->m_Names.Add(aka);
    CPersonNames* same = new CPersonNames(1);
    same->m_nIndividualID = adler.hans->m_nID;
    same->m_nNameTypeID = 6;
    same->SetGivenNames(L"HANS");
    same->SetSurname(L"ADLER");
    adler.hans->m_Names.Add(same);
    const std::string entry = Entry(adler.hans, CReportView::TYPE_ALL_PERSONS, 1);
    EXPECT_NE(entry.find("<l2><f5><i>Other names:\n<l3><f5>Auch bekannt als: <f6>Hansi <f6>Adler\n\n"),
              std::string::npos)
        << entry;
    EXPECT_EQ(entry.find("Anderer:"), std::string::npos) << "the actual name in another case";
    // A birth name contained in a double surname is no birth name part.
    CPerson* greta = adler.AddPerson(L"Greta", L"Kurz", GENDER_FEMALE);
    greta->GetActualName()->m_nNameTypeID = 3;
    greta->GetActualName()->SetSurname(L"Adler-Kurz");
    CPersonNames* born = new CPersonNames(1);
    born->m_nIndividualID = greta->m_nID;
    born->m_nNameTypeID = 1;
    born->SetGivenNames(L"Greta");
    born->SetSurname(L"Kurz");
    greta->m_Names.Add(born);
    EXPECT_EQ(Entry(greta, CReportView::TYPE_ALL_PERSONS, 1).find("geb."), std::string::npos);
}

TEST_F(PersonEntries, NothingAUserTypedActsAsMarkup) {
    // Names, places, event types, notes, sources and witnesses with tags and stray brackets.
    CFamily& family = adler.Family();
    CPerson* eve = adler.AddPerson(L"<f12>Eve<l40>", L"Ma<c255>ier <", GENDER_FEMALE);
    CEventF* birth = adler.AddEvent(OBJECT_PERSON, eve->m_nID, EVENT_TYPE_BIRTH, L"1900", L"<a9>Town<");
    adler.AddNote(OBJECT_PERSON, eve->m_nID, L"note <i><f99>\r\nsecond <line");
    auto* source = new CSource(1);
    source->SetTitle(L"<f0>Title");
    source->SetAuthor(L"A<uthor");
    source->SetText(L"cited <f3> text");
    source->SetObject(OBJECT_EVENT, birth->m_nID);
    family.m_Sources.Add(source);
    const std::wstring entry = FromUtf8(Entry(eve, CReportView::TYPE_ALL_PERSONS, 2, 1));
    const std::wstring plain = markup::PlainText(entry);
    for (const wchar_t* text : {L"<f12>Eve<l40>", L"Ma<c255>ier <", L"<a9>Town<", L"note <i><f99>",
                                L"second <line", L"<f0>Title", L"A<uthor", L"cited <f3> text"})
        EXPECT_NE(plain.find(text), std::wstring::npos) << ToUtf8(text) << "\n" << ToUtf8(plain);
    // Every tag of the entry is one of ours.
    for (std::size_t p = entry.find(L'<'); p != std::wstring::npos; p = entry.find(L'<', p + 1)) {
        const auto tag = markup::ReadTag(entry, p);
        ASSERT_TRUE(tag) << ToUtf8(entry.substr(p, 20));
        if (tag->letter == L'f') {
            EXPECT_TRUE(tag->argument >= 5 && tag->argument <= 7) << ToUtf8(entry.substr(p, 20));
        }
        if (tag->letter == L'l') {
            EXPECT_LE(tag->argument, 6) << ToUtf8(entry.substr(p, 20));
        }
        EXPECT_NE(tag->letter, L'c');
    }
    // The note's second line keeps the indentation of the first (no hanging indent).
    EXPECT_NE(entry.find(L"\n<i>second <x>line"), std::wstring::npos) << ToUtf8(entry);
}

} // namespace
