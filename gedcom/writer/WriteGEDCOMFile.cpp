/*
 * Exports a GEDCOM document so that a failed attempt leaves the target file as it was. The form
 * taking a run context unpacks document, path, code page, progress window and log, and hands them
 * to the other form. That one wraps the serialization in a callback for WriteFileAtomically, which
 * opens the file, lends the callback a stream and commits at the end.
 */
#include "gedcom/writer/WriteGEDCOMFile.h"

#include "gedcom/engine/GedcomRunContext.h"
#include "gedcom/log/GedcomLog.h"
#include "gedcom/model/LineageLinkageGedcom.h"
#include "gedcom/writer/AtomicFileStreamBuf.h"
#include "gedcom/writer/GEDCOMSerializerVisitor.h"
#include "gedcom/writer/GEDCOMWriter.h"
#include "platform/core/FileSystemPath.h"
#include "platform/core/Utf8.h"

#include <exception>
#include <filesystem>
#include <ostream>

namespace GEDCOMParser {

bool WriteFileAtomically(const std::wstring& path, const std::function<bool(std::ostream&)>& write) {
    if (path.empty())
        return false;
    // The order of these three declarations matters: they are destroyed in reverse, so stream and
    // buffer go while the file they write into still exists.
    CAtomicFile file;
    if (!file.Open(PathFromText(path)))
        return false;
    AtomicFileStreamBuf buffer(file);
    std::ostream out(&buffer);
    try {
        if (!write(out))
            return false;
    } catch (const std::exception&) {
        // A half-written file is worth nothing: the temporary file goes with the CAtomicFile.
        return false;
    }
    // The last bytes are still in the buffer; a file that cannot take them is never committed.
    out.flush();
    // The callback's true does not prove that the bytes arrived; a failed write shows in the
    // stream's state, which is why it is tested after the flush and before Commit.
    return out.good() && file.Commit();
}

bool WriteGEDCOMFile(LineageLinkageGedcom& document, const std::wstring& path, int codePage,
                     IWaitWindow* progress, GedcomLog* log) {
    return WriteFileAtomically(path, [&](std::ostream& out) {
        GEDCOMSerializerVisitor serializer;
        serializer.SetWriter(std::make_shared<GEDCOMWriter>());
        document.Accept(&serializer, progress, &out, codePage);
        // Asked for after Accept, because the lines with lost characters are known only once the
        // document has been written.
        if (log)
            for (const auto& lost : serializer.TakeUnwrittenLines())
                log->AddMessageCharactersLost(lost.record, lost.line);
        return true;
    });
}

bool WriteGEDCOMFile(const GedcomRunContext& context) {
    const std::shared_ptr<LineageLinkageGedcom> document = context.GetDocument();
    if (!document)
        return false;
    const GedcomExportOptions& options = context.GetExportOptions();
    return WriteGEDCOMFile(*document, options.pathParts.fullPath, options.codePage,
                           context.GetProgressWindow(), context.GetLog().get());
}

} // namespace GEDCOMParser
