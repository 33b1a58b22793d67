// FuncoesImpressoraFiscal.h - the fiscal-printer layer: every screen's commands to the station's fiscal printer
// (plataforma/dispositivos/ImpressoraFiscal.h), reported by result codes, never by exceptions. Each command
// clears the result state, runs on the printer, and turns the printer's refusal into vEcf_Retorno and the status
// bytes; the caller checks them at once (Ecf_RetornoConferir) before another command clears them.
#pragma once
#include "plataforma/dados/ibc.h"
#include "plataforma/sistema/Currency.h"
#include "plataforma/sistema/Excecoes.h"
#include "plataforma/vcl/Forms.h"
#include <array>
#include <string>
#include <vector>

namespace fiscal {

// Result codes besides 1 (success): 0 communication, -1 execution, -6 printer off line, -24 payment form and
// -25 non-fiscal receipt not programmed; the order of the COO not found:
inline constexpr int cEcf_RetornoNaoEncontrado = 111111;
inline constexpr const char* vEcf_MsgNaoResponde = "Impressora não responde. Tentar novamente?";
inline constexpr const char* vEcf_MsgFuncaoNaoSuportada = "Função não suportada pelo modelo de ECF utilizado";

// Result state of the last command: vEcf_ST1 collects 128 end of paper, 64 little paper, 2 coupon open;
// vEcf_ACK is 6 when a status bit is set.
extern int vEcf_Retorno;
extern int vEcf_ACK, vEcf_ST1, vEcf_ST2;
// Text of the last failed check (Ecf_RetornoConferir).
extern std::string vEcf_UltimoErro;
// The closing's printer routines may show errors and ask to retry; cleared when the cashier gave up on the printer,
// so that the coupon is then cancelled without questions.
extern bool Ecf_MostrarErro;
// Set by the last Ecf_StatusTexto.
extern bool vEcf_FimDePapel, vEcf_PoucoPapel, vEcf_CupomAberto;
// The printer's clock as last read, and when the last coupon was opened.
extern TDateTime vEcf_Data, vEcf_Hora, vEcf_CupomData, vEcf_CupomHora;
// COO in 6 digits, and the order (PEDI01.PEDIDO) it belongs to, as last read.
extern std::string vEcf_COO, vEcf_PedidoDoCoo;
// The printer's identity as last read: model (upper case), serial, grand total in cents (18 digits), ECF number,
// the owner's CNPJ and IE (digits), firmware version. Model and serial are read once per run outside the
// homologation mode.
extern std::string vEcf_Modelo, vEcf_NumSerie, vEcf_GT, vEcf_NumEcf, vEcf_Cnpj, vEcf_IE, vEcf_NumVersao;
// The fiscal day the printer holds open, and when its last Z reduction was printed.
extern TDateTime vEcf_DataMovimento, vEcf_DataUltimaZ, vEcf_HoraUltimaZ;
// The fiscal day the last Z reduction closed, as last read by Ecf_DadosUltimaReducao.
extern TDateTime vEcf_UltimaZ_DataMovimento;
// The rest of the last Z reduction as last read: CRZ and CRO in 4 digits, COO in 6, gross sales and final grand
// total, and its partial totalizers: the code of each of the printer's rates (percentage x 100 in 4 digits) with
// the rate's total in cents as digits, Quantidade of them in use.
extern std::string vEcf_UltimaZ_CRZ, vEcf_UltimaZ_COO, vEcf_UltimaZ_CRO;
extern Currency vEcf_UltimaZ_VendaBruta, vEcf_UltimaZ_GTFinal;
inline constexpr int cEcf_UltimaZ_MaxTotalizadores = 20;
struct TEcf_Totalizador {
    std::string Codigo, Valor;
};
struct TEcf_Totalizadores {
    TEcf_Totalizador Itens[cEcf_UltimaZ_MaxTotalizadores];
    int Quantidade = 0;
};
extern TEcf_Totalizadores vEcf_UltimaZ_Totalizadores;
// The gross sales of the open day in cents, 18 digits, as last read by Ecf_VendaBruta.
extern std::string vEcf_VendaBruta;
// Counters as the printer gives them: fiscal coupons, general non-fiscal operations, management reports,
// credit or debit receipts.
extern std::string vEcf_CCF, vEcf_GNF, vEcf_GRG, vEcf_CDC;

// ---- command protocol and result
void Ecf_RetornoLimpar();
// The printer's message mapped onto the result state; the load and printer errors are shown. A message of none
// of the known kinds is a failure too: -1, its text kept in vEcf_UltimoErro.
void Ecf_ErroTratar(const std::string& pMensagem);
// Runs a printer call with its refusal mapped by Ecf_ErroTratar; the silent abort passes on. False when the
// printer refused.
template <class F>
bool Ecf_Guardado(F&& f)
{
    try {
        f();
    } catch (const EAbort&) {
        throw;
    } catch (const Exception& e) {
        Ecf_ErroTratar(e.Message());
        return false;
    }
    return true;
}
// True on a station without fiscal printer or when the last result passes; otherwise with pTentar the question
// of the error and "Tenta novamente?" (the status read again on Sim), without it the error shown.
bool Ecf_RetornoVerificar(TForm* pForm, bool pTentar, bool pTestarPoucoPapel, bool pInformarCupomAberto);
bool Ecf_RetornoConferirMsg(TForm* pForm, bool pTentar);

// Puts the printer out of an error state (an open document closed, a pending Z printed); models 0 and 2 pass
// silently. With pConferir the answer is the result check, its text shown.
bool Ecf_CorrigirEstado(TForm* pForm, bool pConferir);
// False for the removed models 0 and 2, each with its notice.
bool Ecf_ModeloSuportado(TForm* pForm);
// The brand of the station's model code: "Bematech", "Daruma", "Epson", "Sweda", "SwedaSTX", "EscECF" (or
// "Bematech" for such a model on code 6), "FiscNET", otherwise "Não selecionado".
void Ecf_ModeloComponente(std::string& pNome);

// ---- identity and checks
// vEcf_Modelo; code 0 leaves it empty with result 1, code 2 gives -1.
int Ecf_Modelo(bool pMostrarMsg);
// The installed model, serial and grand total against the printer's; an empty installed value adopts the
// printer's, and the grand total follows the printer unless Venda_HabilitarTelaSimplificada is on. A mismatch
// is shown with pMostrarMsg.
bool Ecf_ConferirModelo(bool pMostrarMsg);
// vEcf_NumSerie without any "BE10".
int Ecf_NumSerie(bool pMostrarMsg);
bool Ecf_ConferirNumSerie(bool pMostrarMsg);
int Ecf_GrandeTotal();
bool Ecf_ConferirGT(bool pMostrarMsg);
int Ecf_NumEcf();
// vEcf_Cnpj and vEcf_IE without punctuation; an empty IE is "-".
int Ecf_CnpjIe();
int Ecf_NumVersao();
// vEcf_Data and vEcf_Hora from the printer's clock.
int Ecf_DataHora();
// The printer's date against the computer's; a difference sets vEcf_Retorno 0 and is shown with pMostrarMsg.
bool Ecf_ConferirData(TForm* pForm, bool pMostrarMsg);
// vEcf_DataMovimento; with no day open, the printer's date (unless a coupon is open).
int Ecf_DataMovimento(TForm* pForm, bool pReservado);
// vEcf_DataUltimaZ and vEcf_HoraUltimaZ.
int Ecf_DataHoraUltimaZ();
// The last Z reduction's data into the vEcf_UltimaZ_ globals (cleared first), and when it was printed.
int Ecf_DadosUltimaReducao(TForm* pForm);
// The open day's gross sales into vEcf_VendaBruta; a failure shows the printer's return text.
int Ecf_VendaBruta(TForm* pForm);
// True when something blocks the fiscal printer: the registration data missing or not matching the printer, or
// the dates differing; in the homologation mode also the printer's identification (pIdentificar).
bool PafEcf_VerificarEcf(TForm* pForm, bool pIdentificar, bool pMostrarMsg);
// The Z reduction of the printer's current day was already issued; with pMostrarMsg the box saying so. Never on
// a station without fiscal printer.
bool Ecf_ReducaoZJaEmitida(TForm* pForm, bool pMostrarMsg);
// A Z reduction of an earlier day is pending (the day may run into the next one until 02:00), or the printer
// could not be read and the user gave up.
bool Ecf_ReducaoZPendente(TForm* pForm, bool pMostrarMsg);
// The Z reduction about to be printed closes the current day (or the printer's date differs from the computer's).
bool Ecf_ReducaoZDoDia(TForm* pForm);

// ---- readings, the Z reduction and the memory files
// The printer's rates in its order: percentage x 100 in 4 digits ("1700", "0750"); empty beyond them.
extern std::array<std::string, cEcf_UltimaZ_MaxTotalizadores> vEcf_Aliquotas;
// Rewritten by each Ecf_DadosUltimaReducao that read the printer: 28 lines.
inline constexpr const char* kEcf_ArqDadosUltimaReducao = "C:\\Mervan\\DadosUltimaReducao.Txt";
// The memory-file kinds of Ecf_ArquivoMFPorData and Ecf_ArquivoMFPorCoo: "MF", "MFD", "TDM", "RZ"; 4 and above are
// not supported by the printers.
std::string Ecf_ArquivoMFTipoNome(int pTipo);
int Ecf_LeituraX();
// At the printer's current date and time.
int Ecf_ReducaoZ();
// vEcf_Aliquotas from the printer's first 20 rates.
int Ecf_Aliquotas();
// Before a Z reduction: every pre-sale (type "B") of the station's store up to pData becomes a sale whose coupon
// is printed and cancelled at once. A cancellation that fails shows its error and aborts (EAbort); the ones done
// stay done. True.
bool Ecf_PreVendasPendentesFinalizar(TForm* pForm, TDateTime pData);
// One pre-sale turned into a sale (its items "1", returns "5"), its coupon printed and then cancelled; true when
// the coupon was opened.
bool Ecf_PreVendaCupomImprimir(const std::string& pPedido, Currency pValor, TForm* pForm);
bool Ecf_PreVendaCancelar(TForm* pForm, const std::string& pPedido);
// Fiscal-memory readings, pTipo "c" complete (LMFC), anything else simplified (LMFS): printed, or written to the
// file named by Ecf_LMFArquivoNome (asked whether to open it with pAbrir, else told it was made).
int Ecf_LMFImprimirPorCrz(const std::string& pCrzInicial, const std::string& pCrzFinal, const std::string& pTipo);
int Ecf_LMFImprimirPorData(const std::string& pTipo, TDateTime pDataInicial, TDateTime pDataFinal);
int Ecf_LMFArquivoPorCrz(TForm* pForm, const std::string& pCrzInicial, const std::string& pCrzFinal, bool pAbrir,
                         const std::string& pTipo);
int Ecf_LMFArquivoPorData(TForm* pForm, const std::string& pTipo, bool pAbrir, TDateTime pDataInicial,
                          TDateTime pDataFinal);
// The MFD mirror: pTipo "d" with dates "ddmmyyyy", anything else with COO numbers; written through the temporary
// folder.
int Ecf_EspelhoMFD(TForm* pForm, const std::string& pTipo, const std::string& pInicial, const std::string& pFinal);
// The memory file of the kind, written in the temporary folder, signed (EAD) and copied to its place; with
// pEmail sent to the store's accountant. False on a kind the printers lack, a printer refusal, a failed signature
// or copy.
bool Ecf_ArquivoMFPorData(TForm* pForm, int pTipo, bool pAbrir, bool pEmail, TDateTime pDataInicial,
                          TDateTime pDataFinal);
bool Ecf_ArquivoMFPorCoo(TForm* pForm, const std::string& pCooInicial, const std::string& pCooFinal, bool pAbrir,
                         bool pEmail, int pTipo);
// The result files' names: the folder (the program's own in the PAF-ECF homologation mode) and the name.
std::string Ecf_LMFArquivoNome(const std::string& pTipo, const std::string& pInicial, const std::string& pFinal);
std::string Ecf_EspelhoMFDNome(const std::string& pInicial, const std::string& pFinal);
std::string Ecf_ArquivoMFNome(int pTipo, bool pPorCoo, const std::string& pInicial, const std::string& pFinal);
// A date as the file names carry it: "ddmmyyyy".
std::string Ecf_DataNome(TDateTime pData);

// ---- status and counters
// The printer's paper state; 1 is OK. The status bits are then available to Ecf_StatusTexto.
int Ecf_Status();
int Ecf_StatusPapel();
// The COO as 6 digits.
int Ecf_NumCupom(std::string& pNumCupom);
int Ecf_COO();
// The counters read; the next ones are the counter plus 1 in 6 digits ("999999" is followed by "1000000").
int Ecf_ProximoCOO();
int Ecf_CCF();
int Ecf_ProximoCCF();
int Ecf_GNF();
int Ecf_ProximoGNF();
int Ecf_GRG();
int Ecf_CDC();
// The number of the last item the open coupon registered into pItem (0 when none); an item refused with a status
// message may have been printed all the same.
int Ecf_NumUltimoItem(int& pItem);
// The order of the current COO into vEcf_PedidoDoCoo: among the station's store's orders of the business date,
// or in the homologation mode among those linked to the station's printer. With pExigir and no such order:
// cEcf_RetornoNaoEncontrado.
int Ecf_PedidoDoCoo(TIBCQuery& pQuery, bool pExigir);

// ---- documents
// Models 0 and 2 refuse every command with the removal text and -1.
// pCodigo is not used. The document is formatted, the name cut to 30 and the address to 80 characters; without a
// document neither goes. Sets vEcf_CupomData and vEcf_CupomHora from the printer's clock read just before.
int Ecf_AbrirCupom(const std::string& pCodigo, const std::string& pCpfCnpj, const std::string& pNome,
                   const std::string& pEndereco);
// The open coupon, or the last one.
int Ecf_CancelarCupom();
// An item of the open coupon: quantity cut to 3 decimals, unit price and discount (an amount) cut to 2; the
// registration's grand total is emptied first so that the next check adopts the printer's. Model 2 on a
// restaurant station: "Função não programada para essa impressora!".
int Ecf_VenderItem(const std::string& pCodigo, const std::string& pDescricao, const std::string& pAliquota,
                   double pQtdade, Currency pPrecoUnitario, Currency pDesconto, const std::string& pUnidade);
// The subtotal of the open coupon: pTipo "D" a discount of pValor, any other kind an increase.
int Ecf_SubtotalizarCupom(const std::string& pTipo, Currency pValor);
// A payment under the index of the printer's payment form of the description, with its linked-receipt flag; a
// description the printer lacks is paid under "01" and gives -24.
int Ecf_EfetuarPagamento(const std::string& pFormaPagamento, Currency pValor);
// Closes the coupon with the closing text (lines joined by "\r\n"), its footer carrying the executables' digest
// and the state programme of the store's UF (RJ, MG, PB).
int Ecf_FecharCupom(const std::string& pMensagem);
// A fiscal coupon is open in the printer: its refusal to open one says "Cupom Fiscal aberto" (any case). When the
// printer allows one but its state could not be read, the question of the error and "Tenta novamente?".
bool Ecf_CupomFiscalAberto(TForm* pForm);
// The linked receipt of a payment of the coupon pCOO under the payment form of the description; a form the printer
// lacks sends nothing and gives -24. An empty line goes as one blank. Closed by Ecf_FecharCupomVinculado.
int Ecf_AbrirCupomVinculado(const std::string& pFormaPagamento, const std::string& pCOO, Currency pValor);
int Ecf_LinhaCupomVinculado(const std::string& pLinha);
int Ecf_FecharCupomVinculado();
// Closes an open report or linked receipt.
int Ecf_FecharRelatorio();
// Reverses the last linked receipt; false when the printer refused, vEcf_UltimoErro then says why. Model 0: its
// refusal and false; model 2: nothing to send, true.
bool Ecf_EstornarCupomVinculado();
// Opens a management report (index 0 on the Sweda component, else 1); one line of the open one (an empty line as
// one blank).
int Ecf_AbrirRelatorioGerencial();
int Ecf_LinhaRelatorioGerencial(const std::string& pLinha);
// The receipt kinds of the three routines below: 0 the linked receipt of a payment, 1 a management report; any
// other kind: ""Tipo de Comprovante" não programado, Verifique!" and false. Each answers the result check;
// the opening asks "Tenta novamente?" on a failure and sends the opening again on Sim; the closing does so with
// pTentar. A linked receipt needs a description, a COO and an amount above zero.
bool Ecf_ComprovanteAbrir(TForm* pForm, int pTipo, const std::string& pFormaPagamento, const std::string& pCOO,
                          Currency pValor);
bool Ecf_ComprovanteLinha(TForm* pForm, int pTipo, const std::string& pLinha);
bool Ecf_ComprovanteFechar(TForm* pForm, int pTipo, bool pTentar);
// The lines as one management report holding every copy (a report left open is closed first), sent in blocks
// of up to nine lines with the paper looked at before each, a feed before each copy after the first and before
// the store's copy of a card receipt. A failure asks vEcf_MsgNaoResponde: Sim prints the whole report again from
// its first line, Não closes the report and gives false. True when printed.
bool Ecf_RelatorioGerencialImprimir(TForm* pForm, const std::vector<std::string>& pLinhas, int pCopias);
// The paper feed that parts two copies of a receipt: a blank and five line feeds, each with its carriage return.
std::string Ecf_SeparacaoDeVias();
// Line i of a card receipt starts its store copy: "CUPOM DA LOJA", "VIA LOJA" (asterisks ignored), or "(SiTef)"
// followed by a line with text.
bool Ecf_LinhaIniciaViaLoja(const std::vector<std::string>& pLinhas, size_t i);
// A named report of the fiscal menu: its COO becomes the closing's fiscal-document number and is recorded with
// the name on the open fiscal menu; the text's lines printed. True when printed and closed; false when the COO
// could not be read or the report not opened or printed (the error shown or asked).
bool Ecf_RelatorioGerencialR06(TForm* pForm, const std::string& pNomeRelatorio, const std::string& pTexto);
// The cash drawer, unless it is open.
int Ecf_AbrirGaveta();
// Not available on this layer: -1; model 0 says its library was removed.
int Ecf_AutenticarDocumento(const std::string& pTipoDocumento, const std::string& pFormaPagamento, Currency pValor);
int Ecf_AutenticacaoPronta();

// Before the cash-desk functions: the station may go on. A station without fiscal printer may; an identified
// printer may unless a Z reduction of an earlier day is pending, once a cancellation left pending is finished;
// otherwise the PAF-ECF data are loaded, which identifies the printer. A printer still unknown: with pPerguntar
// the question to try again (Sim starts over), without it the error; false. pReservado: passed on unchanged.
bool Ecf_Verificar(TForm* pForm, bool pPerguntar, bool pReservado);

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
// The host's report and non-fiscal receipt steps, each one command of the printer (models 0 and 2 refused); the
// result code. The payment goes under the printer's index of the form when it has it, else under pIndice.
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

// ---- cash withdrawal and supply
// A withdrawal: the receipt "SANGRIA" paid in "DINHEIRO" (the description is not sent).
int Ecf_Sangria(const std::string& pFormaPagamento, Currency pValor);
// A supply under the printer's receipt "SUPRIMENTO", else "NUMERARIO", paid under the description; neither:
// "Não foi encontrado documento para registrar suprimento!", nothing sent, -25.
int Ecf_Suprimento(const std::string& pFormaPagamento, Currency pValor);

} // namespace fiscal
