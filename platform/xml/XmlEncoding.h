#pragma once
// Character encodings of XML files: the bytes of a file read into UTF-8 text, and UTF-8 text
// written in the encoding a document names.
//
// Known encodings: UTF-8, UTF-16 (little- or big-endian, with or without byte-order mark),
// windows-1252 (by our own table, 0x80-0x9F included), ISO-8859-1 and US-ASCII. Another name
// makes a file unreadable and unwritable, so that no file is read or written in a guessed code.

#include <optional>
#include <string>
#include <string_view>

enum class XmlCharset { Unknown, Utf8, Utf16LE, Utf16BE, Windows1252, Latin1, Ascii };

// The charset an encoding name stands for, without regard to case ("UTF-16", "windows-1252",
// "cp1252", "ISO-8859-1" ...); Unknown for any other name.
XmlCharset CharsetFromName(std::string_view name);

// The value of the encoding pseudo-attribute of the XML declaration at the very start of
// ASCII-compatible text; empty when there is no declaration or it names no encoding.
std::string DeclaredEncoding(std::string_view text);

// The text of an XML file as UTF-8, without byte-order mark and cut at its first zero
// character. 16-bit text is told by a byte-order mark or by exactly one zero among the first
// two bytes; 8-bit text is UTF-8 when it starts with a UTF-8 byte-order mark, else it is read
// in the encoding its declaration names. Nothing for fewer than 3 bytes, or 8-bit text in an
// encoding that is not known or is a 16-bit one.
std::optional<std::string> DecodeXmlBytes(std::string_view bytes);

// The UTF-8 text in the named encoding; UTF-16 gets a byte-order mark. A character that the
// single-byte encodings cannot hold is written as a character reference ("&#8364;"). Nothing
// for an unknown encoding name.
std::optional<std::string> EncodeXmlText(std::string_view utf8, std::string_view encodingName);

