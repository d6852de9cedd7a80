#pragma once
// The fixed tables between the type codes of the GEDCOM object model and the family model and
// the GEDCOM tags and words.

#include <string>
#include <string_view>

namespace GEDCOMParser {

// The tags and words of genders, name types, events and attributes; methods without state.
class GedcomVocabulary {
public:
    GedcomVocabulary() = delete;

    // 1 "M", 2 "F", anything else "U".
    static std::wstring GenderToSexTag(int gender);
    // 1 "birth", 2 "maiden", 3 "married", 4 "immigrant", 5 "aka", anything else empty.
    static std::wstring NameTypeToText(unsigned nameType);
    // Code to tag; empty for a code outside the table.
    static std::wstring FamilyEventTypeToTag(unsigned code);
    static std::wstring IndividualEventTypeToTag(unsigned code);
    static std::wstring AttributeTypeToTag(unsigned code);
    // The same tags as views of the fixed tables, for look-ups that keep no copy.
    static std::wstring_view FamilyEventTag(unsigned code);
    static std::wstring_view IndividualEventTag(unsigned code);
    // EVEN and FACT: event tags whose value says something of the event.
    static bool IsValueEventTag(std::wstring_view tag) { return tag == L"EVEN" || tag == L"FACT"; }
    static std::wstring_view AttributeTag(unsigned code);
    // Tag to code (exact, case-sensitive); 0 for a tag outside the table.
    static int FamilyEventTagToType(const std::wstring& tag);
    static int IndividualEventTagToType(const std::wstring& tag);
    static int AttributeTagToType(const std::wstring& tag);
    // The same for a tag as the line reader keeps it (UTF-8).
    static int FamilyEventTagToType(std::string_view tag);
    static int IndividualEventTagToType(std::string_view tag);
    static int AttributeTagToType(std::string_view tag);
};

} // namespace GEDCOMParser
