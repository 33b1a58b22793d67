// uCat52Importar.h - the import of the CAT52 files of the import folder into the fiscal-printer tables, which the
// CAT52 generation starts in the background and waits for.
#pragma once
#include <atomic>

namespace fiscal {

// True while a file is being imported; the only value the import shares with the user-interface thread.
extern std::atomic<bool> vCat52_Importando;

// Starts the import of every file of the import folder (created when missing). The reading of the files is not
// built yet: nothing is imported and the files stay in the folder for a later import.
void Thread_Cat52ImportarTodos();

} // namespace fiscal
