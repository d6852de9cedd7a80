#pragma once
// The program's command line: a GEDCOM file given as the first argument is imported after
// start-up.

#include <string>
#include <vector>

// The GEDCOM file named by the first of the arguments (the program's name not among them):
// double quotes are removed, ".GED" is looked for without regard to case, and the path keeps
// its case. A relative path is looked up in the working folder first, then in the program
// folder. Empty when the first argument names no existing regular file of that kind; every
// further argument is ignored.
std::wstring ParseGedcomCommandLine(const std::vector<std::wstring>& arguments,
                                    const std::wstring& workingFolder);
