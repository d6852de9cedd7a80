#pragma once
// The settings file's XML document as the layers below the settings see it: the common controls
// keep their state there (the recent entries of their lists). The settings object lends itself
// (TScopedRegistration<const ISettingsDocument>) while it exists; tests lend their own.

#include "platform/core/Registry.h"

class XMLDocument;

class ISettingsDocument {
public:
    virtual ~ISettingsDocument() = default;
    // The document; null before the settings were read.
    virtual XMLDocument* GetSettingsDocument() const = 0;
};
