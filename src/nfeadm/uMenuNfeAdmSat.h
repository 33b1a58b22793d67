// uMenuNfeAdmSat.h - the SAT unit's functions on the administration screen in SAT mode: the device functions
// (status, communication, session query, software update, network, log extraction) on a holder made for the
// station's store and freed right after, and a listed CF-e prepared for its extract print and its XML and PDF
// files. No widget: the screen asks what it must ask, calls these and the holder shows the unit's answers.
#pragma once
#include "fiscal/bibliotecaACBrSAT.h"
#include "plataforma/dados/dataset.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/vcl/Forms.h"
#include <string>

namespace nfeadm {

inline constexpr const char* cMsgSatSessaoInvalida = "Numero de sessão informado é inválido";
inline constexpr const char* cSatSessaoTitulo = "Consultar Número de Sessão";
inline constexpr const char* cSatSessaoPrompt = "Entre com o Número de Sessão a ser consultada:";

enum class TMenuNfeAdmSatFuncao {
    StatusOperacional, ConsultarSAT, NumeroSessao, AtualizarSoftware, InterfaceRede, ExtrairLogs
};

// The function on a holder of the store, its messages shown; the holder's answer. pNumeroSessao only for the
// session query.
bool MenuNfeAdm_SatFuncao(TForm* pTela, TMenuNfeAdmSatFuncao pFuncao, const std::string& pLoja,
                          int pNumeroSessao = 0);

// The session number typed: 0 when it is not a whole number.
int MenuNfeAdm_SatSessaoNumero(const std::string& pTexto);
// The session query with the text typed; a number of 0 or less raises Exception (cMsgSatSessaoInvalida) before
// anything is asked of the unit.
bool MenuNfeAdm_SatSessaoConsultar(TForm* pTela, const std::string& pTexto, const std::string& pLoja);

// A listed CF-e (the current row of the list) in the holder: initialised for its cancellation when the row has
// one, else for the sale; the holder's CF-e is the sale and, for a cancellation, its CFeCanc the cancellation
// (the sale read back from NOTA01 by order and number). False, nothing loaded, when the row's XML is no CF-e.
bool MenuNfeAdm_SatPreparar(TForm* pTela, fiscal::TAcbr_Sat& pSat, TIBCConnection& pConexao, TDataSet& CdsNota01,
                            const std::string& pLoja);

// The extract of the current row printed as a second copy (the cancellation extract for a cancelled CF-e).
bool MenuNfeAdm_SatExtratoImprimir(TForm* pTela, TIBCConnection& pConexao, TDataSet& CdsNota01,
                                   const std::string& pLoja);
// The row's CF-e as "Sat" + number + ".xml" in pPasta; pArquivo the full name.
bool MenuNfeAdm_SatXmlExportar(TForm* pTela, fiscal::TAcbr_Sat& pSat, TIBCConnection& pConexao, TDataSet& CdsNota01,
                               const std::string& pLoja, const std::string& pPasta, std::string& pArquivo);
// The row's extract as a PDF in pPasta, laid out for the screen's printer; pArquivo the full name.
bool MenuNfeAdm_SatPdfExportar(TForm* pTela, fiscal::TAcbr_Sat& pSat, TIBCConnection& pConexao, TDataSet& CdsNota01,
                               const std::string& pLoja, const std::string& pPasta, std::string& pArquivo);

} // namespace nfeadm
