#pragma once
// Two arithmetic helpers and the search helpers on arrays of pointers and identifiers.

#include <vector>

// x + 0.5 truncated toward zero; values beyond the int range give its nearest end, NaN 0.
int RoundToInt(double x);
// base to the power exponent: 1 for exponent 0, 0 for a negative one; overflow wraps.
int IntPower(int base, int exponent);

// The index of the first element equal to pointer, -1 when absent.
template <class T> int FindPtrIndex(const std::vector<T*>& array, const T* pointer) {
    for (std::size_t i = 0; i < array.size(); ++i)
        if (array[i] == pointer)
            return static_cast<int>(i);
    return -1;
}

// Appends value unless the array already holds it.
void AddUniqueUInt(unsigned value, std::vector<unsigned>& array);
// Removes the first occurrence of value; returns its index, or the array's count when absent.
int RemoveUInt(unsigned value, std::vector<unsigned>& array);
