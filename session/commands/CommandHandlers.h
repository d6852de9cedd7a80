#pragma once
// The handlers of the command table's rows, bound once by key. The main window binds every key
// its rows name in one place (its own handlers and the document's, which BindDocumentCommands
// binds here without windows); a command then runs the handler its row names. Where a command
// comes from decides only one thing: the individual persons' list carries out the edit and
// remove commands on its own records (the row's fromIndividuals).

#include <functional>
#include <span>
#include <unordered_map>
#include <vector>

#include "session/commands/CommandTable.h"

class CFamilySession;
class CPersonCommands;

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
    void Unbind(ECommandHandler key) { m_handlers.erase(key); }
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

// Binds the keys of the document's commands: the family's life cycle through the session, and the
// person commands on the selected person through the person commands.
void BindDocumentCommands(CCommandHandlers& handlers, CFamilySession& session, CPersonCommands& commands);
// The keys BindDocumentCommands binds.
std::span<const ECommandHandler> GetDocumentCommandKeys();
