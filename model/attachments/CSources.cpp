/*
 * Reads and writes the Sources table, one row for each citation of a source. PrepareRead must run
 * before the first ReadRow, because it fills m_columnAt, the column positions that ReadRow uses in
 * place of names. Texts travel as UTF-8 between the row and the pools in both directions, and the
 * five citation parts keep one fixed order throughout: page, quality, date, text, note.
 */
#include "model/attachments/CSources.h"

#include "platform/db/CADORecordset.h"
#include "platform/db/CRowColumns.h"
#include "platform/text/TextPool.h"
#include "model/base/FamilyTables.h"

namespace {

// The columns of a citation, which older family files lack.
constexpr CTableWriter::Column kCitationColumns[] = {{"page", "STRING", "(255)"},
                                                     {"quality", "STRING", "(50)"},
                                                     {"citation_date", "STRING", "(255)"},
                                                     {"citation_text", "MEMO", ""},
                                                     {"citation_note", "MEMO", ""}};

} // namespace

// The citation columns are handed over apart from the table's definition, since a family file may
// have been made without them.
CSources::CSources() : TTableGroup({"Sources", family_tables::Sources, "source_id", kCitationColumns}, true) {}

void CSources::PrepareRead(CADORecordset& cursor) {
    // The names must stand in the order of the enum Column: Page is 9, and kNames[9] is "page". A
    // column added to one list has to go to the same place in the other.
    static constexpr const char* kNames[ColumnCount] = {
        "source_id", "referenced_object_id", "referenced_object_type_id", "title", "short_title",
        "author",    "publisher",            "agency",                    "text",  "page",
        "quality",   "citation_date",        "citation_text",             "citation_note", "submitter_id"};
    for (int i = 0; i < ColumnCount; ++i)
        m_columnAt[static_cast<std::size_t>(i)] = cursor.GetColumnPosition(kNames[i]);
}

CSource* CSources::ReadRow(CADORecordset& cursor) {
    const auto at = [this](Column column) { return m_columnAt[static_cast<std::size_t>(column)]; };
    // A row without an identifier could be neither found nor written back.
    int id = 0;
    // Only a failed read drops the row; an identifier that reads as 0 doesn't.
    if (!cursor.GetFieldIntAt(at(Id), id))
        return nullptr;
    int objectID = 0, objectType = 0;
    cursor.GetFieldIntAt(at(Owner), objectID);
    cursor.GetFieldIntAt(at(OwnerType), objectType);
    auto* source = new CSource(0);
    source->SetID(id);
    source->SetObject(objectType, objectID);
    // A source cited again and again repeats its texts row after row: they are pooled from the
    // bytes the row holds.
    const auto pooled = [&cursor, &at](Column column) {
        std::string_view text;
        cursor.GetFieldUtf8At(at(column), text);
        return StringPoolAddUtf8(text);
    };
    // The handles are set directly, as the setters take wide strings and would need each text
    // converted first.
    source->m_nTitle = pooled(Title);
    source->m_nShortTitle = pooled(ShortTitle);
    source->m_nAuthor = pooled(Author);
    source->m_nPublisher = pooled(Publisher);
    source->m_nAgency = pooled(Agency);
    source->m_nText = pooled(Text);
    // The citation's parts go to the citation pool as the file keeps them, UTF-8.
    std::array<std::string_view, 5> citation;
    // Relies on the five citation columns following each other in the enum: i = 3 gives 9 + 3 =
    // 12, which is CitationText.
    for (std::size_t i = 0; i < citation.size(); ++i)
        cursor.GetFieldUtf8At(at(static_cast<Column>(Page + i)), citation[i]);
    // The views are handed on while the cursor still stands on this row, before another read can
    // replace what they point to.
    source->SetCitationUtf8(citation);
    cursor.GetFieldIntAt(at(Submitter), source->m_nSubmitterID);
    return source;
}

bool CSources::WriteRow(CRowColumns& cursor, const CSource& source) {
    // Fetched once for all five columns; the indexes below follow the order in which ReadRow
    // filled the parts.
    const std::array<std::string_view, 5> citation = CitationPoolGetUtf8(source.m_nCitation);
    // Columns are set by name here, so m_columnAt isn't needed for a save. The first column that
    // fails ends the chain and makes the result false.
    return cursor.SetFieldInt("source_id", source.m_nID) &&
           cursor.SetFieldInt("referenced_object_id", source.GetObjectID()) &&
           cursor.SetFieldInt("referenced_object_type_id", source.GetObjectType()) &&
           // Sources cited again and again share their pooled texts: each is made UTF-8 once.
           cursor.SetFieldUtf8("title", StringPoolGetUtf8(source.m_nTitle)) &&
           cursor.SetFieldUtf8("short_title", StringPoolGetUtf8(source.m_nShortTitle)) &&
           cursor.SetFieldUtf8("author", StringPoolGetUtf8(source.m_nAuthor)) &&
           cursor.SetFieldUtf8("publisher", StringPoolGetUtf8(source.m_nPublisher)) &&
           cursor.SetFieldUtf8("agency", StringPoolGetUtf8(source.m_nAgency)) &&
           cursor.SetFieldUtf8("text", StringPoolGetUtf8(source.m_nText)) &&
           cursor.SetFieldInt("submitter_id", source.m_nSubmitterID) &&
           cursor.SetFieldUtf8("page", citation[0]) && cursor.SetFieldUtf8("quality", citation[1]) &&
           cursor.SetFieldUtf8("citation_date", citation[2]) &&
           cursor.SetFieldUtf8("citation_text", citation[3]) &&
           cursor.SetFieldUtf8("citation_note", citation[4]);
}

IFamilyObject* CSources::FindBySubmitter(int submitterID) {
    // True asks for the search from the end of the collection.
    return FindSubmitted(submitterID, true);
}
