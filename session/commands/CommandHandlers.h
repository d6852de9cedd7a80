#pragma once
// The handlers of the command table's rows, bound once by key. The main window binds every key
// its rows name in one place, once (its own handlers and the document's, which BindDocumentCommands
// binds here without windows, on whichever session the window is connected to when a command
// runs); a command then runs the handler its row names. Where a command
// comes from decides only one thing: the individual persons' list carries out the edit and
// remove commands on its own records (the row's fromIndividuals).

#include <functional>
#include <unordered_map>
#include <vector>

#include "session/commands/CommandTable.h"

class CFamilySession;

// Where a command was given.
enum class ECommandSource : unsigned char {
    MainWindow,  // the ribbon, the quick access toolbar, a key, a menu of the tree or the person list
    Individuals, // the individual persons' list has the focus, or its menu was opened
};

class CCommandHandlers {
public:
    // A handler gets the command's identifier: one key serves the rows of one kind of command.
    using Handler = std::function<void(int id)>;

    // Binds the key; a key bound again takes the new handler.
    void Bind(ECommandHandler key, Handler handler);
    bool IsBound(ECommandHandler key) const;
    std::vector<ECommandHandler> GetBoundKeys() const;
    // The key that carries out the command given from the source: the row's handler, or the one
    // it names for the individual persons' list. None without a row.
    static ECommandHandler KeyOf(int id, ECommandSource source);
    // Runs the command's handler. True when the command is the table's (its handler ran, or the
    // row names none for the source: then nothing is to be done there); false for an identifier
    // without a row or a key nobody bound.
    bool Execute(int id, ECommandSource source = ECommandSource::MainWindow) const;

private:
    std::unordered_map<ECommandHandler, Handler> m_handlers;
};

// The session the document's commands act on, asked for each time one of them runs (null: none
// is connected, and the command does nothing).
using SessionSource = std::function<CFamilySession*()>;
// Binds the keys of the document's commands: the family's life cycle through the session, and the
// person commands on its selected person. The main window binds them once, with its other keys.
void BindDocumentCommands(CCommandHandlers& handlers, const SessionSource& session);
