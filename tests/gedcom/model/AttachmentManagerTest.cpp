#include <gtest/gtest.h>

#include "gedcom/model/MultimediaLink.h"
#include "gedcom/model/NoteRecord.h"
#include "gedcom/model/NoteStructure.h"
#include "gedcom/model/Place.h"
#include "gedcom/model/SourceCitation.h"

using namespace GEDCOMParser;

TEST(AttachmentManager, AddsGivenOrNewElementsToTheirListAndToAllAttachments) {
    NoteRecord record(L"@N1@");
    auto note = record.AddNoteStructure();
    ASSERT_TRUE(note);
    EXPECT_TRUE(note->GetText().empty());
    auto citation = std::make_shared<SourceCitation>();
    EXPECT_EQ(record.AddSourceCitation(citation), citation);
    auto link = record.AddMultimediaLink();

    ASSERT_EQ(record.GetNoteStructures()->size(), 1u);
    EXPECT_EQ(record.GetNoteStructures()->front(), note);
    EXPECT_EQ(record.GetSourceCitations()->front(), citation);
    EXPECT_EQ(record.GetMultimediaLinks()->front(), link);
    const auto& all = *record.GetAttachments();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(dynamic_cast<NoteStructure*>(all[0].get()), note.get());
    EXPECT_EQ(dynamic_cast<SourceCitation*>(all[1].get()), citation.get());
    EXPECT_EQ(dynamic_cast<MultimediaLink*>(all[2].get()), link.get());
}

TEST(AttachmentManager, ElementsWithoutAttachmentsHandOutEmptyListsThatStayApart) {
    Place first;
    Place second;
    for (const AttachmentManager* element :
         {static_cast<AttachmentManager*>(&first), static_cast<AttachmentManager*>(&second)}) {
        EXPECT_TRUE(element->GetAttachments()->empty());
        EXPECT_TRUE(element->GetMultimediaLinks()->empty());
        EXPECT_TRUE(element->GetNoteStructures()->empty());
        EXPECT_TRUE(element->GetSourceCitations()->empty());
    }
    auto note = first.AddNoteStructure();
    ASSERT_EQ(first.GetNoteStructures()->size(), 1u);
    EXPECT_EQ(first.GetAttachments()->front(), note);
    EXPECT_TRUE(second.GetNoteStructures()->empty());
    EXPECT_TRUE(second.GetAttachments()->empty());
}

// A file can nest notes, citations and media (with places) as deep as it likes; releasing such a
// chain must not recurse once per level.
TEST(AttachmentManager, ReleasesDeeplyNestedAttachmentsWithoutRecursion) {
    constexpr int kDepth = 40000;
    auto root = std::make_shared<NoteRecord>(L"@N1@");
    std::weak_ptr<NoteStructure> deepest;
    AttachmentManager* current = root.get();
    for (int level = 0; level < kDepth; ++level) {
        switch (level % 4) {
        case 0:
            current = current->AddSourceCitation().get();
            break;
        case 1:
            current = current->AddMultimediaLink().get();
            break;
        case 2:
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
    ASSERT_FALSE(deepest.expired());
    root.reset();
    EXPECT_TRUE(deepest.expired());
}

TEST(AttachmentManager, ElementsHeldElsewhereOutliveTheirOwner) {
    auto note = std::make_shared<NoteStructure>();
    auto citation = note->AddSourceCitation();
    auto inner = citation->AddNoteStructure();
    auto list = note->GetSourceCitations();
    std::weak_ptr<NoteStructure> innerWeak = inner;
    inner.reset();
    note.reset();
    // The list holder kept by the caller still holds the citation with its own note.
    ASSERT_EQ(list->size(), 1u);
    EXPECT_EQ(list->front(), citation);
    EXPECT_FALSE(innerWeak.expired());
    EXPECT_EQ(citation->GetNoteStructures()->size(), 1u);
}
