#pragma once
// A stream buffer that hands every byte written to it straight to an atomic file, so that a
// std::ostream can write a file that replaces its target only when complete.

#include "platform/files/CAtomicFile.h"

#include <streambuf>

namespace GEDCOMParser {

// Unbuffered: each write of the stream is one write of the file, and a failed write of the file
// fails the stream at once.
class AtomicFileStreamBuf : public std::streambuf {
public:
    explicit AtomicFileStreamBuf(CAtomicFile& file) : m_file(file) {}

protected:
    int_type overflow(int_type ch) override;
    std::streamsize xsputn(const char* bytes, std::streamsize count) override;

private:
    CAtomicFile& m_file;
};

} // namespace GEDCOMParser
