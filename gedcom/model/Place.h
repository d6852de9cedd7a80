#pragma once
// A PLAC structure: the place name with the FORM read under it.

#include "gedcom/model/AttachmentManager.h"
#include "gedcom/model/CompactText.h"
#include "gedcom/model/GEDCOMElement.h"
#include "gedcom/model/RareTexts.h"

namespace GEDCOMParser {

class Place : public GEDCOMElement, public AttachmentManager {
public:
    void Accept(GEDCOMVisitor* visitor) override;

    virtual std::wstring GetName() const { return m_strName; }
    // The name as it is kept: a look-up by it needs no wide copy.
    const CompactText& GetNameText() const { return m_strName; }
    virtual std::wstring GetForm() const { return m_rare.Get(&Rare::form); }
    void SetName(CompactText name) { m_strName = std::move(name); }
    void SetForm(CompactText form) { m_rare.Set(&Rare::form, std::move(form)); }
    // The number and level of the PLAC line in the file, kept for a place beside an address,
    // which the log may have to name; 0 when not kept.
    int GetLineNumber() const { return m_rare.BlockOrNull() ? m_rare.BlockOrNull()->lineNumber : 0; }
    int GetLineLevel() const { return m_rare.BlockOrNull() ? m_rare.BlockOrNull()->lineLevel : 0; }
    void SetLineOfFile(int lineNumber, int level) {
        m_rare.Block().lineNumber = lineNumber;
        m_rare.Block().lineLevel = level;
    }
    // Frees the name and the form; the identifier and the attachments stay.
    void ReleaseTexts() {
        m_strName.clear();
        m_rare.Clear();
    }

private:
    CompactText m_strName;
    // Few places of a file carry a FORM of their own: a file of a hundred thousand persons has
    // hundreds of thousands of places, and without the text a place fits a smaller block.
    struct Rare {
        CompactText form;
        int lineNumber = 0;
        int lineLevel = 0;
    };
    RareTexts<Rare> m_rare;
};

} // namespace GEDCOMParser
