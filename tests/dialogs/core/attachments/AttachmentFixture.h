/*
 * Gives a test a fresh family and helpers that add records to it in the unchanged state, so a
 * different state later on comes from the code under test. Dump writes the records as text, which
 * a test takes before and after a dialog run and compares.
 */
#pragma once
// A family in memory with one person and the notes and sources of its owners, for the tests of
// the attachment dialogs; the messages and questions go to a recording user interface.

#include "model/attachments/CNote.h"
#include "model/attachments/CSource.h"
#include "model/attachments/CSubmitter.h"
#include "model/family/COpenFamily.h"
#include "tests/support/RecordingUserInterface.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

class AttachmentFixture : public ::testing::Test {
protected:
    static constexpr int kOwner = 1500; // a person's identifier

    CSubmitter* Submitter(const wchar_t* name) {
        // FindOrAddSubmitter reports here whether it made a new submitter; the tests go by the
        // returned record and ignore it.
        int created = 0;
        return family.FindOrAddSubmitter(name, 1, created);
    }
    CNote* Note(const wchar_t* text, int objectType = OBJECT_PERSON, int objectID = kOwner,
                int submitter = 0) {
        auto* note = new CNote(1);
        note->SetText(text);
        note->SetObject(objectType, objectID);
        note->m_nSubmitterID = submitter;
        // Comes after the setters, so the note starts as unchanged whatever state they left it in.
        note->ForceState(STATE_UNCHANGED);
        family.m_Notes.Add(note);
        return note;
    }
    // The submitter comes before the owner here, unlike in Note, where it is the last argument.
    CSource* Source(const wchar_t* title, int submitter = 0, int objectType = OBJECT_PERSON,
                    int objectID = kOwner) {
        auto* source = new CSource(1);
        source->SetTitle(title);
        source->SetObject(objectType, objectID);
        source->m_nSubmitterID = submitter;
        source->ForceState(STATE_UNCHANGED);
        family.m_Sources.Add(source);
        return source;
    }

    // Everything of the notes, sources and submitters, one record a line, to compare a family
    // before and after.
    std::wstring Dump() {
        // Submitters are written last, so a test can cut the text at the first "submitter" and
        // compare only notes and sources.
        std::wostringstream out;
        for (IFamilyObject* record : *family.m_Notes.GetArray()) {
            auto* note = static_cast<CNote*>(record);
            out << L"note " << note->m_nID << L' ' << note->GetState() << L' ' << note->GetObjectType() << L' '
                << note->GetObjectID() << L' ' << note->m_nSubmitterID << L" ["
                << (note->HasText() ? note->GetText() : std::wstring(L"-")) << L"]\n";
        }
        for (IFamilyObject* record : *family.m_Sources.GetArray()) {
            auto* source = static_cast<CSource*>(record);
            out << L"source " << source->m_nID << L' ' << source->GetState() << L' ' << source->GetObjectType()
                << L' ' << source->GetObjectID() << L' ' << source->m_nSubmitterID << L" ["
                << source->GetTitle() << L'|' << source->GetShortTitle() << L'|' << source->GetAuthor()
                << L'|' << source->GetPublisher() << L'|' << source->GetAgency() << L'|' << source->GetText()
                << L"]\n";
        }
        for (IFamilyObject* record : *family.m_Submitters.GetArray()) {
            // The name can be null, and streaming a null character pointer is undefined, hence the
            // dash.
            const wchar_t* name = static_cast<CSubmitter*>(record)->GetName();
            out << L"submitter " << record->m_nID << L' ' << record->GetState() << L' ' << (name ? name : L"-")
                << L"\n";
        }
        return out.str();
    }

    RecordingUserInterface ui;
    // Must stay above `family`: members are initialised in the order of their declaration, and the
    // reference is bound to what CreateFamily returns.
    COpenFamily open;
    CFamily& family = *open.CreateFamily();
};
