/*
 * Holds one unowned context pointer, null at first; replacing it returns the previous one.
 */
#include "model/places/IPlaceContext.h"

namespace {
IPlaceContext* g_context = nullptr;
}

IPlaceContext* SetPlaceContext(IPlaceContext* context) {
    IPlaceContext* previous = g_context;
    g_context = context;
    return previous;
}

IPlaceContext* GetPlaceContext() {
    return g_context;
}
