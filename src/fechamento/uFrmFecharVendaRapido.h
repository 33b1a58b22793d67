// uFrmFecharVendaRapido.h - the quick closing screen, made in place of the full one when the store closes sales
// quickly: seller, customer and condition, the sale's totals and credits, and the payments taken one by one as
// they are added; once they reach the net the sale is finished. Its payment rows mirror themselves into the sale's
// recovery file, and an interrupted sale's payments are replayed from it when the screen is shown. The screen's
// own rules live in uFecharVendaRapidoTela.
#pragma once
#include "cadastros/Biblioteca.Classes.Cond01.h"
#include "core/bibliotecaMoldura.h"
#include "fidelidade/uCrmBonusVenda.h"
#include "fechamento/uFecharVendaCampos.h"
#include "fechamento/uFecharVendaListas.h"
#include "fechamento/uFecharVendaRapidoControles.h"
#include "fechamento/uFecharVendaRapidoEstado.h"
#include "fechamento/uFecharVendaRapidoExibicao.h"
#include "fechamento/uFecharVendaRapidoBonus.h"
#include "fechamento/uFecharVendaRapidoCampos.h"
#include "fechamento/uFecharVendaRapidoFinalizar.h"
#include "fechamento/uFecharVendaRapidoGravacao.h"
#include "fechamento/uFecharVendaRapidoNFCe.h"
#include "fechamento/uFecharVendaRapidoPagamentos.h"
#include "fechamento/uFecharVendaRapidoTela.h"
#include "fechamento/uFecharVendaTotais.h"
#include "fiscal/bibliotecaACBrSAT.h"
#include "plataforma/dados/memoria.h"
#include "plataforma/sistema/Currency.h"
#include "plataforma/vcl/Forms.h"
#include "shell/uDmPedido.h"
#include "vendas/uArqAutoSave.h"
#include "vendas/uFrmVendasCupomPresente.h"
#include <array>
#include <memory>
#include <string>
#include <vector>

namespace fechamento {

class TFrmFecharVendaRapido;
// What only the screen can do for its header fields' steps.
TFecharVendaRapidoCamposGanchos FecharVendaRapido_CamposGanchos(TFrmFecharVendaRapido& f);

class TFrmFecharVendaRapido : public TForm, public TFecharVendaRapidoControles, public TFecharVendaRapidoEstado {
public:
    explicit TFrmFecharVendaRapido(TComponent* AOwner);
    ~TFrmFecharVendaRapido() override;

    core::TMoldura Moldura;
    // The header fields' plain steps (seller, customer, condition, credits, totals, discount, bonus, campaigns).
    TFecharVendaRapidoCampos& Campos() { return m_campos; }

    // ---- life cycle, keys, cancel and close
    void FormCreate(TObject* Sender);
    void FormShow(TObject* Sender);
    void GeralKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void FormKeyPress(TObject* Sender, Char& Key);
    void FormKeyUp(TObject* Sender, Word& Key, TShiftState Shift);
    void BitBtnCancelarClick(TObject* Sender);
    void btnCloseClick(TObject* Sender);
    void FormCloseQuery(TObject* Sender, bool& CanClose);
    void FormClose(TObject* Sender, TCloseAction& Action);
    // The borderless look: caption bar, button bar with Cancel at the right and OK left of it.
    void Tela_AjustarAparencia();
    // The payment entry's Enter chain; past its end the payment is added.
    void PagamentoProximoCampo(TWinControl* pAtual);

    // Every post of a payment row: the cancelled amount, and the row's recovery line.
    void cdsFormaPagamentoBeforePost(TDataSet& DataSet);

    // Card on the cash desk's terminal (payment document kind 121): its payment dialog, and once the payment was
    // approved or confirmed a payment row numbered pNroItem with the intent's id as NSU. True when taken.
    bool FormaPagamento_MaquinaCartao(int pNroItem, const std::string& pTipoDoc, const std::string& pNomeCliente,
                                      Currency pValor, int pQtParcelas);

    // ---- header fields, payments and finishing: the least each needs for the screen to show, keep its keys and
    // replay a sale; the rest of each comes with its own work.
    void Pagamentos_Limpar();
    void cdsTipoDocAbrir();
    void cdsTipoDocBeforePost(TDataSet& DataSet);
    void btGravarClick(TObject* Sender);
    void PagamentoRapidoAdicionar(int pTpDoc, int pCartao);
    void PagamentoRestanteSemNFe();
    // ---- CRM bonus, loyalty bonus and marketing campaigns (uFrmFecharVendaRapido_Bonus.cpp); every CRM bonus
    // step does nothing when the store does not use CRM bonus.
    void CrmBonus_Criar();
    void CrmBonus_Liberar();
    void TbFidelidadeClick(TObject* Sender);
    void cdsClie01Promo_TipoMBeforePost(TDataSet& DataSet);
    void cdsClie01Promo_TipoMAfterScroll(TDataSet& DataSet);
    Currency Campanha_DescontoValor(const std::string& pTipoDesc, Currency pBruto, Currency pMinimo,
                                    Currency pDesconto);
    void DBGrid2DrawColumnCell(TObject* Sender, const TRect& Rect, int DataCol, TColumn* Column,
                               TGridDrawState State);

    // ---- the save of the paid sale: header, participation, credits, receivables, items, loyalty redemption,
    // consignment settlement, gift vouchers and promotion card, whole or not at all. True when the sale is stored
    // (FPedido holds its number, vGravarRece01 and vTmpRece01 what the prints after it read); false leaves the
    // form as it was, with its payments, for another OK.
    bool GravaVendaRapida();

    // ---- item list, CFOP and buyer rules, totals, discount and freight
    // The sale's items, rebuilt at every show from the sales screen's list, with the gift-receipt list and the
    // exchange list of the returned items. The return closing calls it for its exchange list.
    TVirtualTable cdsMovi01;
    std::unique_ptr<vendas::TFrmVendasCupomPresente> vFormVendasCupomPresente;
    bool Movi01List(TForm* pChamadoPeloForm);
    void TrocaLista_Ini();
    // The declarations: the consigned sale's (or its NF-e; false stops the confirmation), the settlement receipt of
    // the consignment returned with the sale, the customer return's (false when printing failed).
    bool ECF_CupomConsignado(TForm* pChamadoPeloForm);
    bool ECF_CupomDevolucaoConsignadoImprimir(TForm* pChamadoPeloForm);
    bool ECF_CupomTroca(TForm* pChamadoPeloForm, const std::string& pNumeroCupom, Currency pTroca_Vlr);
    void cbCupomPresenteClick(TObject* Sender);

    // The buyer and the fiscal operation.
    bool NFCeGravar_NFePrint();
    bool VendaParaForaDoEstado();
    std::string Pedi01Banco();

    // The discount and freight boxes.
    void edDescontoEnter(TObject* Sender);
    void edDescontoExit(TObject* Sender);
    void edDescontoKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void edDescontoKeyPress(TObject* Sender, Char& Key);
    void BtnDescPercParaValorClick(TObject* Sender);
    void VlFreteEnter(TObject* Sender);
    void VlFreteExit(TObject* Sender);

    // ---- seller, customer and condition: their lookups and searches, the customer's registration, checks and
    // credits
    void CodVendedorExit(TObject* Sender);
    void btnPesqVendClick(TObject* Sender);
    void edCodClieEnter(TObject* Sender);
    // Also called by the return closing with its own screen as sender.
    void edCodClieExit(TObject* Sender);
    void btnPesquisarClick(TObject* Sender);
    void btnTefObtemCpfClick(TObject* Sender);
    void Btn_CadastroClienteClick(TObject* Sender);
    void btnGiverConsultaSaldoClick(TObject* Sender);
    void CodCondicaoEnter(TObject* Sender);
    void CodCondicaoExit(TObject* Sender);
    void BtnCondicaoClick(TObject* Sender);
    bool Cliente_Cadastrar(TObject* Sender, const std::string& pMensagem);

private:
    void Montar();
    TFecharVendaRapidoGrades m_grades;
    bool m_campanhaHabilitada = true;

public:
    // ---- payments: the rows, their totals and withdrawal, the entry row, adding a payment
    void cdsFormaPagamentoAfterDelete(TDataSet& DataSet);
    bool Pagamento_Excluir();
    void DBGrid1CellClick(TColumn* Column);
    void DBGrid1DrawColumnCell(TObject* Sender, const TRect& Rect, int DataCol, TColumn* Column,
                               TGridDrawState State);
    void DBGrid1Enter(TObject* Sender);
    void DBGrid1Exit(TObject* Sender);
    void seValorPagoChange(TObject* Sender);
    void cbTipoDocCloseUp(TObject* Sender);
    void cbTipoDocEnter(TObject* Sender);
    void cbTipoDocExit(TObject* Sender);
    // The payment kind of the document in the box; with pPerguntar a TEF card of no fixed kind asks debit or
    // credit (and the instalments of a credit).
    void TipoDoc_ACBrPagIdObter(TComboBox* pTipoDoc, bool pPerguntar, std::string& pACBrPagId);
    bool PagamentoConferir();
    bool QtParcelasPerguntar(int pTpDoc, int pCartao);

    // ---- prints after the save (uFrmFecharVendaRapido_Comprovantes.cpp)
    // The store copies of the payments' receipts, then the sale's printouts, in their order; pCupomCliente gets the
    // customer copies for the fiscal document. False only when the gift card on the fiscal printer or the
    // loyalty-prize receipt failed: the sale stays saved.
    bool ComprovantesImprimir(TForm* pChamadoPeloForm, std::string& pCupomCliente);
    // The store copies of the card, PIX, link and terminal payments not cancelled (pQt of them); false when one
    // did not print, which ends the copies.
    bool TefComprovantesImprimir(TForm* pChamadoPeloForm, std::string& pCupomCliente, int& pQt);
    // The payment receipts of the saved sale (uFecharVendaRecibos), with this screen's totals per document kind.
    bool ECF_CupomVlConcedido(TForm* pChamadoPeloForm, const std::string& NUMEROCUPON);
    bool ECF_CupomCrediario(TForm* pChamadoPeloForm);
    bool ECF_CupomFidelidadeBonusUsado(TForm* pChamadoPeloForm);

    // ---- finishing the paid sale (uFrmFecharVendaRapido_Finalizar.cpp): saved, printed, documented, the bonus
    // closed and the rating message sent; the modal result is mrOk, mrAbort (saved without its fiscal document) or
    // unchanged when it stopped with the payments on the screen.
    void spOKClick(TObject* Sender);
    // A showing after an OK that saved the sale and stopped at its document: true when it was taken up as it was.
    bool VendaGravada_Retomar();

    // ---- the CF-e of the saved sale on a SAT station (uFrmFecharVendaRapido_SAT.cpp)
    // True when the unit accepted the CF-e (stored in the order and NOTA01, its PDF in vArqDFePdf); false when the
    // customer could not be read (nothing sent), the unit refused it or the send failed.
    bool SAT_Gravar(TForm* pChamadoPeloForm, TMemDataSet& Itens, TMemDataSet& pRece01, TIBCQuery& Consulta,
                    std::string& pReciboCompactado, shell::TFrmVenda_CpfNaNota& pCpfNaNota);

    // ---- the sale's NFC-e, or NF-e for a company customer (uFrmFecharVendaRapido_NFCe.cpp): true when the NF-e
    // was issued or the NFC-e stored (sent, or left for the resend when the send got no answer); a refused one is
    // told and answers false.
    bool NFCe_Gravar(TForm* pChamadoPeloForm, TMemDataSet& Itens, TMemDataSet& pRece01, TIBCQuery* pQuery,
                     int pNumNota, std::string& pReciboCompactado, shell::TFrmVenda_CpfNaNota& pCpfNaNota);

private:
    // The boxes of the plain units' questions, over this screen.
    core::TPerguntasCaixas m_perguntas{this};
    // The header fields' plain steps over this screen's controls and state.
    TFecharVendaRapidoCampos m_campos{*this, *this, FecharVendaRapido_CamposGanchos(*this), m_perguntas};
    bool m_finalizando = false;  // the finishing runs: a second OK is ignored
};

extern TFrmFecharVendaRapido* FrmFecharVendaRapido;

} // namespace fechamento
