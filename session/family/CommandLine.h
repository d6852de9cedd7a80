#pragma once
// The program's command line: a GEDCOM file given as the first argument is imported after
// start-up.

#include <string>
#include <vector>

// The GEDCOM file named by the first of the arguments (the program's name not among them):
// double quotes are removed, ".GED" is looked for without regard to case, and the path keeps
// its case. A relative path is looked up in the working folder first, then in the program
// folder, and names a file of the working folder when neither has it. Whatever lies there, a
// folder or nothing included, is returned: the import tells the user what is wrong with it.
// Empty when the first argument has no ".GED"; every further argument is ignored.
std::wstring ParseGedcomCommandLine(const std::vector<std::wstring>& arguments,
                                    const std::wstring& workingFolder);
