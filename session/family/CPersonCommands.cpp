/*
 * Carries out the user's commands on persons: editing, creating and deleting them, linking and
 * removing relatives, and handling their media and witnesses. A typical command takes the selected
 * person, lets an editor or picker supply another one, checks the pair, and changes the links in
 * the family. Afterwards the numbering is rebuilt with CreateSOSA_Generations and FamilyChanged
 * tells the rest of the program, in that order. The Link functions change the family but leave the
 * notification to the On handlers that call them. Editors, dialogs and windows come from TRegistry
 * and may be absent, in which case a command does without them or gives up.
 */
#include "session/family/CPersonCommands.h"

#include "model/attachments/CMedia.h"
#include "model/attachments/CNote.h"
#include "model/attachments/MediaKinds.h"
#include "model/checks/CDateCheck.h"
#include "model/dates/DateChecks.h"
#include "model/events/CEvents.h"
#include "model/events/EventTypes.h"
#include "model/family/CFamily.h"
#include "model/persons/CPersonNames.h"
#include "platform/core/Registry.h"
#include "platform/files/PathHelpers.h"
#include "platform/loc/Localization.h"
#include "platform/loc/MessageBoxes.h"
#include "platform/text/Collation.h"
#include "resources/texts/TextIds.h"
#include "session/family/CFamilyEdit.h"
#include "session/family/CFamilySession.h"
#include "session/family/IPersonCommandWindows.h"
#include "session/family/IPersonEditor.h"
#include "session/family/PersonTexts.h"
#include "session/family/SessionHelpers.h"

#include <algorithm>
#include <unordered_set>

namespace {

using session::FormatWithTexts;

// The attribute type of a child's relation to its parents' couple.
constexpr int kChildRelationType = 2;
// Pictures of the pickers by relative kind.
constexpr int kPickerPictures[4] = {248, 249, 251, 250};

std::wstring Name(const CPerson* person) {
    return GetPersonDisplayName(person, true, false);
}

// The strings are taken by value because MakeLowerAll changes them in place; the caller's texts
// stay as they are.
bool EqualsIgnoringCase(std::wstring a, std::wstring b) {
    MakeLowerAll(a);
    MakeLowerAll(b);
    return a == b;
}

} // namespace

// Null when no family is open, which the commands test before they work. The qualified call picks
// the function of COpenFamily, whatever the session class declares under the same name.
CFamily* CPersonCommands::Family() const {
    return m_session.COpenFamily::GetFamily();
}

// Turns a pointer that a caller may only read through into the family's own record, which the
// commands may change. A null result makes the public overloads below return false or null without
// doing anything.
CPerson* CPersonCommands::Held(const CPerson* person) const {
    CFamily* family = Family();
    return family ? family->m_Individuals.Held(person) : nullptr;
}

CWitness* CPersonCommands::Held(const CWitness* witness) const {
    CFamily* family = Family();
    return family ? family->m_Witnesses.Held(witness) : nullptr;
}

CRelationship* CPersonCommands::Held(const CRelationship* relationship) const {
    CFamily* family = Family();
    return family ? family->m_Relationships.Held(relationship) : nullptr;
}

// The result of Held is a non-const pointer, and that is what selects the CPerson* overload.
// Passing the const parameter on instead would call this same function again without end. The
// other const overloads below rely on the same rule.
bool CPersonCommands::EditPerson(const CPerson* person, int page) {
    CPerson* held = Held(person);
    return held && EditPerson(held, page);
}

bool CPersonCommands::EditPersonMedia(const CPerson* person, std::wstring& photoPath) {
    CPerson* held = Held(person);
    return held && EditPersonMedia(held, &photoPath);
}

bool CPersonCommands::HasPersonPicture(const CPerson* person) {
    CPerson* held = Held(person);
    return held && HasPersonPicture(held);
}

void CPersonCommands::ShowPersonPicture(const CPerson* person) {
    if (CPerson* held = Held(person))
        ShowPersonPicture(held);
}

bool CPersonCommands::DeletePerson(const CPerson* person) {
    CPerson* held = Held(person);
    return held && DeletePerson(held);
}

CWitness* CPersonCommands::AddPersonAsWitness(const CPerson* person) {
    CPerson* held = Held(person);
    return held ? AddPersonAsWitness(held) : nullptr;
}

CPerson* CPersonCommands::AddWitnessAsPerson(const CWitness* witness) {
    CWitness* held = Held(witness);
    return held ? AddWitnessAsPerson(held) : nullptr;
}

// The numbering comes before the notification, so that whoever reacts to the notification reads
// the new numbers and not the old ones.
void CPersonCommands::Changed(CPerson* person, EFamilyChange kind) {
    m_session.CreateSOSA_Generations(false, true);
    m_session.FamilyChanged(kind, person);
}

// --- Editing ----------------------------------------------------------------------------------------

bool CPersonCommands::RunEditor(CPerson& person, const std::wstring& caption, int startPage,
                                const std::wstring& pageList, bool resetPosition, bool newPerson, bool& ok) {
    // There are two separate answers. The parameter ok takes the editor's own result, while the
    // return value tells whether the family changed in the meantime. They can differ: a user may
    // apply changes and then cancel, or press OK without having changed anything. It is cleared
    // first, so a missing editor counts as not confirmed.
    ok = false;
    IPersonEditor* editor = TRegistry<IPersonEditor>::Get();
    if (!editor)
        return false;
    PersonEditorRequest request;
    request.caption = caption;
    request.pageList = pageList;
    // A page list takes precedence. With one given, the start page is not passed on and the
    // request keeps its default.
    if (pageList.empty())
        request.startPage = startPage;
    request.resetPosition = resetPosition;
    request.newPerson = newPerson;
    // The sheet's apply changes the family through the session: a new revision tells that it did.
    const unsigned long long revision = m_session.GetRevision();
    ok = editor->EditPerson(m_session, person, request);
    // The numbers are compared for being different, not for being one apart, as one run of the
    // editor may apply more than once. A revision of 7 before and 9 after counts as changed.
    return m_session.GetRevision() != revision;
}

// Builds the caption from the parts that exist. With the localized text "Person", the result can
// be "Person Anna Berg [Annie] (1901 - 1980)". A null person gives the localized text alone, and a
// person without an actual name leaves out the name and the alias.
std::wstring CPersonCommands::GetPersonEditorCaption(CPerson* person) {
    std::wstring caption = LoadLocalizedString(TextId::EditorCaption);
    if (!person)
        return caption;
    if (CPersonNames* name = person->GetActualName()) {
        caption += L" " + name->GetGivenNames() + L" " + name->GetSurname() + L" ";
        if (const std::wstring alias = name->GetAlias(); !alias.empty())
            caption += L"[" + alias + L"] ";
    }
    CFamily* family = Family();
    CEventF* birth = family ? family->GetPersonEvent(EVENT_TYPE_BIRTH, person->m_nID) : nullptr;
    // The years hang on the birth: without a birth date nothing is shown, even when a death date
    // is known. With a birth in 1901, no death event gives "(1901)", and a death event without a
    // date gives "(1901 - ...)". A birth found here also proves that the family is not null, so
    // the next look-up needs no test.
    if (birth && birth->m_pszDateText && *birth->m_pszDateText) {
        caption += L"(" + std::wstring(birth->m_pszDateText);
        if (CEventF* death = family->GetPersonEvent(EVENT_TYPE_DEATH, person->m_nID)) {
            if (death->m_pszDateText && *death->m_pszDateText)
                caption += L" - " + std::wstring(death->m_pszDateText);
            else
                caption += L" - ...";
        }
        caption += L")";
    }
    return caption;
}

// An empty page list together with page -1 names nothing to open, so the call is refused. The
// return value is the editor's OK, not whether something changed; changes that were applied before
// a cancel are still numbered and announced.
bool CPersonCommands::EditPerson(CPerson* person, int startPage, const std::wstring& pageList) {
    if (!person || !Family() || (pageList.empty() && startPage == -1))
        return false;
    bool ok = false;
    if (RunEditor(*person, GetPersonEditorCaption(person), startPage, pageList, true, false, ok)) {
        session::CWaitCursor cursor;
        // A person not yet saved stays new, so that the save inserts it.
        if (person->GetState() == STATE_UNCHANGED)
            person->ForceState(STATE_CHANGED);
        // A person that stood for an unknown one becomes a known one as soon as its names no
        // longer hold the unknown surname. The flag has to follow, because the parent functions
        // below use it to decide which partnerships may be replaced.
        if (person->m_bUnknownPerson && !person->m_Names.HasUnknownPersonSurname())
            person->m_bUnknownPerson = 0;
        m_session.CreateSOSA_Generations(true, true);
        m_session.FamilyChanged(EFamilyChange::PersonChanged, person);
    }
    return ok;
}

bool CPersonCommands::EditPerson(CPerson* person, int page) {
    return EditPerson(person, page, std::wstring());
}

// Works on the session's selected person and lets the caller decide about resetPosition, which
// EditPerson fixes to true. As there, the result is the editor's OK.
bool CPersonCommands::EditSelectedPerson(int startPage, const std::wstring& pageList, bool resetPosition) {
    CPerson* person = m_session.GetSelectedPerson();
    if (!person || !Family() || (pageList.empty() && startPage == -1))
        return false;
    bool ok = false;
    if (RunEditor(*person, GetPersonEditorCaption(person), startPage, pageList, resetPosition, false, ok)) {
        session::CWaitCursor cursor;
        // A new person keeps its state here too; marking it changed would stop the save from
        // inserting it.
        if (person->GetState() == STATE_UNCHANGED)
            person->ForceState(STATE_CHANGED);
        m_session.CreateSOSA_Generations(true, true);
        m_session.FamilyChanged(EFamilyChange::PersonChanged, person);
    }
    return ok;
}

// The person joins the family before the editor opens, since the editor works on a record of the
// open family. When the editor leaves the family unchanged, the person is taken out again and the
// result is null, whether the user pressed OK or Cancel.
CPerson* CPersonCommands::CreateNewPerson(int startPage, const std::wstring& pageList, bool resetPosition,
                                          bool refresh, bool central) {
    CFamily* family = Family();
    // Without an editor no person can be entered, and none is made.
    if (!family || (pageList.empty() && startPage == -1) || !TRegistry<IPersonEditor>::Get())
        return nullptr;
    auto* person = new CPerson(1);
    person->m_nGender = GENDER_UNKNOWN;
    person->m_nSosaNumber = SOSA_IN_LAW;
    person->m_bLiving = 1;
    person->ForceState(STATE_NEW);
    // The central person is the root of the numbering: it carries number 1, both as the number and
    // as the text. Everyone else starts as an in-law until the numbering places them.
    if (central) {
        person->m_bActual = 1;
        person->m_nSosaNumber = 1;
        person->SetSosaTextField(L"1");
    }
    family->AddPerson(person);
    bool ok = false;
    if (!RunEditor(*person, LoadLocalizedString(TextId::NewPersonCaption), startPage, pageList, resetPosition,
                   true, ok)) {
        family->RemovePerson(person);
        return nullptr;
    }
    // Set once more because the editor's apply may have left another state, and the person has not
    // been saved yet.
    person->ForceState(STATE_NEW);
    // The session takes over the central person, so this path returns before the numbering and the
    // notification below, which serve the other new persons.
    if (central) {
        m_session.AddCentralPerson(person);
        return person;
    }
    m_session.CreateSOSA_Generations(true, true);
    if (refresh)
        m_session.CreateSOSA_Generations(false, true);
    m_session.FamilyChanged(EFamilyChange::PersonAdded, person);
    return person;
}

// The first known person of a family becomes its central one. Once the session reports known
// persons, a new one is added without that role.
CPerson* CPersonCommands::OnPersonNew() {
    const bool central = !m_session.HasKnownPersons();
    return CreateNewPerson(PERSON_EDITOR_ALL_PAGES, std::wstring(), true, true, central);
}

void CPersonCommands::OnSetMainPerson() {
    CPerson* selected = m_session.GetSelectedPerson();
    if (!selected || !Family())
        return;
    // The session looks the person up by identifier and decides. The comparison that follows
    // starts the tree from the person only if it really is the main person now.
    m_session.SetMainPerson(selected->m_nID);
    // The tree starts from it, also when it was the main person already.
    if (m_session.GetMainPerson() == selected)
        m_session.StartTreeFrom(selected);
}

// Asks first and changes nothing unless the answer is Yes. The session does the deletion; neither
// numbering nor notification is started from here. The return value tells that the user agreed.
bool CPersonCommands::DeletePerson(CPerson* person) {
    if (!person || !Family())
        return false;
    std::wstring question;
    if (CPersonNames* name = person->GetActualName())
        question = FormatWithTexts(LoadLocalizedFormat(TextId::DeletePerson),
                                   {name->GetGivenNames(), name->GetSurname()});
    else
        question = FormatWithTexts(LoadLocalizedFormat(TextId::DeletePerson),
                                   {LoadLocalizedString(TextId::Number), std::to_wstring(person->m_nNumber)});
    // The question has two slots for names. A person without an actual name fills them with the
    // word for number and its number, for example "Number" and "12", so the user still sees whom
    // the question is about.
    if (ShowMessageBox(MB_YESNO | MB_ICONQUESTION, question) != IDYES)
        return false;
    m_session.DeletePerson(person);
    return true;
}

// --- Relatives -----------------------------------------------------------------------------------------

namespace {

// The name whose surname a new child of the person takes: its father's. That is the person's own
// unless she is a woman with one male partner, whose child the new one most likely is.
CPersonNames* SurnameSourceOfChild(CFamily& family, CPerson& subject) {
    // Partners flagged as unknown do not count as men. With one known man named Berg the child
    // gets Berg; with two men, or with one who has no surname, it gets the mother's own name. The
    // variable father holds the last man found and is read only when men is 1, so it is not null
    // there.
    if (subject.m_nGender == GENDER_FEMALE) {
        CFamily::IDArray partners;
        family.GetPartnersByDate(&subject, partners, 1);
        CPerson* father = nullptr;
        int men = 0;
        for (unsigned id : partners)
            if (CPerson* partner = family.GetPersonByID(static_cast<int>(id));
                partner && partner->m_nGender == GENDER_MALE && !partner->m_bUnknownPerson) {
                father = partner;
                ++men;
            }
        if (men == 1)
            if (CPersonNames* name = father->GetActualName(); name && !name->GetSurname().empty())
                return name;
    }
    return subject.GetActualName();
}

} // namespace

// Makes a person, lets the user edit it and returns it as a member of the family, still without a
// link to the subject. Linking and notifying are left to the caller, which knows the role. Null
// means that nothing was added.
CPerson* CPersonCommands::NewRelative(CPerson* subject, ERelativeRole role) {
    CFamily* family = Family();
    if (!family || !TRegistry<IPersonEditor>::Get())
        return nullptr;
    auto* person = new CPerson(1);
    person->ForceState(STATE_NEW);
    if ((role == ERelativeRole::Father || role == ERelativeRole::Mother) && subject) {
        // The editor shows the parent as what it is about to become.
        const int side = role == ERelativeRole::Father ? PARTNER_SIDE_FROM : PARTNER_SIDE_TO;
        person->m_nGender = role == ERelativeRole::Father ? GENDER_MALE : GENDER_FEMALE;
        // A parent stands one generation above the subject: for a subject in generation 2 the new
        // person is prepared for generation 3.
        AssignSosaFromRelative(*person, subject->m_nGeneration + 1, side, *subject, 1);
    }
    if (role == ERelativeRole::Child && subject) {
        if (CPersonNames* own = SurnameSourceOfChild(*family, *subject)) {
            // The child gets a name record of its own holding only the surname, its prefix and the
            // suffix. Given names are left for the user, and later edits of the child's name do
            // not touch the parent's record.
            auto* name = new CPersonNames(1);
            name->SetSurname(own->GetSurname());
            name->SetSurnamePrefix(own->GetSurnamePrefix());
            name->SetSuffix(own->GetSuffix());
            name->m_nIndividualID = person->m_nID;
            name->m_nNameTypeID = NAME_TYPE_BIRTH;
            name->ForceState(STATE_NEW);
            person->m_Names.Add(name);
        }
    }
    family->AddPerson(person);
    bool ok = false;
    const bool applied =
        RunEditor(*person, LoadLocalizedString(TextId::NewPersonCaption), -1, L"0", true, true, ok);
    // A child keeps its inherited surname on OK alone.
    if (!applied && !(role == ERelativeRole::Child && ok)) {
        // For a father, mother or partner, an OK without changes also ends here, so that no empty
        // person stays in the family. For a child only a cancel without applied changes does.
        family->RemovePerson(person);
        return nullptr;
    }
    person->ForceState(STATE_NEW);
    m_session.CreateSOSA_Generations(true, true);
    return person;
}

// Ties one or two parents to the person; the person and the family must exist, while either parent
// may be null. The father takes the from side and the mother the to side, and both are put one
// generation above the person, so generation 0 gives 1. Callers that must replace an older
// partnership remove it before this call.
void CPersonCommands::LinkParents(CPerson* person, CPerson* father, CPerson* mother) {
    CFamily* family = Family();
    if (father) {
        father->m_nPartnerSide = PARTNER_SIDE_FROM;
        father->m_nGeneration = person->m_nGeneration + 1;
    }
    if (mother) {
        mother->m_nPartnerSide = PARTNER_SIDE_TO;
        mother->m_nGeneration = person->m_nGeneration + 1;
    }
    if (father && mother) {
        // The couple has to exist first, because the child is attached to the couple and not to
        // the two parents one by one.
        CRelationship* couple = family->AddPartnerToPerson(father, mother, 0);
        family->AddChildToPartnership(couple, person, 0);
    } else if (father) {
        family->AddParentToPerson(person, father, 1);
    } else if (mother) {
        family->AddParentToPerson(person, mother, 0);
    }
}

namespace {

// The person's father (father set) or mother whose partner in the person's parents' couple is
// still an unknown person; null when there is none.
CPerson* KnownParentBesideUnknown(CFamily& family, CPerson* child, bool father) {
    // Looks for a couple with one known and one unknown side and returns the known side if it is
    // the one asked for. With father set, a couple of Karl and an unknown woman gives Karl; a
    // couple of two known persons is passed over. The first match wins.
    for (unsigned id : child->m_arrParentsPartnerships) {
        CRelationship* couple = family.m_Relationships.GetByID(static_cast<int>(id), true);
        if (!couple)
            continue;
        CPerson* from = family.GetPersonByID(couple->m_nIndividualFrom);
        CPerson* to = family.GetPersonByID(couple->m_nIndividualTo);
        CPerson* known = father ? from : to;
        CPerson* unknown = father ? to : from;
        if (known && unknown && !known->m_bUnknownPerson && unknown->m_bUnknownPerson)
            return known;
    }
    return nullptr;
}

} // namespace

// Runs in a fixed order: make the parent, find the other one, drop the partnership that is being
// replaced, link, renumber, notify. The new parent is in the family from the first step on and
// stays there whatever happens in the picker, since cancelling the picker only means that no other
// parent was chosen.
void CPersonCommands::NewParent(bool father) {
    CPerson* subject = m_session.GetSelectedPerson();
    CFamily* family = Family();
    if (!subject || !family)
        return;
    CPerson* parent = NewRelative(subject, father ? ERelativeRole::Father : ERelativeRole::Mother);
    if (!parent)
        return;
    parent->m_nPartnerSide = father ? PARTNER_SIDE_FROM : PARTNER_SIDE_TO;
    parent->m_nGeneration = subject->m_nGeneration + 1;
    // The other parent: any person but the new one and the subject's children (its parent on
    // the other side included), or a new one.
    std::vector<unsigned> excluded{static_cast<unsigned>(parent->m_nID)};
    family->GetChildren(subject, excluded, 0);
    // The picker is asked for the opposite role: kind 1, a mother, when the new parent is a
    // father, and kind 0 otherwise. It empties the excluded list before it returns.
    CPerson* other = PickRelative(subject, father ? 1 : 0, false, excluded, true);
    // Without a chosen one, the parent the person already has on the other side (beside an
    // unknown partner) becomes the new parent's partner: else the person would have two pairs of
    // parents, each with an unknown person, and the new parent would not show in the tree. The
    // same when that parent is the one chosen.
    if (!other)
        other = KnownParentBesideUnknown(*family, subject, !father);
    if (other)
        family->RemoveUnknownParentPartnership(subject, father ? parent : other, father ? other : parent);
    // Comes after the removal above. In the opposite order the person would for a while belong to
    // the old partnership and the new couple at once, and the removal would meet links it has to
    // tell apart.
    LinkParents(subject, father ? parent : other, father ? other : parent);
    m_session.CreateSOSA_Generations(true, true);
    Changed(parent, EFamilyChange::PersonAdded);
}

void CPersonCommands::OnPersonFatherNew() {
    NewParent(true);
}

void CPersonCommands::OnPersonMotherNew() {
    NewParent(false);
}

// Lets the user choose which couple of the subject the child belongs to and how it is related to
// them. Without a registered dialog the result is an empty one, and the callers then link the
// child to the subject alone.
PairDialogResult CPersonCommands::ChooseParentsCouple(CPerson* subject, CPerson* child) {
    IPairDialog* dialog = TRegistry<IPairDialog>::Get();
    if (!dialog)
        return {};
    PairDialogRequest request;
    request.subject = subject;
    request.prompt = FormatWithTexts(LoadLocalizedFormat(TextId::PairPrompt), {Name(child)});
    request.attributeType = kChildRelationType;
    request.attributeLabel = LoadLocalizedString(TextId::ParentChildRelation);
    return dialog->ChooseCouple(request);
}

void CPersonCommands::OnPersonChildNew() {
    CPerson* subject = m_session.GetSelectedPerson();
    CFamily* family = Family();
    if (!subject || !family)
        return;
    CPerson* child = NewRelative(subject, ERelativeRole::Child);
    if (!child)
        return;
    const PairDialogResult choice = ChooseParentsCouple(subject, child);
    // The couple is looked up again among the family's relationships before it is changed. No
    // choice, a cancelled dialog or a couple the family does not hold all lead to the other
    // branch: the child already exists and is then linked to the subject alone, not thrown away.
    if (CRelationship* couple = choice.ok ? Held(choice.couple) : nullptr) {
        CRelationship* link = family->AddChildToPartnership(couple, child, 1);
        family->SetRelationshipAttributeText(link, kChildRelationType, choice.relationText);
    } else {
        family->AddChildToPerson(subject, child, 1);
    }
    Changed(child, EFamilyChange::PersonAdded);
}

// A new partner needs no further choice, so it is linked as soon as the editor has applied it.
void CPersonCommands::OnPersonPartnerNew() {
    CPerson* subject = m_session.GetSelectedPerson();
    CFamily* family = Family();
    if (!subject || !family)
        return;
    CPerson* partner = NewRelative(subject, ERelativeRole::Partner);
    if (!partner)
        return;
    family->AddPartnerToPerson(subject, partner, 1);
    Changed(partner, EFamilyChange::PersonAdded);
}

CPerson* CPersonCommands::PickRelative(CPerson* person, int kind, bool selectOnly,
                                       std::vector<unsigned>& excluded, bool offerParents, bool* cancelled) {
    // Set before the first return, so that a call refused for its arguments looks like a cancel to
    // the caller and not like a confirmation without a person.
    if (cancelled)
        *cancelled = true;
    CFamily* family = Family();
    // The kinds are 0 for a father, 1 for a mother, 2 for a child and 3 for a partner of the
    // person. The range test also protects the text and picture tables below, which are indexed by
    // kind. The excluded list is input only: it is emptied here as well as after the picker.
    if (!person || !family || kind < 0 || kind > 3) {
        excluded.clear();
        return nullptr;
    }
    const std::wstring name = Name(person);
    const DateCheckOptions& limits = m_session.GetOptions().GetDateCheckOptions();
    const int man = DateCheckOptions::MAN;
    const int woman = DateCheckOptions::WOMAN;
    // The candidates may be of either gender, so the larger of the two life spans is used. With
    // 100 for men and 105 for women it is 105.
    const int oldest = std::max(limits.Living[man], limits.Living[woman]);
    const int own = DateCheckOptions::GenderIndex(person->m_nGender);
    static const int kSelectTexts[4] = {TextId::SelectTheFatherOf, TextId::SelectTheMotherOf,
                                        TextId::SelectAChildOf, TextId::SelectAPartnerOf};
    static const int kChooseTexts[4] = {TextId::ChooseFather, TextId::ChooseMother, TextId::ChooseChild,
                                        TextId::ChoosePartner};
    // Parents and children are never offered (but the parents asked for beside a chosen one);
    // siblings not as children, partners not as partners.
    if (!offerParents)
        family->GetParents(person, excluded, 3, 0);
    family->GetChildren(person, excluded, 0);
    // A father is no woman and a mother no man; a person of unknown gender may be either.
    if (kind == 0 || kind == 1) {
        // Candidates of the opposite gender are listed one by one, because the request filters by
        // identifier and its gender filter is left open. That way persons of unknown gender remain
        // on offer.
        const int other = kind == 0 ? GENDER_FEMALE : GENDER_MALE;
        for (IFamilyObject* record : *family->m_Individuals.GetArray()) {
            const auto* candidate = static_cast<const CPerson*>(record);
            if (candidate->m_nGender == other)
                excluded.push_back(static_cast<unsigned>(candidate->m_nID));
        }
    }
    if (kind == 2)
        family->GetSiblings(person, excluded, nullptr, nullptr);
    if (kind == 3)
        family->GetPartnersByDate(person, excluded, 0);
    int minimum = 0;
    int second = 0;
    int direction = 0;
    // The age limits belong to whoever is the parent. When a father or mother is sought, that is
    // the candidate, so the role picks the limit. When a child is sought, it is the person itself,
    // so its own gender picks the lowest and highest age. A partner is measured by the person's
    // marriage limit. After the range test above, the default branch stands for kind 3.
    switch (kind) {
    case 0:
        minimum = limits.ChildMin[man];
        second = 1;
        break;
    case 1:
        minimum = limits.ChildMin[woman];
        break;
    case 2:
        minimum = limits.ChildMin[own];
        second = limits.ChildMax[own];
        direction = 1;
        break;
    default:
        minimum = limits.Marriage[own];
        second = oldest;
        direction = 2;
        break;
    }
    const FamilyRecords records{family, &family->m_Events, &family->m_Dates, &family->m_Addresses,
                                &family->m_Witnesses};
    CDateCheck(records).GetUnsuitablePartners(person, excluded, minimum, second, oldest, direction);
    // The person is added to the list itself, as nobody can be their own parent, child or partner.
    excluded.push_back(static_cast<unsigned>(person->m_nID));

    PersonPickRequest request;
    request.genderFilter = PICK_ANY_GENDER;
    std::vector<int> ids;
    ids.reserve(excluded.size());
    for (unsigned id : excluded)
        ids.push_back(static_cast<int>(id));
    request.excludeIds = std::move(ids);
    request.rows = PersonPickRequest::ERows::Persons;
    // With selectOnly the user can pick only persons of the family, and the title changes to
    // match. Callers that pass it need not undo a newly made person when they refuse the link.
    request.allowNewPerson = !selectOnly;
    request.pictureId = kPickerPictures[kind];
    request.title =
        FormatWithTexts(LoadLocalizedFormat(selectOnly ? kSelectTexts[kind] : kChooseTexts[kind]), {name});
    const PersonPickResult result = ::PickPerson(request);
    excluded.clear();
    // Only a real cancel counts as one. Confirming without a person returns null as well but
    // leaves the flag false, and LinkParent treats the two differently.
    if (cancelled)
        *cancelled = result.outcome == PersonPickResult::EOutcome::Cancelled;
    switch (result.outcome) {
    case PersonPickResult::EOutcome::Person:
        // The picker shows the family to read; the command changes the family's own record.
        return result.person ? family->GetPersonByID(result.person->m_nID) : nullptr;
    case PersonPickResult::EOutcome::NewPerson:
        // One of the two names is enough to make a person; with both empty the result is null, as
        // if nobody had been chosen. The person made here is in the family at once, before it has
        // a link.
        if (request.allowNewPerson && (!result.givenNames.empty() || !result.surname.empty())) {
            // The picker offers any gender; a father or mother typed there is one by its role.
            const int gender = kind == 0 ? GENDER_MALE : kind == 1 ? GENDER_FEMALE : GENDER_UNKNOWN;
            return family->CreatePerson(result.givenNames, result.surname, gender);
        }
        return nullptr;
    default:
        return nullptr;
    }
}

namespace {

// The child's partnership of one of the two parents with an unknown partner, which the link to
// their couple replaces (the one RemoveUnknownParentPartnership would remove); null when none.
CRelationship* ReplacedUnknownParentPartnership(CFamily& family, CPerson* child, CPerson* first,
                                                CPerson* second) {
    // A partnership is replaced only if the child has exactly one of the two as a parent. If the
    // child is in a couple of Karl and an unknown person, and Karl and Eva are chosen, that couple
    // is returned. If Karl's partner there is a known Maria, the result is null and the couple
    // counts as other parents in the check below.
    CRelationship* withFirst = family.FindParentsPartnershipWith(child->m_nID, first->m_nID);
    CRelationship* withSecond = family.FindParentsPartnershipWith(child->m_nID, second->m_nID);
    if ((withFirst != nullptr) == (withSecond != nullptr))
        return nullptr;
    CRelationship* partnership = withFirst ? withFirst : withSecond;
    CPerson* from = family.GetPersonByID(partnership->m_nIndividualFrom);
    CPerson* to = family.GetPersonByID(partnership->m_nIndividualTo);
    if (!from || !to || (!from->m_bUnknownPerson && !to->m_bUnknownPerson))
        return nullptr;
    return partnership;
}

// Whether the child has parents other than the couple of the two persons, once the replaced
// partnership is gone.
bool HasOtherParentsThan(CFamily& family, CPerson* child, int fatherID, int motherID, CRelationship* replaced) {
    // A partnership that already joins the same two persons is no obstacle. With the couple Karl
    // and Eva chosen, an existing Karl and Eva passes, while Karl and Maria gives true.
    for (unsigned id : child->m_arrParentsPartnerships) {
        CRelationship* partnership = family.m_Relationships.GetByID(static_cast<int>(id), true);
        if (!partnership || partnership == replaced)
            continue;
        if (!partnership->Joins(fatherID, motherID))
            return true;
    }
    return false;
}

// Whether other is a descendant of the ancestor, once the replaced partnership is gone.
bool IsDescendantWithout(CFamily& family, CPerson* ancestor, int otherID, CRelationship* replaced) {
    if (!ancestor)
        return false;
    // Walks down from the ancestor with a stack of its own, through partnerships to their
    // children. The visited set lets a person who is reached by several lines be expanded once,
    // and it ends the walk even if the links form a circle.
    std::unordered_set<int> visited{ancestor->m_nID};
    std::vector<CPerson*> pending{ancestor};
    CFamily::RelationshipArray links;
    while (!pending.empty()) {
        CPerson* person = pending.back();
        pending.pop_back();
        for (unsigned id : person->m_arrPartnerships) {
            CRelationship* partnership = family.m_Relationships.GetByID(static_cast<int>(id), true);
            if (!partnership || partnership == replaced)
                continue;
            // The array is reused for all partnerships and emptied first, so that the loop sees
            // the links of the present one.
            links.clear();
            family.m_Relationships.GetChildLinks(partnership->m_nID, links);
            for (CRelationship* link : links) {
                // In a link between a child and a couple, the from end holds the child. In a
                // couple the same field holds one of the partners.
                const int child = link->m_nIndividualFrom;
                if (child == otherID)
                    return true;
                if (visited.insert(child).second)
                    if (CPerson* next = family.GetPersonByID(child))
                        pending.push_back(next);
            }
        }
    }
    return false;
}

} // namespace

// Links an existing person as father or mother, and together with it a second parent who may be
// chosen, made, already present or left out. True means that the links were changed and the
// numbering rebuilt; the caller still has to send the notification. False means that the link was
// cancelled or refused.
bool CPersonCommands::LinkParent(CPerson* person, bool father) {
    CFamily* family = Family();
    if (!person || !family)
        return false;
    std::vector<unsigned> excluded;
    {
        // The block ends the life of the wait cursor before the picker opens.
        session::CWaitCursor cursor;
        family->GetLineRelatives(person, excluded);
    }
    // The parent of the command is chosen from the family; the other may be made. Cancel in
    // either picker leaves the family as it was.
    CPerson* first = PickRelative(person, father ? 0 : 1, true, excluded);
    // The first parent was chosen with selectOnly, so it was in the family before. A refusal at
    // this point has nothing to undo and returns directly.
    if (!first || first->m_nID == 0 || !ParentDatesAccepted(person, first))
        return false;
    // The parent the person already has on the other side is offered too.
    excluded = {static_cast<unsigned>(first->m_nID)};
    // The count shows later whether the second picker made a person: 40 before and 41 after means
    // that it did. The returned pointer alone would not tell, as a chosen person and a made one
    // look the same.
    const std::size_t persons = family->m_Individuals.GetArray()->size();
    bool cancelled = true;
    CPerson* second = PickRelative(person, father ? 1 : 0, false, excluded, true, &cancelled);
    // A person made from names typed into the picker leaves again with a refused link.
    const bool made = family->m_Individuals.GetArray()->size() > persons;
    // Ends the command without a link. A person made for it is taken out of the family again,
    // while one chosen from the family stays. Every refusal after the second picker has to go
    // through here.
    auto refuse = [&] {
        if (second && made)
            family->RemovePerson(second);
        return false;
    };
    if (cancelled)
        return refuse();
    if (!second) {
        // Confirmed without a person: the parent is linked alone, beside the parent the person
        // already has on the other side when there is one.
        second = KnownParentBesideUnknown(*family, person, !father);
        if (!second) {
            // The person has no known parent beside an unknown partner, so the chosen parent is
            // linked by itself and the other side is passed as null.
            LinkParents(person, father ? first : nullptr, father ? nullptr : first);
            m_session.CreateSOSA_Generations(true, true);
            return true;
        }
    }
    // The second parent passes the same date check, also when it was not picked but found as the
    // person's present parent.
    if (!ParentDatesAccepted(person, second))
        return refuse();
    // From here on the two are ordered by role and not by the order of choosing. With the command
    // for a mother, the first one picked is the mother.
    CPerson* fatherPerson = father ? first : second;
    CPerson* motherPerson = father ? second : first;
    // Every check runs before anything is removed, so that a refused link changes nothing.
    CRelationship* replaced = ReplacedUnknownParentPartnership(*family, person, fatherPerson, motherPerson);
    // The partnership about to be replaced is left out of the check. Otherwise the person's
    // present parent with an unknown partner would count as other parents and block the very link
    // that completes the couple.
    if (HasOtherParentsThan(*family, person, fatherPerson->m_nID, motherPerson->m_nID, replaced)) {
        ShowMessageBox(MB_OK | MB_ICONEXCLAMATION,
                       FormatWithTexts(LoadLocalizedFormat(TextId::NotOwnChild),
                                       {Name(person), Name(fatherPerson), Name(motherPerson)}));
        return refuse();
    }
    // The chosen couple takes the place of the parent's partnership with an unknown person.
    if (replaced)
        family->RemoveUnknownParentPartnership(person, fatherPerson, motherPerson);
    LinkParents(person, fatherPerson, motherPerson);
    m_session.CreateSOSA_Generations(true, true);
    return true;
}

// Compares the parent's birth with the child's death and birth, and leaves the decision on a
// contradiction to the user: Yes accepts the parent all the same. Missing dates raise no
// objection. Callers make sure beforehand that a family is open.
bool CPersonCommands::ParentDatesAccepted(CPerson* child, CPerson* parent) {
    CFamily* family = Family();
    const CEventF* birth = family->GetPersonEvent(EVENT_TYPE_BIRTH, parent->m_nID);
    const std::wstring parentBirth = birth ? birth->GetDateText() : std::wstring();
    if (parentBirth.empty())
        return true;
    // A parent cannot be born after the child died, nor after it was born.
    for (const int type : {EVENT_TYPE_DEATH, EVENT_TYPE_BIRTH}) {
        // Death is examined before birth, and the first contradiction asks the one question. For a
        // parent born in 1950 and a child who lived from 1920 to 1940, the user is asked about the
        // death only. If the child lived from 1940 to 1990, the death passes and the birth raises
        // the question.
        const CEventF* event = family->GetPersonEvent(type, child->m_nID);
        const std::wstring phrase = event ? event->GetDateText() : std::wstring();
        // Only a clear "later" counts. Equal dates and other results of the comparison are let
        // through without a question.
        if (phrase.empty() || CompareDatePhrases(parentBirth, phrase) != DATE_CMP_LATER)
            continue;
        const int question = type == EVENT_TYPE_DEATH ? TextId::ParentBornAfterChildDied
                                                      : TextId::ParentBornAfterChild;
        return ShowMessageBox(MB_YESNO | MB_ICONEXCLAMATION,
                              FormatWithTexts(LoadLocalizedFormat(question),
                                              {Name(parent), parentBirth, Name(child), phrase})) == IDYES;
    }
    return true;
}

bool CPersonCommands::LinkFatherToPerson(CPerson* person) {
    return LinkParent(person, true);
}

bool CPersonCommands::LinkMotherToPerson(CPerson* person) {
    return LinkParent(person, false);
}


// Links an existing person as a child of the given one. The child comes from the family, so a
// refusal has no new person to remove. True tells the caller to renumber and notify, which is not
// done here.
bool CPersonCommands::LinkChildToPerson(CPerson* person) {
    CFamily* family = Family();
    if (!person || !family)
        return false;
    std::vector<unsigned> excluded;
    family->GetChildren(person, excluded, 0);
    CPerson* child = PickRelative(person, 2, true, excluded);
    if (!child)
        return false;
    const PairDialogResult choice = ChooseParentsCouple(person, child);
    CRelationship* couple = choice.ok ? Held(choice.couple) : nullptr;
    // Without a chosen couple the child is linked to the person alone, and the checks for
    // legitimate children do not apply.
    if (!couple) {
        family->AddChildToPerson(person, child, 1);
        return true;
    }
    // The relation can arrive as the second entry of the list or as typed text, where case does
    // not matter. Only this relation demands that the child has no other parents; with another
    // one, a child may be attached to a further couple beside its own.
    const bool legitimate =
        choice.relationIndex == 1 ||
        EqualsIgnoringCase(choice.relationText, LoadLocalizedString(TextId::LegitimateChild));
    if (legitimate) {
        CPerson* father = family->GetPersonByID(couple->m_nIndividualFrom);
        CPerson* mother = family->GetPersonByID(couple->m_nIndividualTo);
        if (father && mother) {
            // Every check runs before anything is removed, so that a refused link changes nothing.
            CRelationship* replaced = ReplacedUnknownParentPartnership(*family, child, father, mother);
            // The child must not have other parents, nor already descend from either parent by
            // another line. The replaced partnership is left out of all three tests: through it
            // the child is already a child of one of them, and counting it would refuse the link
            // that is to take its place.
            if (HasOtherParentsThan(*family, child, couple->m_nIndividualFrom, couple->m_nIndividualTo, replaced) ||
                IsDescendantWithout(*family, father, child->m_nID, replaced) ||
                IsDescendantWithout(*family, mother, child->m_nID, replaced)) {
                ShowMessageBox(MB_OK | MB_ICONEXCLAMATION,
                               FormatWithTexts(LoadLocalizedFormat(TextId::NotOwnChild),
                                               {Name(child), Name(father), Name(mother)}));
                return false;
            }
            family->RemoveUnknownParentPartnership(child, father, mother);
        }
    }
    // Done after the old partnership is gone. The relation is stored as text on the link and not
    // on the couple, so children of the same couple can have different relations to it.
    CRelationship* link = family->AddChildToPartnership(couple, child, 1);
    family->SetRelationshipAttributeText(link, kChildRelationType, choice.relationText);
    return true;
}

// The picker may also make the partner from typed names. The link is made without renumbering;
// OnPersonPartnerLink decides what has to follow from the partner that is returned.
CPerson* CPersonCommands::LinkPartnerToPerson(CPerson* person) {
    CFamily* family = Family();
    if (!person || !family)
        return nullptr;
    std::vector<unsigned> excluded;
    CPerson* partner = PickRelative(person, 3, false, excluded);
    if (!partner)
        return nullptr;
    family->AddPartnerToPerson(person, partner, 1);
    return partner;
}

// Common end of the father, mother and child links. The link functions were given the selected
// person, so it is the one reported as changed. The numbering is rebuilt before the view is shown.
void CPersonCommands::Linked() {
    Changed(m_session.GetSelectedPerson(), EFamilyChange::PersonChanged);
    if (auto* windows = TRegistry<IPersonCommandWindows>::Get())
        windows->ShowPersonView();
}

void CPersonCommands::OnPersonFatherLink() {
    if (LinkFatherToPerson(m_session.GetSelectedPerson()))
        Linked();
}

void CPersonCommands::OnPersonMotherLink() {
    if (LinkMotherToPerson(m_session.GetSelectedPerson()))
        Linked();
}

void CPersonCommands::OnPersonChildLink() {
    if (LinkChildToPerson(m_session.GetSelectedPerson()))
        Linked();
}

void CPersonCommands::OnPersonPartnerLink() {
    CPerson* partner = LinkPartnerToPerson(m_session.GetSelectedPerson());
    if (!partner)
        return;
    // The text is read as the link left it, since nothing has been renumbered in between. It
    // decides whether a full renumbering is needed or a notice about relationships is enough.
    if (partner->GetSosaTextField() != L"A") {
        // The partner has a number now: the panes show it.
        Changed(partner, EFamilyChange::PersonChanged);
    } else {
        // Nobody's number changed: the tree shows the new couple.
        m_session.FamilyChanged(EFamilyChange::Relationships, m_session.GetSelectedPerson());
    }
}

// The kinds are 2 for a child, 3 for a partner, 4 and 5 for a parent and 6 for a sibling. Child
// and partner agree with the numbers of PickRelative, but parents do not: 0 and 1 are refused
// here. Kinds 2 to 5 take away the tie between two persons, whereas kind 6 deletes the person.
bool CPersonCommands::RemoveRelative(int personId, int kind) {
    CFamily* family = Family();
    CPerson* subject = m_session.GetSelectedPerson();
    CPerson* relative = family ? family->GetPersonByID(personId) : nullptr;
    if (!subject || !relative || kind < 2 || kind > 6)
        return false;
    // The starting value is the question for kind 6. It is also the one whose text is shown
    // without names; the others name the relative and the selected person.
    int question = TextId::DeleteSibling;
    switch (kind) {
    case 2:
        question = TextId::DeleteChild;
        break;
    case 3:
        question = TextId::RemovePartner;
        break;
    case 4:
    case 5:
        question = TextId::DeleteParent;
        break;
    default:
        break;
    }
    const std::wstring text =
        kind == 6 ? LoadLocalizedString(question)
                  : FormatWithTexts(LoadLocalizedFormat(question), {Name(relative), Name(subject)});
    if (ShowMessageBox(MB_YESNO | MB_ICONQUESTION, text) != IDYES)
        return false;
    bool removed = false;
    switch (kind) {
    case 2:
        removed = family->m_Relationships.RemoveChildFromParent(relative->m_nID, subject->m_nID, 1) != 0;
        family->RemoveEmptyUnknownPartnerships(subject);
        break;
    case 3:
        removed = family->RemovePartnershipWithAttachments(relative->m_nID, subject->m_nID) != 0;
        family->RemoveEmptyUnknownPartnerships(subject);
        break;
    case 4:
    case 5:
        removed = family->UnlinkChildFromParent(relative->m_nID, subject->m_nID, relative->m_nGender) != 0;
        family->RemoveEmptyUnknownPartnerships(subject);
        break;
    default:
        // Marked deleted, so that the next save deletes its rows as well.
        m_session.DeletePerson(relative);
        // Returns past the common ending below, since the sibling went through the session's own
        // deletion and no relationship was unlinked here.
        return true;
    }
    // Renumbering and notification follow only if a link was really removed, and false tells the
    // caller that the tree is as before.
    if (removed) {
        m_session.CreateSOSA_Generations(true, true);
        m_session.FamilyChanged(EFamilyChange::PersonChanged, relative);
    }
    return removed;
}

// --- Media, picture, witness ----------------------------------------------------------------------------

bool CPersonCommands::GetPersonPicture(CPerson* person, std::wstring* path, std::wstring* notes) {
    CFamily* family = Family();
    // Both outputs are optional, and they are written only on success; on false the caller's
    // strings are unchanged.
    if (!person || !family)
        return false;
    CMedia* media = family->m_Multimedia.GetPersonActualMedia(person->m_nID, MEDIA_KIND_PICTURE);
    const std::wstring link = media ? media->GetLink() : std::wstring();
    // A link to a file that is not there counts as having no picture. HasPersonPicture and
    // ShowPersonPicture both come through here, so they agree on it.
    if (link.empty() || !IsFilePresent(link))
        return false;
    if (notes) {
        std::wstring text;
        IFamilyGroup::ObjectArray owned;
        family->m_Notes.CollectForObject(media->m_nID, owned, OBJECT_MEDIA);
        for (IFamilyObject* record : owned) {
            auto* note = static_cast<CNote*>(record);
            // Empty notes are skipped and the others each end with a line break: the notes "a" and
            // "b" give "a\r\nb\r\n". With no notes the result is an empty string.
            if (!note->GetTextUtf8().empty())
                text += note->GetText() + L"\r\n";
        }
        *notes = text;
    }
    if (path)
        *path = link;
    return true;
}

bool CPersonCommands::HasPersonPicture(CPerson* person) {
    return GetPersonPicture(person, nullptr, nullptr);
}

void CPersonCommands::ShowPersonPicture(CPerson* person) {
    std::wstring path;
    std::wstring notes;
    if (!GetPersonPicture(person, &path, &notes))
        return;
    if (auto* windows = TRegistry<IPersonCommandWindows>::Get())
        windows->ShowPicture(path, notes);
}

// Runs the media dialog inside an edit of its own: begin, collect the media of the kind, replace
// them by working copies, show the dialog, adopt the list, apply. It returns true only if the user
// confirmed and something changed; in all other cases the family's media stay as they were.
bool CPersonCommands::RunPersonMediaDialog(CPerson& person, int kind, int caption, std::wstring* link) {
    CFamily* family = Family();
    auto* windows = TRegistry<IPersonCommandWindows>::Get();
    if (!family || !windows)
        return false;
    // The guard below is set up right after this succeeds, so that all later returns end the edit.
    // It also runs after Apply, once the list and the request, declared later, have been
    // destroyed.
    CFamilyEdit* edit = m_session.BeginEdit();
    if (!edit)
        return false;
    // The dialog changes working copies of the media and makes its records in the edit; ending
    // the edit without Apply drops them all.
    struct EndAtExit {
        CFamilySession& session;
        ~EndAtExit() { session.EndEdit(); }
    } end{m_session};
    AttachmentArray list;
    family->m_Multimedia.GetMediaOfObject(person.m_nID, list, OBJECT_PERSON, kind);
    edit->StageList<CMedia>(list);
    MediaDialogRequest request{&person,       LoadLocalizedString(caption),
                               Name(&person), std::wstring(),
                               OBJECT_PERSON, person.m_nID,
                               &list,         kind};
    request.edit = edit;
    bool changed = false;
    const bool ok = windows->RunMediaDialog(request, changed);
    // The media the dialog made belong to the edit either way: it drops them unless applied.
    edit->AdoptList(family->m_Multimedia, list);
    // OK without a change is treated like a cancel: nothing is applied, and the caller's link
    // string is not written.
    if (!ok || !changed)
        return false;
    // The link is taken from the working list before it is applied. The live record marked as
    // actual is used, the last one if several are marked; failing that, FindActualMedia chooses.
    // An empty string tells the caller that no picture is left.
    if (link) {
        CMedia* actual = nullptr;
        for (IFamilyObject* record : list)
            if (record->m_bActual && record->IsLive())
                actual = static_cast<CMedia*>(record);
        if (!actual && !list.empty())
            actual = FindActualMedia(list, kind);
        *link = actual ? actual->GetLink() : std::wstring();
    }
    edit->Apply(&person);
    return true;
}

bool CPersonCommands::EditPersonMedia(CPerson* person, std::wstring* link) {
    return person && RunPersonMediaDialog(*person, MEDIA_KIND_PICTURE, TextId::Pictures, link);
}

bool CPersonCommands::EditPersonMediaOfKind(int kind) {
    CPerson* person = m_session.GetSelectedPerson();
    // Pictures are not accepted here, as they go through EditPersonMedia, which can also return
    // the link. The test needs the kinds from video to document to lie in one unbroken range.
    if (!person || kind < MEDIA_KIND_VIDEO || kind > MEDIA_KIND_DOCUMENT)
        return false;
    const int caption = kind == MEDIA_KIND_DOCUMENT ? TextId::Documents
                        : kind == MEDIA_KIND_AUDIO  ? TextId::AudioFiles
                                                    : TextId::Videos;
    return RunPersonMediaDialog(*person, kind, caption, nullptr);
}

bool CPersonCommands::AddCountry(const std::wstring& name) {
    CFamily* family = Family();
    // A name the family does not accept ends the command without a notification, so the places are
    // not refreshed for nothing.
    if (!family || !family->AddCountry(name))
        return false;
    m_session.FamilyChanged(EFamilyChange::Places);
    return true;
}

// Shows and changes nothing, so it needs neither numbering nor notification. An unknown identifier
// or a missing window makes it do nothing.
void CPersonCommands::ShowPersonInformation(int personId) {
    CPerson* person = Family() ? Family()->GetPersonByID(personId) : nullptr;
    auto* windows = TRegistry<IPersonCommandWindows>::Get();
    if (person && windows)
        windows->ShowPersonSummary(person);
}

void CPersonCommands::ShowList(const std::wstring& title, const std::wstring& headers, int picture,
                               int columns, const std::vector<std::wstring>& rows) {
    if (IListDialog* dialog = TRegistry<IListDialog>::Get())
        dialog->ShowList(title, headers, picture, columns, rows);
}

// The family makes the witness from the person, and the person stays in the family. Showing the
// new witness is optional: it needs both a window and a witness, but the return value does not
// depend on the window.
CWitness* CPersonCommands::AddPersonAsWitness(CPerson* person) {
    CFamily* family = Family();
    if (!person || !family)
        return nullptr;
    CWitness* witness = family->CreateWitnessFromPerson(person);
    m_session.CreateSOSA_Generations(false, true);
    m_session.FamilyChanged(EFamilyChange::PersonChanged, person);
    if (auto* windows = TRegistry<IPersonCommandWindows>::Get(); windows && witness)
        windows->ShowIndividual(witness);
    return witness;
}

CPerson* CPersonCommands::AddWitnessAsPerson(CWitness* witness) {
    CFamily* family = Family();
    if (!witness || !family)
        return nullptr;
    CPerson* person = family->CreatePersonFromWitness(witness);
    m_session.CreateSOSA_Generations(false, true);
    // With a person made, the session is told through AddedPersonSelected, which gets the person
    // itself. Without one, a plain notification that names no person is sent instead.
    if (person)
        m_session.AddedPersonSelected(person);
    else
        m_session.FamilyChanged(EFamilyChange::PersonAdded);
    if (auto* windows = TRegistry<IPersonCommandWindows>::Get(); windows && person)
        windows->ShowPersonView();
    return person;
}
