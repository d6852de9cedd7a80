/*
 * Fills and trims the lists of one person's record. The Add methods put an element into a list and
 * return the same pointer, so a caller can add first and fill in afterwards. The common lists live
 * in a block made by the constructor, while the rarer ones go through FewLists, which makes their
 * block when it is first needed. Names can later be dropped, leaving their identifiers behind.
 */
#include "gedcom/model/IndividualRecord.h"

#include "gedcom/format/ValueConversions.h"
#include "gedcom/model/Association.h"
#include "gedcom/model/ChildToFamilyLink.h"
#include "gedcom/model/GEDCOMFactory.h"
#include "gedcom/model/GEDCOMVisitor.h"
#include "gedcom/model/IndividualAttribute.h"
#include "gedcom/model/IndividualEvent.h"
#include "gedcom/model/LdsIndividualOrdinance.h"
#include "gedcom/model/PersonalName.h"
#include "gedcom/model/SpouseToFamilyLink.h"

#include <algorithm>

namespace GEDCOMParser {

IndividualRecord::IndividualRecord(const std::wstring& xref)
    : m_strXRef(xref), m_pLists(std::make_shared<Lists>()) {}

IndividualRecord::~IndividualRecord() = default;

// All or nothing: one name with an attachment, or one null entry, stops the release before
// anything has changed.
bool IndividualRecord::ReleaseNamesKeepingIDs() {
    auto& names = m_pLists->names;
    const auto cites = [](const std::shared_ptr<PersonalName>& name) { return !name || !name->HasNoAttachments(); };
    if (names.empty() || std::any_of(names.begin(), names.end(), cites))
        return false;
    // Identifiers are appended after those of an earlier release, so names added in between are
    // kept too.
    std::vector<int>& ids = m_pLists->releasedNameIDs;
    ids.reserve(ids.size() + names.size());
    for (const auto& name : names)
        ids.push_back(name->GetIDNumber());
    // The temporary takes over the old list and destroys it with its storage at the end of the
    // statement, where clearing the list could keep the storage.
    ElementList<PersonalName>().swap(names);
    return true;
}

// Const getters call this as well, so reading a list can make the block; that is why the pointer
// is mutable.
const std::shared_ptr<IndividualRecord::Few>& IndividualRecord::FewLists() const {
    if (!m_pFewLists)
        m_pFewLists = std::make_shared<Few>();
    return m_pFewLists;
}

void IndividualRecord::Accept(GEDCOMVisitor* visitor) {
    if (visitor)
        visitor->VisitIndividualRecord(this);
}

std::wstring IndividualRecord::GetSex() const {
    return UpperCaseText(m_strSex.Get());
}

void IndividualRecord::SetSex(const std::wstring& text) {
    m_strSex = UpperCaseText(text);
}

void IndividualRecord::SetSex(std::string_view text) {
    // A sex is a letter or a short word: capitals of plain ASCII are made on the stack.
    char upper[16];
    // The length is tested first, as the buffer holds 16 bytes: "m" is stored as "M" through the
    // buffer, while 17 letters or any byte from 0x80 up take the wide path.
    if (text.size() > sizeof upper ||
        !std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
        SetSex(::FromUtf8(text));
        return;
    }
    for (std::size_t i = 0; i < text.size(); ++i)
        upper[i] = static_cast<char>(UpperCaseChar(static_cast<unsigned char>(text[i])));
    // The buffer has no terminating zero, so the view has to carry the length.
    m_strSex = CompactText::FromUtf8(std::string_view(upper, text.size()));
}

std::shared_ptr<PersonalName> IndividualRecord::AddPersonalName(std::shared_ptr<PersonalName> name) {
    name = GivenOrNew(std::move(name), &GEDCOMFactory::CreatePersonalName);
    m_pLists->names.push_back(name);
    return name;
}

std::shared_ptr<IndividualEvent>
IndividualRecord::AddIndividualEvent(std::shared_ptr<IndividualEvent> event) {
    // A missing event is made directly here, not through the factory as the other elements are.
    if (!event)
        event = std::make_shared<IndividualEvent>();
    m_pLists->events.push_back(event);
    return event;
}

std::shared_ptr<IndividualAttribute>
IndividualRecord::AddIndividualAttribute(std::shared_ptr<IndividualAttribute> attribute) {
    attribute = GivenOrNew(std::move(attribute), &GEDCOMFactory::CreateIndividualAttribute);
    m_pLists->attributes.push_back(attribute);
    return attribute;
}

std::shared_ptr<ChildToFamilyLink>
IndividualRecord::AddChildToFamilyLink(std::shared_ptr<ChildToFamilyLink> link) {
    link = GivenOrNew(std::move(link), &GEDCOMFactory::CreateChildToFamilyLink);
    m_pLists->childToFamilyLinks.push_back(link);
    return link;
}

std::shared_ptr<SpouseToFamilyLink>
IndividualRecord::AddSpouseToFamilyLink(std::shared_ptr<SpouseToFamilyLink> link) {
    link = GivenOrNew(std::move(link), &GEDCOMFactory::CreateSpouseToFamilyLink);
    m_pLists->spouseToFamilyLinks.push_back(link);
    return link;
}

std::shared_ptr<Association> IndividualRecord::AddAssociation(std::shared_ptr<Association> association) {
    association = GivenOrNew(std::move(association), &GEDCOMFactory::CreateAssociation);
    FewLists()->associations.push_back(association);
    return association;
}

void IndividualRecord::AddSubmitter(const std::wstring& xref) {
    FewLists()->submitters.push_back(xref);
}

void IndividualRecord::AddAlias(const std::wstring& xref) {
    FewLists()->aliases.push_back(xref);
}

void IndividualRecord::ClearAssociations() {
    // Tests the pointer instead of calling FewLists, which would make a block only to clear an
    // empty list.
    if (m_pFewLists)
        m_pFewLists->associations.clear();
}

} // namespace GEDCOMParser
