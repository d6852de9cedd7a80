/*
 * Reads reference data (types, genders, name parts, chart pictures and tile sets) from a database
 * into lists and maps that this object owns. LoadAll runs the reads in sequence: the first group
 * must succeed, while name parts and tile sets may be absent. After that the look-ups by
 * identifier work from memory, even once the database is closed. Box positions are the exception:
 * they are read on demand from the table that a picture names, so the database must still be open
 * then. Pointers handed out stay owned here and end with FreeAll.
 */
#include "model/reference/CDatabaseSystemFamily.h"

#include "model/attributes/AttributeTables.h"
#include "model/attributes/CAttributeType.h"
#include "model/attributes/CAttributeValue.h"
#include "model/base/CType.h"
#include "model/base/CValue.h"
#include "model/base/Comparisons.h"
#include "model/dates/CDates.h"
#include "model/events/EventTypes.h"
#include "model/persons/CNames.h"
#include "model/persons/CNamesPrefixSuffix.h"
#include "model/places/CAddresses.h"
#include "model/places/CCountry.h"
#include "platform/core/Utf8.h"
#include "platform/db/CADORecordset.h"
#include "platform/files/PathHelpers.h"
#include "platform/loc/Localization.h"

#include <algorithm>

namespace {

// The built-in words of the name parts: a run of text identifiers per kind.
struct NamePartRun {
    // Both ends of a run belong to it: 1282 to 1289 are eight identifiers.
    int kind;
    int firstID;
    int lastID;
};
constexpr NamePartRun kNamePartRuns[] = {
    {NAME_PART_PREFIX, 1282, 1289},
    {NAME_PART_SURNAME_PREFIX, 1460, 1469},
    {NAME_PART_SUFFIX, 1290, 1299},
};

// A picture file named in a table, made absolute with the program folder.
std::wstring ProgramPath(const std::wstring& file) {
    std::wstring folder;
    GetProgramFolder(folder);
    return JoinPath(file, folder);
}

// Whether the field could be read is not reported; callers test the text for emptiness instead.
std::wstring ReadText(CADORecordset& cursor, std::string_view column) {
    std::wstring text;
    cursor.GetFieldString(column, text);
    return text;
}

// The value starts at 0 and a failed read is not reported, so callers that need a real number test
// it for being above 0 or not 0.
int ReadInt(CADORecordset& cursor, std::string_view column) {
    int value = 0;
    cursor.GetFieldInt(column, value);
    return value;
}

// For lists of raw pointers that own their entries. The list is emptied as well, so that freeing
// it twice deletes nothing twice.
template <class TList> void DeleteEntries(TList& list) {
    for (auto* entry : list)
        delete entry;
    list.clear();
}

} // namespace

CDatabaseSystemFamily::CDatabaseSystemFamily(std::wstring_view path) : CDatabaseCommon(path) {}

// The cursors are closed before the connection they read from.
CDatabaseSystemFamily::~CDatabaseSystemFamily() {
    FreeAll();
    CloseRecordsets();
    CDatabaseCommon::Close();
}

// Closes the cursors and the connection but keeps the loaded lists, which FreeAll releases.
void CDatabaseSystemFamily::Close() {
    CloseRecordsets();
    CDatabaseCommon::Close();
}

bool CDatabaseSystemFamily::LoadAll() {
    // The chain stops at the first read that fails. What was loaded before it stays in the lists
    // until FreeAll, so a false result does not mean that they are empty.
    if (!ReadReferencedObjectTypes(m_arrReferencedObjectTypes) || !ReadGenders(m_arrGenders) ||
        !ReadBgImages(m_arrBgImages) || !LoadAttributeTypes(this, m_arrAttributeTypes, 1, {}) ||
        !LoadAttributeValues(this, m_arrAttributeValues, 1, {}) ||
        !LoadCountries(this, m_arrCountries, 1, {}) || !LoadEventTypes(this, m_arrEventTypes, 1, {}) ||
        !LoadDateTypes(this, m_arrDateTypes) || !LoadDateFormats(this, m_arrDateFormats) ||
        !LoadNameTypes(this, m_arrNameTypes, 1))
        return false;
    // The outcome of this load is judged by the list alone: when it is still empty, the built-in
    // words take its place.
    CNamesPrefixSuffix::Load(this, m_arrNamesPrefixSuffix, 1, {});
    if (m_arrNamesPrefixSuffix.empty())
        FillDefaultNameParts();
    // The results of both tile reads are ignored, so a database without these tables still loads;
    // the tile look-ups then return null.
    ReadBgImageTiles();
    ReadBgImageTileInfo();
    return true;
}

bool CDatabaseSystemFamily::ReadReferencedObjectTypes(TypeArray& list) {
    return ReadTypeTable(m_pObjectTypesCursor, "REFERENCED_OBJECT_TYPES", "referenced_object_type_id",
                         "referenced_object_type", list);
}

bool CDatabaseSystemFamily::ReadGenders(TypeArray& list) {
    return ReadTypeTable(m_pGendersCursor, "Gender", "gender_id", "gender", list);
}

// Reads a table of identifiers and names through the cursor slot of the caller and appends the
// entries to list, which then owns them. An empty table counts as a failure, unlike in the picture
// reads, so LoadAll fails without object types or genders.
bool CDatabaseSystemFamily::ReadTypeTable(std::unique_ptr<CADORecordset>& slot, std::string_view table,
                                          std::string_view idColumn, std::string_view nameColumn,
                                          TypeArray& list) {
    // A filled slot means that a read through it is under way, and a second one is refused. For
    // that reason the paths below that opened a cursor also reset the slot; otherwise the next
    // call would fail here.
    if (!IsOpen() || slot)
        return false;
    slot = OpenTable(table);
    if (!slot || slot->GetRecordCount() == 0 || !slot->MoveFirst()) {
        if (slot)
            slot->Close();
        slot.reset();
        return false;
    }
    while (!slot->IsEof()) {
        // A row without a readable identifier names no entry.
        int id = 0;
        if (slot->GetFieldInt(idColumn, id)) {
            const std::wstring name = ReadText(*slot, nameColumn);
            list.push_back(new CType(id, name.empty() ? nullptr : name.c_str(), nullptr));
        }
        // A failed move ends the read with the rows gathered so far. Without the break, a cursor
        // that stays on its row would never reach the end and the loop would not stop.
        if (!slot->MoveNext())
            break;
    }
    slot->Close();
    slot.reset();
    // No row order is asked of the table, so the order by identifier is made here.
    SortByID(list);
    return true;
}

void CDatabaseSystemFamily::FillDefaultNameParts() {
    for (const NamePartRun& run : kNamePartRuns) {
        // Numbering restarts for each kind, so an entry is identified by its number together with
        // its kind, not by the number alone.
        int next = 1;
        for (int textID = run.firstID; textID <= run.lastID; ++textID) {
            const std::wstring word = LoadLocalizedString(textID);
            // A text without a word takes no number. If 1284 were empty, 1282, 1283 and 1285 would
            // become entries 1, 2 and 3.
            if (word.empty())
                continue;
            auto* entry = new CValue(next++, run.kind, word.c_str());
            entry->m_bSystemType = 1;
            m_arrNamesPrefixSuffix.push_back(entry);
        }
    }
}

// Returns the first format with that identifier, or null. The pointer leads into the list itself
// and is void once the list changes or is cleared.
const CPaperFormat* CDatabaseSystemFamily::GetPaperFormat(int id) const {
    for (const CPaperFormat& format : m_arrPaperFormats)
        if (format.m_nID == id)
            return &format;
    return nullptr;
}

// Covers the two cursors kept as members; the picture and tile reads use local ones. The loop goes
// over pointers to the slots because a unique_ptr cannot be copied. Calling it with empty slots
// does nothing.
void CDatabaseSystemFamily::CloseRecordsets() {
    for (std::unique_ptr<CADORecordset>* slot : {&m_pObjectTypesCursor, &m_pGendersCursor}) {
        if (*slot)
            (*slot)->Close();
        slot->reset();
    }
}

void CDatabaseSystemFamily::FreeAll() {
    DeleteEntries(m_arrReferencedObjectTypes);
    DeleteEntries(m_arrGenders);
    DeleteEntries(m_arrAttributeTypes);
    DeleteEntries(m_arrAttributeValues);
    DeleteEntries(m_arrCountries);
    DeleteEntries(m_arrEventTypes);
    DeleteEntries(m_arrNameTypes);
    DeleteEntries(m_arrDateFormats);
    DeleteEntries(m_arrDateTypes);
    DeleteEntries(m_arrNamesPrefixSuffix);
    // The containers from here on hold values or smart pointers, so clearing them frees their
    // contents.
    m_arrBgImages.clear();
    m_arrPaperFormats.clear();
    m_mapBgTiles.clear();
    m_mapBgTileInfo.clear();
}

bool CDatabaseSystemFamily::ReadBgImages(BgImageList& list) {
    if (!IsOpen())
        return false;
    std::unique_ptr<CADORecordset> cursor = OpenTable("bgImages");
    // A picture table that cannot be opened is no error: false would make LoadAll fail as a whole.
    if (!cursor)
        return true;
    if (cursor->GetRecordCount() != 0 && cursor->MoveFirst()) {
        while (!cursor->IsEof()) {
            auto image = std::make_unique<CBgImage>();
            image->m_strTitle = ReadText(*cursor, "bgImageTitle");
            const std::wstring file = ReadText(*cursor, "bgImageFile");
            image->m_strTable = ReadText(*cursor, "bgTable");
            // A picture is of use only with its box positions, so its table must exist now;
            // ReadBgImagePositions opens it later by this name.
            if (!file.empty() && !image->m_strTable.empty() && TableExists(ToUtf8(image->m_strTable))) {
                image->m_strPicturePath = ProgramPath(file);
                // Pictures whose file is not on the disk are left out of the list.
                if (IsFilePresent(image->m_strPicturePath))
                    list.push_back(std::move(image));
            }
            if (!cursor->MoveNext())
                break;
        }
    }
    cursor->Close();
    // Empty titles first, then by the titles' code units (capitals before small letters).
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
        // Two empty titles must compare as false both ways, as a strict ordering demands; the
        // stable sort then keeps them in table order. By code units "Zebra" comes before "apple".
        if (a->m_strTitle.empty() || b->m_strTitle.empty())
            return a->m_strTitle.empty() && !b->m_strTitle.empty();
        return a->m_strTitle < b->m_strTitle;
    });
    return true;
}

bool CDatabaseSystemFamily::ReadBgImageTiles() {
    if (!IsOpen())
        return false;
    std::unique_ptr<CADORecordset> cursor = OpenTable("bgImageTiles");
    if (!cursor)
        return true;
    if (cursor->GetRecordCount() != 0 && cursor->MoveFirst()) {
        while (!cursor->IsEof()) {
            int id = 0;
            // Identifier 0 is treated like an unreadable one, and the row is skipped.
            if (cursor->GetFieldInt("id", id) && id != 0) {
                auto tiles = std::make_unique<CBgTiles>();
                tiles->m_nID = id;
                tiles->m_strTitle = ReadText(*cursor, "image_title");
                const std::wstring preview = ReadText(*cursor, "image_pattern");
                const std::wstring background = ReadText(*cursor, "tile_bgnd");
                // An empty file name stays empty instead of being joined with the program folder,
                // so that a missing picture can be told by its empty path. Unlike in ReadBgImages,
                // the presence of the files is not checked.
                tiles->m_strPreviewPath = preview.empty() ? preview : ProgramPath(preview);
                tiles->m_strBackgroundPath = background.empty() ? background : ProgramPath(background);
                tiles->m_nCellID = ReadInt(*cursor, "tile_cell_id");
                tiles->m_nTitleID = ReadInt(*cursor, "tile_title_id");
                tiles->m_nEmblemID = ReadInt(*cursor, "tile_emblem_id");
                // When two rows share an identifier, the later one replaces the earlier.
                m_mapBgTiles[id] = std::move(tiles);
            }
            if (!cursor->MoveNext())
                break;
        }
    }
    cursor->Close();
    return true;
}

bool CDatabaseSystemFamily::ReadBgImageTileInfo() {
    if (!IsOpen())
        return false;
    std::unique_ptr<CADORecordset> cursor = OpenTable("bgImageTileInfo");
    if (!cursor)
        return false;
    if (cursor->GetRecordCount() != 0 && cursor->MoveFirst()) {
        while (!cursor->IsEof()) {
            // Every row starts from nothing: no value of the row before carries over.
            int tileID = 0;
            // The picture name doubles as the sign of a usable row: it stays empty when the
            // identifier is unreadable or 0, and the test below then skips the row.
            const std::wstring picture = cursor->GetFieldInt("tile_id", tileID) && tileID != 0
                                             ? ReadText(*cursor, "image")
                                             : std::wstring();
            if (!picture.empty()) {
                auto info = std::make_unique<CBgTileInfo>();
                info->m_nTileID = tileID;
                info->m_nWidth = ReadInt(*cursor, "width");
                info->m_nHeight = ReadInt(*cursor, "Height");
                info->m_nX = ReadInt(*cursor, "x");
                info->m_nY = ReadInt(*cursor, "y");
                // The four edge points are taken as read, without a check against the size of the
                // picture.
                info->m_nXT = ReadInt(*cursor, "xt");
                info->m_nYT = ReadInt(*cursor, "yt");
                info->m_nXR = ReadInt(*cursor, "xr");
                info->m_nYR = ReadInt(*cursor, "yr");
                info->m_nXB = ReadInt(*cursor, "xb");
                info->m_nYB = ReadInt(*cursor, "yb");
                info->m_nXL = ReadInt(*cursor, "xl");
                info->m_nYL = ReadInt(*cursor, "yl");
                // A content rectangle without area cannot hold anything. A row of width 120 and
                // height 0 is dropped, and a layout stored earlier under the same identifier
                // stays, since the map is changed only inside this test.
                if (info->m_nWidth > 0 && info->m_nHeight > 0) {
                    info->m_strPicturePath = ProgramPath(picture);
                    m_mapBgTileInfo[tileID] = std::move(info);
                }
            }
            if (!cursor->MoveNext())
                break;
        }
    }
    cursor->Close();
    return true;
}

// False leaves positions as the caller passed it; true replaces its contents, with an empty list
// when the table has no usable row.
bool CDatabaseSystemFamily::ReadBgImagePositions(const CBgImage& image,
                                                 std::vector<CBgImagePosition>& positions) {
    // The table's name comes from the data: only a table of this database is read.
    if (!IsOpen() || image.m_strTable.empty() || !TableExists(ToUtf8(image.m_strTable)))
        return false;
    std::unique_ptr<CADORecordset> cursor = OpenTable(ToUtf8(image.m_strTable));
    if (!cursor)
        return false;
    // An image without positions has none: the positions of another image never stay.
    positions.clear();
    if (cursor->GetRecordCount() != 0 && cursor->MoveFirst()) {
        while (!cursor->IsEof()) {
            const int sosa = ReadInt(*cursor, "SoSa");
            CBgImagePosition position;
            position.m_nWidth = ReadInt(*cursor, "width");
            position.m_nHeight = ReadInt(*cursor, "Height");
            position.m_nX = ReadInt(*cursor, "x");
            position.m_nY = ReadInt(*cursor, "y");
            // A row needs a positive number and a box with area. Number 5 with a box of 80 by 40
            // is kept under the key "5"; number 0 or width 0 drops the row. Rows with equal
            // numbers are all kept, in the order read.
            if (sosa > 0 && position.m_nWidth > 0 && position.m_nHeight > 0) {
                position.m_strKey = std::to_wstring(sosa);
                positions.push_back(std::move(position));
            }
            if (!cursor->MoveNext())
                break;
        }
    }
    cursor->Close();
    return true;
}

// Null for an unknown identifier. The tile set stays owned by the map, so the caller must not
// delete it.
CBgTiles* CDatabaseSystemFamily::GetBgTiles(int id) const {
    auto found = m_mapBgTiles.find(id);
    return found == m_mapBgTiles.end() ? nullptr : found->second.get();
}

// Takes the layout identifiers that a tile set carries. Such an identifier may find nothing,
// because rows without a picture or area were dropped while reading, so callers must test for
// null.
CBgTileInfo* CDatabaseSystemFamily::GetBgTileInfo(int tileID) const {
    auto found = m_mapBgTileInfo.find(tileID);
    return found == m_mapBgTileInfo.end() ? nullptr : found->second.get();
}
