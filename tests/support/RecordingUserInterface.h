#pragma once
// A user interface for tests: keeps every message box and progress call, and answers
// questions from a script. Installs itself while it lives.

#include <deque>
#include <string>
#include <vector>

#include "platform/core/UserInterface.h"

class RecordingUserInterface : public IUserInterface {
public:
    struct Message {
        unsigned flags;
        std::wstring text;
        std::wstring caption;
    };
    // What happened to the wait windows made through this interface, in order.
    struct WaitLog {
        std::vector<std::wstring> messages;
        std::vector<std::wstring> details;
        std::vector<int> positions;
        int rangeMin = -1;
        int rangeMax = -1;
        bool shown = false;
        bool detailHidden = false;
    };

    RecordingUserInterface();
    ~RecordingUserInterface() override;

    // The answers to the next questions, in order; without one left the safe default
    // (OK for MB_OK, No for MB_YESNO, Cancel otherwise) is given.
    void Answer(int result) { m_answers.push_back(result); }

    int ShowMessageBoxEx(unsigned flags, const std::wstring& text, const std::wstring& caption) override;
    std::unique_ptr<IWaitWindow> CreateWaitWindow() override;
    int PumpWaitMessages() override;

    std::vector<Message> messages;
    std::vector<WaitLog> waits;
    int pumps = 0;

private:
    std::deque<int> m_answers;
    TScopedRegistration<IUserInterface> m_lent;
};
