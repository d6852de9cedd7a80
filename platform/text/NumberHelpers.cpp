/*
 * Stateless helpers for rounding, whole-number powers and arrays of unsigned numbers without
 * duplicates.
 */
#include "platform/text/NumberHelpers.h"

#include <algorithm>
#include <climits>
#include <cmath>

int RoundToInt(double x) {
    double r = std::trunc(x + 0.5);
    if (std::isnan(r))
        return 0;
    // The range is checked on the double, because casting a value outside int is undefined.
    if (r >= static_cast<double>(INT_MAX))
        return INT_MAX;
    if (r <= static_cast<double>(INT_MIN))
        return INT_MIN;
    return static_cast<int>(r);
}

int IntPower(int base, int exponent) {
    if (exponent < 0)
        return 0;
    // Unsigned arithmetic wraps where int arithmetic would be undefined; squaring gives the
    // same wrapped product as repeated multiplication.
    unsigned result = 1;
    unsigned factor = static_cast<unsigned>(base);
    // For 3 to the power 5 the bits 101 multiply in 3 and 81, giving 243.
    for (unsigned e = static_cast<unsigned>(exponent); e; e >>= 1) {
        if (e & 1)
            result *= factor;
        factor *= factor;
    }
    return static_cast<int>(result);
}

void AddUniqueUInt(unsigned value, std::vector<unsigned>& array) {
    if (std::find(array.begin(), array.end(), value) == array.end())
        array.push_back(value);
}

int RemoveUInt(unsigned value, std::vector<unsigned>& array) {
    auto it = std::find(array.begin(), array.end(), value);
    // For a missing value this is the array's length: 2 for 9 in {4, 7}.
    int index = static_cast<int>(it - array.begin());
    if (it != array.end())
        array.erase(it);
    return index;
}
