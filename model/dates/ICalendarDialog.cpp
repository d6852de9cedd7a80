#include "model/dates/ICalendarDialog.h"

#include "model/dates/CDate.h"
#include "model/dates/DateTexts.h"
#include "platform/text/Collation.h"

namespace {

bool EqualNoCase(std::wstring a, std::wstring b) {
    MakeUpperAll(a);
    MakeUpperAll(b);
    return a == b;
}

} // namespace

std::wstring EditDateWithCalendar(const std::wstring& phrase, int formatMode) {
    CDate first, second;
    // A phrase that does not parse opens the dialog on empty dates.
    DatePhraseToDates(phrase, &first, &second);
    ICalendarDialogFactory* factory = TRegistry<ICalendarDialogFactory>::Get();
    if (!factory)
        return phrase;
    std::unique_ptr<ICalendarDialog> dialog = factory->CreateCalendarDialog();
    if (!dialog)
        return phrase;
    dialog->SetFormatMode(formatMode);
    dialog->LoadDates(&first, &second);
    if (!dialog->ShowModal())
        return phrase;
    dialog->StoreDates(&first, &second);
    std::wstring edited = FormatDatePair(&first, &second);
    // A phrase that only comes back in other letters stays as the user wrote it.
    if (EqualNoCase(edited, phrase))
        return phrase;
    return edited;
}
