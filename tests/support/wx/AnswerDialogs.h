#pragma once
// Answers every modal dialog shown while it lives with the given result, without showing the
// dialog, and counts them.

#include <wx/modalhook.h>

class AnswerDialogs : public wxModalDialogHook {
public:
    explicit AnswerDialogs(int answer) : m_answer(answer) { Register(); }
    ~AnswerDialogs() override { Unregister(); }
    AnswerDialogs(const AnswerDialogs&) = delete;
    AnswerDialogs& operator=(const AnswerDialogs&) = delete;
    int shown = 0;

protected:
    int Enter(wxDialog*) override {
        ++shown;
        return m_answer;
    }
    void Exit(wxDialog*) override {}

private:
    int m_answer;
};
