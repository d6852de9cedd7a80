#include "gedcom/writer/AtomicFileStreamBuf.h"

namespace GEDCOMParser {

AtomicFileStreamBuf::int_type AtomicFileStreamBuf::overflow(int_type ch) {
    if (traits_type::eq_int_type(ch, traits_type::eof()))
        return traits_type::not_eof(ch);
    const char byte = traits_type::to_char_type(ch);
    return m_file.Write(&byte, 1) ? ch : traits_type::eof();
}

std::streamsize AtomicFileStreamBuf::xsputn(const char* bytes, std::streamsize count) {
    if (count <= 0)
        return 0;
    return m_file.Write(bytes, static_cast<std::size_t>(count)) ? count : 0;
}

} // namespace GEDCOMParser
