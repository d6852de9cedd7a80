/*
 * Keeps a tree of wrapper nodes in step with pugixml's own tree and converts names and attribute
 * values between the program's wide strings and the parser's UTF-8. A wrapper can change the
 * document only after AttachDomNode has given it a parser node, as AddChild, BuildTree and
 * CopyFrom do; before that it holds just its constructor's name and kind. Wrappers own their child
 * wrappers, while the parser node is a mere handle into the pugixml document. Names and types are
 * cached, attributes are read from the parser node each time, so renaming and adding or removing
 * children must update both trees.
 */
#include "platform/xml/XMLNode.h"

#include <cstdint>
#include <limits>
#include <utility>

#include "platform/core/Utf8.h"
#include "platform/text/TextHelpers.h"
#include "platform/xml/CArchive.h"
#include "platform/xml/ISerializable.h"
#include "platform/xml/XMLDocument.h"

namespace {

wchar_t LowerAscii(wchar_t c) {
    return (c >= L'A' && c <= L'Z') ? static_cast<wchar_t>(c + 32) : c;
}

// Only ASCII letters fold: Ä and ä stay different, as in the files the program has written.
bool EqualsNoCaseAscii(std::wstring_view a, std::wstring_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (LowerAscii(a[i]) != LowerAscii(b[i]))
            return false;
    return true;
}

bool IsNameStart(wchar_t c) {
    return (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z') || c == L'_' || c == L':' ||
           (c >= 0xC0 && c != 0xD7 && c != 0xF7 && !(c >= 0x2000 && c <= 0x206F) && c != 0xFFFE &&
            c != 0xFFFF);
}

bool IsNameChar(wchar_t c) {
    // 0xB7 and 0x203F to 0x2040 fail IsNameStart and are let in here: like digits, '-' and '.',
    // they may follow the first character but not be it.
    return IsNameStart(c) || (c >= L'0' && c <= L'9') || c == L'-' || c == L'.' || c == 0xB7 ||
           (c >= 0x203F && c <= 0x2040);
}

// A name the file can hold: without it the written file could not be read back.
bool IsValidXmlName(std::wstring_view name) {
    if (name.empty() || !IsNameStart(name[0]))
        return false;
    for (wchar_t c : name.substr(1))
        if (!IsNameChar(c))
            return false;
    return true;
}

// What the parser's node types are called: the kind number, the type string and, for nodes
// without a name of their own, the fixed name.
struct NodeTypeInfo {
    pugi::xml_node_type type;
    int kind;
    const wchar_t* typeString;
    const wchar_t* fixedName;
};

// Processing instructions and the XML declaration share one kind and one type string, so only the
// pugixml type tells them apart. Where fixedName is null, AttachDomNode takes the name from the
// parser node.
constexpr NodeTypeInfo kNodeTypes[] = {
    {pugi::node_element, XML_NODE_ELEMENT, L"element", nullptr},
    {pugi::node_pcdata, XML_NODE_TEXT, L"text", L"#text"},
    {pugi::node_cdata, XML_NODE_CDATA, L"cdatasection", L"#cdata-section"},
    {pugi::node_pi, XML_NODE_PROCESSING_INSTRUCTION, L"processinginstruction", nullptr},
    {pugi::node_declaration, XML_NODE_PROCESSING_INSTRUCTION, L"processinginstruction", nullptr},
    {pugi::node_comment, XML_NODE_COMMENT, L"comment", L"#comment"},
    {pugi::node_document, XML_NODE_DOCUMENT, L"document", L"#document"},
    {pugi::node_doctype, XML_NODE_DOCUMENT_TYPE, L"documenttype", nullptr},
};

// Null for an empty handle as well as for a type without a row in the table, so callers must test
// the result.
const NodeTypeInfo* InfoOf(pugi::xml_node node) {
    for (const auto& info : kNodeTypes)
        if (node && info.type == node.type())
            return &info;
    return nullptr;
}

bool IsBlank(wchar_t c) {
    return c == L' ' || (c >= L'\t' && c <= L'\r');
}

// A decimal whole number with optional blanks around it and an optional sign.
bool ParseInt(std::wstring_view text, int& value) {
    std::size_t i = 0, end = text.size();
    while (i < end && IsBlank(text[i]))
        ++i;
    while (end > i && IsBlank(text[end - 1]))
        --end;
    bool negative = false;
    if (i < end && (text[i] == L'+' || text[i] == L'-'))
        negative = text[i++] == L'-';
    if (i == end)
        return false;
    std::int64_t n = 0;
    for (; i < end; ++i) {
        if (text[i] < L'0' || text[i] > L'9')
            return false;
        n = n * 10 + (text[i] - L'0');
        // Checking after each digit keeps n far from the 64-bit limit however long the text is.
        // The extra 1 lets 2147483648 through for "-2147483648", which is the smallest int;
        // without the minus sign the range check after the loop refuses it. value is written only
        // on success.
        if (n > std::int64_t(std::numeric_limits<int>::max()) + 1)
            return false;
    }
    if (negative)
        n = -n;
    if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max())
        return false;
    value = static_cast<int>(n);
    return true;
}

std::vector<unsigned char> DecodeHex(std::wstring_view hex) {
    // Rounds up so that an odd last digit still has room: three digits give a buffer of two bytes.
    // Empty text gives an empty vector and skips the conversion.
    std::vector<unsigned char> bytes((hex.size() + 1) / 2);
    if (!bytes.empty())
        HexToBytes(hex, bytes.data());
    return bytes;
}

} // namespace

XMLNode::XMLNode(XMLDocument* document, const std::wstring& name, int kind)
    : m_strName(name), m_strTypeName(GetNodeTypeName(kind)), m_nType(kind), m_pDocument(document) {}

XMLNode::~XMLNode() {
    // Take the subtree down level by level: deep documents must not exhaust the stack.
    std::vector<std::unique_ptr<XMLNode>> pending = std::move(m_arrChildren);
    while (!pending.empty()) {
        std::unique_ptr<XMLNode> node = std::move(pending.back());
        pending.pop_back();
        for (auto& child : node->m_arrChildren)
            pending.push_back(std::move(child));
        // The grandchildren have moved to pending, so when node dies at the end of this pass its
        // own destructor finds no children and does not recurse. The parser's nodes stay untouched
        // here; removing them is the work of DestroyChildren.
        node->m_arrChildren.clear();
    }
}

// Uses the constructor's numbering, which is not that of XML_NODE_*: a comment is made as kind 6
// and reports 8 once attached, and 7 means text here but a processing instruction there.
std::wstring XMLNode::GetNodeTypeName(int kind) {
    switch (kind) {
    case 1:
        return L"element";
    case 4:
        return L"CDATA";
    case 5:
        return L"ProcessingInstruction";
    case 6:
        return L"comment";
    case 7:
        return L"text";
    default:
        return L"None";
    }
}

int XMLNode::GetNodeType() const {
    if (!m_pDomNode)
        return m_nType;
    const NodeTypeInfo* info = InfoOf(m_pDomNode);
    return info ? info->kind : 0;
}

std::wstring XMLNode::GetNodeTypeString() const {
    const NodeTypeInfo* info = InfoOf(m_pDomNode);
    return info ? info->typeString : L"";
}

// Replaces the constructor's name and kind with those of the parser node; an empty handle leaves
// them as they were. The handle has to be stored first because GetNodeTypeString reads it.
void XMLNode::AttachDomNode(pugi::xml_node node) {
    m_pDomNode = node;
    if (!node)
        return;
    const NodeTypeInfo* info = InfoOf(node);
    m_strTypeName = GetNodeTypeString();
    m_nType = info ? info->kind : 0;
    m_strName = info && info->fixedName ? info->fixedName : FromUtf8(node.name());
}

// Reads m_nType as the constructor set it, so it must run before AttachDomNode, which turns a
// comment's 6 into 8. An empty result tells the caller that nothing was added to the parser's
// tree.
pugi::xml_node XMLNode::CreateDomNode(pugi::xml_node parent, const std::wstring& name) {
    if (!parent)
        return {};
    switch (m_nType) {
    case 1:
        if (!IsValidXmlName(name))
            return {};
        return parent.append_child(ToUtf8(name).c_str());
    case 4:
        return parent.append_child(pugi::node_cdata);
    case 6:
        return parent.append_child(pugi::node_comment);
    default: // a processing instruction needs a target; text is not made this way
        return {};
    }
}

// Works through an explicit stack instead of recursion, so depth costs heap and not call stack.
// Expects a node without child wrappers, since it appends and would otherwise wrap the same parser
// nodes twice.
void XMLNode::BuildTree() {
    std::vector<XMLNode*> pending{this};
    while (!pending.empty()) {
        XMLNode* node = pending.back();
        pending.pop_back();
        for (pugi::xml_node dom : node->m_pDomNode.children()) {
            // The empty name and kind 1 are only placeholders that AttachDomNode overwrites on the
            // next line.
            auto child = std::make_unique<XMLNode>(m_pDocument, std::wstring(), 1);
            child->AttachDomNode(dom);
            // The raw pointer stays valid after the move below and when the vector grows, because
            // the node itself lives on the heap. The stack visits later siblings first, but each
            // node's whole child list is filled in one pass, so document order holds.
            if (dom.first_child())
                pending.push_back(child.get());
            node->m_arrChildren.push_back(std::move(child));
        }
    }
}

XMLNode* XMLNode::GetChild(int index) const {
    if (index < 0 || index >= GetChildCount())
        return nullptr;
    return m_arrChildren[static_cast<std::size_t>(index)].get();
}

// Compares the cached names, so "#text" or "#comment" finds the first child of that type, and of
// several matches the earliest in the list wins.
XMLNode* XMLNode::FindChild(const std::wstring& name) const {
    for (const auto& child : m_arrChildren)
        if (EqualsNoCaseAscii(child->GetName(), name))
            return child.get();
    return nullptr;
}

XMLNode* XMLNode::AddChild(const std::wstring& name, int kind) {
    auto child = std::make_unique<XMLNode>(m_pDocument, name, kind);
    pugi::xml_node dom = child->CreateDomNode(m_pDomNode, name);
    // Nothing has joined m_arrChildren yet, so a refused kind, name or parent leaves both trees as
    // they were and the new wrapper is simply freed.
    if (!dom)
        return nullptr;
    child->AttachDomNode(dom);
    m_arrChildren.push_back(std::move(child));
    return m_arrChildren.back().get();
}

void XMLNode::DestroyChildren() {
    while (!m_arrChildren.empty()) {
        // The parser node goes first, while the wrapper still holds the handle that identifies it.
        // Without a parser node of its own, this node drops only wrappers.
        if (m_pDomNode)
            m_pDomNode.remove_child(m_arrChildren.back()->m_pDomNode);
        m_arrChildren.pop_back();
    }
}

void XMLNode::RemoveChildren() {
    DestroyChildren();
}

void XMLNode::SetName(const std::wstring& name) {
    if (EqualsNoCaseAscii(name, m_strName))
        return;
    if (!m_pDomNode) {
        m_strName = name;
        return;
    }
    // Other node types keep their names, and an invalid name is refused before either copy
    // changes, so m_strName and the parser's name stay equal.
    if (m_pDomNode.type() != pugi::node_element || !IsValidXmlName(name))
        return;
    m_pDomNode.set_name(ToUtf8(name).c_str());
    m_strName = name;
}

// The exact spelling wins over order: with "Id" and "id" both present, "id" finds the second,
// while "ID" has no exact match and gets the first. An empty handle has a type other than element,
// so an unattached node has no attributes here. Neither has an XML declaration, although
// GetAttributeCount and GetAttributeAt do walk its attributes.
pugi::xml_attribute XMLNode::FindAttributeNode(const std::wstring& name) const {
    if (m_pDomNode.type() != pugi::node_element)
        return {};
    std::string utf8 = ToUtf8(name);
    if (pugi::xml_attribute exact = m_pDomNode.attribute(utf8.c_str()))
        return exact;
    for (pugi::xml_attribute attribute : m_pDomNode.attributes())
        if (EqualsNoCaseAscii(FromUtf8(attribute.name()), name))
            return attribute;
    return {};
}

std::wstring XMLNode::GetAttribute(const std::wstring& name, const std::wstring& defaultValue) const {
    pugi::xml_attribute attribute = FindAttributeNode(name);
    return attribute ? FromUtf8(attribute.value()) : defaultValue;
}

int XMLNode::GetAttributeInt(const std::wstring& name, int defaultValue) const {
    pugi::xml_attribute attribute = FindAttributeNode(name);
    int value = defaultValue;
    if (!attribute || !ParseInt(FromUtf8(attribute.value()), value))
        return defaultValue;
    return value;
}

int XMLNode::GetAttributeCount() const {
    int count = 0;
    for ([[maybe_unused]] pugi::xml_attribute attribute : m_pDomNode.attributes())
        ++count;
    return count;
}

bool XMLNode::GetAttributeAt(int index, std::wstring& name, std::wstring& value) const {
    if (index < 0)
        return false;
    for (pugi::xml_attribute attribute : m_pDomNode.attributes()) {
        // index counts down to the wanted attribute: for 2 the test sees 2, 1 and 0 and stops at
        // the third. A negative index is refused beforehand because it would only move away from
        // 0.
        if (index-- == 0) {
            name = FromUtf8(attribute.name());
            value = FromUtf8(attribute.value());
            return true;
        }
    }
    return false;
}

void XMLNode::SetAttribute(const std::wstring& name, const std::wstring& value) {
    if (m_pDomNode.type() != pugi::node_element)
        return;
    std::string utf8 = ToUtf8(value);
    if (pugi::xml_attribute attribute = FindAttributeNode(name)) {
        attribute.set_value(utf8.c_str());
        return;
    }
    // Checked only for a new attribute, so one that came with the file can still be changed even
    // if IsValidXmlName would refuse its name.
    if (!IsValidXmlName(name))
        return;
    m_pDomNode.append_attribute(ToUtf8(name).c_str()).set_value(utf8.c_str());
}

void XMLNode::SetAttributeInt(const std::wstring& name, int value) {
    SetAttribute(name, std::to_wstring(value));
}

void XMLNode::SetAttributeIfChanged(const std::wstring& name, const std::wstring& value,
                                    const std::wstring& defaultValue) {
    // When value equals the default, an attribute that is already there keeps its old value.
    if (value != defaultValue)
        SetAttribute(name, value);
}

void XMLNode::SetAttributeIntIfChanged(const std::wstring& name, int value, int defaultValue) {
    if (value != defaultValue)
        SetAttributeInt(name, value);
}

void XMLNode::RemoveAttribute(const std::wstring& name) {
    if (pugi::xml_attribute attribute = FindAttributeNode(name))
        m_pDomNode.remove_attribute(attribute);
}

void XMLNode::RemoveAttributes() {
    // Leaves the attributes of an XML declaration, such as its encoding, in place.
    if (m_pDomNode.type() != pugi::node_element)
        return;
    while (pugi::xml_attribute last = m_pDomNode.last_attribute())
        m_pDomNode.remove_attribute(last);
}

bool XMLNode::GetAttributeRect(const std::wstring& name, RECT& rect) const {
    std::wstring text = GetAttribute(name, L"");
    if (text.empty())
        return false;
    CArchive archive(DecodeHex(text));
    RECT read;
    // The order has to match SetAttributeRect, as the bytes carry no field names. The values go
    // into a local first, so rect is not half filled when the archive runs out.
    archive >> read.left >> read.top >> read.right >> read.bottom;
    if (archive.IsFailed())
        return false;
    rect = read;
    return true;
}

// Each field gives eight digits, lowest byte first: left 1, top 2, right 3, bottom 4 becomes
// "01000000020000000300000004000000".
void XMLNode::SetAttributeRect(const std::wstring& name, const RECT& rect) {
    CArchive archive;
    archive << rect.left << rect.top << rect.right << rect.bottom;
    std::wstring hex;
    BytesToHex(archive.GetBytes().data(), static_cast<int>(archive.GetBytes().size()), hex);
    SetAttribute(name, hex);
}

bool XMLNode::GetAttributeObject(const std::wstring& name, ISerializable& object) const {
    std::wstring text = GetAttribute(name, L"");
    if (text.empty())
        return false;
    try {
        CArchive archive(DecodeHex(text));
        // The same Serialize loads here and stores in SetAttributeObject; how the archive was
        // constructed decides the direction. It works on object directly, so a false result can
        // leave object partly read.
        object.Serialize(archive);
        return !archive.IsFailed();
    } catch (const std::exception&) {
        return false;
    }
}

bool XMLNode::SetAttributeObject(const std::wstring& name, ISerializable& object) {
    try {
        CArchive archive;
        object.Serialize(archive);
        const auto& bytes = archive.GetBytes();
        // Tested before SetAttribute, so a failed or empty archive leaves an existing attribute
        // unchanged.
        if (archive.IsFailed() || bytes.empty())
            return false;
        std::wstring hex;
        BytesToHex(bytes.data(), static_cast<int>(bytes.size()), hex);
        SetAttribute(name, hex);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool XMLNode::GetAttributeBytes(const std::wstring& name, std::vector<unsigned char>& buffer) const {
    std::wstring text = GetAttribute(name, L"");
    // Cuts an odd last digit before decoding: five digits become 5 / 2 * 2 = 4 and give two bytes.
    buffer = DecodeHex(std::wstring_view(text).substr(0, text.size() / 2 * 2));
    return true;
}

bool XMLNode::SetAttributeBytes(const std::wstring& name, const unsigned char* buffer, std::size_t length) {
    // The upper limit is there because BytesToHex takes its length as an int.
    if (name.empty() || !buffer || length == 0 || length > std::size_t(std::numeric_limits<int>::max()))
        return false;
    std::wstring hex;
    BytesToHex(buffer, static_cast<int>(length), hex);
    SetAttributeIfChanged(name, hex, L"");
    return true;
}

void XMLNode::CopyFrom(const XMLNode& source, bool keepName) {
    if (!m_pDomNode || !source.m_pDomNode || &source == this)
        return;
    if (!keepName)
        SetName(source.GetName());
    // Attributes of the same name are overwritten and the target's others remain, so this merges
    // instead of replacing.
    for (pugi::xml_attribute attribute : source.m_pDomNode.attributes())
        SetAttribute(FromUtf8(attribute.name()), FromUtf8(attribute.value()));
    if (m_pDomNode.type() != pugi::node_element) {
        m_pDomNode.set_value(source.m_pDomNode.value());
        return;
    }
    // Copies of the children carry their own text, so the text is not copied a second time.
    std::size_t first = m_arrChildren.size();
    for (pugi::xml_node child : source.m_pDomNode.children()) {
        pugi::xml_node copy = m_pDomNode.append_copy(child);
        if (!copy)
            continue;
        auto node = std::make_unique<XMLNode>(m_pDocument, std::wstring(), 1);
        node->AttachDomNode(copy);
        m_arrChildren.push_back(std::move(node));
    }
    // Only the new wrappers need their subtrees built: with two children before and three copied,
    // first is 2 and indexes 2 to 4 are done. The older ones already have theirs.
    for (std::size_t i = first; i < m_arrChildren.size(); ++i)
        m_arrChildren[i]->BuildTree();
}
