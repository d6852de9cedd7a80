/*
 * Carries out a command given by its identifier. Execute finds the command's row in the command
 * table, KeyOf turns the row and the source into a handler key, and the function stored under that
 * key in m_handlers is called with the identifier. BindDocumentCommands fills that map for the
 * family and person commands, with functions that fetch the session and then call it or a
 * short-lived CPersonCommands. One key can serve several identifiers, so EditorPageOf, RelativeOf
 * and the media switch pick the exact action from the identifier. Binding has to come before
 * Execute, which returns false for a key without a function.
 */
#include "session/commands/CommandHandlers.h"

#include "session/commands/CommandIds.h"
#include "session/family/CFamilySession.h"
#include "session/family/CPersonCommands.h"
#include "session/family/IPersonEditor.h"
#include "model/attachments/MediaKinds.h"
#include "model/persons/CPerson.h"

namespace {

// The editor's start page of an edit command.
int EditorPageOf(int id) {
    // PersonEdit has no case of its own and so opens with all pages. MenuPersonData does not get
    // here, because the EditPerson binding handles it before asking for a page.
    switch (id) {
    case Cmd::PersonData:
        return PERSON_PAGE_NAMES;
    case Cmd::PersonBirth:
        return PERSON_PAGE_BIRTH;
    case Cmd::PersonEvents:
        return PERSON_PAGE_EVENTS;
    case Cmd::PersonMarriage:
        return PERSON_PAGE_PARTNERS;
    case Cmd::PersonAddresses:
        return PERSON_PAGE_CONTACTS;
    case Cmd::PersonDeath:
        return PERSON_PAGE_DEATH;
    default:
        return PERSON_EDITOR_ALL_PAGES;
    }
}

// The relative a new or link command is about: 0 the father, 1 the mother, 2 a child, 3 a partner.
int RelativeOf(int id) {
    switch (id) {
    case Cmd::FatherNew:
    case Cmd::MenuFatherNew:
    case Cmd::FatherLink:
    case Cmd::MenuFatherLink:
        return 0;
    case Cmd::MotherNew:
    case Cmd::MenuMotherNew:
    case Cmd::MotherLink:
    case Cmd::MenuMotherLink:
        return 1;
    case Cmd::ChildNew:
    case Cmd::MenuChildNew:
    case Cmd::ChildLink:
    case Cmd::MenuChildLink:
        return 2;
    default:
        return 3;
    }
}

using PersonCommand = void (CPersonCommands::*)();
// RelativeOf's result is the index here, so both arrays need its order of father, mother, child
// and partner. ChildLink gives 2 and so calls OnPersonChildLink.
constexpr PersonCommand kNewRelative[] = {
    &CPersonCommands::OnPersonFatherNew, &CPersonCommands::OnPersonMotherNew,
    &CPersonCommands::OnPersonChildNew, &CPersonCommands::OnPersonPartnerNew};
constexpr PersonCommand kLinkRelative[] = {
    &CPersonCommands::OnPersonFatherLink, &CPersonCommands::OnPersonMotherLink,
    &CPersonCommands::OnPersonChildLink, &CPersonCommands::OnPersonPartnerLink};

} // namespace

// None is not stored, since Execute settles that key before it looks in the map. The function must
// be callable: an empty one would count as bound and throw std::bad_function_call when run.
void CCommandHandlers::Bind(ECommandHandler key, Handler handler) {
    if (key != ECommandHandler::None)
        m_handlers[key] = std::move(handler);
}

bool CCommandHandlers::IsBound(ECommandHandler key) const {
    return m_handlers.count(key) != 0;
}

std::vector<ECommandHandler> CCommandHandlers::GetBoundKeys() const {
    std::vector<ECommandHandler> keys;
    for (const auto& [key, handler] : m_handlers)
        keys.push_back(key);
    return keys;
}

ECommandHandler CCommandHandlers::KeyOf(int id, ECommandSource source) {
    const CommandInfo* row = FindCommand(id);
    if (!row)
        return ECommandHandler::None;
    // The test asks whether the row names a key for this source, not which one. FatherLink names
    // None there, so None is returned instead of falling back to LinkRelative.
    if (source == ECommandSource::Individuals && row->fromIndividuals)
        return *row->fromIndividuals;
    return row->handler;
}

// The row is looked up here as well as in KeyOf because KeyOf gives None both for an unknown
// identifier and for a row with nothing to run. The command's rule is not tested: whether it is
// enabled is a matter for EvaluateCommand.
bool CCommandHandlers::Execute(int id, ECommandSource source) const {
    const CommandInfo* row = FindCommand(id);
    if (!row)
        return false;
    const ECommandHandler key = KeyOf(id, source);
    // ChildLink from the individual persons' list ends here with true, as its row is built; Scan
    // has no handler at all and gives false.
    if (key == ECommandHandler::None)
        return row->built; // a built command with nothing to do from here, as its row says
    const auto found = m_handlers.find(key);
    if (found == m_handlers.end())
        return false;
    found->second(id);
    return true;
}

void BindDocumentCommands(CCommandHandlers& handlers, const SessionSource& session) {
    using H = ECommandHandler;
    // Each handler looks the session up when its command runs: a family opened or closed, or a
    // session connected or gone, needs no new binding. Without a session a command does nothing.
    const auto onSession = [&handlers, session](ECommandHandler key, auto action) {
        // The session source is captured by value, because the stored function outlives this call.
        // The handlers reference in the outer lambda is used only while binding.
        handlers.Bind(key, [session, action](int id) {
            if (CFamilySession* document = session ? session() : nullptr)
                action(*document, id);
        });
    };
    // The person commands act on the session they are made for; they keep nothing of their own.
    const auto onPersons = [&onSession](ECommandHandler key, auto action) {
        onSession(key, [action](CFamilySession& document, int id) {
            CPersonCommands persons(document);
            action(document, persons, id);
        });
    };
    onSession(H::NewFamily, [](CFamilySession& document, int) { document.FileNewFamily(); });
    onSession(H::OpenFamily, [](CFamilySession& document, int) { document.FileOpen(); });
    onSession(H::RenameFamily, [](CFamilySession& document, int) { document.RenameFamily(); });
    onSession(H::SaveFamily, [](CFamilySession& document, int) { document.FileSave(); });
    onSession(H::SaveFamilyAs, [](CFamilySession& document, int) { document.FileSaveAs(); });
    onSession(H::ImportGedcom, [](CFamilySession& document, int) { document.ImportGEDCOM(); });
    onSession(H::ExportGedcom, [](CFamilySession& document, int) { document.ExportGEDCOM(); });
    onSession(H::DateCheck, [](CFamilySession& document, int) { document.FamilyDateCheck(); });

    onPersons(H::NewPerson, [](CFamilySession&, CPersonCommands& persons, int) { persons.OnPersonNew(); });
    onPersons(H::EditPerson, [](CFamilySession& document, CPersonCommands& persons, int id) {
        // The person menu edits its person as the tree and the lists do; the ribbon's commands
        // edit the selected person at their page.
        if (id == Cmd::MenuPersonData)
            persons.EditPerson(document.GetSelectedPerson(), PERSON_EDITOR_ALL_PAGES, std::wstring());
        else
            persons.EditSelectedPerson(EditorPageOf(id), std::wstring(), true);
    });
    onPersons(H::DeletePerson, [](CFamilySession& document, CPersonCommands& persons, int) {
        persons.DeletePerson(document.GetSelectedPerson());
    });
    onPersons(H::SetMainPerson, [](CFamilySession&, CPersonCommands& persons, int) { persons.OnSetMainPerson(); });
    onSession(H::TreeForSelected, [](CFamilySession& document, int) {
        if (CPerson* selected = document.GetSelectedPerson())
            document.SetTreePerson(selected->m_nID);
    });
    onSession(H::MakeStartPerson, [](CFamilySession& document, int) {
        CPerson* selected = document.GetSelectedPerson();
        if (!selected)
            return;
        // The tree is drawn from it again also when it is the tree person already.
        if (document.GetTreePerson() == selected)
            document.StartTreeFrom(selected);
        else
            document.SetTreePerson(selected->m_nID);
    });
    // The identifier picks the member function: MenuMotherNew gives 1 and so runs
    // OnPersonMotherNew. RelativeOf returns 0 to 3 for whatever it is given, which keeps the index
    // inside the array.
    onPersons(H::NewRelative,
              [](CFamilySession&, CPersonCommands& persons, int id) { (persons.*kNewRelative[RelativeOf(id)])(); });
    onPersons(H::LinkRelative,
              [](CFamilySession&, CPersonCommands& persons, int id) { (persons.*kLinkRelative[RelativeOf(id)])(); });
    // PersonVideo is served by the default case, and so is an identifier newly given this key
    // until it has its own case. Only the picture command passes the selected person; the others
    // name just the kind.
    onPersons(H::PersonMedia, [](CFamilySession& document, CPersonCommands& persons, int id) {
        switch (id) {
        case Cmd::PersonPicture:
            persons.EditPersonMedia(document.GetSelectedPerson(), nullptr);
            break;
        case Cmd::PersonDocument:
            persons.EditPersonMediaOfKind(MEDIA_KIND_DOCUMENT);
            break;
        case Cmd::PersonAudio:
            persons.EditPersonMediaOfKind(MEDIA_KIND_AUDIO);
            break;
        default:
            persons.EditPersonMediaOfKind(MEDIA_KIND_VIDEO);
            break;
        }
    });
    onPersons(H::ShowPicture, [](CFamilySession& document, CPersonCommands& persons, int) {
        persons.ShowPersonPicture(document.GetSelectedPerson());
    });
    onPersons(H::PersonInformation, [](CFamilySession& document, CPersonCommands& persons, int) {
        if (CPerson* selected = document.GetSelectedPerson())
            persons.ShowPersonInformation(selected->m_nID);
    });
    onPersons(H::PersonToIndividual, [](CFamilySession& document, CPersonCommands& persons, int) {
        persons.AddPersonAsWitness(document.GetSelectedPerson());
    });
}
