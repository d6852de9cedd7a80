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
constexpr PersonCommand kNewRelative[] = {
    &CPersonCommands::OnPersonFatherNew, &CPersonCommands::OnPersonMotherNew,
    &CPersonCommands::OnPersonChildNew, &CPersonCommands::OnPersonPartnerNew};
constexpr PersonCommand kLinkRelative[] = {
    &CPersonCommands::OnPersonFatherLink, &CPersonCommands::OnPersonMotherLink,
    &CPersonCommands::OnPersonChildLink, &CPersonCommands::OnPersonPartnerLink};

} // namespace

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
    if (source == ECommandSource::Individuals && row->fromIndividuals)
        return *row->fromIndividuals;
    return row->handler;
}

bool CCommandHandlers::Execute(int id, ECommandSource source) const {
    const CommandInfo* row = FindCommand(id);
    if (!row)
        return false;
    const ECommandHandler key = KeyOf(id, source);
    if (key == ECommandHandler::None)
        return row->built; // a built command with nothing to do from here, as its row says
    const auto found = m_handlers.find(key);
    if (found == m_handlers.end())
        return false;
    found->second(id);
    return true;
}

std::span<const ECommandHandler> GetDocumentCommandKeys() {
    using H = ECommandHandler;
    static constexpr ECommandHandler kKeys[] = {
        H::NewFamily,    H::OpenFamily,    H::RenameFamily,    H::SaveFamily,        H::SaveFamilyAs,
        H::ImportGedcom, H::ExportGedcom,  H::DateCheck,       H::NewPerson,         H::EditPerson,
        H::DeletePerson, H::SetMainPerson, H::TreeForSelected, H::MakeStartPerson,   H::NewRelative,
        H::LinkRelative, H::PersonMedia,   H::ShowPicture,     H::PersonInformation, H::PersonToIndividual,
    };
    return kKeys;
}

void BindDocumentCommands(CCommandHandlers& handlers, CFamilySession& session, CPersonCommands& commands) {
    using H = ECommandHandler;
    CFamilySession* document = &session;
    CPersonCommands* persons = &commands;
    handlers.Bind(H::NewFamily, [document](int) { document->FileNewFamily(); });
    handlers.Bind(H::OpenFamily, [document](int) { document->FileOpen(); });
    handlers.Bind(H::RenameFamily, [document](int) { document->RenameFamily(); });
    handlers.Bind(H::SaveFamily, [document](int) { document->FileSave(); });
    handlers.Bind(H::SaveFamilyAs, [document](int) { document->FileSaveAs(); });
    handlers.Bind(H::ImportGedcom, [document](int) { document->ImportGEDCOM(); });
    handlers.Bind(H::ExportGedcom, [document](int) { document->ExportGEDCOM(); });
    handlers.Bind(H::DateCheck, [document](int) { document->FamilyDateCheck(); });

    handlers.Bind(H::NewPerson, [persons](int) { persons->OnPersonNew(); });
    handlers.Bind(H::EditPerson, [document, persons](int id) {
        // The person menu edits its person as the tree and the lists do; the ribbon's commands
        // edit the selected person at their page.
        if (id == Cmd::MenuPersonData)
            persons->EditPerson(document->GetSelectedPerson(), PERSON_EDITOR_ALL_PAGES, std::wstring());
        else
            persons->EditSelectedPerson(EditorPageOf(id), std::wstring(), true);
    });
    handlers.Bind(H::DeletePerson,
                  [document, persons](int) { persons->DeletePerson(document->GetSelectedPerson()); });
    handlers.Bind(H::SetMainPerson, [persons](int) { persons->OnSetMainPerson(); });
    handlers.Bind(H::TreeForSelected, [document](int) {
        if (CPerson* selected = document->GetSelectedPerson())
            document->SetTreePerson(selected->m_nID);
    });
    handlers.Bind(H::MakeStartPerson, [document](int) {
        CPerson* selected = document->GetSelectedPerson();
        if (!selected)
            return;
        // The tree is drawn from it again also when it is the tree person already.
        if (document->GetTreePerson() == selected)
            document->StartTreeFrom(selected);
        else
            document->SetTreePerson(selected->m_nID);
    });
    handlers.Bind(H::NewRelative, [persons](int id) { (persons->*kNewRelative[RelativeOf(id)])(); });
    handlers.Bind(H::LinkRelative, [persons](int id) { (persons->*kLinkRelative[RelativeOf(id)])(); });
    handlers.Bind(H::PersonMedia, [document, persons](int id) {
        switch (id) {
        case Cmd::PersonPicture:
            persons->EditPersonMedia(document->GetSelectedPerson(), nullptr);
            break;
        case Cmd::PersonDocument:
            persons->EditPersonMediaOfKind(MEDIA_KIND_DOCUMENT);
            break;
        case Cmd::PersonAudio:
            persons->EditPersonMediaOfKind(MEDIA_KIND_AUDIO);
            break;
        default:
            persons->EditPersonMediaOfKind(MEDIA_KIND_VIDEO);
            break;
        }
    });
    handlers.Bind(H::ShowPicture,
                  [document, persons](int) { persons->ShowPersonPicture(document->GetSelectedPerson()); });
    handlers.Bind(H::PersonInformation, [document, persons](int) {
        if (CPerson* selected = document->GetSelectedPerson())
            persons->ShowPersonInformation(selected->m_nID);
    });
    handlers.Bind(H::PersonToIndividual,
                  [document, persons](int) { persons->AddPersonAsWitness(document->GetSelectedPerson()); });
}
