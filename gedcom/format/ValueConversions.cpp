/*
 * Turns the texts of GEDCOM lines into numbers, name parts, codes, media kinds and path parts, and
 * such values back into text. The functions keep no state between calls, so their order is free;
 * results come back by value or through the reference parameters. Input that does not fit gives a
 * fallback such as 0, an empty text or a default code. The media functions build on one another:
 * MediaKindOfFile and MediaFormatOfFile ask FileExtensionOf, which cuts an address down to its
 * path and leaves the splitting to SplitFilePath. Several pairs are meant to undo each other and
 * have to change together.
 */
#include "gedcom/format/ValueConversions.h"

#include "platform/core/Utf8.h"
#include "platform/files/MediaHelpers.h"
#include "platform/files/PathHelpers.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace GEDCOMParser {

std::wstring TrimText(std::wstring_view text) {
    return std::wstring(TrimTextView(text));
}

std::wstring TrimBlanks(std::wstring_view text) {
    const std::size_t first = text.find_first_not_of(L" \t");
    if (first == std::wstring_view::npos)
        return {};
    // The position of the last kept character is inclusive, hence the 1: "  ab " has first 2 and
    // last 3, which gives a length of 2.
    return std::wstring(text.substr(first, text.find_last_not_of(L" \t") - first + 1));
}

std::wstring UpperCaseText(std::wstring_view text) {
    std::wstring out(text);
    // One character gives one character, so the length stays the same. The sharp s (0xDF) and the
    // y with diaeresis (0xFF) lie outside the mapped range and stay as they are.
    for (wchar_t& c : out)
        c = UpperCaseChar(c);
    return out;
}

void AppendIntText(std::wstring& out, long long value) {
    // A 64-bit number needs at most 20 characters with its sign, so to_chars cannot run out of
    // room and its error code is not looked at. It writes no terminator; the end pointer alone
    // gives the length.
    char digits[24];
    const char* end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    // Widened in place: inserting a range of another character type goes through a temporary.
    const std::size_t at = out.size();
    // Growing the text may move its buffer, so the place to write is kept as an offset and turned
    // into an iterator only afterwards.
    out.resize(at + static_cast<std::size_t>(end - digits));
    std::copy(static_cast<const char*>(digits), end, out.begin() + static_cast<std::ptrdiff_t>(at));
}

std::wstring IntToString(long long value) {
    std::wstring text;
    AppendIntText(text, value);
    return text;
}

namespace {

template <class Char> int LeadingIntAfterWhiteSpace(std::basic_string_view<Char> text, bool* overflow) {
    std::size_t i = 0;
    // The cast to the unsigned type comes before the widening: a byte from 0x80 up in a signed
    // char would otherwise become a negative value.
    while (i < text.size() &&
           IsGedcomWhiteSpace(static_cast<wchar_t>(static_cast<std::make_unsigned_t<Char>>(text[i]))))
        ++i;
    // LeadingIntText skips no white space itself, so the rest has to start at the sign or the
    // first digit: "  -12 x" gives -12. A text of white space alone leaves an empty rest and gives
    // 0.
    return LeadingIntText(text.substr(i), overflow);
}

} // namespace

int StringToInt(std::wstring_view text, bool* overflow) {
    return LeadingIntAfterWhiteSpace(text, overflow);
}

int StringToInt(std::string_view text, bool* overflow) {
    return LeadingIntAfterWhiteSpace(text, overflow);
}

std::wstring BoolToGEDCOM(int value) {
    return value != 0 ? L"TRUE" : L"FALSE";
}

bool IsTrueText(std::wstring_view text) {
    return text == L"TRUE";
}

bool IsValidFieldLength(std::wstring_view text, bool required, int minimum, int maximum) {
    return IsValidFieldLength(text.size(), required, minimum, maximum);
}

bool IsValidFieldLength(std::size_t length, bool required, int minimum, int maximum) {
    // Length zero is settled before the limits: an optional empty value passes even with a minimum
    // of 1, a required one fails even with a minimum of 0.
    if (length == 0)
        return !required;
    // Made signed so that the limits are compared as signed numbers; against an unsigned length a
    // negative limit would turn into a huge one.
    const auto count = static_cast<long long>(length);
    return count >= minimum && count <= maximum;
}

void SplitAtComma(std::wstring_view text, std::wstring& first, std::wstring& second) {
    const std::size_t comma = text.find(L',');
    if (comma == std::wstring_view::npos) {
        first = std::wstring(text);
        return;
    }
    // The rest of the text is read after this assignment, so text must not be a view into first.
    first = std::wstring(text.substr(0, comma));
    std::size_t rest = comma + 1;
    // Only blanks are skipped, no tabs, and blanks at the end stay: "Paris,  France" gives "Paris"
    // and "France".
    while (rest < text.size() && text[rest] == L' ')
        ++rest;
    second = std::wstring(text.substr(rest));
}

std::wstring GetGivenNamesOfName(std::wstring_view name) {
    const std::size_t slash = name.find(L'/');
    // The blank before the slash stays: "John /Smith/" gives "John " and a caller that wants it
    // gone has to trim.
    return std::wstring(slash == std::wstring_view::npos ? name : name.substr(0, slash));
}

std::wstring GetSurnameOfName(std::wstring_view name) {
    const std::size_t first = name.find(L'/');
    const std::size_t last = name.rfind(L'/');
    // The second test catches a single slash, which both searches find at the same place.
    if (first == std::wstring_view::npos || first == last)
        return {};
    // In "John /Smith/ Jr." the slashes are at 5 and 11, so five characters from 6 on are taken.
    // Slashes between the outer two stay in the surname.
    return std::wstring(name.substr(first + 1, last - first - 1));
}

std::wstring GetSuffixOfName(std::wstring_view name) {
    const std::size_t first = name.find(L'/');
    const std::size_t last = name.rfind(L'/');
    if (first == std::wstring_view::npos || first == last)
        return {};
    return TrimText(name.substr(last + 1));
}

bool IsXRef(std::wstring_view text) {
    return IsXRefText(text);
}

std::wstring UnescapeAtSigns(std::wstring_view value) {
    return UnescapeAtSignsText(value);
}

std::wstring EscapeAtSigns(std::wstring_view text) {
    std::wstring out;
    out.reserve(text.size());
    // UnescapeAtSigns gives the text back: "a@b" becomes "a@@b" and then "a@b" again.
    for (wchar_t c : text) {
        out += c;
        if (c == L'@')
            out += L'@';
    }
    return out;
}

std::wstring FactDescription(const std::wstring& type, const std::wstring& value) {
    if (type.empty())
        return value;
    return value.empty() ? type : type + L": " + value;
}

void SplitFactDescription(const std::wstring& description, std::wstring& type, std::wstring& value) {
    // The first separator decides, so later ones stay in the value: "Note: a: b" gives "Note" and
    // "a: b". One at the very start would leave the type empty, so such a text is kept whole as
    // the type.
    const std::size_t colon = description.find(L": ");
    if (colon == std::wstring::npos || colon == 0) {
        type = description;
        value.clear();
        return;
    }
    // The description is read again for the value after this, so it must not be the same object as
    // type.
    type = description.substr(0, colon);
    value = description.substr(colon + 2);
}

int CountLines(std::wstring_view text) {
    // Text after the last line feed counts as a line even when it is empty: "" gives 1 and "a\n"
    // gives 2.
    int lines = 1;
    for (wchar_t c : text)
        if (c == L'\n')
            ++lines;
    return lines;
}

int UTYPToValueId(int utyp) {
    // The codes 1 to 9 come back unchanged through ValueIdToUTYP, for example 6 to 8 to 6 and 9 to
    // 10 to 9. A change to one mapping needs the matching change in the other.
    if (utyp >= 1 && utyp <= 5)
        return utyp;
    switch (utyp) {
    case 6:
        return 8;
    case 7:
        return 7;
    case 8:
        return 9;
    default:
        return 10;
    }
}

int ValueIdToUTYP(int valueId) {
    switch (valueId) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
    case 7:
        return valueId;
    // Value 6 has no code to itself: it is written as 1 and therefore read back as value 1.
    case 6:
        return 1;
    case 8:
        return 6;
    case 9:
        return 8;
    default:
        return 9;
    }
}

int PedigreeToCode(std::wstring_view pedigree) {
    std::wstring lower;
    lower.reserve(pedigree.size());
    for (wchar_t c : pedigree)
        lower += (c >= L'A' && c <= L'Z') ? static_cast<wchar_t>(c - L'A' + L'a') : c;
    if (lower == L"foster")
        return 2;
    if (lower == L"adopted")
        return 3;
    if (lower == L"sealing")
        return 4;
    // The word for birth, an empty text and unknown words all end here.
    return 1;
}

std::wstring MediaTypeFromExtension(std::wstring_view extension) {
    struct Entry {
        const wchar_t* extension;
        const wchar_t* type;
    };
    static constexpr Entry kTypes[] = {
        {L"PNG", L"photo"},      {L"BMP", L"photo"},      {L"JPEG", L"photo"},     {L"JPG", L"photo"},
        {L"GIF", L"photo"},      {L"TIFF", L"photo"},     {L"AVI", L"video"},      {L"MPG", L"video"},
        {L"WMV", L"video"},      {L"MOV", L"video"},      {L"DIVX", L"video"},     {L"WAV", L"audio"},
        {L"MP3", L"audio"},      {L"SND", L"audio"},      {L"AU", L"audio"},       {L"AIF", L"audio"},
        {L"MIDI", L"audio"},     {L"TXT", L"electronic"}, {L"DOC", L"electronic"}, {L"RTF", L"electronic"},
        {L"PPT", L"electronic"}, {L"XLS", L"electronic"}, {L"PDF", L"electronic"}, {L"HTML", L"electronic"},
    };
    // The comparison is exact, so the extension must come in capitals and without its dot, as
    // SplitFilePath gives it; "jpg" finds nothing.
    for (const Entry& entry : kTypes)
        if (extension == entry.extension)
            return entry.type;
    return {};
}

int MediaKindOfFile(std::wstring_view file, std::wstring_view format, std::wstring_view type) {
    // A kind found for the file's extension ends the search, so a format or type that contradicts
    // it has no say.
    if (const int kind = GetMediaKindOfExtension(FileExtensionOf(file)); kind != MEDIA_KIND_OTHER)
        return kind;
    const std::wstring word = UpperCaseText(format);
    // A slash marks a type such as "image/jpeg", of which only the part before the slash counts.
    // The answer is final here: "application/pdf" gives a document without a look at the media
    // type.
    if (const std::size_t slash = word.find(L'/'); slash != std::wstring::npos) {
        const std::wstring major = word.substr(0, slash);
        if (major == L"IMAGE")
            return MEDIA_KIND_PICTURE;
        if (major == L"VIDEO")
            return MEDIA_KIND_VIDEO;
        if (major == L"AUDIO")
            return MEDIA_KIND_AUDIO;
        return MEDIA_KIND_DOCUMENT;
    }
    if (const int kind = GetMediaKindOfExtension(word); kind != MEDIA_KIND_OTHER)
        return kind;
    const std::wstring medium = UpperCaseText(type);
    if (medium == L"PHOTO")
        return MEDIA_KIND_PICTURE;
    if (medium == L"VIDEO" || medium == L"FILM")
        return MEDIA_KIND_VIDEO;
    if (medium == L"AUDIO")
        return MEDIA_KIND_AUDIO;
    for (const wchar_t* paper : {L"ELECTRONIC", L"BOOK", L"CARD", L"FICHE", L"MAGAZINE", L"MANUSCRIPT",
                                 L"MAP", L"NEWSPAPER", L"TOMBSTONE"})
        if (medium == paper)
            return MEDIA_KIND_DOCUMENT;
    // A file that says nothing of its kind is a document, one of a kind the program does not know
    // is of another kind.
    return word.empty() && medium.empty() ? MEDIA_KIND_DOCUMENT : MEDIA_KIND_OTHER;
}

std::wstring MediaFormatOfFile(std::wstring_view file, int kind) {
    std::wstring extension = FileExtensionOf(file);
    if (extension.empty()) {
        // A word of the kind; one that names no kind for a medium of another kind (a file without
        // a format would count as a document).
        static const wchar_t* const kFirstExtensions[] = {L"PNG", L"AVI", L"WAV", L"TXT"};
        // The table is indexed by kind minus 1, so its order must follow the kinds 1 to 4: kind 3
        // takes entry 2, "WAV". The range test keeps kind 0 and unknown kinds out of the table.
        extension = kind >= MEDIA_KIND_PICTURE && kind <= MEDIA_KIND_DOCUMENT ? kFirstExtensions[kind - 1]
                    : IsNetworkAddress(file)                                  ? L"URL"
                                                                              : L"BIN";
    }
    for (wchar_t& c : extension)
        if (c >= L'A' && c <= L'Z')
            c = static_cast<wchar_t>(c - L'A' + L'a');
    return extension;
}

// The words are ones that MediaKindOfFile recognizes in capitals as the same kind; a new word here
// needs its counterpart there.
std::wstring MediaTypeOfKind(int kind) {
    switch (kind) {
    case MEDIA_KIND_PICTURE:
        return L"photo";
    case MEDIA_KIND_VIDEO:
        return L"video";
    case MEDIA_KIND_AUDIO:
        return L"audio";
    case MEDIA_KIND_DOCUMENT:
        return L"electronic";
    default:
        return {};
    }
}

std::wstring FileExtensionOf(std::wstring_view file) {
    if (!IsNetworkAddress(file))
        return SplitFilePath(file).extension;
    // Without a colon the search gives npos, and adding 1 wraps it to 0, so the whole text is
    // kept.
    std::wstring_view rest = file.substr(file.find(L':') + 1);
    // Only an address of a host has a path of files ("//host/path").
    if (rest.substr(0, 2) != L"//")
        return {};
    rest = rest.substr(2);
    // The host is cut off first, since the ".com" of a bare host would otherwise pass for an
    // extension. A "?" or "#" that comes before any slash means that the address has no path.
    const std::size_t pathStart = rest.find_first_of(L"/?#");
    if (pathStart == std::wstring_view::npos || rest[pathStart] != L'/')
        return {};
    std::wstring_view path = rest.substr(pathStart);
    // The query and fragment go before the split because they may hold dots and slashes of their
    // own. Without them the search gives npos, which keeps the whole path.
    path = path.substr(0, path.find_first_of(L"?#"));
    return SplitFilePath(path).extension;
}

FilePathParts SplitFilePath(std::wstring_view path) {
    FilePathParts parts;
    parts.fullPath = std::wstring(path);
    const std::size_t separator = path.find_last_of(L"/\\");
    const std::size_t nameStart = separator == std::wstring_view::npos ? 0 : separator + 1;
    if (separator != std::wstring_view::npos)
        parts.folder = std::wstring(path.substr(0, separator));
    // Only a dot in the last part of the path starts the extension: a dotted folder name does not.
    std::size_t dot = path.rfind(L'.');
    // In "a.b/c" the dot at 1 lies before the name, which starts at 4, so the file has no
    // extension.
    if (dot != std::wstring_view::npos && dot < nameStart)
        dot = std::wstring_view::npos;
    if (dot == std::wstring_view::npos) {
        parts.baseName = std::wstring(path.substr(nameStart));
    } else {
        // The last dot splits: "archive.tar.gz" gives "archive.tar" and "GZ", and ".profile" gives
        // an empty base name and "PROFILE".
        parts.baseName = std::wstring(path.substr(nameStart, dot - nameStart));
        parts.extension = UpperCaseText(path.substr(dot + 1));
    }
    // The file name is put together from the parts, so "photo.jpg" becomes "photo.JPG" and
    // "notes." loses its dot. Only fullPath keeps the spelling of the path as given.
    parts.fileName = parts.baseName;
    if (!parts.extension.empty())
        parts.fileName += L"." + parts.extension;
    return parts;
}

bool IsReadableFile(const std::wstring& path) {
    if (path.empty())
        return false;
    const std::string bytes = ToUtf8(path);
    struct stat info {};
    // Asked before opening, since opening a pipe or device can itself have an effect. stat follows
    // symbolic links, so a link to a regular file passes.
    if (::stat(bytes.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return false;
    // Should a pipe have taken the file's place since the first test, O_NONBLOCK keeps the call
    // from waiting for a writer. O_NOCTTY keeps a terminal from becoming the controlling one, and
    // O_CLOEXEC keeps the descriptor out of programs started meanwhile.
    const int fd = ::open(bytes.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return false;
    // The open descriptor is tested again because the path may name something else by now. The
    // result is stored so that the descriptor is closed whatever it is.
    const bool regular = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    ::close(fd);
    return regular;
}

} // namespace GEDCOMParser
