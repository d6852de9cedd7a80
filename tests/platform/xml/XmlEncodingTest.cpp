/*
 * Checks how XML text moves between bytes and UTF-8: finding the declared encoding, mapping its
 * name to a charset, then encoding and decoding. The expected values are exact bytes or strings,
 * and an encoding the encoder does not support shows up as an empty result.
 */
#include <gtest/gtest.h>

#include "platform/core/Utf8.h"
#include "platform/xml/XmlEncoding.h"

TEST(XmlEncoding, DeclaredEncodingIsReadOnlyFromAnOpeningDeclaration) {
    const std::pair<const char*, const char*> cases[] = {
        {"<?xml version=\"1.0\" encoding=\"UTF-16\"?><a/>", "UTF-16"},
        {"<?xml version='1.0' encoding = 'windows-1252' standalone='yes'?>", "windows-1252"},
        {"<?xml version=\"1.0\"?><a encoding=\"x\"/>", ""},
        {"<?xml version=\"1.0\" myencoding=\"x\"?>", ""},
        {" <?xml version=\"1.0\" encoding=\"UTF-8\"?>", ""},
        {"<?xml-stylesheet encoding=\"UTF-8\"?>", ""},
        {"<?xml version=\"1.0\" encoding=\"UTF-8\"", ""},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(DeclaredEncoding(text), expected) << text;
}

TEST(XmlEncoding, CharsetNamesAreMatchedWithoutCase) {
    // Without a stated byte order, UTF-16 means little-endian.
    EXPECT_EQ(CharsetFromName("utf-16"), XmlCharset::Utf16LE);
    EXPECT_EQ(CharsetFromName("WINDOWS-1252"), XmlCharset::Windows1252);
    EXPECT_EQ(CharsetFromName("Utf-8"), XmlCharset::Utf8);
    EXPECT_EQ(CharsetFromName("ISO-8859-5"), XmlCharset::Unknown);
    EXPECT_EQ(CharsetFromName(""), XmlCharset::Unknown);
}

TEST(XmlEncoding, Utf16TextKeepsCharactersBeyondTheBasicPlane) {
    const std::string utf8 = ToUtf8(L"<?xml?>\U0001F600\u00E4");
    for (const char* name : {"UTF-16", "UTF-16BE"}) {
        auto bytes = EncodeXmlText(utf8, name);
        ASSERT_TRUE(bytes) << name;
        // Two bytes of byte order mark, then 10 code units: 7 for "<?xml?>", a surrogate pair and
        // one for U+00E4, 22 bytes in all.
        EXPECT_EQ(bytes->size(), 2u + 2u * (7 + 2 + 1)) << name;
        EXPECT_EQ(DecodeXmlBytes(*bytes), utf8) << name;
    }
    // A lone surrogate cannot be kept; it becomes the replacement character.
    std::string lone("\xFF\xFE<\x00\x00\xD8x\x00", 8);
    EXPECT_EQ(DecodeXmlBytes(lone), ToUtf8(L"<\uFFFDx"));
}

TEST(XmlEncoding, TextIsCutAtItsFirstZeroCharacter) {
    // The explicit length 47 (38 + 4 + 1 + 4) carries the zero and "<b/>" into the string; a plain
    // literal would end at the zero.
    EXPECT_EQ(DecodeXmlBytes(std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?><a/>\0<b/>", 47)),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?><a/>");
    // No byte order mark here: "<" followed by a zero byte is read as little-endian UTF-16.
    EXPECT_EQ(DecodeXmlBytes(std::string("<\0a\0\0\0b\0", 8)), "<a");
}

TEST(XmlEncoding, SingleByteEncodingsWriteMissingCharactersAsReferences) {
    const std::string utf8 = ToUtf8(L"\u00E4\u20AC\u0416");
    // Windows-1252 has the euro sign at 0x80, ISO-8859-1 lacks it, so there it becomes &#8364;,
    // its decimal code point.
    EXPECT_EQ(EncodeXmlText(utf8, "windows-1252"), "\xE4\x80&#1046;");
    EXPECT_EQ(EncodeXmlText(utf8, "ISO-8859-1"), "\xE4&#8364;&#1046;");
    EXPECT_EQ(EncodeXmlText(utf8, "US-ASCII"), "&#228;&#8364;&#1046;");
    EXPECT_EQ(EncodeXmlText(utf8, "UTF-8"), utf8);
    EXPECT_FALSE(EncodeXmlText(utf8, "KOI8-R"));
}
