#pragma once
// The family that is open in the program, as the family model reaches it from below the
// document: the document installs a function that gives its family, tests install their own.

#include <functional>

class CFamily;

// The open family; null when none is open or nothing was installed.
CFamily* GetCurrentFamily();
// Installs the function that gives the open family (an empty function uninstalls it) and
// returns the one installed before.
std::function<CFamily*()> SetCurrentFamilyProvider(std::function<CFamily*()> provider);
