#pragma once
// Where the tree view's window lives: the main window lends itself (TScopedRegistration) and
// takes the tree's window into its centre when the document's view is made, and gives the centre
// back before the view's window goes. Without a host the window is made in the top window.

class CTriboraTreeView;
class wxWindow;

class ITreeViewHost {
public:
    virtual ~ITreeViewHost() = default;
    // The parent for the tree's window.
    virtual wxWindow* GetTreeParent() = 0;
    // The view's window is made: the host shows it and sends the tree's calls to the view.
    virtual void AttachTreeView(CTriboraTreeView& view, wxWindow& canvas) = 0;
    // The view's window is about to go: the host stops using both.
    virtual void DetachTreeView(CTriboraTreeView& view) = 0;
};
