#pragma once
// The dialogs the document lends its person commands for as long as it lives: the pair and list
// dialogs, the person picker and the witness dialog, with the person commands themselves, the
// removal of relatives and the commands' other windows (the document).

#include "app/CTriboraDoc.h"
#include "dialogs/attachments/CDialogWitness.h"
#include "dialogs/lists/CDialogFamilyPair.h"
#include "dialogs/lists/CDialogList.h"
#include "platform/ui/DialogHelpers.h"
#include "views/search/CPersonList.h"

// The witness dialog as the individual-persons pane reaches it.
class CWitnessDialogService : public IWitnessDialog {
public:
    bool EditWitness(const std::wstring& caption, CWitness& witness) override {
        CDialogWitness dialog(DialogParent());
        dialog.SetData(caption, &witness);
        return dialog.ShowModal() == wxID_OK && dialog.Changed();
    }
};

// The services lent while the document lives.
class CTriboraDoc::CPersonWindows {
public:
    explicit CPersonWindows(CTriboraDoc& document)
        : m_pairs(*document.m_pSession), m_picker(*document.m_pSession),
          m_lendCommands(document.m_pPersonCommands.get()), m_lendRemoval(&document),
          m_lendWindows(&document) {}

private:
    CPairDialogService m_pairs;
    CListDialogService m_lists;
    CPersonPickerService m_picker;
    CWitnessDialogService m_witness;
    TScopedRegistration<IPersonCommands> m_lendCommands;
    TScopedRegistration<IRelativeRemoval> m_lendRemoval;
    TScopedRegistration<IPersonCommandWindows> m_lendWindows;
    TScopedRegistration<IPairDialog> m_lendPairs{&m_pairs};
    TScopedRegistration<IListDialog> m_lendLists{&m_lists};
    TScopedRegistration<IPersonPicker> m_lendPicker{&m_picker};
    TScopedRegistration<IWitnessDialog> m_lendWitness{&m_witness};
};
