#pragma once
// The settings document as the common controls see it (the most-recently-used lists live in it).
// The settings belong to the document of a higher layer, which registers the look-up while they
// exist; tests register their own.

class XMLDocument;

using SettingsDocumentLookup = XMLDocument* (*)();

// Registers the look-up (null: none); returns the previous one.
SettingsDocumentLookup SetSettingsDocumentLookup(SettingsDocumentLookup lookup);
// The settings document; null without a registered look-up or settings.
XMLDocument* GetSettingsDocument();
