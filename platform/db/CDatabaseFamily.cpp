/*
 * Hands the path to the base, which records it without opening.
 */
#include "platform/db/CDatabaseFamily.h"

CDatabaseFamily::CDatabaseFamily(std::wstring_view path) : CDatabaseCommon(path) {}
