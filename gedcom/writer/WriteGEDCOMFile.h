#pragma once
// Writing a GEDCOM document into a file: the last step of an export.

#include <functional>
#include <iosfwd>
#include <string>

class IWaitWindow;

namespace GEDCOMParser {

class GedcomLog;
class GedcomRunContext;
class LineageLinkageGedcom;

// Writes what write puts into the stream into a temporary file beside the file at path, which
// replaces that file only when write returned true, the stream took every byte and the file
// was closed; otherwise the file at path stays as it was and the result is false. An exception
// of write is a failure as well.
bool WriteFileAtomically(const std::wstring& path, const std::function<bool(std::ostream&)>& write);
// Writes the document into the file at path, encoded in the code page, stepping progress (may be
// null) once per record. The bytes go into a temporary file beside the target, which replaces
// the target only when every byte was written and the file closed; otherwise the target stays as
// it was and the result is false. A line that holds characters the code page cannot hold is
// named in the log, when there is one.
bool WriteGEDCOMFile(LineageLinkageGedcom& document, const std::wstring& path, int codePage,
                     IWaitWindow* progress, GedcomLog* log = nullptr);
// The export run's form: the run's document into the file of its export options, in their
// code page, with the run's progress window and log. False when the run has no document.
bool WriteGEDCOMFile(const GedcomRunContext& context);

} // namespace GEDCOMParser
