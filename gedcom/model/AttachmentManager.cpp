/*
 * Adds attachments to an element and tears nested ones down without deep recursion. The Add
 * functions make the block of lists on first use. The destructor moves the lists' elements into a
 * pending vector, and ReleaseNested works through it, each element adding its own nested ones
 * before it dies.
 */
#include "gedcom/model/AttachmentManager.h"

#include "gedcom/model/Attachment.h"
#include "gedcom/model/GEDCOMFactory.h"
#include "gedcom/model/MultimediaLink.h"
#include "gedcom/model/NoteStructure.h"
#include "gedcom/model/SourceCitation.h"
#include "platform/core/IsolatedAllocator.h"

namespace GEDCOMParser {

namespace {

// Moves the elements of a list into pending and empties the list.
template <class T>
void MoveList(ElementList<T>& list, std::vector<std::shared_ptr<AttachmentManager>>& pending) {
    for (auto& element : list) {
        // Moving instead of copying keeps the use count at one for an element nobody else holds,
        // which ReleaseNested tests. A failed cast puts a null in pending, which is skipped there.
        if constexpr (std::is_base_of_v<AttachmentManager, T>)
            pending.push_back(std::move(element));
        else
            pending.push_back(std::dynamic_pointer_cast<AttachmentManager>(std::move(element)));
    }
    list.clear();
}

} // namespace

AttachmentManager::AttachmentManager() = default;

AttachmentManager::Lists& AttachmentManager::MakeLists() {
    // An import frees a person's lists once they are linked (see IsolatedAllocator.h).
    if (!m_pLists)
        m_pLists = std::allocate_shared<Lists>(IsolatedAllocator<Lists>());
    return *m_pLists;
}

AttachmentManager::~AttachmentManager() {
    std::vector<std::shared_ptr<AttachmentManager>> pending;
    // Not the virtual MoveNestedInto: during destruction it would no longer reach an override in a
    // derived class.
    MoveListsInto(pending);
    ReleaseNested(pending);
}

void AttachmentManager::MoveListsInto(std::vector<std::shared_ptr<AttachmentManager>>& pending) {
    // Lists that a caller still holds stay as they are.
    if (!m_pLists || m_pLists.use_count() != 1)
        return;
    // The count is of the whole block, so a caller holding it keeps all three lists filled.
    MoveList(m_pLists->multimediaLinks, pending);
    MoveList(m_pLists->noteStructures, pending);
    MoveList(m_pLists->sourceCitations, pending);
}

void AttachmentManager::MoveNestedInto(std::vector<std::shared_ptr<AttachmentManager>>& pending) {
    MoveListsInto(pending);
}

void AttachmentManager::ReleaseNested(std::vector<std::shared_ptr<AttachmentManager>>& pending) {
    while (!pending.empty()) {
        // Taken off before its nested elements are pushed, since pushing may reallocate pending.
        // For a note holding a source that holds a note, pending goes from the source to the inner
        // note, then empty.
        std::shared_ptr<AttachmentManager> element = std::move(pending.back());
        pending.pop_back();
        // The last holder empties the element first, so that its destruction stays shallow.
        if (element && element.use_count() == 1)
            element->MoveNestedInto(pending);
    }
}

std::shared_ptr<MultimediaLink> AttachmentManager::AddMultimediaLink(std::shared_ptr<MultimediaLink> link) {
    link = GivenOrNew(std::move(link), &GEDCOMFactory::CreateMultimediaLink);
    Lists& lists = MakeLists();
    // The list and the caller share the link; one added twice is listed twice.
    lists.multimediaLinks.push_back(link);
    return link;
}

std::shared_ptr<NoteStructure> AttachmentManager::AddNoteStructure(std::shared_ptr<NoteStructure> note) {
    note = GivenOrNew(std::move(note), &GEDCOMFactory::CreateNoteStructure);
    Lists& lists = MakeLists();
    lists.noteStructures.push_back(note);
    return note;
}

std::shared_ptr<SourceCitation>
AttachmentManager::AddSourceCitation(std::shared_ptr<SourceCitation> citation) {
    citation = GivenOrNew(std::move(citation), &GEDCOMFactory::CreateSourceCitation);
    Lists& lists = MakeLists();
    lists.sourceCitations.push_back(citation);
    return citation;
}

} // namespace GEDCOMParser
