#pragma once
// A new person made from typed names: the next person identifier, one birth name with the given
// names and the surname, state new. It is not yet a person of the family (CFamily::CreatePerson
// makes one and adds it; the partners page and the children dialog add theirs when applied).

#include <string>

class CPerson;

CPerson* MakeNamedPerson(const std::wstring& givenNames, const std::wstring& surname, int gender);
