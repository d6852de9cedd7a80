#pragma once
// The two person panes as the main frame holds them: the family's person list and the individual
// persons, each made over the session in its tab of the frame's pane notebook and handed to the
// frame (IFramePersonPane), so that the refresh road reaches them.

#include "session/commands/IFrameViews.h"

class CFamilySession;
class CPersonSingleView;
class CPersonView;

class CPersonViewPane : public IFramePersonPane {
public:
    explicit CPersonViewPane(CPersonView& view) : m_view(view) {}
    void UpdateDocument(bool keepSelection) override;
    void ResetList() override;
    void SelectPerson(const CPerson* person, bool show) override;
    bool ShowPersonAsCurrent(int personId, bool show) override;
    void SelectObject(IFamilyObject* object) override;
    void UpdateObject(IFamilyObject* object) override;
    void EditSelected() override;
    void Search() override;

private:
    CPersonView& m_view;
};

class CIndividualViewPane : public IFramePersonPane {
public:
    explicit CIndividualViewPane(CPersonSingleView& view) : m_view(view) {}
    void UpdateDocument(bool keepSelection) override;
    void ResetList() override;
    void SelectPerson(const CPerson* person, bool show) override;
    bool ShowPersonAsCurrent(int personId, bool show) override;
    void SelectObject(IFamilyObject* object) override;
    void UpdateObject(IFamilyObject* object) override;
    void EditSelected() override;
    void Search() override;
    void RemoveSelected() override;
    void NewIndividual() override;
    void AddSelectedToFamily() override;

private:
    CPersonSingleView& m_view;
};
