/*
 * Collects bytes in a hidden temporary file and moves it over the target in a single rename. Open,
 * any number of Writes and one Commit form the normal course; Abort undoes an unfinished one. An
 * open descriptor and a non-empty temporary name mark the work still pending.
 */
#include "platform/files/CAtomicFile.h"

#include <cerrno>
#include <fcntl.h>
#include <future>
#include <string>
#include <system_error>
#include <sys/stat.h>
#include <unistd.h>

CAtomicFile::~CAtomicFile() { Abort(); }

bool CAtomicFile::Open(const std::filesystem::path& target) {
    Abort();
    if (target.empty() || !target.has_filename())
        return false;
    std::filesystem::path folder = target.parent_path().empty() ? "." : target.parent_path();
    // A hidden name, so that a half-written file is not taken for a real one.
    std::string pattern = (folder / ("." + target.filename().string().substr(0, 100) + ".XXXXXX")).string();
    // The file lies in the target's own folder because rename cannot cross file systems.
    int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat old {};
    if (::stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode)) {
        ::fchmod(fd, old.st_mode & 07777);
    } else {
        // mkstemp gives 0600; a new file gets the usual mode under the user's umask.
        mode_t mask = ::umask(0);
        ::umask(mask);
        ::fchmod(fd, 0666 & ~mask);
    }
    m_fd = fd;
    m_bFailed = false;
    m_size = 0;
    m_target = target;
    m_temporary = pattern;
    return true;
}

bool CAtomicFile::Write(const void* data, std::size_t size) {
    if (m_fd < 0 || m_bFailed)
        return false;
    const char* p = static_cast<const char*>(data);
    while (size > 0) {
        // write may take only part of the bytes or be interrupted by a signal, hence the loop.
        ssize_t n = ::write(m_fd, p, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            m_bFailed = true;
            return false;
        }
        p += n;
        size -= static_cast<std::size_t>(n);
        m_size += static_cast<std::size_t>(n);
    }
    return true;
}

bool CAtomicFile::Commit() {
    if (m_fd < 0)
        return false;
    // The flush comes before the rename, so that after a crash the target's name does not stand
    // for unwritten content.
    bool ok = !m_bFailed && ::fsync(m_fd) == 0;
    // close is the left operand so that it runs even after a failure.
    ok = ::close(m_fd) == 0 && ok;
    m_fd = -1;
    ok = ok && ::rename(m_temporary.c_str(), m_target.c_str()) == 0;
    if (!ok)
        ::unlink(m_temporary.c_str());
    m_temporary.clear();
    return ok;
}

// The work must not touch this object: Commit changes its members on the other thread without a
// lock.
bool CAtomicFile::CommitBeside(const std::function<void()>& work) {
    std::future<bool> committed;
    if (work && m_fd >= 0 && !m_bFailed) {
        try {
            committed = std::async(std::launch::async, [this] { return Commit(); });
        } catch (const std::system_error&) {
            // no thread to be had: the file is committed after the work
        }
    }
    if (work)
        work();
    return committed.valid() ? committed.get() : Commit();
}

// Does nothing after Commit, which clears both members.
void CAtomicFile::Abort() {
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    if (!m_temporary.empty()) {
        ::unlink(m_temporary.c_str());
        m_temporary.clear();
    }
}

bool CAtomicFile::WriteWhole(const std::filesystem::path& target, std::string_view bytes) {
    CAtomicFile file;
    return file.Open(target) && file.Write(bytes) && file.Commit();
}
