// uDireitosPadrao.h - rows the start-up makes sure of: each store's own cash account in Loja01_Cc and, for
// every user, a rights row in MODULO for each module added after the rights table came into use.
//
// Several stations start against one database: every row is written by one statement that checks for it
// at the moment it writes, ids come from the generator GEN_LOJA01_CC, and a row that another station writes
// meanwhile counts as present. A failing statement is reported by the SQL routines and ends the program.
#pragma once
#include "plataforma/dados/ibc.h"
#include <string>
#include <vector>

namespace shell {

// A module of the default rights and the Entrar value new rows get (every other right "S").
struct TDireitoPadrao {
    const char* modulo;
    const char* entrar;
};
// In the order they are written.
const std::vector<TDireitoPadrao>& Modulo_DireitosPadraoLista();

// Every store has its cash account and every user its default rights rows; true when all were present or
// written. The start-up terminates the program on false.
bool Modulo_DireitosPadrao(TIBCConnection& conexao);

// The cash account ("CL") of every store that has none, in store order; false at the first failure.
bool Loja01Cc_CaixaLojaGarantir(TIBCConnection& conexao);
// The cash account of the store unless it has one, with placeholders the store-account screen completes.
bool Loja01Cc_CaixaLojaIncluir(TIBCConnection& conexao, const std::string& loja);
// A row for the module for every user without one.
bool Modulo_DireitoPadrao(TIBCConnection& conexao, const std::string& modulo, const std::string& entrar);

} // namespace shell
