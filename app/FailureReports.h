#pragma once
// What the user is told when an operation fails with an exception that no code below caught: the
// program keeps running, so that unsaved work can still be saved.

#include <chrono>
#include <string>

class CFailureReports {
public:
    using Clock = std::chrono::steady_clock;
    // How long after its report was closed the same failure is not reported again: a window that
    // fails at every paint would otherwise bring the report back at once and the user could not
    // reach Save.
    static constexpr std::chrono::seconds kQuietTime{10};

    // The words of the exception being handled (call it inside a catch block); the text of an
    // unknown failure when it carries none.
    static std::wstring DescribeCurrentException();
    // The whole message for a failure described by what.
    static std::wstring MessageFor(const std::wstring& what);

    // Whether a failure described by what is reported now; then End follows once the report has
    // been closed. Not while another report is pending or shown, nor the one just closed again
    // within kQuietTime.
    bool Begin(const std::wstring& what, Clock::time_point now);
    void End(Clock::time_point now);

private:
    bool m_bReporting = false;
    std::wstring m_strLast;
    Clock::time_point m_lastClosed{};
};
