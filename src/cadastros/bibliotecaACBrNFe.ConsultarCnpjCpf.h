// bibliotecaACBrNFe.ConsultarCnpjCpf.h - a taxpayer's entry in the state tax authority's register
// (ConsultaCadastro), asked with the station store's A1 certificate, into a customer.
//
// Settings: ConsultaCadastro_Endereco, the https address of the authority's service; Web_CertificadosCA, the
// authorities trusted for it (empty: the system's). The store's certificate comes from LOJA01.NFECERT_ARQUIVO and
// its password from the store parameter NFeCert_Senha, a secret never shown or logged.
#pragma once
#include "cadastros/Biblioteca.Classes.Clie01.h"
#include "plataforma/dfe/ConsultaCadastro.h"
#include <string>

class TForm;

namespace cadastros {

// The register's reason text or the routine's own message of the last call.
extern std::string vConsultarCnpjCpf_Mensagem;

// The authority's service for the store: its certificate written to the work root from the store's record and
// checked (readable with its password, in its validity, of the store's CNPJ root). False with the reason.
bool ConsultaCadastro_Servico(const std::string& pLoja, dfe::TServicoDfe& pServico, std::string& pMotivo);

// The customer from an answer: false for the statuses that find no single entry (108, 109, 110, 112, 259, 265)
// and for an answer without an entry; pMensagem is the answer's reason.
bool ConsultarCnpjCpf_Preencher(const dfe::TRetConsCad& pRetorno, TClie01& pClie01, std::string& pMensagem);

// Asks the register of the state pUf for a CPF (fewer than 12 characters) or CNPJ. The customer's code, name and
// documents to city are emptied first; its trade name is replaced only by a non-empty one. Never raises: false
// with the reason in vConsultarCnpjCpf_Mensagem (shown over the form with pMostrarMsg). The answer is kept in
// "C:\Mervan\Log\ConsultaCadastro.XML".
bool ConsultarCnpjCpf(TForm* pChamadoPeloForm, const std::string& pCnpjCpf, const std::string& pUf, bool pMostrarMsg,
                      TClie01& pClie01);

} // namespace cadastros
