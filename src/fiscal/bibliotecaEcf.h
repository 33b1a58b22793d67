// bibliotecaEcf.h - fiscal-printer service host; one instance, made by the program block at start and kept to the
// end. It holds the station's printer (plataforma/dispositivos/ImpressoraFiscal.h) with its programmed tables of
// payment forms and non-fiscal receipts, and the management-report lines that screens print either on the fiscal
// printer or, on an NFC-e or SAT station, on the receipt printer. Also the texts of the result codes and status
// bits, the result check, the gift-voucher slip, the store-card credit receipt and the fiscal-file folders.
#pragma once
#include "plataforma/dados/memoria.h"
#include "plataforma/sistema/Currency.h"
#include "plataforma/sistema/DataHora.h"
#include "plataforma/vcl/Forms.h"
#include <string>
#include <vector>

class TIBCQuery;

namespace fiscal {

class TFBibliotecaEcf : public TForm {
public:
    explicit TFBibliotecaEcf(TComponent* AOwner);
    ~TFBibliotecaEcf() override;

    // Management-report lines (field Linha, 500 characters), in the order they were added.
    TClientDataSet CdsRelatorioGerencial;
    // The printer's payment forms: Indice, Descricao, PermiteVinculado.
    TClientDataSet cdsAcbrFormaPgto;
    // The printer's non-fiscal receipts: Indice, Descricao (without "+" and "-"), DescricaoAlterada (that text
    // without accents, upper case), PermiteVinculado, TipoOperacao ("+", "-" or empty).
    TClientDataSet cdsAcbrComprovantesNaoFiscais;

    // Empties the report lines; true.
    bool Ecf_RG_Ini();
    // Appends one line (cut to 500 characters; it may hold CR LF and receipt tags); true.
    bool Ecf_RG_AddLinha(const std::string& pLinha);
    // The report lines, in order.
    std::vector<std::string> Ecf_RG_Linhas();
    // Prints the lines pQtCopias times: on an NFC-e or SAT station on the receipt printer, asking "Foi impresso
    // comprovante?" and printing again until yes; elsewhere through the fiscal printer's result checks. True
    // when printed.
    bool ECF_RG_Imprimir(TForm* pChamadoPeloForm, const std::string& pLoja, int pQtCopias);
    // The gift-voucher slip of the order's gift-card items (product class "98"), printed once through the report
    // lines; true with nothing to print.
    bool Ecf_CartaoValePresente(TForm* pChamadoPeloForm, TIBCQuery& pIBCQuery, const std::string& pPedido);
    // The store-card credit as non-fiscal receipt "10", each step asked again on a failure; given up after the
    // opening, the printer is put out of the open receipt. pCpfCnpj, pNome and pEndereco are not used.
    bool Ecf_CartaoLoja_AddCredito(TForm* pChamadoPeloForm, const std::string& pCpfCnpj, const std::string& pNome,
                                   const std::string& pEndereco, Currency pVlNovoCredito,
                                   const std::string& pFormaPagamento, Currency pValorFormaPagamento,
                                   const std::string& pMensagem);
};

extern TFBibliotecaEcf* FBibliotecaEcf;
// The resident instance, made (owned by Application) when the program has none yet: the printer may be switched
// on before the residents are made.
TFBibliotecaEcf* BibliotecaEcf();

// The printer was activated by Ecf_Ativar.
extern bool vEcf_Ativo;
// The printer's little-paper warning setting as activated, for a caller that changes it and restores it.
extern int vEcf_MsgPoucoPapel;

// The texts of the two printer libraries the system no longer has (models 0 and 2).
inline constexpr const char* kEcf_RemovidaIf0 = "DLL BEMAFI32.DLL foi removida em 27/04/2020";
inline constexpr const char* kEcf_RemovidaIf2 = "DLL DarumaFramework.dll foi removida em 27/04/2020";
// The station's model code is 0 or 2: a vendor library the system no longer has.
bool Ecf_ModeloDeBibliotecaRemovida();
// On model 0, and on model 2 when pTambemIf2: its removal text shown (500 by 220), with pFalhar vEcf_Retorno -1;
// true.
bool Ecf_ModeloRemovido(bool pTambemIf2, bool pFalhar = true);

// Activates (pLigar) or deactivates the station's printer and loads its two tables. True at once, with nothing
// done, on a station without fiscal printer or of model 0 or 2.
bool Ecf_Ativar(bool pLigar);
// The tables read again from the printer; false when the printer refused.
bool Ecf_ComprovantesNaoFiscaisCarregar();
bool Ecf_FormasPgtoCarregar();
// The receipt of the altered description (trimmed, any case): its index, its printer description written back,
// linked or not, code 1, true; none: "01", not linked, -25, false.
bool Ecf_ComprovanteNaoFiscalIndice(std::string& pDescricao, std::string& pIndice, bool& pPermiteVinculado,
                                    int& pRetorno);
// The payment form of the description (trimmed, any case): its index and linked or not, true; none: "01", not
// linked, -24, false.
bool Ecf_FormaPgtoIndice(const std::string& pDescricao, std::string& pIndice, bool& pPermiteVinculado,
                         int& pRetorno);
// True without fiscal printer, on models 0 and 2, or when the printer has the form; otherwise, with pMostrarMsg,
// "Forma de pagamento "X" não cadastrado!".
bool Ecf_FormaPgtoCadastrada(const std::string& pDescricao, bool pMostrarMsg);

// The text of vEcf_Retorno, shown as an error over the form when asked and not empty.
std::string Ecf_RetornoTexto(TForm* pForm, bool pMostrar);
// The texts of the status bits set, one per line, each ending in a carriage return; the bits are cleared as they
// are read. With pTestarPoucoPapel the printer is asked for little paper; "Cupom Aberto." only with
// pInformarCupomAberto. A NAK answer ends the program after its message.
std::string Ecf_StatusTexto(bool pMostrar, bool pTestarPoucoPapel, bool pInformarCupomAberto);
// The result and status texts joined; empty passes. A failure keeps its text in vEcf_UltimoErro and shows it as
// information when asked.
bool Ecf_RetornoConferir(TForm* pForm, bool pMostrar, bool pTestarPoucoPapel, bool pInformarCupomAberto);
// The question of vEcf_UltimoErro and "Tenta novamente?" (400 by 220); true on Sim.
bool Ecf_TentarNovamente(TForm* pForm);
// Ecf_RetornoConferir, and on failure the question of vEcf_UltimoErro and "Tenta novamente?" until it passes or
// the user says no.
bool Ecf_RetornoConferirTentar(TForm* pForm);

// The description sent to the printer: for the profile XIQ "CART..." is "CARTAO" and "POS..." is "POS".
std::string Ecf_FormaPgtoDescricao(const std::string& pDescricao);
// The line break of texts for the printer: CR LF on every model.
std::string Ecf_QuebraDeLinha();
// The six-digit code of the printer model in the names of the PAF-ECF files.
std::string Ecf_CodigoNacional();

// The fiscal-file folders under "C:\Mervan\ArquivosFiscais", created when missing: kind 0 "LMF", 2 "ArqMf",
// 3 "Cat52", 4 "Cat52\ParaImportar", 5 "VivaNota", any other the base folder. No final backslash.
std::string Ecf_PastaFiscal(int pTipo);
// The kind's folder + "\yyyy-mm" of the date (of the working date), created when missing.
std::string Ecf_PastaFiscalMes(int pTipo, TDateTime pData);
std::string Ecf_PastaFiscalMesAtual(int pTipo);

// The CAT52 files of the period in the month folder of the final date, copied to the import folder and imported;
// with pEmail also packed and sent to the store's accountant.
bool Ecf_Cat52Gerar(TForm* pForm, bool pEmail, bool pMostrarAguarde, TDateTime pDataFinal, TDateTime pDataInicial);
// The VivaNota file of the period (model 0: converted from the CAT52 files); with pEmail sent to the accountant.
bool Ecf_VivaNotaGerar(TForm* pForm, bool pEmail, TDateTime pDataFinal, TDateTime pDataInicial);
// Model 0's VivaNota: the CAT52 files of the period converted into the working month's VivaNota folder and packed.
bool Ecf_VivaNotaCat52Converter(TForm* pForm, TDateTime pDataFinal, TDateTime pDataInicial);

} // namespace fiscal
