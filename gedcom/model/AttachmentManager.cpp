#include "gedcom/model/AttachmentManager.h"

#include "gedcom/model/Attachment.h"
#include "gedcom/model/GEDCOMFactory.h"
#include "gedcom/model/MultimediaLink.h"
#include "gedcom/model/NoteStructure.h"
#include "gedcom/model/SourceCitation.h"

namespace GEDCOMParser {

namespace {

// Moves the elements of a list that nobody else holds into pending and empties the list.
template <class T>
void MoveList(const ElementListPtr<T>& list, std::vector<std::shared_ptr<AttachmentManager>>& pending) {
    if (!list || list.use_count() != 1)
        return;
    for (auto& element : *list) {
        if constexpr (std::is_base_of_v<AttachmentManager, T>)
            pending.push_back(std::move(element));
        else
            pending.push_back(std::dynamic_pointer_cast<AttachmentManager>(std::move(element)));
    }
    list->clear();
}

} // namespace

AttachmentManager::AttachmentManager()
    : m_pAttachments(std::make_shared<ElementList<Attachment>>()),
      m_pMultimediaLinks(std::make_shared<ElementList<MultimediaLink>>()),
      m_pNoteStructures(std::make_shared<ElementList<NoteStructure>>()),
      m_pSourceCitations(std::make_shared<ElementList<SourceCitation>>()) {}

AttachmentManager::~AttachmentManager() {
    std::vector<std::shared_ptr<AttachmentManager>> pending;
    MoveListsInto(pending);
    ReleaseNested(pending);
}

void AttachmentManager::MoveListsInto(std::vector<std::shared_ptr<AttachmentManager>>& pending) {
    MoveList(m_pAttachments, pending);
    MoveList(m_pMultimediaLinks, pending);
    MoveList(m_pNoteStructures, pending);
    MoveList(m_pSourceCitations, pending);
}

void AttachmentManager::MoveNestedInto(std::vector<std::shared_ptr<AttachmentManager>>& pending) {
    MoveListsInto(pending);
}

void AttachmentManager::ReleaseNested(std::vector<std::shared_ptr<AttachmentManager>>& pending) {
    while (!pending.empty()) {
        std::shared_ptr<AttachmentManager> element = std::move(pending.back());
        pending.pop_back();
        // The last holder empties the element first, so that its destruction stays shallow.
        if (element && element.use_count() == 1)
            element->MoveNestedInto(pending);
    }
}

std::shared_ptr<MultimediaLink> AttachmentManager::AddMultimediaLink(std::shared_ptr<MultimediaLink> link) {
    link = GivenOrNew(std::move(link), &GEDCOMFactory::CreateMultimediaLink);
    m_pMultimediaLinks->push_back(link);
    m_pAttachments->push_back(link);
    return link;
}

std::shared_ptr<NoteStructure> AttachmentManager::AddNoteStructure(std::shared_ptr<NoteStructure> note) {
    note = GivenOrNew(std::move(note), &GEDCOMFactory::CreateNoteStructure);
    m_pNoteStructures->push_back(note);
    m_pAttachments->push_back(note);
    return note;
}

std::shared_ptr<SourceCitation>
AttachmentManager::AddSourceCitation(std::shared_ptr<SourceCitation> citation) {
    citation = GivenOrNew(std::move(citation), &GEDCOMFactory::CreateSourceCitation);
    m_pSourceCitations->push_back(citation);
    m_pAttachments->push_back(citation);
    return citation;
}

} // namespace GEDCOMParser
