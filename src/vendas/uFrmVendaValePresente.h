// uFrmVendaValePresente.h - "Vale presente": gift vouchers of a chosen value sold as items of the sale, and vouchers
// of earlier sales taken back as payment. A voucher is the selling order and a sequence of three digits, typed and
// printed as order "/" sequence; its rows in Pedi01_Cpl (module "VALEPRESENTEVALOR", field order "|" sequence) are
// the value under the selling order and, once taken back, minus the value under the order that took it.
#pragma once
#include "core/bibliotecaArray.h"
#include "core/bibliotecaMoldura.h"
#include "core/bibliotecaTransacao.h"
#include "plataforma/dados/grade.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/dados/memoria.h"
#include "plataforma/sistema/Currency.h"
#include "plataforma/vcl/Buttons.h"
#include "plataforma/vcl/ExtCtrls.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/vcl/Grids.h"
#include "plataforma/vcl/Mask.h"
#include "plataforma/vcl/StdCtrls.h"
#include "vendas/uCupomFiscal.h"
#include <memory>
#include <string>
#include <vector>

namespace vendas {

// The voucher product: one grade per sequence.
inline constexpr const char* cValePresenteCodProd = "VALES";

// A voucher sold among the items of a coupon.
struct TValePresenteVendido {
    std::string Numero;  // the sequence
    Currency Valor;
};
// The items of product "VALES" with a quantity above 0, in the list's order: sequence = characters 6 to 8 of the
// code, value = quantity x unit price.
std::vector<TValePresenteVendido> ValePresenteVirtual_Vendidos(const TCupomFiscal& pCupom);

// The sequence after pUltimo (empty: none yet), in three digits.
std::string ValePresente_NumeroSeguinte(const std::string& pUltimo);
// pNumero is above pUltimo as a number ("10" above "9"); an empty pUltimo is none yet.
bool ValePresente_NumeroMaior(const std::string& pNumero, const std::string& pUltimo);
// The number being typed with its "/" after the tenth digit; pCursor (characters before the caret) follows it. A
// Backspace that leaves the caret just after the tenth digit takes that digit away with the "/".
std::string ValePresente_NumeroDigitado(const std::string& pTexto, int& pCursor, bool pBackspace);
// The stored field of a typed number ("/" as "|", trimmed); empty when it is no voucher number (ten digits, the
// bar and three digits).
std::string ValePresente_Campo(const std::string& pTexto);

// A voucher as the database holds it: its sale and, when it was taken back, the taking back.
struct TValePresenteConsulta {
    std::string VndLoja, VndCodForn, VndClie01Nome, VndUsuario;
    TDateTime VndData = 0;
    Currency VndValor;
    std::string DevLoja, DevCodForn, DevClie01Nome, DevUsuario;
    TDateTime DevData = 0;
    Currency DevValor;
    bool Devolvido = false;
};
// The voucher of field pCampo sold in a finished sale (order of Tipo "1"); false when there is none or the read
// failed (already reported). A taking back counts whatever order holds it: the database takes one only.
bool ValePresente_Consultar(const std::string& pCampo, TValePresenteConsulta& pVale);
// The last day a voucher sold on pVenda may be taken back.
TDateTime ValePresente_Validade(TDateTime pVenda);

// The rows of the vouchers sold (under pPedido) and of those taken back (pNumeros order "|" sequence, pValores their
// negative values, under pPedido), written in the transaction's query. False at the first that failed (already
// reported); a voucher already taken back elsewhere fails here.
bool ValePresenteVirtual_VendaGravar(core::TTransacaoEscopo& pTransacao, const std::string& pPedido,
                                     const std::vector<TValePresenteVendido>& pVendidos);
bool ValePresenteVirtual_DevolveGravar(core::TTransacaoEscopo& pTransacao, const std::string& pPedido,
                                       const std::vector<std::string>& pNumeros, const std::vector<Currency>& pValores);

class TFrmVendaValePresente : public TForm {
public:
    explicit TFrmVendaValePresente(TComponent* AOwner);
    ~TFrmVendaValePresente() override;

    // In: the vouchers already taken back in this sale, and the last sequence already sold in it.
    core::TDynamicStringArray vDevolverSelNr;
    std::string vVenderNumeroUltimo;
    // The sequence last given in this dialog.
    std::string vTmpVenderNumero;
    // The voucher product as OK registers it.
    std::string vCodProd, vDescr, vRefe, vUn, vDtece, vNcm, vNcmCest;
    double vLucro = 0, vMedio = 0, vCusto = 0;
    int vHeightMax = 0, vWidthMax = 0;

    // BtnCadExcluir, Ordem, Pedido (empty for a voucher sold), Numero, Valor (negative for one taken back).
    TVirtualTable CdsVales;

    core::TMoldura Moldura;
    TPanel *pnlForm, *pnlCaption, *pnlBotoes, *pnlModo, *pnlVenderValePresente, *pnlDevolverValePresente, *pnlGrade;
    TLabel *lblPnlCaption, *lblVenderValor, *lblDevolverNr;
    TSpeedButton *btnClose, *BtnVenderVale, *BtnDevolverVale, *btnVenderValorAdd, *btnDevolverValeNrAdd;
    TCurrencyEdit* edtVenderValorAdd;
    TEdit* edtDevolverValeNr;
    TDBGrid* DBGrid1;
    TBitBtn *btnOK, *btnCancelar;
    int vModo = 0;  // 0 selling, 1 taking back

    void FormCreate(TObject* Sender);
    void FormShow(TObject* Sender);
    void Modo_Definir(int pModo);
    void BtnVenderValeClick(TObject* Sender);
    void BtnDevolverValeClick(TObject* Sender);
    void edtVenderValorAddKeyPress(TObject* Sender, Char& Key);
    void btnVenderValorAddClick(TObject* Sender);
    void edtDevolverValeNrKeyPress(TObject* Sender, Char& Key);
    void edtDevolverValeNrKeyUp(TObject* Sender, Word& Key, TShiftState Shift);
    void btnDevolverValeNrAddClick(TObject* Sender);
    void btnOKClick(TObject* Sender);
    void btnCancelarClick(TObject* Sender);
    void btnCloseClick(TObject* Sender);
    void CdsValesBeforePost(TDataSet& DataSet);
    void DBGrid1CellClick(TColumn* Column);
    void DBGrid1KeyDown(TObject* Sender, Word& Key, TShiftState Shift);

    // The vouchers sold of the coupon recorded under pPedido, in pTransacao: joined when active, so that the rows
    // commit with the caller's save. The print-outs come after the commit: committed here (an own transaction),
    // they are printed at once, and the answer is true also when one failed; joined, the caller prints them
    // (ValePresente_Imprimir with ValePresenteVirtual_Vendidos) once its commit succeeded. False when a write
    // failed: an own transaction is rolled back, a joined one is the caller's to roll back.
    static bool ECF_ValePresenteVirtual_Venda(TForm* pChamadoPeloForm, const std::string& pPedido,
                                              TIBCTransaction& pTransacao);
    // The vouchers taken back in the sales screen's sale recorded under pPedido, the same way; nothing is printed.
    static bool ECF_ValePresenteVirtual_Devolve(TForm* pChamadoPeloForm, const std::string& pPedido,
                                                TIBCTransaction& pTransacao);
    // The same over a given coupon and taken-back list.
    static bool ValePresenteVirtual_Venda(TForm* pChamadoPeloForm, const std::string& pPedido,
                                          const TCupomFiscal& pCupom, TIBCTransaction& pTransacao);
    static bool ValePresenteVirtual_Devolve(const std::string& pPedido, const std::vector<std::string>& pNumeros,
                                            const std::vector<Currency>& pValores, TIBCTransaction& pTransacao);

private:
    void Edits_Limpar();
    void Recusar(const std::string& pTexto, core::TCaixa pCaixa);
    bool Produto_Registrar();
    void GradeDesenhar(const TRect& Rect, int DataCol, TColumn* Column, TGridDrawState State);
    std::unique_ptr<TDataSetModel> m_modelo;
};

extern TFrmVendaValePresente* FrmVendaValePresente;

class TfrmVendas;
// The sales screen's "Vale presente": the dialog over the sale; confirmed, each row becomes an item of the list (a
// voucher sold with quantity 1, one taken back with -1, the value as price) and the screen keeps the numbers.
void ValePresente_DaVenda(TfrmVendas& pVendas);

} // namespace vendas
