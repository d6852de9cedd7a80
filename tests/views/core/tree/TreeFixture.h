#pragma once
// The family tree over an in-memory family in a session, with a canvas and person commands that
// record what the tree asks of them, and checks that every layout of the tree must pass.

#include "session/family/IPersonCommands.h"
#include "tests/session/family/PersonFamily.h"
#include "views/core/tree/CFamilyTree.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

class RecordingCanvas : public ITreeCanvas {
public:
    void Invalidate(bool redrawNow) override { ++(redrawNow ? redraws : invalidations); }
    void SetScrollArea(gfx::Size size, gfx::Point position) override {
        scrollSize = size;
        scrollPosition = position;
    }
    void BeginWaitCursor() override { ++waitCursor; }
    void EndWaitCursor() override { --waitCursor; }

    int redraws = 0;
    int invalidations = 0;
    int waitCursor = 0;
    gfx::Size scrollSize;
    gfx::Point scrollPosition;
};

class RecordingPersonCommands : public IPersonCommands {
public:
    bool EditPerson(const CPerson* person, int page) override {
        calls.push_back("edit " + Name(person) + " page " + std::to_string(page));
        return true;
    }
    bool EditPersonMedia(const CPerson* person, std::wstring& photoPath) override {
        calls.push_back("media " + Name(person));
        photoPath = newPhoto;
        return true;
    }
    bool HasPersonPicture(const CPerson* person) override { return person && person == withPicture; }
    void ShowPersonPicture(const CPerson* person) override { calls.push_back("picture " + Name(person)); }
    void ShowPersonInformation(int personId) override {
        calls.push_back("summary " + std::to_string(personId));
    }
    bool DeletePerson(const CPerson* person) override {
        calls.push_back("delete " + Name(person));
        return agreeToDelete;
    }
    void ShowList(const std::wstring& title, const std::wstring& headers, int picture, int columns,
                  const std::vector<std::wstring>& rows) override {
        calls.push_back("list " + std::to_string(rows.size()) + " rows, " + std::to_string(columns) +
                        " columns");
        listTitle = title;
        listHeaders = headers;
        listPicture = picture;
    }
    const CWitness* AddPersonAsWitness(const CPerson*) override { return nullptr; }
    const CPerson* AddWitnessAsPerson(const CWitness*) override { return nullptr; }
    static std::string Name(const CPerson* person);

    std::vector<std::string> calls;
    std::wstring newPhoto;
    CPerson* withPicture = nullptr;
    bool agreeToDelete = true;
    std::wstring listTitle;
    std::wstring listHeaders;
    int listPicture = 0;
};

class TreeTest : public ::testing::Test {
protected:
    TreeTest() {
        tree.SetCanvas(&canvas);
        tree.SetDocument(&f.session);
        tree.SetClientSize(800, 600);
    }
    // The tree around the person with the number of generations.
    void Show(CPerson* start, int generations = 5, CPerson* selected = nullptr) {
        f.session.StartTreeFrom(start);
        f.session.SetSelectedPerson(selected ? selected : start);
        f.session.SetGenerations(generations, f.session.GetMaxGenerations());
        tree.SetStartPerson(start);
    }
    void Orient(int direction, int density) {
        f.session.ChangeOptions([&](CTriboraOptions& options) { options.m_nTreeDirection = direction; });
        f.session.ChangeOptions([&](CTriboraOptions& options) { options.m_nTreeDensity = density; });
    }
    // The given names of the persons of the boxes in the row (placeholders as "-").
    std::vector<std::wstring> Row(int row) const;
    // The box of the person and its centre in client coordinates.
    CPersonObject* Box(CPerson* person) const { return tree.FindObjectByPerson(person); }
    gfx::Point Centre(const CPersonObject* box) const {
        const gfx::Rect& r = box->m_rcBox;
        return gfx::Point{(r.left + r.right) / 2 - tree.GetScrollPosition().x,
                          (r.top + r.bottom) / 2 - tree.GetScrollPosition().y};
    }

    PersonFamily f;
    gfx::CFixedTextMeasurer measurer;
    RecordingCanvas canvas;
    RecordingPersonCommands commands;
    TScopedRegistration<IPersonCommands> lentCommands{&commands};
    CFamilyTree tree{measurer, 96, 96, 1.0};
};

// What every layout must hold; the failures as text (empty: none).
std::string CheckLayout(const CFamilyTree& tree, CFamily& family, gfx::Size client);
