/*
 * Holds the program's print settings in a static made on first use.
 */
#include "reports/core/AppPrintSettings.h"

AppPrintSettings& GetAppPrintSettings() {
    static AppPrintSettings settings;
    return settings;
}
