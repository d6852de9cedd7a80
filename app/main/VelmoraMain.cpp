/*
 * Defines the entry point that has wxWidgets create and run CTriboraApp.
 */
#include "app/CTriboraApp.h"

wxIMPLEMENT_APP(CTriboraApp);
