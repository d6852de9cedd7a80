#pragma once
// A type entry that carries an integer value, with an identifier counter of its own; the
// remembered name parts are such entries.

#include "model/base/CType.h"

class CValue : public CType {
public:
    // id -1 draws the next identifier of the counter; any other id is taken as it is.
    CValue(int id = 0, int value = 0, const wchar_t* text = nullptr);

    void SetID(int id) override;
    void CopyFrom(const IFamilyObject* other) override;

    // Keeps the counter above an identifier that is already in use (loaded entries), so that
    // a drawn identifier never repeats a stored one.
    static void RaiseCounterAbove(int id);
    static int PeekNextID();
    // The counter starts again at 1000 when a family is closed.
    static void ResetIDs();

    int m_nValue = 0;
};
