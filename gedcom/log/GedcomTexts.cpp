#include "gedcom/log/GedcomTexts.h"

#include "platform/loc/Localization.h"

#include <algorithm>
#include <iterator>

namespace GEDCOMParser {

namespace {

struct BuiltInText {
    int id;
    const wchar_t* text;
};

// Sorted by identifier.
constexpr BuiltInText kTexts[] = {
    {943, L"%8i from %i"},
    {952, L"Object Nr.:"},
    {6100, L"Unknown error."},
    {6101, L"Export completed."},
    {6102, L"Import completed."},
    {6103, L"Export completed. Some fields could not be recognized."},
    {6104, L"Import completed. Some fields could not be recognized."},
    {6108, L"Can't open file to import."},
    {6109, L"Warning in the Header. Invalid System Approved ID. Field must be in the GEDCOM file. Field size "
           L"must be greater or equal 1 and less or equal 20 symbols."},
    {6110, L"Warning in the Header. Invalid Name Of Product. Field size must be greater or equal 1 and less "
           L"or equal 90 symbols."},
    {6111, L"Warning in the Header. Invalid System Receiving Name. Field must be in the GEDCOM file. Field "
           L"size must be greater or equal 1 and less or equal 20 symbols."},
    {6112, L"Warning in the Header. Invalid System Version. Field size must be greater or equal 1 and less "
           L"or equal 15 symbols."},
    {6113, L"Warning in the Header. Invalid GED Version. Field must be in the GEDCOM file. Field size must "
           L"be greater or equal 1 and less or equal 15 symbols."},
    {6114, L"Warning in the Header. Invalid GED Form. Field must be in the GEDCOM file. Field size must be "
           L"greater or equal 14 and less or equal 20 symbols."},
    {6115, L"Warning in the Header. Invalid GED Character Set. Field must be in the GEDCOM file. Field size "
           L"must be greater or equal 1 and less or equal 8 symbols."},
    {6116, L"Warning in the Header. Invalid System Name Of Business. Field size must be greater or equal 1 "
           L"and less or equal 90 symbols."},
    {6117, L"Warning in the Header. Invalid GEDCOM File Name. Field size must be greater or equal 1 and less "
           L"or equal 90 symbols."},
    {6118, L"Warning in the Header. Invalid Language. Field size must be greater or equal 1 and less or "
           L"equal 15 symbols."},
    {6119, L"Warning in the Family. Cannot find husband or wife in database."},
    {6120, L"Warning in the Family. Invalid Husband XREF. Field size must be greater or equal 1 and less or "
           L"equal 22 symbols."},
    {6121, L"Warning in the Family. Invalid Wife XREF. Field size must be greater or equal 1 and less or "
           L"equal 22 symbols."},
    {6122, L"Warning in the Family. Invalid XREF. Field size must be greater or equal 1 and less or equal 22 "
           L"symbols."},
    {6123, L"Warning in the Family. Invalid RIN. Field size must be greater or equal 1 and less or equal 12 "
           L"symbols."},
    {6124, L"Warning in the Family. Invalid Multimedia XREF. Field size must be greater or equal 1 and less "
           L"or equal 22 symbols."},
    {6125, L"Warning in the Family. Invalid Source XREF. Field size must be greater or equal 1 and less or "
           L"equal 22 symbols."},
    {6126, L"Warning in the Family. Invalid Note XREF. Field size must be greater or equal 1 and less or "
           L"equal 22 symbols."},
    {6127, L"Warning in the Family. Invalid Child. Cannot find Family."},
    {6128, L"Warning in the Family. Invalid Child XREF. Field size must be greater or equal 1 and less or "
           L"equal 22 symbols."},
    {6129, L"Warning in the Family. Invalid Submitter XREF. Field size must be greater or equal 1 and less "
           L"or equal 22 symbols."},
    {6130, L"Warning in the Family. Invalid Change Date. Field must be in the GEDCOM file. Field size must "
           L"be greater or equal 10 and less or equal 11 symbols."},
    {6131, L"Warning in the Family. Invalid Number of children. Field size must be greater or equal 1 and "
           L"less or equal 3 symbols."},
    {6132, L"Warning in the Individual. Invalid Name and Surname. Fields must be empty at the same time."},
    {6133, L"Warning in the Individual. Invalid XREF. Field size must be greater or equal 1 and less or "
           L"equal 22 symbols."},
    {6134, L"Warning in the Individual. Invalid Name. Field must be in the GEDCOM file. Field size must be "
           L"greater or equal 1 and less or equal 120 symbols."},
    {6135, L"Warning in the Individual. Invalid Name Prefix. Field size must be greater or equal 1 and less "
           L"or equal 30 symbols."},
    {6136, L"Warning in the Individual. Invalid Givn Name. Field size must be greater or equal 1 and less or "
           L"equal 120 symbols."},
    {6137, L"Warning in the Individual. Invalid Name Type. Field size must be greater or equal 5 and less or "
           L"equal 30 symbols."},
    {6138, L"Warning in the Individual. Invalid Nick Name. Field size must be greater or equal 1 and less or "
           L"equal 30 symbols."},
    {6139, L"Warning in the Individual. Invalid Surname Prefix. Field size must be greater or equal 1 and "
           L"less or equal 30 symbols."},
    {6140, L"Warning in the Individual. Invalid Surname. Field size must be greater or equal 1 and less or "
           L"equal 120 symbols."},
    {6141, L"Warning in the Individual. Invalid Surname Suffix. Field size must be greater or equal 1 and "
           L"less or equal 30 symbols."},
    {6142, L"Warning in the Individual. Invalid Multimedia XREF. Field size must be greater or equal 1 and "
           L"less or equal 22 symbols."},
    {6143, L"Warning in the Individual. Invalid Source XREF. Field size must be greater or equal 1 and less "
           L"or equal 22 symbols."},
    {6144, L"Warning in the Individual. Invalid Note XREF. Field size must be greater or equal 1 and less or "
           L"equal 22 symbols."},
    {6145, L"Warning in the Individual. Invalid Sex. Field size must be greater or equal 1 and less or equal "
           L"7 symbols. Contain only: [ M | F | U ]."},
    {6146, L"Warning in the Individual. Invalid RIN. Field size must be greater or equal 1 and less or equal "
           L"12 symbols."},
    {6147, L"Warning in the Individual. Invalid Submitter XREF. Field size must be greater or equal 1 and "
           L"less or equal 22 symbols."},
    {6148, L"Warning in the Individual. Invalid Change Date. Field must be in the GEDCOM file. Field size "
           L"must be greater or equal 10 and less or equal 11 symbols."},
    {6149, L"Warning in the Individual. Invalid Reference number. Field size must be greater or equal 1 and "
           L"less or equal 20 symbols."},
    {6150, L"Warning in the Individual. Invalid Reference type. Field size must be greater or equal 1 and "
           L"less or equal 40 symbols."},
    {6151, L"Warning in the Association. Invalid Individual XREF. Field must be in the GEDCOM file. Field "
           L"size must be greater or equal 1 and less or equal 22 symbols."},
    {6152, L"Warning in the Association. Invalid RELA. Field must be in the GEDCOM file. Field size must be "
           L"greater or equal 1 and less or equal 25 symbols."},
    {6153, L"Warning in the Submitter. Invalid XREF. Field size must be greater or equal 1 and less or equal "
           L"22 symbols."},
    {6154, L"Warning in the Submitter. Invalid Submitter Name. Field must be in the GEDCOM file. Field size "
           L"must be greater or equal 1 and less or equal 60 symbols."},
    {6155, L"Warning in the Submitter. Invalid RIN. Field size must be greater or equal 1 and less or equal "
           L"12 symbols."},
    {6156, L"Warning in the Submitter. Invalid Submitter Address. Field must be in the GEDCOM file. Field "
           L"size must be greater or equal 1 and less or equal 60 symbols."},
    {6157, L"Warning in the Submitter. Invalid Change Date. Field must be in the GEDCOM file. Field size "
           L"must be greater or equal 10 and less or equal 11 symbols."},
    {6158, L"Warning in the Note. Invalid XREF. Field size must be greater or equal 1 and less or equal 22 "
           L"symbols."},
    {6159, L"Warning in the Note. Invalid Text. Field must not be empty."},
    {6160, L"Warning in the Note. Invalid RIN. Field size must be greater or equal 1 and less or equal 12 "
           L"symbols."},
    {6161, L"Warning in the Note. Invalid Change Date. Field must be in the GEDCOM file. Field size must be "
           L"greater or equal 10 and less or equal 11 symbols."},
    {6162, L"Warning in the Multimedia. Invalid Format. Field must be in the GEDCOM file. Field size must be "
           L"3 or 4 symbols. Contain only: [ bmp | gif | jpg | ole | pcx | tif | wav ]"},
    {6163, L"Warning in the Multimedia. Invalid XREF. Field size must be greater or equal 1 and less or "
           L"equal 22 symbols."},
    {6164, L"Warning in the Multimedia. Invalid Source XREF. Field size must be greater or equal 1 and less "
           L"or equal 22 symbols."},
    {6165, L"Warning in the Multimedia. Invalid Note XREF. Field size must be greater or equal 1 and less or "
           L"equal 22 symbols."},
    {6166, L"Warning in the Multimedia. Invalid RIN. Field size must be greater or equal 1 and less or equal "
           L"12 symbols."},
    {6167, L"Warning in the Multimedia. Invalid Change Date. Field must be in the GEDCOM file. Field size "
           L"must be greater or equal 10 and less or equal 11 symbols."},
    {6168, L"Warning in the Source. Invalid XREF. Field size must be greater or equal 1 and less or equal 22 "
           L"symbols."},
    {6169, L"Warning in the Source. Invalid Agency. Field size must be greater or equal 1 and less or equal "
           L"120 symbols."},
    {6170, L"Warning in the Source. Invalid Short Title. Field size must be greater or equal 1 and less or "
           L"equal 60 symbols."},
    {6171, L"Warning in the Source. Invalid Note XREF. Field size must be greater or equal 1 and less or "
           L"equal 22 symbols."},
    {6172, L"Warning in the Source. Invalid Multimedia XREF. Field size must be greater or equal 1 and less "
           L"or equal 22 symbols."},
    {6173, L"Warning in the Source. Invalid RIN. Field size must be greater or equal 1 and less or equal 12 "
           L"symbols."},
    {6174, L"Warning in the Source. Invalid Change Date. Field must be in the GEDCOM file. Field size must "
           L"be greater or equal 10 and less or equal 11 symbols."},
    {6175, L"Warning in the Date. Field size must be greater or equal 4 and less or equal 35 symbols."},
    {6176, L"Warning in the Address. Invalid ADDR. Field must be in the GEDCOM file. Every Address Line must "
           L"be greater or equal 1 and less or equal 60 symbols."},
    {6177, L"Warning in the Address. Invalid ADR1. Field size must be greater or equal 1 and less or equal "
           L"60 symbols."},
    {6178, L"Warning in the Address. Invalid ADR2. Field size must be greater or equal 1 and less or equal "
           L"60 symbols."},
    {6179, L"Warning in the Address. Invalid City. Field size must be greater or equal 1 and less or equal "
           L"60 symbols."},
    {6180, L"Warning in the Address. Invalid Country. Field size must be greater or equal 1 and less or "
           L"equal 60 symbols."},
    {6181, L"Warning in the Address. Invalid E-mail. Field size must be greater or equal 5 and less or equal "
           L"120 symbols."},
    {6182, L"Warning in the Address. Invalid Fax. Field size must be greater or equal 5 and less or equal 60 "
           L"symbols."},
    {6183, L"Warning in the Address. Invalid Postal code. Field size must be greater or equal 1 and less or "
           L"equal 10 symbols."},
    {6184, L"Warning in the Address. Invalid State. Field size must be greater or equal 1 and less or equal "
           L"60 symbols."},
    {6185, L"Warning in the Address. Invalid Web page. Field size must be greater or equal 5 and less or "
           L"equal 120 symbols."},
    {6186, L"Warning in the Events. Invalid Event Ident Type. Event cannot find in database."},
    {6187, L"Warning in the Event. Invalid Event Type. Field size must be greater or equal 1 and less or "
           L"equal 90 symbols."},
    {6188, L"Warning in the Event. Invalid Source XREF. Field size must be greater or equal 1 and less or "
           L"equal 22 symbols."},
    {6189, L"Warning in the Event. Invalid Note XREF. Field size must be greater or equal 1 and less or "
           L"equal 22 symbols."},
    {6190, L"Warning in the Event. Invalid Multimedia XREF. Field size must be greater or equal 1 and less "
           L"or equal 22 symbols."},
    {6194, L"Approved system ID"},
    {6195, L"Version number"},
    {6196, L"Name of product"},
    {6197, L"Name of business"},
    {6198, L"Receiving system name"},
    {6199, L"Transmission date"},
    {6200, L"Submitter xref"},
    {6201, L"File name"},
    {6202, L"GEDCOM version"},
    {6203, L"GEDCOM form"},
    {6204, L"Character set"},
    {6205, L"Language of text"},
    {6206, L"GEDCOM content description"},
    {6207, L"Warning in the Individual. Invalid Child to Family Link XREF. Field size must be greater or "
           L"equal 1 and less or equal 22 symbols."},
    {6208, L"Warning in the Individual. Invalid Spouse to Family Link XREF. Field size must be greater or "
           L"equal 1 and less or equal 22 symbols."},
    {6209, L"Warning in the Individual. Invalid Pedigree Linkage Type. Field size must be greater or equal 5 "
           L"and less or equal 7 symbols. Contain only: [ adopted | birth | foster | sealing ]."},
    {6210, L"Zeuge"},
    {6214, L"Unrecognized tag"},
    {6215, L"line"},
    {6216, L"level"},
    {6217, L"tag"},
    {6218, L"value"},
    {6219, L"xref"},
    {6220, L"Unfilled tag"},
    {6221, L"Extra tag"},
    {6243, L"Warning in the Event. Invalid Cause of Event. Field size must be greater or equal 1 and less or "
           L"equal 90 symbols."},
    {6244, L"Warning in the Individual Attribute. Invalid Caste Name. Field must be in the GEDCOM file. "
           L"Field size must be greater or equal 1 and less or equal 90 symbols."},
    {6245, L"Warning in the Individual Attribute. Invalid Physical Description. Field must be in the GEDCOM "
           L"file. Field size must be greater or equal 1 and less or equal 248 symbols."},
    {6246, L"Warning in the Individual Attribute. Invalid Scholastic Achievement. Field must be in the "
           L"GEDCOM file. Field size must be greater or equal 1 and less or equal 248 symbols."},
    {6247, L"Warning in the Individual Attribute. Invalid National ID Number. Field must be in the GEDCOM "
           L"file. Field size must be greater or equal 1 and less or equal 30 symbols."},
    {6248, L"Warning in the Individual Attribute. Invalid National or Tribal Origin. Field must be in the "
           L"GEDCOM file. Field size must be greater or equal 1 and less or equal 120 symbols."},
    {6249, L"Warning in the Individual Attribute. Invalid Count of Children. Field must be in the GEDCOM "
           L"file. Field size must be greater or equal 1 and less or equal 3 symbols."},
    {6250, L"Warning in the Individual Attribute. Invalid Count of Marriages. Field must be in the GEDCOM "
           L"file. Field size must be greater or equal 1 and less or equal 3 symbols."},
    {6251, L"Warning in the Individual Attribute. Invalid Occupation. Field must be in the GEDCOM file. "
           L"Field size must be greater or equal 1 and less or equal 90 symbols."},
    {6252, L"Warning in the Individual Attribute. Invalid Possessions. Field must be in the GEDCOM file. "
           L"Field size must be greater or equal 1 and less or equal 248 symbols."},
    {6253, L"Warning in the Individual Attribute. Invalid Religious Affiliation. Field must be in the GEDCOM "
           L"file. Field size must be greater or equal 1 and less or equal 90 symbols."},
    {6254, L"Warning in the Individual Attribute. Invalid Social Sequrity Number. Field must be in the "
           L"GEDCOM file. Field size must be greater or equal 9 and less or equal 11 symbols."},
    {6255, L"Warning in the Individual Attribute. Invalid Nobility Type Title. Field must be in the GEDCOM "
           L"file. Field size must be greater or equal 9 and less or equal 120 symbols."},
    {6256, L"Warning in the Individual Attribute. Invalid Fact. Field must be in the GEDCOM file. Field size "
           L"must be greater or equal 1 and less or equal 90 symbols."},
    {6258, L"Family records"},
    {6259, L"Person records"},
    {6261, L"Note records"},
    {6262, L"Source records"},
    {6263, L"Submitter records"},
    {6264, L"Multimedia pictures"},
    {6265, L"Multimedia audios"},
    {6266, L"Multimedia videos"},
    {6267, L"Multimedia documents"},
    {6268, L"Multimedia unknowns"},
    {6284, L"Warning in the Event. Event have place and address structure at the same time."},
    {6290, L"Warning in the Individual Name. Invalid Note XREF. Field size must be greater or equal 1 and "
           L"less or equal 22 symbols."},
    {6291, L"Warning in the Individual Name. Invalid Source XREF. Field size must be greater or equal 1 and "
           L"less or equal 22 symbols."},
    {6292, L"Warning in the Multimedia. Invalid Type. Field size must be greater or equal 1 and less or "
           L"equal 15 symbols. Contain only: [ audio | book | card | electronic | fiche | film | magazine | "
           L"manuscript | map | newspaper | photo | tombstone | video ]."},
    {6294, L"Warning tag"},
    {6298, L"Warning in the Submission. Invalid Submission Xref. Field size must be greater or equal 1 and "
           L"less or equal 22 symbols."},
    {6299, L"Warning in the Submission. Invalid Submission Family. Field size must be greater or equal 1 and "
           L"less or equal 120 symbols."},
    {6300, L"Warning in the Submission. Invalid Submission Temple code. Field size must be greater or equal "
           L"4 and less or equal 5 symbols."},
    {6301, L"Warning in the Submission. Invalid Generation of ancestors. Field size must be greater or equal "
           L"1 and less or equal 4 symbols."},
    {6302, L"Warning in the Submission. Invalid Generation of descendants. Field size must be greater or "
           L"equal 1 and less or equal 4 symbols."},
    {6303, L"Warning in the Submission. Invalid Ordinance process flag. Field size must be greater or equal "
           L"2 and less or equal 3 symbols. Contain only: [ yes | no ]."},
    {6304, L"Warning in the Submission. Invalid RIN. Field size must be greater or equal 1 and less or equal "
           L"12 symbols."},
    {6305, L"Missing files"},
    {6306, L"name"},
    {6307, L"relation"},
    {6312, L"Godparent"},
    {6320, L"Warning in the Line. The level is greater than 99; the line is read as level 99."},
    {6321, L"Warning in the Line. The line is longer than the reader takes; it is cut."},
    {6322, L"Warning in the Line. The level is negative; the line is not used."},
    {6323,
     L"Warning in the Line. The line does not begin with a level; it is read as the start of a record."},
    {6324, L"Warning in the Line. The line comes before the first record; it is not used."},
    {6325,
     L"Warning in the Line. The level rises by more than one; the line is read under the line before it."},
    {6326, L"Warning in the Records. A record with the same XREF was read before; this record is not used."},
    {6327, L"Warning in the Header. Unknown character set; the file is read as UTF-8."},
    {6328, L"Warning in the Header. Unknown character set; the file is read as Windows-1252."},
};

} // namespace

std::wstring BuiltInGedcomText(int id) {
    const auto found = std::lower_bound(std::begin(kTexts), std::end(kTexts), id,
                                        [](const BuiltInText& entry, int key) { return entry.id < key; });
    return found != std::end(kTexts) && found->id == id ? std::wstring(found->text) : std::wstring();
}

std::wstring LoadGedcomText(int id) {
    std::wstring text = LoadLocalizedString(id);
    return text.empty() ? BuiltInGedcomText(id) : text;
}

} // namespace GEDCOMParser
