#pragma once
// A stream buffer that hands the bytes written to it to an atomic file, so that a std::ostream
// can write a file that replaces its target only when complete.

#include "platform/files/CAtomicFile.h"

#include <streambuf>
#include <vector>

namespace GEDCOMParser {

// Buffered: a GEDCOM file is written one record (some hundred bytes) at a time, and a system
// call for each costs more than making the record. The bytes go to the file when the buffer is
// full and when the stream is flushed; a failed write of the file fails the stream then, so a
// writer flushes before it commits the file.
class AtomicFileStreamBuf : public std::streambuf {
public:
    explicit AtomicFileStreamBuf(CAtomicFile& file);

protected:
    int_type overflow(int_type ch) override;
    std::streamsize xsputn(const char* bytes, std::streamsize count) override;
    int sync() override;

private:
    // Writes the buffered bytes to the file; false when the file failed.
    bool Drain();

    CAtomicFile& m_file;
    std::vector<char> m_buffer;
};

} // namespace GEDCOMParser
