// Build tool: turns the text files (resources/texts/*.tsv) into the C++ source of the built-in
// string table, into the shipped localisation file Loc/Tribora.xml and into the header of the
// named text identifiers (TextIds.h), so that code names a text by a constant made from the one
// line that defines it.
//
//   make_texts <BuiltInStrings.cpp> <Tribora.xml> <TextIds.h> <texts.tsv>...
//
// A malformed line, an identifier or a name given twice (in one file or in two) or text that is
// not UTF-8 stops the build with the file and line, so a broken data file never ships.

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <vector>

namespace {

// Optional columns after the caption, in this order; they go into the localisation file only.
const char* const kExtraAttributes[] = {"Description", "AddDescriptionS", "Tooltip"};
// Three fixed columns (identifier, built-in text, caption) plus the three extras make six. A name
// added to the array widens the accepted line by itself.
constexpr std::size_t kMaxFields = 3 + std::size(kExtraAttributes);

// One accepted line of a text file. Its file and line number are kept so that a later duplicate
// can be reported together with the place that came first.
struct Text {
    std::string file;
    int line = 0;
    std::string name; // C++ name of the identifier; empty for an unnamed text
    std::string builtIn;
    std::string caption;
    // Matched to kExtraAttributes by index. It is shorter when the line ends early, and an empty
    // entry writes no attribute.
    std::vector<std::string> extras;
};

// The lead byte tells how many bytes follow, and each of those must have the form 10xxxxxx. For C3
// A9 the lead byte C3 gives extra = 1, A9 passes the mask test, and i moves on by 2.
bool IsUtf8(const std::string& text) {
    for (std::size_t i = 0; i < text.size();) {
        auto b = static_cast<unsigned char>(text[i]);
        int extra = b < 0x80             ? 0
                    : (b & 0xE0) == 0xC0 ? 1
                    : (b & 0xF0) == 0xE0 ? 2
                    : (b & 0xF8) == 0xF0 ? 3
                                         : -1;
        // C0 and C1 are refused because they could only spell an ASCII character in two bytes. The
        // length test keeps the loop below inside the text: a two-byte lead in the last place
        // gives i + 1 == size and fails.
        if (extra < 0 || (extra == 1 && b < 0xC2) || i + extra >= text.size())
            return false;
        for (int k = 1; k <= extra; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80)
                return false;
        i += static_cast<std::size_t>(extra) + 1;
    }
    return true;
}

// Empty columns are kept, so a line with n tabs gives n + 1 fields and later columns stay in
// place: "5", tab, "A", tab, tab, "B" gives "5", "A", "" and "B".
std::vector<std::string> SplitTabs(const std::string& line) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (std::size_t tab = line.find('\t'); tab != std::string::npos; tab = line.find('\t', start)) {
        fields.push_back(line.substr(start, tab - start));
        start = tab + 1;
    }
    fields.push_back(line.substr(start));
    return fields;
}

// A name is a C++ identifier: a letter, then letters, digits or underscores.
bool IsName(const std::string& name) {
    // The cast matters: std::isalpha is undefined for negative values, which bytes from 0x80 up
    // are where char is signed.
    if (name.empty() || !std::isalpha(static_cast<unsigned char>(name[0])))
        return false;
    return std::all_of(name.begin(), name.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; });
}

bool ParseId(const std::string& field, int& id) {
    // The limit of ten characters comes before the conversion, so std::stoll cannot overflow:
    // 9999999999 still fits a long long and is then refused by the range test.
    if (field.empty() || field.size() > 10 || !std::all_of(field.begin(), field.end(), ::isdigit))
        return false;
    long long value = std::stoll(field);
    if (value <= 0 || value > 2147483647)
        return false;
    id = static_cast<int>(value);
    return true;
}

// The two characters backslash and n stand for a line break.
std::string WithLineBreaks(std::string text) {
    // The search resumes behind the line feed just put in, so each pair is replaced once and the
    // loop ends.
    for (std::size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1))
        text.replace(at, 2, "\n");
    return text;
}

// Bytes outside printable ASCII become octal escapes, so the generated source does not depend on
// the compiler's source encoding. The question mark is escaped too, which keeps trigraphs from
// forming.
std::string CLiteral(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        auto b = static_cast<unsigned char>(c);
        if (b >= 0x20 && b < 0x7F && c != '"' && c != '\\' && c != '?') {
            out += c;
        } else {
            char escaped[8];
            // Three digits are written every time because an octal escape ends after three at the
            // latest. A line feed followed by the digit 1 becomes \0121, which still reads as two
            // characters.
            std::snprintf(escaped, sizeof escaped, "\\%03o", b);
            out += escaped;
        }
    }
    return out + "\"";
}

// Works character by character, so the ampersand of an entity just written is not escaped again. A
// backslash and n in a caption stay two characters here; WithLineBreaks is applied to the built-in
// text alone.
std::string XmlAttribute(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

bool WriteFile(const std::filesystem::path& path, const std::string& content) {
    std::error_code ec;
    // The error is not looked at here: if the folder is missing, opening the file fails and the
    // flush below returns false. A bare file name has an empty parent path and needs no folder.
    std::filesystem::create_directories(path.parent_path(), ec);
    // Binary mode keeps the line feeds as they are on every platform.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << content;
    return static_cast<bool>(out.flush());
}

} // namespace

// Reads all the text files first and writes the three results only when no line was refused, so a
// bad line leaves the earlier output untouched. Returns 2 for wrong usage, 1 for bad input or a
// failed write, and 0 otherwise.
int main(int argc, char** argv) {
    if (argc < 5) {
        std::cerr << "usage: make_texts <BuiltInStrings.cpp> <Tribora.xml> <TextIds.h> <texts.tsv>...\n";
        return 2;
    }
    // The map sorts by identifier, which gives the generated table the ascending order its header
    // promises. Each name leads to an identifier that is in this map, so the at() below finds its
    // entry.
    std::map<int, Text> texts;
    std::map<std::string, int> names;
    bool failed = false;
    for (int arg = 4; arg < argc; ++arg) {
        const std::string source = argv[arg];
        std::ifstream in(source, std::ios::binary);
        if (!in) {
            std::cerr << source << ": cannot be read\n";
            return 1;
        }
        std::string line;
        int number = 0;
        // Only records the failure; the caller goes on with the next line, so one run reports the
        // faults of many lines.
        auto fail = [&](const std::string& why) {
            std::cerr << source << ":" << number << ": " << why << "\n";
            failed = true;
        };
        while (std::getline(in, line)) {
            ++number;
            // std::getline removes the line feed only, and a file opened in binary mode keeps the
            // carriage return before it.
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            if (line.empty() || line[0] == '#')
                continue;
            if (!IsUtf8(line)) {
                fail("the line is not UTF-8");
                continue;
            }
            // The tab passes because it separates the columns. The cast keeps UTF-8 bytes from
            // counting as negative, and so as control characters, where char is signed.
            if (std::any_of(line.begin(), line.end(),
                            [](char c) { return c != '\t' && static_cast<unsigned char>(c) < 0x20; })) {
                fail("the line holds a control character");
                continue;
            }
            std::vector<std::string> fields = SplitTabs(line);
            int id = 0;
            if (fields.size() < 2 || fields.size() > kMaxFields) {
                fail("expected ID<TAB>built-in text, then up to " + std::to_string(kMaxFields - 2) +
                     " more columns");
                continue;
            }
            // "ID" or "ID:Name": a named text gets a constant in TextIds.h.
            std::string idField = fields[0];
            std::string name;
            // "12:Title" gives the name "Title" and the identifier "12". A colon with nothing
            // behind it is an error, since IsName refuses an empty name.
            if (auto colon = idField.find(':'); colon != std::string::npos) {
                name = idField.substr(colon + 1);
                idField.resize(colon);
                if (!IsName(name)) {
                    fail("the name '" + name + "' is not a C++ identifier");
                    continue;
                }
            }
            if (!ParseId(idField, id)) {
                fail("the ID '" + idField + "' is not a whole number from 1 to 2147483647");
                continue;
            }
            if (!name.empty()) {
                if (auto named = names.find(name); named != names.end()) {
                    const Text& other = texts.at(named->second);
                    fail("the name " + name + " is already given in " + other.file + " on line " +
                         std::to_string(other.line));
                    continue;
                }
            }
            if (auto previous = texts.find(id); previous != texts.end()) {
                fail("the ID " + idField + " is already given in " + previous->second.file + " on line " +
                     std::to_string(previous->second.line));
                continue;
            }
            Text text;
            text.file = source;
            text.line = number;
            text.name = name;
            // The name is entered only after both duplicate checks have passed, so a refused line
            // leaves neither map changed.
            if (!name.empty())
                names.emplace(name, id);
            text.builtIn = fields[1];
            // A missing or empty caption column falls back to the built-in text.
            text.caption = fields.size() > 2 && !fields[2].empty() ? fields[2] : fields[1];
            // The minimum keeps the start iterator within the fields: a line of two columns starts
            // at its end and gets no extras.
            text.extras.assign(fields.begin() + std::min<std::size_t>(3, fields.size()), fields.end());
            texts.emplace(id, std::move(text));
        }
    }
    if (failed)
        return 1;

    std::string cpp = "// Generated from resources/texts/*.tsv by make_texts; edit those files instead.\n"
                      "#include \"resources/texts/BuiltInStrings.h\"\n\n"
                      "namespace {\n\nconstexpr BuiltInString kStrings[] = {\n";
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<!-- Generated from resources/texts/*.tsv; a translation replaces this file. -->\n"
                      "<Tribora>\n\t<Language>\n\t\t<Messages>\n";
    for (const auto& [id, text] : texts) {
        cpp += "    {" + std::to_string(id) + ", " + CLiteral(WithLineBreaks(text.builtIn)) + "},\n";
        xml += "\t\t\t<Text ID=\"" + std::to_string(id) + "\" Caption=\"" + XmlAttribute(text.caption) + "\"";
        // The index stays within kExtraAttributes because a line with more than kMaxFields columns
        // was refused above.
        for (std::size_t i = 0; i < text.extras.size(); ++i)
            if (!text.extras[i].empty())
                xml += std::string(" ") + kExtraAttributes[i] + "=\"" + XmlAttribute(text.extras[i]) + "\"";
        xml += "/>\n";
    }
    cpp += "};\n\n} // namespace\n\nstd::span<const BuiltInString> BuiltInStrings() { return kStrings; }\n";
    // C++ allows no array without elements, so with no texts the whole source is replaced by a
    // function that returns an empty span.
    if (texts.empty())
        cpp = "// Generated from resources/texts/*.tsv by make_texts; edit those files instead.\n"
              "#include \"resources/texts/BuiltInStrings.h\"\n\n"
              "std::span<const BuiltInString> BuiltInStrings() { return {}; }\n";
    xml += "\t\t</Messages>\n\t</Language>\n</Tribora>\n";

    std::string ids =
        "// Generated from resources/texts/*.tsv by make_texts; edit those files instead.\n"
        "// The named text identifiers: each constant comes from the one line that defines the text.\n"
        "#pragma once\n\nnamespace TextId {\n";
    for (const auto& [id, text] : texts)
        if (!text.name.empty())
            ids += "inline constexpr int " + text.name + " = " + std::to_string(id) + ";\n";
    ids += "} // namespace TextId\n";

    // The writes stop at the first one that fails, so the files before it may already be new.
    if (!WriteFile(argv[1], cpp) || !WriteFile(argv[2], xml) || !WriteFile(argv[3], ids)) {
        std::cerr << "make_texts: cannot write the generated files\n";
        return 1;
    }
    return 0;
}
