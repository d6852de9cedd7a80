/*
 * Builds the person context menu with built-in texts, then fits one menu to the person it is
 * opened on. MakePersonContextMenu lays the items out in a fixed order, and
 * PreparePersonContextMenu finds the commands by id but the relation popups by position, so a
 * change to the order affects both. Preparation replaces the texts first, then removes or greys
 * items, and lets the registered relatives' window fill the popups last.
 */
#include "app/session/PersonContextMenu.h"

#include "platform/core/Registry.h"
#include "platform/loc/Localization.h"

#include <array>

namespace {

// Captions of the menu's items and popups.
constexpr int kPersonDataText = 1540;
constexpr int kPersonInformationText = 1539;
constexpr int kDeleteText = 1541;
constexpr int kShowPictureText = 1550;
constexpr int kStartPersonText = 1551;
constexpr int kMainPersonText = 1552;
// In the order of the popups from FirstRelationPopup on: entry n names the popup at position 5 +
// n.
constexpr std::array<int, 5> kRelationTexts = {1542, 1547, 1548, 1549, 1687};
// The words of the relation commands; the main window's relatives' lists name them too.
constexpr int kGoToText = 1543;
constexpr int kNewText = 1544;
constexpr int kLinkText = 1545;
constexpr int kRemoveText = 1546;

// The localised text, or the built-in word of the menu when the text has no entry.
std::wstring Caption(int id, const wchar_t* builtIn) {
    std::wstring text = LoadLocalizedString(id);
    return text.empty() ? builtIn : text;
}

// The four ids must follow one another as go to, new, link, remove: FatherGoTo 32913 gives 32914,
// 32915 and 32916. Siblings have only two ids, 32961 and 32962, so their popup is built by hand.
std::vector<CMenuItem> RelationItems(int first) {
    return {CMenuItem::Command(first, Caption(kGoToText, L"Gehe zu")),
            CMenuItem::Command(first + 1, Caption(kNewText, L"Neu anlegen")),
            CMenuItem::Command(first + 2, Caption(kLinkText, L"Verkn\u00fcpfen")),
            CMenuItem::Command(first + 3, Caption(kRemoveText, L"Verkn\u00fcpfung entfernen"))};
}

} // namespace

CMenuModel MakePersonContextMenu() {
    using namespace PersonMenu;
    return CMenuModel({
        CMenuItem::Command(PersonData, L"&Personendaten..."),
        CMenuItem::Command(PersonInformation, L"Person pull information"),
        CMenuItem::Command(ShowPicture, L"Personenbild anzeigen"),
        CMenuItem::Command(Delete, L"&Entfernen"),
        CMenuItem::Separator(),
        CMenuItem::Popup(L"Vater", RelationItems(FatherGoTo)),
        CMenuItem::Popup(L"Mutter", RelationItems(MotherGoTo)),
        CMenuItem::Popup(L"Kinder", RelationItems(ChildGoTo)),
        CMenuItem::Popup(L"Lebenspartner", RelationItems(PartnerGoTo)),
        CMenuItem::Popup(
            L"Geschwister",
            {CMenuItem::Command(SiblingGoTo, Caption(kGoToText, L"Gehe zu")),
             CMenuItem::Command(SiblingRemove, Caption(kRemoveText, L"Verkn\u00fcpfung entfernen"))}),
        CMenuItem::Separator(),
        CMenuItem::Command(MakeStartPerson, L"als Stammperson..."),
        CMenuItem::Command(MakeMainPerson, L"als Stammhalter..."),
    });
}

void PreparePersonContextMenu(CMenuModel& menu, bool keepAll, bool unknownPerson, bool startAndMain,
                              bool startPerson, bool hasPicture) {
    using namespace PersonMenu;
    menu.SetText(PersonData, LoadLocalizedString(kPersonDataText));
    menu.SetText(PersonInformation, LoadLocalizedString(kPersonInformationText));
    menu.SetText(Delete, LoadLocalizedString(kDeleteText));
    menu.SetText(ShowPicture, LoadLocalizedString(kShowPictureText));
    menu.SetText(MakeStartPerson, LoadLocalizedString(kStartPersonText));
    menu.SetText(MakeMainPerson, LoadLocalizedString(kMainPersonText));
    // An entry that is missing or no popup is left alone.
    for (std::size_t n = 0; n < kRelationTexts.size(); ++n)
        if (CMenuItem* popup = menu.ItemAt(FirstRelationPopup + n); popup && popup->IsPopup())
            popup->text = LoadLocalizedString(kRelationTexts[n]);
    if (keepAll)
        return;
    // Removing from the last popup down keeps the positions of those still to go valid.
    if (unknownPerson) {
        // The popups go first (from the last), then the commands, then what stood second.
        for (std::size_t n = kRelationTexts.size(); n-- > 0;)
            if (const CMenuItem* popup = menu.ItemAt(FirstRelationPopup + n); popup && popup->IsPopup())
                menu.RemoveAt(FirstRelationPopup + n);
        for (int id : {PersonInformation, ShowPicture, Delete, MakeStartPerson, MakeMainPerson})
            menu.Remove(id);
        // What is left here is person data, separator, separator, as the second separator stood
        // behind the popups. Dropping position 1 leaves one of them.
        menu.RemoveAt(1);
        return;
    }
    if (!hasPicture)
        menu.Enable(ShowPicture, false);
    // startAndMain counts only together with startPerson; a main person who is not the start
    // person keeps both commands enabled.
    if (startPerson) {
        menu.Enable(MakeStartPerson, false);
        if (startAndMain)
            menu.Enable(MakeMainPerson, false);
    }
    // The menu stands alone, so its offset is 0 and its first popup is at position 5. This is
    // reached only for a known person without keepAll.
    if (IPersonMenuRelatives* relatives = TRegistry<IPersonMenuRelatives>::Get())
        relatives->FillRelativeMenus(menu, 0);
}
