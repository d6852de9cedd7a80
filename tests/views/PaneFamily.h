#pragma once
// The family of the person panes, the picker, the summary and the extended search: three
// generations around the main person Otto Berg, a second marriage, an unknown placeholder and a
// deleted person (neither listed), and the individuals: a witness of two events (two records of
// one name), an individual entered on its own, and one taken into the family.

#include "session/family/CFamilySession.h"
#include "model/base/CType.h"
#include "tests/session/family/PersonFamily.h"

#include <initializer_list>
#include <string>

class PaneFamily : public PersonFamily {
public:
    PaneFamily() {
        // The name types the reference database gives a family.
        for (int type = NAME_TYPE_BIRTH; type <= NAME_TYPE_OTHER; ++type)
            family.m_Names.AddType(new CType(type, (L"Name type " + std::to_wstring(type)).c_str()));
        otto = Man(L"Otto", L"Berg");
        anna = Woman(L"Anna", L"Tal");
        karl = Man(L"Karl", L"Berg");
        eva = Woman(L"Eva", L"Berg");
        hans = Man(L"Hans", L"Berg");
        grete = Woman(L"Grete", L"Roth");
        clara = Woman(L"Clara", L"Ufer");
        Parents(hans, grete, {otto});
        first = Parents(otto, anna, {karl, eva});
        Marry(otto, clara);
        Born(otto, L"12.03.1850");
        Born(anna, L"1852");
        Born(karl, L"1875");
        Born(eva, L"1878");
        Born(hans, L"1820");
        Died(hans, L"05.1890");
        Married(first, L"1874", L"Bern");
        unknown = Unknown(GENDER_FEMALE);
        gone = Man(L"Gone", L"Away");
        gone->ForceState(STATE_DELETED);

        weberFirst = Witness(L"Max", L"Weber", WITNESS_ATTACHED, GENDER_MALE);
        weberSecond = Witness(L"Max", L"Weber", WITNESS_ATTACHED, GENDER_MALE, weberFirst->m_nNameID);
        weberSecond->SetDateText(L"1880");
        kern = Witness(L"Lisa", L"Kern", WITNESS_ALONE, GENDER_FEMALE);
        kern->SetPlaceText(L"Thun");
        taken = Witness(L"Taken", L"Over", WITNESS_ALONE, GENDER_MALE);
        taken->m_nPersonLink = WITNESS_PERSON_OF_FAMILY;

        session.TakeMainPerson(otto);
        session.CreateSOSA_Generations(true, true);
    }

    // Shows exactly the person list's columns of the table indexes given.
    void ShowColumns(std::initializer_list<int> indexes) {
        session.ChangeOptions([indexes](CTriboraOptions& options) {
            for (CColumnInfo& column : options.m_arrColumns)
                column.m_bVisible = 0;
            for (int index : indexes)
                options.m_arrColumns[static_cast<std::size_t>(index)].m_bVisible = 1;
        });
    }

    // A witness record of the family with a name record of its own (or the given one).
    CWitness* Witness(const wchar_t* given, const wchar_t* surname, const wchar_t* kind, int gender,
                      int nameID = 0) {
        auto* witness = new CWitness(1);
        witness->SetGivenNames(given);
        witness->SetSurname(surname);
        witness->SetKindCode(kind);
        witness->m_nGender = gender;
        witness->m_nPersonLink = WITNESS_PERSON_OWN;
        if (nameID != 0)
            witness->m_nNameID = nameID;
        else
            family.SaveWitnessInformation(witness);
        family.m_Witnesses.Add(witness);
        return witness;
    }

    CPerson *otto, *anna, *karl, *eva, *hans, *grete, *clara, *unknown, *gone;
    CRelationship* first;
    CWitness *weberFirst, *weberSecond, *kern, *taken;
};
