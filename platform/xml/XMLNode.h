#pragma once
// One node of an XMLDocument's tree: wraps the parser's node at the same place, finds children
// and attributes by name without regard to the case of ASCII letters (an exact match first,
// then the first in document order), and reads and writes attributes as texts, whole numbers,
// rectangles, archived objects and byte buffers.

#include <memory>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "platform/xml/Rect.h"

class XMLDocument;
class ISerializable;

// Node kinds given to AddChild and reported by GetNodeType once a node wraps a parser node.
enum : int {
    XML_NODE_ELEMENT = 1,
    XML_NODE_TEXT = 3,
    XML_NODE_CDATA = 4,
    XML_NODE_PROCESSING_INSTRUCTION = 7,
    XML_NODE_COMMENT = 8,
    XML_NODE_DOCUMENT = 9,
    XML_NODE_DOCUMENT_TYPE = 10,
};

class XMLNode {
public:
    // A node without children and without parser node; kind as for AddChild.
    XMLNode(XMLDocument* document, const std::wstring& name, int kind);
    ~XMLNode();
    XMLNode(const XMLNode&) = delete;
    XMLNode& operator=(const XMLNode&) = delete;

    // The element's tag name; "#text", "#comment", "#cdata-section" or the target for the
    // other kinds.
    std::wstring GetName() const { return m_strName; }
    // Renames an element; a name that differs only in letter case, or is no valid XML name,
    // changes nothing.
    void SetName(const std::wstring& name);

    // Child nodes of every kind (elements, text, CDATA, comments, processing instructions).
    int GetChildCount() const { return static_cast<int>(m_arrChildren.size()); }
    // Null when index is out of range.
    XMLNode* GetChild(int index) const;
    // The first child whose name equals name without regard to ASCII case; never creates one.
    XMLNode* FindChild(const std::wstring& name) const;
    // A new last child: kind 1 an element named name, 4 an empty CDATA section, 6 an empty
    // comment. Null for any other kind, an invalid element name, or a node that takes no children.
    XMLNode* AddChild(const std::wstring& name, int kind);
    // Removes every child with everything below it.
    void RemoveChildren();

    // The attribute's value; defaultValue when there is no such attribute (an empty value is
    // returned as it is).
    std::wstring GetAttribute(const std::wstring& name, const std::wstring& defaultValue) const;
    // The value as a decimal whole number (blanks around it and a sign allowed); defaultValue
    // when the attribute is missing or holds anything else or a number beyond the int range.
    int GetAttributeInt(const std::wstring& name, int defaultValue) const;
    int GetAttributeCount() const;
    // The found attribute gets the value and keeps its own spelling; without one, an attribute
    // with this name is added last. Only elements take attributes; an invalid name is not added.
    void SetAttribute(const std::wstring& name, const std::wstring& value);
    void SetAttributeText(const std::wstring& name, const std::wstring& value) { SetAttribute(name, value); }
    void SetAttributeInt(const std::wstring& name, int value);
    // Writes only when value differs from defaultValue (letter case counts); never removes.
    void SetAttributeIfChanged(const std::wstring& name, const std::wstring& value,
                               const std::wstring& defaultValue);
    void SetAttributeIntIfChanged(const std::wstring& name, int value, int defaultValue);
    void RemoveAttribute(const std::wstring& name);
    void RemoveAttributes();

    // A rectangle as the 32 hexadecimal digits of its 16 little-endian bytes; reading fails
    // and leaves rect when the attribute is missing or holds fewer than 16 bytes.
    bool GetAttributeRect(const std::wstring& name, RECT& rect) const;
    void SetAttributeRect(const std::wstring& name, const RECT& rect);
    // An object as the hexadecimal digits of what its Serialize stores. Setting fails when it
    // stores nothing; getting fails when the attribute is missing or the object reads past it.
    bool GetAttributeObject(const std::wstring& name, ISerializable& object) const;
    bool SetAttributeObject(const std::wstring& name, ISerializable& object);
    // Bytes as two upper-case hexadecimal digits each. Reading a missing attribute gives true
    // and no bytes; an odd last digit is not used.
    bool GetAttributeBytes(const std::wstring& name, std::vector<unsigned char>& buffer) const;
    // False when name is empty, buffer null or length 0.
    bool SetAttributeBytes(const std::wstring& name, const unsigned char* buffer, std::size_t length);

    // The name and value of the attribute at index; false, leaving both, when there is none.
    bool GetAttributeAt(int index, std::wstring& name, std::wstring& value) const;
    // The kind of the wrapped parser node (XML_NODE_*), else the kind the node was made with.
    int GetNodeType() const;
    // "element", "text", "cdatasection", "comment", "processinginstruction" ...; empty
    // without a parser node.
    std::wstring GetNodeTypeString() const;
    // The name of a kind given to the constructor.
    static std::wstring GetNodeTypeName(int kind);
    // Copies source's attributes (by SetAttribute) and appends copies of all its children;
    // unless keepName, an element also takes source's name. Only between nodes that wrap
    // parser nodes.
    void CopyFrom(const XMLNode& source, bool keepName);

    XMLDocument* GetDocument() const { return m_pDocument; }
    pugi::xml_node GetDomNode() const { return m_pDomNode; }

private:
    friend class XMLDocument;

    void AttachDomNode(pugi::xml_node node);
    // Makes the parser node for this node's kind as the last child of parent.
    pugi::xml_node CreateDomNode(pugi::xml_node parent, const std::wstring& name);
    pugi::xml_attribute FindAttributeNode(const std::wstring& name) const;
    // Wraps every parser node below this node's parser node, in document order.
    void BuildTree();
    void DestroyChildren();

    std::wstring m_strName;
    std::vector<std::unique_ptr<XMLNode>> m_arrChildren;
    pugi::xml_node m_pDomNode;
    std::wstring m_strTypeName;
    int m_nType;
    XMLDocument* m_pDocument;
};
