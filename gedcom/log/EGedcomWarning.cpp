/*
 * Turns the number of a GEDCOM warning into the identifier of the localised text that describes
 * it. The codes serve directly as positions in one constant table, so a lookup is a bounds check
 * and an array read, with no search and no state that changes. GedcomLog::WarningText calls the
 * lookup, loads the text for the identifier and caches it. The order of the rows is therefore part
 * of the contract: a row moved or left out gives later codes the text of a neighbour. Zero serves
 * throughout as the answer for "no text", both for the gap in the numbering and for numbers
 * outside the table.
 */
#include "gedcom/log/EGedcomWarning.h"

#include "resources/texts/TextIds.h"

namespace GEDCOMParser {

namespace {

// By code: 0 to 110, then the reader's own codes from 111.
constexpr int kTextIds[] = {
    TextId::UnknownError,                      // UNKNOWN_ERROR
    TextId::GedcomHeaderSource,                // HEADER_SOURCE
    TextId::GedcomHeaderProductName,           // HEADER_PRODUCT_NAME
    TextId::GedcomHeaderDestination,           // HEADER_DESTINATION
    TextId::GedcomHeaderVersion,               // HEADER_VERSION
    TextId::GedcomHeaderGedcomVersion,         // HEADER_GEDCOM_VERSION
    TextId::GedcomHeaderGedcomForm,            // HEADER_GEDCOM_FORM
    TextId::GedcomHeaderCharacterSet,          // HEADER_CHARACTER_SET
    TextId::GedcomHeaderCorporation,           // HEADER_CORPORATION
    TextId::GedcomHeaderFile,                  // HEADER_FILE
    TextId::GedcomHeaderLanguage,              // HEADER_LANGUAGE
    TextId::GedcomSubmissionSubmitter,         // SUBMISSION_SUBMITTER
    TextId::GedcomSubmissionFamilyFile,        // SUBMISSION_FAMILY_FILE
    TextId::GedcomSubmissionTemple,            // SUBMISSION_TEMPLE
    TextId::GedcomSubmissionAncestors,         // SUBMISSION_ANCESTORS
    TextId::GedcomSubmissionDescendants,       // SUBMISSION_DESCENDANTS
    TextId::GedcomSubmissionOrdinance,         // SUBMISSION_ORDINANCE
    TextId::GedcomSubmissionRin,               // SUBMISSION_RIN
    TextId::GedcomFamilyHusband,               // FAMILY_HUSBAND
    TextId::GedcomFamilyWife,                  // FAMILY_WIFE
    TextId::GedcomFamilyPartnerMissing,        // FAMILY_PARTNER_MISSING
    TextId::GedcomFamilyXref,                  // FAMILY_XREF
    TextId::GedcomFamilyRin,                   // FAMILY_RIN
    TextId::GedcomFamilyMultimedia,            // FAMILY_MULTIMEDIA
    TextId::GedcomFamilySource,                // FAMILY_SOURCE
    TextId::GedcomFamilyNote,                  // FAMILY_NOTE
    TextId::GedcomFamilyChildWithoutFamily,    // FAMILY_CHILD_WITHOUT_FAMILY
    TextId::GedcomFamilyChild,                 // FAMILY_CHILD
    TextId::GedcomFamilyChangeDate,            // FAMILY_CHANGE_DATE
    TextId::GedcomFamilySubmitter,             // FAMILY_SUBMITTER
    TextId::GedcomFamilyChildCount,            // FAMILY_CHILD_COUNT
    TextId::GedcomIndividualXref,              // INDIVIDUAL_XREF
    TextId::GedcomIndividualName,              // INDIVIDUAL_NAME
    TextId::GedcomIndividualNamePrefix,        // INDIVIDUAL_NAME_PREFIX
    TextId::GedcomIndividualGivenName,         // INDIVIDUAL_GIVEN_NAME
    TextId::GedcomIndividualNickname,          // INDIVIDUAL_NICKNAME
    TextId::GedcomIndividualSurnamePrefix,     // INDIVIDUAL_SURNAME_PREFIX
    TextId::GedcomIndividualSurname,           // INDIVIDUAL_SURNAME
    TextId::GedcomIndividualNameSuffix,        // INDIVIDUAL_NAME_SUFFIX
    TextId::GedcomIndividualNameType,          // INDIVIDUAL_NAME_TYPE
    TextId::GedcomIndividualSex,               // INDIVIDUAL_SEX
    TextId::GedcomIndividualMultimedia,        // INDIVIDUAL_MULTIMEDIA
    TextId::GedcomIndividualSource,            // INDIVIDUAL_SOURCE
    TextId::GedcomIndividualNote,              // INDIVIDUAL_NOTE
    TextId::GedcomIndividualRin,               // INDIVIDUAL_RIN
    TextId::GedcomIndividualReference,         // INDIVIDUAL_REFERENCE
    TextId::GedcomIndividualReferenceType,     // INDIVIDUAL_REFERENCE_TYPE
    TextId::GedcomIndividualSubmitter,         // INDIVIDUAL_SUBMITTER
    TextId::GedcomIndividualEmptyName,         // INDIVIDUAL_EMPTY_NAME
    TextId::GedcomIndividualChangeDate,        // INDIVIDUAL_CHANGE_DATE
    TextId::GedcomIndividualSpouseLink,        // INDIVIDUAL_SPOUSE_LINK
    TextId::GedcomIndividualChildLink,         // INDIVIDUAL_CHILD_LINK
    TextId::GedcomIndividualPedigree,          // INDIVIDUAL_PEDIGREE
    TextId::GedcomNameNote,                    // NAME_NOTE
    TextId::GedcomNameSource,                  // NAME_SOURCE
    TextId::GedcomAttributeCaste,              // ATTRIBUTE_CASTE
    TextId::GedcomAttributeDescription,        // ATTRIBUTE_DESCRIPTION
    TextId::GedcomAttributeEducation,          // ATTRIBUTE_EDUCATION
    TextId::GedcomAttributeIdNumber,           // ATTRIBUTE_ID_NUMBER
    TextId::GedcomAttributeNationality,        // ATTRIBUTE_NATIONALITY
    TextId::GedcomAttributeChildCount,         // ATTRIBUTE_CHILD_COUNT
    TextId::GedcomAttributeMarriageCount,      // ATTRIBUTE_MARRIAGE_COUNT
    TextId::GedcomAttributeOccupation,         // ATTRIBUTE_OCCUPATION
    TextId::GedcomAttributePossessions,        // ATTRIBUTE_POSSESSIONS
    TextId::GedcomAttributeReligion,           // ATTRIBUTE_RELIGION
    TextId::GedcomAttributeSocialSecurity,     // ATTRIBUTE_SOCIAL_SECURITY
    TextId::GedcomAttributeTitle,              // ATTRIBUTE_TITLE
    TextId::GedcomAttributeFact,               // ATTRIBUTE_FACT
    TextId::GedcomAssociationXref,             // ASSOCIATION_XREF
    TextId::GedcomAssociationRelation,         // ASSOCIATION_RELATION
    TextId::GedcomSubmitterXref,               // SUBMITTER_XREF
    TextId::GedcomSubmitterName,               // SUBMITTER_NAME
    TextId::GedcomSubmitterRin,                // SUBMITTER_RIN
    TextId::GedcomSubmitterAddress,            // SUBMITTER_ADDRESS
    TextId::GedcomSubmitterChangeDate,         // SUBMITTER_CHANGE_DATE
    TextId::GedcomNoteXref,                    // NOTE_XREF
    TextId::GedcomNoteText,                    // NOTE_TEXT
    TextId::GedcomNoteRin,                     // NOTE_RIN
    TextId::GedcomNoteChangeDate,              // NOTE_CHANGE_DATE
    TextId::GedcomMultimediaFormat,            // MULTIMEDIA_FORMAT
    TextId::GedcomMultimediaXref,              // MULTIMEDIA_XREF
    TextId::GedcomMultimediaSource,            // MULTIMEDIA_SOURCE
    TextId::GedcomMultimediaNote,              // MULTIMEDIA_NOTE
    TextId::GedcomMultimediaRin,               // MULTIMEDIA_RIN
    TextId::GedcomMultimediaChangeDate,        // MULTIMEDIA_CHANGE_DATE
    TextId::GedcomMultimediaType,              // MULTIMEDIA_TYPE
    TextId::GedcomSourceXref,                  // SOURCE_XREF
    TextId::GedcomSourceAgency,                // SOURCE_AGENCY
    TextId::GedcomSourceShortTitle,            // SOURCE_SHORT_TITLE
    TextId::GedcomSourceNote,                  // SOURCE_NOTE
    TextId::GedcomSourceMultimedia,            // SOURCE_MULTIMEDIA
    TextId::GedcomSourceRin,                   // SOURCE_RIN
    TextId::GedcomSourceChangeDate,            // SOURCE_CHANGE_DATE
    TextId::GedcomDate,                        // DATE
    TextId::GedcomEventTypeId,                 // EVENT_TYPE_ID
    TextId::GedcomEventType,                   // EVENT_TYPE
    TextId::GedcomEventCause,                  // EVENT_CAUSE
    TextId::GedcomEventSource,                 // EVENT_SOURCE
    TextId::GedcomEventNote,                   // EVENT_NOTE
    TextId::GedcomEventMultimedia,             // EVENT_MULTIMEDIA
    TextId::GedcomAddress,                     // ADDRESS
    TextId::GedcomAddressLine1,                // ADDRESS_LINE1
    TextId::GedcomAddressLine2,                // ADDRESS_LINE2
    TextId::GedcomAddressCity,                 // ADDRESS_CITY
    TextId::GedcomAddressCountry,              // ADDRESS_COUNTRY
    TextId::GedcomAddressEmail,                // ADDRESS_EMAIL
    TextId::GedcomAddressFax,                  // ADDRESS_FAX
    TextId::GedcomAddressPostalCode,           // ADDRESS_POSTAL_CODE
    TextId::GedcomAddressState,                // ADDRESS_STATE
    TextId::GedcomAddressWebPage,              // ADDRESS_WEB_PAGE
    TextId::GedcomEventPlaceAndAddress,        // EVENT_PLACE_AND_ADDRESS
    TextId::GedcomLineLevelAbove99,            // GW_LINE_LEVEL_ABOVE_99
    TextId::GedcomLineTooLong,                 // GW_LINE_TOO_LONG
    TextId::GedcomLineNegativeLevel,           // GW_LINE_NEGATIVE_LEVEL
    TextId::GedcomLineWithoutLevel,            // GW_LINE_WITHOUT_LEVEL
    TextId::GedcomLineBeforeFirstRecord,       // GW_LINE_BEFORE_FIRST_RECORD
    TextId::GedcomLineLevelJump,               // GW_LINE_LEVEL_JUMP
    TextId::GedcomDuplicateXref,               // GW_DUPLICATE_XREF
    TextId::GedcomCharsetReadAsUtf8,           // GW_CHARSET_READ_AS_UTF8
    TextId::GedcomCharsetReadAsWindows1252,    // GW_CHARSET_READ_AS_WINDOWS_1252
    TextId::GedcomDateReadInPart,              // GW_DATE_READ_IN_PART
    TextId::GedcomFamilyFurtherPartner,        // GW_FAMILY_FURTHER_PARTNER
    TextId::GedcomFamilyChildWithoutRecord,    // GW_FAMILY_CHILD_WITHOUT_RECORD
    TextId::GedcomFamilyNotKept,               // GW_FAMILY_NOT_KEPT
    TextId::GedcomLineFileCut,                 // GW_LINE_FILE_CUT
    TextId::GedcomLinePointerWithoutRecord,    // GW_LINE_POINTER_WITHOUT_RECORD
    TextId::GedcomLineNulBytes,                // GW_LINE_NUL_BYTES
    TextId::GedcomLineBytesNotUtf8,            // GW_LINE_BYTES_NOT_UTF8
    TextId::GedcomRecordNotKept,               // GW_RECORD_NOT_KEPT
    TextId::GedcomImpossibleRelationship,      // GW_IMPOSSIBLE_RELATIONSHIP
    TextId::GedcomAddressLineRepeated,         // GW_ADDRESS_LINE_REPEATED
    TextId::GedcomAddressLineJoined,           // GW_ADDRESS_LINE_JOINED
    TextId::GedcomEventPlaceNotKept,           // GW_EVENT_PLACE_NOT_KEPT
    TextId::GedcomFamilyChildRepeated,         // GW_FAMILY_CHILD_REPEATED
    0,                                         // 134: no code
    TextId::GedcomReferenceNotKept,            // GW_REFERENCE_NOT_KEPT
    TextId::GedcomNameTypeKeptAsOther,         // GW_NAME_TYPE_KEPT_AS_OTHER
    TextId::GedcomSexKeptAsUnknown,            // GW_SEX_KEPT_AS_UNKNOWN
    TextId::GedcomSubmissionFamilyFileNotKept, // GW_SUBMISSION_FAMILY_FILE_NOT_KEPT
    TextId::GedcomExportCharactersLost,        // GW_EXPORT_CHARACTERS_LOST
};
// Ties the number of rows to the number of codes, so that a code added to the header without a row
// here stops the build instead of reading past the end of the table. A new highest code 140 needs
// a 141st row and kGedcomWarningCount raised to 141. The check compares sizes alone: two rows in
// exchanged places still pass it, so the order has to be kept by hand against the enum values. The
// zero row at 134 counts too; without it, GW_REFERENCE_NOT_KEPT, which is 135, would find the row
// of GW_NAME_TYPE_KEPT_AS_OTHER.
static_assert(sizeof(kTextIds) / sizeof(kTextIds[0]) == kGedcomWarningCount);

} // namespace

// Takes a plain int because codes come from two enums, EGedcomWarning and the line reader's
// EGedcomLineWarning, which share one run of numbers. A result of 0 is no error for the caller:
// GedcomLog::WarningText makes an empty text of it, and the warning methods then count the warning
// but list no entry for it. Code 0 itself is a real code and yields TextId::UnknownError, so a
// caller must test the returned identifier and not the code to learn whether there is a text.
int GedcomWarningTextId(int code) {
    // Both bounds are tested before the table is indexed, and the short-circuit of && and ?: means
    // that a number out of range never reaches the array. For example, -1 fails the first test and
    // 140 the second, and both give 0. Code 139 passes and reads the last row,
    // GedcomExportCharactersLost. Code 134 passes as well and gets its 0 from the table, so the
    // caller sees no difference between a gap and a number out of range.
    return code >= 0 && code < kGedcomWarningCount ? kTextIds[code] : 0;
}

} // namespace GEDCOMParser
