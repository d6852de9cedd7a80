/*
 * Builds the two keyword lists with ids counted from 1 and lends them to a family's dates by
 * pointer; the entries are deleted here, so this object must outlive the use of those dates.
 */
#include "bench/support/BenchDateWords.h"

#include "model/dates/CDates.h"

CBenchDateWords::CBenchDateWords() {
    const wchar_t* qualifiers[] = {L"", L"about", L"estimated", L"calculated"};
    const wchar_t* relations[] = {L"", L"from", L"to", L"after", L"before"};
    for (int i = 0; i < 4; ++i)
        m_types.push_back(new CType(i + 1, qualifiers[i]));
    for (int i = 0; i < 5; ++i)
        m_formats.push_back(new CType(i + 1, relations[i]));
}

CBenchDateWords::~CBenchDateWords() {
    for (CType* type : m_types)
        delete type;
    for (CType* type : m_formats)
        delete type;
}

void CBenchDateWords::LendTo(CDates& dates) {
    dates.m_pDateTypes = &m_types;
    dates.m_pDateFormats = &m_formats;
}
