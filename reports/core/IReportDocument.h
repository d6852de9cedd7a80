#pragma once
// What the report and chart views need of the family document: the settings, the open family,
// the document's title, the family's folder and name. The document implements it and hands it to
// every view it creates; tests hand in their own.

#include <string>

class CFamily;
class CTriboraOptions;

class IReportDocument {
public:
    virtual ~IReportDocument() = default;
    // The settings object; null without one.
    virtual CTriboraOptions* GetOptions() = 0;
    // The open family; null while none is open.
    virtual CFamily* GetFamily() = 0;
    // The document's title (default name of the exports, name of a print job) and its setter.
    virtual std::wstring GetTitle() const = 0;
    virtual void SetTitle(const std::wstring& title) = 0;
    // The open family's folder (start folder of the export file choosers); empty without one.
    virtual std::wstring GetFamilyFolder() const = 0;
    virtual std::wstring GetFamilyName() const = 0;
};
