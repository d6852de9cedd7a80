#pragma once
// The text pool: one process-wide table of interned texts. Records keep recurring texts as
// int handles into it (-1: no text). Handles are 0, 1, 2 ... in the order of first addition,
// equal texts (exact, case-sensitive) share one handle, and the pool is emptied when a family
// is closed, so a handle means something only for the family that is open.
// One thread at a time writes the pool (adds, frees, makes UTF-8 forms): the first that writes
// holds it until it lets go (StringPoolRelease); a write from another thread meanwhile stops the
// program with a message (platform/core/OwnerThread.h).

#include <string_view>

// The handle of the text, added when it is not pooled yet; -1 for a null or empty text.
int StringPoolAdd(const wchar_t* text);
// The same for a text given as UTF-8 (as a table holds it): the handle of its wide form. Bytes
// read before are found as they are, without a wide copy between.
int StringPoolAddUtf8(std::string_view text);
// The pooled text of a handle, valid until StringPoolFree; null for -1 and unknown handles.
const wchar_t* StringPoolGet(int handle);
// The pooled text of a handle as UTF-8, made at the first call for the handle and kept with it
// (a family's save writes the same pooled texts row after row); valid until StringPoolFree.
// Empty for -1 and unknown handles.
std::string_view StringPoolGetUtf8(int handle);
// The handle of a pooled text equal to text; -1 when there is none or the text is null or empty.
int StringPoolFind(const wchar_t* text);
// Releases every pooled text; handles start again at 0.
void StringPoolFree();
// The calling thread lets go of the pool, so that another thread may write it next.
void StringPoolRelease();
