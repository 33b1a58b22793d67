// uFecharVendaRapidoCfop.h - the fiscal operation of a quick-closing sale: each item's CFOP by the sale area, the
// program, the tax code and the two states, and the question whether the buyer's CPF goes on the document. No
// widget beyond that question.
#pragma once
#include "fechamento/uFecharVendaNFCe.h"
#include "plataforma/sistema/Currency.h"
#include "core/bibliotecaPerguntas.h"
#include "shell/uDmPedido.h"
#include <string>

namespace fechamento {

// The item's CFOP: the first rule that holds gives a pair, its in-state code when the store's state equals the
// customer's, else the interstate one. pMarcaEcf is "-" on a fiscal-printer station.
std::string RetornaCfop(const std::string& pArea, const std::string& pMarcaEcf, const std::string& pCst,
                        const std::string& pUFLoja, const std::string& pUFCliente);
// The mark the save passes: "-" when the station drives a fiscal printer (POSSUI_IF "S").
std::string RetornaCfop_MarcaEcf();

// The quick closing's CPF question, 300 by 220, asked through pPerguntas (which must outlive the answer).
TNFCePergunta CpfNaNota_Pergunta(core::TPerguntas& pPerguntas);
// Whether the CPF goes on the document, asking once per sale through pModo.
bool CpfNaNota(core::TPerguntas& pPerguntas, const std::string& pCnpjCpf, shell::TFrmVenda_CpfNaNota& pModo,
               Currency pValor);

} // namespace fechamento
