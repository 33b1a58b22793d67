// ufrmParcelasDaVenda.cpp
#include "fechamento/ufrmParcelasDaVenda.h"
#include "fechamento/uParcelasDaVendaRegras.h"
#include "fechamento/uFecharVendaCampos.h"
#include "fechamento/uFecharVendaConfirmar.h"
#include "shell/uEmpresaPerfil.h"
#include "core/bibliotecaData.h"
#include <map>
#include "vendas/GanchosVendas.h"
#include "vendas/uFrmVendas.h"
#include "encomendas/uFrmEncomendasJux.h"
#include "farmacia/uDmEPharmaWeb.h"
#include "farmacia/uDmFuncional.h"
#include "farmacia/uDmTrnCentre.h"
#include "farmacia/uDmVidaLink.h"
#include "encomendas/uFrmFecharEncomendasJux.h"
#include "fechamento/uFrmParcelasDaVenda_MsgNsuNDoc.h"
#include "core/bibliotecaData.h"
#include "core/uBibliotecaImagens.h"
#include "shell/uDMMaster.h"
#include "cadastros/ufrmPesquisaGeral.h"
#include "core/bibliotecaForms.h"
#include "shell/uDmMasterCadGerais.h"
#include "shell/uParametros.h"
#include "plataforma/vcl/Teclas.h"
#include <algorithm>
#include "core/bibliotecaControles.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaDBGrid.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaNumeros.h"
#include "core/bibliotecaTexto.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uLojaParametros.h"
#include "shell/uSessao.h"
#include "plataforma/sistema/SysUtils.h"
#include <cmath>
#include <cstdio>

namespace fechamento {

// Keeps the installments of one sale in an in-memory table, lets the operator change them in a
// grid and gives them to the database writer and to the payments. A closing hands in its data,
// FormShow makes the rows from a benefit program, the saved order or the payment condition, and
// the BeforePost hook checks rows as they are posted. Confirming renumbers and rewrites the rows,
// FormCloseQuery compares them with the sale, and FormClose takes the payment list. The totals per
// document type and the lock lists must stay in step with the rows, so code that detaches the hook
// answers for the totals itself.
TfrmParcelasDaVenda* frmParcelasDaVenda = nullptr;

// Without a window the caller gets a reference to a static empty list, so it needs no null test.
// With one, the reference points into the window and must not be kept past its destruction.
const std::vector<std::string>& TotTipoDoc_DaVenda()
{
    static const std::vector<std::string> nenhum;
    return frmParcelasDaVenda ? frmParcelasDaVenda->vTotTipoDoc_TpDoc : nenhum;
}

const std::vector<int>& TotTipoDocQt_DaVenda()
{
    static const std::vector<int> nenhum;
    return frmParcelasDaVenda ? frmParcelasDaVenda->vTotTipoDoc_TpDocQt : nenhum;
}

namespace {

// A mark held for a scope: set on entry, cleared on every way out.
struct ParcMarca {
    bool& v;
    explicit ParcMarca(bool& p) : v(p) { v = true; }
    // Sets false instead of the value found on entry, so two marks on the same flag must not be
    // nested: the inner one would end the outer one's protection early.
    ~ParcMarca() { v = false; }
};
// The table's controls held still while its rows are rewritten.
struct ParcControlesDesligados {
    TDataSet& d;
    // Does more than hold the grid still: cdsRece01BeforeEdit returns at once while the controls
    // are disabled, so rows changed inside this scope raise none of its messages. The destructor
    // gives the controls back when an Abort leaves the scope too.
    explicit ParcControlesDesligados(TDataSet& p) : d(p) { d.DisableControls(); }
    ~ParcControlesDesligados() { d.EnableControls(); }
};


} // namespace

// ---------------------------------------------------------------- writer (its failure shown by the window)

namespace {

constexpr core::TCaixa cParcCaixaErro{500, 220};

// The first program with an authorisation for the current sale, in the order Vidalink, TrnCentre, Funcional,
// ePharma, with what it pays; none when no module is loaded or none answered. The modules ask over the window.
TBeneficio Beneficio_DaVenda(TForm* pForm)
{
    using namespace farmacia;
    // The first module that answers wins and the rest are not asked, so the order of these tests
    // decides when two programs hold a consultation. Vidalink is the one that also brings an
    // authorisation text; the others leave it empty.
    if (DmVidaLink && DmVidaLink->ConsultaFeita(false))
        return {TProgramaBeneficio::Vidalink, DmVidaLink->getVendaSoma_PrecoConvVidalink(),
                Trim(DmVidaLink->CdsConsultaAutorizao().AsString())};
    if (DmTrnCentre && DmTrnCentre->ConsultaFeita(pForm, false))
        return {TProgramaBeneficio::TrnCentre, DmTrnCentre->GetVendaSoma_Subsidio(), ""};
    if (DmFuncional && DmFuncional->ConsultaFeita(pForm, false))
        return {TProgramaBeneficio::Funcional, DmFuncional->getValorCartao(), ""};
    if (DmEPharmaWeb && DmEPharmaWeb->ConsultaFeita(pForm, false))
        return {TProgramaBeneficio::EPharma, DmEPharmaWeb->GetVendaSoma_Subsidio(), ""};
    return {};
}

} // namespace

// Wraps the real writer so that its callers meet one kind of failure. A false result is passed on
// as it is, while an error is shown here and turned into an Abort, which the caller must let
// through for its rollback to happen.
bool Grava_Rece01(TIBCQuery& q, const TRece01Venda& v, std::vector<TParcelaLinha>& pLinhas)
{
    try {
        return Rece01_Gravar(q, v, pLinhas);
    } catch (const EAbort&) {
        // An Abort is the silent exception: whoever raised it has dealt with the message, so it
        // goes on without a second box. This handler must stay before the general one, which would
        // otherwise show it as an error.
        throw;
    } catch (const std::exception& e) {
        // The caller's scope rolls the sale back on the way out.
        core::Msg_Erro("Não foi possivel finalizar a venda, erro:\r\n\r\n" + std::string(e.what()), cParcCaixaErro);
        // The window is closed before Abort because Abort throws and nothing after it runs.
        if (frmParcelasDaVenda)
            frmParcelasDaVenda->Close();
        Abort();
    }
}

TRece01Venda Rece01Venda_DoCabecalho(const TFecharVendaCabecalho& c, const std::string& pPedido)
{
    TRece01Venda v;
    v.Pedido = pPedido;
    // The condition chosen in the installments window wins over the one of the closing. With
    // Condicao "01" and ParcelasCondicao "05" the sale is written with "05"; with ParcelasCondicao
    // empty it is written with "01".
    v.Condicao = c.ParcelasCondicao.empty() ? c.Condicao : c.ParcelasCondicao;
    v.TipoDoc = c.TipoDoc;
    v.CodClie = c.CodClie;
    v.ClienteNome = c.ClienteNome;
    v.ClieFuncionario = c.ClieFuncionario;
    v.TotalLiquido = c.Liquido;
    v.CreditoTrocaNF = c.CreditoTrocaDocumento;
    v.TotalVlBonusPoProd01 = c.TotalVlBonusPoProd01;
    v.Operador = c.Operador;
    // The grouped orders are read from the sales screen's own selection table, so four things must
    // hold: a pre-sale, the front-till screen, more than one order and a living sales screen.
    // Otherwise the list stays empty and the sale is written as a single order.
    if (c.PreVenda && c.TipoTela == "VendaFrenteCaixa" && c.PedidosAgrupados.size() > 1 && vendas::frmVendas)
        v.Agrupados = Rece01_PedidosAgrupados(vendas::frmVendas->cdsPedi01Sel);
    v.FecharNoErro = c.FecharNoErro;
    return v;
}

bool Grava_Rece01(TIBCQuery& q, const TFecharVendaCabecalho& c, const std::string& pPedido,
                  const std::vector<TFecharVendaParcela>& pParcelas)
{
    const TRece01Venda v = Rece01Venda_DoCabecalho(c, pPedido);
    std::vector<TParcelaLinha> linhas;
    for (const TFecharVendaParcela& p : pParcelas) {
        TParcelaLinha l;
        // Assigns just the base part of the row. The fields that TParcelaLinha adds keep their
        // defaults, because the closing's installment type does not carry them.
        static_cast<TFecharVendaParcela&>(l) = p;
        linhas.push_back(std::move(l));
    }
    if (!Grava_Rece01(q, v, linhas))
        return false;
    // The writer receives the rows by reference and can fill in their transaction kinds. They are
    // copied to the window's rows after a successful write, so the payments that follow see the
    // same kinds as the database.
    if (frmParcelasDaVenda)
        frmParcelasDaVenda->TiposDeTransacaoMarcar(linhas);
    return true;
}

// The card step works on the sale and its rows before the writer gets them, so the two calls
// cannot change places. Both objects belong to the caller, and what was changed in them stays
// changed when the write fails.
bool Grava_Rece01TefParcela(TIBCQuery& q, TRece01Venda& v, std::vector<TParcelaLinha>& pLinhas,
                            const std::string& pCodigoTroca)
{
    Rece01_TefParcelas(v, pLinhas, pCodigoTroca);
    return Grava_Rece01(q, v, pLinhas);
}

// ---------------------------------------------------------------- the window

namespace {

// cdsRece01 as the rules see its current row, and back.
TParcelaLinha ParcLinhaAtual(TDataSet& t)
{
    // Reads the row under the cursor and moves nothing; the caller must have placed the cursor on
    // a row.
    TParcelaLinha l;
    l.Id = t.FieldByName("Id").AsInteger();
    l.Pedido = t.FieldByName("PEDIDO").AsString();
    l.Parcela = t.FieldByName("PARCELA").AsString();
    l.Codigo = t.FieldByName("codigo").AsString();
    l.NomeTipoDoc = t.FieldByName("NOMETIPODOC").AsString();
    l.TpDoc = t.FieldByName("lkTipodocTp_Doc").AsInteger();
    // Keeps "not known" apart from 0: a null card flag is read as -1.
    l.TipoDocCartao = t.FieldByName("lkTipoDocCartao").IsNull() ? -1 : t.FieldByName("lkTipoDocCartao").AsInteger();
    l.Documento = t.FieldByName("DOCUMENTO").AsString();
    l.Valor = t.FieldByName("VALOR").AsCurrency();
    l.Vencimento = t.FieldByName("VENCIMENTO").AsDateTime();
    l.DtPagto = t.FieldByName("DTPAGTO").AsDateTime();
    l.VlPago = t.FieldByName("VLPAGO").AsCurrency();
    l.Obs = t.FieldByName("OBS").AsString();
    // A null or zero count is read as one installment, so later code can divide by it or compare
    // it without a special case.
    l.QtParcela = std::max(1, t.FieldByName("QtParcela").AsInteger());
    l.TipoTransacao = t.FieldByName("TipoTransacao").AsString();
    l.Retorno30 = t.FieldByName("Retorno30").AsString();
    l.VlDesc = t.FieldByName("Vl_Desc").AsCurrency();
    l.VlTroco = t.FieldByName("Vl_Troco").AsCurrency();
    l.DeviReal = t.FieldByName("Devi_Real").AsFloat();
    l.TefNomeAdquirente = t.FieldByName("TefNomeAdquirente").AsString();
    l.TefNomeBandeiraCartao = t.FieldByName("TefNomeBandeiraCartao").AsString();
    l.TefTipoDaTransacao = t.FieldByName("TefTipoDaTransacao").AsString();
    l.TefNumeroControle = t.FieldByName("TefNumeroControle").AsString();
    // Null counts as enabled. The grid's colouring and ParcelaPodeAlterar read the field the same
    // way, and the three must agree or a row would look locked and still accept changes.
    l.Habilitado = t.FieldByName("lkParcela_Habilitado").IsNull() || t.FieldByName("lkParcela_Habilitado").AsBoolean();
    l.CartaoId = t.FieldByName("lkParcela_CartaoId").AsInteger();
    l.TefCupomLoja = t.FieldByName("TefCupomLoja").AsString();
    return l;
}

// Fills the current row without posting it. The caller must have put the table in insert or edit
// state and must post afterwards, which is when the row rules run.
void ParcGravarLinha(TDataSet& t, const TParcelaLinha& l)
{
    t.FieldByName("Id").AsInteger(l.Id);
    t.FieldByName("PEDIDO").AsString(l.Pedido);
    t.FieldByName("PARCELA").AsString(l.Parcela);
    t.FieldByName("codigo").AsString(l.Codigo);
    t.FieldByName("NOMETIPODOC").AsString(l.NomeTipoDoc);
    t.FieldByName("lkTipodocTp_Doc").AsInteger(l.TpDoc);
    t.FieldByName("lkTipoDocCartao").AsInteger(l.TipoDocCartao);
    t.FieldByName("DOCUMENTO").AsString(l.Documento);
    t.FieldByName("VALOR").AsCurrency(l.Valor);
    t.FieldByName("VENCIMENTO").AsDateTime(l.Vencimento);
    t.FieldByName("DTPAGTO").AsDateTime(l.DtPagto);
    t.FieldByName("OBS").AsString(l.Obs);
    t.FieldByName("QtParcela").AsInteger(l.QtParcela);
    t.FieldByName("TipoTransacao").AsString(l.TipoTransacao);
    t.FieldByName("Retorno30").AsString(l.Retorno30);
    t.FieldByName("TefNomeAdquirente").AsString(l.TefNomeAdquirente);
    t.FieldByName("TefNomeBandeiraCartao").AsString(l.TefNomeBandeiraCartao);
    t.FieldByName("TefTipoDaTransacao").AsString(l.TefTipoDaTransacao);
    t.FieldByName("lkParcela_Habilitado").AsBoolean(l.Habilitado);
    t.FieldByName("lkParcela_CartaoId").AsInteger(l.CartaoId);
    t.FieldByName("TefCupomLoja").AsString(l.TefCupomLoja);
}

constexpr core::TCaixa cParcCaixa{500, 220};

} // namespace

TfrmParcelasDaVenda::TfrmParcelasDaVenda(TComponent* AOwner)
    : TForm(AOwner), vTotTipoDoc_TpDoc(vTotTipoDoc.TpDoc), vTotTipoDoc_TpDocQt(vTotTipoDoc.Qt),
      vTotTipoDoc_TpDocVl(vTotTipoDoc.Vl), vTotTipoDoc_TpDocQtTotal(vTotTipoDoc.QtTotal),
      vTotTipoDoc_TpDocVlTotal(vTotTipoDoc.VlTotal)
{
    Name("frmParcelasDaVenda");
    Caption("Contas a Receber");
    Position(poScreenCenter);
    ClientWidth(850);
    ClientHeight(343);
    KeyPreview(true);

    cdsRece01.Name("cdsRece01");
    // PARCELA is text and is compared as text by AjustaTela and Dividir, so its leading zeros
    // matter: "002" comes before "010", while a plain "2" would come after it. DOCUMENTO is wider
    // here than the six characters that BeforePost accepts.
    cdsRece01.CriarComCampos({{"PEDIDO", ftString, 20},
                              {"PARCELA", ftString, 5},
                              {"codigo", ftString, 15},
                              {"NOMETIPODOC", ftString, 30},
                              {"lkTipodocTp_Doc", ftInteger},
                              {"lkTipoDocCartao", ftInteger},
                              {"DOCUMENTO", ftString, 30},
                              {"VALOR", ftCurrency},
                              {"VENCIMENTO", ftDate},
                              {"DTPAGTO", ftDate},
                              {"VLPAGO", ftCurrency},
                              {"OBS", ftString, 35},
                              {"QtParcela", ftInteger},
                              {"TipoTransacao", ftString, 4},
                              {"Retorno30", ftString, 40},
                              {"Vl_Desc", ftCurrency},
                              {"Vl_Troco", ftCurrency},
                              {"Devi_Real", ftFloat},
                              {"TefNomeAdquirente", ftString, 40},
                              {"TefNomeBandeiraCartao", ftString, 30},
                              {"TefTipoDaTransacao", ftString, 2},
                              {"TefNumeroControle", ftString, 15},
                              {"lkParcela_Habilitado", ftBoolean},
                              {"lkParcela_CartaoId", ftInteger},
                              {"TefCupomLoja", ftString, 999},
                              {"Id", ftInteger}});
    cdsRece01.FieldByName("VALOR").DisplayFormat(",0.00;-,0.00");
    // These four hooks are the row rules, and they run for changes made by code as well as by the
    // operator. Methods that must write a field without them take BeforePost off for a moment and
    // put it back, so a new method of that kind has to do the same.
    cdsRece01.BeforePost = [this](TDataSet& d) { cdsRece01BeforePost(d); };
    cdsRece01.BeforeEdit = [this](TDataSet& d) { cdsRece01BeforeEdit(d); };
    cdsRece01.BeforeDelete = [this](TDataSet& d) { cdsRece01BeforeDelete(d); };
    cdsRece01.AfterInsert = [this](TDataSet& d) { cdsRece01AfterInsert(d); };

    Moldura.Montar(this, {.Largura = 850, .Altura = 343, .AlturaTitulo = 26, .AlturaBotoes = 38,
                          .LegendaCentralizada = false, .LarguraLegenda = 400, .DentroDaTela = true});
    TPanel* pnlForm;
    std::tie(pnlForm, pnlCaption, lblPnlCaption, PnlRodape) = Moldura.Partes();
    (void)pnlForm;
    lblPnlCaption->Caption(Caption());
    btnClose = core::Controle_NaTela<TSpeedButton>(pnlCaption, 822, 2, 24, 22);
    btnClose->Name("btnClose");
    btnClose->Caption("X");
    btnClose->Anchors(akTop | akRight);
    btnExcluir = core::Controle_NaTela<TSpeedButton>(pnlCaption, 700, 2, 110, 22);
    btnExcluir->Name("btnExcluir");
    btnExcluir->Caption("&Excluir item");
    btnExcluir->Anchors(akTop | akRight);
    // Stays hidden until AjustaTela finds the condition with several documents, where the operator
    // decides the number of rows.
    btnExcluir->Visible(false);

    auto botao = [](TWinControl* pai, const char* nome, const char* texto, int esquerda, int topo) {
        TBitBtn* b = core::Controle_NaTela<TBitBtn>(pai, esquerda, topo, 100, 30);
        b->Name(nome);
        b->Caption(texto);
        b->Anchors(akTop | akRight);
        return b;
    };
    btnSair = botao(PnlRodape, "btnSair", "&Confirmar", 744, 4);
    BtnCancelar = botao(PnlRodape, "BtnCancelar", "Ca&ncelar", 640, 4);
    btnVoltar = botao(PnlRodape, "btnVoltar", "&Voltar", 536, 4);
    // Hidden does not mean out of use: Esc runs the cancel button's handler from FormKeyDown. The
    // back button is shown by FechamentoMostrar and hidden again by FormClose.
    BtnCancelar->Visible(false);
    btnVoltar->Visible(false);

    PnlPrincipal = Moldura.CriarConteudo("PnlPrincipal");
    PnlPrincipal->ShowCaption(false);

    PnlCondicao = core::Controle_NaTela<TPanel>(PnlPrincipal, 0, 0, 850, 34);
    PnlCondicao->Name("PnlCondicao");
    PnlCondicao->Align(alTop);
    PnlCondicao->ShowCaption(false);
    TLabel* lblCond = core::Controle_NaTela<TLabel>(PnlCondicao, 6, 9, 110, 16);
    lblCond->Caption("Condição de pagto");
    CodCondicao = core::Controle_NaTela<TEdit>(PnlCondicao, 120, 5, 40, 23);
    CodCondicao->Name("CodCondicao");
    // Condition codes have two characters; CondicaoLocalizar pads a shorter entry, so "5" becomes
    // "05".
    CodCondicao->MaxLength(2);
    BtnCondicao = core::Controle_NaTela<TSpeedButton>(PnlCondicao, 162, 5, 24, 23);
    BtnCondicao->Name("BtnCondicao");
    BtnCondicao->Caption("...");
    Condicao = core::Controle_NaTela<TLabel>(PnlCondicao, 192, 9, 400, 16);
    Condicao->Name("Condicao");
    BtnMudarCondicao = botao(PnlCondicao, "BtnMudarCondicao", "&Mudar condição", 720, 2);
    BtnMudarCondicao->Width(124);
    PnlCondicao->Visible(false);

    PnlTrocarDoc = core::Controle_NaTela<TPanel>(PnlPrincipal, 0, 230, 850, 50);
    PnlTrocarDoc->Name("PnlTrocarDoc");
    PnlTrocarDoc->Align(alBottom);
    PnlTrocarDoc->ShowCaption(false);
    auto rotulo = [this](const char* t, int esquerda) {
        TLabel* l = core::Controle_NaTela<TLabel>(PnlTrocarDoc, esquerda, 2, 150, 16);
        l->Caption(t);
    };
    rotulo("Tipo de Documento", 6);
    rotulo("Adquirente", 196);
    rotulo("Bandeira do cartão", 346);
    rotulo("NSU", 496);
    rotulo("Nº Doc (Cartão)", 596);
    cbxFormaDePagto = core::Controle_NaTela<TComboBox>(PnlTrocarDoc, 6, 20, 184, 23);
    cbxFormaDePagto->Name("cbxFormaDePagto");
    cbxFormaDePagto->Style(csDropDownList);
    cbTefNomeAdquirente = core::Controle_NaTela<TComboBox>(PnlTrocarDoc, 196, 20, 144, 23);
    cbTefNomeAdquirente->Name("cbTefNomeAdquirente");
    cbTefNomeBandeiraCartao = core::Controle_NaTela<TComboBox>(PnlTrocarDoc, 346, 20, 144, 23);
    cbTefNomeBandeiraCartao->Name("cbTefNomeBandeiraCartao");
    edtNSU = core::Controle_NaTela<TEdit>(PnlTrocarDoc, 496, 20, 94, 23);
    edtNSU->Name("edtNSU");
    edtNSU->CharCase(ecUpperCase);
    edtNSU->MaxLength(10);
    edtDocumento = core::Controle_NaTela<TEdit>(PnlTrocarDoc, 596, 20, 94, 23);
    edtDocumento->Name("edtDocumento");
    edtDocumento->CharCase(ecUpperCase);
    // Holds the panel to the same six characters that BeforePost enforces. The rule is needed
    // there as well, since a number typed in the grid does not pass through this box.
    edtDocumento->MaxLength(6);
    BtnConfirma2 = botao(PnlTrocarDoc, "BtnConfirma2", "&Confirmar", 744, 14);
    BtnSalvar2 = botao(PnlTrocarDoc, "BtnSalvar2", "&Salvar", 640, 14);
    BtnSalvar2->Visible(false);
    PnlTrocarDoc->Visible(false);

    // A hidden panel used as storage. Its caption is the marker read and written by Marcador:
    // empty, or the number of the last installment that AjustaTela generated.
    Pnl_UltimaParcela2 = core::Controle_NaTela<TPanel>(PnlPrincipal, 0, 0, 10, 10);
    Pnl_UltimaParcela2->Name("Pnl_UltimaParcela2");
    Pnl_UltimaParcela2->Visible(false);

    DBGrid1 = core::Controle_NaTela<TDBGrid>(PnlPrincipal, 0, 34, 850, 196);
    DBGrid1->Name("DBGrid1");
    DBGrid1->Align(alClient);
    DBGrid1->Options(dgEditing | dgTitles | dgIndicator | dgColLines | dgRowLines | dgAlwaysShowSelection);
    const struct { const char* campo; const char* titulo; int largura; } colunas[] = {
        {"PARCELA", "Parcela", 50},          {"NOMETIPODOC", "Tipo documento", 170},
        {"TefNomeAdquirente", "Adquirente", 100}, {"TefNomeBandeiraCartao", "Bandeira do cartão", 110},
        {"Retorno30", "NSU", 80},            {"DOCUMENTO", "Nº Doc (Cartão)", 100},
        {"VALOR", "Valor", 80},              {"VENCIMENTO", "Data", 80},
        {"QtParcela", "Qt.Parc.", 55},
    };
    for (const auto& c : colunas)
        core::DBGrid_AdicionaColuna(DBGrid1, c.campo, c.titulo, c.largura, true);
    // The numbers are given by code, on deletion and on confirmation, and the lock list finds rows
    // by them, so the operator may not type them.
    core::DBGrid_ColunaEditavel(DBGrid1, "PARCELA", false, true);
    m_modelo = std::make_unique<TDataSetModel>(&cdsRece01);
    DBGrid1->Modelo(m_modelo.get());
    // Paints as consultation cells those the row does not let the operator change. It reads by row
    // number through ValorNaLinha, because moving the table's cursor while the grid paints would
    // change the selected row. The range test drops calls for lines that have no record.
    DBGrid1->OnCoresCelula = [this](TObject*, int linha, TColumn* c, TGridDrawState, TColor& fundo, TColor&) {
        if (!c || linha < 0 || linha >= cdsRece01.RecordCount())
            return;
        const int tp = cdsRece01.ValorNaLinha(linha, cdsRece01.FieldByName("lkTipodocTp_Doc").Index()).AsInteger();
        const TValor hab = cdsRece01.ValorNaLinha(linha, cdsRece01.FieldByName("lkParcela_Habilitado").Index());
        bool editavel = hab.IsNull() || hab.AsBoolean();
        const std::string campo = c->FieldName();
        if (editavel && campo == "VENCIMENTO")
            editavel = Parcela_VencimentoEditavel(tp);
        else if (editavel && (campo == "QtParcela" || campo == "TefNomeAdquirente" || campo == "TefNomeBandeiraCartao"))
            editavel = Parcela_CartaoEditavel(tp, shell::vCfg_TIPO_TEF, vCondicaoMultipla);
        if (!editavel || c->ReadOnly())
            fundo = core::CorFundoPapel("CampoConsulta");
    };

    OnShow = [this](TObject* s) { FormShow(s); };
    OnClose = [this](TObject* s, TCloseAction&) { FormClose(s); };
    OnCloseQuery = [this](TObject* s, bool& pode) { FormCloseQuery(s, pode); };
    OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { FormKeyDown(s, k, sh); };
    btnSair->OnClick = [this](TObject* s) { btnSairClick(s); };
    BtnCancelar->OnClick = [this](TObject* s) { BtnCancelarClick(s); };
    btnVoltar->OnClick = [this](TObject* s) { btnVoltarClick(s); };
    btnClose->OnClick = [this](TObject* s) { btnCloseClick(s); };
    btnExcluir->OnClick = [this](TObject* s) { btnExcluirClick(s); };
    BtnConfirma2->OnClick = [this](TObject* s) { BtnConfirma2Click(s); };
    BtnSalvar2->OnClick = [this](TObject* s) { BtnSalvar2Click(s); };
    BtnMudarCondicao->OnClick = [this](TObject* s) { BtnMudarCondicaoClick(s); };
    BtnCondicao->OnClick = [this](TObject* s) { BtnCondicaoClick(s); };
    CodCondicao->OnKeyPress = [this](TObject* s, Char& k) { CodCondicaoKeyPress(s, k); };
    CodCondicao->OnExit = [this](TObject* s) { CodCondicaoExit(s); };
    // Leaving the document box offers the default acquirer for the chosen document.
    cbxFormaDePagto->OnExit = [this](TObject*) { AdquirentePadraoPainel(); };
    // One key handler serves the grid, the boxes and the two confirm buttons. It tests the sender
    // itself, and what concerns rows and columns applies to the grid alone.
    for (TWinControl* c : std::initializer_list<TWinControl*>{DBGrid1, cbxFormaDePagto, cbTefNomeAdquirente,
                                                             cbTefNomeBandeiraCartao, edtNSU, edtDocumento,
                                                             btnSair, BtnConfirma2})
        c->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { GeralKeyDown(s, k, sh); };
    DBGrid1->OnColEnter = [this](TObject* s) { DBGrid1ColEnter(s); };
    DBGrid1->OnKeyPress = [this](TObject*, Char& k) {
        // Values of the list columns come from their lists: Space opens it, other keys are dropped; so are keys
        // on a date or count the row may not change.
        TColumn* c = DBGrid1->SelectedColumn();
        if (!c || cdsRece01.IsEmpty())
            return;
        const std::string campo = c->FieldName();
        const int tp = cdsRece01.FieldByName("lkTipodocTp_Doc").AsInteger();
        if (campo == "NOMETIPODOC" || campo == "TefNomeAdquirente" || campo == "TefNomeBandeiraCartao") {
            if (k == u' ' && !c->ReadOnly())
                DBGrid1->EditorMode(true);
            // The key is dropped even after Space has opened the list, otherwise the blank would
            // go into the cell as text.
            k = 0;
        } else if ((campo == "VENCIMENTO" && !Parcela_VencimentoEditavel(tp)) ||
                   (campo == "QtParcela" && !Parcela_CartaoEditavel(tp, shell::vCfg_TIPO_TEF, vCondicaoMultipla))) {
            k = 0;
        }
    };
    // Return in this box confirms the window as btnSair does. The key is cleared first so that the
    // edit does not handle it as well.
    edtDocumento->OnKeyPress = [this](TObject*, Char& k) {
        if (k == Char(VK_RETURN)) {
            k = 0;
            btnSairClick(edtDocumento);
        }
    };
    TotTipoDoc_Limpar();
}

TfrmParcelasDaVenda::~TfrmParcelasDaVenda()
{
    // The hooks capture this window, and the table is a member that is destroyed after this body.
    // Taking them off first keeps a late table event from calling into a half-destroyed form.
    cdsRece01.BeforePost = nullptr;
    cdsRece01.BeforeEdit = nullptr;
    cdsRece01.BeforeDelete = nullptr;
    cdsRece01.AfterInsert = nullptr;
    // The grid is released later, by the form's base class, while the model goes with the members.
    // Detaching it here keeps the grid from holding a pointer to a dead model.
    DBGrid1->Modelo(nullptr);
    // Another instance may be the current one, so the global is cleared just when it points to
    // this window.
    if (frmParcelasDaVenda == this)
        frmParcelasDaVenda = nullptr;
}

std::string TfrmParcelasDaVenda::Marcador() const { return Pnl_UltimaParcela2->Caption(); }
void TfrmParcelasDaVenda::Marcador(const std::string& m) { Pnl_UltimaParcela2->Caption(m); }

// ---------------------------------------------------------------- layout and rows

void TfrmParcelasDaVenda::ColunasDireitos(bool pResultado)
{
    // While the document panel is shown, the document and card columns are closed, because the
    // panel changes them for the unlocked rows together. Value, date and count are closed when the
    // panel is shown and pResultado is true. With the panel hidden both groups are open, whatever
    // pResultado says.
    const bool painel = PnlTrocarDoc->Visible();
    for (const char* c : {"NOMETIPODOC", "TefNomeAdquirente", "TefNomeBandeiraCartao", "Retorno30", "DOCUMENTO"})
        core::DBGrid_ColunaEditavel(DBGrid1, c, !painel, true);
    for (const char* c : {"VALOR", "VENCIMENTO", "QtParcela"})
        core::DBGrid_ColunaEditavel(DBGrid1, c, !pResultado || !painel, true);
}

// With false it empties the boxes; with true it fills them from the current row. An empty or
// closed table gives empty boxes in both cases.
void TfrmParcelasDaVenda::TrocaDocumentoCarregar(bool pDaLinha)
{
    const bool linha = pDaLinha && cdsRece01.Active() && !cdsRece01.IsEmpty();
    auto campo = [&](const char* c) { return linha ? cdsRece01.FieldByName(c).AsString() : std::string(); };
    edtDocumento->Text(campo("DOCUMENTO"));
    edtNSU->Text(campo("Retorno30"));
    for (const auto& [caixa, c] : {std::pair{cbTefNomeAdquirente, "TefNomeAdquirente"},
                                   std::pair{cbTefNomeBandeiraCartao, "TefNomeBandeiraCartao"}}) {
        const std::string v = campo(c);
        // A name missing from the list gives index -1, which leaves the box blank. The text is set
        // after the index so that an acquirer or brand saved with the sale still shows.
        caixa->ItemIndex(caixa->Items().IndexOf(v));
        caixa->Text(v);
    }
}

// Chooses which panels and columns the window offers, and makes the rows again after a change of
// condition. True tells FormShow that the rows are to stay as they are; false also covers old rows
// that could not be deleted.
bool TfrmParcelasDaVenda::AjustaTela(bool pRegerar)
{
    // The grid is hidden while its layout changes, and the local object shows it again on each of
    // the returns below.
    DBGrid1->Visible(false);
    struct Mostrar {
        TDBGrid* g;
        ~Mostrar() { g->Visible(true); }
    } mostrar{DBGrid1};
    // Payment code 99 is the condition in which the operator adds and removes rows with documents
    // of his own choice.
    vCondicaoMultipla = vCond01Pagto == 99;
    btnExcluir->Visible(vCondicaoMultipla);
    // The empty marker makes the rows be generated once: it is set right after, so a second call
    // finds it filled and leaves the rows alone. BtnMudarCondicaoClick empties it to ask for a new
    // generation.
    if (!vCondicaoMultipla && vGridPreencher && pRegerar && Marcador().empty()) {
        if (!ExcluiRece01DoPedido())
            return false;
        PreencheSemSql();
        // With three rows made, the marker becomes the number of the third. The comparison below
        // uses it to tell the last row from the earlier ones.
        Marcador(Parcela_Numero(cdsRece01.RecordCount()));
    }
    PnlCondicao->Visible(false);
    PnlTrocarDoc->Visible(false);
    PnlRodape->Visible(true);
    TrocaDocumentoCarregar(false);
    bool resultado = false;
    if (!vCondicaoMultipla) {
        const std::string parcela = cdsRece01.IsEmpty() ? std::string() : cdsRece01.FieldByName("PARCELA").AsString();
        // A text comparison. With marker "003", a cursor on "001" returns here with the panels
        // hidden and the columns open, while a cursor on "003" goes on to the condition and
        // document panels.
        if (!Marcador().empty() && parcela < Marcador() && parcela > "000") {
            ColunasDireitos(true);
            return true;
        }
        if (vDocIndice >= 0 && vDocIndice < cbxFormaDePagto->Items().Count())
            cbxFormaDePagto->ItemIndex(vDocIndice);
        TrocaDocumentoCarregar(true);
        // With a marker, the condition and document panels take the footer's place, so
        // BtnConfirma2 is the confirm button in sight.
        if (!Marcador().empty()) {
            PnlCondicao->Visible(true);
            PnlTrocarDoc->Visible(true);
            PnlRodape->Visible(false);
            BtnConfirma2->Visible(true);
            BtnSalvar2->Visible(false);
            resultado = true;
        } else {
            // Without a marker the document panel is still offered, unless a credit was granted
            // automatically; the footer's own button then confirms.
            PnlTrocarDoc->Visible(!(vConcedidoAuto > Currency()));
            BtnConfirma2->Visible(false);
        }
    }
    ColunasDireitos(resultado);
    return resultado;
}

// Prepares the lists and then the rows. RefazerSemMostrar also calls it with no window on screen,
// so what is done here cannot depend on the form being visible; that is why the focus calls ask
// CanFocus first.
void TfrmParcelasDaVenda::FormShow(TObject*)
{
    Moldura.Aplicar({btnClose, btnExcluir}, {btnSair, BtnCancelar, btnVoltar});
    CodCondicao->Text(vCodCondicao);
    Condicao->Caption(vCondicaoDescricao);
    cbxFormaDePagto->Items().Clear();
    for (const TTipoDocItem& d : vTiposDoc.Itens())
        cbxFormaDePagto->Items().Add(d.Descricao);
    if (vTiposDoc.Itens().empty() && !vTipoDocDescricao.empty()) {
        // A closing that handed no document list: the sale's own document.
        vTiposDoc = TTiposDoc({{vTipoDocCodigo, vTipoDocDescricao, vTipoDocTpDoc, TipoDoc_EhCartao(vTipoDocDescricao)}});
        cbxFormaDePagto->Items().Add(vTipoDocDescricao);
    }
    // An index handed in by the closing is kept; it is looked up by description just when it came
    // negative.
    if (vDocIndice < 0)
        vDocIndice = cbxFormaDePagto->Items().IndexOf(vTipoDocDescricao);
    // Acquirers and brands of the lookup module, in the boxes and the grid's lists.
    if (shell::DmMasterCadGerais) {
        const std::pair<TComboBox*, TVirtualTable*> listas[] = {
            {cbTefNomeAdquirente, &shell::DmMasterCadGerais->cdsAdquirente},
            {cbTefNomeBandeiraCartao, &shell::DmMasterCadGerais->cdsBandeira}};
        for (const auto& [caixa, tabela] : listas) {
            // The names are loaded once. A later showing finds the box filled and skips it, and a
            // table that was closed this time is tried again at the next showing.
            if (caixa->Items().Count() > 0 || !tabela->Active())
                continue;
            std::vector<std::string> nomes;
            for (tabela->First(); !tabela->Eof(); tabela->Next())
                nomes.push_back(tabela->FieldByName("Nome").AsString());
            for (const std::string& n : nomes)
                caixa->Items().Add(n);
            const int col = DBGrid1->Columns().IndexOf(caixa == cbTefNomeAdquirente ? "TefNomeAdquirente"
                                                                                   : "TefNomeBandeiraCartao");
            if (col >= 0)
                DBGrid1->Columns()[col]->PickList(nomes);
        }
    }
    const int colDoc = DBGrid1->Columns().IndexOf("NOMETIPODOC");
    if (colDoc >= 0)
        DBGrid1->Columns()[colDoc]->PickList(vPickListDocumentos.empty() ? vTiposDoc.Lista("")
                                                                         : vPickListDocumentos);
    // The two ways of keeping the rows: AjustaTela says they stand, or vGridPreencher is off
    // because PagamentosMostrarDeNovo shows a saved sale again. Going on would empty the table.
    if (AjustaTela(false) || !vGridPreencher) {
        AdquirentePadraoPainel();
        if (btnSair->CanFocus())
            btnSair->SetFocus();
        return;
    }
    TotTipoDoc_Limpar();
    // A caller can set BeneficioDaVenda to answer in place of the pharmacy modules.
    vBeneficio = BeneficioDaVenda ? BeneficioDaVenda() : Beneficio_DaVenda(this);
    if (vBeneficio.Programa != TProgramaBeneficio::Nenhum) {
        // The rows were emptied a few lines above, so a failed deletion leaves the window with
        // none, and the old ones stay in the database.
        if (!ExcluiRece01DoPedido())
            return;
        const TTipoDocItem* dinheiro = vTiposDoc.PrimeiroDoTipo(1);
        const TTipoDocItem* programa = vTiposDoc.PrimeiroDoTipo(Beneficio_TpDoc(vBeneficio.Programa));
        // The credit of an exchange is part of what the rows must cover: a net total of 90.00 with
        // a credit of 10.00 is split as 100.00.
        vValorVenda = vTotalLiquido + vCreditoTroca;
        for (const TParcelaGerada& g : Parcelas_DoBeneficio(vValorVenda, vBeneficio, shell::vDataHoje,
                                                            dinheiro ? dinheiro->Codigo : "",
                                                            programa ? programa->Codigo : ""))
            if (AdicionaParcela(vPedido, g.Parcela, g.Obs, g.Valor, g.Vencimento, g.Codigo) && g.Travada)
                ParcelaAtualTravar();
    } else if (shell::vLojaMod_frmEncomendas && encomendas::frmEncomendasJux && encomendas::frmEncomendasJux->bCodProd) {
        PreencheSemSql();
    } else if (shell::vLojaMod_frmEncomendas) {
        // Three outcomes for an order: a recalculation deletes the saved installments and
        // generates new ones, saved ones are otherwise loaded, and an order with none falls back
        // to generating them.
        if (vrecalcularcontareceber) {
            if (!ExcluiRece01DoPedido())
                return;
            PreencheSemSql();
        } else if (!PreencheComSlq()) {
            if (!ExcluiRece01DoPedido())
                return;
            PreencheSemSql();
        }
    } else {
        PreencheSemSql();
    }
    // The boxes were read before the rows were made again: read them from this sale's rows.
    if (!vCondicaoMultipla && cdsRece01.Active()) {
        // Adding rows left the cursor on the last one, while the boxes are to show the first.
        cdsRece01.First();
        TrocaDocumentoCarregar(true);
    }
    AdquirentePadraoPainel();
    if (btnSair->CanFocus())
        btnSair->SetFocus();
}

// No order number or no data module means there is nothing to delete, and that counts as success.
// Callers stop on false, because new rows beside undeleted old ones would charge the sale twice.
bool TfrmParcelasDaVenda::ExcluiRece01DoPedido()
{
    if (vPedido.empty() || !shell::DMMaster)
        return true;
    return Parcelas_ExcluirDoPedido(shell::DMMaster->IBCTransaction_Venda, vPedido);
}

// Generates the rows from the payment condition, with no saved installment read. It replaces what
// the table holds, so changes made by the operator are gone after it.
void TfrmParcelasDaVenda::PreencheSemSql()
{
    const bool encomendas = encomendas::frmEncomendasJux != nullptr;
    // When the order-closing screen exists, its total is handed over beside the one this window
    // received; Parcelas_Valores settles the total and the credit to use.
    const TValoresDaVenda v = Parcelas_Valores(
        vTotalLiquido, vCreditoTroca, encomendas, shell::vTipoTelaAtual == "Orcamento",
        encomendas::FrmFecharEncomendasJux ? encomendas::FrmFecharEncomendasJux->TotalLiquido->Value() : vTotalLiquido);
    vValorCredito = v.Credito;
    vValorVenda = v.Total;
    TGeracaoEntrada e;
    e.Total = v.Total;
    e.Credito = v.Credito;
    // With the orders screen open the automatic grant goes in as zero, so it makes no row of its
    // own.
    e.ConcedidoAuto = encomendas ? Currency() : vConcedidoAuto;
    e.Pagto = vCond01Pagto;
    e.Int = vCond01Int;
    e.Hoje = shell::vDataHoje;
    e.CodigoDoc = vTipoDocCodigo;
    e.CodigoTroca = vTipoDocTroca_Codigo;
    TotTipoDoc_Limpar();
    for (const TParcelaGerada& g : Parcelas_DaCondicao(e)) {
        // The lock comes after a successful add because ParcelaAtualTravar works on the current
        // row; after a refused row it would lock some other one.
        if (AdicionaParcela(vPedido, g.Parcela, g.Obs, g.Valor, g.Vencimento, g.Codigo) && g.Travada)
            ParcelaAtualTravar();
    }
    // Takes the payment list now, so that it exists even when nobody edits the rows. FormClose
    // takes it again after the edits.
    PreparaParcVenda();
    if (PnlRodape->Visible() && btnSair->CanFocus())
        btnSair->SetFocus();
}

// Loads the installments saved for the order. False means that none were found or there is no data
// module, and FormShow then generates them.
bool TfrmParcelasDaVenda::PreencheComSlq()
{
    if (!shell::DMMaster)
        return false;
    vValorVenda = vTotalLiquido + vCreditoTroca;
    const std::vector<TParcelaGravada> gravadas = Rece01_DoPedido(shell::DMMaster->executa, vPedido);
    TotTipoDoc_Limpar();
    for (const TParcelaGravada& g : gravadas) {
        // A saved date already past is moved to today, because BeforePost refuses earlier dates
        // and the row would be lost. With today the 10th, a row due on the 7th becomes the 10th
        // and one due on the 15th keeps its date. The floor takes the time of day out of the
        // comparison.
        const TDateTime venc = std::floor(g.Vencimento) < std::floor(shell::vDataHoje) ? std::floor(shell::vDataHoje)
                                                                                      : g.Vencimento;
        AdicionaParcela(vPedido, g.Parcela, "", g.Valor, venc, vTiposDoc.Codigo(g.NomeTipoDoc));
    }
    return !gravadas.empty();
}

void TfrmParcelasDaVenda::ParcelaAtualTravar()
{
    // A locked row is not the operator's to change: set without the row rules.
    auto antes = cdsRece01.BeforeEdit;
    cdsRece01.BeforeEdit = nullptr;
    cdsRece01.Edit();
    cdsRece01.FieldByName("lkParcela_Habilitado").AsBoolean(false);
    // The post rule is taken off too: the row was checked and counted when it was added, and the
    // enabled flag is the one field that changes.
    auto post = cdsRece01.BeforePost;
    cdsRece01.BeforePost = nullptr;
    cdsRece01.Post();
    cdsRece01.BeforePost = post;
    cdsRece01.BeforeEdit = antes;
}

// Adds one checked row and leaves the cursor on it. False means that the document code is unknown
// or that a row rule refused the row; in both cases the table gains nothing.
bool TfrmParcelasDaVenda::AdicionaParcela(const std::string& pPedido, const std::string& pParcela,
                                          const std::string& pObs, Currency pValor, TDateTime pVencimento,
                                          const std::string& pCodigo)
{
    const TTipoDocItem* d = vTiposDoc.PorCodigo(pCodigo);
    if (!d) {
        core::Msg_Informacao("Documento não foi encontrado para o código \"" + pCodigo + "\"!", cParcCaixa);
        return false;
    }
    // Append fires cdsRece01AfterInsert, which gives the row its Id and enables it, so those
    // fields are not set here.
    cdsRece01.Append();
    cdsRece01.FieldByName("PEDIDO").AsString(pPedido);
    cdsRece01.FieldByName("PARCELA").AsString(pParcela);
    cdsRece01.FieldByName("codigo").AsString(d->Codigo);
    cdsRece01.FieldByName("NOMETIPODOC").AsString(d->Descricao);
    cdsRece01.FieldByName("lkTipodocTp_Doc").AsInteger(d->TpDoc);
    cdsRece01.FieldByName("lkTipoDocCartao").AsInteger(d->Cartao);
    cdsRece01.FieldByName("DOCUMENTO").AsString("");
    cdsRece01.FieldByName("VALOR").AsCurrency(pValor);
    cdsRece01.FieldByName("OBS").AsString(pObs);
    cdsRece01.FieldByName("VENCIMENTO").AsDateTime(pVencimento);
    cdsRece01.FieldByName("DTPAGTO").AsDateTime(pVencimento);
    try {
        cdsRece01.Post();
    } catch (const EAbort&) {
        // Drops the refused row. Left pending, it would still be in insert state when the next row
        // is appended.
        cdsRece01.Cancel();
        return false;
    }
    return true;
}

// ---------------------------------------------------------------- row rules

void TfrmParcelasDaVenda::cdsRece01AfterInsert(TDataSet& d)
{
    // The first row that the operator starts in an empty, visible window is offered as a single
    // installment of the whole sale, due today. Code that fills rows writes its own values over
    // these.
    if (d.RecordCount() == 0 && Visible()) {
        d.FieldByName("PARCELA").AsString("001");
        d.FieldByName("VALOR").AsCurrency(vValorVenda);
        d.FieldByName("VENCIMENTO").AsDateTime(std::floor(shell::vDataHoje));
    }
    d.FieldByName("lkParcela_Habilitado").AsBoolean(true);
    d.FieldByName("lkParcela_CartaoId").AsInteger(0);
    // Gives the row an identity that survives renumbering: Dividir finds a row by Id after its
    // number is no longer a sure key.
    d.FieldByName("Id").AsInteger(vProximoId++);
}

// Tells whether the operator may change the current row. An empty table says yes, since there is
// no row to protect.
bool TfrmParcelasDaVenda::ParcelaPodeAlterar()
{
    if (cdsRece01.IsEmpty())
        return true;
    const TField& h = cdsRece01.FieldByName("lkParcela_Habilitado");
    const bool habilitado = h.IsNull() || const_cast<TField&>(h).AsBoolean();
    // Besides the lock flag, row "001" is closed while the sale has an exchange credit: with a
    // credit of 10.00 the first row is refused and "002" is decided by its own flag.
    return habilitado && !(cdsRece01.FieldByName("PARCELA").AsString() == "001" && vCreditoTroca != Currency());
}

void TfrmParcelasDaVenda::cdsRece01BeforeEdit(TDataSet& d)
{
    // Code that rewrites rows sets vAplicando or disables the controls first; the messages below
    // are meant for edits begun by the operator.
    if (vAplicando || d.ControlsDisabled())
        return;
    const int tp = d.FieldByName("lkTipodocTp_Doc").AsInteger();
    std::string msg;
    if (!Marcador().empty() && !ParcelaPodeAlterar())
        msg = PnlTrocarDoc->Visible() ? "Utilize a opçao abaixo \"Tipo de documento\"\r\npara alterar o documento!"
                                      : "Não é posssível alterar esse documento!";
    else if (tp == 8 || (vBeneficio.Programa != TProgramaBeneficio::Nenhum && tp == Beneficio_TpDoc(vBeneficio.Programa)))
        msg = "Não é posssível alterar esse documento!";
    if (msg.empty())
        return;
    core::Msg_InformacaoForm(this, msg, cParcCaixa);
    // Runs before the table enters edit state, so the Abort leaves the row unchanged and there is
    // nothing to cancel.
    Abort();
}

// Decides whether the row may go and, when it may, takes it out of the totals while its values can
// still be read.
void TfrmParcelasDaVenda::cdsRece01BeforeDelete(TDataSet& d)
{
    const std::string descr = d.FieldByName("NOMETIPODOC").AsString();
    const int tp = d.FieldByName("lkTipodocTp_Doc").AsInteger();
    std::string msg;
    // Card rows have a rule of their own, checked first: they cannot be deleted while
    // vQtCartaoPodeAlterar is off.
    if (!vQtCartaoPodeAlterar && TipoDoc_EhCartao(descr))
        msg = "Não é posssível apagar o documento '" + descr + "'!";
    else if (!Marcador().empty() && !ParcelaPodeAlterar())
        msg = "Não é posssível apagar esse documento!";
    else if (!d.ControlsDisabled() &&
             (tp == 8 || (vBeneficio.Programa == TProgramaBeneficio::Vidalink && tp == 7)))
        msg = "Não é posssível apagar esse documento!";
    if (!msg.empty()) {
        core::Msg_Informacao(msg, cParcCaixa);
        Abort();
    }
    // Placed after the refusals, so a row that stays keeps its amount and its count in the totals.
    TotTipoDoc_Somar("-", IntToStr(tp), d.FieldByName("VALOR").AsCurrency(), 1);
}

// The gate that a row passes on its way into the table. It resolves the document, fills defaults,
// refuses what cannot be accepted and changes the totals at the end, so a row stopped by one of
// the checks is not counted. A refusal is an Abort that leaves the row pending for correction, or
// to be cancelled by the caller.
void TfrmParcelasDaVenda::cdsRece01BeforePost(TDataSet& d)
{
    const std::string descr = d.FieldByName("NOMETIPODOC").AsString();
    // A row handed in with its own code (the sales screen's SAT road) keeps it when the list lacks the document.
    if (vTiposDoc.PorDescricao(descr) || d.FieldByName("codigo").AsString().empty()) {
        d.FieldByName("codigo").AsString(TipoDoc_Codigo(descr));
        d.FieldByName("lkTipodocTp_Doc").AsInteger(vTiposDoc.TpDoc(descr));
        d.FieldByName("lkTipoDocCartao").AsInteger(vTiposDoc.Cartao(descr));
    }
    const int tp = d.FieldByName("lkTipodocTp_Doc").AsInteger();
    // Must follow the lines above: the default acquirer depends on the document type they have
    // just written.
    AdquirentePadraoLinha();
    // Type 112 is accepted where TIPO_TEF is 0 and an ACBr TEF type is configured; other stations
    // refuse the row.
    if (tp == 112 && !(shell::vCfg_TIPO_TEF == 0 && shell::vCfg_ACBrTipoTEF)) {
        core::Msg_InformacaoForm(this, "Esse terminal não está habilitado para usar \"" + descr + "\"!", {400, 220});
        Abort();
    }
    // An installment is money the customer pays: a negative one would pay the rest of the sale back unseen.
    if (d.FieldByName("VALOR").AsCurrency() < Currency()) {
        core::Msg_InformacaoForm(this, "O valor da parcela não pode ser negativo!", cParcCaixa);
        Abort();
    }
    if (core::TextoTamanho(d.FieldByName("DOCUMENTO").AsString()) > 6) {
        core::Msg_Erro("O \"Nº Doc\" deve ter no máximo 6 digitos!", cParcCaixa);
        Abort();
    }
    if (d.FieldByName("QtParcela").AsInteger() < 1)
        d.FieldByName("QtParcela").AsInteger(1);
    // Three cases: a TipoTransacao with no TEF kind gets one derived from it and from the
    // installment count, a kind already there is kept, and an empty TipoTransacao clears the kind
    // so that none is left from an earlier payment.
    d.FieldByName("TefTipoDaTransacao")
        .AsString(!Trim(d.FieldByName("TipoTransacao").AsString()).empty() &&
                          Trim(d.FieldByName("TefTipoDaTransacao").AsString()).empty()
                      ? TefTipoDaTransacao_De(d.FieldByName("TipoTransacao").AsString(), d.FieldByName("QtParcela").AsInteger())
                  : Trim(d.FieldByName("TipoTransacao").AsString()).empty() ? std::string()
                                                                              : d.FieldByName("TefTipoDaTransacao").AsString());
    if (d.FieldByName("VENCIMENTO").IsNull())
        d.FieldByName("VENCIMENTO").AsDateTime(std::floor(shell::vDataHoje));
    if (std::floor(d.FieldByName("VENCIMENTO").AsDateTime()) < std::floor(shell::vDataHoje)) {
        core::Msg_InformacaoForm(this, "Não é possível lançar com data anterior ao dia de hoje!", cParcCaixa);
        // Today's date is put in the field before the Abort, so the operator finds the row
        // corrected and can post it again.
        d.FieldByName("VENCIMENTO").AsDateTime(std::floor(shell::vDataHoje));
        Abort();
    }
    // A count above one turns this row into that many rows. It happens just in a visible window,
    // and not while a division is running: its own rows are posted through this rule, and one with
    // a count above one would start another division inside the first.
    if (d.FieldByName("QtParcela").AsInteger() > 1 && Visible() && !vDividindo) {
        // The pending edit gives way to the installments, each posted through these rules again.
        Dividir(d.FieldByName("QtParcela").AsInteger());
        Abort();
    }
    // Per-document bookkeeping: the old entry out, the new one in.
    const Currency valor = d.FieldByName("VALOR").AsCurrency();
    // A row being inserted has no earlier values, so its old type and amount are taken as zero and
    // nothing is removed from the totals.
    const bool inserindo = d.State() == dsInsert;
    const int tpAntigo = inserindo ? 0 : d.ValorOriginal(d.FieldByName("lkTipodocTp_Doc").Index()).AsInteger();
    const Currency valorAntigo =
        inserindo ? Currency() : d.ValorOriginal(d.FieldByName("VALOR").Index()).AsCurrency();
    if (tp == 11) {
        // What the other rows already use of the granted credit. With type 11 totalling 90.00 and
        // this row changing from 60.00 to 80.00, 90.00 less its own 60.00 gives 30.00, and the
        // check receives 30.00 and 80.00 against the customer's limit.
        const Currency ja = vTotTipoDoc.ValorDe("11") - (!inserindo && tpAntigo == 11 ? valorAntigo : Currency());
        Currency corrigido;
        if (const auto msg = Concedido_Conferir(ja, valor, vClie01VlConcedido, corrigido)) {
            core::Msg_InformacaoForm(this, *msg, cParcCaixa);
            // The corrected amount stays in the pending row; the operator posts it or types
            // another.
            d.FieldByName("VALOR").AsCurrency(corrigido);
            Abort();
        }
    }
    // The PIX receipt stored at once, once per installment; a refusal fails the payment's write under way.
    const std::string cupom = d.FieldByName("TefCupomLoja").AsString();
    // Stands after the checks above so that a row they refuse stores no receipt. The order number
    // comes from the row when the window has none of its own.
    if (TpDoc_EhPix(tp) && !Trim(cupom).empty() && shell::DMMaster &&
        !Rece01Pix_CupomGravar(shell::DMMaster->IBCTransaction_Venda, vPedido.empty() ? d.FieldByName("PEDIDO").AsString() : vPedido,
                               d.FieldByName("PARCELA").AsString(), cupom)) {
        Abort();
    }
    if (!inserindo) {
        // A change of type moves the row between two entries: from type 1 with 50.00 to type 11
        // with 40.00 takes 50.00 and one row from "1" and adds 40.00 and one row to "11". With the
        // same type the difference is added, here -10.00, and the count stays.
        if (tpAntigo != tp) {
            TotTipoDoc_Somar("-", IntToStr(tpAntigo), valorAntigo, 1);
            TotTipoDoc_Somar("+", IntToStr(tp), valor, 1);
        } else {
            TotTipoDoc_Somar("+", IntToStr(tp), valor - valorAntigo, 0);
        }
    } else {
        TotTipoDoc_Somar("+", IntToStr(tp), valor, 1);
    }
}

// Replaces the pending row by pQt installments. It is called from inside BeforePost, which aborts
// the outer post right after, so the rows written here are the ones that stand.
void TfrmParcelasDaVenda::Dividir(int pQt)
{
    // Copied before Cancel, which throws away what the operator has just typed.
    const TParcelaLinha dividida = ParcLinhaAtual(cdsRece01);
    cdsRece01.Cancel();
    std::vector<TParcelaLinha> linhas = Linhas();
    std::stable_sort(linhas.begin(), linhas.end(),
                     [](const TParcelaLinha& a, const TParcelaLinha& b) { return a.Parcela < b.Parcela; });
    // An edited row is found by its Id and overwritten with the typed values. A row that was being
    // inserted disappeared with Cancel, so it is put back in the place its number gives it, after
    // rows with the same number.
    auto it = std::find_if(linhas.begin(), linhas.end(), [&](const TParcelaLinha& l) { return l.Id == dividida.Id; });
    if (it == linhas.end())
        it = linhas.insert(std::upper_bound(linhas.begin(), linhas.end(), dividida,
                                            [](const TParcelaLinha& a, const TParcelaLinha& b) {
                                                return a.Parcela < b.Parcela;
                                            }),
                           dividida);
    else
        *it = dividida;
    // The rows as they were last posted, without the pending edit: this is what the table goes
    // back to if a new row is refused.
    const std::vector<TParcelaLinha> antes = Linhas();
    Parcela_Dividir(linhas, size_t(it - linhas.begin()), pQt, shell::vDataHoje);
    const ParcMarca fim{vDividindo};
    const ParcControlesDesligados liga{cdsRece01};
    RegravarLinhas(linhas, antes);
}

// Writes the whole table again, all rows or none. The caller must have copied the rows first,
// because the table is emptied at once. New rows pass through BeforePost, which also builds the
// totals anew.
void TfrmParcelasDaVenda::RegravarLinhas(std::vector<TParcelaLinha>& pLinhas, const std::vector<TParcelaLinha>& pAntes)
{
    try {
        TotTipoDoc_Limpar();
        for (TParcelaLinha& l : pLinhas) {
            cdsRece01.Append();
            // Id 0 marks a row that has no identity yet. It takes the number that AfterInsert has
            // just given, and this must be read before ParcGravarLinha writes over the field.
            if (l.Id == 0)
                l.Id = cdsRece01.FieldByName("Id").AsInteger();
            ParcGravarLinha(cdsRece01, l);
            cdsRece01.Post();
        }
    } catch (...) {
        // A row refused on the way: the rows come back as they were, never half rewritten.
        if (cdsRece01.State() != dsBrowse)
            cdsRece01.Cancel();
        // The old rows go back without the rule, since a row that was valid when it was posted
        // could be refused now and the recovery would fail halfway.
        auto regra = std::move(cdsRece01.BeforePost);
        cdsRece01.BeforePost = nullptr;
        TotTipoDoc_Limpar();
        for (const TParcelaLinha& l : pAntes) {
            cdsRece01.Append();
            ParcGravarLinha(cdsRece01, l);
            cdsRece01.Post();
            // BeforePost normally keeps the totals; with it off, the restored rows are counted
            // here.
            vTotTipoDoc.Somar('+', IntToStr(l.TpDoc), l.Valor, 1);
        }
        cdsRece01.BeforePost = std::move(regra);
        // The failure goes on to the caller, so the action that wanted the new rows stops there.
        throw;
    }
}

// ---------------------------------------------------------------- totals, rows and payments

void TfrmParcelasDaVenda::TotTipoDoc_Limpar()
{
    // Clears more than its name says: the rows go together with the totals. Clearing one without
    // the other would leave amounts that match no row.
    vTotTipoDoc.Limpar();
    if (cdsRece01.Active())
        cdsRece01.EmptyDataSet();
}

void TfrmParcelasDaVenda::TotTipoDoc_Somar(const std::string& pSinal, const std::string& pTpDoc, Currency pValor,
                                           int pQt)
{
    try {
        vTotTipoDoc.Somar(pSinal.size() == 1 ? pSinal[0] : '?', pTpDoc, pValor, pQt);
    } catch (const EParcelas& e) {
        // A sum refused by the totals becomes a message and an Abort, which stops the post or the
        // deletion under way.
        core::Msg_InformacaoForm(this, e.what(), cParcCaixa);
        Abort();
    }
}

std::string TfrmParcelasDaVenda::TipoDoc_Codigo(const std::string& pTipoDoc_Descricao) const
{
    return vTiposDoc.Codigo(pTipoDoc_Descricao);
}

std::vector<std::string> TfrmParcelasDaVenda::Adquirentes() const
{
    std::vector<std::string> r;
    for (int i = 0; i < cbTefNomeAdquirente->Items().Count(); ++i)
        r.push_back(cbTefNomeAdquirente->Items()[i]);
    return r;
}

void TfrmParcelasDaVenda::AdquirentePadraoLinha()
{
    // Works on the row being posted, so the table must be in insert or edit state. The field is
    // written just when the default differs from what is there.
    TField& adquirente = cdsRece01.FieldByName("TefNomeAdquirente");
    const std::string padrao =
        Adquirente_Padrao(cdsRece01.FieldByName("lkTipodocTp_Doc").AsInteger(), adquirente.AsString(), Adquirentes());
    if (padrao != adquirente.AsString())
        adquirente.AsString(padrao);
}

void TfrmParcelasDaVenda::AdquirentePadraoPainel()
{
    const TTipoDocItem* doc =
        cbxFormaDePagto->ItemIndex() >= 0 ? vTiposDoc.PorDescricao(cbxFormaDePagto->Text()) : nullptr;
    // With no document chosen the default is empty, so the acquirer box is cleared as well.
    const std::string padrao = doc ? Adquirente_Padrao(doc->TpDoc, cbTefNomeAdquirente->Text(), Adquirentes())
                                   : std::string();
    if (padrao == cbTefNomeAdquirente->Text())
        return;
    cbTefNomeAdquirente->ItemIndex(cbTefNomeAdquirente->Items().IndexOf(padrao));
    cbTefNomeAdquirente->Text(padrao);
}

void TfrmParcelasDaVenda::TiposDeTransacaoMarcar(const std::vector<TParcelaLinha>& pLinhas)
{
    if (!cdsRece01.Active())
        return;
    // The mark lets these edits pass cdsRece01BeforeEdit, which would otherwise refuse rows such
    // as those of type 8.
    ParcMarca aplicando(vAplicando);
    ParcControlesDesligados controles(cdsRece01);
    // Only the two kind fields change: the row rules (totals, documents) are not run again.
    struct RegraGuardada {
        // Takes the hook out of the table and puts it back in the destructor, so the rules return
        // even when a post throws midway.
        TClientDataSet& t;
        std::function<void(TDataSet&)> regra;
        explicit RegraGuardada(TClientDataSet& p) : t(p), regra(std::move(p.BeforePost)) { t.BeforePost = nullptr; }
        ~RegraGuardada() { t.BeforePost = std::move(regra); }
    } guarda(cdsRece01);
    // The walk moves the cursor; the bookmark returns the operator to the row he was on.
    const int marca = cdsRece01.GetBookmark();
    for (cdsRece01.First(); !cdsRece01.Eof(); cdsRece01.Next()) {
        const std::string parcela = cdsRece01.FieldByName("PARCELA").AsString();
        const auto l = std::find_if(pLinhas.begin(), pLinhas.end(), [&](const TParcelaLinha& x) { return x.Parcela == parcela; });
        // Rows without a partner of the same number, or that already hold both values, are passed
        // over without an edit.
        if (l == pLinhas.end() || (cdsRece01.FieldByName("TefTipoDaTransacao").AsString() == l->TefTipoDaTransacao &&
                                   cdsRece01.FieldByName("TipoTransacao").AsString() == l->TipoTransacao))
            continue;
        cdsRece01.Edit();
        cdsRece01.FieldByName("TefTipoDaTransacao").AsString(l->TefTipoDaTransacao);
        cdsRece01.FieldByName("TipoTransacao").AsString(l->TipoTransacao);
        cdsRece01.Post();
    }
    if (marca >= 0)
        cdsRece01.GotoBookmark(marca);
}

// Copies the result of a payment onto the row with the same number. A closed table or an unknown
// number changes nothing. VALOR is left alone, so the totals per document remain right, and the
// cursor stays on the row found.
void TfrmParcelasDaVenda::LinhaPagamentoMarcar(const TParcelaLinha& l)
{
    if (!cdsRece01.Active() || !cdsRece01.Locate("PARCELA", TValor(l.Parcela)))
        return;
    ParcMarca aplicando(vAplicando);
    // Without this, a card payment in three installments could make BeforePost divide a row that
    // is already paid. The local object below puts the rule back on the way out.
    std::function<void(TDataSet&)> regra = std::move(cdsRece01.BeforePost);
    cdsRece01.BeforePost = nullptr;
    struct Volta {
        TClientDataSet& t;
        std::function<void(TDataSet&)>& r;
        ~Volta() { t.BeforePost = std::move(r); }
    } volta{cdsRece01, regra};
    cdsRece01.Edit();
    cdsRece01.FieldByName("QtParcela").AsInteger(std::max(1, l.QtParcela));
    cdsRece01.FieldByName("Vl_Troco").AsCurrency(l.VlTroco);
    cdsRece01.FieldByName("Vl_Desc").AsCurrency(l.VlDesc);
    cdsRece01.FieldByName("TipoTransacao").AsString(l.TipoTransacao);
    cdsRece01.FieldByName("TefTipoDaTransacao").AsString(l.TefTipoDaTransacao);
    cdsRece01.FieldByName("TefNomeAdquirente").AsString(l.TefNomeAdquirente);
    cdsRece01.FieldByName("TefNomeBandeiraCartao").AsString(l.TefNomeBandeiraCartao);
    cdsRece01.FieldByName("TefNumeroControle").AsString(l.TefNumeroControle);
    cdsRece01.FieldByName("Retorno30").AsString(l.Retorno30);
    cdsRece01.FieldByName("DOCUMENTO").AsString(l.Documento);
    cdsRece01.FieldByName("VLPAGO").AsCurrency(l.VlPago);
    cdsRece01.FieldByName("TefCupomLoja").AsString(l.TefCupomLoja);
    cdsRece01.FieldByName("lkParcela_Habilitado").AsBoolean(l.Habilitado);
    cdsRece01.FieldByName("lkParcela_CartaoId").AsInteger(l.CartaoId);
    cdsRece01.Post();
}

std::vector<TParcelaLinha> TfrmParcelasDaVenda::Linhas() const
{
    // Reading the rows needs the cursor to move, which the const method hides: the bookmark brings
    // it back, so the caller sees no change.
    TClientDataSet& t = const_cast<TClientDataSet&>(cdsRece01);
    std::vector<TParcelaLinha> l;
    if (!t.Active())
        return l;
    const int marca = t.GetBookmark();
    for (t.First(); !t.Eof(); t.Next())
        l.push_back(ParcLinhaAtual(t));
    if (marca >= 0)
        t.GotoBookmark(marca);
    return l;
}

std::vector<TFecharVendaParcela> TfrmParcelasDaVenda::Parcelas() const
{
    std::vector<TFecharVendaParcela> p;
    // Keeps the base part of each row, which is what the closing works with; the fields known to
    // this window stay behind.
    for (const TParcelaLinha& l : Linhas())
        p.push_back(l);
    return p;
}

// Counts the rows by document type and takes the list of payments. The list is a snapshot: a later
// change of the rows does not reach it until this runs again.
void TfrmParcelasDaVenda::PreparaParcVenda()
{
    vQtRece01 = 0;
    vQtRece01_TpDoc.fill(0);
    const std::vector<TParcelaLinha> linhas = Linhas();
    for (const TParcelaLinha& l : linhas) {
        ++vQtRece01;
        // A type outside the array still counts in vQtRece01 but has no slot of its own; the test
        // keeps the write inside the array.
        if (l.TpDoc >= 0 && l.TpDoc < int(vQtRece01_TpDoc.size()))
            ++vQtRece01_TpDoc[size_t(l.TpDoc)];
    }
    vRece01_Vnd = Parcelas_ParaPagamento(linhas, vCondicaoMultipla, vTipoDocTroca_Codigo);
}

void TfrmParcelasDaVenda::FechamentoPreparar(bool pRecalcular, bool pGridPreencher, Currency pTotalVlBonusPoProd01)
{
    // These must be set before the window is shown, because FormShow reads them to choose between
    // keeping, loading and generating the rows.
    vrecalcularcontareceber = pRecalcular;
    setGridPreencher(pGridPreencher);
    setTotalVlBonusPoProd01(pTotalVlBonusPoProd01);
}

bool TfrmParcelasDaVenda::PagamentosMostrarDeNovo(
    TForm* pFechamento, Currency pTotalVlBonusPoProd01,
    const std::function<bool(const std::vector<TFecharVendaParcela>&)>& pRegravar)
{
    // The second false turns the filling off, so FormShow keeps the rows of the sale already
    // saved.
    FechamentoPreparar(false, false, pTotalVlBonusPoProd01);
    {
        // The closing screen is minimised while this window is up. The inner block ends before the
        // save, so that screen is back when pRegravar runs and also when the showing throws.
        pFechamento->WindowState(wsMinimized);
        struct Volta {
            TForm* f;
            ~Volta() { f->WindowState(wsNormal); }
        } volta{pFechamento};
        core::MostraModal(pFechamento, this, true);
    }
    if (!pRegravar(Parcelas()))
        return false;
    // Taken again after the save, which can mark transaction kinds on the rows later than the list
    // that FormClose took.
    PreparaParcVenda();
    return true;
}

// Runs the opening and closing handlers without a window on screen, which is enough to make the
// rows and the payment list. The checks of FormCloseQuery and ConfirmaParcelas are not part of
// this road.
void TfrmParcelasDaVenda::RefazerSemMostrar()
{
    FormShow(this);
    FormClose(this);
}

void TfrmParcelasDaVenda::PagamentosLer(std::vector<TParcelaLinha>& pPagamentos,
                                        std::vector<TParcelaLinha>& pParcelas) const
{
    // Two different views: the payment list as last prepared, and the rows as they are now.
    pPagamentos = vRece01_Vnd;
    pParcelas = Linhas();
}

void TfrmParcelasDaVenda::PagamentoFechar(const std::string& pParcela, const std::vector<TParcelaLinha>& pLinhas)
{
    for (const TParcelaLinha& l : pLinhas)
        if (l.Parcela == pParcela)
            LinhaPagamentoMarcar(l);
    // The lock comes last, since LinhaPagamentoMarcar writes the enabled flag that the payment row
    // brought; in the other order that flag would undo it.
    BlocRece01Upd(pParcela, false);
}

bool TfrmParcelasDaVenda::FrenteSeVisivel()
{
    if (!Visible())
        return false;
    BringToFront();
    return true;
}

void TfrmParcelasDaVenda::BlocRece01Limpar()
{
    // The two lists are parallel by position and must be cleared together.
    vBlocRece01Parc.clear();
    vBlocRece01Hab.clear();
    // The empty marker lets AjustaTela generate rows again for the next sale.
    if (Pnl_UltimaParcela2)
        Marcador("");
}

void TfrmParcelasDaVenda::Entrada_Tomar(const TFecharVendaParcelasEntrada& e)
{
    // An empty table forces the recalculation even when the closing did not ask for it. The flag
    // lasts for one showing, as FormClose turns it off.
    vrecalcularcontareceber = e.Recalcular || cdsRece01.IsEmpty();
    BlocRece01Limpar();
    // Each showing of a closing fills the grid from this sale: the card road's showing again keeps the rows as
    // they were and must not leave that to the next sale.
    setGridPreencher(true);
    vPedido = e.Pedido;
    vCodClie = e.CodClie;
    vCodCondicao = e.CodCondicao;
    vTipoDocCodigo = e.TipoDocCodigo;
    vTipoDocDescricao = e.TipoDocDescricao;
    vTipoDocTpDoc = e.TipoDocTpDoc;
    vTotalLiquido = e.TotalLiquido;
    vCreditoTroca = e.CreditoTroca;
    vConcedidoAuto = e.ConcedidoAuto;
    vClie01VlConcedido = e.Clie01VlConcedido;
    vCond01Pagto = e.Cond01Pagto;
    vCond01Int = e.Cond01Int;
    vCondicaoDescricao = e.CondicaoDescricao;
    vTipoTela = e.TipoTela;
    vDocIndice = e.DocIndice;
    vTipoDocTroca_Codigo = e.TipoDocTroca_Codigo;
    vPickListDocumentos = e.PickListDocumentos;
    vTiposDoc = e.TiposDoc;
    setTotalVlBonusPoProd01(e.TotalVlBonusPoProd01);
    setQtCartaoPodeAlterar(e.QtCartaoPodeAlterar);
    setCrediarioPodeVender(e.CrediarioPodeVender);
    vCrediariolistCampoBranco = e.CrediariolistCampoBranco;
}

TFecharVendaParcelasResposta TfrmParcelasDaVenda::FechamentoMostrar(TForm* pDono,
                                                                   const TFecharVendaParcelasEntrada& pEntrada,
                                                                   bool pEncomendas)
{
    // Comes before the showing because FormShow reads the fields it fills.
    Entrada_Tomar(pEntrada);
    btnVoltar->Visible(true);
    // The global module flag is lent for one showing. When the closing is not of an order it is
    // turned off, so FormShow generates the rows instead of looking for saved ones, and the
    // destructor gives back the earlier value on each way out.
    struct Volta {
        bool v;
        ~Volta() { shell::vLojaMod_frmEncomendas = v; }
    } volta{shell::vLojaMod_frmEncomendas};
    if (!pEncomendas)
        shell::vLojaMod_frmEncomendas = false;
    TFecharVendaParcelasResposta r;
    // The window's buttons answer mrOk for confirm, mrCancel for cancel or close, and mrRetry for
    // back.
    r.Resultado = core::MostraModal(pDono, this, true);
    r.Parcelas = Parcelas();
    return r;
}

void TfrmParcelasDaVenda::BlocRece01Add(int pPosicao, const std::string& pParcela, bool pHabilitado)
{
    if (pPosicao < 1)
        return;
    // Positions start at 1 and the lists grow as needed. Position 3 on empty lists makes three
    // slots and fills the last; the first two stay enabled with no number until they are added.
    if (vBlocRece01Parc.size() < size_t(pPosicao)) {
        vBlocRece01Parc.resize(size_t(pPosicao));
        vBlocRece01Hab.resize(size_t(pPosicao), true);
    }
    vBlocRece01Parc[size_t(pPosicao) - 1] = pParcela;
    vBlocRece01Hab[size_t(pPosicao) - 1] = pHabilitado;
}

// Changes the lock in the list and in the grid's row. A number missing from the list stops it
// before the grid is touched; one missing from the grid still changes the list.
void TfrmParcelasDaVenda::BlocRece01Upd(const std::string& pParcela, bool pHabilita)
{
    const auto it = std::find_if(vBlocRece01Parc.begin(), vBlocRece01Parc.end(),
                                 [&](const std::string& p) { return SameText(p, pParcela); });
    if (it == vBlocRece01Parc.end())
        return;
    vBlocRece01Hab[size_t(it - vBlocRece01Parc.begin())] = pHabilita;
    if (!cdsRece01.Locate("PARCELA", TValor(pParcela)))
        return;
    // Lets the edit through cdsRece01BeforeEdit. BeforePost stays attached here, so the post is
    // checked as usual.
    const ParcMarca fim{vAplicando};
    cdsRece01.Edit();
    cdsRece01.FieldByName("lkParcela_Habilitado").AsBoolean(pHabilita);
    cdsRece01.Post();
}

bool TfrmParcelasDaVenda::ValidaTpDoc13List(TForm* pChamadoPeloForm)
{
    // A row still being edited is posted first, so that its document takes part in the test. A
    // refusal by the row rules aborts the check here.
    if (cdsRece01.State() != dsBrowse)
        cdsRece01.Post();
    if (vCrediarioPodeVender)
        return true;
    // Looks for type 13, store credit, when the customer may not buy on it. On a refusal the
    // cursor stays on the row that caused it.
    for (cdsRece01.First(); !cdsRece01.Eof(); cdsRece01.Next())
        if (cdsRece01.FieldByName("lkTipodocTp_Doc").AsInteger() == 13) {
            core::Msg_InformacaoForm(pChamadoPeloForm,
                                     "Não é possível vender no crediário para esse cliente:\r\n\r\n" +
                                         vCrediariolistCampoBranco + "\r\n\r\nVerifique o cadastro do cliente!",
                                     cParcCaixa);
            return false;
        }
    return true;
}

// ---------------------------------------------------------------- checks

bool TfrmParcelasDaVenda::ConfereNsuNDoc(const std::string& pParcela, const std::string& pDescricao,
                                         const std::string& pNsu, const std::string& pNDoc,
                                         const std::string& pBandeira)
{
    // Asks the rules which card data the document still lacks on this kind of screen and station.
    // True means that nothing is missing.
    const TFaltaCartao f = Cartao_Faltas({shell::vPar_FrenteDeCaixa_PosObrigatorioNsuNDoc,
                                          vTipoTela == "VendaFrenteCaixa", shell::vCfg_TIPO_TEF},
                                         vTiposDoc.PorDescricao(pDescricao), pNsu, pNDoc, pBandeira);
    if (!f.Alguma())
        return true;
    MsgNsuNDoc_Mostrar(this, pParcela, f.Bandeira, f.NDoc, f.Nsu);
    if (PnlTrocarDoc->Visible()) {
        // One box gets the focus, in the order brand, document number, NSU. With the brand and the
        // NSU both missing, the cursor goes to the brand.
        TWinControl* c = f.Bandeira ? static_cast<TWinControl*>(cbTefNomeBandeiraCartao)
                         : f.NDoc   ? static_cast<TWinControl*>(edtDocumento)
                                    : static_cast<TWinControl*>(edtNSU);
        if (c->CanFocus())
            c->SetFocus();
    }
    return false;
}

// Brings the rows to their final form: posts the pending edit, renumbers, corrects dates, writes
// the rows back and asks the customer checks. A refusal is an Abort, so callers set ModalResult
// after it and the window stays open when it throws.
void TfrmParcelasDaVenda::ConfirmaParcelas()
{
    if (cdsRece01.State() != dsBrowse)
        cdsRece01.Post();
    // Renumbered by document group, each row followed by its own identity.
    const std::vector<TParcelaLinha> antes = Linhas();
    std::vector<TParcelaLinha> linhas = Parcelas_Renumerar(antes, vTiposDoc, vTipoDocTroca_Codigo);
    const TDateTime hoje = std::floor(shell::vDataHoje);
    std::string recusa;
    for (size_t i = 0; i < linhas.size() && recusa.empty(); ++i) {
        TParcelaLinha& l = linhas[i];
        // Locked rows, such as a card already paid, are not checked again and keep their date.
        if (!l.Habilitado)
            continue;
        if (l.Vencimento == 0 || std::floor(l.Vencimento) < hoje)
            l.Vencimento = hoje;
        // Card data is asked just for documents in the list; a row with a document of its own
        // passes by.
        if (const TTipoDocItem* d = vTiposDoc.PorDescricao(l.NomeTipoDoc)) {
            (void)d;
            // The refusal is remembered, not thrown: it ends the loop, but the renumbered rows are
            // still written back before the Abort further down.
            if (!ConfereNsuNDoc(l.Parcela, l.NomeTipoDoc, l.Retorno30, l.Documento, l.TefNomeBandeiraCartao))
                recusa = "cartao";
        }
    }
    // Rows on the purchase limit fall due tomorrow at the earliest.
    const TLimiteCredito limite = Parcelas_LimiteCredito(
        linhas,
        [](const std::string& codigo) {
            if (!shell::DMMaster)
                return false;
            // The document table is opened on demand. A code that is not found, or a table that
            // does not open, counts as not using the purchase limit.
            TClientDataSet& docs = shell::DMMaster->cdsTipo_Doc;
            if (!docs.Active())
                shell::DMMaster->cdsTipo_DocAbrir();
            return docs.Active() && docs.Locate("CODIGO", TValor(codigo)) &&
                   docs.FieldByName("LIMITE_CREDITO").AsString() == "S";
        },
        shell::vDataHoje);
    // The rows back in the table in their new order, the rules run once more on each.
    {
        const ParcMarca fim{vAplicando};
        const ParcControlesDesligados liga{cdsRece01};
        // If a row is refused here, the table returns to the rows read at the start and the
        // exception ends the confirmation.
        RegravarLinhas(linhas, antes);
        cdsRece01.First();
    }
    // The counter restarts just above the highest Id in use: rows with 1, 2 and 5 make the next
    // one 6, so no two rows share an identity.
    vProximoId = 1;
    for (const TParcelaLinha& l : linhas)
        vProximoId = std::max(vProximoId, l.Id + 1);
    if (!recusa.empty())
        Abort();
    // Returned documents of the customer stop the confirmation.
    if (shell::DMMaster && !Trim(vCodClie).empty())
        for (const TParcelaLinha& l : linhas)
            if (shell::DMMaster->ClienteComChequeDevolvido(this, shell::DMMaster->Consulta, l.Codigo, vCodClie, false)) {
                if (DBGrid1->CanFocus())
                    DBGrid1->SetFocus();
                Abort();
            }
    if (limite.Total > Currency() && shell::DMMaster) {
        bool passou = false;
        // By month, the amounts are tested one month at a time and the questions stop at the first
        // month over the limit. Otherwise the sum of the limit rows is tested once.
        if (shell::vPar_Clie01_LimitePorMes) {
            for (const TLimiteMes& m : limite.Meses)
                if (!passou)
                    passou = shell::DMMaster->ClienteUltraPassouLimite_Parcela(this, shell::DMMaster->Consulta, m.Valor,
                                                                              limite.Codigo, vCodClie, m.Inicio);
        } else {
            passou = shell::DMMaster->ClienteUltraPassouLimite2(this, shell::DMMaster->Consulta, limite.Total,
                                                               limite.Codigo, vCodClie, true);
        }
        if (passou) {
            if (DBGrid1->CanFocus())
                DBGrid1->SetFocus();
            Abort();
        }
    }
    // The lock list is built again because renumbering made its old numbers wrong. It is reached
    // when nothing above refused the rows.
    vBlocRece01Parc.clear();
    vBlocRece01Hab.clear();
    for (size_t i = 0; i < linhas.size(); ++i)
        BlocRece01Add(int(i) + 1, linhas[i].Parcela, linhas[i].Habilitado);
}

bool TfrmParcelasDaVenda::VerificaRece01()
{
    // The rows must cover the net total plus the exchange credit, the same base used to generate
    // them: 90.00 and 10.00 are checked as 100.00.
    const auto msg = Parcelas_Verificar(Linhas(), {vTotalLiquido + vCreditoTroca, shell::vCfg_Dia_Parcela,
                                                  vCondicaoMultipla});
    if (!msg)
        return true;
    core::Msg_InformacaoForm(this, *msg, cParcCaixa);
    return false;
}

void TfrmParcelasDaVenda::FormCloseQuery(TObject*, bool& CanClose)
{
    // ModalResult is not looked at, so a cancel or a return meets the same check as a
    // confirmation.
    if (!VerificaRece01()) {
        CanClose = false;
        return;
    }
    // The second check, on the homologation rules, applies when the TEF hook answers true.
    if (!vendas::Ganchos_TefHomologado())
        return;
    if (const auto msg = Parcelas_Homologacao(Linhas())) {
        core::Msg_Erro(*msg, cParcCaixa);
        CanClose = false;
    }
}

void TfrmParcelasDaVenda::FormClose(TObject*)
{
    // A request to recalculate serves one showing; left on, the next showing would delete saved
    // installments.
    vrecalcularcontareceber = false;
    PreparaParcVenda();
    btnVoltar->Visible(false);
}

// ---------------------------------------------------------------- document panel and leaving

bool TfrmParcelasDaVenda::TrocaDocumentoAplica()
{
    // Gives the document chosen in the panel to the unlocked rows. False means that no valid
    // document is selected; missing card data or a refused row ends in an Abort instead.
    const TTipoDocItem* d = vTiposDoc.PorDescricao(cbxFormaDePagto->Text());
    if (!d) {
        core::Msg_InformacaoForm(this, "Não foi selecionado um documento válido!", cParcCaixa);
        if (cbxFormaDePagto->CanFocus())
            cbxFormaDePagto->SetFocus();
        return false;
    }
    // ConfereNsuNDoc has shown what is missing and set the focus, so the click ends here in
    // silence.
    if (!ConfereNsuNDoc("", d->Descricao, edtNSU->Text(), edtDocumento->Text(), cbTefNomeBandeiraCartao->Text()))
        Abort();
    const ParcMarca fim{vAplicando};
    // The untouched copy is what RegravarLinhas returns to if one of the changed rows is refused.
    const std::vector<TParcelaLinha> antes = Linhas();
    std::vector<TParcelaLinha> linhas = antes;
    // A document without card data takes none of the boxes, nor keeps the card data the rows had.
    const bool cartao = TipoDoc_LevaDadosDeCartao(*d);
    auto caixa = [&](const std::string& v) { return cartao ? v : std::string(); };
    for (TParcelaLinha& l : linhas) {
        // a locked row (a card already paid, the granted credit, the program's share) keeps its document
        if (!l.Habilitado)
            continue;
        l.NomeTipoDoc = d->Descricao;
        l.Codigo = d->Codigo;
        l.TpDoc = d->TpDoc;
        l.TefNomeAdquirente = caixa(cbTefNomeAdquirente->Text());
        l.TefNomeBandeiraCartao = caixa(cbTefNomeBandeiraCartao->Text());
        l.Documento = caixa(edtDocumento->Text());
        l.Retorno30 = caixa(edtNSU->Text());
    }
    RegravarLinhas(linhas, antes);
    // Remembered after the rows were accepted, so AjustaTela selects the same document when it
    // lays out the window again.
    vDocIndice = cbxFormaDePagto->ItemIndex();
    return true;
}

void TfrmParcelasDaVenda::btnSairClick(TObject*)
{
    // Stops a second click while messages or database checks are running. The local object enables
    // the button on each return and when an Abort passes.
    btnSair->Enabled(false);
    struct Liga {
        TBitBtn* b;
        ~Liga() { b->Enabled(true); }
    } liga{btnSair};
    if (PnlTrocarDoc->Visible()) {
        TFecharVendaDocumentoChecagem c;
        c.Descricao = cbxFormaDePagto->Text();
        c.TpDoc = vTiposDoc.TpDoc(c.Descricao);
        c.TipoTef = shell::vCfg_TIPO_TEF;
        c.ACBrTipoTEF = shell::vCfg_ACBrTipoTEF;
        // A temporary condition is filled with the two fields needed for fPagtoTipo, which gives
        // the payment kind that the document check asks for.
        cadastros::TCond01 cond;
        cond.fPagto = vCond01Pagto;
        cond.fInt = vCond01Int;
        c.PagtoTipo = cond.fPagtoTipo();
        const TFecharVendaAviso a = Confirmar_Documento(c);
        if (!a.Texto.empty()) {
            core::Msg_InformacaoForm(this, a.Texto, a.Caixa);
            if (cbxFormaDePagto->CanFocus())
                cbxFormaDePagto->SetFocus();
            return;
        }
    }
    if (!ValidaTpDoc13List(this))
        return;
    if (PnlTrocarDoc->Visible() && !TrocaDocumentoAplica())
        return;
    // Can abort; ModalResult comes after it, so the window closes as confirmed just when the rows
    // passed.
    ConfirmaParcelas();
    ModalResult(mrOk);
}

void TfrmParcelasDaVenda::BtnConfirma2Click(TObject* s)
{
    if (ValidaTpDoc13List(this) && TrocaDocumentoAplica())
        btnSairClick(s);
}

void TfrmParcelasDaVenda::BtnSalvar2Click(TObject*)
{
    TrocaDocumentoAplica();
}

void TfrmParcelasDaVenda::BtnCancelarClick(TObject*)
{
    // Cancelling also renumbers and checks the rows, so a refused row keeps the window open here
    // as it does on confirming.
    ConfirmaParcelas();
    ModalResult(mrCancel);
}

void TfrmParcelasDaVenda::btnVoltarClick(TObject*)
{
    // Goes back without ConfirmaParcelas, so the rows are neither renumbered nor checked against
    // the customer's limit on this way out.
    ModalResult(mrRetry);
}

void TfrmParcelasDaVenda::btnCloseClick(TObject*)
{
    // For these company profiles, closing by the title button applies the panel's document as a
    // confirmation would, and stays in the window when that fails. The others go straight to the
    // cancel steps.
    if (shell::Empresa_PerfilEntre({"KZQ", "ZQK", "QOJ", "KXZ", "YUX", "YIQ", "YQZ"}) &&
        !(ValidaTpDoc13List(this) && (!PnlTrocarDoc->Visible() || TrocaDocumentoAplica())))
        return;
    ConfirmaParcelas();
    ModalResult(mrCancel);
}

void TfrmParcelasDaVenda::FormKeyDown(TObject*, Word& Key, TShiftState)
{
    if (Key != VK_ESCAPE)
        return;
    Key = 0;
    // An edit in progress is posted, not dropped; if the row rules refuse it, Esc goes no further.
    if (cdsRece01.State() != dsBrowse)
        cdsRece01.Post();
    BtnCancelarClick(BtnCancelar);  // even while it is hidden
}

void TfrmParcelasDaVenda::GeralKeyDown(TObject* Sender, Word& Key, TShiftState Shift)
{
    // For this profile F10 confirms with whichever confirm button is in use, the panel's or the
    // footer's.
    if (Key == VK_F10 && shell::Empresa_Perfil("WQY")) {
        Key = 0;
        if (PnlTrocarDoc->Visible() && BtnConfirma2->Visible())
            BtnConfirma2Click(BtnConfirma2);
        else if (PnlRodape->Visible())
            btnSairClick(btnSair);
        return;
    }
    if (Sender != DBGrid1)
        return;
    TColumn* coluna = DBGrid1->SelectedColumn();
    const std::string campo = coluna ? coluna->FieldName() : std::string();
    // The Abort keeps the grid from deleting the row, or from clearing its document, after this
    // handler.
    if (Key == VK_DELETE && (Shift.Contains(ssCtrl) || campo == "NOMETIPODOC")) {
        Key = 0;  // rows go only with "&Excluir item"
        Abort();
    }
    // On the last row these keys would make a database grid append an empty row, so they are
    // swallowed here.
    const bool ultimaLinha = cdsRece01.RecNo() >= cdsRece01.RecordCount() || cdsRece01.State() == dsInsert;
    if (ultimaLinha && (Key == VK_TAB || Key == VK_RIGHT || Key == VK_DOWN)) {
        const bool tab = Key == VK_TAB;
        Key = 0;
        // Past the last row Tab goes on to the box that changes the rows' document, when it is shown.
        if (tab && Shift.Empty() && PnlTrocarDoc->Visible() && cbxFormaDePagto->CanFocus() && cdsRece01.State() != dsInsert)
            cbxFormaDePagto->SetFocus();
        return;
    }
    if (Key != VK_RETURN)
        return;
    const int tp = cdsRece01.FieldByName("lkTipodocTp_Doc").AsInteger();
    const bool data = Parcela_VencimentoEditavel(tp), qt = Parcela_CartaoEditavel(tp, shell::vCfg_TIPO_TEF, vCondicaoMultipla);
    // The column where Return finishes a row depends on its document: the count when it can be
    // changed, else the date when that can be changed, else the value.
    const std::string ultimaColuna = qt ? "QtParcela" : data ? "VENCIMENTO" : "VALOR";
    Key = 0;
    if (campo != ultimaColuna) {
        // On to the next editable column; past the row's last, the next row's document.
        if (!core::DBGrid_ProximaColunaEditavel(DBGrid1)) {
            if (cdsRece01.State() != dsBrowse)
                cdsRece01.Post();
            if (cdsRece01.RecNo() < cdsRece01.RecordCount())
                cdsRece01.Next();
            core::DBGrid_SelecionaColuna(DBGrid1, "NOMETIPODOC");
        }
        return;
    }
    if (cdsRece01.State() != dsBrowse)
        cdsRece01.Post();
    if (vCondicaoMultipla) {
        // With several documents, Return on the last column offers a row for what is still open.
        // With a sale of 100.00, no credit and 60.00 returned by CalculaSobra, the new row comes
        // with 40.00. At zero or below no row is added.
        const Currency resto = vValorVenda + vValorCredito - CalculaSobra(Linhas());
        if (resto > Currency()) {
            const TTipoDocItem* dinheiro = vTiposDoc.PrimeiroDoTipo(1);
            // Counted before Append, so the new row takes the next number: with two rows present
            // it is the third.
            const int n = cdsRece01.RecordCount();
            cdsRece01.Append();
            cdsRece01.FieldByName("PEDIDO").AsString(vPedido);
            cdsRece01.FieldByName("NOMETIPODOC").AsString(dinheiro ? dinheiro->Descricao : "");
            cdsRece01.FieldByName("VALOR").AsCurrency(resto);
            cdsRece01.FieldByName("VENCIMENTO").AsDateTime(std::floor(shell::vDataHoje));
            cdsRece01.FieldByName("DTPAGTO").AsDateTime(std::floor(shell::vDataHoje));
            cdsRece01.FieldByName("PARCELA").AsString(Parcela_Numero(n + 1));
            cdsRece01.Post();
            core::DBGrid_SelecionaColuna(DBGrid1, "NOMETIPODOC");
            return;
        }
    }
    if (cdsRece01.RecNo() < cdsRece01.RecordCount())
        cdsRece01.Next();
    core::DBGrid_SelecionaColuna(DBGrid1, "NOMETIPODOC");
}

void TfrmParcelasDaVenda::btnExcluirClick(TObject*)
{
    if (cdsRece01.IsEmpty())
        return;
    const int pos = cdsRece01.RecNo();
    // Posts the pending edit so that the deletion works on a stored row.
    if (cdsRece01.State() != dsBrowse)
        cdsRece01.Post();
    const ParcControlesDesligados liga{cdsRece01};
    // cdsRece01BeforeDelete can refuse with an Abort; nothing has been renumbered by then, and the
    // local object enables the controls again.
    cdsRece01.Delete();
    const std::vector<TParcelaLinha> antes = Linhas();
    std::vector<TParcelaLinha> linhas = antes;
    for (size_t i = 0; i < linhas.size(); ++i) {
        // Closes the gap: after "002" of three rows is deleted, the old "003" becomes the second.
        linhas[i].Parcela = Parcela_Numero(int(i + 1));
    }
    const ParcMarca fim{vAplicando};
    RegravarLinhas(linhas, antes);
    // The cursor returns to the same position, or to the new last row: after deleting the third of
    // three, min(3, 2) selects the second.
    if (!cdsRece01.IsEmpty())
        cdsRece01.RecNo(std::min(pos, cdsRece01.RecordCount()));
    if (DBGrid1->CanFocus())
        DBGrid1->SetFocus();
    core::DBGrid_SelecionaColuna(DBGrid1, "VENCIMENTO");
}

void TfrmParcelasDaVenda::CarregaDocumentos(const std::string& pAtual)
{
    if (vQtCartaoPodeAlterar)
        return;  // the lists stay as the closing filled them
    const std::vector<std::string> lista = vTiposDoc.Lista(pAtual);
    // The list goes to the control in use, the panel's box when it has the focus and the grid's
    // column otherwise.
    if (cbxFormaDePagto->Focused()) {
        // Clearing the items loses the selection, so the chosen text is kept and looked up in the
        // new list; if it is not there, the box is left with no selection.
        const std::string escolhido = cbxFormaDePagto->Text();
        cbxFormaDePagto->Items().Clear();
        for (const std::string& d : lista)
            cbxFormaDePagto->Items().Add(d);
        cbxFormaDePagto->ItemIndex(cbxFormaDePagto->Items().IndexOf(escolhido));
    } else {
        const int col = DBGrid1->Columns().IndexOf("NOMETIPODOC");
        if (col >= 0)
            DBGrid1->Columns()[col]->PickList(lista);
    }
}

void TfrmParcelasDaVenda::DBGrid1ColEnter(TObject*)
{
    TColumn* c = DBGrid1->SelectedColumn();
    if (!c || cdsRece01.IsEmpty())
        return;
    const std::string campo = c->FieldName();
    const int atual = DBGrid1->SelectedIndex();
    if (campo == "NOMETIPODOC") {
        // The list can depend on the document that the row already has, so it is loaded again on
        // entering the column.
        CarregaDocumentos(cdsRece01.FieldByName("NOMETIPODOC").AsString());
    } else if (campo == "TefNomeAdquirente" || campo == "TefNomeBandeiraCartao") {
        const int tp = cdsRece01.FieldByName("lkTipodocTp_Doc").AsInteger();
        if (!Parcela_CartaoEditavel(tp, shell::vCfg_TIPO_TEF, vCondicaoMultipla)) {
            // Not the row's to type: on to the side the operator was moving to.
            const bool direita = vDbGrid1_FieldIndexAnterior < 0 || vDbGrid1_FieldIndexAnterior < atual;
            if (!(direita ? core::DBGrid_ProximaColunaEditavel(DBGrid1) : core::DBGrid_ColunaEditavelAnterior(DBGrid1)))
                core::DBGrid_SelecionaPrimeiraColuna(DBGrid1);
        }
    }
    vDbGrid1_FieldIndexAnterior = atual;
}

// ---------------------------------------------------------------- condition

void TfrmParcelasDaVenda::CodCondicaoKeyPress(TObject*, Char& Key)
{
    // Letters are dropped because condition codes are typed as digits; digits and control keys
    // pass.
    if ((Key >= u'A' && Key <= u'Z') || (Key >= u'a' && Key <= u'z')) {
        Key = 0;
        return;
    }
    if (Key != Char(VK_RETURN))
        return;
    Key = 0;
    // Return on an empty box opens the search instead of reporting a code not found.
    if (Trim(CodCondicao->Text()).empty()) {
        BtnCondicaoClick(BtnCondicao);
        return;
    }
    if (!CondicaoLocalizar())
        return;
    BtnMudarCondicaoClick(BtnMudarCondicao);
    if (DBGrid1->CanFocus())
        DBGrid1->SetFocus();
}

// Reads the typed condition and makes it current for the window. It does not touch the rows:
// BtnMudarCondicaoClick generates them from the values set here. A code not found clears the box
// and changes none of the current condition.
bool TfrmParcelasDaVenda::CondicaoLocalizar()
{
    cadastros::TCond01 cond;
    std::string codigo = Trim(CodCondicao->Text());
    // Pads to two characters: "5" is read as "05". The size test also keeps the unsigned
    // subtraction from wrapping on longer text.
    if (codigo.size() < 2)
        codigo = std::string(2 - codigo.size(), '0') + codigo;
    // The code reaches the database only as a bound value.
    if (!shell::DMMaster || !Condicao_Ler(*shell::DMMaster, "001", codigo, cond)) {
        Condicao->Caption("");
        core::Msg_InformacaoForm(this, "Código não encontrado !", cParcCaixa);
        CodCondicao->Text("");
        if (CodCondicao->CanFocus())
            CodCondicao->SetFocus();
        return false;
    }
    CodCondicao->Text(codigo);
    Condicao->Caption(cond.fDescr);
    // A global of the session, so the maximum discount changes as soon as the condition is found,
    // before the rows are generated.
    shell::vCond01_PercDescontoMax = core::FormataPelasCasas(cond.fPrimeira);
    vCond01Pagto = cond.fPagto;
    vCond01Int = cond.fInt;
    return true;
}

void TfrmParcelasDaVenda::CodCondicaoExit(TObject*)
{
    // Leaving the box empty just clears the description; the condition in use stays.
    if (Trim(CodCondicao->Text()).empty()) {
        Condicao->Caption("");
        return;
    }
    if (CondicaoLocalizar() && DBGrid1->Visible() && DBGrid1->CanFocus())
        DBGrid1->SetFocus();
}

void TfrmParcelasDaVenda::BtnCondicaoClick(TObject*)
{
    if (!shell::DMMaster || !shell::DMMaster->cdsCond01Abrir("001", "", true, ""))
        return;
    core::Form_CriarSeNil(cadastros::frmPesquisaGeral, 3);
    cadastros::TfrmPesquisaGeral& p = *cadastros::frmPesquisaGeral;
    p.Caption("Pesquisa de Condição de Pagto");
    TClientDataSet& conds = shell::DMMaster->cdsCOND01;
    p.Pesquisa(&conds, "CONDICAO", "DESCR");
    // The choice fills the box, the description and the maximum discount. The payment code used to
    // generate rows is not set here; it changes when the code is looked up or the change is
    // confirmed.
    if (core::MostraModal(this, &p, false) == mrOk && !conds.IsEmpty()) {
        CodCondicao->Text(conds.FieldByName("CONDICAO").AsString());
        Condicao->Caption(conds.FieldByName("DESCR").AsString());
        shell::vCond01_PercDescontoMax = conds.FieldByName("PRIMEIRA").AsString();
    }
    if (CodCondicao->CanFocus())
        CodCondicao->SetFocus();
}

// Applies the condition in the box: reads it, makes the rows again and records it on the order. An
// unknown code keeps the current condition, and the layout is still made again.
void TfrmParcelasDaVenda::BtnMudarCondicaoClick(TObject*)
{
    const bool preencher = vGridPreencher, cartao = vQtCartaoPodeAlterar;
    // Both flags are forced on for this method, so that AjustaTela may generate rows and card rows
    // may be changed. The local object brings back the earlier values, also when a refused row
    // aborts.
    vGridPreencher = vQtCartaoPodeAlterar = true;
    struct Volta {
        TfrmParcelasDaVenda& f;
        bool p, c;
        ~Volta() { f.vGridPreencher = p; f.vQtCartaoPodeAlterar = c; }
    } volta{*this, preencher, cartao};
    cadastros::TCond01 cond;
    const std::string codigo = Trim(CodCondicao->Text());
    const bool achou = shell::DMMaster && Condicao_Ler(*shell::DMMaster, "001", codigo, cond);
    if (achou) {
        // A marker equal to the number of rows shows that they came from an earlier change of
        // condition. With three rows and the third's number as marker it is emptied, so AjustaTela
        // generates them for the new condition.
        if (Marcador() == Parcela_Numero(cdsRece01.RecordCount()))
            Marcador("");
        vCodCondicao = codigo;
        vCondicaoDescricao = cond.fDescr;
        vCond01Pagto = cond.fPagto;
        vCond01Int = cond.fInt;
        // Optional hook that tells the owner the new code and description before the rows change.
        if (AoMudarCondicao)
            AoMudarCondicao(codigo, cond.fDescr);
        // Only the order's condition of a condition found; stored by the closing's save, never committed here.
        if (!vPedido.empty())
            Pedi01_CondicaoGravar(shell::DMMaster->IBCTransaction_Venda, vPedido, codigo);
    }
    AjustaTela(true);
}

} // namespace fechamento
