#pragma once
// The document operations on the family's individuals (witness records, Part of the individual
// persons pane): each changes the family's witness records and sets the document's modified flag,
// so that the windows never write a record's state themselves.

#include <memory>

class CFamilySession;
class CWitness;

// Takes a new individual into the family: it gets the next witness identifier, the kind code "E"
// and the state new, and its texts are written into its name, dates and place. When the family
// already holds an equal record (same names, date, place and gender), that record stands for the
// individual and the new one is dropped. The record that stands for it; null without a family.
const CWitness* AddIndividual(CFamilySession& session, std::unique_ptr<CWitness> record);
// The family's record takes the fields of its edited copy, and its texts go into its name, dates
// and place. Nothing when the family does not hold the record.
void ApplyWitnessEdit(CFamilySession& session, const CWitness& record, const CWitness& edited);
// Marks the record deleted; it leaves the family's database at the next save. Nothing when the
// family does not hold the record.
void DeleteWitness(CFamilySession& session, const CWitness& record);
