#pragma once
// Fills the conversions of a text format (%s, %i, %d, %u, each with optional flags and width, and
// %% for a percent sign) with arguments given as texts, in order. A conversion without an argument
// becomes empty, so a format from the localisation file can never read what is not there.

#include <initializer_list>
#include <string>

std::wstring FormatReportText(const std::wstring& format, std::initializer_list<std::wstring> arguments);
// The localised format id (kept only when its conversions are those of the built-in text) filled
// with the arguments.
std::wstring FormatReportTextId(int id, std::initializer_list<std::wstring> arguments);
