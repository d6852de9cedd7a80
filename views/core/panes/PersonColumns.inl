#pragma once
// The row sort of PersonColumns.h.

#include <algorithm>
#include <numeric>

template <class Row, class KeyOf>
void SortRowsBy(std::vector<Row>& rows, const std::vector<SortSpec>& specs, KeyOf keyOf) {
    if (rows.size() < 2 || specs.empty())
        return;
    // Keys are made once; the sort then compares prepared keys only.
    std::vector<std::vector<RowSortKey>> keys(specs.size());
    for (std::size_t s = 0; s < specs.size(); ++s) {
        keys[s].reserve(rows.size());
        for (const Row& row : rows)
            keys[s].push_back(keyOf(row, specs[s].kind));
    }
    std::vector<std::size_t> order(rows.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    const auto before = [&](std::size_t a, std::size_t b) {
        for (std::size_t s = 0; s < specs.size(); ++s) {
            const int c = CompareRowKeysFirst(keys[s][a], keys[s][b], specs[s].kind);
            if (c != 0)
                return specs[s].ascending ? c < 0 : c > 0;
        }
        for (std::size_t s = 0; s < specs.size(); ++s) {
            const int c = CompareRowKeys(keys[s][a], keys[s][b], specs[s].kind);
            if (c != 0)
                return specs[s].ascending ? c < 0 : c > 0;
        }
        return false;
    };
    // Rows often come in the order asked for already (a family's persons by their numbers): one
    // look along them costs less than a sort, and the stable sort would keep them as they are.
    if (std::is_sorted(order.begin(), order.end(), before))
        return;
    std::stable_sort(order.begin(), order.end(), before);
    std::vector<Row> sorted;
    sorted.reserve(rows.size());
    for (std::size_t index : order)
        sorted.push_back(rows[index]);
    rows.swap(sorted);
}
