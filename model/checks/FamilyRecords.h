#pragma once
// The collections of one open family that the date check, the statistics and the person texts
// read: the family aggregate (persons, names, relationships, attributes, media) and the
// family's events, dates, addresses and witnesses. Any pointer but family may be null; what
// then is missing reads as empty.

class CAddresses;
class CDates;
class CEvents;
class CFamily;
class CWitnesses;

struct FamilyRecords {
    CFamily* family = nullptr;
    CEvents* events = nullptr;
    CDates* dates = nullptr;
    CAddresses* addresses = nullptr;
    CWitnesses* witnesses = nullptr;
};

// The collections of a family that its reader holds to read, for the look-ups built over them
// (which build indexes of their own and write no record); empty without a family.
FamilyRecords ReadRecordsOf(const CFamily* family);
