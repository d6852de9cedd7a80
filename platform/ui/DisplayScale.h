#pragma once
// The display's scale: the screen's dots per inch divided by 96, stored once at start-up.
// Bitmaps from resources and files are enlarged by it so that they keep their apparent size and
// stay sharp on screens with more dots per inch.

// The stored factor; 1.0 until StoreDisplayScaleFactor ran.
double DisplayScaleFactor();
// Reads the factor of the primary display (1.0 when the system reports none) and stores it.
void StoreDisplayScaleFactor();
// Stores a factor of the caller's choice (tests); values of 0 or less store 1.0.
void SetDisplayScaleFactor(double factor);
