#pragma once
// The family that is open in the program, as the family model reaches it from below the
// document: the open family (COpenFamily) lends itself for as long as it lives.

class CFamily;

// The open family; null when none is open or no open family is lent.
CFamily* GetCurrentFamily();
