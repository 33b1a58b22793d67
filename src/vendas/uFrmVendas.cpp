// uFrmVendas.cpp
#include "vendas/uFrmVendas.h"
#include "cadastros/uDmMasterProd01Qtda01.h"
#include "core/bibliotecaControles.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaDBFireDAC.h"
#include "core/bibliotecaDBGrid.h"
#include "core/bibliotecaData.h"
#include "core/bibliotecaForms.h"
#include "core/bibliotecaLayout.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaNumeros.h"
#include "core/bibliotecaTexto.h"
#include "core/uBibliotecaImagens.h"
#include "core/uFrmMensagens.h"
#include "farmacia/uDmEPharmaWeb.h"
#include "farmacia/uDmFuncional.h"
#include "farmacia/uDmTrnCentre.h"
#include "farmacia/uDmVidaLink.h"
#include "farmacia/uFrmQtda01Lote.h"
#include "fidelidade/WebServECommerce.h"
#include "fiscal/FuncoesImpressoraFiscal.h"
#include "fiscal/bibliotecaEcf.h"
#include "fiscal/bibliotecaPafEcf.h"
#include "fiscal/uDmEcf.h"
#include "estado/ConfiguracaoEstacao.h"
#include "nfe/uNFContigencia.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/vcl/Dialogs.h"
#include "plataforma/vcl/Ocupado.h"
#include "plataforma/vcl/Teclas.h"
#include "shell/uAcessoModulo.h"
#include "shell/uDMMaster.h"
#include "shell/uDmPedido.h"
#include "shell/uEmpresaPerfil.h"
#include "shell/uLojaParametros.h"
#include "shell/uParametros.h"
#include "shell/uRegistro.h"
#include "shell/uSessao.h"
#include "vendas/GanchosVendas.h"
#include "vendas/uArqAutoSave.h"
#include "vendas/uReimprimeOrcamento.h"
#include "vendas/uFrmVendasCupomFiscalEcf.h"
#include "vendas/uFrmVendasCancelamento.h"
#include "vendas/uFrmVendasReimpressao.h"
#include "vendas/ufrmExcluirItemDoCupom.h"
#include "vendas/uFrmVendas_Balanca.h"
#include "vendas/uFrmVendas_F5Pedido.h"
#include "shell/uFrmCadastroDeSenhaDeNivelPersonalizado.h"
#include "shell/uFrmSenhaNivel2.h"
#include "shell/uConfiguracaoEstacao.h"
#include "vendas/ufrmOrcamentosAbertos.h"
#include "cadastros/uPesquisaEncomendas.h"
#include "cadastros/ufrmPesquisaDeVendas.h"
#include "fidelidade/uFrmVendasFidelidade.h"
#include "fidelidade/uFrmVendas_Clie01PromoCart.h"
#include "nfe/ufrmPedidosDeVenda_NFe_Integracao.h"
#include "vendas/uVendasOperador.h"
#include "vendas/uVendasPedidoCarregar.h"
#include "vendas/uFrmVendas_Conf.h"
#include <QImage>
#include <algorithm>
#include <exception>

namespace vendas {

// Runs the till screen: a typed or scanned code becomes a priced coupon line, and the finished
// sale goes to the closing functions held by VendasFechamento. A scan travels from
// edProdutoKeyPress through PesquisarProduto and AdicionaItem to CupomFiscal_AddListView, where
// loaded orders, the recovery file and benefit-program imports join the same path. The rows live
// in Cupom; the visible list and the recovery file are brought up to date from its changes.
// Produto, Quantidade, pF5Press and pF6Press carry the state of one entry between these methods,
// so the order of the steps matters. Inicializar has to run between two sales, because it clears
// what they would otherwise share.
TfrmVendas* frmVendas = nullptr;
std::string vOrcamentoAbertoObs;
// Holds one amount per row of cdsCOND01. FormShow gives it its length right after filling that
// table, while SetarVetor only zeroes the amounts already there, so reloading the payment
// conditions anywhere else means resizing this vector too.
std::vector<Currency> vVetorCondicoes;

using cadastros::TMovi01_DescontoTipo;
using estado::estacao;

namespace {

// The unit's short text from the product-unit list; "KG" or "UN" when the list lacks it.
std::string UnidadeTexto(const std::string& pUn)
{
    // Three things can send the lookup to the fallback: no product module, a closed unit table or
    // a unit it does not hold. The lookup comes last in the condition because the next line reads
    // the row it stopped at. A missing "CX" therefore shows as "UN".
    cadastros::TDmMasterProd01Qtda01* dm = cadastros::DmMasterProd01Qtda01;
    if (dm && dm->CdsProd01_UN.Active() && dm->LocalizaCdsPROD01_UnPorUN(pUn))
        return dm->CdsProd01_UN.FieldByName("DESCR_ABREV").AsString();
    return pUn == "KG" ? "KG" : "UN";
}

// The day tested is the program's own date, the same one used to read orders and to fill the
// product filter, so one sale is priced by one date throughout.
bool DiaNaPromocao(TDateTime pIni, TDateTime pFim) { return Vendas_DiaEntre(shell::vDataHoje, pIni, pFim); }

// Drops the sign so that callers can impose their own. A return uses -Modulo(q), which gives -3
// for both 3 and -3, so negating a quantity twice by accident cannot turn a return back into a
// sale.
Currency Modulo(Currency q) { return q < Currency() ? -q : q; }

} // namespace

// The six table members are initialised from Tabelas, and C++ initialises members in the order the
// class declares them, so Tabelas has to stay declared before them. The body then builds the
// controls, links them, creates the in-memory tables and gives PreVenda its functions, and only at
// the end runs FormCreate.
TfrmVendas::TfrmVendas(TComponent* AOwner)
    : TForm(AOwner), cdsMovi01(Tabelas.cdsMovi01), cdsProd01NP(Tabelas.cdsProd01NP),
      CdsProd01PromoTmp(Tabelas.CdsProd01PromoTmp), cdsProd01_Promo(Tabelas.cdsProd01_Promo),
      cdsProd01_PromoDesc(Tabelas.cdsProd01_PromoDesc), cdsPedi01Sel(Tabelas.cdsPedi01Sel)
{
    Name("frmVendas");
    Caption("Frente de Caixa");
    Position(poScreenCenter);
    KeyPreview(true);
    OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { FormKeyDown(s, k, sh); };
    ClientWidth(1360);
    ClientHeight(588);
    // The controls must exist before ControlesLigar, which dereferences their pointers to attach
    // the handlers, and before the grids below receive their models.
    Montar(this);
    ControlesLigar();

    cdsPagto.CriarComCampos({{"Descricao", ftString, 50}, {"promocao", ftString, 2}, {"parcela", ftString, 500}});
    cdsCOND01.CriarComCampos(
        {{"pagto", ftInteger}, {"PERCENTUAL", ftFloat}, {"PROMOCAO", ftString, 20}, {"DESCR", ftString, 20}});
    cdsProd01Foto.CriarComCampos({{"CodProd", ftString, 5}, {"Foto", ftBlob}});
    CupomTabelas_CriarPedi01(cdsCupomPedi01);
    CupomTabelas_CriarMovi01(cdsCupomMovi01);
    CupomTabelas_CriarRece01(cdsCupomRece01);
    CupomTabelas_CriarRece01CplTEF(cdsCupomRece01CplTEF);
    CupomTabelas_CriarTmpMovi01(CdsTmpMovi01);

    m_modeloPagto = std::make_unique<TDataSetModel>(&cdsPagto);
    DBGrid1->Modelo(m_modeloPagto.get());
    m_modeloPedi01Sel = std::make_unique<TDataSetModel>(&cdsPedi01Sel);
    DBGrdEncomendaAgrupar->Modelo(m_modeloPedi01Sel.get());
    // Runs before a row of cdsPedi01Sel is posted, so the code that edits an order row does not
    // have to call the calculation itself.
    cdsPedi01Sel.BeforePost = [](TDataSet& d) { Pedi01Sel_ValorLiguidoCalcular(d); };

    // This is the link from the coupon's data to what depends on it. Methods below change Cupom
    // and leave redrawing the rows and updating the recovery file to CupomMostrar. The function
    // captures this form, which is why the destructor takes it away again.
    Cupom.AoMudar = [this] { CupomMostrar(); };

    // PreVenda reaches the screen through the functions set from here on. They capture this form
    // and read the controls when called, so PreVenda sees the current label, price table and field
    // and not a copy made at construction.
    PreVenda.LblAmbiente = [this] { return LblAmbiente->Caption(); };
    PreVenda.vPedi01IdTab = [this] { return vPedi01IdTab; };
    // The order of the two calls counts: the items are loaded first, with the flag that also marks
    // the order as open at this till, and the order is looked up for the selection only if that
    // worked. A failed load skips Pedi01Sel_Adicionar.
    PreVenda.CarregarListView = [this](const std::string& p) { return CarregarListView(p, true) && Pedi01Sel_Adicionar(p); };
    PreVenda.Inicializar = [this] { Inicializar(this, true, false); };
    PreVenda.LblComanda = [this](const std::string& t) { lblComanda->Caption(t); };
    // Enabling comes before the focus test, because a disabled field cannot take the keyboard.
    // With pHabilitar false a field disabled by its own key handler is cleared but stays disabled
    // until that handler ends.
    PreVenda.CodigoBarra_Limpar = [this](bool pFocar, bool pHabilitar) {
        if (pHabilitar)
            edcodigoBarra->Enabled(true);
        edcodigoBarra->Clear();
        if (pFocar && edcodigoBarra->CanFocus())
            edcodigoBarra->SetFocus();
    };
    PreVenda.CodigoBarra_PainelEsconder = [this] { pnCodigoBarra->Visible(false); };
    PreVenda.LblUltimaVenda = [this](const std::string& p) { lblUltimaVenda->Caption(p); };
    // Lets the user choose an order and returns its number in pPedido. Closing the search with
    // cancel, or without a number, returns false and leaves the caller's pPedido as it was.
    PreVenda.PesquisarEncomenda = [](TForm* pDono, std::string& pPedido) {
        using cadastros::PesquisaEncomendas;
        core::Form_CriarSeNil(PesquisaEncomendas, 3);
        if (!PesquisaEncomendas)
            return false;
        // Releases the search window on each way out, also when showing it throws, and clears the
        // shared pointer so that the next Form_CriarSeNil makes a new window instead of using a
        // released one.
        struct Liberar {
            ~Liberar()
            {
                if (PesquisaEncomendas) {
                    PesquisaEncomendas->Release();
                    PesquisaEncomendas = nullptr;
                }
            }
        } liberar;
        PesquisaEncomendas->setChamadoPeloForm(pDono);
        if (core::MostraModal(pDono, PesquisaEncomendas, false) == mrCancel || PesquisaEncomendas->sPedidoE.empty())
            return false;
        // The number belongs to the search window, so it is copied out here, before the guard
        // above releases that window at the return.
        pPedido = PesquisaEncomendas->sPedidoE;
        return true;
    };

    OnShow = [this](TObject* s) { FormShow(s); };
    FormCreate(this);
    // Cleared last: until now FormResize returned at once, so size changes made while the screen
    // was being built did not start a layout over unfinished parts.
    m_criando = false;
}

// Both the connection and FormDestroy's windows are let go while the form is still whole. Closing
// the screen normally has released the connection already; ConexaoFD_Manter then finds nothing
// held and returns.
TfrmVendas::~TfrmVendas()
{
    ConexaoFD_Manter(false);
    FormDestroy(this);
    // The grids are detached while the models are still alive, since the models are members and
    // are destroyed only after this body has run.
    DBGrid1->Modelo(nullptr);
    DBGrdEncomendaAgrupar->Modelo(nullptr);
    Cupom.AoMudar = nullptr;
    // Cleared only if it names this very screen, so destroying another instance does not leave the
    // program without its current one.
    if (frmVendas == this)
        frmVendas = nullptr;
}

// Attaches the events once per form. The handlers are lambdas holding this form, so they are valid
// only while it lives. Several controls lead to the same method, which keeps a rule changed in
// that method the same for button, menu and double-click.
void TfrmVendas::ControlesLigar()
{
    btnClose->OnClick = [this](TObject* s) { btnCloseClick(s); };
    Button1->OnClick = [this](TObject* s) { Button1Click(s); };
    TbAutenticar->OnClick = [this](TObject* s) { TbAutenticarClick(s); };
    TbCadClie->OnClick = [this](TObject* s) { TbCadClieClick(s); };
    btnDevolverConsignado->OnClick = [this](TObject* s) { btnDevolverConsignadoClick(s); };
    btnBrinde->OnClick = [this](TObject* s) { btnBrindeClick(s); };
    TbDevolucao->OnClick = [this](TObject* s) { TbDevolucaoClick(s); };
    TbNovo->OnClick = [this](TObject* s) { TbNovoClick(s); };
    TbFecharDevolucao->OnClick = [this](TObject* s) { TbFecharDevolucaoClick(s); };
    TbCancelar->OnClick = [this](TObject* s) { TbCancelarClick(s); };
    btnNFeReimprimir->OnClick = [this](TObject*) { ImprimeCupomFiscal(this); };
    btnSair->OnClick = [this](TObject* s) { btnSairClick(s); };
    BtnEncomenda->OnClick = [this](TObject* s) { BtnEncomendaClick(s); };
    TbExcluir->OnClick = [this](TObject* s) { TbExcluirClick(s); };
    btnDescProd->OnClick = [this](TObject* s) { btnDescProdClick(s); };
    BtnConferir->OnClick = [this](TObject* s) { BtnConferirClick(s); };
    btnTabelaPreco->OnClick = [this](TObject* s) { btnTabelaPrecoClick(s); };
    btnValePresenteVirtual->OnClick = [this](TObject* s) { btnValePresenteVirtualClick(s); };
    BtnImportaCompra->OnClick = [this](TObject* s) { BtnImportaCompraClick(s); };
    BtnVales->OnClick = [this](TObject* s) { BtnValesClick(s); };
    BtnDespesaLoja->OnClick = [this](TObject* s) { BtnDespesaLojaClick(s); };
    BtnCrediario->OnClick = [this](TObject* s) { BtnCrediarioClick(s); };
    TbFidelidade->OnClick = [this](TObject* s) { TbFidelidadeClick(s); };
    btnCupomPresente->OnClick = [this](TObject* s) { btnCupomPresenteClick(s); };
    BtnLocacaoTermoVistoria->OnClick = [this](TObject* s) { BtnLocacaoTermoVistoriaClick(s); };
    BtnLocacaoContrato->OnClick = [this](TObject* s) { BtnLocacaoContratoClick(s); };
    LblMenuFiscal->OnClick = [this](TObject* s) { LblMenuFiscalClick(s); };
    BtnConsulta->OnClick = [this](TObject* s) { BtnConsultaClick(s); };
    btnQtUpdateMais->OnClick = [this](TObject* s) { btnQtUpdateMaisClick(s); };
    btnQtUpdateMenos->OnClick = [this](TObject* s) { btnQtUpdateMenosClick(s); };
    edProduto->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { edProdutoKeyDown(s, k, sh); };
    edProduto->OnKeyPress = [this](TObject* s, Char& k) { edProdutoKeyPress(s, k); };
    btnConvVidalink->OnClick = [this](TObject* s) { btnConvVidalinkClick(s); };
    SpeedButton1->OnClick = [this](TObject* s) { SpeedButton1Click(s); };
    SpeedButton2->OnClick = [this](TObject* s) { SpeedButton2Click(s); };
    btnEPharma->OnClick = [this](TObject* s) { btnEPharmaClick(s); };
    CupomFiscal->OnColumnClick = [this](TObject* s, TListColumn* c) { CupomFiscalColumnClick(s, c); };
    CupomFiscal->OnResize = [this](TObject*) { CupomColunasAjustar(); };
    CupomFiscal->OnCustomDrawItem = [this](TObject* s, int i, TColor& f, TColor& t) { CupomFiscalCustomDrawItem(s, i, f, t); };
    edOperador->OnKeyPress = [this](TObject* s, Char& k) { edOperadorKeyPress(s, k); };
    edOperador->OnEnter = [this](TObject* s) { edOperadorEnter(s); };
    edcodigoBarra->OnKeyPress = [this](TObject* s, Char& k) { edcodigoBarraKeyPress(s, k); };
    btnPreVendaAlterar->OnClick = [this](TObject* s) { btnPreVendaAlterarClick(s); };
    btnPreVendaAtualizar->OnClick = [this](TObject* s) { btnPreVendaAtualizarClick(s); };
    btnPreVendaImprimir->OnClick = [this](TObject* s) { btnPreVendaImprimirClick(s); };
    core::DBGrid_TeclasDeEscolha(DBGrdEncomendaAgrupar, [this](TObject* s) { btnPreVendaAlterarClick(s); });
    DBGrdEncomendaAgrupar->OnDblClick = [this](TObject* s) { btnPreVendaAlterarClick(s); };
    // Moves the table to the row chosen in the grid. btnPreVendaAlterarClick is started from this
    // grid by key or double-click, so the current record has to follow the selection before it
    // runs.
    DBGrdEncomendaAgrupar->AoMudarLinha = [this](int pLinha) {
        if (m_modeloPedi01Sel)
            m_modeloPedi01Sel->IrParaLinha(pLinha);
    };
    TimerMsgNFCe->OnTimer = [this](TObject* s) { TimerMsgNFCeTimer(s); };
    // Pairs each menu entry with a member function and calls it with the form as sender. A method
    // listed here must therefore not treat its argument as the control that was clicked.
    for (auto [item, acao] : std::initializer_list<std::pair<TMenuItem*, void (TfrmVendas::*)(TObject*)>>{
             {Fecharvenda1, &TfrmVendas::TbNovoClick},
             {Fechardevolucao1, &TfrmVendas::TbFecharDevolucaoClick},
             {Excluiritem1, &TfrmVendas::TbExcluirClick},
             {Devolucao1, &TfrmVendas::TbDevolucaoClick},
             {Cancelarpedido1, &TfrmVendas::Cancelarpedido1Click},
             {Estornacupomvinculado1, &TfrmVendas::Estornacupomvinculado1Click},
             {Cancelacupom1, &TfrmVendas::Cancelacupom1Click},
             {AdministrativoTEF1, &TfrmVendas::AdministrativoTEF1Click},
             {MenuEPharmaAdm, &TfrmVendas::MenuEPharmaAdmClick},
             {Sair1, &TfrmVendas::TbAutenticarClick}})
        item->OnClick = [this, acao](TObject*) { (this->*acao)(this); };
    // A click on the list or on these panels would leave the keyboard away from the product field;
    // they all send it back there, so the next scan is typed in the right place.
    for (TControl* c : std::initializer_list<TControl*>{CupomFiscal, pnlCodigoDoProduto, Panel4})
        c->OnClick = [this](TObject* s) { pnlCodigoDoProdutoClick(s); };

    OnPaint = [this](TObject* s) { FormPaint(s); };
    OnResize = [this](TObject* s) { FormResize(s); };
    OnCloseQuery = [this](TObject* s, bool& c) { FormCloseQuery(s, c); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
}

// m_cupomVisto remembers what the list last showed and reports the difference. Adding a fourth row
// to three, for example, goes from 3 to 4 rows with index 3 to be written. A call without changes
// ends at once, so calling it too often costs little.
void TfrmVendas::CupomMostrar()
{
    // Only what changed: a scan shows one row and writes one line, whatever the size of the sale.
    const TCupomMudanca m = m_cupomVisto.Acompanhar(Cupom);
    if (m.Nenhuma())
        return;
    // The number of rows is set before any row is written, because the indexes that follow refer
    // to the new length, which may be longer than the one on screen.
    CupomFiscal->LinhasManter(m.Depois);
    bool codigoCortado = false;
    for (int i : m.Linhas) {
        const TCupomLinha& l = Cupom.Linhas()[size_t(i)];
        CupomFiscal->LinhaDefinir(i, CupomLinha_Textos(l));
        codigoCortado = codigoCortado || CupomLarguraDoCodigo(l) > CupomFiscal->Columns()[ccCodigo]->Width();
    }
    // Only the changed rows were measured, and the columns are recalculated only if one of their
    // codes does not fit. The full recalculation measures every row of the coupon, which would be
    // wasteful on an ordinary scan.
    if (codigoCortado)
        CupomColunasAjustar();
    // While CupomFiscal_AddListView holds the counter above zero the file waits; the screen does
    // not. The guard there brings the file up to date when the counter returns to zero.
    if (m_arquivoAdiado == 0)
        ArqAutoSave_Sincronizar();
}

// The file has a tracker of its own, separate from the screen's. After a delay it compares the
// coupon with what was last sent to the file, so several screen updates in between collapse into a
// single difference.
void TfrmVendas::ArqAutoSave_Sincronizar()
{
    const TCupomMudanca m = m_arquivoVisto.Acompanhar(Cupom);
    if (!m.Nenhuma())
        ArqAutoSave_Acompanhar(m);
}

void TfrmVendas::ArqAutoSave_Acompanhar(const TCupomMudanca& m)
{
    // The file waiting to be restored is the earlier sale's, and the restore is what fills the list.
    if (vArqAutoSave_FrenteDeCaixaPendente)
        return;
    // The first row of an empty coupon starts a new file and writes the order header before any
    // item. The method then goes on, so that the same change also stores the row that caused it.
    if (m.Antes == 0 && m.Depois > 0) {
        ArqAutoSave_Iniciar(tFileFrenteDeCaixa);
        ArqAutoSave_Pedi01Adicionar(tFileFrenteDeCaixa, FPedido, shell::vDataHoje);
    }
    // Pure additions are appended one by one, which keeps a normal scan cheap however long the
    // sale is. Any other change takes the longer way below, as an appended item could not express
    // a removal or a new order of rows.
    if (m.SoAcrescimo) {
        for (int i : m.Linhas)
            ArqAutoSave_Movi01Adicionar(tFileFrenteDeCaixa, CupomLinha_ArqAutoSave(Cupom.Linhas()[size_t(i)]));
        return;
    }
    // A row merged, re-priced, removed or sorted: the file's items become the list's, in its order.
    std::vector<TArqAutoSaveMovi01> itens;
    itens.reserve(Cupom.Linhas().size());
    for (const TCupomLinha& l : Cupom.Linhas())
        itens.push_back(CupomLinha_ArqAutoSave(l));
    ArqAutoSave_Movi01Substituir(tFileFrenteDeCaixa, itens);
}

int TfrmVendas::CupomLarguraDoCodigo(const TCupomLinha& l) const
{
    return CupomFiscal->LarguraDoTexto(CupomLinha_Texto(l, ccCodigo));
}

// Gives the code column the widest code now in the coupon and lets the description absorb the
// rest. It reads the list's current client width, so it has to run again after the list is
// resized.
void TfrmVendas::CupomColunasAjustar()
{
    TListColumns& cols = CupomFiscal->Columns();
    // The item code stays whole in the list's font, also the longer codes of a kit's components and batches.
    int codigo = std::max(CupomColuna(ccCodigo).Largura, CupomFiscal->LarguraDoTexto("00000000"));
    if (shell::Empresa_Perfil("QOX"))
        codigo += 20;
    for (const TCupomLinha& l : Cupom.Linhas())
        codigo = std::max(codigo, CupomLarguraDoCodigo(l));
    // Set before the sum below is taken, because this width is part of it. In the other order the
    // description would be fitted to the old code column and the total would miss the list's
    // width.
    cols[ccCodigo]->Width(codigo);
    // Column 1 takes what is left of the list's width, never below 150.
    // Room for the frame and the vertical scroll bar.
    const int disponivel = CupomFiscal->ClientWidth() - 24;
    // The result may be negative. With a client width of 800 there are 776 usable; columns adding
    // up to 700 give 76, and a description of 300 grows to 376. Columns adding up to 1000 give
    // -224, which would leave 76, so the floor of 150 applies.
    const int falta = disponivel - core::ListView_LarguraColunas(CupomFiscal);
    cols[ccDescricao]->Width(std::max(150, cols[ccDescricao]->Width() + falta));
}

// The general layout goes first because it settles the list's size, from which the columns are
// then calculated. The watermark belongs to an empty coupon and is renewed here for the new size.
void TfrmVendas::Tela_Organizar()
{
    Organizar(this, vFormDescricaoComRefe);
    CupomColunasAjustar();
    if (Cupom.Vazio())
        core::ListView_MarcaDagua(this, CupomFiscal, false, 120, 10);
}

void TfrmVendas::FormCreate(TObject*)
{
    // These windows are created without an owner and held by pointers that free them on reset.
    // FormDestroy does that reset, so the windows live as long as this screen and are reused from
    // one sale to the next.
    vFormVendasFidelidade.reset(NovoForm<fidelidade::TfrmVendasFidelidade>(nullptr));
    vFormVendasFidelidade->vPermiteConfirmar = shell::Empresa_Perfil("WQY");
    vFrmVendas_Clie01PromoCart.reset(NovoForm<fidelidade::TFrmVendas_Clie01PromoCart>(nullptr));
    vFormF8PesquisaDeVendas.reset(NovoForm<cadastros::TfrmPesquisaDeVendas>(nullptr));
    cadastros::TfrmPesquisaDeVendas& pesquisa = *vFormF8PesquisaDeVendas;
    pesquisa.Caption("Pesquisa de Vendas");
    pesquisa.setPedi01TipoH(Vendas_PreVendaLigada() && shell::Empresa_Perfil("QOX"));
    pesquisa.setMultiSelect(true);
    pesquisa.vVerTodasLojas = false;
    pesquisa.setChamadoPeloForm(this);
    pesquisa.setAtualisarPesquisa(true);

    DescCampEmPromCarregar();

    vArqAutoSave = tFileFrenteDeCaixa;
    vFormDescricaoComRefe = shell::Empresa_PerfilEntre({"KZQ", "WJQ", "ZK ", "8Q ", "WGX"});
    vPedi01IdTab = 0;
    vPedi01IdTab_Nome.clear();
    Vestir_Quantidade();

    cdsProd01_PromoLimpar();

    core::Form_CriarSeNil(nfe::frmPedidosDeVenda_NFe_Integracao, 3);
    ConsignadoDelvol_Criar();

    // The normal colours are saved before any mode can change them. ModoDevolucao_Definir and
    // ModoBrinde_Definir return to these values, so saving them later could keep yellow or green
    // as the normal colour.
    pEdProdutoColor = edProduto->Color();
    pEdProdutoColorFont = edProduto->Font().Color();
    pF5Press = pF6Press = false;
    // Callers name the kind before showing; one that does not gets the till.
    pForm_TipoTela = shell::TipoTela_VendaFrenteCaixa;
    LblMsgNFCe->Caption("");
    vGrid_Nome.clear();

    PendenciasNFCe_Contar();

    Vestir_PaineisEIcones();
}

void TfrmVendas::FormPaint(TObject*)
{
    // Not over a dialog shown on top of the screen.
    TForm* topo = TForm::ModalDoTopo();
    if (Visible() && Enabled() && (!topo || topo == this) && Screen->ActiveForm() != this)
        BringToFront();
}

// The first flag covers construction. The second stops the layout from calling itself, since
// arranging the form can change its size and raise this event again.
void TfrmVendas::FormResize(TObject*)
{
    if (m_criando || m_organizando)
        return;
    m_organizando = true;
    Tela_Organizar();
    m_organizando = false;
}

// A user with the delete right on this screen gets a plain question; anyone else needs an
// authorisation, asked with the longer text. True means the sale may be dropped, whichever way it
// was granted.
bool TfrmVendas::Acesso_ExcluirConfirmar(const std::string& pPergunta, const std::string& pAutorizacao)
{
    if (shell::Acesso_ModuloDireito("frmVendas", "EXCLUIR"))
        return core::Msg_Confirmacao(this, pPergunta, {250, 220});
    return shell::TfrmCadastroDeSenhaDeNivelPersonalizado::VerificaAcessoPrivilegio(this, "frmVendas", "EXCLUIR",
                                                                                   pAutorizacao, true);
}

// The cases are tested in order: program ending, pre-sale with orders loaded, then coupon with
// rows. Orders get a plain question, while rows need the delete right. Nothing open closes without
// asking, and a refusal leaves both the sale and the window in place.
void TfrmVendas::FormCloseQuery(TObject*, bool& CanClose)
{
    CanClose = true;
    // The program is ending, not the sale: it stays in the recovery file for the next start.
    if (Application->FimPedido()) {
        Hide();
        return;
    }
    if (Vendas_PreVendaLigada() && cdsPedi01Sel.Active() && !cdsPedi01Sel.IsEmpty()) {
        CanClose = core::Msg_Confirmacao(this, "Existe pedido(s) aberto(s),\r\ndeseja sair assim mesmo?", {300, 220});
        // Started with the sale not concluded, so that Inicializar releases the loaded orders
        // instead of merely forgetting them.
        if (CanClose)
            Inicializar(this, false, false);
    } else if (!Cupom.Vazio()) {
        // Leaving drops the sale: always asked, and by the right to delete it, also without the quick closing.
        const std::string pergunta = Vendas_PreVendaLigada() ? "Sair dessa venda?" : "Cancelar venda?";
        CanClose = Acesso_ExcluirConfirmar(pergunta, pergunta + "\r\né necessário autorização de \"Excluir\"");
        if (CanClose)
            Inicializar(this, false, false);
    }
    if (CanClose)
        Hide();
}

void TfrmVendas::FormClose(TObject*, TCloseAction&)
{
    ConexaoFD_Manter(false);
    // Has to come before pForm_TipoTela is cleared two lines down, as the condition reads it. It
    // is the counterpart of the NFContigencia_Parar call made when a line enters the coupon.
    if (estacao.vCfg_NFCe && pForm_TipoTela == shell::TipoTela_VendaFrenteCaixa)
        nfe::NFContigencia_Reiniciar(this);
    pForm_TipoTela.clear();
    ConsignadoDelvol_Liberar();
    if (VendasFechamento().Liberar)
        VendasFechamento().Liberar(shell::vLojaPar_FrenteDeCaixaFechamentoRapido);
    cdsProd01_PromoLimpar();
}

void TfrmVendas::FormDestroy(TObject*)
{
    vFormVendasFidelidade.reset();
    vFrmVendas_Clie01PromoCart.reset();
    vFormF8PesquisaDeVendas.reset();
}

// Setting the modal result is enough to end a modal window. Shown without being modal, the window
// has no loop waiting for that result and needs the explicit Close.
void TfrmVendas::btnSairClick(TObject*)
{
    ModalResult(mrClose);
    if (!Modal())
        Close();
}

void TfrmVendas::Button1Click(TObject*)
{
    ShowMessage("Dimensao da tela\r\nHeight:" + IntToStr(Screen->Height()) + "\r\nWidth :" +
                IntToStr(Screen->Width()) + "\r\nHeight:" + IntToStr(CupomFiscal->Height()) + "\r\nWidth :" +
                IntToStr(CupomFiscal->Width()));
}

// Keeps a database connection in use while the screen is open. Asking for the state it already has
// does nothing, so FormClose and the destructor can both ask for the release and it happens once.
void TfrmVendas::ConexaoFD_Manter(bool pManter)
{
    if (pManter == (m_conexaoFD != nullptr))
        return;
    if (!pManter) {
        TFDConnection* c = m_conexaoFD;
        // The member is emptied before the release is called. If the release throws, or leads back
        // here, the connection no longer counts as held and is not released twice.
        m_conexaoFD = nullptr;
        core::SqlFD_ConexaoLiberar(*c);
        return;
    }
    TFDConnection* c = core::SqlFD_Principal ? core::SqlFD_Principal() : nullptr;
    if (!c)
        return;
    try {
        // The pointer is stored only after this call succeeds, so a later release matches a use
        // that really took place.
        core::SqlFD_ConexaoUsar(*c);
        m_conexaoFD = c;
    } catch (const std::exception&) {
        // Not kept: each lookup connects on its own again and says what fails.
    }
}

// Prepares the screen each time it is shown: connection, closing module, layout, operator, titles
// and payment conditions, then a clean sale. Only after that clean start is an open order or a
// saved sale brought back, since Inicializar would wipe rows loaded earlier.
void TfrmVendas::FormShow(TObject*)
{
    ConexaoFD_Manter(true);
    try {
        const bool rapido = shell::vLojaPar_FrenteDeCaixaFechamentoRapido;
        // A program without this function goes on. A function that answers false ends the showing
        // with EAbort, which passes through the catch below so that the visual part is still
        // applied before the exception leaves.
        if (VendasFechamento().Criar && !VendasFechamento().Criar(rapido))
            throw EAbort();
        Pnl_Prod01_Foto->Visible(shell::vPar_Prod01CadastrarFoto);
        Tela_Organizar();
        // Read this early because Inicializar, called below and possibly by Operador_Preparar, can
        // delete the record of the open sale. The number is kept here until the screen is ready to
        // load it.
        std::string pedidoAberto;
        if (Vendas_PreVendaLigada())
            pedidoAberto = VendaAberta_Ler();
        const TVendasBotoes b = Vendas_Botoes(false, pForm_TipoTela, false);
        Estornacupomvinculado1->Visible(b.EcfMenus);
        Cancelacupom1->Visible(b.EcfMenus);
        AdministrativoTEF1->Visible(b.TefMenu);
        cdsProd01Foto.EmptyTable();
        Operador_Preparar(true);
        cdsMovi01.EmptyTable();

        ControlaBotoes(true);
        const std::string titulo = Vendas_Titulo(pForm_TipoTela, vGrid_Nome);
        TituloAtualizar();
        shell::vPesquisa_TipoTela = pForm_TipoTela;
        vDefaultCaption = titulo + " - " + estacao.vCfg_LOJA + " - " + core::Data_Texto(shell::vDataHoje);
        Caption(vDefaultCaption);
        lblPnlCaption->Caption(vDefaultCaption);
        if (LblTitleVenda->Caption().empty())
            LblTitleVenda->Caption(titulo);
        if (Vendas_PreVendaLigada() || shell::Empresa_Perfil("YUX")) {
            Foto_Ajustar(shell::Empresa_Perfil("QOX") ? 270 : shell::Empresa_Perfil("YUX") ? 370 : 230);
        }

        Edt_DescProdMax->Visible(shell::vLojaMod_PARAM_DESC_PROD_MAX);
        Edt_DescBc_Usuario->Visible(false);
        if (Vendas_PreVendaLigada() && VendasFechamento().OperadorDefinir)
            VendasFechamento().OperadorDefinir(rapido, shell::vCodUsr);
        vloja = "loja" + IntToStr(estacao.vCfg_LojaNum);

        {
            core::TCursorEspera espera;
            std::string area;
            shell::Area_Primeira(shell::DMMaster->Consulta, area);
            shell::DMMaster->cdsCond01Abrir(area, "", true, "1");
            if (!shell::DMMaster->cdsTipo_Doc.Active())
                shell::DMMaster->cdsTipo_DocAbrir();
            // The till works on its own reduced copy of the conditions. The vector of amounts is
            // sized from that copy and not from the shared table, since the two may differ in
            // number of rows.
            FormaDePagto_Condicoes(shell::DMMaster->cdsCOND01, cdsCOND01);
            vVetorCondicoes.assign(size_t(cdsCOND01.RecordCount()), Currency());
        }

        Inicializar(this, false, false);
        lblUltimaVenda->Caption("");
        PedidoEspecial.clear();
        core::Form_CriarSeNil(frmOrcamentosAbertos, 3);
        core::Form_CriarSeNil(cadastros::PesquisaEncomendas, 3);
        Ganchos_EncomendasJux_Destruir();
        vPedidosCarregadosDesconto = Currency();
        vPedidosCarregadosFrete = Currency();

        // Reopens the order found at the start. The operator is filled in as the logged user and
        // the operator panel hidden, because product entry refuses keys while that panel is
        // visible. If loading fails, whatever came in is cleared and the operator is prepared
        // again.
        if (!pedidoAberto.empty() && Vendas_PreVendaLigada() && Vendas_EstacaoEcf()) {
            edOperador->Text(IntToStr(shell::vCodUsr));
            pnOperador->Visible(false);
            if (!Encomenda_Carregar(this, pedidoAberto, false, false)) {
                Inicializar(this, false, false);
                Operador_Preparar(true);
                AtualizaFormaDePagto();
            }
        }
        // A line that cannot be read ends the restore there; the sale goes on from what came back.
        try {
            // Receives the number of a sale that the file shows as already recorded. When it comes
            // back filled, the number is shown as the last sale and the user is told, so the same
            // goods are not rung up again.
            std::string jaGravada;
            RestaurarVendaAutoSave(
                tFileFrenteDeCaixa,
                [this](const TArqAutoSaveMovi01& i) {
                    // The label is set before the line is built because CupomFiscal_AddListView
                    // takes the row's environment from it. A returned line, with a quantity of
                    // zero or less, leaves the label as the previous line set it.
                    if (i.Qt > 0)
                        LblAmbiente->Caption(i.Ambiente);
                    TCupomEntrada e = CupomEntrada_DoArquivo(i);
                    CupomFiscal_AddListView(e);
                },
                [this] {
                    ControlaBotoes(true);
                    AtualizaFormaDePagto();
                },
                &jaGravada);
            if (!jaGravada.empty()) {
                lblUltimaVenda->Caption(jaGravada);
                core::Msg_Informacao(ArqAutoSave_JaGravadaTexto(jaGravada), {500, 220});
            }
        } catch (const std::exception& e) {
            Application->HandleException(this, e);
        }
    } catch (...) {
        AplicarVisual();
        throw;
    }
    AplicarVisual();
}

void TfrmVendas::AplicarVisual()
{
    if (vModoConsignado) {
        Caption(Application->Title());
        LblTitleVenda->Caption(Application->Title());
        BringToFront();
        btnDevolverConsignadoClick(this);
    }
    Aplicar(this);
}

// Brings the screen back to an empty sale. pDevolverConsignado_Auto reopens the consignment return
// when that mode is on, and pVendaConcluida tells whether the loaded orders were sold or must be
// given back. It neither asks the user nor closes the window.
void TfrmVendas::Inicializar(TForm*, bool pDevolverConsignado_Auto, bool pVendaConcluida)
{
    // Work that has to happen last is put in a destructor because the method can leave early, when
    // an order cannot be released. The consignment return then starts over a screen that has
    // already been cleared.
    struct Final {
        TfrmVendas& f;
        bool consignado;
        ~Final()
        {
            if (consignado && f.vModoConsignado)
                f.btnDevolverConsignadoClick(&f);
            if (estacao.vCfg_NFCe && f.pForm_TipoTela == shell::TipoTela_VendaFrenteCaixa)
                nfe::NFContigencia_Reiniciar(&f);
        }
    } final{*this, pDevolverConsignado_Auto};

    vDescModif = false;
    // Gives the new sale another number. TbNovoClick passes it to the closing function, which can
    // thus tell two sales apart even when both have an empty order number.
    ++vVendaSerie;
    ArqAutoSave_Limpar(tFileFrenteDeCaixa);
    vFrmWebPedirAutorizacao = false;
    vEncomenda_DescModif = false;
    if (VendasFechamento().ConsignadoConcluirFim)
        VendasFechamento().ConsignadoConcluirFim();
    vPedidoConsignadoDelvolver.clear();

    vKitSequencia = 0;
    lblComanda->Caption("");
    QPlaca_Limpar(QPlaca);
    LblAmbiente->Caption("");

    for (TVirtualTable* t : {&cdsCupomPedi01, &cdsCupomMovi01, &cdsCupomRece01, &cdsCupomRece01CplTEF})
        t->EmptyTable();
    vListProd01Est.Limpar();
    Movi01KitListIni();
    Cupom.T5IgualT1.clear();
    TituloAtualizar();
    Inicializar_Conv();
    ConvSelecionado = shell::cNDA;
    vCodUsr_DescNoItem.clear();
    Quantidade_Definir(Currency(1));

    // The data is emptied before the list. The list is then emptied directly too, so no old row is
    // left on screen whatever the change tracking reported.
    Cupom.Limpar();
    CupomFiscal->Linhas({});
    core::ListView_MarcaDagua(this, CupomFiscal, false, 120, 10);
    // No product has this mark, so the first item of the next sale loads its photo even when it is
    // the same product as the last item of this one.
    vProd01FotoAtual = "-1";
    ImgProd01_Foto->Picture().Clear();
    if (cdsProd01Foto.RecNo() >= 100)
        cdsProd01Foto.EmptyTable();

    Promocoes.Inicializar();
    cdsProd01NP.EmptyTable();

    Placa->Lines().Clear();
    edProduto->Clear();
    pnlProduto->Caption("");
    lbTotalPromocaoDesconto->Caption("");
    lbTotalDoCupom->Caption("");
    Edt_DescProdMax->Caption("");
    Edt_DescBc_Usuario->Caption("");
    vPedidosCarregados.clear();
    SetarVetor();
    vOrcamentoUltimo.clear();
    cdsPagto.EmptyTable();

    ControlaBotoes(true);
    // Each benefit program is optional. Those present are reset here so that a consultation made
    // for one customer cannot block items or change prices in the next sale.
    if (farmacia::DmVidaLink)
        farmacia::DmVidaLink->Iniciar();
    if (farmacia::DmTrnCentre)
        farmacia::DmTrnCentre->Iniciar(this);
    if (farmacia::DmFuncional)
        farmacia::DmFuncional->Iniciar(this);
    if (farmacia::DmEPharmaWeb)
        farmacia::DmEPharmaWeb->Iniciar(this);
    vValePresenteVirtual_DevolverNr.clear();
    vValePresenteVirtual_DevolverValor.clear();
    vValePresenteVirtual_VenderNumeroUltimo.clear();

    if (!cdsPedi01Sel.Active())
        cdsPedi01Sel.Open();
    // Unsold orders are released before their rows are dropped. If that fails the method stops and
    // keeps the rows, so the orders are still known and can be released later. A concluded sale
    // skips the release and goes straight to emptying the table.
    if (!cdsPedi01Sel.IsEmpty() && !pVendaConcluida && !Pedi01Sel_LiberarTodos())
        return;
    cdsPedi01Sel.EmptyTable();

    // The record of an open sale is deleted only when the cancelling reports success. Otherwise it
    // stays, and the next FormShow can still find the order.
    cbCupomAberto->Checked(false);
    bool aberto = cbCupomAberto->Checked();
    if (CupomFiscal_CancelarAberto(this, aberto))
        VendaAberta_Apagar();
    cbCupomAberto->Checked(aberto);
}

void TfrmVendas::Inicializar_Conv()
{
    Convenios.Limpar();
    vProd01_PromoId_ULtimo = -1;
    vProd01_PromoId_List.clear();
}

// Works everything out from the present state: whether the coupon has rows, the kind of screen,
// the pharmacy panel and the station. The argument is not read, so the method can be called after
// any change without knowing what changed.
void TfrmVendas::ControlaBotoes(bool)
{
    const bool farmacia = Vendas_PainelFarmaciaVisivel(pForm_TipoTela);
    PnlConvFarmacia->Visible(farmacia);
    const TVendasBotoes b = Vendas_Botoes(!Cupom.Vazio(), pForm_TipoTela, farmacia);
    Botoes_Mostrar(b, farmacia && farmacia::DmEPharmaWeb && farmacia::DmEPharmaWeb->ePharmaExiste(),
                   Ganchos_PafEcfHomologado() && Vendas_EstacaoEcf());
}

// An identifier of zero means no special price table and shows the name alone. Otherwise the
// table's name is added in brackets, so the seller can see that prices come from another list.
void TfrmVendas::TituloAtualizar()
{
    std::string t = vGrid_Nome;
    if (vPedi01IdTab > 0)
        t += " [ Tabela de Preços: " + vPedi01IdTab_Nome + " ]";
    LblTitleVenda->Caption(t);
}

namespace {

// The product field's colours of a mode; each scan leaves both modes, and a colour it already shows is not applied
// (and painted) again.
void CoresDoCampo(TEdit* pCampo, TColor pFundo, TColor pFonte)
{
    // A field that still inherits its colour is set even when the colours match; otherwise it
    // would keep following its parent and change when the parent does.
    if (pCampo->Color() != pFundo || pCampo->ParentColor())
        pCampo->Color(pFundo);
    if (pCampo->Font().Color() != pFonte)
        pCampo->Font().Color(pFonte);
}

} // namespace

// Turning the mode on is a request: DevolucaoPermitida is asked only then and may refuse, leaving
// pF5Press false. Callers that depend on the mode have to look at the flag afterwards. The gift
// mode goes off in either case, since one entry cannot be both.
void TfrmVendas::ModoDevolucao_Definir(bool pLigar)
{
    pF5Press = pLigar && DevolucaoPermitida();
    pF6Press = false;
    CoresDoCampo(edProduto, pF5Press ? clYellow : pEdProdutoColor, pF5Press ? clRed : pEdProdutoColorFont);
}

// The counterpart of the exchange mode, with the two flags excluding each other. No permission is
// asked here; AdicionaItem checks the right to give a gift when there is an actual item.
void TfrmVendas::ModoBrinde_Definir(bool pLigar)
{
    pF6Press = pLigar;
    pF5Press = false;
    CoresDoCampo(edProduto, pF6Press ? TColor(0x00FF80) : pEdProdutoColor, pF6Press ? clBlack : pEdProdutoColorFont);
}

void TfrmVendas::btnBrindeClick(TObject*)
{
    // Switches off both modes however the method ends, so a gift that failed halfway does not make
    // the next ordinary scan free of charge.
    struct Final {
        TfrmVendas& f;
        ~Final()
        {
            f.ModoDevolucao_Definir(false);
            f.ModoBrinde_Definir(false);
        }
    } final{*this};
    edProduto->Clear();
    if (BtnConsulta->OnClick)
        BtnConsulta->OnClick(BtnConsulta);
    // Switched on after the search window has returned, so the gift mode covers only the entry of
    // the chosen product.
    ModoBrinde_Definir(true);
    if (edProduto->CanFocus())
        edProduto->SetFocus();
    // Without a product chosen there is nothing to give.
    if (!Trim(edProduto->Text()).empty())
        edProduto_Enter();
}

void TfrmVendas::TbDevolucaoClick(TObject*)
{
    // The exchange mode lasts for this one entry, also when the search or the entry fails.
    struct Desligar {
        TfrmVendas& f;
        ~Desligar() { f.ModoDevolucao_Definir(false); }
    } desligar{*this};
    edProduto->Clear();
    BtnConsultaClick(BtnConsulta);
    // The mode may have been refused, which is why the flag is tested next and not assumed.
    // Entering the product anyway would sell what the customer wanted to return.
    ModoDevolucao_Definir(true);
    // An empty field would only open the search again.
    if (!pF5Press || Trim(edProduto->Text()).empty())
        return;
    if (edProduto->CanFocus())
        edProduto->SetFocus();
    edProduto_Enter();
}

void TfrmVendas::TbExcluirClick(TObject*) { ExcluirItemDoCupom_DaVenda(*this); }

void TfrmVendas::TbFecharDevolucaoClick(TObject*) { FecharDevolucao_Executar(); }

void TfrmVendas::TbCancelarClick(TObject*) { TbCancelar_DaVenda(*this); }

void TfrmVendas::Cancelacupom1Click(TObject*) { Cancelacupom_DaVenda(*this); }

void TfrmVendas::ImprimeCupomFiscal(TForm*) { ImprimeCupomFiscal_DaVenda(*this); }

void TfrmVendas::pnlCodigoDoProdutoClick(TObject*)
{
    edProduto->Enabled(true);
    if (edProduto->CanFocus())
        edProduto->SetFocus();
}

void TfrmVendas::pnlCaptionMouseDown(TObject*) {}

void TfrmVendas::btnCloseClick(TObject*) { Close(); }

void TfrmVendas::MostraMensagemDaTela(TForm* pForm, const std::string& pTipoTela, const std::string& pLoja)
{
    const std::string msg = Vendas_MensagemDaTela(pTipoTela, pLoja);
    if (!msg.empty())
        core::Msg_InformacaoForm(pForm, msg, core::cCaixaPadrao);
}

// Closes a coupon whose total is zero or negative. Each check that fails returns false with the
// coupon intact, so the user can correct it; only a completed closing clears the screen and
// prepares the operator.
bool TfrmVendas::FecharDevolucao_Executar()
{
    if (Cupom.Vazio()) {
        core::Msg_InformacaoForm(this, "Não há venda registrada !", core::cCaixaPadrao);
        return false;
    }
    // Rounded to two places before the comparison, so a remainder of 0.004 counts as zero and
    // passes while 0.01 is sent to the normal closing. An even exchange, with a total of exactly
    // zero, is accepted.
    if (Currency::DeDouble(core::Arredonda(Cupom.Totais.TotalDoCupom.ToDouble(), 2)) > Currency()) {
        core::Msg_InformacaoForm(this, "Para valores maiores que ZERO\rUtilize a opção 'Fechar Venda'",
                                 core::cCaixaPadrao);
        return false;
    }
    if (vEncomenda_DescModif)
        btnPreVendaAtualizarClick(this);
    // The two functions differ when absent: without the confirmation there is nothing to object to
    // and the closing goes on, but without FecharDevolucao below it cannot be done and the method
    // returns false.
    if (VendasFechamento().ConsignadoVendaConfirmCds && !VendasFechamento().ConsignadoVendaConfirmCds(this))
        return false;
    if (!VendasFechamento().FecharDevolucao || !VendasFechamento().FecharDevolucao(this, FPedido))
        return false;
    Inicializar(this, true, false);
    Operador_Preparar(true);
    return true;
}

void TfrmVendas::TbAutenticarClick(TObject*)
{
    if (shell::vUsrGerente != "S") {
        core::Msg_InformacaoForm(this, "Apenas o gerente tem autorização!", core::cCaixaPadrao);
        return;
    }
    const char* tela = shell::Empresa_PerfilEntre({"WZK", "ZWJ", "KZX", "QUY"}) ? "Autenticacao" : "BaixaDeContasAreceber";
    if (shell::Registro().TemAcao(tela))
        shell::Registro().Executar(tela, this);
}

// ---- the coupon list

bool TfrmVendas::CupomFiscal_AddListView(TCupomEntrada& e)
{
    // Stopped while a sale is being entered; Inicializar and FormClose start it again on a station
    // where it applies. It comes first, so that it also covers the time the lot window is open.
    nfe::NFContigencia_Parar(this);

    // Asked here only for a controlled item that arrives without a lot, before anything is added,
    // so a refusal leaves no trace. AdicionaItem asks earlier and, when no lot results, turns the
    // control off so that the question is not repeated.
    const bool loteAPedir = e.IdLote.empty() && e.ControlarLote == "S";
    if (loteAPedir && !LoteEReceitaObter(e.Codigo.substr(0, 5), e.Codigo.substr(5, 3), e.ControlarLote,
                                         e.UsoProlongado, e.DPrescrMed, e.NNotifMed, e.Cid, e.Prescritor, e.IdLote))
        return false;
    TCupomLinha l = CupomEntrada_Linha(e, UnidadeTexto(e.Un), vFormDescricaoComRefe,
                                       pF6Press ? "BRINDE" : LblAmbiente->Caption());
    // The lot becomes part of the row's code, for example "00012003:L=45", which keeps two lots of
    // one product apart. It is added only for a lot chosen just above; AdicionaItem has already
    // put the suffix on the codes it sends.
    if (loteAPedir && !e.IdLote.empty())
        l.Codigo = e.Codigo + ":L=" + e.IdLote;
    Currency preco = e.Preco;
    l.VlBonusPorProd01 = CalcVlBonusPorProd01(e.Qtdade, preco, e.Venda);
    // The row is moved into the coupon further down and may not be read after that. The copy also
    // keeps the price as it was before promotions, which the caption needs, and the code by which
    // the row is found again.
    const TCupomLinha copia = l;
    // The recovery file takes the line once the promotions have priced it: one line appended, not the file
    // written again because the new line's price moved.
    struct TArquivoAdiado {
        TfrmVendas& f;
        // A counter and not a flag, so that the file waits for the outermost entry if one entry
        // ever leads to another.
        explicit TArquivoAdiado(TfrmVendas& pF) : f(pF) { ++f.m_arquivoAdiado; }
        // Left by an error, the file catches up at the next change of the list.
        ~TArquivoAdiado() noexcept(false)
        {
            // Writing the file can throw, and a second exception during unwinding would end the
            // program. The file is therefore left alone when this destructor runs because of an
            // error.
            if (--f.m_arquivoAdiado == 0 && std::uncaught_exceptions() == 0)
                f.ArqAutoSave_Sincronizar();
        }
    } adiado(*this);
    Cupom.Adicionar(std::move(l), e.DescProdMax);

    MostralbTotalDoCupom(Cupom.Totais.TotalDaQuantidade, Cupom.Totais.TotalDoCupom);
    PreeecheLabelTotalDescontoProd(Cupom.Totais.TotalDoDescProdMax);

    std::string produto = core::TextoCopia(copia.Descricao, 1, 35) + "  " + core::FormataMoeda(e.Preco);
    // The normal price is added to the caption only for a sale, and only when the price shown
    // equals the promotional one. Both are compared as formatted text, so decimals that the screen
    // does not show cannot make them differ.
    if (e.Qtdade > Currency() && CupomLinha_Texto(copia, ccVlUni) == core::FormataPelasCasas(e.Promocao.ToDouble()))
        produto += "   Preço normal :" + core::FormataMoeda(e.Venda);
    pnlProduto->Caption(produto);

    // A code starts with five characters for the product and three for its number: "00012003"
    // gives "00012" and "003". Suffixes for lot, exchange or pack come after these eight and do
    // not affect either part.
    const std::string codProd = e.Codigo.substr(0, 5), numero = e.Codigo.substr(5, 3);
    cdsMovi01_Alimenta("+", codProd, numero, e.Descr, e.Refe, e.PromoId, e.Preco, e.Custo, e.Venda,
                       Currency::DeDouble(e.DescProdMax), e.Promocao, e.Qtdade, e.CodArtigo);

    if (!e.SemPromocoes) {
        // An item without a promotion number goes straight to the rules that look at the whole
        // coupon. One with a number first gets its tiered discount and then the same rules, so the
        // later step works on the already reduced price.
        if (e.PromoId < 1) {
            CupomPromocoesAplicar(e.DescontoTipo, codProd, e.Qtdade, e.PromoId, numero);
        } else if (!PromocaoEscalonadaAplicar(e.DescontoTipo, e.PromoId, e.Qtdade)) {
            ControlaBotoes(true);
            return true;
        } else {
            // The whole coupon too: the item's type-"X" units and the store's campaign count it.
            CupomPromocoesAplicar(e.DescontoTipo, codProd, e.Qtdade, e.PromoId, numero);
            // Promotions may have changed the price inside the coupon. It is copied back to the
            // entry because Entrada_LinhaAdicionar next writes that price to the order, and order
            // and coupon have to agree.
            for (const TCupomLinha& x : Cupom.Linhas())
                if (x.Codigo == copia.Codigo)
                    e.Preco = x.Preco;
        }
    }

    if (Vendas_PreVendaLigada())
        CupomFiscal_Agrupar(true);

    if (Cupom.Vazio())
        core::ListView_MarcaDagua(this, CupomFiscal, false, 120, 10);
    Prod01FotoMostrar(codProd);
    ControlaBotoes(true);
    return true;
}

void TfrmVendas::cdsMovi01_Alimenta(const std::string& pOp, const std::string& pCodProd, const std::string& pNumero,
                                    const std::string& pProd01Descr, const std::string& pProd01Refe,
                                    int pProd01PromoId, Currency pPreco, Currency pPCusto, Currency pVenda,
                                    Currency pProd01DescProdMax, Currency pProd01Promocao, Currency pQtdade,
                                    const std::string& pCod_Artigo)
{
    Tabelas.Movi01_Alimentar(pOp, {pCodProd, pNumero, pProd01Descr, pProd01Refe, pProd01PromoId, pPreco, pPCusto,
                                   pVenda, pProd01DescProdMax, pProd01Promocao, pQtdade, pCod_Artigo});
}

// Recalcular runs first and its result updates the quantities in cdsMovi01; the labels come last
// because they read the new totals. Whatever removes or re-prices a row has to end here, or the
// screen keeps showing the old sum.
void TfrmVendas::Totais_Recalcular()
{
    Tabelas.Movi01_Quantidades(Cupom, Cupom.Recalcular(Cupom_PrecoNormal(pForm_TipoTela)));
    MostralbTotalDoCupom(Cupom.Totais.TotalDaQuantidade, Cupom.Totais.TotalDoCupom);
    PreeecheLabelTotalDescontoProd(Cupom.Totais.TotalDoDescProdMax);
}

namespace {

// A label told only a text it does not show yet: a scan tells the totals more than once, and each new text is
// measured and painted again.
void Rotulo(TLabel* pRotulo, const std::string& pTexto)
{
    if (pRotulo->Caption() != pTexto)
        pRotulo->Caption(pTexto);
}

} // namespace

void TfrmVendas::MostralbTotalDoCupom(Currency pTotalDaQuantidade, Currency pTotalDoCupom)
{
    Rotulo(lbTotalDoCupom, Cupom_TextoTotal(Cupom.Count(), pTotalDaQuantidade, pTotalDoCupom));
    Rotulo(lbTotalPromocaoDesconto, Cupom_TextoEconomia(Cupom.Totais.TotalDoDescPorPromo));
    Rotulo(Edt_DescBc_Usuario, Cupom_TextoDescBc(Cupom.Totais.TotalDoCupomSoNormal));
}

void TfrmVendas::PreeecheLabelTotalDescontoProd(Currency pTotDesc)
{
    Rotulo(Edt_DescProdMax, Cupom_TextoDescProdMax(DecodeDate(Date()).ano, pTotDesc));
    ListViewSelecionaUltimo();
}

void TfrmVendas::ListViewSelecionaUltimo()
{
    // Once per change of the lines: the totals shown twice in a scan scroll the list once.
    const int ultima = CupomFiscal->ItemsCount() - 1;
    // Both parts of the pair are needed. Changing the quantity of an existing row leaves the last
    // index the same but moves the clock, while a repeated call after one change matches on both
    // and does not scroll.
    if (ultima < 0 || (m_roladoAte == std::pair<int, uint64_t>{ultima, Cupom.Relogio()}))
        return;
    CupomFiscal->RolarAte(ultima);
    m_roladoAte = {ultima, Cupom.Relogio()};
}

// Leaves the rows separate when several orders are loaded, on a station with a scale and for one
// store profile. After merging, the total label is written again because it also shows the number
// of rows.
void TfrmVendas::CupomFiscal_Agrupar(bool pSelecionarUltimo)
{
    if (cdsPedi01Sel.RecordCount() > 1 || estacao.vCfg_POSSUI_BALANCA || !shell::FrenteDeCaixa_NaoPerfilWQY() ||
        Cupom.Vazio())
        return;
    Cupom.Agrupar();
    MostralbTotalDoCupom(Cupom.Totais.TotalDaQuantidade, Cupom.Totais.TotalDoCupom);
    if (pSelecionarUltimo && CupomFiscal->ItemsCount() > 0)
        CupomFiscal->ItemIndex(CupomFiscal->ItemsCount() - 1);
}

// The bonus is a percentage of price times quantity: 3 units at 10.00 make 30.00, and 5 percent of
// that is 1.50. A returned quantity is negative and gives a negative bonus, which takes back what
// the sale had granted.
Currency TfrmVendas::CalcVlBonusPorProd01(Currency pQtdade, Currency& pPreco, Currency pVenda)
{
    if (!shell::vPar_Fidelidade || !shell::vPar_Fidelidade_BonusPorProduto)
        return Currency();
    // A price other than the list price counts as a promotion here, whatever made it differ. Such
    // an item earns a bonus only when the store's setting allows it.
    if (pPreco != pVenda && !shell::vPar_Fidelidade_BonusPorProdutoBonusNaPromocao)
        return Currency();
    const Currency total = pPreco * pQtdade;
    return core::ValorDoPercentualCurr(shell::vPar_Fidelidade_PercBonusPorProd01, total);
}

// Tells the user which items were taken off the coupon and returns whether there was anything to
// tell. TbNovoClick uses the answer on an empty coupon, to avoid adding a second message saying
// that there are no items.
bool TfrmVendas::T5IgualT1_Mostrar()
{
    if (Cupom.T5IgualT1.empty())
        return false;
    const int n = int(Cupom.T5IgualT1.size());
    core::Msg_InformacaoForm(this,
                             core::TfrmMensagens::TextoHtml(Cupom_RemovidosHtml(Cupom.T5IgualT1, !Cupom.Vazio())),
                             {600, Cupom_RemovidosAltura(n)});
    return true;
}

// Reads the whole order first and then passes its items one by one through the normal entry. On a
// refusal the rows already added stay in the coupon, so a caller that gives up has to clear the
// screen, as FormShow does.
bool TfrmVendas::CarregarListView(const std::string& pPedido, bool pAlterar)
{
    // Restores the shared photo setting on every exit, also when an item throws. Without it one
    // failed order would leave photos switched off for the rest of the program.
    struct Final {
        TfrmVendas& f;
        bool foto = shell::vPar_Prod01CadastrarFoto;
        core::TCursorEspera espera;
        ~Final()
        {
            shell::vPar_Prod01CadastrarFoto = foto;
            f.ControlaBotoes(true);
        }
    } final{*this, shell::vPar_Prod01CadastrarFoto, {}};
    // No photo is fetched per item while an order comes in.
    shell::vPar_Prod01CadastrarFoto = false;

    // The store number indexes a table, so it is held between 0 and 60: store 75 would read
    // position 60. The lookup with at still checks the bound if the table is shorter.
    const size_t loja = size_t(std::clamp(estacao.vCfg_LojaNum, 0, 60));
    std::vector<TPedidoItemLido> itens;
    if (!PedidoItens_Ler(shell::DMMaster->IBServer, pPedido,
                         {estacao.vCfg_LOJA, Vendas_LojaNumero(estacao.vCfg_LOJA), shell::vLoja01_UF.at(loja), shell::vDataHoje},
                         itens))
        return false;

    std::string autorizou;
    // Missing stock is counted over the whole order and authorised once, not item by item. The
    // user who authorised goes into the entries below, so each short item still records who
    // allowed it.
    if (estacao.vCfg_CONSISTIR_ESTOQUE && PedidoItens_SemEstoque(itens) > 0) {
        using shell::TfrmCadastroDeSenhaDeNivelPersonalizado;
        if (!TfrmCadastroDeSenhaDeNivelPersonalizado::VerificaAcesso(this, "frmVendasConsisteEstoque",
                                                                   "Mercadoria em estoque insuficiente!!!", true)) {
            Quantidade_Definir(true, Currency(1));
            return false;
        }
        autorizou = shell::frmCadastroDeSenhaDeNivelPersonalizado->V_Usuario;
    }

    const TPedidoItemRegras regras{shell::vLojaMod_FrmRestaurante, shell::vPar_NaoPermitirDescontoEmPromocao,
                                   shell::vDataHoje};
    size_t adicionadas = 0;
    for (const TPedidoItemLido& lido : itens) {
        TPedidoItemCupom c = PedidoItem_ParaCupom(lido, regras, autorizou);
        // The lot window takes the medicine's data from Produto and not from the entry. These
        // three fields are therefore filled for each order item before it is added, or the window
        // would show those of the last scanned product.
        Produto.RegistroMS = c.RegistroMS;
        Produto.FarmRec = c.FarmRec;
        Produto.FarmUso = c.FarmUso;
        if (c.PromocaoRegistrar)
            Prod01NP_Registrar(lido.CodProd, c.PromocaoIni, c.PromocaoFim, c.PromocaoPreco);
        TCupomEntrada& e = c.Entrada;
        // Stock and the promotion's accumulated quantity are registered before the line enters,
        // because adding it applies the promotions at once and they need this item's units already
        // counted.
        Prod01_EstoqueAdicionar(e.Codigo, c.UsuarioEstoque, c.Estoque);
        PromocaoQtdeAcumular(e.PromoId, e.Qtdade);
        // The label serves as a parameter: the entry reads the row's environment from it. It is
        // emptied after the item so that the next one does not inherit the value.
        if (!c.Devolvido)
            LblAmbiente->Caption(c.Ambiente);
        const bool ok = CupomFiscal_AddListView(e);
        if (!c.Devolvido)
            LblAmbiente->Caption("");
        if (!ok)
            break;
        ++adicionadas;
        AtualizaFormaDePagto();
    }
    // The loop stops at the first refused item, and the count shows it: 3 added of 5 read is a
    // failure. Part of an order is not accepted as the order.
    if (adicionadas < itens.size()) {
        core::Msg_InformacaoForm(this, "Erro ao recuperar os itens,\r\npor favor tente novamente.", core::cCaixaPadrao);
        return false;
    }
    MostralbTotalDoCupom(Cupom.Totais.TotalDaQuantidade, Cupom.Totais.TotalDoCupom);
    PreeecheLabelTotalDescontoProd(Cupom.Totais.TotalDoDescProdMax);
    Quantidade_Definir(true, Currency(1));
    // A caller that only wants to see the items stops here. Otherwise the order is marked in the
    // database as open at this till, and if that cannot be written the load counts as failed.
    // EAbort is passed on unchanged, so a silent stop is not shown as an error.
    if (!pAlterar)
        return true;
    try {
        const std::string operador = VendasFechamento().Operador ? VendasFechamento().Operador() : std::string();
        return Pedido_MarcarAbertoNoCaixa(shell::DMMaster->IBCTransaction_Venda, pPedido, estacao.vCfg_Caixa_Num,
                                          operador);
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& e) {
        core::Msg_ErroForm(this, e.what(), core::cCaixaPadrao);
        return false;
    }
}

// Looks the order up and takes an empty result as a failure. The payment options are refreshed
// only on success, once the order's data is in place.
bool TfrmVendas::Pedi01Sel_Adicionar(const std::string& pPedido)
{
    ConsultaQPlaca(pPedido);
    if (QPlaca.vQplacaIsEmpty)
        return false;
    AtualizaFormaDePagto();
    return true;
}

void TfrmVendas::ConsultaQPlaca(const std::string& pPedido)
{
    PreVenda.ConsultaQPlaca(pPedido);
}

// Returns true straight away when the item needs no lot or already has one, so it can be called
// twice for the same item. False means that the window was given up and the item must not be sold.
// The output texts change only when a lot was chosen.
bool TfrmVendas::LoteEReceitaObter(const std::string& pCodProd, const std::string& pNumero,
                                   const std::string& pControlarLote, std::string& pUsoProlongado,
                                   std::string& pDPrescrMed, std::string& pNNotifMed, std::string& pCid,
                                   std::string& pPrescritor, std::string& pIdLote)
{
    if (!pIdLote.empty() || pControlarLote != "S")
        return true;
    const std::unique_ptr<farmacia::TfrmQtda01Lote> lote(NovoForm<farmacia::TfrmQtda01Lote>(nullptr));
    lote->setPrescritor_Conselho("CRM", "");
    lote->setProd01_RegistroMS(Produto.RegistroMS);
    lote->setProd01_UnFarm(Produto.Un);
    lote->setProd01_FarmRec(TValor(Produto.FarmRec));
    lote->setProd01_FarmUso(TValor(Produto.FarmUso));
    if (!lote->Abrir(this, farmacia::TpVenda, pCodProd, pNumero, estacao.vCfg_LOJA, "", 0))
        return false;
    // Sold without a lot: nothing to carry.
    if (lote->cdsQtda01Lote.IsEmpty())
        return true;
    pIdLote = lote->cdsQtda01Lote.FieldByName("Id").AsString();
    pPrescritor = Trim(lote->edtPrescritor_IdPrescritor->Text());
    pCid = Trim(lote->edtPaciente_Cid->Text());
    pNNotifMed = Trim(lote->edtSngpc_NNotifMed->Text());
    // The date control holds a date even if nobody typed one. It is therefore kept only together
    // with a notification number; without the number the date stays empty.
    pDPrescrMed = pNNotifMed.empty() ? "" : core::Data_Texto(lote->edtSngpc_DPrescrMed->Date());
    pUsoProlongado = lote->Chave(lote->edtSngpc_usoProlongado);
    return true;
}

void TfrmVendas::CupomFiscalColumnClick(TObject*, TListColumn* Column)
{
    if (!Column)
        return;
    CupomOrdem_Clicar(vCupomFiscal_Ordem, Column->Index());
    // The file follows the list's new order (CupomMostrar): a later deletion by position removes the right line.
    Cupom.Ordenar(vCupomFiscal_Ordem.Coluna, vCupomFiscal_Ordem.Descendente);
}

int TfrmVendas::CupomFiscalCompare(int pLinha1, int pLinha2)
{
    const int c = Cupom_CompararTextos(Cupom.Texto(pLinha1, vCupomFiscal_Ordem.Coluna),
                                       Cupom.Texto(pLinha2, vCupomFiscal_Ordem.Coluna));
    return vCupomFiscal_Ordem.Descendente ? -c : c;
}

void TfrmVendas::CupomFiscalCustomDrawItem(TObject*, int Item, TColor& Fundo, TColor& Fonte)
{
    // A row number the coupon does not have leaves the given colours as they are, which covers a
    // repaint that arrives while the list and the coupon differ in length.
    if (Item < 0 || Item >= Cupom.Count())
        return;
    const TCupomCores c = Cupom_CoresDaLinha(Cupom.Linhas()[size_t(Item)], Item);
    Fundo = c.Fundo;
    Fonte = c.Fonte;
}

void TfrmVendas::PromocaoQtdeAcumular(int pPromoId, Currency pQtdade)
{
    Promocoes.PromocaoQtdeAcumular(pPromoId, pQtdade);
}

Currency TfrmVendas::PromocaoDescPercObter(int pPromoId, Currency pQtdade)
{
    return Promocoes.PromocaoDescPercObter(pPromoId, pQtdade);
}

void TfrmVendas::DescCampEmPromCarregar()
{
    Promocoes.DescCampEmPromCarregar();
}

void TfrmVendas::cdsProd01_PromoLimpar()
{
    Promocoes.cdsProd01_PromoLimpar();
}

// Once a benefit program has been consulted its prices apply, so store promotions are skipped and
// the answer is still true. Otherwise prices change first, then the totals, and last the payment
// options, which are calculated from those totals.
bool TfrmVendas::CupomPromocoesAplicar(TMovi01_DescontoTipo& pDescontoTipo, const std::string& pCodProd,
                                       Currency pQtdade, int pPromoId, const std::string& pNumero)
{
    if (TFrmVendasPromocoes::ConvenioConsultaFeita())
        return true;
    Promocoes.CupomPromocoesAplicar(pDescontoTipo, pCodProd, pQtdade, pPromoId, pNumero);
    Totais_Recalcular();
    AtualizaFormaDePagto();
    return true;
}

// Follows the same order as the coupon promotions, but for one promotion number and the quantity
// that decides its tier. A negative number means no promotion and changes nothing.
bool TfrmVendas::PromocaoEscalonadaAplicar(TMovi01_DescontoTipo& pDescontoTipo, int pPromoId, Currency pQtdade)
{
    if (TFrmVendasPromocoes::ConvenioConsultaFeita() || pPromoId < 0)
        return true;
    Promocoes.PromocaoEscalonadaAplicar(pDescontoTipo, pPromoId, pQtdade);
    Totais_Recalcular();
    AtualizaFormaDePagto();
    return true;
}

void TfrmVendas::Prod01FotoMostrar(const std::string& pCodProd)
{
    if (pCodProd == vProd01FotoAtual)
        return;
    // Remembered before the visibility tests, so a repeated scan of the product ends at the first
    // line even when no photo is shown. The old picture is cleared at once, so it is not left
    // beside another product.
    vProd01FotoAtual = pCodProd;
    ImgProd01_Foto->Picture().Clear();
    if (pCodProd == "-1" || !shell::vPar_Prod01CadastrarFoto || !Pnl_Prod01_Foto->Visible())
        return;
    // The answer is stored even when the product has no photo. The empty text then serves as a
    // result too, and the database is not asked again for that product while the row is cached.
    if (!cdsProd01Foto.Locate("CodProd", TValor(pCodProd))) {
        cdsProd01Foto.Append();
        cdsProd01Foto.FieldByName("CodProd").AsString(pCodProd);
        cdsProd01Foto.FieldByName("Foto").AsString(Vendas_ProdutoFoto(shell::DMMaster->Consulta, pCodProd));
        cdsProd01Foto.Post();
    }
    const std::string foto = cdsProd01Foto.FieldByName("Foto").AsString();
    QImage imagem;
    // Data that is not a readable image leaves the picture empty, as it was cleared above; the
    // sale is not interrupted for a bad photo.
    if (!foto.empty() && imagem.loadFromData(reinterpret_cast<const uchar*>(foto.data()), int(foto.size())))
        ImgProd01_Foto->Picture().Assign(imagem);
}

// ---- pre-sale

bool TfrmVendas::AdicionaFisicamente(TMovi01_DescontoTipo& pDescontoTipo, TFrmVendasOperacaoTipo pTipoVD,
                                     const std::string& pPedido, const std::string& pCodProd, Currency pQtda,
                                     Currency pPrecoCusto, Currency pVrUnitario, Currency pPreco_Bruto,
                                     Currency pPercentualPromocao, const std::string& pPromocao,
                                     std::string& pIdLote, std::string& pPrescritor, std::string& pCid,
                                     std::string& pNNotifMed, std::string& pDPrescrMed, std::string& pUsoProlongado,
                                     std::string& pPedidoTroca, std::string& pProd01_Dtec1)
{
    // Written only through the program's one sales screen.
    if (!frmVendas)
        return true;
    return PreVenda.AdicionaFisicamente(pDescontoTipo, pTipoVD, pPedido, pCodProd, pQtda, pPrecoCusto, pVrUnitario,
                                        pPreco_Bruto, pPercentualPromocao, pPromocao, pIdLote, pPrescritor, pCid,
                                        pNNotifMed, pDPrescrMed, pUsoProlongado, pPedidoTroca, pProd01_Dtec1);
}

// Puts the screen at the first step of a sale. Without pre-sale that is the product field. With
// pre-sale it is the operator field when the store demands one; otherwise the logged user is taken
// as operator and the order field comes next.
void TfrmVendas::Operador_Preparar(bool pLimparOperador)
{
    const std::string operador = IntToStr(shell::vCodUsr) + " " + shell::vNomeUsr;
    if (!Vendas_PreVendaLigada()) {
        lblOperador->Caption(operador);
        pnCodigoBarra->Visible(false);
        edProduto->Enabled(true);
        if (edProduto->CanFocus())
            edProduto->SetFocus();
        return;
    }
    // This branch leaves the previous sale untouched, since edOperadorKeyPress clears the screen
    // once the operator is accepted. pLimparOperador false keeps what was typed, so a refused
    // operator can be tried again.
    if (shell::vLojaPar_frmEncomendasVendaInformaOperador.at(size_t(estacao.vCfg_LojaNum))) {
        pnOperador->Visible(true);
        edOperador->Enabled(true);
        if (pLimparOperador)
            edOperador->Clear();
        if (edOperador->CanFocus())
            edOperador->SetFocus();
        return;
    }
    lblOperador->Caption("");
    Lbl_Placa->Caption("");
    if (VendasFechamento().OperadorDefinir)
        VendasFechamento().OperadorDefinir(shell::vLojaPar_FrenteDeCaixaFechamentoRapido, shell::vCodUsr);
    Inicializar(this, true, false);
    CodigoBarra_PainelMostrar();
    lblOperador->Caption(operador);
}

// Waits for the number of an order. As long as this panel or the operator's is visible,
// edProdutoKeyPress discards what is typed into the product field, so hiding the panel is what
// opens product entry.
void TfrmVendas::CodigoBarra_PainelMostrar()
{
    edcodigoBarra->Clear();
    pnOperador->Visible(false);
    pnCodigoBarra->Visible(true);
    if (estacao.vCfg_POSSUI_BALANCA || shell::vLojaMod_FrmRestaurante) {
        lblComanda->Caption("");
        lblComanda->Visible(true);
        Application->ProcessMessages();
        BringToFront();
        if (edcodigoBarra->CanFocus())
            edcodigoBarra->SetFocus();
    } else if (pnCodigoBarra->Visible()) {
        edcodigoBarra->Enabled(true);
        if (edcodigoBarra->CanFocus())
            edcodigoBarra->SetFocus();
    }
}

void TfrmVendas::Comanda_Mostrar(const std::string& pComanda)
{
    PreVenda.Comanda_Mostrar(pComanda);
}

bool TfrmVendas::Encomenda_Carregar(TForm* pChamadoPeloForm, std::string& pPedido, bool pVerificarAberto,
                                    bool pResolverComanda)
{
    return PreVenda.Encomenda_Carregar(pChamadoPeloForm, pPedido, pVerificarAberto, pResolverComanda);
}

bool TfrmVendas::Encomenda_PesquisarECarregar(TForm* pChamadoPeloForm, const std::string& pPedido)
{
    return PreVenda.Encomenda_PesquisarECarregar(pChamadoPeloForm, pPedido);
}

bool TfrmVendas::Pedi01Sel_LiberarTodos()
{
    return PreVenda.Pedi01Sel_LiberarTodos();
}

// Handles Enter and Esc and lets every other character through to the field. The pressed key is
// saved before it is zeroed, as the zero keeps the field from processing it while the code below
// still has to tell the two apart.
void TfrmVendas::edcodigoBarraKeyPress(TObject*, Char& Key)
{
    if (Key != VK_ESCAPE && Key != VK_RETURN)
        return;
    const Char tecla = Key;
    Key = 0;
    // The field is disabled during the load so that a second Enter cannot start another order.
    // Afterwards the keyboard goes to this field if its panel is still open, and to the product
    // field if loading the order closed it.
    struct Campo {
        TfrmVendas& f;
        Campo(TfrmVendas& pF) : f(pF) { f.edcodigoBarra->Enabled(false); }
        ~Campo()
        {
            f.edcodigoBarra->Enabled(true);
            TWinControl* foco = f.pnCodigoBarra->Visible() ? static_cast<TWinControl*>(f.edcodigoBarra) : f.edProduto;
            if (foco->CanFocus())
                foco->SetFocus();
        }
    } campo{*this};
    if (tecla == VK_ESCAPE) {
        // With orders loaded, Esc merely closes the panel and leads on to product entry. Without
        // them it either goes back to the operator, when the station allows it, or resets both
        // modes and clears the sale.
        if (cdsPedi01Sel.Active() && !cdsPedi01Sel.IsEmpty()) {
            pnCodigoBarra->Visible(false);
        } else if (Vendas_PreVendaLigada() && estacao.vCfg_ESC_PDV) {
            pnCodigoBarra->Visible(false);
            Operador_Preparar(true);
        } else {
            ModoDevolucao_Definir(false);
            ModoBrinde_Definir(false);
            if (pForm_TipoTela == shell::TipoTela_LocacaoLocacao)
                pnCodigoBarra->Visible(false);
            Inicializar(this, false, false);
        }
        return;
    }
    std::string pedido = Trim(edcodigoBarra->Text());
    // Ten characters are taken as an order number and loaded directly. A station with a scale, or
    // a restaurant, also accepts shorter text, such as "123", as a ticket. Elsewhere that text
    // opens the search, which starts without it.
    const bool porNumero =
        pedido.size() == 10 || (!pedido.empty() && (estacao.vCfg_POSSUI_BALANCA || shell::vLojaMod_FrmRestaurante));
    const bool carregado = porNumero ? Encomenda_Carregar(this, pedido, true, true) : Encomenda_PesquisarECarregar(this, "");
    if (carregado && shell::Empresa_Perfil("ZKX") && !Cupom.Vazio())
        BtnConferir->Click();
}

void TfrmVendas::edOperadorEnter(TObject*)
{
    lblOperador->Caption("");
    Lbl_Placa->Caption("");
}

// Accepts the operator in stages: split off the tag, normalise the code, check the open till, look
// up the user, then clear the sale and ask for the order. A failure at any stage returns before
// the clearing, and spaces never reach the field.
void TfrmVendas::edOperadorKeyPress(TObject*, Char& Key)
{
    if (Key == VK_ESCAPE) {
        Key = 0;
        ModoDevolucao_Definir(false);
        return;
    }
    if (Key == u' ') {
        Key = 0;
        return;
    }
    if (Key != VK_RETURN)
        return;
    Key = 0;
    struct Campo {
        TfrmVendas& f;
        Campo(TfrmVendas& pF) : f(pF) { f.edOperador->Enabled(false); }
        ~Campo()
        {
            f.edOperador->Enabled(true);
            if (f.pnOperador->Visible() && f.edOperador->CanFocus())
                f.edOperador->SetFocus();
        }
    } campo{*this};
    const auto recusar = [this](const std::string& pTexto) {
        core::Msg_InformacaoForm(this, pTexto, core::cCaixaPadrao);
    };
    std::string operador = Trim(edOperador->Text());
    if (operador.empty()) {
        recusar("favor informar o código do usuário!");
        return;
    }
    std::string placa;
    // Tag and operator are typed into the same field on these stations and separated here. The tag
    // is refused while an order not yet checked still carries it, since the goods check could not
    // tell the two orders apart.
    if (estacao.vCfg_CONF_PLACA_VENDA) {
        std::string codigo;
        if (!Operador_PlacaSeparar(operador, placa, codigo)) {
            recusar("Deve-se informar o codigo do operador e no mesmo campo o numero da placa!");
            return;
        }
        if (Pedi01Conf_PlacaEmUso(shell::DMMaster->Consulta, placa)) {
            recusar("Existe pedido associado a essa placa que não foi conferido, utilize outra placa de conferencia!");
            return;
        }
        operador = codigo;
    }
    operador = Operador_Normalizar(operador);
    const int codigo = StrToIntDef(operador, 0);
    const bool rapido = shell::vLojaPar_FrenteDeCaixaFechamentoRapido;
    if (VendasFechamento().OperadorDefinir)
        VendasFechamento().OperadorDefinir(rapido, codigo);
    // The open-till check is skipped for quick closing and for rentals. When it fails the typed
    // operator is kept, while an invalid user below empties the field.
    if (!rapido && pForm_TipoTela != shell::TipoTela_LocacaoLocacao &&
        !shell::Caixa_VerificaAberto(this, true, shell::DMMaster->Consulta, operador, shell::vCfg_LOJA,
                                     shell::vDataHoje)) {
        Operador_Preparar(false);
        return;
    }
    // The normalised code is written back because Pesquisar_Operador reads the field and not the
    // local variable.
    edOperador->Text(operador);
    if (!Pesquisar_Operador(shell::DMMaster->Consulta, true)) {
        Operador_Preparar(true);
        return;
    }
    if (shell::Empresa_PerfilEntre({"WZK", "-JX"}) && codigo != shell::vCodUsr) {
        recusar("Operador conectado ao sistema não é o mesmo que está tentando fechar a venda!");
        Operador_Preparar(true);
        return;
    }
    // The goods check reads the tag of the sale.
    vendas::vPlacaConferencia = placa;
    Inicializar(this, false, false);
    CodigoBarra_PainelMostrar();
    lblOperador->Caption(operador + " " + sLNomeOperador);
    if (!placa.empty())
        Lbl_Placa->Caption("Placa de conferência: " + placa);
}

// Distinguishes a user who does not exist from one who belongs to another store, with separate
// messages. Text that is no number is looked up as 0. The stored name changes only for a valid
// operator, so a failed attempt keeps the earlier one.
bool TfrmVendas::Pesquisar_Operador(TIBCQuery& pQuery, bool pMostrarErro)
{
    const std::string codigo = Trim(edOperador->Text());
    if (codigo.empty())
        return false;
    std::string nome;
    switch (Operador_Situacao(pQuery, StrToIntDef(codigo, 0), estacao.vCfg_LojaNum, nome)) {
    case TOperadorSituacao::Inexistente:
        if (pMostrarErro)
            core::Msg_InformacaoForm(this, "Código do usuário inválido!", core::cCaixaPadrao);
        return false;
    case TOperadorSituacao::OutraLoja:
        if (pMostrarErro)
            core::Msg_InformacaoForm(this, "Usuário não tem permissão para trabalhar nessa loja!!", core::cCaixaPadrao);
        return false;
    case TOperadorSituacao::Valido:
        break;
    }
    sLNomeOperador = nome;
    return true;
}

void TfrmVendas::SetarVetor()
{
    std::fill(vVetorCondicoes.begin(), vVetorCondicoes.end(), Currency());
}

// Reads the coupon's totals, so it has to follow the recalculation and not precede it. A station
// that does not show payment conditions skips the work entirely.
void TfrmVendas::AtualizaFormaDePagto()
{
    if (estacao.vCfg_EXIBE_CONDPAGTO)
        FormaDePagto_Mostrar(cdsCOND01, cdsPagto, Cupom.Totais, shell::vPar_NaoPermitirDescontoEmPromocao,
                             vVetorCondicoes, m_pagtoMostrado);
}

// ---- hand-over to the closing screens

TTrnCentreResultado TfrmVendas::ConvTrnCentre_Efetivar()
{
    // A sale without a consultation counts as settled, so TbNovoClick can call this for every
    // sale. The other answers are a failure, or no items left to sell.
    farmacia::TDmTrnCentre* trn = farmacia::DmTrnCentre;
    if (!trn || !trn->ConsultaFeita(this, false))
        return trAcertado;
    // Without either electronic document the number comes from the fiscal printer. Ecf_COO has to
    // be called before vEcf_COO is read below, and a printer that does not answer ends the closing
    // here with the coupon untouched.
    if (!estacao.vCfg_NFCe && !estacao.vCfg_SAT) {
        fiscal::Ecf_COO();
        if (!fiscal::Ecf_RetornoConferir(this, true, false, false))
            return trFalhou;
    }
    const std::string documento = fiscal::vEcf_COO;
    // The settlement gets its steps as functions, so it decides the sequence while this screen
    // supplies the calls to the program. The document number is captured as a copy and stays the
    // same during the whole exchange.
    TTrnCentrePassos passos;
    passos.IniciarVenda = [trn] { trn->IniciarVenda(); };
    passos.ItemAdicionar = [this, trn](const TTrnCentreItem& i) {
        trn->VendaItem_Add(this, i.CodProd, i.Numero, i.Ean, i.Un, i.Qtdade, i.Pmc, i.PrecoVenda,
                           i.PrecoClienteAVista, i.Subsidio, Currency(), Currency(), Currency(), i.Desconto);
    };
    passos.Efetivar = [this, trn, documento] {
        return trn->EfetivarTransasao(this, shell::DMMaster->Consulta, documento);
    };
    // Looks for the program's answer by the item's bar code. False reports that there is none,
    // which is different from an answer with zero quantity, and r is then left as it was.
    passos.Resposta = [trn](const std::string& pEan, TTrnCentreResposta& r) {
        TClientDataSet& a = trn->CdsConsultaItem;
        if (!a.Active() || !a.Locate("Ean", {TValor(pEan)}, 0))
            return false;
        r.Status = a.FieldByName("Status").AsString();
        r.Qtdade = a.FieldByName("Qtdade").AsFloat();
        r.PrecoBruto = a.FieldByName("PrecoBruto").AsCurrency();
        r.PrecoLiquido = a.FieldByName("PrecoLiquido").AsCurrency();
        r.VlRecolherAVista = a.FieldByName("VlRecolherAVista").AsCurrency();
        r.Desconto = a.FieldByName("Desconto").AsCurrency();
        return true;
    };
    const TTrnCentreResultado r = TrnCentre_Acertar(Cupom, passos);
    if (r == trFalhou) {
        // The program refused the sale or did not answer: the sale is given up, and what it had already effected
        // of it annulled.
        Fechamento_NovaVenda(true);
        return r;
    }
    if (r == trSemItens) {
        trn->RespostaApagaPendente();
        return r;
    }
    // Settling can change rows of the coupon to what the program granted. Totals and payment
    // options are renewed before the closing screen receives them.
    if (r == trAcertado) {
        Totais_Recalcular();
        AtualizaFormaDePagto();
    }
    return r;
}

// Drops the current sale and prepares the next. The order number is cleared first so that the new
// sale cannot write to the old order, and the form is enabled before the operator step because a
// disabled form cannot take the focus. A pending answer is deleted only after it was really
// annulled.
void TfrmVendas::Fechamento_NovaVenda(bool pAnularTrnCentre)
{
    FPedido.clear();
    Inicializar(this, true, false);
    Enabled(true);
    Operador_Preparar(true);
    if (pAnularTrnCentre && farmacia::DmTrnCentre &&
        farmacia::DmTrnCentre->AnularPendencia(this, shell::DMMaster->Consulta))
        farmacia::DmTrnCentre->RespostaApagaPendente();
}

// Closes the sale: saves order changes, checks printer and pending records, merges rows, settles
// benefit programs, calls the closing function and acts on its result. Each check that fails
// returns with the coupon still there, and the guard below gives the screen back.
void TfrmVendas::TbNovoClick(TObject*)
{
    // The form is disabled while a closing runs, so a second F10 or click in the meantime ends
    // here and does not close the same sale twice.
    if (!Enabled() || !TbNovo->Visible())
        return;
    if (vEncomenda_DescModif)
        btnPreVendaAtualizarClick(this);
    if (VendasFechamento().ConsignadoVendaConfirmCds && !VendasFechamento().ConsignadoVendaConfirmCds(this))
        return;

    // Noted before the closing starts and used by the guard and the final decision, so all parts
    // treat the sale as the same kind even if the setting changes meanwhile.
    const bool encomendas = Vendas_PreVendaLigada();
    // Every way out gives the screen back, with the focus where the next sale starts.
    struct Restaurar {
        TfrmVendas& f;
        bool encomendas;
        ~Restaurar()
        {
            fiscal::vMotivoCancelamento_PermitirCancelar = true;
            if (VendasFechamento().MostrarErros)
                VendasFechamento().MostrarErros(true);
            f.TbNovo->Enabled(true);
            f.Enabled(true);
            TWinControl* foco = f.edProduto;
            if (encomendas) {
                f.edOperador->Enabled(true);
                if (f.pnOperador->Visible())
                    foco = f.edOperador;
                else if (f.pnCodigoBarra->Visible())
                    foco = f.edcodigoBarra;
            }
            if (foco->CanFocus())
                foco->SetFocus();
        }
    } restaurar{*this, encomendas};
    TbNovo->Enabled(false);
    Enabled(false);
    edProduto->Clear();
    fiscal::vMotivoCancelamento_PermitirCancelar = false;
    if (VendasFechamento().MostrarErros)
        VendasFechamento().MostrarErros(true);

    MostraMensagemDaTela(this, pForm_TipoTela, estacao.vCfg_LOJA);

    if (estacao.vCfg_POSSUI_IF == "S") {
        const bool homologado = Ganchos_TefHomologado();
        if (!fiscal::Ecf_RetornoVerificar(this, true, homologado, false) ||
            !fiscal::PafEcf_Inicializar(this, Ganchos_PafEcfHomologado()))
            return;
        if (!homologado && !CupomFiscal_AbertoCancelar(this))
            return;
    }
    // The program block makes the module at start; a program without it gets one here.
    if (!fiscal::DmEcf)
        fiscal::DmEcf = NovoForm<fiscal::TDmEcf>(Application);
    if (!fiscal::DmEcf->DbEcfPedi01_CancelarPendencia(this, shell::DMMaster->executa,
                                                      shell::DMMaster->IBCTransaction_Venda))
        return;

    CupomFiscal_Agrupar(true);
    if (Cupom.Vazio()) {
        // An empty coupon can mean that its items were removed by an exchange. If there is such a
        // list it is shown, and the plain message about missing items appears only when there is
        // none.
        if (!T5IgualT1_Mostrar())
            core::Msg_InformacaoForm(this, "Não há itens registrado!", {300, 220});
        return;
    }
    T5IgualT1_Mostrar();
    // A total that counts as a return goes to the other closing method. The test runs after the
    // merging, when the total is final as far as the rows are concerned.
    if (Fechamento_ComoDevolucao(Cupom.Totais.TotalDoCupom)) {
        FecharDevolucao_Executar();
        return;
    }

    const bool rapido = shell::vLojaPar_FrenteDeCaixaFechamentoRapido;
    const int operador = VendasFechamento().OperadorAtual ? VendasFechamento().OperadorAtual(rapido) : 0;
    edOperador->Text(IntToStr(Fechamento_Operador(operador, shell::vCodUsr)));

    // Runs before the data for the closing is gathered, because it can change prices and remove
    // items. Without items a new sale begins; on a failure the method stops here without starting
    // another one.
    const TTrnCentreResultado trn = ConvTrnCentre_Efetivar();
    if (trn == trSemItens) {
        Fechamento_NovaVenda(false);
        return;
    }
    if (trn == trFalhou)
        return;
    // Asked only now, as an authorisation applies to the finished list of items. If refused items
    // were reported the closing stops, and the user can take them off the coupon.
    const bool vidalink = farmacia::DmVidaLink && farmacia::DmVidaLink->ConsultaFeita(false);
    const bool ePharma = farmacia::DmEPharmaWeb && farmacia::DmEPharmaWeb->ConsultaFeita(this, false);
    if ((vidalink || ePharma) && !Convenio_AplicarAutorizacao())
        return;
    if (!VendasFechamento().Fechar)
        return;

    // The closing gets a copy of the sale's data and not access to this form. The totals are
    // copied at this point because the benefit programs above may just have changed them.
    TVendasFechamentoVenda venda;
    venda.TipoTela = pForm_TipoTela;
    venda.Operador = edOperador->Text();
    venda.Totais = Cupom.Totais;
    venda.DescCampEmProm_Tipo = vFrenteDeCaixaDescCampEmProm_Tipo_Desconto;
    venda.DescCampEmProm_TipoX = vFrenteDeCaixaDescCampEmProm_TipoX_Desconto;
    venda.CodUsr_DescNoItem = vCodUsr_DescNoItem;
    venda.Pedi01IdTab = vPedi01IdTab;
    venda.Pedido = FPedido;
    venda.Comanda = PreVenda.vQPlacaComanda;
    venda.ArqAutoSave = vArqAutoSave;
    venda.Serie = vVendaSerie;
    TVendasFechamentoEscolhas escolhas;
    const int resultado =
        VendasFechamento().Fechar(rapido, this, Fechamento_Entrega(venda, shell::vCodUsr), escolhas);

    if (Fechamento_AtualizarECommerce(resultado, encomendas)) {
        core::TPerguntasCaixas perguntas(this);
        fidelidade::ECommerce_AtualizarEstoqueDoPedido(perguntas, Trim(lblUltimaVenda->Caption()), 3);
    }
    // Lets the closing window disappear and this one be painted before the result is handled,
    // since the next step may open a question on top of it.
    Application->ProcessMessages();
    BringToFront();
    Repaint();

    switch (Fechamento_Destino(resultado, rapido, encomendas)) {
    case fdCancelarPedido:
        // If the cancellation fails, Abort leaves without starting a new sale, so the recorded
        // sale is not lost from sight. The guard still enables the screen and gives back the
        // focus.
        if (!fiscal::DmEcf->DbPedi01_CancelarVendaTotal(this, shell::DMMaster->executa, true, shell::vCodUsr, "",
                                                        "CANCELAMENTO A PEDIDO DO CLIENTE",
                                                        Trim(lblUltimaVenda->Caption()),
                                                        shell::DMMaster->IBCTransaction_Venda)) {
            core::Msg_InformacaoForm(this, "A venda não foi cancelada!", {300, 220});
            Abort();
        }
        Fechamento_NovaVenda(true);
        break;
    case fdNovaVenda:
        Fechamento_NovaVenda(true);
        break;
    case fdPerguntar:
        if (!core::Msg_ConfirmacaoBase(this, "Deseja acrescentar mais produtos ao pedido?", true, true,
                                       core::cCaixaPadrao)) {
            Fechamento_NovaVenda(true);
            break;
        }
        // The customer goes on buying: the choices made in the closing window are kept for the
        // next attempt and the coupon stays as it is.
        Fechamento_EscolhasCopiar(escolhas, rapido, QPlaca);
        break;
    case fdContinuar:
        Fechamento_EscolhasCopiar(escolhas, rapido, QPlaca);
        break;
    case fdConcluida:
        // Here Inicializar is told that the sale was concluded, so the loaded orders are dropped
        // without being released for sale again. In pre-sale the form is enabled at once, ahead of
        // the guard, because preparing the operator sets the focus.
        QPlaca_Limpar(QPlaca);
        Placa->Lines().Clear();
        FPedido.clear();
        Inicializar(this, true, true);
        if (encomendas && Cupom.Vazio()) {
            Enabled(true);
            Operador_Preparar(true);
        }
        break;
    }
}

// ---- product entry

namespace {

bool ModoTefHomologado() { return Vendas_EstacaoEcf() && Ganchos_TefHomologado(); }

} // namespace

// Acts as if Enter had been pressed in the product field, so buttons and function keys go through
// the same checks as a scan.
void TfrmVendas::edProduto_Enter()
{
    Char k = VK_RETURN;
    edProdutoKeyPress(edProduto, k);
}

// The form sees these keys before the focused control because key preview is on. Zeroing a key
// keeps the control from acting on it as well. Reprinting a coupon is offered only while no sale
// is in progress.
void TfrmVendas::FormKeyDown(TObject*, Word& Key, TShiftState)
{
    switch (Key) {
    case VK_F7:
        if (estacao.vCfg_IMPRIME_ORCAMENTO && !Vendas_TelaSimples()) {
            Key = 0;
            ReimprimeOrcamento();
        }
        break;
    case VK_F8:
        if (Cupom.Vazio() && !Vendas_TelaSimples()) {
            Key = 0;
            ImprimeCupomFiscal(this);
        }
        break;
    case VK_F9:
        // The key of the action "BuscaPeso", which does nothing.
        Key = 0;
        break;
    case VK_F12:
        if (estacao.vCfg_POSSUI_GAVETA) {
            Key = 0;
            Gaveta_Abrir(this);
        }
        break;
    default:
        break;
    }
}

void TfrmVendas::ReimprimeOrcamento()
{
    std::string pedido;
    if (!InputQuery("Reimpressão de orçamento", "Digite o número do pedido:", pedido))
        return;
    std::unique_ptr<TIBCQuery> q;
    core::Sql_QueryCriar(shell::DMMaster->IBServer, q);
    TOrcamentoImpresso orcamento;
    if (!Orcamento_Carregar(*q, pedido, orcamento)) {
        core::Msg_InformacaoForm(this, "Pedido não encontrado !", core::cCaixaPadrao);
        return;
    }
    TImpressoraMatricial prn;
    try {
        prn.Abrir(Orcamento_Destino(estacao.vCfg_Impressora_PRN));
        Orcamento_Imprimir(prn, orcamento, estacao.vCfg_MSG_IF, shell::vDataHoje);
        prn.Fechar();
    } catch (const EImpressoraMatricial& e) {
        core::Msg_ErroForm(this, e.what(), core::cCaixaPadrao);
    }
}

void TfrmVendas::edProdutoKeyDown(TObject*, Word& Key, TShiftState)
{
    const bool locacao = pForm_TipoTela == shell::TipoTela_LocacaoLocacao;
    if (Key == VK_F11) {
        if (BtnConferir->Visible() && BtnConferir->Enabled())
            BtnConferir->Click();
    } else if (Key == VK_F10) {
        if (TbNovo->Visible() && TbNovo->Enabled())
            TbNovo->Click();
    } else if (Key == VK_F3) {
        // The condition turns round with the mode: in pre-sale F3 works on every kind except
        // rental, and without pre-sale on rental alone. The simple screen has it in neither case.
        const bool clicar = Vendas_PreVendaLigada() ? !locacao && !Vendas_TelaSimples() : locacao && !Vendas_TelaSimples();
        if (clicar && BtnEncomenda->Visible())
            BtnEncomenda->Click();
    }
    // In pre-sale the product field stays closed until operator and order have been given. The
    // keys above still work at that stage; for anything else the field is emptied so that no text
    // is waiting when entry opens.
    if (Vendas_PreVendaLigada() &&
        (!shell::vLojaMod_frmEncomendasDigitaMaisProdVenda || pnOperador->Visible() || pnCodigoBarra->Visible())) {
        edProduto->Clear();
        return;
    }
    // Read before the mode changes. With a code already in the field, F5 or F6 applies the mode
    // and enters the product at once; with an empty field the mode waits for the next scan.
    const bool temTexto = !Trim(edProduto->Text()).empty();
    switch (Key) {
    case VK_F4:
        if (estacao.vCfg_CONFEITARIA) {
            Key = 0;
            core::Form_CriarSeNil(shell::frmSenhaNivel2, 3);
            if (shell::frmSenhaNivel2)
                shell::frmSenhaNivel2->Caption("Senha de acesso");
            const int r = shell::frmSenhaNivel2 ? core::MostraModal(this, shell::frmSenhaNivel2, false) : mrCancel;
            // The password window is released whatever the answer was, and the pointer emptied, so
            // that the next request starts without the previous input.
            if (shell::frmSenhaNivel2) {
                shell::frmSenhaNivel2->Release();
                shell::frmSenhaNivel2 = nullptr;
            }
            if (r == mrCancel) {
                core::Msg_InformacaoForm(this, "Você não possui permissão para esta ação", core::cCaixaPadrao);
                return;
            }
            Orcamentos();
        }
        break;
    case VK_F5:
        Key = 0;
        ModoDevolucao_Definir(!pF5Press);
        if (temTexto)
            edProduto_Enter();
        break;
    case VK_F6:
        Key = 0;
        ModoBrinde_Definir(!pF6Press);
        if (temTexto)
            edProduto_Enter();
        break;
    default:
        break;
    }
}

// Treats Esc, the multiplier and Enter, and leaves ordinary characters to the field. In pre-sale a
// filter comes first that swallows every key while operator or order are still expected, or when
// more than one order is loaded.
void TfrmVendas::edProdutoKeyPress(TObject*, Char& Key)
{
    // Esc with items drops the sale: always asked, and by the right to delete it.
    const auto sairConfirmado = [this](const std::string& pPergunta) {
        return Cupom.Vazio() ||
               Acesso_ExcluirConfirmar(pPergunta, pPergunta + "\r\né necessário autorização de \"Excluir\"\r\nno "
                                                              "\"Frente de caixa\"!");
    };
    if (Vendas_PreVendaLigada()) {
        if (Key == VK_ESCAPE) {
            Key = 0;
            // On a pre-sale station Esc does something only where the setting allows it. An empty
            // coupon needs a simple confirmation, one with items the right to delete; the key is
            // consumed in all cases.
            if (estacao.vCfg_ESC_PDV &&
                (Cupom.Vazio() ? core::Msg_Confirmacao(this, "Sair dessa venda ?", {250, 220})
                               : sairConfirmado("Sair dessa venda ?"))) {
                ModoDevolucao_Definir(false);
                ModoBrinde_Definir(false);
                Inicializar(this, true, false);
                Operador_Preparar(true);
            }
            return;
        }
        if (!shell::vLojaMod_frmEncomendasDigitaMaisProdVenda || pnOperador->Visible() || pnCodigoBarra->Visible() ||
            cdsPedi01Sel.RecordCount() > 1) {
            Key = 0;
            return;
        }
    }
    if (Key == VK_ESCAPE) {
        Key = 0;
        if (!sairConfirmado("Cancelar venda?"))
            return;
        ModoDevolucao_Definir(false);
        ModoBrinde_Definir(false);
        Inicializar(this, true, false);
        Operador_Preparar(true);
        return;
    }
    // The text before the asterisk becomes the multiplier of the next product: "3*" followed by a
    // code enters three units. The mark set at the end tells the later quantity check that this
    // number was typed and is not the default.
    if (Key == u'*') {
        Key = 0;
        try {
            Currency q = Quantidade;
            const std::string texto = Trim(edProduto->Text());
            // A text without digits keeps the current multiplier; digits that do not make a quantity are refused.
            const bool digitos = texto.find_first_of("0123456789") != std::string::npos;
            if (digitos && !Vendas_QuantidadeLer(texto, q)) {
                core::Msg_InformacaoForm(this, "A quantidade informada não é válida !", {350, 220});
                edProduto->SelectAll();
                return;
            }
            // A fraction waits for the product: a weighed one takes it, another one only on a station that sells
            // fractions (checked at the scan).
            if (!Vendas_QuantidadeAceita(q, true)) {
                core::Msg_InformacaoForm(this, "A quantidade " + core::CurrParaTexto(q) + " não é válida!", {250, 220});
                Quantidade_Definir(false, Currency(1));
                // Left to be mended, and replaced by the next scan.
                edProduto->SelectAll();
                return;
            }
            Quantidade_Definir(true, q);
            vQuantidadeDigitada = true;
        } catch (const Exception&) {
            core::Msg_InformacaoForm(this, "A quantidade informada não é válida !", {350, 220});
            edProduto->SelectAll();
        }
        return;
    }
    if (Key != VK_RETURN)
        return;
    Key = 0;
    // Set to one before the lookup, so a pack size from the previous scan cannot multiply this
    // one.
    vDevi01_QtEmb = 1;
    // Once this program has been consulted, the sale consists of what it authorised, so further
    // products are refused before any lookup.
    if (farmacia::DmFuncional && farmacia::DmFuncional->ConsultaFeita(this, false)) {
        core::Msg_InformacaoForm(
            this, "Não é possível acrescentar mais itens para uma venda realiza pelo Convênio Funcional!",
            core::cCaixaPadrao);
        return;
    }
    if (Trim(edProduto->Text()).empty()) {
        BtnConsultaClick(BtnConsulta);
        // Nothing chosen in the search: nothing to enter.
        if (Trim(edProduto->Text()).empty())
            return;
    }
    // Busy while the item is processed, not disabled: the field keeps the keyboard, and the next scans typed
    // meanwhile wait and reach it in order afterwards.
    struct Campo {
        TfrmVendas& f;
        TOcupado ocupado;
        Campo(TfrmVendas& pF) : f(pF), ocupado(pF.edProduto) {}
        ~Campo()
        {
            if (f.edProduto->CanFocus())
                f.edProduto->SetFocus();
            // A code left by a refusal is selected: the next scan replaces it instead of joining it.
            f.edProduto->SelectAll();
        }
    } campo{*this};
    // Some refusals deeper in the entry, such as a product without a price, show their message and
    // then throw EAbort. It is caught at the end of this block and says nothing more, while other
    // exceptions go on to the caller.
    try {
        // The manager passes without the module's right.
        if (pF5Press && shell::vUsrGerente != "S" && !shell::Empresa_Perfil("ZUV") &&
            !shell::Acesso_Modulo("frmDevolucaoDeProdutos") &&
            !shell::TfrmCadastroDeSenhaDeNivelPersonalizado::VerificaAcesso(
                this, "frmDevolucaoDeProdutos", "Você não tem acesso ao módulo de \"Devoluções\"!", true))
            return;
        cadastros::TProdConsCodBarra prod;
        std::string codigo = Trim(edProduto->Text());
        if (!prod.Consulta(this, codigo))
            return;
        // The scanned bar code is replaced by the item's own code, from which the exchange window
        // and a later refusal start. The pack size is at least one, so a bar code registered with
        // 0 does not turn the quantity into nothing.
        edProduto->Text(prod.Codigo());
        vDevi01_QtEmb = std::max(1, int(prod.QtEmb()));
        PesquisarProduto(this, prod, pF5Press ? fDevolver : fVender);
    } catch (const EAbort&) {
    }
}

// Loads the product and checks it before it is added: existence, price, stock, quantity and
// weight. Each refusal returns false or throws, and nothing has entered the coupon by then. A kit
// branches off early because its components are what is sold.
bool TfrmVendas::PesquisarProduto(TForm*, cadastros::TProdConsCodBarra& pProd, TFrmVendasOperacaoTipo pTipo)
{
    // Exchange and gift last for one product. The guard ends them after success as well as after a
    // refusal, so each returned item needs the mode to be switched on again.
    struct Modos {
        TfrmVendas& f;
        ~Modos()
        {
            f.ModoDevolucao_Definir(false);
            f.ModoBrinde_Definir(false);
        }
    } modos{*this};
    TVendasProdutoFiltro filtro;
    filtro.CodProd = pProd.Codigo().substr(0, 5);
    filtro.Numero = pProd.Codigo().size() > 5 ? pProd.Codigo().substr(5, 3) : std::string();
    filtro.Loja = estacao.vCfg_LojaNum;
    filtro.LojaCodigo = estacao.vCfg_LOJA;
    filtro.UF = shell::vLoja01_UF.at(size_t(std::clamp(estacao.vCfg_LojaNum, 0, 60)));
    filtro.Dia = shell::vDataHoje;
    filtro.IdTab = vPedi01IdTab;
    TVendasProdutoLinha linha;
    TIBCQuery q(shell::DMMaster->IBServer);
    const TVendasProdutoResultado r = Vendas_ProdutoConsultar(q, filtro, linha);
    if (r == prFalhou)
        return false;
    if (r == prNaoAchou) {
        core::Msg_InformacaoForm(this, "Produto não foi encontrado!", core::cCaixaPadrao);
        return false;
    }
    if (!Produto_Carregar(linha, pProd.CodBalanca()))
        return false;
    // Decided before the stock and quantity checks, which concern a single product. The multiplier
    // typed for the kit is still in Quantidade and is applied to its components.
    if (Trim(linha.Un) == "G")
        return Kit_Adicionar(pProd, pTipo);
    if (shell::Empresa_Perfil("ZUV") && !CartaoPresente_Verificar(pTipo))
        return false;
    if (!Estoque_Consistir(pTipo))
        return false;
    if (Trim(Produto.Descr).empty()) {
        core::Msg_InformacaoForm(this, "Produto não cadastrado !", core::cCaixaPadrao);
        return false;
    }
    // Worked on as a positive number here; AdicionaItem gives a return its negative sign later.
    // The same is done again after the scale window, which can change the quantity.
    Quantidade = Quantidade < Currency() ? -Quantidade : Quantidade;
    switch (Vendas_QuantidadeDoItem(Quantidade, vQuantidadeDigitada, linha.VenderPorPeso == "S",
                                    estacao.vCfg_QTD_FRACIONADA, shell::vCfg_POSSUI_BALANCA, pProd.CodBalanca())) {
    case vqAceita:
        break;
    case vqFracaoRecusada:
        core::Msg_InformacaoForm(this, "A quantidade " + core::CurrParaTexto(Quantidade) + " não é válida!",
                                 {250, 220});
        Quantidade_Definir(true, Currency(1));
        return false;
    case vqPesoNaoInformado:
        core::Msg_InformacaoForm(this, kVendasPesoNaoInformado, {400, 220});
        Quantidade_Definir(true, Currency(1));
        return false;
    }
    if (!FrmVendasBalanca_Abrir(this, Produto.Codigo.substr(0, 5), Quantidade))
        return false;
    Quantidade = Quantidade < Currency() ? -Quantidade : Quantidade;
    // With the approved card payment on a printer station the fiscal coupon has to be open before
    // an item is entered. If it cannot be opened the entry is abandoned with nothing added.
    if (ModoTefHomologado() && !CupomAbrirVerificar())
        throw EAbort();
    return AdicionaItem(pProd, pTipo);
}

// Fills Produto, on which all later steps of the entry rely, and registers its stock. A product
// reserved for online sale returns false, while a price of zero or less throws, so that no caller
// can go on with it.
bool TfrmVendas::Produto_Carregar(const TVendasProdutoLinha& l, bool pCodBalanca)
{
    if (l.Dtec2 == "S") {
        core::Msg_InformacaoForm(this, "Produto está disponível somente para e-commerce.", core::cCaixaPadrao);
        edProduto->Clear();
        return false;
    }
    Produto = Vendas_ProdutoDaLinha(l, shell::vDataHoje, pF6Press);
    Prod01_EstoqueAdicionar(Produto.Codigo, "", Produto.Estoque);
    if (Produto.Venda <= Currency()) {
        core::Msg_InformacaoForm(
            this, "O cadastro desse produto está incompleto é\r\nnescessario preecher o \"preço de venda\"!",
            core::cCaixaPadrao);
        edProduto->Enabled(true);
        if (edProduto->CanFocus())
            edProduto->SetFocus();
        throw EAbort();
    }

    // Comes after Produto is filled, because packs can change both the product's prices and the
    // quantity. The result replaces the multiplier that was typed.
    Quantidade = Vendas_EmbalagemAplicar(Produto, l, pCodBalanca, shell::vLojaMod_Prod01UsarPrecoAtacado, Quantidade,
                                         vDevi01_QtEmb);
    return true;
}

// Sells a kit as its components, each with its part of the kit's price. The components are
// gathered and checked first, so an incomplete kit is refused before any of them is in the coupon.
bool TfrmVendas::Kit_Adicionar(cadastros::TProdConsCodBarra& pProd, TFrmVendasOperacaoTipo pTipo)
{
    Movi01KitListIni();
    std::vector<TKitComponente> itens;
    if (!Kit_Componentes(Produto.Codigo.substr(0, 5), Produto.Codigo.substr(5, 3), itens))
        return false;
    // Calculated for all components together and returned in the same order as the list, so
    // position i of one belongs to position i of the other in the loop below.
    const std::vector<TKitPrecoComponente> precos =
        Kit_Precos(Produto.Venda, Produto.Promocao, itens, core::CasasDecimaisPreco());
    for (size_t i = 0; i < itens.size(); ++i) {
        const TKitComponente& c = itens[i];
        if (!Movi01KitListAdd(c.CodComp, c.NumComp, c.Descr, c.Refe, c.Un, c.Custo, c.Qtdade, c.Custo,
                              precos[i].VendaUn, precos[i].PromocaoUn)) {
            core::Msg_InformacaoForm(this, "Não foi possível recuperar a composição do KIT!", core::cCaixaPadrao);
            Movi01KitListIni();
            return false;
        }
    }
    // A kit without components has nothing to sell: said, not passed over.
    if (vMovi01KiTQt == 0) {
        core::Msg_InformacaoForm(this, "Não foi possível recuperar a composição do KIT!", core::cCaixaPadrao);
        return false;
    }
    ++vMovi01KiTSeq;
    // Saved now because the loop overwrites Produto with each component in turn, and every
    // component still needs the code and description of the kit it belongs to. The sequence raised
    // above keeps two sales of the same kit apart.
    const std::string kitCodigo = Produto.Codigo.substr(0, 8), kitDescr = Produto.Descr;
    // Each kit typed counts: "2*" and the kit brings two of every component.
    const Currency kits = Quantidade < Currency() ? -Quantidade : Quantidade;
    // Copied: each component's entry may change the list (a kit's component is never a kit).
    const std::vector<TKitItem> componentes = vMovi01KitList;
    for (const TKitItem& c : componentes) {
        // Set again for each component because AdicionaItem puts Quantidade back to one. With 3
        // units per kit and two kits typed this gives 6. It also explains why the number of kits
        // was saved before the loop.
        Quantidade = Currency::DeDouble(c.Qtdade) * kits;
        Kit_ProdutoDoItem(Produto, c, kitCodigo, kitDescr, vMovi01KiTSeq);
        edProduto->Text(Produto.Codigo);
        vDevi01_QtEmb = 1;
        AdicionaItem(pProd, pTipo);
    }
    Quantidade_Definir(true, Currency(1));
    return true;
}

bool TfrmVendas::CartaoPresente_Verificar(TFrmVendasOperacaoTipo pTipo)
{
    const std::string recusa =
        Vendas_CartaoPresenteRecusa(shell::DMMaster->Consulta, Produto.Descr, Produto.Codigo, pTipo == fDevolver);
    if (recusa.empty())
        return true;
    core::Msg_InformacaoForm(this, recusa, core::cCaixaPadrao);
    edProduto->Clear();
    return false;
}

// Compares the stock with what the coupon already holds plus this entry: with 10 in stock and 8 in
// the coupon, 3 more make 11 and need an authorisation. Returns are not checked, as they add to
// the stock.
bool TfrmVendas::Estoque_Consistir(TFrmVendasOperacaoTipo pTipo)
{
    if (!estacao.vCfg_CONSISTIR_ESTOQUE || pTipo == fDevolver)
        return true;
    if (Produto.Estoque >= (Cupom.QuantidadeDoItem(Produto.Codigo) + Quantidade).ToDouble())
        return true;
    using shell::TfrmCadastroDeSenhaDeNivelPersonalizado;
    if (!TfrmCadastroDeSenhaDeNivelPersonalizado::VerificaAcesso(this, "frmVendasConsisteEstoque",
                                                               "Mercadoria em estoque insuficiente!!!", true)) {
        Quantidade_Definir(true, Currency(1));
        return false;
    }
    // Remembers who allowed the sale beyond the stock, for this item's code, so that the name can
    // be found when the item is looked up later.
    Prod01_EstoqueUsuario(Produto.Codigo, shell::frmCadastroDeSenhaDeNivelPersonalizado->V_Usuario);
    return true;
}

// On the rental screen the amount charged comes from the product's Custo field; on the others it
// is the selling price.
Currency TfrmVendas::PrecoBase()
{
    return pForm_TipoTela == shell::TipoTela_LocacaoLocacao ? Produto.Custo : Produto.Venda;
}

// During the promotion's days the allowed discount is zero if the store forbids adding one to the
// other. Outside them, or without that rule, the product's own limit applies.
Currency TfrmVendas::DescProdMaxPermitido()
{
    if (shell::vPar_NaoPermitirDescontoEmPromocao && DiaNaPromocao(Produto.IniProm, Produto.FimProm))
        return Currency();
    return Produto.DescProdMax;
}

// If the station ignores dates the promotional price is returned as it is. Otherwise it counts
// only within its days and is then also registered; outside them zero is returned, which the next
// step takes as no promotion.
Currency TfrmVendas::PrecoPromocao(const std::string& pCodProd)
{
    if (!estacao.vCfg_PROMOCAOENTREDATAS)
        return Produto.Promocao;
    if (!DiaNaPromocao(Produto.IniProm, Produto.FimProm))
        return Currency();
    Prod01NP_Registrar(pCodProd, Produto.IniProm, Produto.FimProm, Produto.Promocao);
    return Produto.Promocao;
}

void TfrmVendas::Prod01NP_Registrar(const std::string& pCodProd, TDateTime pIni, TDateTime pFim, Currency pPromocao)
{
    Tabelas.Prod01NP_Registrar(pCodProd, pIni, pFim, pPromocao);
}

// A promotion of 8.00 replaces a price of 10.00 and marks the discount type. The promotional price
// is not required to be lower, which is why AdicionaItem afterwards raises the gross price if it
// falls below the price charged.
Currency TfrmVendas::PrecoPromocaoAplicar(TMovi01_DescontoTipo& pTipo, Currency pPromocao, Currency pPreco)
{
    if (!estacao.vCfg_PROMOCAO_PDV || pPromocao <= Currency())
        return pPreco;
    pTipo = cadastros::tdPromocao;
    return pPromocao;
}

// Reads weight or price from the label of a scale and sets Quantidade accordingly. A label that
// carries a price gives the quantity by division: 12.50 at 5.00 per unit is 2.5.
bool TfrmVendas::CodBalancaDecodificar(const std::string& pEtiqueta, Currency pPrecoUnitario, Currency& pResultado)
{
    if (Vendas_CodBalancaDecodificar(pEtiqueta, Vendas_EtiquetaBalanca(), pPrecoUnitario, Quantidade, pResultado) !=
        blSemPreco)
        return true;
    // A price label over a price of 0 has no quantity: the item is refused, not divided by 0.
    core::Msg_InformacaoForm(this,
                             "Produto sem preço de venda,\r\nnão é possível calcular a quantidade da etiqueta da "
                             "balança!",
                             core::cCaixaPadrao);
    return false;
}

namespace {

TVendasAtacado Atacado(double pQtdaEmb, double pMdMedio)
{
    return {shell::vLojaMod_Prod01UsarPrecoAtacado, shell::vLojaMod_Prod01UsarPrecoAtacadoSoParaFardoFechado,
            pQtdaEmb, pMdMedio};
}

// True for "00012003" and for the same code with an "f" for whole packs. A ninth character of
// another kind, as in "00012003:L=45" or "00012003b", marks a row that must keep its own suffix.
bool CodigoSimples(const std::string& c) { return c.size() == 8 || (c.size() > 8 && c[8] == 'f'); }

} // namespace

Currency TfrmVendas::PrecoAtacado(bool pCodBalanca, TMovi01_DescontoTipo& pTipo, Currency pPreco, Currency pQtdade)
{
    return Vendas_PrecoAtacado(Atacado(Produto.QtdaEmb, Produto.MdMedio), pCodBalanca, core::CasasDecimaisPreco(),
                               pPreco, pQtdade, pTipo);
}

TVendasAtacadoDivisao TfrmVendas::AtacadoDividir(const TVendasEntrada& e, int pLinhasDoItem, Currency pQtdeDaLinha,
                                                 Currency pQtdade)
{
    return Vendas_AtacadoDividir(Atacado(Produto.QtdaEmb, Produto.MdMedio), e.CodBalanca, e.Codigo,
                                 e.Operacao == fDevolver, pLinhasDoItem, pQtdeDaLinha, pQtdade);
}

void TfrmVendas::LinhaParaCdsMovi01(const std::string& pOp, const TCupomLinha& l)
{
    cdsMovi01_Alimenta(pOp, l.CodProd(), l.Numero(), l.Descricao, l.Refe, Produto.PromoId, l.Preco, l.Custo,
                       l.VendaAtacado, Currency(-1), Currency(-1), pOp == "-" ? l.Qtdade : l.Qtdade, Produto.CodArtigo);
}

// Writes one movement to the order. A change is expressed by movements and not by editing: a
// negative quantity takes out what was there. The local copy is needed because the called method
// takes that text by reference and could alter the product's own.
bool TfrmVendas::Entrada_Gravar(TVendasEntrada& e, const std::string& pCodigo, Currency pQtdade, Currency pPreco,
                                Currency pBruto)
{
    std::string dtec1 = Produto.Dtec1;
    return AdicionaFisicamente(e.Tipo, e.Operacao, FPedido, pCodigo, pQtdade, e.Custo, pPreco, pBruto, e.Promocao,
                               "N", e.IdLote, e.Prescritor, e.Cid, e.NNotifMed, e.DPrescrMed, e.UsoProlongado,
                               e.PedidoTroca, dtec1);
}

// Adds the row to the coupon first and writes it to the order after that. If the coupon refuses
// it, the order is not touched.
bool TfrmVendas::Entrada_LinhaAdicionar(TVendasEntrada& e, const std::string& pCodigo, Currency pQtdade,
                                        Currency pPreco, Currency pBruto)
{
    TCupomEntrada c = CupomEntrada_DoProduto(Produto);
    c.DescontoTipo = e.Tipo;
    c.Codigo = pCodigo;
    c.Qtdade = pQtdade;
    c.Preco = pPreco;
    c.Venda = pBruto;
    c.Promocao = e.Promocao;
    c.Custo = e.Custo;
    c.DescProdMax = e.DescProdMax.ToDouble();
    c.IdLote = e.IdLote;
    c.Prescritor = e.Prescritor;
    c.Cid = e.Cid;
    c.NNotifMed = e.NNotifMed;
    c.DPrescrMed = e.DPrescrMed;
    c.UsoProlongado = e.UsoProlongado;
    c.PedidoTroca = e.PedidoTroca;
    const bool ok = CupomFiscal_AddListView(c);
    // The entry may have obtained a lot or changed the discount type. These go back to the
    // caller's record because a divided quantity calls this method a second time with it, and the
    // lot is not to be asked twice.
    e.Tipo = c.DescontoTipo;
    e.IdLote = c.IdLote;
    e.Prescritor = c.Prescritor;
    e.Cid = c.Cid;
    e.NNotifMed = c.NNotifMed;
    e.DPrescrMed = c.DPrescrMed;
    e.UsoProlongado = c.UsoProlongado;
    if (!ok)
        return false;
    const Currency preco = c.Preco;
    // The order gets the plain code without suffixes and the price the coupon ended up with,
    // including any promotion applied on the way.
    return Entrada_Gravar(e, e.CodigoEntrada, pQtdade, preco, pBruto);
}

// Works out price, sign, lot and code of one item and then merges it with an existing row or adds
// a new one. The pricing order is base price, promotion, then wholesale, each starting from the
// result before it.
bool TfrmVendas::AdicionaItem(cadastros::TProdConsCodBarra& pProd, TFrmVendasOperacaoTipo pTipo)
{
    TVendasEntrada e;
    e.Operacao = pTipo;
    e.CodBalanca = pProd.CodBalanca();
    // Kept before the suffixes for lot, exchange and scale are added to the other code, because
    // the order and the rest of a divided quantity are entered under the plain one.
    e.CodigoEntrada = Produto.Codigo;
    e.Preco = PrecoBase();
    e.Bruto = Produto.Venda;
    e.Custo = Produto.Custo;
    e.DescProdMax = DescProdMaxPermitido();
    if (e.CodBalanca) {
        Currency resultado;
        if (!CodBalancaDecodificar(pProd.CodBarra(), e.Preco, resultado))
            return false;
    }
    e.Promocao = PrecoPromocao(Produto.Codigo.substr(0, 5));
    e.Preco = PrecoPromocaoAplicar(e.Tipo, e.Promocao, e.Preco);
    if (pTipo == fVender) {
        // The gross price may not be lower than the price charged. With a list price of 10.00 and
        // a price of 12.00 it becomes 12.00, so that the row does not show a negative discount.
        if (e.Preco > e.Bruto)
            e.Bruto = e.Preco;
        e.Preco = PrecoAtacado(e.CodBalanca, e.Tipo, e.Preco, Quantidade);
    }
    e.Codigo = Produto.Codigo;
    if (pTipo == fDevolver)
        Quantidade = -Modulo(Quantidade);

    if (!LoteEReceitaObter(e.Codigo.substr(0, 5), e.Codigo.substr(5, 3), Produto.ControlarLote, e.UsoProlongado,
                           e.DPrescrMed, e.NNotifMed, e.Cid, e.Prescritor, e.IdLote))
        return false;
    // The suffix keeps lots in separate rows. When no lot was chosen the control is switched off
    // for this entry, otherwise CupomFiscal_AddListView would find an empty lot and open the
    // window again.
    if (!e.IdLote.empty())
        e.Codigo += ":L=" + e.IdLote;
    else
        Produto.ControlarLote = "N";
    // Comes after the sign was set and the lot chosen, as both take part in finding the original
    // sale. It replaces the price with the one paid then and may extend the code.
    if (pTipo == fDevolver && shell::vPar_Venda_F5Pedido &&
        !TrocaDaVenda_Escolher(e.Codigo, Quantidade, e.Preco, e.IdLote, e.Prescritor, e.Cid, e.NNotifMed,
                               e.DPrescrMed, e.UsoProlongado, e.PedidoTroca))
        return false;
    // The ninth character tells a kit component from other codes. It is tested before the "p" for
    // a scale label is added, which could otherwise land in that position on a plain code.
    if (e.Codigo.size() > 8 && (e.Codigo[8] == 'K' || e.Codigo[8] == 'k'))
        e.Tipo = cadastros::tdKit;
    if (e.CodBalanca)
        e.Codigo += "p";

    try {
        // Merging is tried first, and only the answer that nothing was merged continues below. If
        // the row was merged, its order entries have been written too, and adding it again would
        // count it twice.
        const TItemAgrupado agrupado = ItemAgrupar(e);
        if (agrupado != iaNao)
            return agrupado == iaAgrupado;

        if (pF6Press) {
            if (e.Tipo == cadastros::tdKit) {
                core::Msg_InformacaoForm(this, "Não é possível dar um KIT como brinde!", core::cCaixaPadrao);
                return false;
            }
            if (!shell::Acesso_Modulo("frmVendasBrinde") &&
                !shell::TfrmCadastroDeSenhaDeNivelPersonalizado::VerificaAcesso(
                    this, "frmVendasBrinde",
                    "Usuário não tem autorização para dar brinde,\r\nNecessário autorização\r\n(Lançar \"brinde\" na "
                    "frente de caixa)!",
                    true)) {
                Quantidade_Definir(false, Currency(1));
                return false;
            }
            // A gift enters with a price of zero and keeps its gross price. Neither the special
            // price table nor the price confirmation is used in this branch, as either could bring
            // back an amount.
            e.Preco = Currency();
        } else {
            if (Produto.TabPreco != Currency())
                e.Preco = Produto.TabPreco;
            const bool confirmar =
                pTipo == fVender ? estacao.vCfg_CONFIRMA_PRECO : estacao.vCfg_CONFIRMA_PRECO_TROCA;
            if (confirmar) {
                const Currency antes = e.Preco;
                if (!ConfirmaPreco(pTipo, e.Preco))
                    return false;
                // A price changed by hand is no longer the promotion's, so the promotion number is
                // taken off the product before the row is built from it.
                if (e.Preco != antes)
                    Produto.PromoId = 0;
            }
            // For a return the gross price follows the price refunded when this is neither the
            // list price nor the promotional one. With a list price of 10.00, no promotion and
            // 9.00 refunded, the gross becomes 9.00 and the two do not differ.
            if (pTipo == fDevolver && ((e.Promocao == Currency() && e.Bruto != e.Preco) ||
                                       (e.Promocao != Currency() && e.Promocao != e.Preco)))
                e.Bruto = e.Preco;
        }

        // A gift is given whole: whole packs and a rest charged at the list price would charge part of it.
        const TVendasAtacadoDivisao divisao =
            pF6Press ? TVendasAtacadoDivisao{false, Quantidade, Currency()} : AtacadoDividir(e, 0, Currency(), Quantidade);
        // The suffix separates rows of one product that are priced differently: "b" for a gift and
        // "f" for whole packs. Without it they could be taken for the same item and merged at one
        // price.
        std::string codigo = e.Codigo;
        if (pF6Press)
            codigo += "b";
        else if (divisao.Atacado)
            codigo += "f";
        if (!Entrada_LinhaAdicionar(e, codigo, divisao.Primeira, e.Preco, e.Bruto))
            return false;
        // A division of 15 units in packs of 12 leaves 3 here, which become a row of their own.
        // The wholesale type is taken off first, because the same record is used again and would
        // mark them as discounted.
        if (divisao.Resto > Currency()) {
            // The rest is not a whole pack: it goes at the list price.
            if (e.Tipo == cadastros::tdPrecoDeAtacado)
                e.Tipo = cadastros::tdSemDesc;
            if (!Entrada_LinhaAdicionar(e, e.CodigoEntrada, divisao.Resto, e.Bruto, e.Bruto))
                return false;
        }
    } catch (const EPreVendaGravar& x) {
        // The row stays in the list; the order did not take it.
        core::Msg_ErroForm(this, x.what(), core::cCaixaPadrao);
        return false;
    }

    AtualizaFormaDePagto();
    Quantidade_Definir(true, Currency(1));
    ControlaBotoes(true);
    return true;
}

// Tries to join the item with a row already in the coupon. The three answers are: nothing joined
// and the caller must add a row, everything done, or the order could not be written. Stations
// without approved card payment or wholesale prices do not join here.
TfrmVendas::TItemAgrupado TfrmVendas::ItemAgrupar(TVendasEntrada& e)
{
    if (!Ganchos_TefHomologado() && !shell::vLojaMod_Prod01UsarPrecoAtacado)
        return iaNao;
    const bool devolucao = e.Operacao == fDevolver;
    Quantidade = devolucao ? -Modulo(Quantidade) : Modulo(Quantidade);
    const bool simples = CodigoSimples(e.Codigo);
    const std::string base = e.Codigo.substr(0, 8);
    int achada = -1;
    // Returns how many rows the item has and gives the position of the usable one. A negative
    // position means none, and the entry goes on as a new row.
    const int linhasDoItem = Cupom.LinhasDoItem(e.Codigo, simples, devolucao, achada);
    if (achada < 0)
        return iaNao;

    // A copy, because the row is changed or removed below while its old quantity and price are
    // still needed to take it out of the order. The reference further down must not be used once
    // the row has been removed.
    const TCupomLinha antiga = Cupom.Linha(achada);
    Produto.QtdaEmb = antiga.QtdaAtacado;
    Produto.MdMedio = antiga.VendaAtacado.ToDouble();
    // The sign does the work: 5 in the row and -2 returned leave 3, while 5 and 3 more make 8.
    // Wholesale price and division are then decided for this sum and not for the new units alone.
    const Currency total = antiga.Qtdade + Quantidade;
    Currency preco = shell::vLojaMod_Prod01UsarPrecoAtacado ? PrecoAtacado(e.CodBalanca, e.Tipo, e.Preco, total)
                                                            : antiga.Preco;
    const TVendasAtacadoDivisao divisao = AtacadoDividir(e, linhasDoItem, antiga.Qtdade, total);
    TCupomLinha& linha = Cupom.Linha(achada);
    // A row that now consists of whole packs gets the "f", and one that no longer does loses it.
    // Codes with other suffixes keep them, as they identify a lot or a gift.
    if (simples) {
        if (divisao.Atacado)
            linha.Codigo = base + "f";
        else if (antiga.Codigo.size() > 8 && antiga.Codigo[8] == 'f')
            linha.Codigo = base;
    }

    if (devolucao && total < Currency() && Ganchos_TefHomologado()) {
        core::Msg_InformacaoForm(this, "Esse produto não tem quantidade que deseja apagar, verifique!",
                                 core::cCaixaPadrao);
    } else if (devolucao && total < Currency() && linhasDoItem >= 2) {
        // The row leaves the list; what it held leaves the order too, so both keep the same items.
        LinhaParaCdsMovi01("-", antiga);
        Cupom.Excluir(achada);
        Totais_Recalcular();
        // What the row could not cover goes on as a new return. With 2 units in the row and 5
        // returned the sum is -3: the row is removed, the order receives -2, and the answer that
        // nothing was joined makes the caller add a row of -3.
        Quantidade = total;
        if (!Entrada_Gravar(e, base, -antiga.Qtdade, antiga.Preco, e.Bruto))
            return iaFalhou;
        return iaNao;
    } else if (divisao.Primeira != Currency()) {
        linha.Qtdade = divisao.Primeira;
        // Rounded through the same format that shows prices, so the stored price is the one on
        // screen and quantity times price agrees with what the customer can check.
        linha.Preco = core::StrParaCurrency(core::FormataPelasCasas(preco.ToDouble()));
        linha.DescontoTipo = cadastros::Movi01_DescontoTipoToStr(e.Tipo);
        LinhaParaCdsMovi01("=", linha);
        Totais_Recalcular();
    } else {
        // Nothing is left of the row, for instance 2 units and 2 returned. It is removed instead
        // of staying with a quantity of zero, and the totals are taken again without it.
        LinhaParaCdsMovi01("-", antiga);
        Cupom.Excluir(achada);
        Totais_Recalcular();
    }

    // The changed quantity can reach or leave a promotion's limit, so promotions are applied again
    // to the joined row. For an item with a promotion number the price is read back from the
    // coupon afterwards, because the order is written with it below.
    if (Produto.PromoId < 1) {
        CupomPromocoesAplicar(e.Tipo, antiga.CodProd(), divisao.Primeira, Produto.PromoId, antiga.Numero());
        Totais_Recalcular();
    } else {
        PromocaoEscalonadaAplicar(e.Tipo, Produto.PromoId, divisao.Primeira);
        CupomPromocoesAplicar(e.Tipo, antiga.CodProd(), divisao.Primeira, Produto.PromoId, antiga.Numero());
        for (const TCupomLinha& l : Cupom.Linhas())
            if (l.Codigo.substr(0, 8) == base)
                preco = l.Preco;
    }

    // The order is corrected with two movements: going from 2 units to 5 writes -2 at the old
    // price and then 5 at the new one. The old price is needed in the first so that it cancels
    // exactly what was written earlier.
    if (!Entrada_Gravar(e, base, -antiga.Qtdade, antiga.Preco, e.Bruto) ||
        !Entrada_Gravar(e, base, total, preco, e.Bruto))
        return iaFalhou;
    if (divisao.Resto > Currency()) {
        if (e.Tipo == cadastros::tdPrecoDeAtacado)
            e.Tipo = cadastros::tdSemDesc;
        if (!Entrada_LinhaAdicionar(e, base, divisao.Resto, e.Bruto, e.Bruto))
            return iaFalhou;
    }
    if (divisao.Atacado)
        CupomFiscal_Agrupar(true);
    Quantidade_Definir(true, Currency(1));
    AtualizaFormaDePagto();
    ControlaBotoes(true);
    return iaAgrupado;
}

bool TfrmVendas::TrocaDaVenda_Escolher(std::string& pCodigo, Currency pQtdade, Currency& pPreco, std::string& pIdLote,
                                       std::string&, std::string&, std::string&, std::string&, std::string&,
                                       std::string& pPedidoTroca)
{
    double precoDevolvido = 0;
    // Finds the sale the goods came from and the price paid then. The quantity is negative by now,
    // so the window gets it without the sign. Giving up clears the field and the multiplier and
    // ends the entry.
    if (!FrmVendasF5Pedido_Abrir(this, Cupom, FPedido, pCodigo.substr(0, 5), pCodigo.substr(5, 3), pIdLote,
                                 Modulo(pQtdade).ToDouble(), pPedidoTroca, precoDevolvido)) {
        edProduto->Clear();
        Quantidade_Definir(true, Currency(1));
        return false;
    }
    // The order of origin joins the code, as in "00012003:T=" followed by its number, which keeps
    // returns from different sales in separate rows. The price is replaced even when no order was
    // chosen.
    if (!pPedidoTroca.empty())
        pCodigo += ":T=" + pPedidoTroca;
    pPreco = Currency::DeDouble(precoDevolvido);
    return true;
}

std::string TfrmVendas::RetornaCst(const std::string& pProd01Sit_Trib, bool pIsento)
{
    return Vendas_RetornaCst(pProd01Sit_Trib, pIsento);
}

void TfrmVendas::Prod01_EstoqueLocate(const std::string& pCodigo, double& pEstoque, std::string& pUsr)
{
    vListProd01Est.Locate(pCodigo, pEstoque, pUsr);
}

void TfrmVendas::Prod01_EstoqueAdicionar(const std::string& pCodigo, const std::string& pUsr, double pEstoque)
{
    vListProd01Est.Adicionar(pCodigo, pUsr, pEstoque);
}

void TfrmVendas::Prod01_EstoqueUsuario(const std::string& pCodigo, const std::string& pUsr)
{
    vListProd01Est.Usuario(pCodigo, pUsr);
}

// List and counter are cleared together; Kit_Adicionar relies on the counter to recognise a kit
// without components, so resetting only one would let an empty kit pass or refuse a good one.
void TfrmVendas::Movi01KitListIni()
{
    vMovi01KitList.clear();
    vMovi01KiTQt = 0;
}

bool TfrmVendas::Movi01KitListAdd(const std::string& pKitCodComp, const std::string& vKitNumComp,
                                  const std::string& vKitProd01Descr, const std::string& vKitProd01Refe,
                                  const std::string& vKitProd01Un, Currency pKitCusto, double pKitQtdade,
                                  Currency pProd01_CustoUn, Currency pProd01_VendaUn, Currency pProd01_PromocaoUn)
{
    vMovi01KitList.push_back({pKitCodComp, vKitNumComp, vKitProd01Descr, vKitProd01Refe, vKitProd01Un, pKitCusto,
                              pKitQtdade, pProd01_CustoUn, pProd01_VendaUn, pProd01_PromocaoUn});
    ++vMovi01KiTQt;
    return true;
}

// ---- benefit programs

void TfrmVendas::Convenios_IniciarVenda()
{
    TVendasConvenios::IniciarVenda();
}

bool TfrmVendas::ConvItem_Adicionar(bool pAutorizado, const TCupomLinha& pLinha, Currency pQtdade, Currency pPreco,
                                    Currency pPmc, Currency pPrecoClienteAVista, Currency pPrecoClienteAReceber,
                                    Currency pSubsidio, Currency pReembolso, Currency pPercDescontoReposicao,
                                    Currency pPercComissaoVidalinkReposicao, Currency pDesconto,
                                    const std::string& pEan, const std::string& pUn)
{
    return Convenios.ItemAdicionar(this, pAutorizado, pLinha,
                                   {pQtdade, pPreco, pPmc, pPrecoClienteAVista, pPrecoClienteAReceber, pSubsidio,
                                    pReembolso, pPercDescontoReposicao, pPercComissaoVidalinkReposicao, pDesconto,
                                    pEan, pUn});
}

bool TfrmVendas::Convenio_AplicarAutorizacao()
{
    Inicializar_Conv();
    Convenios_IniciarVenda();
    // Stops only if the authorisation was not applied and there are refused items to report. The
    // second call shows the message itself, and it runs only when the first has failed.
    if (!Convenios.AplicarAutorizacao(this) && !ConvItens_NaoAutorizadosVerificar())
        return false;
    Totais_Recalcular();
    return true;
}

bool TfrmVendas::ConvItens_NaoAutorizadosVerificar()
{
    const std::string texto = Convenios.NaoAutorizadosMensagem();
    if (texto.empty())
        return true;
    core::Msg_InformacaoForm(this, texto, core::cCaixaPadrao);
    return false;
}

// Starts a benefit sale from what the program answered. Without a consultation it only resets the
// program's data and refreshes totals, payment options and quantity, so the import can be called
// for any sale.
bool TfrmVendas::Convenio_Importar(TDataSet& a, bool pConsultaFeita, bool pFuncional)
{
    Inicializar_Conv();
    Convenios_IniciarVenda();
    if (pConsultaFeita) {
        Cupom.Totais.Conv_TDesconto = Currency();
        for (a.First(); !a.Eof(); a.Next()) {
            TConvItemImportado i = Convenio_ItemImportado(a, pFuncional, LblAmbiente->Caption());
            // The program's sale takes the item before the coupon does. A refusal therefore skips
            // this item alone, and the loop goes on with the next one.
            if (!Convenios.ItemAdicionar(this, true, i.Linha, i.Valores)) {
                // The program's sale does not hold it: the coupon must not either.
                core::Msg_InformacaoForm(this,
                                         "O convênio recusou o item " + i.Linha.Codigo + " - " +
                                             Trim(i.Linha.Descricao) + ":\r\nele não foi incluído no cupom fiscal!",
                                         core::cCaixaPadrao);
                continue;
            }
            if (ModoTefHomologado() && !CupomAbrirVerificar())
                throw EAbort();
            CupomFiscal_AddListView(i.Entrada);
        }
    }
    Totais_Recalcular();
    AtualizaFormaDePagto();
    Quantidade_Definir(true, Currency(1));
    return true;
}

bool TfrmVendas::ConvTrnCentre_Importar()
{
    // Without the module an empty-handed call is still made so that the common resetting takes
    // place. The temporary table only fills the reference parameter; with the consultation flag
    // false its rows are not read.
    if (!farmacia::DmTrnCentre)
        return Convenio_Importar(CdsTmpMovi01, false, false);
    return Convenio_Importar(farmacia::DmTrnCentre->CdsConsultaItem, farmacia::DmTrnCentre->ConsultaFeita(this, false),
                             false);
}

bool TfrmVendas::ConvFuncional_Importar()
{
    if (!farmacia::DmFuncional)
        return Convenio_Importar(CdsTmpMovi01, false, true);
    return Convenio_Importar(farmacia::DmFuncional->cdsConsultaItem, farmacia::DmFuncional->ConsultaFeita(this, false),
                             true);
}

bool TfrmVendas::ConvEPharma_Importar()
{
    if (!farmacia::DmEPharmaWeb)
        return Convenio_Importar(CdsTmpMovi01, false, false);
    return Convenio_Importar(farmacia::DmEPharmaWeb->CdsConsultaItem,
                             farmacia::DmEPharmaWeb->ConsultaFeita(this, false), false);
}

void TfrmVendas::MenuEPharmaAdmClick(TObject*)
{
    if (farmacia::DmEPharmaWeb)
        farmacia::DmEPharmaWeb->Adm_Abrir(this);
}

// ---- coupon tables for the closing screens and the reprint

bool TfrmVendas::cdsCupomMovi01_ListViewToCds(TForm*, TCupomFiscal& pItensOrigem, TMemDataSet& pCdsDestino,
                                              const std::string& pPedido)
{
    CupomTabelas_Movi01DoCupom(pItensOrigem, pCdsDestino, pPedido);
    return true;
}

bool TfrmVendas::cdsCupomRece01_ListViewToCds(TForm*, TMemDataSet& pCdsOrigem, TMemDataSet& pCdsDestino,
                                              const std::string& pPedido)
{
    CupomTabelas_Rece01DasParcelas(pCdsOrigem, pCdsDestino, pPedido);
    return true;
}

bool TfrmVendas::cdsCupomMovi01_Abrir(TForm* pChamadoPeloForm, TMemDataSet& pCdsMovi01, const std::string& pPedido)
{
    const size_t loja = size_t(std::clamp(estacao.vCfg_LojaNum, 0, 60));
    std::vector<TCupomTroca> trocas;
    // Separates three outcomes: a failed reading returns false without a message from here, an
    // empty sale is told to the user, and a reading with rows continues. The message appears over
    // the calling window if there is one.
    switch (CupomTabelas_Movi01Abrir(shell::DMMaster->IBServer, pPedido,
                                     {estacao.vCfg_LOJA, shell::vLoja01_UF.at(loja), shell::vDataHoje}, pCdsMovi01,
                                     Cupom.Totais, trocas)) {
    case ctFalhou:
        return false;
    case ctVazia:
        core::Msg_InformacaoForm(pChamadoPeloForm ? pChamadoPeloForm : this,
                                 "Não foram encontrados itens para a venda '" + pPedido + "'!", core::cCaixaPadrao);
        return false;
    case ctLida:
        break;
    }
    // The closing screen's list of exchanged items shows the returned ones.
    const TVendasFechamento& f = VendasFechamento();
    // The list is started even when the sale has no exchanged items, while its title is added only
    // when there are some. Each function is tested because a program may not supply it.
    if (f.TrocaLista_Ini)
        f.TrocaLista_Ini();
    if (!trocas.empty() && f.TrocaLista_AddTitulo)
        f.TrocaLista_AddTitulo(this);
    for (const TCupomTroca& t : trocas)
        if (f.TrocaLista_AddItem)
            f.TrocaLista_AddItem(this, t.Codigo, t.Total, t.Preco, t.Qtdade, t.Descr);
    return true;
}

bool TfrmVendas::cdsCupomRece01_Abrir(TForm* pChamadoPeloForm, TMemDataSet& pCdsRece01, const std::string& pPedido)
{
    switch (CupomTabelas_Rece01Abrir(shell::DMMaster->IBServer, pPedido, pCdsRece01)) {
    case ctFalhou:
        return false;
    case ctVazia:
        core::Msg_InformacaoForm(pChamadoPeloForm ? pChamadoPeloForm : this,
                                 "Não foram encontrados parcelas de contas a receber para a venda '" + pPedido + "'!",
                                 core::cCaixaPadrao);
        return false;
    case ctLida:
        break;
    }
    return true;
}

bool TfrmVendas::cdsCupomRece01CplTEF_Abrir(TForm*, TMemDataSet& pCdsRece01CplTEF, const std::string& pPedido)
{
    // An empty result is false here as well, but without a message: unlike items and instalments,
    // the caller gets no notice that there were no card details.
    return CupomTabelas_Rece01CplTEFAbrir(shell::DMMaster->IBServer, pPedido, pCdsRece01CplTEF) == ctLida;
}

// Guards actions that make sense for a single order. Outside pre-sale, and with one order or none,
// the answer is true; pMostrarMsg false lets a caller ask without disturbing the user.
bool TfrmVendas::CdsPedi01SelApenasUmPedido(bool pMostrarMsg)
{
    if (!Vendas_PreVendaLigada() || cdsPedi01Sel.RecordCount() <= 1)
        return true;
    if (pMostrarMsg)
        core::Msg_InformacaoForm(this,
                                 "Essa ação só é possível quando\r\nnão for uma venda composta por\r\nvários pedidos!",
                                 core::cCaixaPequena);
    return false;
}

} // namespace vendas
