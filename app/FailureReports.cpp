/*
 * Turns the exception being handled into text and lets one report through at a time: a true answer
 * from Begin blocks others until End.
 */
#include "app/FailureReports.h"

#include <exception>
#include <system_error>

#include "model/base/TextFormat.h"
#include "platform/core/Utf8.h"
#include "platform/loc/Localization.h"
#include "resources/texts/TextIds.h"

std::wstring CFailureReports::DescribeCurrentException() {
    std::wstring what;
    try {
        // Rethrowing recovers the type of the exception being handled; with none being handled,
        // this ends the program.
        throw;
    } catch (const std::exception& failure) {
        // The library's messages are plain bytes; a path in them is UTF-8.
        what = FromUtf8(failure.what());
    } catch (...) {
    }
    return what.empty() ? LoadLocalizedFormat(TextId::UnknownFailure) : what;
}

std::wstring CFailureReports::MessageFor(const std::wstring& what) {
    return FormatWithText(LoadLocalizedFormat(TextId::ProgramFailure), what);
}

bool CFailureReports::Begin(const std::wstring& what, Clock::time_point now) {
    if (m_bReporting)
        return false;
    // The same text 9 s after End is refused, at 10 s it is accepted; a different text passes at
    // once.
    if (what == m_strLast && now - m_lastClosed < kQuietTime)
        return false;
    m_bReporting = true;
    m_strLast = what;
    return true;
}

void CFailureReports::End(Clock::time_point now) {
    m_bReporting = false;
    m_lastClosed = now;
}
