#pragma once
// The family-info file "Info/Velmora_Familie.xml" of a family folder: what the family
// database does not keep (the family's name, its main person, the view values, the album
// folder and the comment file). The document copies its values in and out.

#include <functional>
#include <string>

class CTriboraOptions;

class CFamilyInfo {
public:
    // The file's path inside a family folder.
    static std::wstring GetFamilyInfoPath(const std::wstring& familyFolder);

    // Reads the family folder's file into the values and into the options' album settings and
    // read-only flag; returns the main person's id (0 none). A missing or unreadable file gives
    // the defaults; the family name then stays as it was read, or "Unknown".
    int LoadFamilyInfo(const std::wstring& familyFolder, CTriboraOptions& options);
    // Writes the values into the family folder's file (the folder "Info" is created when
    // missing). The file is replaced only once the new one is fully written. True when it was
    // written, or when there is no family folder; false, with the old file left as it was,
    // when writing failed.
    bool SaveFamilyInfo(const std::wstring& familyFolder, const CTriboraOptions& options) const;
    // The same, with work (may be empty) done on this thread while the written file waits for
    // the disk; the work runs whether or not the file could be written.
    bool SaveFamilyInfoBeside(const std::wstring& familyFolder, const CTriboraOptions& options,
                              const std::function<void()>& work) const;

    std::wstring m_strFamilyName;
    int m_nMainPersonId = 0; // the main person; 0 none (Initiator is then not written)
    int m_nGenerations = 5;
    int m_nZoom = 100;
    std::wstring m_strCommentFile; // absolute; empty when none
};
