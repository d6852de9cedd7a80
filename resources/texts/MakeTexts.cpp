// Build tool: turns the text files (resources/texts/*.tsv) into the C++ source of the built-in
// string table and into the shipped localisation file Loc/Tribora.xml.
//
//   make_texts <BuiltInStrings.cpp> <Tribora.xml> <texts.tsv>...
//
// A malformed line, an identifier given twice (in one file or in two) or text that is not UTF-8
// stops the build with the file and line, so a broken data file never ships.

#include <algorithm>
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
constexpr std::size_t kMaxFields = 3 + std::size(kExtraAttributes);

struct Text {
    std::string file;
    int line = 0;
    std::string builtIn;
    std::string caption;
    std::vector<std::string> extras;
};

bool IsUtf8(const std::string& text) {
    for (std::size_t i = 0; i < text.size();) {
        auto b = static_cast<unsigned char>(text[i]);
        int extra = b < 0x80             ? 0
                    : (b & 0xE0) == 0xC0 ? 1
                    : (b & 0xF0) == 0xE0 ? 2
                    : (b & 0xF8) == 0xF0 ? 3
                                         : -1;
        if (extra < 0 || (extra == 1 && b < 0xC2) || i + extra >= text.size())
            return false;
        for (int k = 1; k <= extra; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80)
                return false;
        i += static_cast<std::size_t>(extra) + 1;
    }
    return true;
}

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

bool ParseId(const std::string& field, int& id) {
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
    for (std::size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1))
        text.replace(at, 2, "\n");
    return text;
}

std::string CLiteral(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        auto b = static_cast<unsigned char>(c);
        if (b >= 0x20 && b < 0x7F && c != '"' && c != '\\' && c != '?') {
            out += c;
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\%03o", b);
            out += escaped;
        }
    }
    return out + "\"";
}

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
    std::filesystem::create_directories(path.parent_path(), ec);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << content;
    return static_cast<bool>(out.flush());
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::cerr << "usage: make_texts <BuiltInStrings.cpp> <Tribora.xml> <texts.tsv>...\n";
        return 2;
    }
    std::map<int, Text> texts;
    bool failed = false;
    for (int arg = 3; arg < argc; ++arg) {
        const std::string source = argv[arg];
        std::ifstream in(source, std::ios::binary);
        if (!in) {
            std::cerr << source << ": cannot be read\n";
            return 1;
        }
        std::string line;
        int number = 0;
        auto fail = [&](const std::string& why) {
            std::cerr << source << ":" << number << ": " << why << "\n";
            failed = true;
        };
        while (std::getline(in, line)) {
            ++number;
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            if (line.empty() || line[0] == '#')
                continue;
            if (!IsUtf8(line)) {
                fail("the line is not UTF-8");
                continue;
            }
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
            if (!ParseId(fields[0], id)) {
                fail("the ID '" + fields[0] + "' is not a whole number from 1 to 2147483647");
                continue;
            }
            if (auto previous = texts.find(id); previous != texts.end()) {
                fail("the ID " + fields[0] + " is already given in " + previous->second.file + " on line " +
                     std::to_string(previous->second.line));
                continue;
            }
            Text text;
            text.file = source;
            text.line = number;
            text.builtIn = fields[1];
            text.caption = fields.size() > 2 && !fields[2].empty() ? fields[2] : fields[1];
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
        for (std::size_t i = 0; i < text.extras.size(); ++i)
            if (!text.extras[i].empty())
                xml += std::string(" ") + kExtraAttributes[i] + "=\"" + XmlAttribute(text.extras[i]) + "\"";
        xml += "/>\n";
    }
    cpp += "};\n\n} // namespace\n\nstd::span<const BuiltInString> BuiltInStrings() { return kStrings; }\n";
    if (texts.empty())
        cpp = "// Generated from resources/texts/*.tsv by make_texts; edit those files instead.\n"
              "#include \"resources/texts/BuiltInStrings.h\"\n\n"
              "std::span<const BuiltInString> BuiltInStrings() { return {}; }\n";
    xml += "\t\t</Messages>\n\t</Language>\n</Tribora>\n";

    if (!WriteFile(argv[1], cpp) || !WriteFile(argv[2], xml)) {
        std::cerr << "make_texts: cannot write the generated files\n";
        return 1;
    }
    return 0;
}
