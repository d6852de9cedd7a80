#pragma once
// Base of every element of the GEDCOM object model: the program's own identifier text and the
// family-model record an element was made from.

#include "gedcom/model/CompactText.h"

#include <iosfwd>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

class IWaitWindow;

namespace GEDCOMParser {

class GEDCOMVisitor;

// A list of elements, held by its owner through a shared pointer. Getters hand out the holder,
// changeable (callers change the owner's list in place) or read-only (ConstElementListPtr: the
// owner's Add functions change it).
template <class T> using ElementList = std::vector<std::shared_ptr<T>>;
template <class T> using ElementListPtr = std::shared_ptr<ElementList<T>>;
template <class T> using ConstElementListPtr = std::shared_ptr<const ElementList<T>>;
// One list of a block of lists that an owner makes in a single allocation: the holder handed out
// keeps the whole block alive, like a holder of a list of its own would.
template <class Block, class List>
auto ListOfBlock(const std::shared_ptr<Block>& block, List std::remove_const_t<Block>::*list) {
    using Held = std::conditional_t<std::is_const_v<Block>, const List, List>;
    return std::shared_ptr<Held>(block, &((*block).*list));
}
// The one empty value of a kind that elements without a value of their own hand out.
template <class T> const std::shared_ptr<const T>& SharedEmpty() {
    static const std::shared_ptr<const T> kEmpty = std::make_shared<const T>();
    return kEmpty;
}
// A read-only list of a block made on demand: the shared empty one while there is no block.
template <class Block, class List>
std::shared_ptr<const List> ListOfBlockOrEmpty(const std::shared_ptr<Block>& block, List Block::*list) {
    return ListOfBlock<const Block>(block ? block : SharedEmpty<Block>(), list);
}
// A document's records of one kind by xref, walked in ordinal key order. The xrefs are kept
// compact (a usual one in the map's node itself) and looked up with wide texts as well.
template <class T> using RecordMap = std::map<CompactText, std::shared_ptr<T>, CompactTextOrder>;
template <class T> using RecordMapPtr = std::shared_ptr<RecordMap<T>>;
using TextList = std::vector<std::wstring>;
using TextListPtr = std::shared_ptr<TextList>;
using ConstTextListPtr = std::shared_ptr<const TextList>;

// The number a text of the model begins with, as StringToInt reads it.
int NumberOfText(const CompactText& text);

class GEDCOMElement {
public:
    virtual ~GEDCOMElement() = default;

    // The form the writer calls with its progress window, the output stream and the code page:
    // only the document does anything here (AcceptWithOutput). It is not virtual itself, so that
    // the elements' own Accept below hides no virtual function.
    void Accept(GEDCOMVisitor* visitor, IWaitWindow* progress, std::ostream* out, int codePage) {
        AcceptWithOutput(visitor, progress, out, codePage);
    }
    // Calls the visitor's visit operation of the element's own type.
    virtual void Accept(GEDCOMVisitor* visitor) = 0;

    std::wstring GetID() const { return m_strID; }
    const CompactText& GetIDText() const { return m_strID; }
    // The identifier as a number, as StringToInt reads GetID(): read once, when it is set.
    int GetIDNumber() const { return m_nIDNumber; }
    void SetID(CompactText id) {
        m_nIDNumber = NumberOfText(id);
        m_strID = std::move(id);
    }
    // The identifier of that number, as SetID(IntToString(number)) gives it.
    void SetIDNumber(int number) {
        m_strID = CompactText::Decimal(number);
        m_nIDNumber = number;
    }
    int GetFamilyObjectRef() const { return m_nFamilyObjectRef; }
    void SetFamilyObjectRef(int ref) { m_nFamilyObjectRef = ref; }

protected:
    // The form with window and stream; nothing on an ordinary element.
    virtual void AcceptWithOutput(GEDCOMVisitor* visitor, IWaitWindow* progress, std::ostream* out, int codePage);

private:
    CompactText m_strID;
    int m_nFamilyObjectRef = 0;
    // Kept beside the text, where it takes no room of its own: the import reads the
    // identifiers as numbers many times over.
    int m_nIDNumber = 0;
};

} // namespace GEDCOMParser
