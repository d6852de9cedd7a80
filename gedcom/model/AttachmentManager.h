#pragma once
// Mix-in of the elements that carry OBJE, NOTE and SOUR sub-structures: one list per kind, each in
// the order added.

#include "gedcom/model/GEDCOMElement.h"

namespace GEDCOMParser {

class MultimediaLink;
class NoteStructure;
class SourceCitation;

class AttachmentManager {
public:
    AttachmentManager();
    // Attachments nest into each other without limit (a note cites a source that holds a note
    // ...), so the nested elements are released one after the other, not by recursion.
    virtual ~AttachmentManager();

    // Each appends the given element, or a new one from the factory when none is given, to its
    // own list and to the list of all attachments, and returns it.
    std::shared_ptr<MultimediaLink> AddMultimediaLink(std::shared_ptr<MultimediaLink> link = nullptr);
    std::shared_ptr<NoteStructure> AddNoteStructure(std::shared_ptr<NoteStructure> note = nullptr);
    std::shared_ptr<SourceCitation> AddSourceCitation(std::shared_ptr<SourceCitation> citation = nullptr);

    // The lists are read-only here; the Add functions change them. An element without
    // attachments has no lists of its own (most elements have none) and hands out a shared empty
    // one, which its first attachment does not change: ask again after adding.
    ConstElementListPtr<MultimediaLink> GetMultimediaLinks() const {
        return ListOfBlockOrEmpty(m_pLists, &Lists::multimediaLinks);
    }
    ConstElementListPtr<NoteStructure> GetNoteStructures() const {
        return ListOfBlockOrEmpty(m_pLists, &Lists::noteStructures);
    }
    ConstElementListPtr<SourceCitation> GetSourceCitations() const {
        return ListOfBlockOrEmpty(m_pLists, &Lists::sourceCitations);
    }
    // Whether the element has no multimedia link, note or source citation, read in place.
    bool HasNoAttachments() const {
        return !m_pLists || (m_pLists->multimediaLinks.empty() && m_pLists->noteStructures.empty() &&
                             m_pLists->sourceCitations.empty());
    }
    // Frees every attachment: the lists are empty again (a list a caller still holds stays
    // with that caller).
    void ReleaseAttachments() { m_pLists.reset(); }

protected:
    // Moves the nested elements that only this element holds into pending, leaving this
    // element's lists empty; an element with further nesting parts adds them.
    virtual void MoveNestedInto(std::vector<std::shared_ptr<AttachmentManager>>& pending);
    // Releases the elements of pending one after the other, unnesting each before it dies.
    static void ReleaseNested(std::vector<std::shared_ptr<AttachmentManager>>& pending);

private:
    void MoveListsInto(std::vector<std::shared_ptr<AttachmentManager>>& pending);

    // The attachments of each kind, in the order read, in one allocation.
    struct Lists {
        ElementList<MultimediaLink> multimediaLinks;
        ElementList<NoteStructure> noteStructures;
        ElementList<SourceCitation> sourceCitations;
    };
    Lists& MakeLists();

    std::shared_ptr<Lists> m_pLists;
};

} // namespace GEDCOMParser
