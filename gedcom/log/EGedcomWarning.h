#pragma once
// The warning codes of a GEDCOM run and the localised texts that describe them.

#include "gedcom/format/IGedcomLineLog.h"

namespace GEDCOMParser {

// Codes 0 to 110 come from the format checks and the mappings, 111 to 116 and 124 to 125 from the
// line reader (EGedcomLineWarning), the others from the record reader and the mappings.
enum EGedcomWarning : int {
    GW_UNKNOWN_ERROR = 0,
    GW_HEADER_SOURCE = 1,
    GW_HEADER_PRODUCT_NAME = 2,
    GW_HEADER_DESTINATION = 3,
    GW_HEADER_VERSION = 4,
    GW_HEADER_GEDCOM_VERSION = 5,
    GW_HEADER_GEDCOM_FORM = 6,
    GW_HEADER_CHARACTER_SET = 7,
    GW_HEADER_CORPORATION = 8,
    GW_HEADER_FILE = 9,
    GW_HEADER_LANGUAGE = 10,
    GW_SUBMISSION_SUBMITTER = 11,
    GW_SUBMISSION_FAMILY_FILE = 12,
    GW_SUBMISSION_TEMPLE = 13,
    GW_SUBMISSION_ANCESTORS = 14,
    GW_SUBMISSION_DESCENDANTS = 15,
    GW_SUBMISSION_ORDINANCE = 16,
    GW_SUBMISSION_RIN = 17,
    GW_FAMILY_HUSBAND = 18,
    GW_FAMILY_WIFE = 19,
    GW_FAMILY_PARTNER_MISSING = 20,
    GW_FAMILY_XREF = 21,
    GW_FAMILY_RIN = 22,
    GW_FAMILY_MULTIMEDIA = 23,
    GW_FAMILY_SOURCE = 24,
    GW_FAMILY_NOTE = 25,
    GW_FAMILY_CHILD_WITHOUT_FAMILY = 26,
    GW_FAMILY_CHILD = 27,
    GW_FAMILY_CHANGE_DATE = 28,
    GW_FAMILY_SUBMITTER = 29,
    GW_FAMILY_CHILD_COUNT = 30,
    GW_INDIVIDUAL_XREF = 31,
    GW_INDIVIDUAL_NAME = 32,
    GW_INDIVIDUAL_NAME_PREFIX = 33,
    GW_INDIVIDUAL_GIVEN_NAME = 34,
    GW_INDIVIDUAL_NICKNAME = 35,
    GW_INDIVIDUAL_SURNAME_PREFIX = 36,
    GW_INDIVIDUAL_SURNAME = 37,
    GW_INDIVIDUAL_NAME_SUFFIX = 38,
    GW_INDIVIDUAL_NAME_TYPE = 39,
    GW_INDIVIDUAL_SEX = 40,
    GW_INDIVIDUAL_MULTIMEDIA = 41,
    GW_INDIVIDUAL_SOURCE = 42,
    GW_INDIVIDUAL_NOTE = 43,
    GW_INDIVIDUAL_RIN = 44,
    GW_INDIVIDUAL_REFERENCE = 45,
    GW_INDIVIDUAL_REFERENCE_TYPE = 46,
    GW_INDIVIDUAL_SUBMITTER = 47,
    GW_INDIVIDUAL_EMPTY_NAME = 48,
    GW_INDIVIDUAL_CHANGE_DATE = 49,
    GW_INDIVIDUAL_SPOUSE_LINK = 50,
    GW_INDIVIDUAL_CHILD_LINK = 51,
    GW_INDIVIDUAL_PEDIGREE = 52,
    GW_NAME_NOTE = 53,
    GW_NAME_SOURCE = 54,
    GW_ATTRIBUTE_CASTE = 55,
    GW_ATTRIBUTE_DESCRIPTION = 56,
    GW_ATTRIBUTE_EDUCATION = 57,
    GW_ATTRIBUTE_ID_NUMBER = 58,
    GW_ATTRIBUTE_NATIONALITY = 59,
    GW_ATTRIBUTE_CHILD_COUNT = 60,
    GW_ATTRIBUTE_MARRIAGE_COUNT = 61,
    GW_ATTRIBUTE_OCCUPATION = 62,
    GW_ATTRIBUTE_POSSESSIONS = 63,
    GW_ATTRIBUTE_RELIGION = 64,
    GW_ATTRIBUTE_SOCIAL_SECURITY = 65,
    GW_ATTRIBUTE_TITLE = 66,
    GW_ATTRIBUTE_FACT = 67,
    GW_ASSOCIATION_XREF = 68,
    GW_ASSOCIATION_RELATION = 69,
    GW_SUBMITTER_XREF = 70,
    GW_SUBMITTER_NAME = 71,
    GW_SUBMITTER_RIN = 72,
    GW_SUBMITTER_ADDRESS = 73,
    GW_SUBMITTER_CHANGE_DATE = 74,
    GW_NOTE_XREF = 75,
    GW_NOTE_TEXT = 76,
    GW_NOTE_RIN = 77,
    GW_NOTE_CHANGE_DATE = 78,
    GW_MULTIMEDIA_FORMAT = 79,
    GW_MULTIMEDIA_XREF = 80,
    GW_MULTIMEDIA_SOURCE = 81,
    GW_MULTIMEDIA_NOTE = 82,
    GW_MULTIMEDIA_RIN = 83,
    GW_MULTIMEDIA_CHANGE_DATE = 84,
    GW_MULTIMEDIA_TYPE = 85,
    GW_SOURCE_XREF = 86,
    GW_SOURCE_AGENCY = 87,
    GW_SOURCE_SHORT_TITLE = 88,
    GW_SOURCE_NOTE = 89,
    GW_SOURCE_MULTIMEDIA = 90,
    GW_SOURCE_RIN = 91,
    GW_SOURCE_CHANGE_DATE = 92,
    GW_DATE = 93,
    GW_EVENT_TYPE_ID = 94,
    GW_EVENT_TYPE = 95,
    GW_EVENT_CAUSE = 96,
    GW_EVENT_SOURCE = 97,
    GW_EVENT_NOTE = 98,
    GW_EVENT_MULTIMEDIA = 99,
    GW_ADDRESS = 100,
    GW_ADDRESS_LINE1 = 101,
    GW_ADDRESS_LINE2 = 102,
    GW_ADDRESS_CITY = 103,
    GW_ADDRESS_COUNTRY = 104,
    GW_ADDRESS_EMAIL = 105,
    GW_ADDRESS_FAX = 106,
    GW_ADDRESS_POSTAL_CODE = 107,
    GW_ADDRESS_STATE = 108,
    GW_ADDRESS_WEB_PAGE = 109,
    GW_EVENT_PLACE_AND_ADDRESS = 110,
    // A second record of one kind under the same xref: it is not used.
    GW_DUPLICATE_XREF = 117,
    // The file names no character set the program knows; it is read as UTF-8 or Windows-1252.
    GW_CHARSET_READ_AS_UTF8 = 118,
    GW_CHARSET_READ_AS_WINDOWS_1252 = 119,
    // Part of a DATE value could not be read; the date keeps what could, the value its text.
    GW_DATE_READ_IN_PART = 120,
    // A family names more than one husband or wife; each further one is the partner of a
    // partnership of its own.
    GW_FAMILY_FURTHER_PARTNER = 121,
    // A CHIL names no record of the file that is a person; no child link is made.
    GW_FAMILY_CHILD_WITHOUT_RECORD = 122,
    // A family names only one partner and holds nothing else: the family keeps no partnership
    // with an unknown partner, no child and nothing of its own.
    GW_FAMILY_NOT_KEPT = 123,
    // 124 to 127 are the line reader's (EGedcomLineWarning): a file cut off, a pointer to a
    // record that is not in the file, NUL bytes, bytes that are not UTF-8.
    // A record that holds nothing the family can keep; it is named by its xref.
    GW_RECORD_NOT_KEPT = 128,
    // Persons who are their own ancestors (a person the own child, two persons each other's
    // child); named by the persons, the relationships are kept.
    GW_IMPOSSIBLE_RELATIONSHIP = 129,
    // An ADR1 or ADR2 that repeats a line of its address: the address text keeps it once.
    GW_ADDRESS_LINE_REPEATED = 130,
    // An ADR1 or ADR2 that the address text lacks: it becomes a further line of the text.
    GW_ADDRESS_LINE_JOINED = 131,
    // A PLAC beside an ADDR whose own city, district, state or country differ from the place's:
    // the event keeps the address, and the place is named.
    GW_EVENT_PLACE_NOT_KEPT = 132,
    // A family names the same child twice: the child is linked once.
    GW_FAMILY_CHILD_REPEATED = 133,
    // 134 is no code.
    // A REFN line (with its TYPE) of which the family keeps nothing: it keeps no reference number
    // of its own, and reads only a first REFN 1 of a person, as the mark of the main person.
    GW_REFERENCE_NOT_KEPT = 135,
    // A NAME's TYPE that is none of the family's name types: the name is kept as one of another
    // kind, without the word.
    GW_NAME_TYPE_KEPT_AS_OTHER = 136,
    // A SEX value other than M, F and U: the person is kept with an unknown sex.
    GW_SEX_KEPT_AS_UNKNOWN = 137,
    // A submission's FAMF, which the family has no place for.
    GW_SUBMISSION_FAMILY_FILE_NOT_KEPT = 138,
    // An export line holds characters that the chosen character set cannot hold; each is
    // written as "?". Named by the record and the line.
    GW_EXPORT_CHARACTERS_LOST = 139,
};

// One past the highest code.
inline constexpr int kGedcomWarningCount = 140;

// The localised-text identifier of a code's text; 0 for a number that is no code.
int GedcomWarningTextId(int code);

} // namespace GEDCOMParser
