// ufrmFecharVenda.h - the sale-closing screen "Fechamento de venda": the sales, manual-sale and orders screens set
// its screen kind and fields and show it; OK checks the fields, shows the installments, saves the sale and takes
// it down its road (payments, fiscal document, prints). The rules live in uFecharVendaAbertura,
// uFecharVendaCampos, uFecharVendaConfirmar and the save in uFecharVendaGravacao; the form reads its controls,
// calls them and shows the answer. Its controls and their layout are TFecharVendaControles (uFecharVendaControles),
// the values it keeps beside them TFecharVendaCamposEstado (uFecharVendaCampos).
#pragma once
#include "cadastros/Biblioteca.Classes.Cond01.h"
#include "cadastros/ufrmPesquisaDeVendedoresAtivos.h"
#include "core/bibliotecaMoldura.h"
#include "fechamento/uFecharVendaCampos.h"
#include "fechamento/uFecharVendaClienteTela.h"
#include "fechamento/uFecharVendaConfirmar.h"
#include "fechamento/uFecharVendaCrmBonus.h"
#include "fechamento/uFecharVendaControles.h"
#include "fechamento/uFecharVendaCupomFechar.h"
#include "fechamento/uFecharVendaEntradasControles.h"
#include "fechamento/uFecharVendaGravacao.h"
#include "fechamento/uFecharVendaListas.h"
#include "fechamento/uFecharVendaNFCeConteudo.h"
#include "fechamento/uFecharVendaSessao.h"
#include "fechamento/uFecharVendaTefComprovantes.h"
#include "fechamento/uFecharVendaTotais.h"
#include "pagamentos/TefDedicado.h"
#include "pagamentos/bibliotecaTEF.Classes.h"
#include "plataforma/dados/memoria.h"
#include "plataforma/dispositivos/ImpressoraMatricial.h"
#include "plataforma/sistema/Currency.h"
#include "plataforma/vcl/Forms.h"
#include "shell/uDmPedido.h"
#include "vendas/uFrmVendasCupomPresente.h"
#include <array>
#include <memory>
#include <string>
#include <vector>

namespace fidelidade {
class TfrmVendasFidelidade;
}

namespace fechamento {

struct TFecharVendaTecla;
class TFecharVendaCamposPassos;

class TfrmFecharVenda : public TForm, public TFecharVendaControles, public TFecharVendaCamposEstado,
                        public TFecharVendaEntradasControles {
public:
    explicit TfrmFecharVenda(TComponent* AOwner);
    ~TfrmFecharVenda() override;

    // The sale being closed: the controls are read into it at OK, whose road it runs; the members below that
    // name its values are its values.
    TFecharVendaSessao Sessao;

    // ---- handed in by the callers (the rest with the screen's state, TFecharVendaCamposEstado)
    std::string& FPedido = Sessao.Cabecalho.Pedido;

    // ---- read by the callers after the modal result
    std::string &vNFeChave = Sessao.OK.NFeChave, &vArqDFePdf = Sessao.OK.ArqDFePdf;

    // ---- the session's values of one opening under the screen's names
    bool& vBtnOKClicou = Sessao.OK.OKJaClicado;
    Currency& vTotalVlBonusPoProd01Liquido = Sessao.OK.BonusPorProdutoLiquido;
    std::string& vMsgECF = Sessao.OK.MsgECF;
    bool &vTmpValeSemCupomNF = Sessao.OK.ValeSemCupom, &vTmpConsignado = Sessao.OK.Consignado;
    std::string& vTmpArea = Sessao.OK.Area;
    // The borderless frame around the controls.
    core::TMoldura Moldura;

    // ---- opening and closing
    void FormShow(TObject* Sender);
    void FormClose(TObject* Sender);

    // ---- life cycle (ufrmFecharVenda_Vida.cpp): made once, shown for each sale, cleaned at each close
    void FormCreate(TObject* Sender);
    void FormCloseQuery(TObject* Sender, bool& CanClose);
    void FormDestroy(TObject* Sender);
    void FormPaint(TObject* Sender);
    void FormActivate(TObject* Sender);
    // The TIPO_DOC query's text when the screen was made, put back at each close.
    std::string vQryInicialTIPO_DOC;

    // ---- fields
    bool ClienteResolver(TObject* Sender);
    void edCodClieEnter(TObject* Sender);
    void edCodClieExit(TObject* Sender);
    void edCodClieKeyPress(TObject* Sender, Char& Key);
    void btnPesquisarClick(TObject* Sender);
    void CodCondicaoEnter(TObject* Sender);
    void CodCondicaoExit(TObject* Sender);
    // The gross, discount base and the money of the screen as values, and back.
    void TotalBruto_Calcular();
    TFecharVendaDinheiro Dinheiro() override;
    void edDescontoEnter(TObject* Sender);
    void edDescontoExit(TObject* Sender);
    void VlFreteEnter(TObject* Sender);
    void VlFreteExit(TObject* Sender);
    void VrPagoExit(TObject* Sender);
    void Condicao_PreencherUnica();
    bool ValidarCampos(TForm* pChamadoPeloForm);
    bool Campo_Focar(TWinControl* pControle, bool pSelecionar);
    void GeralKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void CodCondicaoKeyPress(TObject* Sender, Char& Key);
    void CodVendedorKeyPress(TObject* Sender, Char& Key);
    void VrPagoKeyPress(TObject* Sender, Char& Key);
    // Also the key handler of the bonus and granted-credit values.
    void edDescontoKeyPress(TObject* Sender, Char& Key);
    void VlFreteKeyPress(TObject* Sender, Char& Key);
    void btnCloseClick(TObject* Sender);
    // "Testar PixAuto": the PIX charge dialog for the document shown and the net total.
    void btnPixTesteClick(TObject* Sender);
    void HabilitaFechaVenda(bool Status);

    // ---- seller, technician, customer, condition and payment-document fields (ufrmFecharVenda_Campos.cpp)
    // The screen's own seller and technician searches, made with it and kept between sales: a search typed in
    // one showing is there at the next. The technician's only where the profile asks for one.
    std::unique_ptr<cadastros::TfrmPesquisaDeVendedoresAtivos> vFormPesquisaVend01, vFormPesquisaRespTec;
    std::array<int, 16> vCond01Int{};    // the chosen condition's installment days
    void CamposMontar();                 // their buttons and events, when the screen is made
    void CamposAbrir();                  // the buttons the station and the profile show, at each opening
    void CodVendedorExit(TObject* Sender);
    void btnPesqVendClick(TObject* Sender);
    void EdtRespTecnicoKeyPress(TObject* Sender, Char& Key);
    void EdtRespTecnicoExit(TObject* Sender);
    void BtnRespTecnicoClick(TObject* Sender);
    // The quick registration opened on what was typed; true when it was shown.
    bool ClienteConsultarOuCadastrar(TObject* Sender, const std::string& pMensagem);
    void Btn_CadastroClienteClick(TObject* Sender);
    void btnTefObtemCpfClick(TObject* Sender);
    void TbFidelidadeClick(TObject* Sender);
    // The loyalty screen of the sale: the sales screen's, else the resident one.
    static fidelidade::TfrmVendasFidelidade* FidelidadeDaVenda();
    // The condition of the code, or the one picked in the search without a code; true when it was applied.
    bool CondicaoSelecionar(TObject* Sender, const std::string& pCondicao);
    // These fields' steps over this screen's controls and state (uFecharVendaCamposPassos), asking through its
    // boxes.
    TFecharVendaCamposPassos Passos();
    void BtnCondicaoClick(TObject* Sender);
    void cbxFormaDePagtoExit(TObject* Sender);
    void cbxFormaDePagtoKeyPress(TObject* Sender, Char& Key);
    void Edt_NumNotaKeyPress(TObject* Sender, Char& Key);
    void VrPagoEnter(TObject* Sender);
    bool m_codigoSaindo = false;  // a seller or technician code's exit is running

    // ---- CRM bonus (the steps in uFecharVendaCrmBonus, over the sales screen's totals)
    void CrmBonus_Consultar(bool pSilencioso);
    bool CrmBonus_Finalizar();
    TFecharVendaCrmBonusTela CrmBonus{*this, *this};

    // ---- OK
    void spOKClick(TObject* Sender);
    bool ValidaTpDoc13(TForm* pChamadoPeloForm, int pTipodocTp_Doc);
    // The save's header from the screen.
    TFecharVendaCabecalho Cabecalho(bool pPedidoExistente, bool pParcelasNecessarias);
    // The controls read into the session's header.
    void SessaoLer();

    // ---- after the save (the next steps' routines: a station without that document or device answers at once)
    // The payments of the saved sale (ufrmFecharVenda_Pagamentos.cpp; the road in uFecharVendaPagamentosDaVenda).
    bool ProcessaPagamentos(std::string& pReciboCompactado);
    // The cashier's answer to the CPF question, kept for the sale. The documents of the saved sale are the model's
    // (TFecharVendaSessao::DocumentoEmitir, uFecharVendaEmissao); the screen hands it their values.
    shell::TFrmVenda_CpfNaNota vCpfNaNota = shell::VCpfNaNotaPerguntar;
    // The fiscal printer's coupon of the saved sale: opened (the sales screen opened it already in TEF homologation
    // mode) and its items sold; false when the printer refused or the cashier gave up. Paid and closed by
    // Ecf_CupomFechar once the payments are taken.
    bool Ecf_CupomAbrirEVender(TForm* pChamadoPeloForm);
    bool AbrirCupom(TForm* pChamadoPeloForm);
    // The TEF discounts of the sale (set by the payments), and the receipts printing as management reports after
    // a failed linked receipt (false at the start of each closing).
    Currency vTefSomaDesconto;
    bool UsaRelatorioGerencial = false;
    // The gift vouchers sold in the sale, printed once it is committed.
    void ValesPresente_Imprimir();
    // ---- the payment receipts of the saved sale (ufrmFecharVenda_Recibos.cpp); a receipt not due prints nothing.
    // The loyalty bonus redeemed in the sale, written through the save's query; true when done or none.
    bool FidelidadeBonusUsado_Salvar(TIBCQuery& pQuery, const std::string& pPedido);
    // The redeemed bonus's receipt: true when printed or none; false stops the caller.
    bool ECF_CupomFidelidadeBonusUsado(TForm* pChamadoPeloForm = nullptr);
    // The employee withdrawal, granted credit, store credit and boletos print through TFecharVendaRecibosDaVenda.
    // The consigned sale's declaration (or its NF-e when the store asks for one); false stops the confirmation.
    bool ECF_CupomConsignado(TForm* pChamadoPeloForm);
    // The customer-return declaration of the sale's returned items; false when printing failed.
    bool ECF_CupomTroca(TForm* pChamadoPeloForm, const std::string& pNumeroCupom, Currency pTroca_Vlr);
    void WhatsAppPosVenda(const std::string& pArquivo);

    // ---- the closing's item table, copied from the sales screen's coupon lines at the opening, and the gift-receipt
    // list filled with them; false when a fiscal-printer sale with returned items lacks the "TROCA" payment form.
    bool Movi01List(TForm* pChamadoPeloForm);
    TVirtualTable cdsMovi01;
    // The gift-receipt dialog of the sale (made at the first opening).
    std::unique_ptr<vendas::TFrmVendasCupomPresente> frmCupomPresente;
    void cbCupomPresenteClick(TObject* Sender);

    // ---- the exchange list: the returned items' text, value and volumes (the sales screen builds it too); started
    // here by the station's printer, its title and items added by the plain TrocaLista_AddTitulo/_AddItem.
    void TrocaLista_Ini();
    TFecharVendaTroca Troca;
    Currency& vTroca_Vlr = Troca.vTroca_Vlr;

    // ---- the quote on the matrix printer and the small operations (ufrmFecharVenda_Operacoes.cpp)
    // The quote of the saved order on the station's matrix printer (setting Impressora_PRN); a printer that fails
    // is told and the closing goes on.
    void OrcamentoImprimir(const std::vector<vendas::TCupomLinha>& CupomFiscal);
    // The matrix printer's writer (escreve): by line and column, never moving back.
    TImpressoraMatricial Matricial;

    // TEF
    void pnlFormMsgShow(const std::string& pTexto);
    // The screen's file-exchange client; its folders by the station's TEF kind in uFecharVendaTefPastas.
    pagamentos::TTefDedicado* TefDedicado = nullptr;

    // ---- discount, campaign, delivery and rating (ufrmFecharVenda_Desconto.cpp; rules in uFecharVendaDesconto)
    void RG_AcrecimoDescontoClick(TObject* Sender);
    void edDescontoChange(TObject* Sender);
    void BtnDescPercParaValorClick(TObject* Sender);
    void cdsClie01Promo_TipoMBeforePost(TDataSet& DataSet);
    void cdsClie01Promo_TipoMAfterScroll(TDataSet& DataSet);
    void EdtDataEventoIniKeyPress(TObject* Sender, Char& Key);
    void EdtDataEventoFimKeyPress(TObject* Sender, Char& Key);
    void EdtEntrKmKeyPress(TObject* Sender, Char& Key);
    void EdtEntrEnderecoKeyPress(TObject* Sender, Char& Key);
    void EdtEntrContatoKeyPress(TObject* Sender, Char& Key);
    void EdtEntrFoneKeyPress(TObject* Sender, Char& Key);
    void EdtEntrFoneEnter(TObject* Sender);
    void EdtEntrFoneExit(TObject* Sender);
    void EdtEntrKmExit(TObject* Sender);
    void SpeedButton1Click(TObject* Sender);
    void LblMenuFiscalClick(TObject* Sender);
    // The saved sale offered to the rating device; true when sent or not to be sent.
    bool MobileAvaliador_Avalaliar(TForm* pChamadoPeloForm);
    // Made with the screen; each opening puts it back (Valores().DescontoAbrir).
    void DescontoMontar();
    // The money fields' steps over this screen's controls and state (uFecharVendaValoresTela), asking through
    // its boxes.
    TFecharVendaValoresTela Valores() override;
    core::TPerguntasCaixas m_perguntasValores{this};
    // The customer field's steps over this screen's controls and state (uFecharVendaClienteTela); its information
    // has no owner (the screen is brought to the front for it).
    TFecharVendaClienteTela Cliente();
    core::TPerguntasCaixas m_perguntasCliente{nullptr};

private:
    // The frame's look and the message panel's, from the opening.
    void Aparencia();
    TWinControl* Campo(TFecharVendaCampo pCampo);
    void Avisar(const TFecharVendaAviso& pAviso, TForm* pChamadoPeloForm = nullptr);
    // A key's step: the screen's searches run here, the rest by the controls.
    void Tecla_Seguir(const TFecharVendaTecla& pTecla, TObject* Sender);
    const TFecharVendaDocumento* Documento() const;
    friend class TFecharVendaTelaDoOK;
    // The loyalty and installments forms this screen made (and so destroys).
    bool m_fidelidadeCriada = false, m_parcelasCriadas = false;
    bool m_abrindo = false;
    bool m_autorizando = false;  // a supervisor is being asked
    TFecharVendaCampanhaGrade m_campanhaGrade;
};

extern TfrmFecharVenda* frmFecharVenda;

} // namespace fechamento
