#pragma once
// One XML file in memory: the parsed document and the tree of XMLNode objects that mirrors its
// element tree, built completely when the file is read. A file must begin with an XML
// declaration that names its encoding, else it counts as unreadable and the document has no
// root. External entities and DTDs are never fetched or expanded.

#include <memory>
#include <optional>
#include <pugixml.hpp>
#include <string>

#include "platform/xml/XMLNode.h"

// Encoding flags of SetEncoding.
enum : int { XML_ENCODING_UTF16 = 0x04, XML_ENCODING_WINDOWS_1252 = 0x80 };

class XMLDocument {
public:
    // A new document: an XML declaration and an empty element named "Document" as its root.
    XMLDocument();
    // Reads the file at path; a missing, short or unreadable file leaves the root null.
    explicit XMLDocument(const std::wstring& path);
    virtual ~XMLDocument();
    XMLDocument(const XMLDocument&) = delete;
    XMLDocument& operator=(const XMLDocument&) = delete;

    // Null when the file could not be read.
    XMLNode* GetRoot() const { return m_pRoot.get(); }
    // The file read or last written.
    const std::wstring& GetPath() const { return m_strPath; }
    // The encoding a save writes in: "UTF-16" for a new document, else the one the file declared.
    const std::wstring& GetEncoding() const { return m_strEncoding; }

    // 0x80 selects "windows-1252", else 0x04 selects "UTF-16"; other flags change nothing.
    void SetEncoding(int flags);
    // Writes the document to path, or to the file it came from when path is empty. viaWriter:
    // an XML declaration (version 1.0, the document's encoding, standalone yes) and indented
    // elements, after which the document's path is path; else the document as it stands, in
    // the encoding its own declaration names, without moving the path. The file is replaced
    // only once the whole text is written: a failure leaves the old file as it was.
    bool Save(const std::wstring& path = {}, bool viaWriter = true);
    // The indented writing of Save.
    bool SaveIndented(const std::wstring& path, const std::wstring& encoding);
    // The bytes the indented writing puts into the file; none for an empty document or a text
    // that the encoding cannot hold.
    std::optional<std::string> IndentedBytes(const std::wstring& encoding) const;
    // The file that bytes of IndentedBytes were written to, as after SaveIndented.
    void SetPath(const std::wstring& path) { m_strPath = path; }
    // Writes bytes into a temporary file beside path and renames it over path; an existing
    // file keeps its permissions. False, with the old file untouched, on any failure.
    static bool SaveStreamToFile(const std::string& bytes, const std::wstring& path);

private:
    friend class XMLNode;

    // A fresh, empty parsed document.
    bool CreateParser();
    void Load(const std::wstring& path);
    // Parses UTF-8 text and builds the tree; false for text that is not well-formed, has no
    // document element, or does not start with a declaration naming a known encoding.
    bool LoadText(const std::string& text);
    bool WriteText(const std::string& utf8, const std::wstring& encoding, const std::wstring& path);

    std::unique_ptr<pugi::xml_document> m_pDOM;
    std::unique_ptr<XMLNode> m_pRoot;
    std::wstring m_strPath;
    std::wstring m_strEncoding = L"UTF-16";
    bool m_bIndent = true;
};
