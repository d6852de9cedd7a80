#pragma once
// Mix-in of the elements that carry OBJE, NOTE and SOUR sub-structures: the attachments in the
// order they were added, and one list per kind.

#include "gedcom/model/GEDCOMElement.h"

namespace GEDCOMParser {

class Attachment;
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

    ElementListPtr<Attachment> GetAttachments() const { return m_pAttachments; }
    ElementListPtr<MultimediaLink> GetMultimediaLinks() const { return m_pMultimediaLinks; }
    ElementListPtr<NoteStructure> GetNoteStructures() const { return m_pNoteStructures; }
    ElementListPtr<SourceCitation> GetSourceCitations() const { return m_pSourceCitations; }

protected:
    // Moves the nested elements that only this element holds into pending, leaving this
    // element's lists empty; an element with further nesting parts adds them.
    virtual void MoveNestedInto(std::vector<std::shared_ptr<AttachmentManager>>& pending);
    // Releases the elements of pending one after the other, unnesting each before it dies.
    static void ReleaseNested(std::vector<std::shared_ptr<AttachmentManager>>& pending);

private:
    void MoveListsInto(std::vector<std::shared_ptr<AttachmentManager>>& pending);

    ElementListPtr<Attachment> m_pAttachments;
    ElementListPtr<MultimediaLink> m_pMultimediaLinks;
    ElementListPtr<NoteStructure> m_pNoteStructures;
    ElementListPtr<SourceCitation> m_pSourceCitations;
};

} // namespace GEDCOMParser
