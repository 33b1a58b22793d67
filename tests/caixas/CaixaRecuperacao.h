// CaixaRecuperacao.h - the driver's restore mode: the open sale that a till left in its recovery file (a run
// killed or stopped in the middle of a sale) read back through the sales screen's own restore, as the next sale
// to sell.
//
//     TMotoristaVenda v;
//     if (Recuperacao_Restaurar(raiz, v, erro))      // the station already set up
//         for (const std::string& l : Recuperacao_Linhas(v)) saida.Linha(l);
#pragma once
#include "CaixaMotorista.h"
#include <string>
#include <vector>

namespace caixas {

// Notes the id of the sale whose recovery file was just started, beside the file in the till's work root, so that
// a restore can name the sale it brings back; an empty id removes the note.
void Recuperacao_Anotar(const std::string& pRaiz, const std::string& pId);

// The sale left in the recovery file (ArqAutoSave_VerificarArquivos, RestaurarVendaAutoSave): its items, its
// payment (cash, or the installments of its payment line) and its id (the note, else the order of its "Pedi01"
// line, else "RESTAURADA"). False when no sale waits, or with the reason in pErro when the file cannot be read.
// The file is left holding the sale (it is cleared only once the sale is saved).
bool Recuperacao_Restaurar(const std::string& pRaiz, TMotoristaVenda& pVenda, std::string& pErro);

// The output lines of a restored sale: "RESTAURADA <id> ITENS <n>", then "ITEM <CODPROD> <QTDADE> <PRECO>" per item
// (quantity with 3 decimals, price with 2).
std::vector<std::string> Recuperacao_Linhas(const TMotoristaVenda& pVenda);

} // namespace caixas
