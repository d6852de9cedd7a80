#pragma once
// What the path and album helpers read of the open document: its family folder and album
// settings. The document lives in a higher layer; it implements this and registers itself
// while it exists, and tests register their own.

#include "platform/core/Registry.h"

#include <string>

// The open document's family folder and album settings.
class IDocumentFolders {
public:
    virtual ~IDocumentFolders() = default;
    // The folder of the open family, which holds its database; empty when none is open.
    virtual std::wstring GetFamilyFolder() const = 0;
    // Media files are copied into the family album.
    virtual bool GetSaveInAlbum() const = 0;
    // The album folder: the family folder's "Media", or the folder the family-info file names.
    virtual std::wstring GetAlbumFolder() const = 0;
};

// The document lent now (TScopedRegistration<const IDocumentFolders>); null while there is none.
inline const IDocumentFolders* GetDocumentFolders() {
    return TRegistry<const IDocumentFolders>::Get();
}
