/*
 * Stores an event's detail in two tiers: date, place, a short tag and a plain-number identifier
 * sit in the object, the rest in an extras block made on demand. Getters read a missing block as
 * empty texts, zeros or empty lists. SetReaderText and SetId1 choose the tier, and their getters
 * try the in-object form first. ReleaseMappedParts empties part of the block and drops it once
 * nothing is left.
 */
#include "gedcom/model/Event.h"

#include "gedcom/format/ValueConversions.h"
#include "gedcom/model/Address.h"
#include "gedcom/model/Association.h"
#include "gedcom/model/DateValue.h"
#include "gedcom/model/GEDCOMFactory.h"
#include "gedcom/model/GEDCOMVisitor.h"
#include "gedcom/model/Place.h"
#include "platform/core/IsolatedAllocator.h"

#include <algorithm>
#include <optional>
#include <string_view>

namespace GEDCOMParser {

Event::Event() = default;

Event::~Event() = default;

CustomAttribute& Event::Make(std::unique_ptr<CustomAttribute>& attribute) {
    if (!attribute)
        attribute = std::make_unique<CustomAttribute>();
    return *attribute;
}

const CustomAttribute& Event::Read(std::unique_ptr<CustomAttribute> Extras::*attribute) const {
    static const CustomAttribute kNone;
    // One shared empty attribute stands in for a missing one, so reading through a const detail
    // makes no extras.
    return m_pExtras && (*m_pExtras).*attribute ? *((*m_pExtras).*attribute) : kNone;
}

void Event::FreeExtras::operator()(Extras* extras) const noexcept {
    // The object was built by placement new in a block from IsolatedBlocks, so it is destroyed by
    // hand and its memory returned there; a plain delete would not match.
    extras->~Extras();
    IsolatedBlocks::Free(extras);
}

Event::Extras& Event::MakeExtras() {
    if (!m_pExtras) {
        void* block = IsolatedBlocks::Allocate(sizeof(Extras));
        // Nothing owns the block until reset takes it, so a throwing constructor must give it back
        // here.
        try {
            m_pExtras.reset(new (block) Extras());
        } catch (...) {
            IsolatedBlocks::Free(block);
            throw;
        }
    }
    return *m_pExtras;
}

CustomAttribute* Event::GetCustomAttribute(int index) const {
    static const CustomAttributes kNone;
    // Asking an empty collection keeps the index rules the same without extras: a negative index
    // still throws, others give null.
    return (m_pExtras ? m_pExtras->customAttributes : kNone).At(index);
}

Event::Lists& Event::MakeLists() {
    std::shared_ptr<Lists>& lists = MakeExtras().lists;
    if (!lists)
        lists = std::make_shared<Lists>();
    return *lists;
}

const std::shared_ptr<Event::Lists>& Event::ListsOrNull() const {
    static const std::shared_ptr<Lists> kNone;
    return m_pExtras ? m_pExtras->lists : kNone;
}

void Event::Accept(GEDCOMVisitor* visitor) {
    if (visitor)
        visitor->VisitEvent(this);
}

std::wstring Event::GetReaderText() const {
    if (m_readerTag[0] == '\0')
        return Detail(&Details::readerText);
    std::wstring text;
    // A tag of eight characters leaves no terminating zero, so the array's end must stop the loop
    // too.
    for (const char c : m_readerTag) {
        if (c == '\0')
            break;
        text.push_back(static_cast<wchar_t>(c));
    }
    return text;
}

void Event::SetReaderText(CompactText text) {
    m_readerTag.fill('\0');
    const std::optional<std::string_view> bytes = text.OneByteView();
    const bool inObject = bytes && bytes->size() <= m_readerTag.size() &&
                          std::all_of(bytes->begin(), bytes->end(), [](char c) {
                              // A zero byte would cut the tag short on reading, and a byte from
                              // 0x80 up might not widen to its own character, so such tags stay
                              // texts.
                              const auto b = static_cast<unsigned char>(c);
                              return b != 0 && b < 0x80;
                          });
    if (inObject) {
        std::copy(bytes->begin(), bytes->end(), m_readerTag.begin());
        text.clear();
    }
    // Runs for an in-object tag too: the emptied text then replaces a longer tag kept earlier,
    // without making extras for it.
    SetDetail(&Details::readerText, std::move(text));
}

CompactText Event::GetId1Text() const {
    if (m_nId1 >= 0)
        return CompactText::Decimal(m_nId1);
    return m_pExtras ? m_pExtras->details.Text(&Details::id1) : CompactText();
}

void Event::SetId1(CompactText text) {
    // Digits alone, without a leading zero, nine at most: the text is the number's own.
    const std::optional<std::string_view> bytes = text.OneByteView();
    int number = -1;
    // Nine digits give at most 999999999, which fits a 32-bit int. "120" runs through 1 and 12 to
    // 120 and is held as a number; "007" or a ten-digit text stays a text, so GetId1 returns just
    // what was set.
    if (bytes && !bytes->empty() && bytes->size() <= 9 && ((*bytes)[0] != '0' || bytes->size() == 1) &&
        std::all_of(bytes->begin(), bytes->end(), [](char c) { return c >= '0' && c <= '9'; })) {
        number = 0;
        for (const char c : *bytes)
            number = number * 10 + (c - '0');
        text.clear();
    }
    m_nId1 = number;
    SetDetail(&Details::id1, std::move(text));
}

std::shared_ptr<Address> Event::SetAddress(std::shared_ptr<Address> address) {
    address = GivenOrNew(std::move(address), &GEDCOMFactory::CreateAddress);
    MakeExtras().address = address;
    return address;
}

const CompactText& Event::GetId2Text() const {
    static const CompactText kNone;
    return m_pExtras ? m_pExtras->details.Text(&Details::id2) : kNone;
}

std::wstring Event::GetDateText() const {
    return DateManagement::TextOf(m_pDate);
}

// A number of 0 is what a detail without the part gives, so it makes no part.
void Event::SetBTYP(const std::wstring& text) {
    // Once extras exist a 0 is stored as well, since it may have to replace an earlier number.
    if (const int number = StringToInt(text); number != 0 || m_pExtras)
        MakeExtras().btyp = number;
}

void Event::SetFTYP(const std::wstring& text) {
    if (const int number = StringToInt(text); number != 0 || m_pExtras)
        MakeExtras().ftyp = number;
}

void Event::SetUTYP(const std::wstring& text) {
    if (const int number = StringToInt(text); number != 0 || m_pExtras)
        MakeExtras().utyp = number;
}

void Event::SetDate(CompactText text) {
    DateManagement::SetOrMakeText(m_pDate, std::move(text));
}

std::shared_ptr<Place> Event::SetPlace(std::shared_ptr<Place> place) {
    place = GivenOrNew(std::move(place), &GEDCOMFactory::CreatePlace);
    m_pPlace = place;
    return place;
}

std::shared_ptr<Association> Event::AddAssociation(std::shared_ptr<Association> association) {
    association = GivenOrNew(std::move(association), &GEDCOMFactory::CreateAssociation);
    MakeLists().associations.push_back(association);
    return association;
}

void Event::AddWitnessReference(const std::wstring& xref) {
    MakeLists().witnessReferences.push_back(xref);
}

void Event::SetWitnessReference(std::size_t index, const std::wstring& xref) {
    auto& references = MakeLists().witnessReferences;
    if (index < references.size())
        references[index] = xref;
}

void Event::ReleaseMappedParts() {
    // The tag lives in the object, so it is cleared even for a detail without extras.
    m_readerTag.fill('\0');
    if (!m_pExtras)
        return;
    Extras& extras = *m_pExtras;
    extras.details.Set(&Details::type, CompactText());
    extras.details.Set(&Details::readerText, CompactText());
    extras.details.Set(&Details::value, CompactText());
    extras.typeAttribute.reset();
    extras.causeAttribute.reset();
    extras.valueAttribute.reset();
    // Age, agency, cause and the other rare texts go only if these five are empty, so a second
    // identifier alone keeps them all. A first identifier held in m_nId1 leaves id1 empty and
    // doesn't count.
    if (extras.details.Length(&Details::time) == 0 && extras.details.Length(&Details::submitter) == 0 &&
        extras.details.Length(&Details::srch) == 0 && extras.details.Length(&Details::id2) == 0 &&
        extras.details.Length(&Details::id1) == 0)
        extras.details.Clear();
    // Any part that must outlast the release keeps the block: a btyp of 2 is enough, and so is a
    // lists object with nothing in it.
    if (extras.ftyp == 0 && extras.btyp == 0 && extras.utyp == 0 && extras.customAttributes.GetCount() == 0 &&
        extras.details.IsEmpty() && !extras.lists && !extras.address)
        m_pExtras.reset();
}

void Event::AddCustomAttribute(std::unique_ptr<CustomAttribute> attribute) {
    // Checked before MakeExtras, so that a null attribute doesn't cost the detail a block.
    if (attribute)
        MakeExtras().customAttributes.Add(std::move(attribute));
}

} // namespace GEDCOMParser
