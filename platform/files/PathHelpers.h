#pragma once
// Path texts, known folders and whole folder trees.
//
// Paths are wide texts with '/' as separator. Paths read from files written on other systems
// may carry '\': both count as separators wherever a path is taken apart or joined, and a
// drive ("C:") or a network path ("\\server\share") counts as absolute. A folder made by
// these functions ends with one '/'. A bare or relative file name given to the file tests is
// looked up in the program folder.

#include <filesystem>
#include <string>
#include <string_view>

// A path text as the file system takes it (UTF-8); '\' becomes '/'.
std::filesystem::path ToFileSystemPath(std::wstring path);

// Removes every double quote and appends '/' unless the text already ends with a separator;
// an empty text stays empty.
void TerminatePath(std::wstring& path);

// The program folder with its trailing '/'. Returns the position of that last separator in
// the program's file path, -1 when there is none (the output is then the whole file path).
int GetProgramFolder(std::wstring& folder);

// The folder part of a path (the path itself when it names an existing folder), with one
// trailing separator when withSeparator is set, without one otherwise (the root keeps it).
void GetFolderOfPath(const std::wstring& path, std::wstring& folder, bool withSeparator);

// Splits a path into drive ("C:" or empty), folder (with trailing separator), name and
// extension (with its point); any output may be null. Arguments after a program file and
// double quotes are dropped first. Always true.
bool SplitPath(const std::wstring& path, std::wstring* drive, std::wstring* folder, std::wstring* name,
               std::wstring* extension);

// The text after the last separator; the whole path when it has none.
void GetFileNameOfPath(const std::wstring& path, std::wstring& name);

// Encloses the text in double quotes when it contains a blank.
void QuotePathSpaces(std::wstring& path);

// The text is a web or other network address (a URL scheme, FTP, Gopher, "www.").
bool IsUrlPath(const std::wstring& text);

// The text is a program command: a program file (".exe", ".com" or ".lnk", possibly quoted,
// possibly followed by arguments; or a text ending in ".bat", ".cmd", ".pif", ".scf", ".scr").
bool IsProgramPath(const std::wstring& text);
// The program file of a program command, empty for any other text.
void GetProgramFile(const std::wstring& text, std::wstring& file);
// The arguments of a program command, empty for any other text.
void GetProgramArguments(const std::wstring& text, std::wstring& arguments);

// Joins a relative name to a folder and resolves "." and ".." steps; an absolute name is kept
// exactly as given, an empty folder gives the name and an empty name the folder.
void JoinPath(const std::wstring& name, const std::wstring& folder, std::wstring& out);
std::wstring JoinPath(const std::wstring& name, const std::wstring& folder);

// The text names a resource by a URI ("https://...", "ftp://...", "mailto:...", "urn:..."): a
// scheme of at least two letters, digits or "+-." that begins with a letter, then ":". One letter
// before the colon is a drive of another system.
bool IsNetworkAddress(std::wstring_view file);

// The inverse of JoinPath for stored paths: the path relative to the base folder; the base
// folder itself gives an empty text; a relative path, or one that has no relative form, is
// returned as it is.
void MakeRelativePath(const std::wstring& path, const std::wstring& base, std::wstring& out);
std::wstring MakeRelativePath(const std::wstring& path, const std::wstring& base);

// The path, joined to the program folder and without double quotes, names an existing file or
// folder.
bool IsFilePresent(const std::wstring& path);

// The user's documents folder (not created when missing).
void GetMyDocumentsFolder(std::wstring& folder);
// The application's folder in the user's documents folder, where the settings file lives.
std::wstring GetUserFolderPath();
// The folder of the open family; empty without a document.
std::wstring GetCurrentFamilyFolder();

// Creates every missing folder of the path; true when the folder exists afterwards.
bool CreateFolderTree(const std::wstring& path);
// Copies every file and every subfolder not beginning with a point from source into
// destination, replacing files of the same name. False when the destination could not be
// made, the source could not be read, or any entry could not be copied.
bool CopyFolderTree(const std::wstring& source, const std::wstring& destination,
                    bool createDestination = true);
// Deletes the folder with everything in it except entries whose names begin with a point;
// symbolic links are removed, never followed. True when the folder itself was removed.
bool DeleteFolderTree(const std::wstring& folder);
// The folder holds no file and no subfolder whose name does not begin with a point; also
// true when it cannot be read.
bool IsFolderEmpty(const std::wstring& folder);
