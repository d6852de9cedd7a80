#pragma once
// The columns of a cursor's pending row as a writer sets them, row after row: a writer names
// the same columns in the same order on every row, so each name is looked up among the table's
// columns once, at the first row that names it, and kept with its place in that order; the
// rows after it set their values by position.

#include "platform/db/CADORecordset.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// A column's name as a writer's code spells it: a text constant. Such a text lies at one place
// in memory for the whole run and never changes, so a row tells its names from those of the row
// before by their places alone, without comparing their letters.
class CColumnName {
public:
    template <std::size_t N> consteval CColumnName(const char (&name)[N]) : m_name(name, N - 1) {}
    consteval CColumnName(std::string_view name) : m_name(name) {}

    std::string_view View() const { return m_name; }

private:
    std::string_view m_name;
};

class CRowColumns {
public:
    explicit CRowColumns(CADORecordset& cursor) : m_cursor(cursor) {}

    // The next row names its columns from the first again.
    void NextRow() { m_nNext = 0; }
    // Forgets the positions (the table's columns were read again).
    void Forget();

    // As the cursor's setters and HasField, for the pending row.
    bool HasField(CColumnName name) { return Position(name) >= 0; }
    bool SetFieldValue(CColumnName name, const CFieldValue& value) {
        const int position = Position(name);
        return position >= 0 ? m_cursor.SetFieldValueAt(position, value)
                             : m_cursor.SetFieldValue(name.View(), value);
    }
    bool SetFieldString(CColumnName name, std::wstring_view value) {
        const int position = Position(name);
        return position >= 0 ? m_cursor.SetFieldStringAt(position, value)
                             : m_cursor.SetFieldString(name.View(), value);
    }
    bool SetFieldUtf8(CColumnName name, std::string_view utf8) {
        const int position = Position(name);
        return position >= 0 ? m_cursor.SetFieldUtf8At(position, utf8)
                             : m_cursor.SetFieldUtf8(name.View(), utf8);
    }
    bool SetFieldInt(CColumnName name, int value) {
        const int position = Position(name);
        return position >= 0 ? m_cursor.SetFieldIntAt(position, value)
                             : m_cursor.SetFieldInt(name.View(), value);
    }
    bool SetFieldDate(CColumnName name, double value) {
        const int position = Position(name);
        return position >= 0 ? m_cursor.SetFieldDateAt(position, value)
                             : m_cursor.SetFieldDate(name.View(), value);
    }

private:
    struct Kept {
        const char* place; // where the name's text lies
        std::string name;
        int position;
    };
    // The column's position: the one kept for this place in the order when it is the same
    // name, else looked up and kept there.
    int Position(CColumnName name) {
        const std::string_view text = name.View();
        if (m_nNext < m_kept.size() && m_kept[m_nNext].place == text.data() &&
            m_kept[m_nNext].name.size() == text.size())
            return m_kept[m_nNext++].position;
        return LookUp(text);
    }
    // The same name at another place, or another name: looks it up and keeps it at this place.
    int LookUp(std::string_view name);

    CADORecordset& m_cursor;
    std::vector<Kept> m_kept;
    std::size_t m_nNext = 0;
};
