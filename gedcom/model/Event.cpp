#include "gedcom/model/Event.h"

#include "gedcom/format/ValueConversions.h"
#include "gedcom/model/Association.h"
#include "gedcom/model/DateValue.h"
#include "gedcom/model/GEDCOMFactory.h"
#include "gedcom/model/GEDCOMVisitor.h"
#include "gedcom/model/Place.h"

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
    return m_pExtras && (*m_pExtras).*attribute ? *((*m_pExtras).*attribute) : kNone;
}

Event::Extras& Event::MakeExtras() {
    if (!m_pExtras)
        m_pExtras = std::make_unique<Extras>();
    return *m_pExtras;
}

CustomAttribute* Event::GetCustomAttribute(int index) const {
    static const CustomAttributes kNone;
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

const CompactText& Event::GetId2Text() const {
    static const CompactText kNone;
    return m_pExtras ? m_pExtras->details.Text(&Details::id2) : kNone;
}

std::wstring Event::GetDateText() const {
    return DateManagement::TextOf(m_pDate);
}

// A number of 0 is what a detail without the part gives, so it makes no part.
void Event::SetBTYP(const std::wstring& text) {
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

void Event::ReleaseMappedParts() {
    m_strReaderText.clear();
    if (!m_pExtras)
        return;
    Extras& extras = *m_pExtras;
    extras.details.Set(&Details::type, CompactText());
    extras.typeAttribute.reset();
    extras.causeAttribute.reset();
    extras.valueAttribute.reset();
    if (extras.details.Length(&Details::time) == 0 && extras.details.Length(&Details::submitter) == 0 &&
        extras.details.Length(&Details::srch) == 0 && extras.details.Length(&Details::id2) == 0)
        extras.details.Clear();
    if (extras.ftyp == 0 && extras.btyp == 0 && extras.utyp == 0 && extras.customAttributes.GetCount() == 0 &&
        extras.details.IsEmpty() && !extras.lists)
        m_pExtras.reset();
}

void Event::AddCustomAttribute(std::unique_ptr<CustomAttribute> attribute) {
    if (attribute)
        MakeExtras().customAttributes.Add(std::move(attribute));
}

} // namespace GEDCOMParser
