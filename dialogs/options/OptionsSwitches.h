#pragma once
// The check boxes of an options page that each edit one int switch of the page's data.

#include <initializer_list>
#include <vector>

#include <wx/checkbox.h>

template <class Data> class COptionsSwitches {
public:
    struct Entry {
        int controlId;
        int textId;
        int Data::*value;
    };

    explicit COptionsSwitches(std::initializer_list<Entry> entries)
        : m_entries(entries), m_boxes(entries.size()) {}

    std::size_t size() const { return m_entries.size(); }
    // Makes the check box of an entry on parent; label is its localised text.
    template <class MakeBox> wxCheckBox* Create(std::size_t index, MakeBox makeBox) {
        m_boxes[index] = makeBox(m_entries[index].controlId, m_entries[index].textId);
        return m_boxes[index];
    }
    wxCheckBox* Find(int controlId) const {
        for (std::size_t i = 0; i < m_entries.size(); ++i)
            if (m_entries[i].controlId == controlId)
                return m_boxes[i];
        return nullptr;
    }
    void Show(const Data& data) const {
        for (std::size_t i = 0; i < m_entries.size(); ++i)
            m_boxes[i]->SetValue(data.*m_entries[i].value != 0);
    }
    void Read(Data& data) const {
        for (std::size_t i = 0; i < m_entries.size(); ++i)
            data.*m_entries[i].value = m_boxes[i]->GetValue() ? 1 : 0;
    }

private:
    std::vector<Entry> m_entries;
    std::vector<wxCheckBox*> m_boxes;
};
