#include "model/places/TableHelpers.h"

#include "model/base/CSaveTransaction.h"
#include "platform/core/UserInterface.h"
#include "platform/db/CADORecordset.h"
#include "platform/db/CDatabaseCommon.h"

int ReadIntColumn(CADORecordset& cursor, std::string_view column) {
    int value = 0;
    if (!cursor.GetFieldInt(column, value))
        return 0;
    return value;
}

std::wstring ReadTextColumn(CADORecordset& cursor, std::string_view column) {
    std::wstring value;
    if (!cursor.GetFieldString(column, value))
        value.clear();
    return value;
}

void StepProgress(IWaitWindow* wait, int* counter, int total, const std::wstring& caption,
                  const wchar_t* countFormat) {
    if (wait)
        ProgressStep(wait, counter ? ++*counter : 1, total, caption, countFormat);
}

int CountTableRows(CDatabaseCommon* database, std::string_view table) {
    if (!database)
        return 0;
    std::unique_ptr<CADORecordset> cursor = database->OpenTable(table);
    if (!cursor)
        return 0;
    const int rows = static_cast<int>(cursor->GetRecordCount());
    cursor->Close();
    return rows;
}

std::string KeyFilter(std::string_view column, int id) {
    return "([" + std::string(column) + "]=" + std::to_string(id) + ")";
}

bool JoinOrBeginSave(CDatabaseCommon* database, std::unique_ptr<CSaveTransaction>& own) {
    if (!database)
        return false;
    if (CSaveTransaction::Find(database))
        return true;
    own = std::make_unique<CSaveTransaction>(*database);
    return own->IsActive();
}

bool CommitOwnSave(const std::unique_ptr<CSaveTransaction>& own) {
    return !own || own->Commit();
}
