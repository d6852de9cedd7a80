// Compiled, never linked, by the test check_settings_const: what a window may do with the
// session's settings. It reads them and changes them through CFamilySession::ChangeOptions, which
// compiles; the one line marked "write" assigns a field of GetOptions() the way a window once did,
// and must be the only line the compiler refuses.
#include "session/family/CFamilySession.h"

int ProbeSettings(CFamilySession& session) {
    const int info = session.GetOptions().m_nInfo + GetCurrentOptions()->m_nTreeDirection;
    session.ChangeOptions([](CTriboraOptions& options) { options.m_nInfo = 1; });
    session.GetOptions().m_nInfo = 1; // write
    return info;
}
