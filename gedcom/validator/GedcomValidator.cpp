/*
 * Checks a GEDCOM document for field lengths, permitted values and media files that do not exist,
 * and separately a family database for broken links, empty names and unknown event types.
 * CheckGEDCOMFormat tests the header and submission, gathers the records into one flat list and
 * passes each to CheckRecord, which picks the check for its kind. Small lists run in a plain loop;
 * large ones are split among helper validators whose logs are joined in record order. Findings
 * reach the log through Warn or, for files, AddMessageMissingFile, and the checks go on after a
 * finding.
 */
#include "gedcom/validator/GedcomValidator.h"

#include "gedcom/format/ValueConversions.h"
#include "gedcom/log/EGedcomWarning.h"
#include "gedcom/log/GedcomLog.h"
#include "gedcom/log/GedcomTexts.h"
#include "gedcom/model/Address.h"
#include "gedcom/model/Association.h"
#include "gedcom/model/ChangeDate.h"
#include "gedcom/model/ChangelogManager.h"
#include "gedcom/model/ChildToFamilyLink.h"
#include "gedcom/model/Event.h"
#include "gedcom/model/FamilyEvent.h"
#include "gedcom/model/FamilyRecord.h"
#include "gedcom/model/Header.h"
#include "gedcom/model/IndividualAttribute.h"
#include "gedcom/model/IndividualEvent.h"
#include "gedcom/model/IndividualRecord.h"
#include "gedcom/model/LineageLinkageGedcom.h"
#include "gedcom/model/MultimediaLink.h"
#include "gedcom/model/MultimediaRecord.h"
#include "gedcom/model/NoteRecord.h"
#include "gedcom/model/NoteStructure.h"
#include "gedcom/model/PersonalName.h"
#include "gedcom/model/SourceCitation.h"
#include "gedcom/model/SourceRecord.h"
#include "gedcom/model/SpouseToFamilyLink.h"
#include "gedcom/model/Submission.h"
#include "gedcom/model/SubmitterRecord.h"
#include "gedcom/model/UserReference.h"
#include "model/events/EventTypes.h"
#include "model/family/CFamily.h"
#include "model/persons/CPerson.h"
#include "model/persons/CPersonNames.h"
#include "platform/core/PartsInOrder.h"
#include "platform/core/UserInterface.h"
#include "platform/core/Utf8.h"
#include "platform/files/PathHelpers.h"
#include "resources/texts/TextIds.h"

#include <sys/stat.h>

#include <algorithm>
#include <climits>

namespace GEDCOMParser {

namespace {

// The limits of an attribute's value lines by attribute type 1 to 14; RESI (11) is not tested.
struct AttributeLimit {
    // Both limits are counted in characters of one line, not of the whole value.
    int minimum;
    int maximum;
    int code;
};
// The row is found as type - 1, so the order is fixed: type 12 reads index 11, with limits 9 to
// 11. The row of zeros for type 11 only keeps the later rows in place.
constexpr AttributeLimit kAttributeLimits[] = {
    {1, 90, GW_ATTRIBUTE_CASTE},
    {1, 248, GW_ATTRIBUTE_DESCRIPTION},
    {1, 248, GW_ATTRIBUTE_EDUCATION},
    {1, 30, GW_ATTRIBUTE_ID_NUMBER},
    {1, 120, GW_ATTRIBUTE_NATIONALITY},
    {1, 3, GW_ATTRIBUTE_CHILD_COUNT},
    {1, 3, GW_ATTRIBUTE_MARRIAGE_COUNT},
    {1, 90, GW_ATTRIBUTE_OCCUPATION},
    {1, 248, GW_ATTRIBUTE_POSSESSIONS},
    {1, 90, GW_ATTRIBUTE_RELIGION},
    {0, 0, -1},
    {9, 11, GW_ATTRIBUTE_SOCIAL_SECURITY},
    {1, 120, GW_ATTRIBUTE_TITLE},
    {1, 90, GW_ATTRIBUTE_FACT},
};
constexpr int kAttributeRESI = 11;

bool EqualsIgnoringCase(std::wstring_view a, std::wstring_view b) {
    // Comparing the sizes first spares the conversion for most list values, since texts of
    // different length are never taken as equal here.
    return a.size() == b.size() && UpperCaseText(a) == UpperCaseText(b);
}

int CountOf(std::size_t size) {
    // A plain cast of a size above INT_MAX would not keep its value, so larger sizes are reported
    // as INT_MAX.
    return size > static_cast<std::size_t>(INT_MAX) ? INT_MAX : static_cast<int>(size);
}

} // namespace

GedcomValidator::GedcomValidator(std::shared_ptr<LineageLinkageGedcom> document,
                                 std::shared_ptr<GedcomLog> log, CFamily* family)
    : m_pDocument(std::move(document)), m_pLog(std::move(log)), m_pFamily(family) {}

void GedcomValidator::Warn(int code) {
    // The log receives the code alone, without the record it was found in. Without a log the
    // checks still run but leave no warnings.
    if (m_pLog)
        m_pLog->AddMessageWarning(code);
}

void GedcomValidator::CheckField(int code, const std::wstring& text, bool required, int minimum,
                                 int maximum) {
    CheckLength(code, text.size(), required, minimum, maximum);
}

void GedcomValidator::CheckLength(int code, std::size_t length, bool required, int minimum, int maximum) {
    // This is where the field checks that go by length alone end up: one call gives at most one
    // warning, whether the text is too short, too long or missing though required.
    if (!IsValidFieldLength(length, required, minimum, maximum))
        Warn(code);
}

void GedcomValidator::CheckListField(int code, const std::wstring& text, bool required, int minimum,
                                     int maximum, std::initializer_list<std::wstring_view> values,
                                     bool ignoreCase) {
    // The length is judged first and ends the check on failure, so a text that is both too long
    // and not in the list is warned about once, not twice.
    if (!IsValidFieldLength(text, required, minimum, maximum)) {
        Warn(code);
        return;
    }
    // An empty text that passed the length test is not compared with the list, so a field that may
    // be absent gives no warning.
    if (text.empty())
        return;
    // The first match ends the check. For the sex field, "M" returns here, while "X" has a good
    // length but matches nothing and reaches the warning below; so does "m", because that call
    // respects case.
    for (std::wstring_view value : values)
        if (ignoreCase ? EqualsIgnoringCase(text, value) : text == value)
            return;
    Warn(code);
}

void GedcomValidator::CheckMediaXRefs(int code, const AttachmentManager& element) {
    // A missing list and null entries in it are both passed over, here and in the two methods
    // below. Each link is tested on its own, so three bad references give three warnings of the
    // same code.
    if (const auto links = element.GetMultimediaLinks())
        for (const auto& link : *links)
            if (link)
                CheckLength(code, link->GetRecordLength(), false, 1, 22);
}

void GedcomValidator::CheckSourceXRefs(int code, const AttachmentManager& element) {
    if (const auto citations = element.GetSourceCitations())
        for (const auto& citation : *citations)
            if (citation)
                CheckLength(code, citation->GetSourceLength(), false, 1, 22);
}

void GedcomValidator::CheckNoteXRefs(int code, const AttachmentManager& element) {
    if (const auto notes = element.GetNoteStructures())
        for (const auto& note : *notes)
            if (note)
                CheckLength(code, note->GetNoteRecordLength(), false, 1, 22);
}

void GedcomValidator::CheckChangeDate(int code, const ChangelogManager& record) {
    // The change date itself may be missing, but one that exists must have a text of 10 or 11
    // characters: "1 JAN 1900" has 10 and "12 JAN 1900" has 11.
    if (const auto changeDate = record.GetChangeDate())
        CheckLength(code, changeDate->GetDateTextLength(), true, 10, 11);
}

void GedcomValidator::CheckAddress(const Address* address) {
    if (!address)
        return;
    const std::wstring text = address->GetAddress();
    const long long lines = CountLines(text);
    // The limit grows with the number of lines: 60 for one line, 119 for two, 178 for three. The
    // comparison before the cast keeps 59 * lines + 1 within int; above 36398027 lines INT_MAX is
    // used instead.
    const int maximum = lines > (INT_MAX - 1) / 59 ? INT_MAX : static_cast<int>(59 * lines + 1);
    CheckField(GW_ADDRESS, text, false, 1, maximum);
    CheckField(GW_ADDRESS_LINE1, address->GetLine1(), false, 1, 60);
    CheckField(GW_ADDRESS_LINE2, address->GetLine2(), false, 1, 60);
    CheckField(GW_ADDRESS_CITY, address->GetCity(), false, 1, 60);
    CheckField(GW_ADDRESS_COUNTRY, address->GetCountry(), false, 1, 60);
    CheckField(GW_ADDRESS_EMAIL, address->GetEmail(), false, 5, 120);
    CheckField(GW_ADDRESS_FAX, address->GetFax(), false, 5, 60);
    CheckField(GW_ADDRESS_POSTAL_CODE, address->GetPostalCode(), false, 1, 10);
    CheckField(GW_ADDRESS_STATE, address->GetState(), false, 1, 60);
    CheckField(GW_ADDRESS_WEB_PAGE, address->GetWebPage(), false, 5, 120);
}

void GedcomValidator::CheckEventDetail(const Event* event) {
    // Events of families and of individuals both come through here, and their wrapper may hold no
    // event, so null is an ordinary input.
    if (!event)
        return;
    CheckLength(GW_EVENT_TYPE, event->GetTypeLength(), false, 1, 90);
    CheckField(GW_EVENT_CAUSE, event->GetCause(), false, 1, 90);
    if (const auto associations = event->GetAssociations()) {
        for (const auto& association : *associations) {
            if (!association)
                continue;
            // Once an association exists, both its reference and its relation are required, unlike
            // the other fields of an event, which may all be missing.
            CheckField(GW_ASSOCIATION_XREF, association->GetAssociate(), true, 1, 22);
            CheckField(GW_ASSOCIATION_RELATION, association->GetRelation(), true, 1, 25);
        }
    }
    CheckMediaXRefs(GW_EVENT_MULTIMEDIA, *event);
    CheckSourceXRefs(GW_EVENT_SOURCE, *event);
    CheckNoteXRefs(GW_EVENT_NOTE, *event);
    CheckAddress(event->GetAddress().get());
    // The shortest text allowed is four characters, enough for a bare year such as "1900". Only
    // the length is tested, not whether the text can be read as a date.
    CheckLength(GW_DATE, event->GetDateTextLength(), false, 4, 35);
}

void GedcomValidator::CheckAttributeValue(const IndividualAttribute& attribute) {
    const int type = attribute.GetTypeCode();
    // This guards the table index below: types outside 1 to 14 have no row, and the row of type 11
    // holds no usable limits.
    if (type < 1 || type > 14 || type == kAttributeRESI)
        return;
    const AttributeLimit& limit = kAttributeLimits[type - 1];
    // Each line of the value is tested on its own; empty lines are passed over.
    const std::wstring value = attribute.GetValue();
    std::size_t start = 0;
    // The comparison includes value.size(), so the last line is reached even without a closing
    // line break. For "a" followed by a line break, the first round tests "a", the second finds an
    // empty line at position 2, and start = 3 then ends the loop.
    while (start <= value.size()) {
        std::size_t end = value.find(L'\n', start);
        if (end == std::wstring::npos)
            end = value.size();
        const std::wstring line = value.substr(start, end - start);
        // Each line that fails adds its own warning. For type 12, a line of 8 characters is warned
        // about and a following line of 9 passes.
        if (!line.empty())
            CheckField(limit.code, line, true, limit.minimum, limit.maximum);
        start = end + 1;
    }
}

void GedcomValidator::CheckMediaFile(const std::wstring& path) {
    // An address of the web is no file to look for.
    if (path.empty() || IsNetworkAddress(path))
        return;
    // Files written on other systems may separate folders with a backslash.
    std::wstring local = path;
    for (wchar_t& c : local)
        if (c == L'\\')
            c = L'/';
    // A relative path is taken from the folder of the file: with the folder "/data/tree",
    // "photos\a.jpg" becomes "/data/tree/photos/a.jpg". Without a folder it is looked up from the
    // working directory. The call to front() needs the test for an empty path above.
    if (local.front() != L'/' && !m_strFileFolder.empty())
        local = m_strFileFolder + L"/" + local;
    struct stat info {};
    // The mode is read only after stat has succeeded. A folder of that name counts as missing too,
    // because only a regular file will do.
    const bool regular = ::stat(ToUtf8(local).c_str(), &info) == 0 && S_ISREG(info.st_mode);
    if (!regular && m_pLog)
        m_pLog->AddMessageMissingFile(path);
}

// --- The document ---------------------------------------------------------------------------

void GedcomValidator::CheckGEDCOMFormat(IWaitWindow* progress) {
    if (!m_pDocument)
        return;
    m_pProgress = progress;
    // The counters start anew so that the same validator can be run more than once.
    m_nCounter = 0;
    m_nTotal = 0;
    // Header and submission are checked first, so their warnings stand before those of the
    // records. They are not counted in the progress total.
    if (const auto header = m_pDocument->GetHeader())
        CheckHeader(*header);
    if (const auto submission = m_pDocument->GetSubmission())
        CheckSubmission(*submission);
    const auto families = m_pDocument->GetFamilyRecords();
    const auto individuals = m_pDocument->GetIndividualRecords();
    const auto notes = m_pDocument->GetNoteRecords();
    const auto sources = m_pDocument->GetSourceRecords();
    const auto multimedia = m_pDocument->GetMultimediaRecords();
    const auto submitters = m_pDocument->GetSubmitterRecords();
    if (m_pProgress) {
        const long long total = static_cast<long long>(families->size()) + individuals->size() +
                                notes->size() + sources->size() + multimedia->size() + submitters->size();
        // The total is set only when there is a wait window; without one it stays 0, which
        // StepProgress uses to tell the two cases apart.
        m_nTotal = CountOf(static_cast<std::size_t>(total));
        m_pProgress->SetRange(0, m_nTotal);
        m_strProgressLabel = LoadGedcomText(TextId::LogRecordNumber);
        m_strProgressFormat = LoadGedcomText(TextId::DateCheckCountFormat);
    }
    // The records in the order of the checks: families, individuals, submitters, notes, media and
    // sources, each list in the order of its xrefs.
    std::vector<RecordToCheck> records;
    const std::size_t count = families->size() + individuals->size() + submitters->size() + notes->size() +
                              multimedia->size() + sources->size();
    records.reserve(count);
    // The kind is the position of the list in the calls below, 0 for families up to 5 for sources.
    // CheckRecord casts by this number, so a changed order here needs the same change in its
    // switch.
    int kind = 0;
    auto gather = [&](const auto& list) {
        for (const auto& entry : *list)
            records.push_back(RecordToCheck{kind, entry.second.get()});
        ++kind;
    };
    gather(families);
    gather(individuals);
    gather(submitters);
    gather(notes);
    gather(multimedia);
    gather(sources);
    // Splitting is worth it only from a certain number of records and with more than one thread.
    // Both ways yield the findings in the same record order.
    if (records.size() >= m_nRecordsApart && HelperThreads(m_nThreads, records.size()) > 1) {
        CheckRecordsApart(records);
    } else {
        for (const RecordToCheck& item : records) {
            // The step comes before the check, so the count shown includes the record now being
            // tested.
            StepProgress();
            CheckRecord(item);
        }
    }
    // The wait window belongs to the caller, so its pointer is not kept beyond the run.
    m_pProgress = nullptr;
}

void GedcomValidator::CheckRecord(const RecordToCheck& item) {
    // A null record is skipped here, yet it still counts in the progress, since both callers count
    // list entries.
    if (!item.record)
        return;
    switch (item.kind) {
    case 0:
        CheckFamily(*static_cast<const FamilyRecord*>(item.record));
        break;
    case 1:
        CheckIndividual(*static_cast<const IndividualRecord*>(item.record));
        break;
    case 2:
        CheckSubmitter(*static_cast<const SubmitterRecord*>(item.record));
        break;
    case 3:
        CheckNote(*static_cast<const NoteRecord*>(item.record));
        break;
    case 4:
        CheckMultimedia(*static_cast<const MultimediaRecord*>(item.record));
        break;
    default:
        // Every kind not named above lands here, so a seventh kind would be cast to a source
        // unless it gets its own case.
        CheckSource(*static_cast<const SourceRecord*>(item.record));
        break;
    }
}

void GedcomValidator::CheckRecordsApart(const std::vector<RecordToCheck>& records) {
    // Parts of up to a few thousand records, each checked with a log of its own.
    struct Part {
        std::size_t begin = 0;
        std::size_t end = 0;
        // A validator of its own gives each part its own log, so parts checked at the same time do
        // not write to a common one.
        std::unique_ptr<GedcomValidator> checks;
    };
    const unsigned threads = HelperThreads(m_nThreads, records.size());
    // Aiming at four parts per thread evens out parts that take longer than others. With 8
    // threads, 100000 records give parts of 3125; 1000000 would give 31250 and are held to 4096.
    // The lower bound of 1 keeps the loop below moving when the division yields 0.
    const std::size_t partSize = std::clamp<std::size_t>(records.size() / (4 * threads), 1, 4096);
    std::vector<Part> parts;
    for (std::size_t begin = 0; begin < records.size(); begin += partSize) {
        Part& part = parts.emplace_back();
        part.begin = begin;
        part.end = std::min(records.size(), begin + partSize);
        // The part's log takes over the mode of the main log. If there is no main log, the parts
        // get none either and their warnings are dropped in Warn.
        part.checks = std::make_unique<GedcomValidator>(
            m_pDocument, m_pLog ? std::make_shared<GedcomLog>(m_pLog->GetMode()) : nullptr, m_pFamily);
        // The constructor does not take the folder, so it is copied by hand; without it relative
        // media paths would be looked up in another place than in the plain loop.
        part.checks->m_strFileFolder = m_strFileFolder;
    }
    // Each part's findings follow those of the parts before it as soon as it is done, while the
    // wait window moves on part by part.
    RunPartsInOrder(
        parts.size(), threads,
        [&](std::size_t i) {
            // The worker calls CheckRecord directly and leaves StepProgress alone, so neither the
            // counter nor the wait window is touched while a part is being checked.
            for (std::size_t r = parts[i].begin; r < parts[i].end; ++r)
                parts[i].checks->CheckRecord(records[r]);
        },
        [&](std::size_t i) {
            Part& part = parts[i];
            if (m_pLog && part.checks->m_pLog)
                m_pLog->Append(*part.checks->m_pLog);
            const std::size_t checked = part.end - part.begin;
            // The sum is formed in std::size_t and capped at INT_MAX before it goes back to int,
            // so the counter cannot overflow.
            m_nCounter = static_cast<int>(std::min<std::size_t>(INT_MAX, static_cast<std::size_t>(m_nCounter) + checked));
            // Finished parts give up their logs at once, instead of holding all of them until the
            // last part is done.
            part.checks.reset();
        },
        [&] {
            if (m_pProgress && m_nTotal != 0)
                ProgressStep(m_pProgress, m_nCounter, m_nTotal, m_strProgressLabel, m_strProgressFormat.c_str());
            else if (m_pProgress)
                m_pProgress->SetPos(m_nCounter);
            PumpWaitMessages();
        });
}

void GedcomValidator::StepProgress() {
    // The counter stops at INT_MAX, since going past it would overflow a signed int.
    if (m_nCounter < INT_MAX)
        ++m_nCounter;
    if (m_pProgress && m_nTotal != 0) {
        ProgressStep(m_pProgress, m_nCounter, m_nTotal, m_strProgressLabel, m_strProgressFormat.c_str());
        return;
    }
    // Reached without a window or with a total of 0. Messages are pumped even when no window was
    // given.
    if (m_pProgress)
        m_pProgress->SetPos(m_nCounter);
    PumpWaitMessages();
}

void GedcomValidator::CheckHeader(const Header& header) {
    CheckField(GW_HEADER_SOURCE, header.GetSource(), true, 1, 20);
    CheckField(GW_HEADER_PRODUCT_NAME, header.GetProductName(), false, 1, 90);
    CheckField(GW_HEADER_DESTINATION, header.GetDestination(), true, 1, 20);
    CheckField(GW_HEADER_VERSION, header.GetVersion(), false, 1, 15);
    CheckField(GW_HEADER_GEDCOM_VERSION, header.GetGEDCOMVersion(), true, 1, 15);
    // The lower limit of 14 is exactly the length of "LINEAGE-LINKED". Only the length is tested,
    // so another text of 14 to 20 characters passes.
    CheckField(GW_HEADER_GEDCOM_FORM, header.GetGEDCOMForm(), true, 14, 20);
    CheckField(GW_HEADER_CHARACTER_SET, header.GetCharacterSet(), true, 1, 8);
    CheckField(GW_HEADER_CORPORATION, header.GetCorporation(), false, 1, 90);
    CheckField(GW_HEADER_FILE, header.GetFile(), false, 1, 90);
    CheckField(GW_HEADER_LANGUAGE, header.GetLanguage(), false, 1, 15);
}

void GedcomValidator::CheckSubmission(const Submission& submission) {
    CheckField(GW_SUBMISSION_SUBMITTER, submission.GetSubmitter(), false, 1, 22);
    CheckField(GW_SUBMISSION_FAMILY_FILE, submission.GetFamilyFile(), false, 1, 120);
    CheckField(GW_SUBMISSION_TEMPLE, submission.GetTemple(), false, 4, 5);
    CheckField(GW_SUBMISSION_ANCESTORS, submission.GetAncestorGenerations(), false, 1, 4);
    CheckField(GW_SUBMISSION_DESCENDANTS, submission.GetDescendantGenerations(), false, 1, 4);
    // The comparison respects case: "yes" passes, while "YES" has a good length but is warned
    // about.
    CheckListField(GW_SUBMISSION_ORDINANCE, submission.GetOrdinanceProcessFlag(), false, 2, 3,
                   {L"yes", L"no"}, false);
    CheckField(GW_SUBMISSION_RIN, submission.GetRecordId(), false, 1, 12);
}

void GedcomValidator::CheckFamily(const FamilyRecord& family) {
    CheckField(GW_FAMILY_CHILD_COUNT, family.GetNumberOfChildren(), false, 1, 3);
    CheckLength(GW_FAMILY_HUSBAND, family.GetHusbandLength(), false, 1, 22);
    CheckLength(GW_FAMILY_WIFE, family.GetWifeLength(), false, 1, 22);
    CheckLength(GW_FAMILY_XREF, family.GetXRefLength(), false, 1, 22);
    CheckLength(GW_FAMILY_RIN, family.GetRINLength(), false, 1, 12);
    CheckMediaXRefs(GW_FAMILY_MULTIMEDIA, family);
    CheckSourceXRefs(GW_FAMILY_SOURCE, family);
    CheckNoteXRefs(GW_FAMILY_NOTE, family);
    CheckField(GW_FAMILY_SUBMITTER, family.GetSubmitter(), false, 1, 22);
    // The children are held by value in this list, so there is no null entry to skip, unlike in
    // the event list below.
    if (const auto children = family.GetChildren())
        for (const SChild& child : *children)
            CheckLength(GW_FAMILY_CHILD, child.m_strChild.Length(), false, 1, 22);
    CheckChangeDate(GW_FAMILY_CHANGE_DATE, family);
    if (const auto events = family.GetFamilyEvents())
        for (const auto& event : *events)
            if (event)
                CheckEventDetail(event->GetEvent().get());
}

void GedcomValidator::CheckIndividual(const IndividualRecord& individual) {
    CheckLength(GW_INDIVIDUAL_XREF, individual.GetXRefLength(), false, 1, 22);
    if (const auto names = individual.GetPersonalNames()) {
        for (const auto& name : *names) {
            if (!name)
                continue;
            // Of the parts of a name only the full value is required. An individual without names
            // gives no warning, but a name entry with an empty value does.
            CheckLength(GW_INDIVIDUAL_NAME, name->GetNameValueLength(), true, 1, 120);
            CheckLength(GW_INDIVIDUAL_NAME_PREFIX, name->GetPrefixLength(), false, 1, 30);
            CheckLength(GW_INDIVIDUAL_GIVEN_NAME, name->GetGivenNamesLength(), false, 1, 120);
            CheckLength(GW_INDIVIDUAL_NICKNAME, name->GetNicknameLength(), false, 1, 30);
            CheckLength(GW_INDIVIDUAL_SURNAME_PREFIX, name->GetSurnamePrefixLength(), false, 1, 30);
            CheckLength(GW_INDIVIDUAL_SURNAME, name->GetSurnameLength(), false, 1, 120);
            CheckLength(GW_INDIVIDUAL_NAME_SUFFIX, name->GetSuffixLength(), false, 1, 30);
            CheckLength(GW_INDIVIDUAL_NAME_TYPE, name->GetTypeLength(), false, 5, 30);
            CheckNoteXRefs(GW_NAME_NOTE, *name);
            CheckSourceXRefs(GW_NAME_SOURCE, *name);
        }
    }
    CheckListField(GW_INDIVIDUAL_SEX, individual.GetSex(), false, 1, 7, {L"M", L"F", L"U"}, false);
    if (const auto submitters = individual.GetSubmittersIfAny())
        for (const std::wstring& submitter : *submitters)
            CheckField(GW_INDIVIDUAL_SUBMITTER, submitter, false, 1, 22);
    CheckMediaXRefs(GW_INDIVIDUAL_MULTIMEDIA, individual);
    CheckSourceXRefs(GW_INDIVIDUAL_SOURCE, individual);
    CheckNoteXRefs(GW_INDIVIDUAL_NOTE, individual);
    CheckChangeDate(GW_INDIVIDUAL_CHANGE_DATE, individual);
    CheckLength(GW_INDIVIDUAL_RIN, individual.GetRINLength(), false, 1, 12);
    if (const auto references = individual.GetUserReferences()) {
        for (const auto& reference : *references) {
            if (!reference)
                continue;
            CheckField(GW_INDIVIDUAL_REFERENCE, reference->GetReference(), false, 1, 20);
            CheckField(GW_INDIVIDUAL_REFERENCE_TYPE, reference->GetType(), false, 1, 40);
        }
    }
    if (const auto links = individual.GetChildToFamilyLinks()) {
        for (const auto& link : *links) {
            if (!link)
                continue;
            CheckLength(GW_INDIVIDUAL_CHILD_LINK, link->GetFamilyLength(), false, 1, 22);
            // The limits span the listed words, from "birth" with 5 letters to "adopted" and
            // "sealing" with 7. An empty pedigree is allowed, and capitals such as "Birth" are
            // warned about.
            CheckListField(GW_INDIVIDUAL_PEDIGREE, link->GetPedigree(), false, 5, 7,
                           {L"adopted", L"birth", L"foster", L"sealing"}, false);
        }
    }
    if (const auto links = individual.GetSpouseToFamilyLinks())
        for (const auto& link : *links)
            if (link)
                CheckLength(GW_INDIVIDUAL_SPOUSE_LINK, link->GetFamilyLength(), false, 1, 22);
    if (const auto events = individual.GetIndividualEvents())
        for (const auto& event : *events)
            if (event)
                CheckEventDetail(event->GetEvent().get());
    // For attributes only the value is tested here; they do not go through CheckEventDetail as the
    // events above do.
    if (const auto attributes = individual.GetIndividualAttributes())
        for (const auto& attribute : *attributes)
            if (attribute)
                CheckAttributeValue(*attribute);
}

void GedcomValidator::CheckSubmitter(const SubmitterRecord& submitter) {
    CheckField(GW_SUBMITTER_XREF, submitter.GetXRef(), false, 1, 22);
    // The name is the one required field of a submitter; the others are tested only for their
    // length when present.
    CheckField(GW_SUBMITTER_NAME, submitter.GetName(), true, 1, 60);
    CheckField(GW_SUBMITTER_RIN, submitter.GetRIN(), false, 1, 12);
    CheckAddress(submitter.GetAddress().get());
    CheckChangeDate(GW_SUBMITTER_CHANGE_DATE, submitter);
}

void GedcomValidator::CheckNote(const NoteRecord& note) {
    CheckField(GW_NOTE_XREF, note.GetXRef(), false, 1, 22);
    // The text of a note has no upper limit, so its presence is asked for directly instead of
    // through a length check.
    if (!note.HasText())
        Warn(GW_NOTE_TEXT);
    CheckField(GW_NOTE_RIN, note.GetRIN(), false, 1, 12);
    CheckChangeDate(GW_NOTE_CHANGE_DATE, note);
}

void GedcomValidator::CheckMultimedia(const MultimediaRecord& multimedia) {
    CheckField(GW_MULTIMEDIA_XREF, multimedia.GetXRef(), false, 1, 22);
    if (const auto links = multimedia.GetMultimediaLinks()) {
        for (const auto& link : *links) {
            if (!link)
                continue;
            // The format is required and must be in capitals. "JPEG" fits the length of 3 to 4 but
            // is not in the list, so it is warned about, as is "jpg".
            CheckListField(GW_MULTIMEDIA_FORMAT, link->GetFormat(), true, 3, 4,
                           {L"BMP", L"GIF", L"JPG", L"OLE", L"PCX", L"TIF", L"WAV"}, false);
            // The object model keeps the media type in capitals.
            CheckListField(GW_MULTIMEDIA_TYPE, link->GetMedium(), false, 1, 15,
                           {L"audio", L"book", L"card", L"electronic", L"fiche", L"film", L"magazine",
                            L"manuscript", L"map", L"newspaper", L"photo", L"tombstone", L"video"},
                           true);
            // The file is looked for whatever the format and type checks found, so one link can
            // give both warnings and a missing file.
            CheckMediaFile(link->GetFile());
        }
    }
    CheckSourceXRefs(GW_MULTIMEDIA_SOURCE, multimedia);
    CheckNoteXRefs(GW_MULTIMEDIA_NOTE, multimedia);
    CheckField(GW_MULTIMEDIA_RIN, multimedia.GetRIN(), false, 1, 12);
    CheckChangeDate(GW_MULTIMEDIA_CHANGE_DATE, multimedia);
}

void GedcomValidator::CheckSource(const SourceRecord& source) {
    CheckField(GW_SOURCE_XREF, source.GetXRef(), false, 1, 22);
    // The agency sits in a part of the source that may be absent; without it there is nothing to
    // test.
    if (const auto data = source.GetData())
        CheckField(GW_SOURCE_AGENCY, data->GetAgency(), false, 1, 120);
    CheckField(GW_SOURCE_SHORT_TITLE, source.GetAbbreviation(), false, 1, 60);
    CheckMediaXRefs(GW_SOURCE_MULTIMEDIA, source);
    CheckNoteXRefs(GW_SOURCE_NOTE, source);
    CheckField(GW_SOURCE_RIN, source.GetRecordId(), false, 1, 12);
    CheckChangeDate(GW_SOURCE_CHANGE_DATE, source);
}

// --- The family ---------------------------------------------------------------------------

void GedcomValidator::CheckFamilyDatabase() {
    // This check works on the family alone and needs no document, so it can run independently of
    // CheckGEDCOMFormat.
    if (!m_pFamily)
        return;
    CFamily& family = *m_pFamily;
    CRelationships& relationships = family.m_Relationships;
    for (int i = 0; i < relationships.GetCount(); ++i) {
        const CRelationship* relationship = relationships.GetAt(i);
        // Deleted entries stay in the lists and are passed over, here as well as among the
        // persons, names and events below.
        if (!relationship || relationship->IsDeleted())
            continue;
        if (relationship->IsPartnership()) {
            // A partnership needs both persons. If both are missing, the single condition still
            // gives only one warning.
            if (!family.GetPersonByID(relationship->m_nIndividualFrom) ||
                !family.GetPersonByID(relationship->m_nIndividualTo))
                Warn(GW_FAMILY_PARTNER_MISSING);
        } else if (relationship->IsChildLink()) {
            // A child link points to another relationship, not to a person, so its target is
            // looked up among the relationships.
            if (!relationships.GetByID(relationship->m_nRelationshipTo, false))
                Warn(GW_FAMILY_CHILD_WITHOUT_FAMILY);
        }
    }
    CIndividuals& persons = family.m_Individuals;
    for (int i = 0; i < persons.GetCount(); ++i) {
        CPerson* person = persons.GetAt(i);
        // Persons marked as unknown are left out, so an empty name on one of them gives no
        // warning.
        if (!person || person->IsDeleted() || person->m_bUnknownPerson)
            continue;
        for (int n = 0; n < person->m_Names.GetCount(); ++n) {
            const CPersonNames* name = person->m_Names.GetAt(n);
            // Either part is enough: a given name without a surname passes. Each empty name
            // counts, so a person with two of them gives two warnings.
            if (name && !name->IsDeleted() && name->GetGivenNames().empty() && name->GetSurname().empty())
                Warn(GW_INDIVIDUAL_EMPTY_NAME);
        }
    }
    CEvents& events = family.m_Events;
    for (int i = 0; i < events.GetCount(); ++i) {
        const CEventF* event = events.GetAt(i);
        // The type id has to lead to an event type; an id that finds none is reported once for
        // each event that uses it.
        if (event && !event->IsDeleted() && !GetEventTypeByID(event->event_type_id))
            Warn(GW_EVENT_TYPE_ID);
    }
}

} // namespace GEDCOMParser
