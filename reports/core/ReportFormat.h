#pragma once
// Fills the conversions of a text format (%s, %i, %d, %u, each with optional flags and width, and
// %% for a percent sign) with arguments given as texts, in order. A conversion without an argument
// becomes empty, so a format from the localisation file can never read what is not there.

#include <initializer_list>
#include <string>
#include <variant>

std::wstring FormatReportText(const std::wstring& format, std::initializer_list<std::wstring> arguments);
// The localised format id (kept only when its conversions are those of the built-in text) filled
// with the arguments.
std::wstring FormatReportTextId(int id, std::initializer_list<std::wstring> arguments);

// One value of a statistics format: a text for %s, a whole number for %i and %d, a floating
// number for %f.
using ReportValue = std::variant<std::wstring, int, double>;
// The format with its conversions filled in order: %s, %i, %d and %f with their flags, width and
// precision, %% a percent sign. A conversion whose value is missing or of another kind is left
// empty; nothing is handed to printf but one checked conversion at a time.
std::wstring FormatReportValues(const std::wstring& format, std::initializer_list<ReportValue> values);
