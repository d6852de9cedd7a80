/*
 * Checks how elements of the record model hold their notes, source citations and media links, and
 * how these are released. Each Add call puts an element into the list of its kind and returns it,
 * so that a test can go on nesting from there. Ownership runs down from the owner through shared
 * pointers: letting go of the owner frees what nobody else holds, however deep it lies, and leaves
 * the rest whole.
 */
#include <gtest/gtest.h>

#include "gedcom/model/MultimediaLink.h"
#include "gedcom/model/NoteRecord.h"
#include "gedcom/model/NoteStructure.h"
#include "gedcom/model/Place.h"
#include "gedcom/model/SourceCitation.h"

using namespace GEDCOMParser;

// An Add call with an argument stores and returns that very element; one without makes an empty
// element.
TEST(AttachmentManager, AddsGivenOrNewElementsToTheirListInTheOrderAdded) {
    NoteRecord record(L"@N1@");
    auto note = record.AddNoteStructure();
    ASSERT_TRUE(note);
    EXPECT_TRUE(note->GetText().empty());
    auto citation = std::make_shared<SourceCitation>();
    EXPECT_EQ(record.AddSourceCitation(citation), citation);
    auto link = record.AddMultimediaLink();
    auto second = record.AddNoteStructure();

    EXPECT_EQ(*record.GetNoteStructures(), (ElementList<NoteStructure>{note, second}));
    ASSERT_EQ(record.GetSourceCitations()->size(), 1u);
    EXPECT_EQ(record.GetSourceCitations()->front(), citation);
    ASSERT_EQ(record.GetMultimediaLinks()->size(), 1u);
    EXPECT_EQ(record.GetMultimediaLinks()->front(), link);
}

TEST(AttachmentManager, ElementsWithoutAttachmentsHandOutEmptyListsThatStayApart) {
    Place first;
    Place second;
    // The lists are asked for while both places are still empty. If they shared one list, the note
    // added to the first below would show up in the second.
    for (const AttachmentManager* element :
         {static_cast<AttachmentManager*>(&first), static_cast<AttachmentManager*>(&second)}) {
        EXPECT_TRUE(element->GetMultimediaLinks()->empty());
        EXPECT_TRUE(element->GetNoteStructures()->empty());
        EXPECT_TRUE(element->GetSourceCitations()->empty());
    }
    auto note = first.AddNoteStructure();
    ASSERT_EQ(first.GetNoteStructures()->size(), 1u);
    EXPECT_EQ(first.GetNoteStructures()->front(), note);
    EXPECT_FALSE(first.HasNoAttachments());
    EXPECT_TRUE(second.GetNoteStructures()->empty());
    EXPECT_TRUE(second.HasNoAttachments());
}

// A file can nest notes, citations and media (with places) as deep as it likes; releasing such a
// chain must not recurse once per level.
TEST(AttachmentManager, ReleasesDeeplyNestedAttachmentsWithoutRecursion) {
    // Each round of four levels nests a citation, a media link, its place and a note. The last
    // level, 39999, leaves remainder 3, so the note watched by the weak pointer is the innermost
    // element.
    constexpr int kDepth = 40000;
    auto root = std::make_shared<NoteRecord>(L"@N1@");
    std::weak_ptr<NoteStructure> deepest;
    AttachmentManager* current = root.get();
    for (int level = 0; level < kDepth; ++level) {
        switch (level % 4) {
        case 0:
            // Only a raw pointer is kept: the returned shared pointer ends with this statement,
            // and the parent keeps the element alive.
            current = current->AddSourceCitation().get();
            break;
        case 1:
            current = current->AddMultimediaLink().get();
            break;
        case 2:
            // The cast holds because the level before, with remainder 1, has just made a media
            // link.
            current = static_cast<MultimediaLink*>(current)->SetPlace().get();
            break;
        default: {
            auto note = current->AddNoteStructure();
            deepest = note;
            current = note.get();
            break;
        }
        }
    }
    // Without this check the test would also pass if the chain had never held its last note.
    ASSERT_FALSE(deepest.expired());
    root.reset();
    EXPECT_TRUE(deepest.expired());
}

TEST(AttachmentManager, ElementsHeldElsewhereOutliveTheirOwner) {
    auto note = std::make_shared<NoteStructure>();
    auto citation = note->AddSourceCitation();
    auto inner = citation->AddNoteStructure();
    auto list = note->GetSourceCitations();
    // After the reset of inner, only the citation still holds the inner note, so the weak pointer
    // tells whether releasing the owner has taken the citation apart.
    std::weak_ptr<NoteStructure> innerWeak = inner;
    inner.reset();
    note.reset();
    // The list holder kept by the caller still holds the citation with its own note.
    ASSERT_EQ(list->size(), 1u);
    EXPECT_EQ(list->front(), citation);
    EXPECT_FALSE(innerWeak.expired());
    EXPECT_EQ(citation->GetNoteStructures()->size(), 1u);
}
