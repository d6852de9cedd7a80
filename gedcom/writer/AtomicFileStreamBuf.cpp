/*
 * Collects the bytes a stream writes in a fixed memory block and passes them on to the file in
 * large pieces. Small writes are copied into the block, while one that does not fit first drains
 * it, and sync drains it on a flush. Nothing is drained on destruction, so the last bytes need a
 * flush of the stream.
 */
#include "gedcom/writer/AtomicFileStreamBuf.h"

#include <algorithm>

namespace GEDCOMParser {

namespace {

constexpr std::size_t kBufferSize = 256 * 1024;

} // namespace

AtomicFileStreamBuf::AtomicFileStreamBuf(CAtomicFile& file) : m_file(file), m_buffer(kBufferSize) {
    setp(m_buffer.data(), m_buffer.data() + m_buffer.size());
}

bool AtomicFileStreamBuf::Drain() {
    const std::size_t size = static_cast<std::size_t>(pptr() - pbase());
    // The put area is emptied before the write, so bytes of a failed write are not offered again.
    setp(m_buffer.data(), m_buffer.data() + m_buffer.size());
    return size == 0 || m_file.Write(m_buffer.data(), size);
}

AtomicFileStreamBuf::int_type AtomicFileStreamBuf::overflow(int_type ch) {
    if (!Drain())
        return traits_type::eof();
    if (traits_type::eq_int_type(ch, traits_type::eof()))
        return traits_type::not_eof(ch);
    *pptr() = traits_type::to_char_type(ch);
    pbump(1);
    return ch;
}

std::streamsize AtomicFileStreamBuf::xsputn(const char* bytes, std::streamsize count) {
    if (count <= 0)
        return 0;
    const auto size = static_cast<std::size_t>(count);
    if (size <= static_cast<std::size_t>(epptr() - pptr())) {
        std::copy(bytes, bytes + size, pptr());
        // pbump takes an int, which suffices because size is at most the 262144 bytes of the
        // buffer.
        pbump(static_cast<int>(size));
        return count;
    }
    // What does not fit goes out with the buffer, a large block straight after it.
    if (!Drain())
        return 0;
    if (size >= m_buffer.size())
        return m_file.Write(bytes, size) ? count : 0;
    std::copy(bytes, bytes + size, pptr());
    pbump(static_cast<int>(size));
    return count;
}

int AtomicFileStreamBuf::sync() {
    return Drain() ? 0 : -1;
}

} // namespace GEDCOMParser
