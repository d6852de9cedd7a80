#pragma once
// A field of a record by which its collection indexes it: reads as the number it holds, and a
// write that changes the number tells the record before and after (KeyChanging, KeyChanged),
// so that the index of the collection that holds the record follows whoever writes the field.
// The record class lets TKeyField in as a friend.

template <class TRecord> class TKeyField {
public:
    explicit TKeyField(TRecord& record) : m_record(record) {}
    TKeyField(const TKeyField&) = delete;
    TKeyField& operator=(const TKeyField& other) { return *this = other.m_value; }
    TKeyField& operator=(int value) {
        if (value != m_value) {
            m_record.KeyChanging();
            m_value = value;
            m_record.KeyChanged();
        }
        return *this;
    }
    operator int() const { return m_value; }

private:
    TRecord& m_record;
    int m_value = 0;
};
