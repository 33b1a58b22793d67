// uVendasRecibos.h - the receipts of a customer return on the receipt printer: the credit receipt (the value of the
// returned goods becomes the customer's credit) and the analysis receipt (the goods are sent away for analysis);
// and the pieces the sale's receipts share.
#pragma once
#include "cadastros/Biblioteca.Classes.Movi01.h"
#include "plataforma/sistema/Currency.h"
#include "plataforma/vcl/Forms.h"
#include <string>
#include <vector>

namespace vendas {

// The receipt's title: on a fiscal-printer station centred with blanks and a line of one blank, otherwise the usual
// receipt header of the station's store with the title and the subtitle.
void Recibo_Cabecalho(TForm* pForm, const std::string& pTitulo, const std::string& pSubTitulo, int pLargura,
                      std::vector<std::string>& pLinhas);
// A signature line with its caption under it, both centred, and an empty line.
void Recibo_Assinatura(const std::string& pLegenda, int pLargura, std::vector<std::string>& pLinhas);
// One copy of a sale's receipt: on the receipt printer (three attempts, then the question) on an NFC-e or SAT
// station, else as a management report of the fiscal printer. True when printed.
bool Recibo_ImprimirDaVenda(TForm* pForm, const std::vector<std::string>& pLinhas);

// The lines of the receipts as printed, at the width pLargura.
std::vector<std::string> ReciboCreditoDevolucao_Linhas(TForm* pForm, const std::string& pDevolucao,
                                                       const std::string& pClienteNome, Currency pValor,
                                                       int pLargura);
std::vector<std::string> ReciboEnvioAnalise_Linhas(TForm* pForm, const std::string& pDevolucao,
                                                   const std::string& pObservacao, const std::string& pClienteNome,
                                                   const cadastros::TListaMovi01& pItens, int pLargura);

// Build the receipt and print it when the station has a receipt printer and copies to print. False only when
// refused (the final consumer); true whether or not it printed.
bool ReciboCreditoDevolucao_Imprimir(TForm* pForm, const std::string& pDevolucao, const std::string& pClienteNome,
                                     Currency pValor);
// pValor is not printed; the items stay the caller's.
bool ReciboEnvioAnalise_Imprimir(TForm* pForm, const std::string& pDevolucao, const std::string& pObservacao,
                                 const std::string& pClienteNome, Currency pValor,
                                 const cadastros::TListaMovi01& pItens);

} // namespace vendas
