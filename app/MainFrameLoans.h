#pragma once
// What the main windows lend the lower layers through the registry: the person context menu
// reaches the relatives' lists of the newest main window alive, the document's tree view shows
// its window in it, and the reports get their option dialogs and pictures. The loans last from
// the first main window to the end of the last one.

class CMainFrame;

void AddMainFrameLoans(CMainFrame* frame);
void RemoveMainFrameLoans(CMainFrame* frame);
