#pragma once
// Answers every modal dialog shown while it lives with the given result, without showing the
// dialog, and keeps the class of each.

#include <typeindex>
#include <typeinfo>
#include <vector>

#include <wx/modalhook.h>

class AnswerDialogs : public wxModalDialogHook {
public:
    explicit AnswerDialogs(int answer) : m_answer(answer) { Register(); }
    ~AnswerDialogs() override { Unregister(); }
    AnswerDialogs(const AnswerDialogs&) = delete;
    AnswerDialogs& operator=(const AnswerDialogs&) = delete;
    int shown = 0;
    std::vector<std::type_index> kinds;

protected:
    int Enter(wxDialog* dialog) override {
        ++shown;
        kinds.emplace_back(typeid(*dialog));
        return m_answer;
    }
    void Exit(wxDialog*) override {}

private:
    int m_answer;
};
