// uFecharVendaCamposRegras.h - the rules behind the closing screen's seller, technician, customer registration
// and payment-document fields: the responsible technician of a code, the quick registration's lookup argument for
// what was typed, and the payment document of a stored order changed whole. No widget; every value reaches SQL
// bound.
#pragma once
#include "fechamento/uFecharVendaRapidoCliente.h"
#include "plataforma/dados/ibc.h"
#include <string>

namespace fechamento {

// The active responsible technician (kind "RT", of any store) of the code padded to 4 digits; false without one.
bool RespTecnico_Ler(TIBCQuery& pQuery, const std::string& pCodigo, std::string& pNome);

// The quick registration's field and argument for the customer text, or its refusal. A text of more than 6
// characters that is no number (only digits and a phone's or document's punctuation) opens nothing: it is refused
// with pMensagem, or "Cliente não encontrado!" without one.
TFecharVendaRapidoCadastroArgumento Cliente_ConsultaArgumento(const std::string& pDigitado,
                                                             const std::string& pMensagem);

// Who may change the payment document of a stored order without the supervisor's password.
struct TFecharVendaTipoDocSenha {
    bool Balanca = false;             // the station has a scale
    bool PerfilZKX = false;           // the company profile ZKX
    bool NaoMostraFormaPgto = false;  // the general parameter NaoMostraFormaPgtoNoFecha
};
bool TipoDoc_SenhaDispensada(const TFecharVendaTipoDocSenha& p);
// The supervisor dialog's result: only OK authorises.
bool TipoDoc_SenhaAutoriza(int pModalResult);

struct TFecharVendaTipoDocTroca {
    enum TResultado { Gravado, NaoEncontrado, Falhou } Resultado = Falhou;
    std::string Codigo;  // the document's code
    std::string Erro;    // "Falha gravar os dados:\r\n" and the database's message
};
// The order's receivables (RECE01.TIPODOC) and header (PEDI01.TPG) moved to the document of the description, in
// one transaction of their own on pBanco: both or neither. A lost commit answer is settled by reading both back.
TFecharVendaTipoDocTroca TipoDoc_Trocar(TIBCConnection& pBanco, const std::string& pPedido,
                                        const std::string& pDescricao);

} // namespace fechamento
