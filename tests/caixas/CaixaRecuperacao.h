// CaixaRecuperacao.h - the driver's restore mode: the open sale that a till left in its recovery file (a run
// killed or stopped in the middle of a sale) read back through the sales screen's own restore, as the next sale
// to sell.
//
//     Recuperacao_Anotar(venda.Id);                 // each sale, once its recovery file is started
//     ...
//     TMotoristaVenda v;
//     if (Recuperacao_Restaurar(v, erro))           // a later run, the station already set up
//         for (const std::string& l : Recuperacao_Linhas(v)) saida.Linha(l);
// The unit also sets the driver's --restaurar (Motorista_Restaurar): the sale brought back goes first.
#pragma once
#include "CaixaMotorista.h"
#include <string>
#include <vector>

namespace caixas {

// Notes the id of the sale whose recovery file was just started, beside the file, so that a restore can name the
// sale it brings back.
void Recuperacao_Anotar(const std::string& pId);

// The sale left in the recovery file (ArqAutoSave_VerificarArquivos, RestaurarVendaAutoSave): its items, its
// payment (cash, or the installments of its payment line) and its id (the note, else the order of its "Pedi01"
// line, else "RESTAURADA"). False when no sale waits, or with the reason in pErro when the file cannot be read.
// The file is left holding the sale (it is cleared only once the sale is saved). A sale the file noted as saved
// and that is in the database is not brought back: false, its order in pJaGravada (when given), the file gone.
bool Recuperacao_Restaurar(TMotoristaVenda& pVenda, std::string& pErro, std::string* pJaGravada = nullptr);

// The output lines of a restored sale: "RESTAURADA <id> ITENS <n>", then "ITEM <CODPROD> <QTDADE> <PRECO>" per item
// (quantity with 3 decimals, price with 2).
std::vector<std::string> Recuperacao_Linhas(const TMotoristaVenda& pVenda);

} // namespace caixas
