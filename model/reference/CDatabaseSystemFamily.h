#pragma once
// The reference database beside the program (Databases/velmora.mdb): the type tables that every
// family shares, held in memory as lists that the families borrow, and the background pictures
// and tile sets of the illustrated charts. It stays open while the program runs, because the
// position table of a background picture is read whenever a chart asks for it.

#include "model/base/IFamilyGroup.h"
#include "model/reference/CBgImage.h"
#include "model/reference/CBgImagePosition.h"
#include "model/reference/CBgTileInfo.h"
#include "model/reference/CBgTiles.h"
#include "model/reference/CPaperFormat.h"
#include "platform/db/CDatabaseCommon.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class CADORecordset;
class CAttributeType;
class CAttributeValue;
class CCountry;
class CValue;

class CDatabaseSystemFamily : public CDatabaseCommon {
public:
    using TypeArray = IFamilyGroup::TypeArray;
    using BgImageList = std::vector<std::unique_ptr<CBgImage>>;
    using BgTilesMap = std::unordered_map<int, std::unique_ptr<CBgTiles>>;
    using BgTileInfoMap = std::unordered_map<int, std::unique_ptr<CBgTileInfo>>;

    explicit CDatabaseSystemFamily(std::wstring_view path = {});
    // Frees every entry, closes the cursors and the connection.
    ~CDatabaseSystemFamily() override;

    // Closes the readers' cursors and the connection; the lists stay until destruction, the
    // readers answer false from now on.
    void Close() override;

    // Reads the tables in their fixed order: referenced object types, genders, background
    // pictures, attribute types and values, countries, event types, date types, date formats,
    // name types; then the name parts (the built-in words when the table gives none), the tile
    // sets and the tile layouts. False when a table that the program needs could not be read
    // (the database is then not a correct reference database); the lists after it stay empty.
    bool LoadAll();
    // Each reads its table into the list, sorted by identifier; rows whose identifier cannot
    // be read are left out. False without a connection, while the reader runs already, or when
    // the table is missing or empty.
    bool ReadReferencedObjectTypes(TypeArray& list);
    bool ReadGenders(TypeArray& list);
    // Adds the built-in titles (kind 1), surname particles (kind 2) and additions (kind 3),
    // numbered from 1 within each kind, to the name parts.
    void FillDefaultNameParts();
    // The paper format of that identifier; the list is never filled, so always null.
    const CPaperFormat* GetPaperFormat(int id) const;
    // Closes the cursors that the two readers above may have left open.
    void CloseRecordsets();
    // Deletes every entry of every list and map.
    void FreeAll();

    // Reads bgImages into the list: rows with a title (maybe empty), an existing picture file
    // and an existing position table, sorted by title (empty titles first). False only
    // without a connection.
    bool ReadBgImages(BgImageList& list);
    // Reads bgImageTiles into the map of tile sets (a later row replaces an earlier one of the
    // same identifier). False only without a connection.
    bool ReadBgImageTiles();
    // Reads bgImageTileInfo into the map of tile layouts: rows with a tile identifier, a
    // picture and a positive size. False without a connection or table.
    bool ReadBgImageTileInfo();
    // Reads the position table of the image into positions (its rows with a number, width and
    // height above 0, in table order); an empty table leaves positions empty. False, with
    // positions as they were, without a connection or when the image names no table of this
    // database.
    bool ReadBgImagePositions(const CBgImage& image, std::vector<CBgImagePosition>& positions);
    bool GetBgImagePositions(const CBgImage& image, std::vector<CBgImagePosition>& positions) {
        return ReadBgImagePositions(image, positions);
    }
    // The tile set or tile layout of that identifier; null when there is none.
    CBgTiles* GetBgTiles(int id) const;
    CBgTileInfo* GetBgTileInfo(int tileID) const;

    // The lists, owned by this object; families and views only borrow them.
    TypeArray& GetReferencedObjectTypes() { return m_arrReferencedObjectTypes; }
    TypeArray& GetGenders() { return m_arrGenders; }
    std::vector<CAttributeType*>& GetAttributeTypes() { return m_arrAttributeTypes; }
    std::vector<CAttributeValue*>& GetAttributeValues() { return m_arrAttributeValues; }
    std::vector<CCountry*>& GetCountries() { return m_arrCountries; }
    TypeArray& GetEventTypes() { return m_arrEventTypes; }
    BgImageList& GetBgImages() { return m_arrBgImages; }
    TypeArray& GetNameTypes() { return m_arrNameTypes; }
    TypeArray& GetDateFormats() { return m_arrDateFormats; }
    TypeArray& GetDateTypes() { return m_arrDateTypes; }
    std::vector<CValue*>& GetNamesPrefixSuffix() { return m_arrNamesPrefixSuffix; }
    const BgTilesMap& GetBgTilesMap() const { return m_mapBgTiles; }
    const BgTileInfoMap& GetBgTileInfoMap() const { return m_mapBgTileInfo; }

private:
    // The one procedure behind ReadReferencedObjectTypes and ReadGenders.
    bool ReadTypeTable(std::unique_ptr<CADORecordset>& slot, std::string_view table,
                       std::string_view idColumn, std::string_view nameColumn, TypeArray& list);

    std::unique_ptr<CADORecordset> m_pObjectTypesCursor;
    std::unique_ptr<CADORecordset> m_pGendersCursor;

    TypeArray m_arrReferencedObjectTypes;
    TypeArray m_arrGenders;
    std::vector<CAttributeType*> m_arrAttributeTypes;
    std::vector<CAttributeValue*> m_arrAttributeValues;
    std::vector<CCountry*> m_arrCountries;
    TypeArray m_arrEventTypes;
    BgImageList m_arrBgImages;
    TypeArray m_arrNameTypes;
    TypeArray m_arrDateFormats;
    TypeArray m_arrDateTypes;
    std::vector<CValue*> m_arrNamesPrefixSuffix;
    std::vector<CPaperFormat> m_arrPaperFormats;

    BgTilesMap m_mapBgTiles;
    BgTileInfoMap m_mapBgTileInfo;
};
