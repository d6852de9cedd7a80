#pragma once
// The shipped reference database beside the benchmark program, opened as the program opens it.

#include "model/reference/CDatabaseSystemFamily.h"

#include <memory>

// The reference database, or null (with a line saying so) when none lies beside the program:
// the benchmark then opens its families without reference types.
std::unique_ptr<CDatabaseSystemFamily> OpenBenchReferenceDatabase();
