/*
 * Hands out one option set, created on the first call.
 */
#include "charts/core/ChartOptions.h"

ChartOptionFields& GetChartOptionFields() {
    static ChartOptionFields fields;
    return fields;
}
