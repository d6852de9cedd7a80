#pragma once
// The owner index of a collection of attachments (notes, sources, media, witnesses).

#include "model/attachments/CAttachment.h"
#include "model/base/TOwnerIndex.h"

using COwnerIndex = TOwnerIndex<CAttachment>;
