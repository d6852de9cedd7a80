#pragma once
// The sources of a family (table Sources), or the working copies of one person's sources. An
// edited copy's sources are taken over from its last source to its first.

#include "model/attachments/CSource.h"
#include "model/attachments/TAttachmentGroup.h"
#include "model/attachments/TTableGroup.h"

#include <array>

class CSources : public TTableGroup<CSource, TAttachmentGroup<CSource>> {
public:
    CSources();

    // Sources that the edited array no longer holds are marked deleted, so that the save
    // deletes their rows.
    int ApplyEditedArray(ObjectArray& edited) override { return ApplyEdited(edited); }
    // The live source of that submitter nearest the end of the collection; null when none.
    IFamilyObject* FindBySubmitter(int submitterID) override;

private:
    // The table's columns by position, looked up once per read: a family cites its sources many
    // times, each citation a row.
    enum Column { Id, Owner, OwnerType, Title, ShortTitle, Author, Publisher, Agency, Text,
                  Page, Quality, CitationDate, CitationText, CitationNote, Submitter, ColumnCount };
    void PrepareRead(CADORecordset& cursor) override;
    // Rows without a readable identifier are left out.
    CSource* ReadRow(CADORecordset& cursor) override;
    bool WriteRow(CRowColumns& cursor, const CSource& source) override;

    std::array<int, ColumnCount> m_columnAt{};
};
