/*
 * Keeps two linked structures: the pugixml DOM, which holds the content, and XMLNode objects whose
 * root is attached to the document element. Loading goes from file bytes through decoding to
 * UTF-8, a text repair, the parse and some checks of the document's shape, and only then builds
 * the nodes. Saving either prints the DOM as it stands or rewrites it with a fresh declaration;
 * both print UTF-8 first, encode the whole text and pass it to the atomic file writer. Without a
 * root node neither way writes anything.
 */
#include "platform/xml/XMLDocument.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/core/FileSystemPath.h"
#include "platform/core/Utf8.h"
#include "platform/files/CAtomicFile.h"
#include "platform/xml/XmlEncoding.h"

namespace {

// Comments, CDATA sections and processing instructions are kept; a document type declaration
// is skipped and never fetched, and entities other than the predefined ones stay as written.
constexpr unsigned kParseOptions =
    pugi::parse_default | pugi::parse_declaration | pugi::parse_comments | pugi::parse_pi;

struct StringWriter : pugi::xml_writer {
    std::string& text;
    explicit StringWriter(std::string& out) : text(out) {}
    void write(const void* data, std::size_t size) override {
        text.append(static_cast<const char*>(data), size);
    }
};

void ReplaceAll(std::string& text, std::string_view what, std::string_view with) {
    // The search resumes behind the inserted text, so a replacement that contains the searched
    // text cannot loop forever.
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}

// Files written by an old version hold the micro sign as "&181;", which no parser accepts.
void RepairMicroSign(std::string& text) {
    // Catches the form in which the ampersand itself was escaped; the plain form follows.
    ReplaceAll(text, "&amp;181;", "&#181;");
    ReplaceAll(text, "&181;", "&#181;");
}

std::filesystem::path FsPath(const std::wstring& path) {
    return PathFromText(path);
}

} // namespace

XMLDocument::XMLDocument() {
    CreateParser();
    // This declaration has no encoding attribute, so a raw save of a new document falls back to
    // UTF-8.
    pugi::xml_node declaration = m_pDOM->append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    pugi::xml_node element = m_pDOM->append_child("Document");
    m_pRoot = std::make_unique<XMLNode>(this, L"Document", 1);
    m_pRoot->AttachDomNode(element);
}

XMLDocument::XMLDocument(const std::wstring& path) : m_strPath(path) {
    CreateParser();
    Load(path);
}

XMLDocument::~XMLDocument() {
    // The nodes are attached to the DOM, so they go before it does.
    m_pRoot.reset();
}

bool XMLDocument::CreateParser() {
    // The old nodes must be gone before the DOM they are attached to is replaced.
    m_pRoot.reset();
    m_pDOM = std::make_unique<pugi::xml_document>();
    return true;
}

void XMLDocument::Load(const std::wstring& path) {
    if (path.empty())
        return;
    std::ifstream in(FsPath(path), std::ios::binary);
    if (!in)
        return;
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (bytes.size() < 3)
        return;
    // A file that is missing, too short or not decodable ends the load up to here with the present
    // document untouched; from LoadText on, that document is replaced.
    std::optional<std::string> text = DecodeXmlBytes(bytes);
    if (!text)
        return;
    RepairMicroSign(*text);
    if (LoadText(*text))
        m_strPath = path;
}

bool XMLDocument::LoadText(const std::string& text) {
    // The previous document is given up before the text is checked. On each false below the root
    // stays null, so a rejected text cannot be saved over a file.
    CreateParser();
    // The declaration must open the text, before any blank.
    if (text.compare(0, 5, "<?xml") != 0)
        return false;
    if (!m_pDOM->load_buffer(text.data(), text.size(), kParseOptions, pugi::encoding_utf8))
        return false;
    pugi::xml_node first = m_pDOM->first_child();
    if (first.type() != pugi::node_declaration)
        return false;
    std::string encoding = first.attribute("encoding").value();
    if (CharsetFromName(encoding) == XmlCharset::Unknown)
        return false;
    // One document element and no text beside it, as a well-formed document has.
    int elements = 0;
    // Comments and processing instructions beside the element are not counted and do no harm.
    for (pugi::xml_node node : m_pDOM->children()) {
        if (node.type() == pugi::node_element)
            ++elements;
        else if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata)
            return false;
    }
    if (elements != 1)
        return false;
    m_strEncoding = FromUtf8(encoding);
    m_pRoot = std::make_unique<XMLNode>(this, std::wstring(), 1);
    m_pRoot->AttachDomNode(m_pDOM->document_element());
    m_pRoot->BuildTree();
    return true;
}

void XMLDocument::SetEncoding(int flags) {
    // Windows-1252 wins when both flags are set, and with neither the encoding stays. Only the
    // indented way of saving uses this value; the raw way reads the DOM's declaration.
    if (flags & XML_ENCODING_WINDOWS_1252)
        m_strEncoding = L"windows-1252";
    else if (flags & XML_ENCODING_UTF16)
        m_strEncoding = L"UTF-16";
}

bool XMLDocument::Save(const std::wstring& path, bool viaWriter) {
    // An empty path means the file last loaded or saved indented, or the one given to the
    // constructor. A raw save to another path does not change it.
    const std::wstring& target = path.empty() ? m_strPath : path;
    if (target.empty())
        return false;
    if (viaWriter)
        return SaveIndented(target, m_strEncoding);
    if (!m_pRoot)
        return false;
    // As the document stands: its own declaration decides the encoding.
    std::string encoding;
    for (pugi::xml_node node : m_pDOM->children())
        if (node.type() == pugi::node_declaration)
            encoding = node.attribute("encoding").value();
    std::string text;
    StringWriter writer(text);
    // The flag only keeps pugixml from adding a declaration of its own; one that is in the DOM is
    // still printed.
    m_pDOM->save(writer, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
    return WriteText(text, encoding.empty() ? L"UTF-8" : FromUtf8(encoding), target);
}

bool XMLDocument::SaveIndented(const std::wstring& path, const std::wstring& encoding) {
    if (path.empty())
        return false;
    // The bytes are complete before the file is touched, so a text that cannot be encoded leaves
    // the old file alone.
    const std::optional<std::string> bytes = IndentedBytes(encoding);
    if (!bytes || !SaveStreamToFile(*bytes, path))
        return false;
    m_strPath = path;
    return true;
}

std::optional<std::string> XMLDocument::IndentedBytes(const std::wstring& encoding) const {
    if (!m_pRoot)
        return std::nullopt;
    // Written by hand so that the name in it matches the encoding applied at the end; the loop
    // below leaves out the DOM's own declaration, which would otherwise appear twice.
    std::string text = "<?xml version=\"1.0\" encoding=\"" + ToUtf8(encoding) + "\" standalone=\"yes\"?>\n";
    StringWriter writer(text);
    unsigned flags = m_bIndent ? pugi::format_indent : pugi::format_raw;
    for (pugi::xml_node node : m_pDOM->children())
        if (node.type() != pugi::node_declaration && node.type() != pugi::node_doctype)
            node.print(writer, "\t", flags, pugi::encoding_utf8);
    // The declaration is encoded together with the content, as both must be in the same character
    // set.
    return EncodeXmlText(text, ToUtf8(encoding));
}

bool XMLDocument::WriteText(const std::string& utf8, const std::wstring& encoding, const std::wstring& path) {
    std::optional<std::string> bytes = EncodeXmlText(utf8, ToUtf8(encoding));
    return bytes && SaveStreamToFile(*bytes, path);
}

bool XMLDocument::SaveStreamToFile(const std::string& bytes, const std::wstring& path) {
    if (path.empty())
        return false;
    return CAtomicFile::WriteWhole(FsPath(path), bytes);
}
