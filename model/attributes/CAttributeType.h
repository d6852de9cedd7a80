#pragma once
// An attribute type: what an attribute is about (a type-table entry), with the usage text that
// the tables may give it. Copies (those of CType) leave the usage out.

#include "model/base/CType.h"

class CAttributeType : public CType {
public:
    CAttributeType(int id = 0, const wchar_t* name = nullptr, const wchar_t* gedcomTag = nullptr);
    ~CAttributeType() override;

    wchar_t* m_pszUsage = nullptr;
};
