#pragma once
// The person context menu of the tree view and the person list: its items, and the preparation
// that localises it and keeps, greys or removes items for the person it is opened on. The
// relatives' lists (go to, remove) belong to the main window's ribbon; the window that owns
// them lends IPersonMenuRelatives, and the preparation lets it copy them into the five
// relation popups.

#include "app/session/CMenuModel.h"

#include <cstddef>

// The commands of the person menu.
namespace PersonMenu {
inline constexpr int PersonData = 32929;
inline constexpr int PersonInformation = 32958;
inline constexpr int ShowPicture = 32912;
inline constexpr int Delete = 32930;
inline constexpr int FatherGoTo = 32913;
inline constexpr int FatherNew = 32914;
inline constexpr int FatherLink = 32915;
inline constexpr int FatherRemove = 32916;
inline constexpr int MotherGoTo = 32917;
inline constexpr int MotherNew = 32918;
inline constexpr int MotherLink = 32919;
inline constexpr int MotherRemove = 32920;
inline constexpr int ChildGoTo = 32921;
inline constexpr int ChildNew = 32922;
inline constexpr int ChildLink = 32923;
inline constexpr int ChildRemove = 32924;
inline constexpr int PartnerGoTo = 32925;
inline constexpr int PartnerNew = 32926;
inline constexpr int PartnerLink = 32927;
inline constexpr int PartnerRemove = 32928;
inline constexpr int SiblingGoTo = 32961;
inline constexpr int SiblingRemove = 32962;
inline constexpr int MakeStartPerson = 32931;
inline constexpr int MakeMainPerson = 32932;
// The items of the relatives' lists copied into the popups.
inline constexpr int RelativeListFirst = 34000;
inline constexpr int RelativeListLast = 35000;
// Positions of the five relation popups (father, mother, children, partners, siblings) in the
// full menu.
inline constexpr std::size_t FirstRelationPopup = 5;
} // namespace PersonMenu

// The full person menu with its built-in texts: person data, person information, show
// picture, delete, a separator, the popups father, mother, children, partners and siblings, a
// separator, start person and main person.
CMenuModel MakePersonContextMenu();

// Localises the menu and fits it to the person. keepAll stops after the texts. An unknown
// person keeps only "person data" and a separator. Otherwise "show picture" is greyed without
// a picture, "start person" for the tree's start person and "main person" when that person is
// also the main person; then the relatives' lists are copied into the popups (when a window
// lends them).
void PreparePersonContextMenu(CMenuModel& menu, bool keepAll, bool unknownPerson, bool startAndMain,
                              bool startPerson, bool hasPicture);

// Lent by the main window, which keeps the relatives' lists of the selected person: copies them
// into the relation popups of the person menu, whose first popup stands at position first + 5.
class IPersonMenuRelatives {
public:
    virtual ~IPersonMenuRelatives() = default;
    virtual void FillRelativeMenus(CMenuModel& menu, std::size_t first) = 0;
};
