#pragma once
// The keyword lists of a family's date phrases, in English ("about", "from", ...), for the
// benchmarks that write and read dates; they live as long as the lists' owner.

#include "model/base/CType.h"
#include "model/base/IFamilyGroup.h"

class CDates;

class CBenchDateWords {
public:
    CBenchDateWords();
    ~CBenchDateWords();
    CBenchDateWords(const CBenchDateWords&) = delete;
    CBenchDateWords& operator=(const CBenchDateWords&) = delete;

    // The dates of a family take these lists.
    void LendTo(CDates& dates);

private:
    IFamilyGroup::TypeArray m_types, m_formats;
};
