#include <gtest/gtest.h>

#include "gedcom/format/ValueConversions.h"
#include "gedcom/model/Address.h"
#include "gedcom/model/Association.h"
#include "gedcom/model/AttributeRecord.h"
#include "gedcom/model/ChangeDate.h"
#include "gedcom/model/ChildToFamilyLink.h"
#include "gedcom/model/CompactText.h"
#include "gedcom/model/Data.h"
#include "gedcom/model/DateValue.h"
#include "gedcom/model/GEDCOMElement.h"
#include "gedcom/model/Header.h"
#include "gedcom/model/IndividualAttribute.h"
#include "gedcom/model/LdsIndividualOrdinance.h"
#include "gedcom/model/MultimediaLink.h"
#include "gedcom/model/NoteRecord.h"
#include "gedcom/model/PersonalName.h"
#include "gedcom/model/SourceCitation.h"
#include "gedcom/model/SourceRecord.h"
#include "gedcom/model/SourceRepositoryCitation.h"
#include "gedcom/model/Submission.h"
#include "platform/core/Utf8.h"

#include <climits>
#include <set>
#include <string>
#include <vector>

using namespace GEDCOMParser;

// Continued texts as the reader builds them from CONC (blank) and CONT (line break) pieces.
TEST(ContinuedTexts, NoteRecordKeepsEmptyLinesAndDropsOuterBlanks) {
    struct Piece {
        bool line;
        const wchar_t* text;
    };
    struct Case {
        std::vector<Piece> pieces;
        const wchar_t* expected;
    };
    const Case cases[] = {
        {{{false, L"Hello"}, {false, L"world"}}, L"Hello world"},
        {{{false, L"  end  "}}, L"end"},
        {{{true, L"second"}}, L"second"},
        {{{false, L"First"}, {false, L"part"}, {true, L""}, {true, L"next"}}, L"First part\n\nnext"},
        {{{false, L"Para"}, {true, L""}, {true, L""}}, L"Para\n\n"},
        {{{false, L"label "}, {false, L"x"}}, L"label x"},
        {{{false, L" "}, {false, L"Farmer"}}, L"Farmer"},
    };
    for (const auto& c : cases) {
        NoteRecord note(L"@N1@");
        IndividualAttribute attribute;
        for (const auto& piece : c.pieces) {
            if (piece.line) {
                note.AppendTextLine(piece.text);
                attribute.AppendValueLine(piece.text);
            } else {
                note.AppendText(piece.text);
                attribute.AppendValue(piece.text);
            }
        }
        EXPECT_EQ(note.GetText(), c.expected);
        EXPECT_EQ(attribute.GetValue(), c.expected);
    }
}

TEST(ContinuedTexts, AddressAndHeaderNoteBeginWithoutSeparator) {
    Address address;
    address.AppendAddress(L"Main Street");
    EXPECT_EQ(address.GetAddress(), L"Main Street");
    address.AppendAddressLine(L"Apt 4");
    address.AppendAddress(L"rear");
    EXPECT_EQ(address.GetAddress(), L"Main Street\nApt 4 rear");
    address.AppendPhone(L"123");
    address.AppendPhone(L"456");
    EXPECT_EQ(address.GetPhone(), L"123456");

    Header header;
    header.AppendNote(L"text");
    EXPECT_EQ(header.GetNote(), L"text");
    header.AppendNoteLine(L"second");
    header.AppendNote(L"third");
    EXPECT_EQ(header.GetNote(), L"text\nsecond third");

    Header lines;
    lines.AppendNoteLine(L"only");
    EXPECT_EQ(lines.GetNote(), L"only");
}

TEST(ContinuedTexts, SourceTextsJoinWithoutTrimming) {
    SourceRecord source(L"@S1@");
    source.AppendTitle(L"A");
    source.AppendTitle(L"B ");
    EXPECT_EQ(source.GetTitle(), L"A B ");
    source.AppendTitleLine(L"Part 2");
    EXPECT_EQ(source.GetTitle(), L"A B \nPart 2");
    source.AppendTextLine(L"Part 2");
    EXPECT_EQ(source.GetText(), L"Part 2");
    source.AppendAuthor(L"Koch");
    source.AppendAuthorLine(L"Meier");
    source.AppendPublication(L"Berlin");
    source.AppendPublicationLine(L"1900");
    EXPECT_EQ(source.GetAuthor(), L"Koch\nMeier");
    EXPECT_EQ(source.GetPublication(), L"Berlin\n1900");
}

TEST(PersonalName, BuildNameValue) {
    PersonalName name;
    name.SetGivenNames(L"Anna Maria");
    name.SetSurname(L"Koch");
    name.BuildNameValue();
    EXPECT_EQ(name.GetNameValue(), L"Anna Maria /Koch/");
    EXPECT_EQ(name.GetFullName(), L"Anna Maria Koch");

    PersonalName given;
    given.SetGivenNames(L"Anna");
    given.BuildNameValue();
    EXPECT_EQ(given.GetNameValue(), L"Anna //");
    given.AddObjectReference(L"@M1@");
    EXPECT_EQ(given.GetObjectReferences()->size(), 1u);
}

TEST(CaseOfCodes, PedigreeFormatMediumAndOrdinanceFlag) {
    ChildToFamilyLink link;
    link.SetPedigree(L"Birth");
    EXPECT_EQ(link.GetPedigree(), L"birth");

    MultimediaLink media;
    media.SetFormat(L"jpg");
    media.SetMedium(L"Photo");
    EXPECT_EQ(media.GetFormat(), L"JPG");
    EXPECT_EQ(media.GetMedium(), L"PHOTO");

    Submission submission;
    submission.SetOrdinanceProcessFlag(L"YES");
    EXPECT_EQ(submission.GetOrdinanceProcessFlag(), L"yes");
}

TEST(DateValues, WhichOwnersMakeOrReplaceTheirValue) {
    DateManagement::DateValue raw(L"  ABT 1850 ");
    EXPECT_EQ(raw.GetText(), L"  ABT 1850 ");

    ChangeDate change;
    ASSERT_TRUE(change.GetDateValue());
    EXPECT_TRUE(change.GetDateText().empty());
    auto before = change.GetDateValue();
    change.SetDate(L"1 JAN 2000");
    EXPECT_NE(change.GetDateValue(), before);
    EXPECT_EQ(change.GetDateText(), L"1 JAN 2000");

    Header header;
    EXPECT_FALSE(header.GetDateValue());
    header.SetDate(L"2 FEB 2001");
    auto first = header.GetDateValue();
    header.SetDate(L"3 FEB 2001");
    EXPECT_NE(header.GetDateValue(), first);
    EXPECT_EQ(header.GetDateText(), L"3 FEB 2001");

    MultimediaLink media;
    EXPECT_TRUE(media.GetDateText().empty());
    media.SetDate(L"1900");
    auto mediaValue = media.GetDateValue();
    media.SetDate(L"1901");
    EXPECT_EQ(media.GetDateValue(), mediaValue);

    // The owners that make an empty value set its text through the value, which is shared.
    SourceCitation citation;
    auto shared = citation.GetDataDate();
    shared->SetText(L"BEF 1700");
    EXPECT_EQ(citation.GetDataDateText(), L"BEF 1700");
    EXPECT_EQ(citation.GetDataDate(), shared);
    // Released details make no value any more, whether one was asked for before or not.
    citation.ReleaseDetails();
    EXPECT_FALSE(citation.GetDataDate());
    EXPECT_TRUE(citation.GetDataDateText().empty());
    SourceCitation neverAsked;
    neverAsked.ReleaseDetails();
    EXPECT_FALSE(neverAsked.GetDataDate());
    Data data;
    data.GetDateValue()->SetText(L"1999");
    EXPECT_EQ(data.GetDateText(), L"1999");
    LdsIndividualOrdinance ordinance;
    ordinance.GetDateValue()->SetText(L"1950");
    EXPECT_EQ(ordinance.GetDateText(), L"1950");
    SourceRecord::Data::Event recorded;
    recorded.GetDateValue()->SetText(L"FROM 1800 TO 1850");
    EXPECT_EQ(recorded.GetDateText(), L"FROM 1800 TO 1850");
}

TEST(AttributeRecord, NumberFromLeadingDigitsAndTrimmedTexts) {
    EXPECT_EQ(AttributeRecord(L"@12@").GetXRef(), L"0");
    EXPECT_EQ(AttributeRecord(L"12").GetXRef(), L"12");
    EXPECT_EQ(AttributeRecord(L" 12x").GetNumber(), 12);
    AttributeRecord record(L"5");
    record.SetValue(L"  value ");
    record.SetLineValue(L"\tline\n");
    record.SetIdType(3);
    record.SetIdValue(1001);
    EXPECT_EQ(record.GetValue(), L"value");
    EXPECT_EQ(record.GetLineValue(), L"line");
    EXPECT_EQ(record.GetIdType(), 3);
    EXPECT_EQ(record.GetIdValue(), 1001);
}

TEST(SourceRecord, RepositoryCitationMadeWithTheRecordDataOnlyWhenSet) {
    SourceRecord source(L"@S1@");
    ASSERT_TRUE(source.GetRepositoryCitation());
    EXPECT_TRUE(source.GetRepositoryCitation()->GetRepository().empty());
    EXPECT_TRUE(source.GetRepositoryCitation()->GetCallNumbers()->empty());
    EXPECT_FALSE(source.GetData());
    auto data = source.SetData();
    ASSERT_TRUE(data);
    EXPECT_EQ(source.GetData(), data);
    data->GetEvents()->push_back(std::make_shared<SourceRecord::Data::Event>());
    EXPECT_EQ(source.GetData()->GetEvents()->size(), 1u);
}

// The model keeps its texts one byte a character where it can; every text must come back as it
// was set, whatever its characters, and joining pieces must not depend on how a text is kept.
TEST(CompactTexts, EveryTextComesBackAsSet) {
    const std::wstring texts[] = {
        L"",
        L"@I1@",
        L"Jürgen Müller, Köln",
        std::wstring(1, wchar_t{0xFF}) + L"first character is U+00FF",
        L"ÿ in the middle",
        L"Иванов",
        L"mixed ä and Ж and \U0001F333",
        std::wstring(1, wchar_t{0}) + L"embedded NUL",
        std::wstring(300, L'x'),
    };
    for (const std::wstring& text : texts) {
        const CompactText kept(text);
        EXPECT_EQ(kept.Get(), text);
        EXPECT_EQ(kept.empty(), text.empty());
        EXPECT_EQ(kept.Length(), text.size());
        CompactText joined;
        for (const wchar_t c : text)
            joined.Append(c);
        EXPECT_EQ(joined.Get(), text);
        EXPECT_TRUE(joined == kept);
        // A text moved to a block of the isolated pages, then copied, grown, cut and freed: each
        // block goes back the way it came (the sanitizer names any other).
        CompactText apart(text);
        apart.MoveToIsolatedBlock();
        EXPECT_EQ(apart.Get(), text);
        EXPECT_TRUE(apart == kept);
        const CompactText copy(apart);
        apart.Append(L" and a tail that needs a larger block");
        EXPECT_EQ(apart.Get(), text + L" and a tail that needs a larger block");
        EXPECT_EQ(copy.Get(), text);
        apart = copy;
        apart.MoveToIsolatedBlock();
        apart.TrimEnd("x");
        EXPECT_EQ(apart.Get(), text.substr(0, text.find_last_not_of(L'x') + 1));
    }
}

// The number of a text of the model is read as StringToInt reads the wide text, whichever way
// the text is kept: in the object, on the heap or wide.
TEST(CompactTexts, NumberReadAsFromTheWideText) {
    const std::wstring texts[] = {
        L"", L"0", L"7", L"1000", L"007", L"123456789", L"999999999", L"1234567890", L"2147483647",
        L"2147483648", L"99999999999999999999", L"-5", L"+5", L" 12", L"12 ", L"12a", L"a12", L"@I12@",
        std::wstring(20, L'0') + L"42", L"\u0661\u0662", L"12\u00FF",
    };
    for (const std::wstring& text : texts) {
        const CompactText kept(text);
        EXPECT_EQ(NumberOfText(kept), StringToInt(text)) << ToUtf8(text);
    }
}

// Texts kept one byte a character are read as they are kept, without a wide copy; whatever
// their characters (blanks, signs, Latin-1 letters and marks, a first U+00FF, beyond the int
// range), the number is the one StringToInt reads from the wide text. An element keeps the
// number of its identifier from the moment it is set, and a copy keeps it too.
TEST(CompactTexts, NumberOfEveryTextAndOfAnElementsIdentifier) {
    const std::wstring texts[] = {
        L" ", L"+", L"-", L"\t7", L"\n3", L" -12", L"- 12", L"+-1", L"0000000001", L"000000000",
        L"-2147483648", L"-2147483649", L"2147483647x", L"\u00A012", L"12\u00B2", L"\u00B912",
        L"1\u00FF", std::wstring(1, wchar_t{0xFF}) + L"12", L"12\u00C4\u00E4",
        std::wstring(16, L' ') + L"42", std::wstring(14, L'0') + L"9876543210", L"4\u0416", L"-7\u0416",
        std::wstring(1, wchar_t{0}) + L"1",
    };
    for (const std::wstring& text : texts) {
        const int expected = StringToInt(text);
        EXPECT_EQ(NumberOfText(CompactText(text)), expected) << ToUtf8(text);
        Association element;
        element.SetID(text);
        EXPECT_EQ(element.GetIDNumber(), expected) << ToUtf8(text);
        Association copy;
        copy.Assign(element);
        EXPECT_EQ(copy.GetIDNumber(), expected) << ToUtf8(text);
        EXPECT_EQ(copy.GetID(), text);
    }
    // A number set as such is written as IntToString writes it and read back the same.
    for (const int number : {0, 7, -5, 1000, 123456789, INT_MAX, INT_MIN}) {
        const CompactText digits = CompactText::Decimal(number);
        EXPECT_EQ(digits.Get(), IntToString(number));
        EXPECT_EQ(NumberOfText(digits), number);
        Association element;
        element.SetID(L"12ab");
        element.SetIDNumber(number);
        EXPECT_EQ(element.GetID(), IntToString(number));
        EXPECT_EQ(element.GetIDNumber(), number);
        element.SetID(L"");
        EXPECT_EQ(element.GetIDNumber(), 0);
    }
}

// A text set straight from UTF-8 bytes is stored byte for byte as the wide text that the
// UTF-8 decoder makes of the same bytes, malformed ones included, whatever the text held before.
TEST(CompactTexts, SetFromUtf8AsFromTheDecodedWideText) {
    const std::string values[] = {
        "",
        "M",
        "fifteen bytes..",
        "sixteen bytes...",
        "Jürgen Müller, Köln",
        "\xC3\xBF first character is U+00FF",
        "\xC2\xA0no-break space first, \xC3\xBF later",
        "\xC4\x80 U+0100 first",
        "price 5 \xE2\x82\xAC",
        "tree \xF0\x9F\x8C\xB3",
        "lone continuation \x80 byte",
        "cut at the end \xC3",
        "\xC3 followed by ASCII",
        "overlong \xC0\x80 and \xC1\xBF",
        "surrogate \xED\xA0\x80",
        "beyond U+10FFFF \xF4\x90\x80\x80 and \xF5",
        "bytes \xFE\xFF",
        "invalid lead \xE0\xC3\xA9 then \xC3\xA9",
        std::string("embedded\0NUL", 12),
        std::string(40, 'x') + "\xC3\xA4",
        std::string(300, 'y'),
    };
    // What the text held before: nothing, a short text, a long one on the heap, a wide one.
    const std::wstring before[] = {L"", L"short", std::wstring(100, L'z'), L"Жуков " + std::wstring(50, L'w')};
    for (const std::string& value : values) {
        const CompactText viaWide(FromUtf8(value));
        const CompactText direct = CompactText::FromUtf8(value);
        EXPECT_TRUE(direct == viaWide) << value;
        EXPECT_EQ(direct.Get(), FromUtf8(value)) << value;
        EXPECT_EQ(direct.Length(), viaWide.Length()) << value;
        for (const std::wstring& held : before) {
            CompactText text(held);
            text.AssignUtf8(value);
            EXPECT_TRUE(text == viaWide) << value;
        }
    }
}

// The checks ask whether a note has text without making it: the answer must be the one the text
// itself gives, however the text is kept.
TEST(CompactTexts, NoteHasTextExactlyWhenItsTrimmedTextIsNotEmpty) {
    const std::wstring texts[] = {
        L"",      L" \t  ", L"\n",     L"  x ",   L"\t\u00A0", L"  \u0416\u0443\u043A\u043E\u0432 ",
        L"\u00FF", L"\u00FF  ", L" \U0001F333", std::wstring(40, L' '), std::wstring(40, L' ') + L".",
    };
    for (const std::wstring& text : texts) {
        NoteRecord note(L"@N1@");
        note.SetText(text);
        EXPECT_EQ(note.HasText(), !note.GetText().empty()) << text.size();
    }
}

TEST(CompactTexts, ContinuedTextsJoinAcrossWideCharacters) {
    struct Case {
        std::vector<std::pair<bool, std::wstring>> pieces;
        std::wstring expected;
    };
    const Case cases[] = {
        {{{false, L"Köln  "}, {false, L"Жуков"}, {true, L"next  "}, {false, L"end"}},
         L"Köln Жуков\nnext end"},
        {{{false, L"Жуков \t"}, {true, L""}, {false, L"ÿ"}}, L"Жуков\n ÿ"},
        {{{false, L" \t "}, {false, L"Жуков"}}, L"Жуков"},
    };
    for (const Case& c : cases) {
        NoteRecord note(L"@N1@");
        for (const auto& [line, text] : c.pieces)
            line ? note.AppendTextLine(text) : note.AppendText(text);
        EXPECT_EQ(note.GetText(), c.expected);
    }
}

// Kept texts order as their wide texts do, against each other and against wide texts, however
// each is kept: so the records of a document keyed by them are walked in the order of wide xrefs.
TEST(CompactTexts, OrderAsTheWideTexts) {
    const std::wstring texts[] = {
        L"",
        L"@I1@",
        L"@I10@",
        L"@I2@",
        L"@I1234567@",
        L"@I12345678@",
        L"@I1234567\u00E4@",
        L"@I123456789@",
        L"@I123456780@",
        std::wstring(L"@I1234567@") + wchar_t{0},
        L"@i1@",
        L"@I1@ and a tail too long to be kept in the object",
        std::wstring(1, wchar_t{0xFF}),
        std::wstring(1, wchar_t{0xFF}) + L"A",
        L"\u00FE",
        L"\u0100",
        L"@I\u00E41@",
        L"@I\u04161@",
        L"@I\U0001F3331@",
        std::wstring(1, wchar_t{0}),
        std::wstring(1, wchar_t{0}) + L"a",
    };
    const auto sign = [](int order) { return order < 0 ? -1 : order > 0 ? 1 : 0; };
    for (const std::wstring& a : texts) {
        for (const std::wstring& b : texts) {
            const int expected = sign(a.compare(b));
            EXPECT_EQ(sign(CompactText(a).Compare(CompactText(b))), expected) << ToUtf8(a) << " | " << ToUtf8(b);
            EXPECT_EQ(sign(CompactText(a).Compare(b)), expected) << ToUtf8(a) << " | " << ToUtf8(b);
        }
    }
    RecordMap<NoteRecord> records;
    for (const std::wstring& text : texts)
        records.emplace(text, nullptr);
    std::vector<std::wstring> walked;
    for (const auto& [xref, record] : records)
        walked.push_back(xref.Get());
    const std::set<std::wstring> wide(std::begin(texts), std::end(texts));
    EXPECT_EQ(walked, std::vector<std::wstring>(wide.begin(), wide.end()));
    for (const std::wstring& text : texts) {
        ASSERT_NE(records.find(text), records.end()) << ToUtf8(text);
        EXPECT_EQ(records.find(text)->first.Get(), text);
        EXPECT_EQ(records.count(std::wstring_view(text)), 1u);
    }
    EXPECT_EQ(records.find(std::wstring(L"@I3@")), records.end());
}
