// ufrmExcluirItemDoCupom.h - "Excuir item do cupom": removes a line, or every line of one kit, from the coupon list
// of the screen that opened it. The screen's per-product and promotion tables follow at once, the promotions
// concerned are priced again and, in pre-sale mode, the open order's row of the product, its totals and its
// installments are rewritten; the list goes back to the screen when the dialog closes.
#pragma once
#include "core/bibliotecaMoldura.h"
#include "plataforma/sistema/Currency.h"
#include "plataforma/vcl/Buttons.h"
#include "plataforma/vcl/ComCtrls.h"
#include "plataforma/vcl/ExtCtrls.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/vcl/StdCtrls.h"
#include "vendas/uArqAutoSave.h"
#include "vendas/uCupomFiscal.h"
#include "vendas/uFrmVendasPreVenda.h"
#include <functional>
#include <memory>
#include <string>

namespace vendas {

// The screen whose coupon list the dialog edits: its list, its per-product and promotion tables, its recovery
// file and how it shows its totals.
struct TExcluirItemDoCupomTela {
    TCupomFiscal* CupomFiscal = nullptr;
    TFrmVendasTabelas* Tabelas = nullptr;
    TFrenteDeCaixa_ArqAutoSave_File ArqAutoSave = tFileFrenteDeCaixa;
    // The list is the sales screen's: the store's campaign on promotional items applies to it, and its recovery
    // file follows each removal (the orders screen keeps none).
    bool TelaDeVendas = false;
    std::function<void(Currency pTotalDaQuantidade, Currency pTotalDoCupom)> MostralbTotalDoCupom;
    std::function<void(Currency pTotDesc)> PreeecheLabelTotalDescontoProd;
};

// The orders screen's list while that screen is open (it can be opened over an open sale); the orders subsystem
// sets it. Unset, or answering false, the dialog edits the sales screen's list.
std::function<bool(TExcluirItemDoCupomTela& pTela)>& ExcluirItemDoCupom_TelaDeEncomendas();
// The orders screen's list when open, else the sales screen's; false when neither screen exists.
bool ExcluirItemDoCupom_Tela(TExcluirItemDoCupomTela& pTela);

// Characters 9 to 21 of a kit component's code name its kit in the sale; empty for a code that is no component
// (character 9 not "K" in either case).
std::string ExcluirItemDoCupom_ChaveDoKit(const std::string& pCodigo);

// The dialog's work on its copy of the list, without widgets.
class TExcluirItemDoCupomRegras {
public:
    // pPreVenda: the sales screen's pre-sale writer, nullptr without the sales screen.
    TExcluirItemDoCupomRegras(const TExcluirItemDoCupomTela& pTela, TFrmVendasPreVenda* pPreVenda);

    // The working copy of the screen's list, shown by the dialog.
    TCupomFiscal Lista;
    // Kind of the caller's item rows ("1" the sales screen, "B" the orders screen) and the open order's number.
    std::string pTipoMov01;
    std::string Pedido;

    // A voucher redemption (a "VALES" line taken back), which is never deleted.
    bool ResgateDeVale(int pLinha) const;
    // Removes the line, or every line of its kit (walked from the last line up); false when the database part of a
    // removal refused, which stops the walk with that line and the lines above it still there. A database failure
    // is raised (EPreVendaGravar) the same way.
    bool Excluir(int pLinha);
    // One line: its database part first; only when that succeeded it leaves the recovery file and the list, and the
    // screen's tables and promotions follow.
    bool ExcluirLinha(int pLinha);

    // The quantity change pQtdade of the product and grade in the screen's tables, and the promotions it touches.
    void AtualizarPromocoes(Currency pQtdade, const std::string& pNumero, const std::string& pCodProd,
                            const std::string& pPedido);
    // The quantity promotion pPromoId at the running quantity: the open order's rows of its products get its
    // current tier, the list's lines of its products their price.
    bool RecalcularPromocaoQtde(int pPromoId, double pQtdade, const std::string& pPedido);
    // The store's campaign on promotional items priced again on the sales screen's list.
    bool RecalcularDescCampEmProm(int pPromoId);
    // The percentage of the promotion's highest tier that the quantity reaches, 0 outside its dates; the promotion
    // and its tiers are read into the screen's caches on first use.
    Currency PromoDescPorQtde(int pPromoId, double pQuantidade);
    // The database part of a removal in pre-sale mode: the product's remaining net quantity under the order.
    bool ExcluirItemDaPreVenda(const std::string& pPedido, const std::string& pTipo, Currency pQtdade,
                               const std::string& pNumero, const std::string& pCodProd, int pLinha);

    // The closing: the totals of the list (the reference price by the screen kind), the list handed back to the
    // screen, which shows its totals.
    void Devolver(const std::string& pForm_TipoTela);

private:
    bool ConsultaTrnCentreFeita() const;
    TExcluirItemDoCupomTela m_tela;
    TFrmVendasPreVenda* m_preVenda;
};

class TfrmExcluirItemDoCupom : public TForm {
public:
    explicit TfrmExcluirItemDoCupom(TComponent* AOwner);
    ~TfrmExcluirItemDoCupom() override;

    void setChamadoPeloForm(TForm* pForm) { vChamadoPeloForm = pForm; }
    void SetTipoMov01(const std::string& pTipo) { pTipoMov01 = pTipo; }
    void SetForm_TipoTela(const std::string& pTipoTela) { pForm_TipoTela = pTipoTela; }

    TForm* vChamadoPeloForm = nullptr;
    std::string pTipoMov01;
    std::string pForm_TipoTela;
    int vHeightMax = 0, vWidthMax = 0;

    core::TMoldura Moldura;
    TPanel *pnlForm, *pnlCaption, *Panel3, *pnlBotoes;
    TLabel *lblPnlCaption, *Lbl_Pedido;
    TSpeedButton *btnClose, *btnExcluir, *btnSair;
    TListView* ItensDoCupom;

    // The work on the list; made when the form is shown.
    std::unique_ptr<TExcluirItemDoCupomRegras> Regras;

    void FormCreate(TObject* Sender);
    void FormShow(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);
    void FormKeyPress(TObject* Sender, Char& Key);
    void FormPaint(TObject* Sender);
    void btnExcluirClick(TObject* Sender);
    void btnSairClick(TObject* Sender);
    void btnCloseClick(TObject* Sender);
    void ItensDoCupomKeyDown(TObject* Sender, Word& Key, TShiftState Shift);

private:
    void ListaMostrar();
};

extern TfrmExcluirItemDoCupom* frmExcluirItemDoCupom;

class TfrmVendas;

// Creates the dialog, sets its fields and the order shown, shows it modally over the caller with the shade and
// frees it. The modal result; mrNone when it could not be shown.
int ExcluirItemDoCupom_Abrir(TForm* pChamadoPeloForm, const std::string& pTipoMov01, const std::string& pTipoTela,
                             const std::string& pPedido);
// The sales screen's "Excluir Item": a sale under the Funcional program keeps its items, a user without the right to
// delete needs a supervisor who has it; then the dialog over the open sale ("1", the screen kind, the open order in
// pre-sale mode), and the screen follows the list (a new sale when it became empty).
void ExcluirItemDoCupom_DaVenda(TfrmVendas& pVendas);

} // namespace vendas
