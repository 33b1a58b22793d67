// FuncoesImpressoraFiscal.h - the fiscal-printer layer: every screen's commands to the station's fiscal printer
// (plataforma/dispositivos/ImpressoraFiscal.h), reported by result codes, never by exceptions. Each command
// clears the result state, runs on the printer, and turns the printer's refusal into vEcf_Retorno and the status
// bytes; the caller checks them at once (Ecf_RetornoConferir) before another command clears them.
#pragma once
#include "plataforma/dados/ibc.h"
#include "plataforma/sistema/Currency.h"
#include "plataforma/sistema/Excecoes.h"
#include "plataforma/vcl/Forms.h"
#include <string>
#include <vector>

namespace fiscal {

// Result codes besides 1 (success): 0 communication, -1 execution, -6 printer off line, -24 payment form and
// -25 non-fiscal receipt not programmed; the order of the COO not found:
inline constexpr int cEcf_RetornoNaoEncontrado = 111111;
inline constexpr const char* vEcf_MsgNaoResponde = "Impressora não responde. Tentar novamente?";

// Result state of the last command: vEcf_ST1 collects 128 end of paper, 64 little paper, 2 coupon open;
// vEcf_ACK is 6 when a status bit is set.
extern int vEcf_Retorno;
extern int vEcf_ACK, vEcf_ST1, vEcf_ST2;
// Text of the last failed check (Ecf_RetornoConferir).
extern std::string vEcf_UltimoErro;
// Set by the last Ecf_StatusTexto.
extern bool vEcf_FimDePapel, vEcf_PoucoPapel, vEcf_CupomAberto;
// The printer's clock as last read, and when the last coupon was opened.
extern TDateTime vEcf_Data, vEcf_Hora, vEcf_CupomData, vEcf_CupomHora;
// COO in 6 digits, and the order (PEDI01.PEDIDO) it belongs to, as last read.
extern std::string vEcf_COO, vEcf_PedidoDoCoo;

// ---- command protocol and result
void Ecf_RetornoLimpar();
// The printer's message mapped onto the result state; the load and printer errors are shown.
void Ecf_ErroTratar(const std::string& pMensagem);
// Runs a printer call with its refusal mapped by Ecf_ErroTratar; the silent abort passes on.
template <class F>
void Ecf_Guardado(F&& f)
{
    try {
        f();
    } catch (const EAbort&) {
        throw;
    } catch (const Exception& e) {
        Ecf_ErroTratar(e.Message());
    }
}
// True on a station without fiscal printer or when the last result passes; otherwise with pTentar the question
// of the error and "Tenta novamente?" (the status read again on Sim), without it the error shown.
bool Ecf_RetornoVerificar(TForm* pForm, bool pTentar, bool pTestarPoucoPapel, bool pInformarCupomAberto);
bool Ecf_RetornoConferirMsg(TForm* pForm, bool pTentar);

// ---- status and counters
// The printer's paper state; 1 is OK. The status bits are then available to Ecf_StatusTexto.
int Ecf_Status();
int Ecf_StatusPapel();
// vEcf_Data and vEcf_Hora from the printer's clock.
int Ecf_DataHora();
// The COO as 6 digits.
int Ecf_NumCupom(std::string& pNumCupom);
int Ecf_COO();
// The order of the current COO among the station's store's orders of the business date, into vEcf_PedidoDoCoo.
// With pExigir and no such order: cEcf_RetornoNaoEncontrado.
int Ecf_PedidoDoCoo(TIBCQuery& pQuery, bool pExigir);

// ---- documents
// pCodigo is not used. The document is formatted, the name cut to 30 and the address to 80 characters; without a
// document neither goes. Sets vEcf_CupomData and vEcf_CupomHora.
int Ecf_AbrirCupom(const std::string& pCodigo, const std::string& pCpfCnpj, const std::string& pNome,
                   const std::string& pEndereco);
// The open coupon, or the last one.
int Ecf_CancelarCupom();
// An item of the open coupon: quantity with 3 decimals, unit price and discount with 2; the PAF-ECF registration
// is refreshed first.
int Ecf_VenderItem(const std::string& pCodigo, const std::string& pDescricao, const std::string& pAliquota,
                   double pQtdade, Currency pPrecoUnitario, Currency pDesconto, const std::string& pUnidade);
// The subtotal of the open coupon with pTipo "D" (discount) of pValor.
int Ecf_SubtotalizarCupom(const std::string& pTipo, Currency pValor);
// A payment under the printer's payment form of the description.
int Ecf_EfetuarPagamento(const std::string& pFormaPagamento, Currency pValor);
// Closes the coupon with the closing text (lines joined by "\r\n").
int Ecf_FecharCupom(const std::string& pMensagem);
// A fiscal coupon is open in the printer.
bool Ecf_CupomFiscalAberto(TForm* pForm);
// Closes an open report or linked receipt.
int Ecf_FecharRelatorio();
// Reverses the last linked receipt; false when the printer refused, vEcf_UltimoErro then says why.
bool Ecf_EstornarCupomVinculado();
// Opens a management report; one line of the open one.
int Ecf_AbrirRelatorioGerencial();
int Ecf_LinhaRelatorioGerencial(const std::string& pLinha);
// The lines as one management report holding every copy (an open report is closed first); true when printed.
bool Ecf_RelatorioGerencialImprimir(TForm* pForm, const std::vector<std::string>& pLinhas, int pCopias);
// The cash drawer, unless it is open.
int Ecf_AbrirGaveta();
// Not available on this layer: -1; model 0 says its library was removed.
int Ecf_AutenticarDocumento(const std::string& pTipoDocumento, const std::string& pFormaPagamento, Currency pValor);
int Ecf_AutenticacaoPronta();

// Before the cash-desk functions: the station may go on. A station without fiscal printer may; on one with a
// printer it must answer without a fault. pReservado: the main form passes false.
bool Ecf_Verificar(TForm* pForm, bool pMostrarMsg, bool pReservado);
// The Z reduction of the business day was already issued; with pMostrarMsg the box saying so. Never on a
// station without fiscal printer; the printer layer does not keep the reductions yet, so never on one with it.
bool Ecf_ReducaoZJaEmitida(TForm* pForm, bool pMostrarMsg);

// ---- the software house in the fiscal documents
// Each value is a station setting of the routine's name; a SAT station (setting SAT on) reads the one with the
// suffix "_SAT". Unset or blank: the default of the set (the telephone "(00) 0000-0000", the registrations "ISENTO").
inline constexpr const char* kSoftwareHouse_TelefoneValor = "SoftwareHouse_Telefone";
inline constexpr const char* kSoftwareHouse_TelefonePadrao = "(00) 0000-0000";
inline constexpr const char* kSoftwareHouse_SufixoSat = "_SAT";
std::string SoftwareHouse_Cnpj();
std::string SoftwareHouse_IE();
std::string SoftwareHouse_IM();
std::string SoftwareHouse_RazaoSocial();
std::string SoftwareHouse_Endereco();
std::string SoftwareHouse_Cep();
std::string SoftwareHouse_Cidade();
std::string SoftwareHouse_Telefone();
std::string SoftwareHouse_Contato();
std::string SoftwareHouse_RespTecContato();
std::string SoftwareHouse_Email();
std::string SoftwareHouse_Site();
std::string SoftwareHouse_AssistenteVirtual();

// ---- management report and non-fiscal receipt steps of the host, and the MFD download file
// The host's report and receipt steps send nothing to the printer yet: model 0 (and model 2 for the report) is
// refused with its removal text and -1; otherwise the result state stays as the last command left it. The
// result code.
int Ecf_RGAbrir();
int Ecf_RGFechar();
int Ecf_CNFAbrir();
int Ecf_CNFRegistrar(const std::string& pIndice, Currency pValor);
// A negative discount or increase: "Acréscimo ou desconto negativo,\r\nverifique!" and -2.
int Ecf_CNFSubtotalizar(Currency pDesconto, Currency pAcrescimo);
int Ecf_CNFPagamento(const std::string& pFormaPagamento, const std::string& pIndice, Currency pValor);
int Ecf_CNFFechar(const std::string& pMensagem);
// The MFD download file of the range, "C:\Mervan\ArquivosFiscais\DownloadMFD\<year>\download_<serial>_<initial>_
// <final>.mfd" (dates ddmmyyyy), in pArquivo when it exists, else empty; true. "C:\Mervan\download.mfd" is deleted
// before and after. Model 0 refuses: false.
bool Ecf_DownloadMFD(TForm* pForm, std::string& pArquivo, TDateTime pDataInicial, TDateTime pDataFinal);
// The day-by-day reading of an MFD download file needs model 0's library, which the system no longer has: its
// removal text, false.
bool Ecf_MfdDiaLer(TForm* pForm, const std::string& pArquivo, TDateTime pDataInicial, TDateTime pDataFinal);

} // namespace fiscal
