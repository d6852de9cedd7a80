#pragma once
// Fetching a file from a web (http, https) or file address into a local file, as the update
// check at start-up does.

#include <cstdint>
#include <string>

// Downloads url into localFile (replaced only when the whole content arrived). expectedSize
// holds the size the caller expects, or 0 for the size the server gives; on success it holds
// the length of the local file. A text that names no scheme gets "http://" in front. Content
// beyond the expected size is cut off. True only when the local file holds exactly the expected
// size; a download that fails or stops short leaves no file behind and the old one untouched.
bool CopyOnlineFile(const std::wstring& url, const std::wstring& localFile, std::uint64_t* expectedSize);

// Turns a path or web address into the path of a local file with its content. A web address is
// downloaded into a new file in the program's private temporary folder; the output is that
// file's path when the download succeeded and gave content, else empty. The caller deletes the
// file after use. Any other text is taken as a local path and given back unchanged.
void GetContentFile(const std::wstring& location, std::wstring& localPath);
