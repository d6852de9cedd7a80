#pragma once
// The keys of the attachment dialogs' lists, without the toolkit's key codes, and where they move
// the current row.

// Delete stands for Backspace too, Previous for Left and Up, Next for Right and Down.
enum class EListKey { PageUp, PageDown, Home, End, Previous, Next, Delete, Enter, Other };

// The row that a key makes current: moved by the key and kept inside the list (a page is
// rowsPerPage rows, at least one). -1 when the list is empty.
int RowAfterListKey(int current, int rowCount, EListKey key, int rowsPerPage);
