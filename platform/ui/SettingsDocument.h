#pragma once
// The settings document as the common controls see it (the most-recently-used lists live in it).

#include "platform/xml/ISettingsDocument.h"

// The lent settings document; null without settings.
XMLDocument* GetSettingsDocument();
