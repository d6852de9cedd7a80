#pragma once
// The three texts of a ribbon command: from the localisation file's entry of the identifier
// (attributes "Caption", "Description", "AddDescriptionS", "Tooltip"), else from the built-in
// string table, whose text for a command is "description<line feed>caption".

#include <string>

struct RibbonTexts {
    std::wstring caption;
    std::wstring description;
    std::wstring tooltip;
};

// The texts of the identifier. From the first localisation entry whose "ID" reads as id: the
// caption; the description, with "AddDescriptionS" joined to it by one blank (or in its place
// when it is empty); the tooltip, or the caption up to its first line break when that is empty;
// each with backslash-n as a line break. When that leaves the caption empty, the built-in text
// serves: the part after its first line feed is the caption and the part before the
// description (a text without line feed is the caption alone, with no description), and a
// caption becomes the tooltip too. No text anywhere gives three empty texts.
RibbonTexts LoadLocalizedRibbonTexts(int id);
