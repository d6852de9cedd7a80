#pragma once
// The Windows-1252 code page, the one single-byte code page that files of this program and of
// other genealogy programs use. Our own table, with 0x80-0x9F as the code page defines them.

// Byte to Unicode; the five bytes the code page leaves free stand for the C1 control of the
// same value, as the platform's converter reads them.
char32_t Windows1252ToUnicode(unsigned char byte);
// Unicode to byte; -1 for a character the code page cannot hold.
int UnicodeToWindows1252(char32_t c);
