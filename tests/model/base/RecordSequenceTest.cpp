#include "model/base/RecordSequence.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

IFamilyObject* At(std::uintptr_t address) {
    return reinterpret_cast<IFamilyObject*>(address);
}

std::vector<IFamilyObject*> ReadBack(const RecordSequence& sequence) {
    std::vector<IFamilyObject*> records;
    sequence.ForEach([&records](IFamilyObject* record) { records.push_back(record); });
    return records;
}

} // namespace

// The records come back as they went in, in their order, whatever lies between them.
TEST(RecordSequenceTest, GivesBackEveryRecordInOrder) {
    constexpr std::uintptr_t unit = alignof(IFamilyObject);
    constexpr std::uintptr_t top = ~std::uintptr_t{0} / unit * unit;
    const std::vector<std::vector<std::uintptr_t>> cases = {
        {},
        {0x7f0000001000},
        // Neighbours forward and back, and the same record twice.
        {0x7f0000001000, 0x7f0000001060, 0x7f00000010c0, 0x7f0000001060, 0x7f0000001060},
        // Steps that need one, two and many bytes, either way.
        {0x1000, 0x1000 + 63 * unit, 0x1000 + 64 * unit, 0x1000 + 8192 * unit, 0x1000, 0x7ffff0000000, 0x1000},
        // The ends of the address space.
        {unit, top, unit, top - unit},
    };
    for (const auto& addresses : cases) {
        RecordSequence sequence;
        std::vector<IFamilyObject*> records;
        for (const std::uintptr_t address : addresses) {
            records.push_back(At(address));
            sequence.Add(At(address));
        }
        EXPECT_EQ(sequence.Empty(), addresses.empty());
        EXPECT_EQ(ReadBack(sequence), records) << "with " << addresses.size() << " records";
    }
}

// Records made one after another take a byte or two each rather than a pointer's eight.
TEST(RecordSequenceTest, NeighboursTakeLittleRoom) {
    RecordSequence sequence;
    std::vector<IFamilyObject*> records;
    std::uintptr_t address = 0x55550000;
    for (int i = 0; i < 1000; ++i, address += 96) {
        records.push_back(At(address));
        sequence.Add(At(address));
    }
    EXPECT_EQ(ReadBack(sequence), records);
    EXPECT_LE(sequence.Bytes(), records.size() + 8);
}
