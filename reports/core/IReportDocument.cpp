/*
 * Stores a report's print orientation in the settings through the document.
 */
#include "reports/core/IReportDocument.h"

#include "session/settings/CTriboraOptions.h"

void KeepPrintOrientation(IReportDocument* document, int orientation) {
    const CTriboraOptions* options = document ? document->GetOptions() : nullptr;
    const int kept = orientation == 2 ? 2 : 1;
    // A stored value other than 1 or 2 never equals kept, so it is replaced.
    if (!options || options->m_nPrintOrient == kept)
        return;
    document->ChangeOptions([kept](CTriboraOptions& settings) { settings.m_nPrintOrient = kept; });
}
