#pragma once
// The display's scale: the screen's dots per inch divided by 96, read once at the start of the
// user interface and kept by its run (CWxUserInterface.h). Bitmaps from resources and files are
// enlarged by it so that they keep their apparent size and stay sharp on screens with more dots
// per inch.

// The factor of the user interface's run; 1.0 while none runs.
double DisplayScaleFactor();
// Reads the factor of the primary display (1.0 when the system reports none).
double ReadDisplayScaleFactor();
