#pragma once
// The chart options that live beside the DIAGRAM settings but are not written to the settings
// file: they keep the user's last choices while the program runs. All start at 0.

struct ChartOptionFields {
    int m_bAllGenerations = 0;
    int m_bThreeGenerations = 0;
    int m_nDenseBoxes = 0;  // 0 rows packed tightly, 1 aligned to the family tree
    int m_nArrangement = 0; // 1 generations are rows, 0 columns
    int m_nDirection = 0;   // with columns: 1 ancestors on the right
    int m_nPartners = 0;    // 1 hides the partners of the descendants chart
    int m_nPictures = 0;
    int m_nDisplay = 0; // 1 full life data, else the short line
};

// The one set of the process (user-interface thread only).
ChartOptionFields& GetChartOptionFields();
