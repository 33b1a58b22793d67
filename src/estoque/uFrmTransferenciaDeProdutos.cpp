// uFrmTransferenciaDeProdutos.cpp
#include "estoque/uFrmTransferenciaDeProdutos.h"
#include "cadastros/ufrmConsultaProduto.h"
#include "cadastros/ufrmPesquisaDeProdutos2.h"
#include "cadastros/uDmMasterProd01Qtda01.h"
#include "core/biblioteca.h"
#include "core/bibliotecaControles.h"
#include "core/bibliotecaDBGrid.h"
#include "core/bibliotecaNumeros.h"
#include "core/bibliotecaTeclas.h"
#include "core/bibliotecaData.h"
#include "core/bibliotecaForms.h"
#include "core/bibliotecaLayout.h"
#include "core/bibliotecaFormsDialogs.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaMoldura.h"
#include "core/bibliotecaDBComandos.h"
#include "core/bibliotecaDBMemoria.h"
#include "core/uBibliotecaImagens.h"
#include "estado/LojaParametros.h"
#include "estoque/uFrmPedi01Conf.h"
#include "estoque/uFrmPesquisaDePedi01_Tipo3ParaDevolver.h"
#include "estoque/uRelatPedidoDeTransferencia.h"
#include "estoque/uTransferenciaColetor.h"
#include "estoque/uTransferenciaDeProdutosImpressao.h"
#include "fiscal/bibliotecaImpressoraTexto.h"
#include "cadastros/ufrmPesquisaDeLojas.h"
#include "core/bibliotecaDocumentos.h"
#include "shell/uDmMasterCadGerais.h"
#include <cstdio>
#include "farmacia/uFrmQtda01Lote.h"
#include "nfe/uMovi01Calc.h"
#include "plataforma/sistema/Excecoes.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/vcl/Teclas.h"
#include "shell/uAcessoModulo.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDMMaster.h"
#include "shell/uEmpresaPerfil.h"
#include "shell/uFrmCadastroDeSenhaDeNivelPersonalizado.h"
#include "shell/uLojaParametros.h"
#include "shell/uDmPedido.h"
#include "shell/uParametros.h"
#include "shell/uSessao.h"
#include <algorithm>

namespace estoque {

// Runs the modal screen on which a stock transfer between two stores, or a pre-transfer, is looked
// up, edited, filled with items, printed and closed. The header dataset and the item list live in
// m_regras: MostrarCabecalho copies the header's fields to the controls, and the exit handlers
// write what was typed back to it. An item goes from its code through LocalizarProduto into the
// edits, is collected by EntradaDoItem and is written by m_itens, while both grids show the same
// list. vModulo picks the order type, the captions and the rights, so it must be settled before
// FormShow reads it. PesquisarTransferencia is the common way to load a document or, with "-1", to
// leave the screen blank.
TfrmTransferenciaDeProdutos* frmTransferenciaDeProdutos = nullptr;

namespace {

// A connection for a screen made without the main data module (it reads nothing then).
TIBCConnection& ConexaoDaTela()
{
    // It is static because a reference to it is returned: a local object would be gone before the
    // screen's rule objects could be built on it. It is created on the first call and shared by
    // later ones.
    static TIBCConnection semBanco;
    return shell::DMMaster ? shell::DMMaster->IBServer : semBanco;
}

// The destination store's lot that matches an origin lot, found or copied by the lot screen.
bool LoteDaLoja(const std::string& pIdLote, const std::string& pLoja, std::string& pIdDestino);

// Creates a named control of height 24 and ties it to one column of a data source. The column name
// set here is more than a binding: MostrarCabecalho, FocalizaControle and their control list find
// the header's field through it, so renaming a column here also changes what those two methods
// show and focus.
template <class C>
C* Campo(TWinControl* pai, const char* nome, const char* campo, TDataSource* fonte, int x, int y, int largura)
{
    C* c = core::Controle_Nomeado<C>(pai, nome, x, y, largura, 24);
    c->DataSource(fonte);
    c->DataField(campo);
    return c;
}

} // namespace

// Builds the rule objects, then the header page, the item page and finally the event links.
// m_itens is built on m_regras->cdsMovi01, so m_regras has to be declared before m_itens in the
// class: members are initialised in declaration order, not in the order of this list. The rights
// and the company profile are not applied here but in FormCreate and FormShow.
TfrmTransferenciaDeProdutos::TfrmTransferenciaDeProdutos(TComponent* AOwner)
    : TForm(AOwner), m_regras(std::make_unique<TTransferenciaDeProdutosRegras>(ConexaoDaTela())),
      m_itens(std::make_unique<TTransferenciaDeProdutosItens>(ConexaoDaTela(), m_regras->cdsMovi01))
{
    // The item rules reach the lot screen through this pointer instead of including it themselves.
    // LoteDaLoja answers with the lot of the destination store, or with false when the lot screen
    // gives none.
    m_itens->LoteTipo3ToTipo4 = &LoteDaLoja;
    m_itens->CabecalhoGravar = [this](TIBCQuery& q, Currency total) { GravarCabecalhoDoItem(q, total); };
    Name("frmTransferenciaDeProdutos");
    Caption("Transferência de produtos");
    Position(poScreenCenter);
    ClientWidth(900);
    ClientHeight(560);

    dsTransferenciaDeProdutos = new TDataSource(this);
    dsTransferenciaDeProdutos->Name("dsTransferenciaDeProdutos");
    dsTransferenciaDeProdutos->DataSet(&m_regras->QTransferenciaDeProdutos);
    dsNatOper = new TDataSource(this);
    dsNatOper->Name("dsNatOper");
    dsNatOper->DataSet(&m_regras->cdsNatOper);

    Notebook1 = new TNotebook(this);
    Notebook1->Parent(this);
    Notebook1->Name("Notebook1");
    Notebook1->Align(alClient);
    // The two pages are added in this order because the rest of the screen uses their numbers: 0
    // is the header with its grid, 1 is the item page. FormCloseQuery, tbItensClick and
    // btnSairItemClick depend on those indexes.
    Notebook1->Pages().Clear();
    Notebook1->Pages().Add("Principal");
    Notebook1->Pages().Add("PedidoItem");
    TPage* principal = Notebook1->Page(0);

    Pnl_Menu = core::Controle_Nomeado<TPanel>(principal, "Pnl_Menu", 0, 0, 900, 46);
    Pnl_Menu->Align(alTop);
    // The buttons all start at the same left position; their real place comes from AlinharBotoes,
    // which lays them out side by side after their visibility has been decided. The width given
    // here is a minimum, since FormCreate widens a button whose icon and caption need more.
    auto botao = [this](const char* nome, const char* legenda, int largura) {
        TSpeedButton* b = core::Controle_Nomeado<TSpeedButton>(Pnl_Menu, nome, 1, 2, largura, 42);
        b->Caption(legenda);
        b->Flat(true);
        return b;
    };
    TbNovo = botao("TbNovo", "&Novo", 50);
    TbAlterar = botao("TbAlterar", "A&lterar", 55);
    TbExcluir = botao("TbExcluir", "&Excluir", 55);
    TbGravar = botao("TbGravar", "&Gravar", 55);
    TbCancelar = botao("TbCancelar", "&Cancelar", 60);
    TbPesquisar = botao("TbPesquisar", "&Pesquisar", 65);
    tbItens = botao("tbItens", "I&tens", 50);
    BtnConferir = botao("BtnConferir", "Co&nferir", 60);
    btnImportarPreVenda = botao("btnImportarPreVenda", "Importar pré-transferência", 160);
    TbImprimir = botao("TbImprimir", "&Imprimir", 60);
    TbNFe = botao("TbNFe", "NF-e", 45);
    TbNFeImprimirDanfe = botao("TbNFeImprimirDanfe", "Imprimir Danfe", 95);
    TbNFeCancela = botao("TbNFeCancela", "Cancelar NF-e", 90);
    SbSair = botao("SbSair", "&Sair", 50);
    const std::pair<TBevel**, const char*> bevels[] = {{&Bevel1, "Bevel1"}, {&Bevel2, "Bevel2"}, {&Bevel3, "Bevel3"},
                                                       {&Bevel4, "Bevel4"}, {&Bevel5, "Bevel5"}, {&Bevel6, "Bevel6"},
                                                       {&Bevel7, "Bevel7"}};
    // The separators get a provisional position too. AlinharBotoes shows or hides most of them
    // with their group of buttons and places them in the toolbar's chain.
    for (const auto& [b, nome] : bevels)
        *b = core::Controle_Nomeado<TBevel>(Pnl_Menu, nome, 1, 5, 4, 36);

    pnlPrincipal = core::Controle_Nomeado<TPanel>(principal, "pnlPrincipal", 0, 46, 900, 282);
    pnlPrincipal->Align(alTop);
    TPanel* topo = pnlPrincipal;
    lblObsIdentificacao = core::Controle_Nomeado<TLabel>(topo, "lblObsIdentificacao", 8, 4, 200, 20);
    lblObsIdentificacao->Font().Style(fsBold);
    core::Controle_Rotulo(topo, "Pedido", 220, 4, 50);
    dbTxtPedido = Campo<TDBText>(topo, "dbTxtPedido", "PEDIDO", dsTransferenciaDeProdutos, 270, 4, 110);
    Lbl_Status = core::Controle_Nomeado<TLabel>(topo, "Lbl_Status", 400, 4, 480, 20);
    Lbl_Status->Font().Style(fsBold);

    core::Controle_Rotulo(topo, "Data", 8, 30, 80);
    dbData = Campo<TDBEdit>(topo, "dbData", "DATA", dsTransferenciaDeProdutos, 8, 48, 90);
    core::Controle_Rotulo(topo, "Loja de origem", 110, 30, 120);
    dbLojaOrigem = Campo<TDBEdit>(topo, "dbLojaOrigem", "LOJA", dsTransferenciaDeProdutos, 110, 48, 40);
    dbLojaOrigem->MaxLength(2);
    btnBuscaLojaOrigem = core::Controle_Nomeado<TSpeedButton>(topo, "btnBuscaLojaOrigem", 152, 48, 24, 24);
    btnBuscaLojaOrigem->Caption("...");
    dbLojaOrigemNome = Campo<TDBText>(topo, "dbLojaOrigemNome", "LK_LOJA_ORIGEM", dsTransferenciaDeProdutos, 180,
                                      52, 180);
    core::Controle_Rotulo(topo, "Loja de destino", 370, 30, 120);
    // The destination store is kept in the CONDICAO column of the header, while LOJA holds the
    // origin. LojaExit, LojasIguais and EntradaDoItem rely on the same pair of columns.
    dbLojaDestino = Campo<TDBEdit>(topo, "dbLojaDestino", "CONDICAO", dsTransferenciaDeProdutos, 370, 48, 40);
    dbLojaDestino->MaxLength(2);
    btnBuscaLojaDestino = core::Controle_Nomeado<TSpeedButton>(topo, "btnBuscaLojaDestino", 412, 48, 24, 24);
    btnBuscaLojaDestino->Caption("...");
    dbLojaDestinoNome = Campo<TDBText>(topo, "dbLojaDestinoNome", "LK_LOJA_DESTINO", dsTransferenciaDeProdutos, 440,
                                       52, 180);

    Label16 = core::Controle_Rotulo(topo, "Operação", 8, 78, 120);
    pnlNaturezaOperacao = core::Controle_Nomeado<TPanel>(topo, "pnlNaturezaOperacao", 8, 96, 300, 26);
    // The operation combo stores and shows the same column, lkIdNome, so the text the user sees is
    // exactly what goes to OBSP1. CalcularCfop and the return check in HabilitarCampos later read
    // that text.
    dbNaturezaOperacao = Campo<TDBLookupComboBox>(pnlNaturezaOperacao, "dbNaturezaOperacao", "OBSP1",
                                                  dsTransferenciaDeProdutos, 0, 0, 300);
    dbNaturezaOperacao->ListSource(dsNatOper);
    dbNaturezaOperacao->KeyField("lkIdNome");
    dbNaturezaOperacao->ListField("lkIdNome");
    core::Controle_Rotulo(topo, "Observações", 320, 78, 120);
    dbObs = Campo<TDBEdit>(topo, "dbObs", "OBS", dsTransferenciaDeProdutos, 320, 96, 560);
    dbObs->MaxLength(120);

    LblPedidoOrigem = core::Controle_Rotulo(topo, "Pedido Origem", 8, 128, 120);
    pnlPedidoOrigem = core::Controle_Nomeado<TPanel>(topo, "pnlPedidoOrigem", 8, 146, 150, 26);
    dbPedidoOrigem = Campo<TDBEdit>(pnlPedidoOrigem, "dbPedidoOrigem", "PEDIDOORIGEM", dsTransferenciaDeProdutos, 0,
                                    0, 120);
    dbPedidoOrigem->MaxLength(10);
    btnPesquisaPedidos = core::Controle_Nomeado<TSpeedButton>(pnlPedidoOrigem, "btnPesquisaPedidos", 124, 0, 26, 24);
    btnPesquisaPedidos->Caption("...");
    Label4 = core::Controle_Rotulo(topo, "Nº Controle", 170, 128, 90);
    pnlDbPontual = core::Controle_Nomeado<TPanel>(topo, "pnlDbPontual", 170, 146, 90, 26);
    dbPontual = Campo<TDBText>(pnlDbPontual, "dbPontual", "PONTUAL", dsTransferenciaDeProdutos, 2, 2, 86);
    LblNota = core::Controle_Rotulo(topo, "Nota", 270, 128, 60);
    pnlDbNota = core::Controle_Nomeado<TPanel>(topo, "pnlDbNota", 270, 146, 90, 26);
    dbNota = Campo<TDBText>(pnlDbNota, "dbNota", "NUMNOTA", dsTransferenciaDeProdutos, 2, 2, 86);
    LblNFe = core::Controle_Rotulo(topo, "NFe:", 370, 128, 40);
    DbEdtChaveNFe = Campo<TDBEdit>(topo, "DbEdtChaveNFe", "NFE_CHAVE", dsTransferenciaDeProdutos, 370, 146, 340);
    DbEdtChaveNFe->ReadOnly(true);
    DbEdtChaveNFe->TabStop(false);
    core::Controle_Rotulo(topo, "Usuário", 720, 128, 60);
    dbUsuario = Campo<TDBText>(topo, "dbUsuario", "LK_USUARIO_NOME", dsTransferenciaDeProdutos, 720, 150, 170);

    FramePedi01Transp1 = core::Controle_Nomeado<TFramePedi01Transp>(topo, "FramePedi01Transp1", 8, 178, 700, 46);
    CheckBox1 = core::Controle_Nomeado<TCheckBox>(topo, "CheckBox1", 720, 190, 170, 20);
    CheckBox1->Caption("Relatorio Impressora 40 colunas");

    lblVolumeQt = core::Controle_Rotulo(topo, "Qt.Volumes", 8, 228, 80);
    pnlVolumeQt = core::Controle_Nomeado<TPanel>(topo, "pnlVolumeQt", 8, 246, 80, 26);
    DBEdit6 = Campo<TDBEdit>(pnlVolumeQt, "DBEdit6", "VOLUMEQT", dsTransferenciaDeProdutos, 0, 0, 80);
    lblVolume = core::Controle_Rotulo(topo, "Volume", 96, 228, 120);
    pnlVolume = core::Controle_Nomeado<TPanel>(topo, "pnlVolume", 96, 246, 160, 26);
    DBEdit7 = Campo<TDBEdit>(pnlVolume, "DBEdit7", "VOLUMEDESCR", dsTransferenciaDeProdutos, 0, 0, 160);
    lblPesoBrt = core::Controle_Rotulo(topo, "Peso Bruto (Kg)", 264, 228, 110);
    dbPesoBrt = Campo<TDBEdit>(topo, "dbPesoBrt", "PESOBRT", dsTransferenciaDeProdutos, 264, 246, 100);
    lblPesoLiq = core::Controle_Rotulo(topo, "P. Liquido (Kg)", 372, 228, 110);
    dbPesoLiq = Campo<TDBEdit>(topo, "dbPesoLiq", "PESOLIQ", dsTransferenciaDeProdutos, 372, 246, 100);
    LblPedido_Lote = core::Controle_Rotulo(topo, "Imp.Pedido", 720, 228, 90);
    pnlPedido_Lote = core::Controle_Nomeado<TPanel>(topo, "pnlPedido_Lote", 720, 246, 110, 26);
    dbPedido_Lote = Campo<TDBText>(pnlPedido_Lote, "dbPedido_Lote", "PEDIDO_LOTE", dsTransferenciaDeProdutos, 2, 2, 106);

    pnlFormLegAtend = core::Controle_Nomeado<TPanel>(principal, "pnlFormLegAtend", 0, 520, 900, 30);
    pnlFormLegAtend->Align(alBottom);
    pnlFormLegAtend->Caption("");
    pnlLegAtend = core::Controle_Nomeado<TPanel>(pnlFormLegAtend, "pnlLegAtend", 4, 2, 330, 26);
    pnlLegAtend->Caption("");
    pnlLegAtend->Color(clWhite);
    const auto legenda = [this](const char* nome, const char* texto, int x, TColor cor) {
        TPanel* p = core::Controle_Nomeado<TPanel>(pnlLegAtend, nome, x, 4, 18, 18);
        p->Caption("");
        p->Color(cor);
        core::Controle_Rotulo(pnlLegAtend, texto, x + 22, 4, 80);
        return p;
    };
    // The legend asks the same function that colours the grid rows, with sample quantities, so the
    // legend and the rows cannot drift apart. The pairs are attended and ordered quantity: 0 of 1
    // gives the pending colour, 1 of 2 the partial one and 1 of 1 the attended one.
    pnlLegAbertoPendente = legenda("pnlLegAbertoPendente", "Pendente", 6, TransferenciaItens_CorDaLinha(true, true, 0, 1));
    pnlLegAbertoParcial = legenda("pnlLegAbertoParcial", "Parcial", 112, TransferenciaItens_CorDaLinha(true, true, 1, 2));
    pnlLegAbertoAtendido = legenda("pnlLegAbertoAtendido", "Atendido", 218, TransferenciaItens_CorDaLinha(true, true, 1, 1));
    // This needs Notebook1 and its two pages, and must come before the handlers are tied, because
    // the item page creates controls that those handlers use, such as the grids and the code edit.
    MontarItens();

    TbNovo->OnClick = [this](TObject* s) { TbNovoClick(s); };
    TbAlterar->OnClick = [this](TObject* s) { TbAlterarClick(s); };
    TbExcluir->OnClick = [this](TObject* s) { TbExcluirClick(s); };
    TbGravar->OnClick = [this](TObject* s) { TbGravarClick(s); };
    TbCancelar->OnClick = [this](TObject* s) { TbCancelarClick(s); };
    TbPesquisar->OnClick = [this](TObject* s) { TbPesquisarClick(s); };
    tbItens->OnClick = [this](TObject* s) { tbItensClick(s); };
    BtnConferir->OnClick = [this](TObject* s) { BtnConferirClick(s); };
    btnImportarPreVenda->OnClick = [this](TObject* s) { btnImportarPreVendaClick(s); };
    TbImprimir->OnClick = [this](TObject* s) { TbImprimirClick(s); };
    TbNFe->OnClick = [this](TObject* s) { TbNFeClick(s); };
    TbNFeImprimirDanfe->OnClick = [this](TObject* s) { TbNFeImprimirDanfeClick(s); };
    TbNFeCancela->OnClick = [this](TObject* s) { TbNFeCancelaClick(s); };
    SbSair->OnClick = [this](TObject* s) { SbSairClick(s); };
    dbLojaOrigem->OnEnter = [this](TObject* s) { dbLojaOrigemEnter(s); };
    dbLojaOrigem->OnExit = [this](TObject* s) { dbLojaOrigemExit(s); };
    dbLojaOrigem->OnKeyPress = [this](TObject* s, Char& k) { dbLojaOrigemKeyPress(s, k); };
    btnBuscaLojaOrigem->OnClick = [this](TObject* s) { btnBuscaLojaOrigemClick(s); };
    dbLojaDestino->OnEnter = [this](TObject* s) { dbLojaDestinoEnter(s); };
    dbLojaDestino->OnExit = [this](TObject* s) { dbLojaDestinoExit(s); };
    dbLojaDestino->OnKeyPress = [this](TObject* s, Char& k) { dbLojaDestinoKeyPress(s, k); };
    btnBuscaLojaDestino->OnClick = [this](TObject* s) { btnBuscaLojaDestinoClick(s); };
    dbNaturezaOperacao->OnExit = [this](TObject* s) { dbNaturezaOperacaoExit(s); };
    dbPedidoOrigem->OnExit = [this](TObject* s) { dbPedidoOrigemExit(s); };
    btnPesquisaPedidos->OnClick = [this](TObject* s) { btnPesquisaPedidosClick(s); };
    // Enter in these four fields goes to one handler, which decides by the sender whether to move
    // on, save or open the order search. The two store fields have their own handlers because
    // Enter on an empty store opens the store search.
    for (TWinControl* c : std::initializer_list<TWinControl*>{dbData, dbObs, dbPedidoOrigem, dbNaturezaOperacao})
        c->OnKeyPress = [this](TObject* s, Char& k) { dbDataKeyPress(s, k); };
    DBEdit6->OnExit = [this](TObject* s) { DBEdit6Exit(s); };
    for (TWinControl* c : std::initializer_list<TWinControl*>{DBEdit6, DBEdit7, dbPesoBrt, dbPesoLiq})
        c->OnKeyPress = [this](TObject* s, Char& k) { DBEdit6KeyPress(s, k); };

    // The dataset belongs to m_regras but its events are answered by the screen. BeforePost is the
    // one that can stop a save: it throws EAbort when the header or the carrier is refused.
    TDataSet& q = m_regras->QTransferenciaDeProdutos;
    q.AfterInsert = [this](TDataSet& d) { QTransferenciaDeProdutosAfterInsert(d); };
    q.AfterOpen = [this](TDataSet& d) { QTransferenciaDeProdutosAfterOpen(d); };
    q.AfterScroll = [this](TDataSet& d) { QTransferenciaDeProdutosAfterScroll(d); };
    q.BeforePost = [this](TDataSet& d) { QTransferenciaDeProdutosBeforePost(d); };
    q.AfterPost = [this](TDataSet& d) { QTransferenciaDeProdutosAfterPost(d); };

    OnCreate = [this](TObject* s) { FormCreate(s); };
    OnShow = [this](TObject* s) { FormShow(s); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
    OnCloseQuery = [this](TObject* s, bool& c) { FormCloseQuery(s, c); };
    OnMove = [this](TObject* s) { WMMove(s); };
}

// The global pointer is cleared only when it still points at this object, so destroying another
// instance does not make the current one unreachable.
TfrmTransferenciaDeProdutos::~TfrmTransferenciaDeProdutos()
{
    if (frmTransferenciaDeProdutos == this)
        frmTransferenciaDeProdutos = nullptr;
}

// Opens the screen modally for one module and answers whether it ended with mrOk. The server date
// check concerns ModTransf alone and comes before the form is created, so a refused date costs no
// screen; a pre-transfer opens without it.
bool TfrmTransferenciaDeProdutos::Abrir(TForm* pChamadoPeloForm, shell::TFrmTransferenciaDeProdutos_Modulo pModulo)
{
    // Transfers move stock on the server's day only.
    if (pModulo == shell::ModTransf && !core::Data_ConfereServidor(true))
        return false;
    return core::Form_MostrarModalELiberar<TfrmTransferenciaDeProdutos>(
               frmTransferenciaDeProdutos, pChamadoPeloForm, core::TModalComo::SobreChamadorSombra,
               [pModulo](TfrmTransferenciaDeProdutos& f) {
                   // FormCreate puts ModTransf as the default, so the caller's module has to be
                   // set after that and before FormShow, which chooses the captions, the visible
                   // fields and the rights by it.
                   f.vModulo = pModulo;
                   return true;
               }) == mrOk;
}

// ---------------------------------------------------------------- form

namespace {

// The columns both item grids show.
std::vector<core::TPesquisaColuna> ColunasDosItens()
{
    // The field names are also used as keys elsewhere: AlinharTotal looks for "Qtdade" and "TOTAL"
    // to place the sums, FormShow hides "PCUSTO" and "TotalCusto" and shows the three lot columns
    // by a station setting, and AjustarColunasGrid resizes the description, the colour, the
    // collection and the lot number. A column renamed here must be renamed there.
    return {{"CODPROD", "Código", 50},        {"NUMERO", "Grade", 40},          {"lkDescrComAdc", "Descrição", 250},
            {"REF", "Referência", 90},        {"lkProd01Cor_Nome", "Cor", 80},  {"lkProd01Colecao_Nome", "Coleção", 80},
            {"CST", "CST", 40},               {"CFOP", "CFOP", 45},             {"ALIQ_ICMS", "ICMS", 45},
            {"Qtdade", "Qtde", 55},           {"PCUSTO", "Pr.Custo", 70},       {"TotalCusto", "T.Custo", 80},
            {"PRECO", "Pr.Transf.", 70},      {"TOTAL", "T.Transf.", 80},       {"LKQTDA01LOTE_NLOTE", "Nº lote", 80},
            {"LKQTDA01LOTE_DFAB", "Fabricação", 75}, {"LKQTDA01LOTE_DVAL", "Validade", 75}};
}

// A sum under a grid: a panel holding its display-only edit.
void Soma(TWinControl* pai, const char* painel, const char* nome, TPanel*& p, TEdit*& e)
{
    // The panel and the edit are handed back through the two references because the caller keeps
    // them: AlinharTotal moves the panel under its column and the edit, which fills it, follows.
    // MostrarSomas writes the text.
    p = core::Controle_Nomeado<TPanel>(pai, painel, 0, 2, 90, 24);
    p->Caption("");
    e = core::Controle_Caixa<TEdit>(p, nome, 0, 0, 90, 24, true);
    e->Align(alClient);
    e->Alignment(taRightJustify);
}

// The item grid of a page with its two sums under it; sufixo tells the header page's names ("1") apart.
TDBGrid* GradeComSomas(TWinControl* pagina, const std::string& grade, const std::string& sufixo, TPanel*& pQt,
                       TEdit*& eQt, TPanel*& pTotal, TEdit*& eTotal)
{
    // The strip with the sums is docked at the bottom and the grid takes the remaining area. The
    // suffix keeps the control names distinct: the header page passes "1" and gets pnlSomas1, the
    // item page passes an empty one and gets pnlSomas.
    TPanel* somas = core::Controle_NaTela<TPanel>(pagina, 0, 490, 900, 28);
    somas->Name("pnlSomas" + sufixo);
    somas->Align(alBottom);
    somas->Caption("");
    somas->BevelOuter(bvNone);
    Soma(somas, ("pnlSomaQtdade" + sufixo).c_str(), ("edtSomaQtdade" + sufixo).c_str(), pQt, eQt);
    Soma(somas, ("pnlSomaTotal" + sufixo).c_str(), ("edtSomaTotal" + sufixo).c_str(), pTotal, eTotal);
    // Apart until the first rows place them under their columns.
    pQt->Left(600);
    pTotal->Left(700);
    TDBGrid* g = core::Pesquisa_Grade(pagina, grade, ColunasDosItens());
    g->Align(alClient);
    return g;
}

} // namespace

// Builds both grids and the item entry panel, then joins them to the shared item list. The grids
// are two views of m_regras->cdsMovi01, so moving, adding or removing a row on one page is seen on
// the other, and the sums under both carry the same figures.
void TfrmTransferenciaDeProdutos::MontarItens()
{
    DBGrid1 = GradeComSomas(Notebook1->Page(0), "DBGrid1", "1", pnlSomaQtdade1, edtSomaQtdade1, pnlSomaTotal1,
                            edtSomaTotal1);

    TPage* itens = Notebook1->Page(1);
    Pnl_MenuItem = core::Controle_Nomeado<TPanel>(itens, "Pnl_MenuItem", 0, 0, 900, 46);
    Pnl_MenuItem->Align(alTop);
    Pnl_MenuItem->Caption("");
    btnSairItem = core::Controle_BotaoMenu(Pnl_MenuItem, "btnSairItem", "&Sair", 1, 2, 60, 42);
    tbItensDigAuto = core::Controle_BotaoMenu(Pnl_MenuItem, "tbItensDigAuto", "Imp.Itens de um Pedido", 70, 2, 150, 42);
    tbItensDigArqColetor =
        core::Controle_BotaoMenu(Pnl_MenuItem, "tbItensDigArqColetor", "Imp. arquivo de coletor", 230, 2, 160, 42);

    pnlIncluirProdutos = core::Controle_Nomeado<TPanel>(itens, "pnlIncluirProdutos", 0, 46, 900, 150);
    pnlIncluirProdutos->Align(alTop);
    pnlIncluirProdutos->Caption("");
    TPanel* e = pnlIncluirProdutos;
    core::Controle_Rotulo(e, "Produto", 8, 4, 90);
    edCodProd = core::Controle_Caixa<TEdit>(e, "edCodProd", 8, 22, 120, 24);
    edCodProd->MaxLength(20);
    spBuscaProd = core::Controle_Nomeado<TSpeedButton>(e, "spBuscaProd", 130, 22, 24, 24);
    spBuscaProd->Caption("...");
    core::Controle_Rotulo(e, "Tamanho:", 160, 4, 60);
    edGrade = core::Controle_Caixa<TEdit>(e, "edGrade", 160, 22, 56, 24);
    edGrade->MaxLength(3);
    core::Controle_Rotulo(e, "Qtde", 226, 4, 60);
    QtdeAcrescimo = core::Controle_Caixa<TEdit>(e, "QtdeAcrescimo", 226, 22, 70, 24);
    core::Controle_Rotulo(e, "Vl. Unitário", 306, 4, 90);
    PrecoUnitario = core::Controle_Caixa<TCurrencyEdit>(e, "PrecoUnitario", 306, 22, 90, 24);
    PrecoUnitario->DecimalPlaces(4);
    btnAdicionar = core::Controle_Botao(e, "btnAdicionar", "&Adicionar", 404, 20, 90);
    btnExcluir = core::Controle_Botao(e, "btnExcluir", "E&xcluir", 498, 20, 90);
    PnlGravarItens = core::Controle_Nomeado<TPanel>(e, "PnlGravarItens", 580, 20, 100, 28);
    cbFixarQt1 = core::Controle_Nomeado<TCheckBox>(e, "cbFixarQt1", 596, 24, 300, 20);
    cbFixarQt1->Caption("Utilizar leitor de código de barras (fixa qt. 1)");

    // Creates a display-only text edit with its label 18 pixels above it. An empty label text
    // creates no label. LocalizarProduto fills most of these boxes, and EntradaDoItem reads them
    // back when the item is added, so they carry data and are not mere decoration.
    const auto mostra = [e](const char* nome, const char* rotulo, int x, int y, int largura) {
        if (*rotulo)
            core::Controle_Rotulo(e, rotulo, x, y, largura);
        return core::Controle_Caixa<TEdit>(e, nome, x, y + 18, largura, 24, true);
    };
    // The same for an amount, shown with two decimals. The unit price is created apart because the
    // user types it and it keeps four decimals.
    const auto valor = [e](const char* nome, const char* rotulo, int x, int y, int largura) {
        core::Controle_Rotulo(e, rotulo, x, y, largura);
        auto* c = core::Controle_Caixa<TCurrencyEdit>(e, nome, x, y + 18, largura, 24, true);
        c->DecimalPlaces(2);
        return c;
    };
    edDescricao = mostra("edDescricao", "Descrição", 8, 50, 300);
    edReferencia = mostra("edReferencia", "Referência", 312, 50, 100);
    edCor = mostra("edCor", "Cor", 416, 50, 90);
    edColecao = mostra("edColecao", "Coleção", 510, 50, 90);
    edNcm = mostra("edNcm", "NCM", 604, 50, 80);
    edCest = mostra("edCest", "CEST", 688, 50, 70);
    edProd01_ControlarLote = mostra("edProd01_ControlarLote", "Lote", 762, 50, 40);
    IdLote = mostra("IdLote", "Id lote", 806, 50, 70);
    edST = mostra("edST", "CST", 8, 96, 50);
    Edt_Aliq_Icms = valor("Edt_Aliq_Icms", "ICMS", 62, 96, 60);
    EdtMovi01Cfop = mostra("EdtMovi01Cfop", "CFOP", 126, 96, 60);
    Edt_Prod01_Custo = valor("Edt_Prod01_Custo", "Custo", 190, 96, 80);
    Edt_Prod01_Icm_Reducao = valor("Edt_Prod01_Icm_Reducao", "Red. ICMS", 274, 96, 70);
    EdtMovi01RedBc = valor("EdtMovi01RedBc", "Red. BC.", 348, 96, 70);
    EdtMovi01pMVAST = valor("EdtMovi01pMVAST", "pMVAST", 422, 96, 70);
    ConfQuant = mostra("ConfQuant", "Conf Qtde", 496, 96, 70);
    pnlEstoque = core::Controle_Nomeado<TPanel>(e, "pnlEstoque", 570, 92, 320, 52);
    pnlEstoque->Caption("");
    pnlEstoque->BevelOuter(bvNone);
    lblEstoque = core::Controle_Rotulo(pnlEstoque, "Estoque", 0, 4, 80);
    EdEstoque = core::Controle_Caixa<TEdit>(pnlEstoque, "EdEstoque", 0, 22, 80, 24, true);
    lblPrecoCusto = core::Controle_Rotulo(pnlEstoque, "Preço Custo", 90, 4, 100);
    edPrecoCusto = core::Controle_Caixa<TCurrencyEdit>(pnlEstoque, "edPrecoCusto", 90, 22, 100, 24, true);
    lblPrecoAtual = core::Controle_Rotulo(pnlEstoque, "Venda atual", 200, 4, 100);
    PrecoAtual = core::Controle_Caixa<TCurrencyEdit>(pnlEstoque, "PrecoAtual", 200, 22, 100, 24, true);

    DBGrid2 = GradeComSomas(itens, "DBGrid2", "", pnlSomaQtdade, edtSomaQtdade, pnlSomaTotal, edtSomaTotal);

    // These objects keep a grid and the list together and let it be taken off the list while rows
    // are loaded or read in bulk. CarregarItens, the printing and the collector import nest the
    // two, since leaving one grid attached would make it follow the cursor row by row.
    m_grade1 = std::make_unique<core::TGradeLigada>(DBGrid1, m_regras->cdsMovi01);
    m_grade2 = std::make_unique<core::TGradeLigada>(DBGrid2, m_regras->cdsMovi01);
    // The rules recompute the sums and call back here, so code that changes the list does not have
    // to refresh the four sum boxes itself.
    m_regras->AoMudarSomas = [this] { MostrarSomas(); };
    m_regras->cdsMovi01.AfterScroll = [this](TDataSet& d) { cdsMovi01AfterScroll(d); };
    DBGrid1->OnEnter = [this](TObject* s) { DBGrid1Enter(s); };
    DBGrid1->OnExit = [this](TObject* s) { DBGrid1Exit(s); };
    DBGrid2->OnEnter = [this](TObject* s) { DBGrid2Enter(s); };
    DBGrid2->OnExit = [this](TObject* s) { DBGrid2Exit(s); };
    DBGrid1->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { DBGrid1KeyDown(s, k, sh); };
    DBGrid2->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { DBGrid2KeyDown(s, k, sh); };
    DBGrid1->OnDrawColumnCell = [this](TObject* s, const TRect& r, int c, TColumn* col, TGridDrawState st) {
        DBGrid1DrawColumnCell(s, r, c, col, st);
    };
    DBGrid2->OnDrawColumnCell = [this](TObject* s, const TRect& r, int c, TColumn* col, TGridDrawState st) {
        DBGrid2DrawColumnCell(s, r, c, col, st);
    };
    btnSairItem->OnClick = [this](TObject* s) { btnSairItemClick(s); };
    tbItensDigAuto->OnClick = [this](TObject* s) { tbItensDigAutoClick(s); };
    tbItensDigArqColetor->OnClick = [this](TObject* s) { tbItensDigArqColetorClick(s); };
    edCodProd->OnKeyPress = [this](TObject* s, Char& k) { edCodProdKeyPress(s, k); };
    spBuscaProd->OnClick = [this](TObject* s) { spBuscaProdClick(s); };
    edGrade->OnExit = [this](TObject* s) { edGradeExit(s); };
    edGrade->OnKeyPress = [this](TObject* s, Char& k) { edGradeKeyPress(s, k); };
    QtdeAcrescimo->OnExit = [this](TObject* s) { QtdeAcrescimoExit(s); };
    QtdeAcrescimo->OnKeyPress = [this](TObject* s, Char& k) { QtdeAcrescimoKeyPress(s, k); };
    // A change in the code, the size or the quantity re-evaluates whether the item can be added.
    // This includes text set by the program, not just typing, so LocalizarProduto and
    // LimparControles move btnAdicionar's state as they fill or empty these edits.
    for (TEdit* c : {edCodProd, edGrade, QtdeAcrescimo})
        c->OnChange = [this](TObject* s) { edCodProdChange(s); };
    for (TEdit* c : std::initializer_list<TEdit*>{PrecoUnitario, Edt_Aliq_Icms, EdtMovi01pMVAST, EdtMovi01RedBc,
                                                 Edt_Prod01_Custo, Edt_Prod01_Icm_Reducao})
        c->OnKeyPress = [this](TObject* s, Char& k) { PrecoUnitarioKeyPress(s, k); };
    btnAdicionar->OnClick = [this](TObject* s) { btnAdicionarClick(s); };
    btnExcluir->OnClick = [this](TObject* s) { btnExcluirClick(s); };
}

// Prepares what does not depend on the chosen module: the search forms, the icons, the fields
// shown for the company profile and the window's size. Whatever depends on vModulo waits for
// FormShow, because here it still has its default.
void TfrmTransferenciaDeProdutos::FormCreate(TObject*)
{
    vModulo = shell::ModTransf;
    vFormPesquisaTransf_Pedido.clear();
    // The two search forms live as long as the screen, so a second search can start from the
    // result of the first. One serves the search button and the other the import of a
    // pre-transfer; they are separate so that one's rows do not replace the other's. FormClose
    // deletes them.
    vFormPesquisaTransf = NovoForm<cadastros::TfrmPesquisaTransferencias>(this);
    vFormPesquisaPreTransfImport = NovoForm<cadastros::TfrmPesquisaTransferencias>(this);
    // The 40-column report needs an ESC/POS receipt printer at the station.
    CheckBox1->Checked(shell::vCfg_NFePrint_Drive != 0);
    CheckBox1->Enabled(shell::vCfg_NFePrint_Drive != 0);
    Pnl_Menu->BevelOuter(bvNone);
    pnlPrincipal->BevelOuter(bvNone);
    FramePedi01Transp1->setInicializar(this);
    if (core::BibliotecaImagens) {
        core::BibliotecaImagens->ImageDinamicoIconeTSpeedButton(TbNovo, core::TDovrNameImagem::NOVO);
        core::BibliotecaImagens->ImageDinamicoIconeTSpeedButton(TbPesquisar, core::TDovrNameImagem::PESQUISAR);
        core::BibliotecaImagens->ImageDinamicoIconeTSpeedButton(TbImprimir, core::TDovrNameImagem::IMPRIMIR);
    }
    // A button with its icon is as wide as its caption needs.
    for (TSpeedButton* b : {TbNovo, TbAlterar, TbExcluir, TbGravar, TbCancelar, TbPesquisar, tbItens, BtnConferir,
                            btnImportarPreVenda, TbImprimir, TbNFe, TbNFeImprimirDanfe, TbNFeCancela, SbSair})
        b->Width(std::max(b->Width(), b->LarguraIdeal()));
    Notebook1->PageIndex(0);

    // The item page's fields by the company profile.
    const TItensCamposPerfil perfil =
        TransferenciaItens_CamposPerfil(shell::Empresa_Perfil("KZQ"), shell::Empresa_Perfil("ZQV"),
                                        shell::Empresa_Perfil("ZHQ"), shell::Acesso_Modulo("frmCadastroDeProdutos"));
    lblEstoque->Visible(perfil.Estoque);
    EdEstoque->Visible(perfil.Estoque);
    lblPrecoCusto->Visible(perfil.PrecoCusto);
    edPrecoCusto->Visible(perfil.PrecoCusto);
    lblPrecoAtual->Visible(perfil.PrecoAtual);
    PrecoAtual->Visible(perfil.PrecoAtual);
    cbFixarQt1->Visible(perfil.FixarQt1);
    cbFixarQt1->Checked(perfil.FixarQt1Marcado);
    // Each item is written as it is added: the page has no save of its own.
    PnlGravarItens->Visible(false);
    for (TControl* c : std::initializer_list<TControl*>{
             edDescricao, edReferencia, edCor, edColecao, edNcm, edCest, Edt_Prod01_Custo, Edt_Prod01_Icm_Reducao,
             edProd01_ControlarLote, IdLote, edST, Edt_Aliq_Icms, EdtMovi01Cfop, ConfQuant, EdEstoque, edPrecoCusto,
             PrecoAtual, EdtMovi01RedBc, EdtMovi01pMVAST, edtSomaQtdade, edtSomaTotal, edtSomaQtdade1, edtSomaTotal1})
        core::EstadoCampo(c, false, 0);
    btnAdicionar->Enabled(false);

    // As high as the main form, as wide as the item columns ask within the screen; centred at the top.
    vWidthMin = Width();
    vWidthMax = Screen->Width() - 20;
    if (TForm* principal = Application ? Application->MainForm() : nullptr)
        vHeightMax = principal->Height() - 2;
    if (vHeightMax > 0)
        Height(vHeightMax);
    // The width asked is that of the columns plus 60. On a screen 1366 wide the limit is 1346:
    // columns adding up to 900 give a window of 960, while columns adding up to 1400 ask for 1460
    // and get 1346. The limit never makes the window narrower than its designed width, because the
    // larger of the two is taken.
    int largura = core::DBGrid_LarguraColunas(DBGrid1) + 60;
    if (largura >= vWidthMax && largura >= vWidthMin)
        largura = std::max(vWidthMax, vWidthMin);
    Width(largura);
    core::CentralizaFormNaTela(this);
    Top(1);
}

// Dresses the screen for the module and leaves it without a document. It first blanks the captions
// and hides the module's own panels, then turns on what the transfer or the pre-transfer needs; a
// module that is neither keeps the blank state. Rights come next, because the button states
// calculated at the end depend on them.
void TfrmTransferenciaDeProdutos::FormShow(TObject*)
{
    Caption("");
    lblObsIdentificacao->Caption("");
    lblObsIdentificacao->Font().Color(clBlack);
    pnlFormLegAtend->Visible(false);
    FramePedi01Transp1->Visible(false);
    const bool transf = vModulo == shell::ModTransf;
    if (transf) {
        Caption("Transferência de produtos");
        lblObsIdentificacao->Caption("Transferência");
        lblObsIdentificacao->Font().Color(clBlue);
        FramePedi01Transp1->Visible(true);
    } else if (vModulo == shell::ModPreTransf) {
        Caption("Pré-transferência de produtos");
        lblObsIdentificacao->Caption("Pré-transferência");
        lblObsIdentificacao->Font().Color(clRed);
        pnlFormLegAtend->Visible(true);
        core::PainelModerno(pnlFormLegAtend, pnlLegAtend, false);
        pnlLegAtend->Color(clWhite);
        pnlLegAtend->Top(2);
    }
    // The lot columns follow the station's validity setting and the two cost columns are hidden in
    // both grids. This is done before AjustarColunasGrid so that the widths are shared out over
    // the final set of columns.
    for (TDBGrid* g : {DBGrid1, DBGrid2})
        for (const char* lote : {"LKQTDA01LOTE_NLOTE", "LKQTDA01LOTE_DFAB", "LKQTDA01LOTE_DVAL"})
            core::DBGrid_MostraColuna(g, lote, shell::vCfg_DT_VALIDADE);
    for (TDBGrid* g : {DBGrid1, DBGrid2})
        for (const char* custo : {"PCUSTO", "TotalCusto"})
            core::DBGrid_MostraColuna(g, custo, false);
    AjustarColunasGrid(DBGrid1);
    AjustarColunasGrid(DBGrid2);
    AlinharTotal(DBGrid1);
    for (TControl* c : std::initializer_list<TControl*>{Label16, pnlNaturezaOperacao, LblPedidoOrigem, pnlPedidoOrigem,
                                                        btnPesquisaPedidos, Label4, pnlDbPontual, LblNFe,
                                                        DbEdtChaveNFe})
        c->Visible(transf);

    CarregarDireitos();
    if (shell::DMMaster)
        shell::DMMaster->cdsTipo_DocAbrir();
    Lbl_Status->Caption("");
    HabilitarCampos(false);
    HabilitarPnlIncluirItens(false);
    // With the flag off, LimparControles empties the whole item panel; with it on, it empties the
    // product code alone. The flag is off for this first call so that the screen starts blank,
    // then set for profile KZQ, whose item fields stay filled between one item and the next.
    vLimparControlesTodos = false;
    LimparControles();
    vLimparControlesTodos = shell::Empresa_Perfil("KZQ");
    PesquisarTransferencia("-1");
}

// Copies the user's rights and the store's NF-e parameter into members, which HabilitarBotoes
// reads again on each change of state without asking for them anew. The invoice number is shown
// only for a transfer in a store that uses NF-e. It ends by refreshing the buttons, so vModulo has
// to be right already.
void TfrmTransferenciaDeProdutos::CarregarDireitos()
{
    const TTransfDireitos d = TTransferenciaDeProdutosRegras::CarregarDireitos();
    vPedi01Tipo5_Incluir = d.Incluir;
    vPedi01Tipo5_Alterar = d.Alterar;
    vPedi01Tipo5_Excluir = d.Excluir;
    vPedi01Tipo5_Pesquisa = d.Pesquisa;
    vNFe = vNFeImprimirDanfe = vNFeCancela = shell::vLojaMod_UtilizarNFe;
    const bool nota = shell::vLojaMod_UtilizarNFe && vModulo == shell::ModTransf;
    for (TControl* c : std::initializer_list<TControl*>{LblNota, dbNota, pnlDbNota})
        c->Visible(nota);
    HabilitarBotoes(false);
}

// Closing is refused while VerificarPedidoSemItens answers false. With the item page in front, the
// request is turned into a return to the header: the user needs a second close to leave the
// screen.
void TfrmTransferenciaDeProdutos::FormCloseQuery(TObject*, bool& CanClose)
{
    if (!VerificarPedidoSemItens(true)) {
        CanClose = false;
        return;
    }
    if (Notebook1->PageIndex() == 1) {
        // The window stays: closing the item page goes back to the header.
        CanClose = false;
        Notebook1->PageIndex(0);
    }
}

// The items and a pending edit are dropped before the header dataset is closed, and the search
// forms are deleted last. Their pointers are set to null because TbPesquisarClick and
// btnImportarPreVendaClick test them before use.
void TfrmTransferenciaDeProdutos::FormClose(TObject*, TCloseAction&)
{
    CarregarItens("-1");
    m_regras->Cancelar();
    m_regras->QTransferenciaDeProdutos.Close();
    delete vFormPesquisaTransf;
    vFormPesquisaTransf = nullptr;
    delete vFormPesquisaPreTransfImport;
    vFormPesquisaPreTransfImport = nullptr;
}

void TfrmTransferenciaDeProdutos::WMMove(TObject*)
{
    // Kept inside the screen; a window larger than the screen keeps its top-left corner on it, where the two edges
    // would otherwise push it back and forth for ever. Moved only when it must be: a move is itself a move.
    const int esquerda = std::max(0, std::min(Left(), Screen->Width() - Width()));
    const int topo = std::max(0, std::min(Top(), Screen->Height() - Height()));
    if (esquerda != Left() || topo != Top())
        SetBounds(esquerda, topo, Width(), Height());
}

// ---------------------------------------------------------------- the document

void TfrmTransferenciaDeProdutos::PesquisarTransferencia(const std::string& pPedido)
{
    // The wait message is closed by the destructor of the local struct, so it also goes away when
    // the search or the loading throws.
    core::Aguarde_Mensagem("Aguarde...", -1, 0);
    struct Fechar {
        ~Fechar() { core::Aguarde_Exibir(false, "", 0, 0); }
    } fechar;
    // The order matters. The header must be loaded before its controls, its operation list and its
    // items can follow it. The enabling calls then set the ordinary resting state, and
    // AtualizarStatus comes last because a closed document takes back some of it: it hides the
    // edit, delete and item buttons and disables the item panel that were just turned on.
    m_regras->Pesquisar(pPedido);
    MostrarCabecalho();
    PreencherNaturezaOperacao();
    CarregarItens(pPedido);
    if (m_regras->Texto("TPG").empty())
        LimparControles();
    HabilitarBotoes(false);
    HabilitarCampos(false);
    HabilitarPnlIncluirItens(true);
    AtualizarStatus();
}

// Collects the facts about the module, the document, the rights and the parameters, and lets
// TransferenciaDeProdutos_Botoes decide what is visible; this method applies the answer and closes
// the gaps in the toolbar. A new rule for a button belongs in that function, since setting Visible
// elsewhere is undone by the next call here.
void TfrmTransferenciaDeProdutos::HabilitarBotoes(bool pEditando)
{
    TTransfBotoesFatos f;
    f.Modulo = vModulo;
    f.Editando = pEditando;
    f.TemDocumento = m_regras->TemDocumento();
    f.TemNota = m_regras->TemNota();
    f.Direitos = {vPedi01Tipo5_Incluir, vPedi01Tipo5_Alterar, vPedi01Tipo5_Excluir, vPedi01Tipo5_Pesquisa};
    f.PreTransferencia = shell::vPar_PreTransferencia;
    // The conditions are ordered so that the right is looked up only for a transfer with
    // pre-transfers in use. The conference right below is likewise looked up only when its table
    // exists.
    f.DireitoPre = f.Modulo == shell::ModTransf && f.PreTransferencia &&
                   shell::Acesso_Modulo("frmTransferenciaDeProdutos_Pre");
    f.TabelaConf = m_regras->TabelaConfExiste();
    f.DireitoConferir = f.TabelaConf && shell::Acesso_Modulo("frmTransferenciaDeProdutos_Conferir");
    f.NFe = vNFe;
    f.NFeImprimirDanfe = vNFeImprimirDanfe;
    f.NFeCancela = vNFeCancela;
    f.ModoPrograma = shell::vModoPrograma;
    const TTransfBotoes b = TransferenciaDeProdutos_Botoes(f);
    TbNovo->Visible(b.Novo);
    TbAlterar->Visible(b.Alterar);
    TbExcluir->Visible(b.Excluir);
    TbGravar->Visible(b.Gravar);
    TbCancelar->Visible(b.Cancelar);
    TbPesquisar->Visible(b.Pesquisar);
    tbItens->Visible(b.Itens);
    BtnConferir->Visible(b.Conferir);
    btnImportarPreVenda->Visible(b.ImportarPre);
    TbImprimir->Visible(b.Imprimir);
    TbNFe->Visible(b.NFe);
    TbNFeImprimirDanfe->Visible(b.NFeImprimirDanfe);
    TbNFeCancela->Visible(b.NFeCancela);
    tbItensDigAuto->Visible(b.ItensDigAuto);
    AlinharBotoes();
}

// Packs the visible toolbar from left to right. A separator is shown when at least one button of
// its group is visible, so an empty group leaves no stray line.
void TfrmTransferenciaDeProdutos::AlinharBotoes()
{
    auto algum = [](std::initializer_list<TControl*> l) {
        for (TControl* c : l)
            if (c->Visible())
                return true;
        return false;
    };
    Bevel2->Visible(algum({TbNovo, TbAlterar, TbExcluir}));
    Bevel3->Visible(algum({TbGravar, TbCancelar}));
    Bevel1->Visible(algum({TbPesquisar}));
    Bevel5->Visible(algum({tbItens, BtnConferir, btnImportarPreVenda}));
    Bevel4->Visible(algum({TbImprimir}));
    Bevel7->Visible(algum({TbNFe, TbNFeImprimirDanfe, TbNFeCancela}));
    // Each control is placed after the one before it, so the list is the toolbar's visual order
    // and a separator must follow the last button of its group. Hidden controls stay in the list;
    // a new button has to be inserted here as well as in the group test above.
    const std::vector<TControl*> ordem = {TbNovo,     TbAlterar,   TbExcluir,           Bevel2,      TbGravar,
                                          TbCancelar, Bevel3,      TbPesquisar,         Bevel1,      tbItens,
                                          BtnConferir, btnImportarPreVenda, Bevel5,     TbImprimir,  Bevel4,
                                          TbNFe,      TbNFeImprimirDanfe, TbNFeCancela, Bevel7,      SbSair,
                                          Bevel6};
    ordem.front()->Left(1);
    for (size_t i = 1; i < ordem.size(); ++i)
        core::TBibliotecaImagens::AlinhaProxObjLeft(ordem[i - 1], ordem[i]);
}

// Shows the conference status with its colour and, for a document that counts as closed, withdraws
// the means to change it. Because it overrides what HabilitarBotoes has shown, the toolbar has to
// be aligned again, and it must run after HabilitarBotoes and HabilitarPnlIncluirItens, not
// before.
void TfrmTransferenciaDeProdutos::AtualizarStatus()
{
    const TTransfStatus s = TransferenciaDeProdutos_Status(shell::vPar_CONF_TRANSF, m_regras->TemDocumento(),
                                                           m_regras->Texto("FONE"),
                                                           m_regras->Texto("LK_USUARIO_NOMECONF"));
    Lbl_Status->Caption(s.Texto);
    Lbl_Status->Font().Color(s.Cor);
    if (s.Fechada) {
        for (TControl* c : std::initializer_list<TControl*>{TbAlterar, TbExcluir, tbItens})
            c->Visible(false);
        HabilitarPnlIncluirItens(false);
        AlinharBotoes();
    }
}

// Copies the header's current values into the controls; it is called after the program changes the
// dataset, as the text does not follow by itself. Without a row, for a column that does not exist
// or for a null, the control is emptied, so nothing remains from the previous document. Text typed
// but not yet stored in the dataset is overwritten.
void TfrmTransferenciaDeProdutos::MostrarCabecalho()
{
    TDataSet& q = m_regras->QTransferenciaDeProdutos;
    // During an insertion the dataset can still count as empty although it has a row being edited;
    // the second test lets that row be shown.
    const bool linha = q.Active() && (!q.IsEmpty() || m_regras->Editando());
    for (TControl* c : ControlesDeDados()) {
        const std::string campo = core::DbObj_DataField(c);
        TField* f = linha ? q.FindField(campo) : nullptr;
        std::string texto;
        if (f && !f->IsNull())
            texto = f->DataType() == ftDate || f->DataType() == ftDateTime || f->DataType() == ftTimeStamp
                        ? core::Data_Texto(f->AsDateTime())
                        : f->DisplayText();
        c->Text(texto);
    }
}

std::vector<TControl*> TfrmTransferenciaDeProdutos::ControlesDeDados() const
{
    // This list is what MostrarCabecalho fills and FocalizaControle searches. A new control bound
    // to the header has to be added here, or it will stay blank and cannot be focused after a
    // refused save.
    return {dbTxtPedido, dbData,    dbLojaOrigem, dbLojaOrigemNome, dbLojaDestino, dbLojaDestinoNome,
            dbNaturezaOperacao, dbObs, dbPedidoOrigem, dbPontual, dbNota, DbEdtChaveNFe, dbUsuario,
            DBEdit6, DBEdit7, dbPesoBrt, dbPesoLiq, dbPedido_Lote};
}

// Puts the focus on the control of the column a refusal names. The display-only texts in the list
// have no window to receive the focus, so the cast leaves them out, and a hidden or disabled
// control is passed over without an error.
void TfrmTransferenciaDeProdutos::FocalizaControle(const std::string& NomeDoCampo)
{
    for (TControl* c : ControlesDeDados())
        if (core::DbObj_DataField(c) == NomeDoCampo)
            if (auto* w = dynamic_cast<TWinControl*>(c); w && w->CanFocus())
                w->SetFocus();
}

// Focuses the first control that can take it, in the header's typing order. With pDepois it starts
// after pControle, otherwise at pControle itself. For example, Enter in dbObs with the origin
// order hidden goes on to the volume count, DBEdit6. If pControle is not in the list, or nothing
// after it can be focused, the focus stays.
void TfrmTransferenciaDeProdutos::FocarProximoCampo(TWinControl* pControle, bool pDepois)
{
    if (!Enabled() || !pnlPrincipal->Enabled())
        return;
    const std::vector<TWinControl*> ordem = {dbData,     dbLojaOrigem, dbLojaDestino, dbNaturezaOperacao,
                                             dbObs,      dbPedidoOrigem, DBEdit6,     DBEdit7,
                                             dbPesoBrt,  dbPesoLiq,    FramePedi01Transp1->edtCodTransp};
    bool achou = false;
    for (TWinControl* c : ordem) {
        if (pDepois && c == pControle) {
            achou = true;
            continue;
        }
        achou = achou || c == pControle;
        if (achou && c->CanFocus()) {
            c->SetFocus();
            return;
        }
    }
}

// ---------------------------------------------------------------- toolbar

void TfrmTransferenciaDeProdutos::TbNovoClick(TObject*)
{
    // The check comes first because a new document replaces the one on screen, and the user may
    // still have to deal with one that has no items.
    if (!VerificarPedidoSemItens(true))
        return;
    // The remembered store codes are emptied so that the new header's stores are not compared with
    // those of the document shown before.
    vDbLojaOrigemOld.clear();
    vDbLojaDestinoOld.clear();
    TTransfNovo n;
    n.Modulo = vModulo;
    n.CodUsr = shell::vCodUsr;
    n.NomeUsr = shell::vNomeUsr;
    n.DataHoje = shell::vDataHoje;
    n.Agora = Now();
    n.ConfTransf = shell::vPar_CONF_TRANSF;
    n.Confeitaria = shell::vCfg_CONFEITARIA;
    n.ModoPrograma = shell::vModoPrograma;
    n.Versao = shell::vVersao;
    m_regras->Novo(n);
    // The station's own store is proposed as origin. It has to be in the dataset before the exit
    // handler below runs, since with a null sender that handler takes the code from the dataset
    // and not from the edit.
    m_regras->QTransferenciaDeProdutos.FieldByName("LOJA").AsString(shell::vCfg_LOJA);
    MostrarCabecalho();
    HabilitarBotoes(true);
    HabilitarCampos(true);
    try {
        // The proposed store is validated as though the user had typed it: it is completed to two
        // digits, looked up and compared with the destination. A refusal arrives as EAbort, and
        // the handler undoes the insertion and puts the buttons and fields back to rest.
        dbLojaOrigemExit(nullptr);
    } catch (const EAbort&) {
        // The station's store is refused: the screen stays as it was.
        m_regras->Cancelar();
        MostrarCabecalho();
        HabilitarBotoes(false);
        HabilitarCampos(false);
        AtualizarStatus();
        return;
    }
    Lbl_Status->Caption("");
    CarregarItens("-1");
    // Items belong to a saved order, so the entry panel stays off while the new header is being
    // typed.
    HabilitarPnlIncluirItens(false);
    LimparControles();
    PreencherNaturezaOperacao();
    FocarProximoCampo(dbData);
}

void TfrmTransferenciaDeProdutos::TbAlterarClick(TObject*)
{
    std::string mensagem;
    // The rules may refuse the edit with a reason or silently; the text tells the two apart and an
    // empty one shows no box. Until the answer is true no control is changed, so a refusal leaves
    // the screen as it was.
    if (!m_regras->Alterar(mensagem)) {
        if (!mensagem.empty())
            core::Msg_InformacaoForm(this, mensagem, core::cCaixaPadrao);
        return;
    }
    vDbLojaOrigemOld.clear();
    vDbLojaDestinoOld.clear();
    MostrarCabecalho();
    HabilitarBotoes(true);
    HabilitarCampos(true);
    HabilitarPnlIncluirItens(true);
    FocarProximoCampo(dbData);
}

// Drops the edit and brings the controls back to what the dataset holds. The carrier needs its own
// call because its frame has plain edits that MostrarCabecalho does not fill. The items are
// reloaded only when an order number remains, and AtualizarStatus is again last so that a closed
// document keeps its restrictions.
void TfrmTransferenciaDeProdutos::TbCancelarClick(TObject*)
{
    m_regras->Cancelar();
    MostrarCabecalho();
    const std::string pedido = m_regras->Texto("PEDIDO");
    if (!pedido.empty())
        CarregarItens(pedido);
    FreteCarregar();
    HabilitarBotoes(false);
    HabilitarCampos(false);
    HabilitarPnlIncluirItens(true);
    LimparControles();
    AtualizarStatus();
}

void TfrmTransferenciaDeProdutos::TbPesquisarClick(TObject*)
{
    if (!VerificarPedidoSemItens(true) || !vFormPesquisaTransf)
        return;
    vFormPesquisaTransf->setChamadoPeloForm(this);
    vFormPesquisaTransf->setModulo(vModulo);
    // A search made earlier is refreshed, because orders may have been saved or removed on this
    // screen since. The remembered order number tells that something was picked before; on the
    // first use there is nothing to refresh.
    if (!vFormPesquisaTransf_Pedido.empty() && vFormPesquisaTransf->QPesquisaTransferencias.Active())
        vFormPesquisaTransf->QPesquisaTransferencias.Refresh();
    if (core::MostraModal(this, vFormPesquisaTransf, true) != mrOk)
        return;
    vFormPesquisaTransf_Pedido = vFormPesquisaTransf->QPesquisaTransferencias.FieldByName("PEDIDO").AsString();
    PesquisarTransferencia(vFormPesquisaTransf_Pedido);
}

void TfrmTransferenciaDeProdutos::btnImportarPreVendaClick(TObject*)
{
    if (!vFormPesquisaPreTransfImport)
        return;
    vFormPesquisaPreTransfImport->setChamadoPeloForm(this);
    vFormPesquisaPreTransfImport->setModulo(shell::ModPreTransfImport);
    TIBCQuery& q = vFormPesquisaPreTransfImport->QPesquisaTransferencias;
    if (q.Active() && !q.IsEmpty())
        q.Refresh();
    if (core::MostraModal(this, vFormPesquisaPreTransfImport, true) == mrOk)
        ImportarPreTransferencia(q.FieldByName("PEDIDO").AsString());
}

// Turns a pre-transfer into a transfer through the conference screen. The current document is
// unloaded first; the conference then records one or more orders and lists them. It answers false
// when the conference is abandoned or recorded nothing, and the screen then stays blank.
bool TfrmTransferenciaDeProdutos::ImportarPreTransferencia(const std::string& pPedido)
{
    PesquisarTransferencia("-1");
    if (!Pedi01Conf_AbrirPedido(this, pPedido, Tp3ImportarPreTransf) || vPedi01Conf_PedidosGravados.empty())
        return false;
    // The first recorded order is loaded, edited and saved as if the user had clicked the buttons,
    // so that it passes this screen's own checks and save. The search must come first, since the
    // edit works on the document loaded at that moment.
    PesquisarTransferencia(vPedi01Conf_PedidosGravados.front());
    TbAlterarClick(TbAlterar);
    TbGravarClick(TbGravar);
    return true;
}

// The module decides what the conference is for: a transfer is opened with Tp3 and a pre-transfer
// with Tp3ConfirmaPreTransf. For another module nothing happens.
void TfrmTransferenciaDeProdutos::BtnConferirClick(TObject*)
{
    const std::string pedido = m_regras->Texto("PEDIDO");
    if (vModulo == shell::ModTransf)
        Pedi01Conf_AbrirPedido(this, pedido, Tp3);
    else if (vModulo == shell::ModPreTransf)
        Pedi01Conf_AbrirPedido(this, pedido, Tp3ConfirmaPreTransf);
}

void TfrmTransferenciaDeProdutos::SbSairClick(TObject*)
{
    Close();
}

// ---------------------------------------------------------------- dataset events

void TfrmTransferenciaDeProdutos::QTransferenciaDeProdutosAfterInsert(TDataSet&)
{
    FreteCarregar();
}

void TfrmTransferenciaDeProdutos::QTransferenciaDeProdutosAfterOpen(TDataSet&)
{
    FreteCarregar();
}

// The carrier frame is not bound to the dataset, so it is refilled on insertion, on opening and on
// each move to another row. Without this it would show, and later save, the carrier of the
// previous document.
void TfrmTransferenciaDeProdutos::QTransferenciaDeProdutosAfterScroll(TDataSet&)
{
    FreteCarregar();
}

// The last gate before the header is written, in three steps: the header rules, the carrier, then
// the copy of the carrier's edits into the dataset. A refusal throws EAbort, which stops the post
// without a further error box, and the header remains in edit so the user can correct it.
void TfrmTransferenciaDeProdutos::QTransferenciaDeProdutosBeforePost(TDataSet&)
{
    try {
        m_regras->VerificarAntesDeGravar();
    } catch (const ETransferencia& e) {
        core::Msg_InformacaoForm(this, e.what(), core::cCaixaPadrao);
        // The exception names the column at fault, and the focus goes to its control after the
        // message is closed.
        FocalizaControle(e.Campo);
        throw EAbort();
    }
    // The carrier is checked before the header is written; the frame says why it refuses.
    if (vModulo == shell::ModTransf && !FramePedi01Transp1->Valida())
        throw EAbort();
    // The copy is made here because the dataset is still in insert or edit state and the values go
    // out with this same post. Made after the post, it would need another edit.
    FreteGuardar();
}

void TfrmTransferenciaDeProdutos::QTransferenciaDeProdutosAfterPost(TDataSet&) {}

// Turns typed text into the date column's value. Blank text makes the field null, a readable date
// is stored, and an unreadable one is reported and aborted, which leaves the field's former value
// untouched.
void TfrmTransferenciaDeProdutos::QTransferenciaDeProdutosDATASetText(TField& Sender, const std::string& Text)
{
    TDateTime dia = 0;
    switch (TransferenciaItens_DataDoTexto(Text, dia)) {
    case TTransfDataTexto::Limpar:
        Sender.Clear();
        break;
    case TTransfDataTexto::Data:
        Sender.AsDateTime(dia);
        break;
    case TTransfDataTexto::Invalida:
        core::Msg_InformacaoForm(this, cMsgDataInvalida, core::cCaixaPadrao);
        throw EAbort();
    }
}

// ---------------------------------------------------------------- entry points of the later work
// The header fields, the item page, the save and cancellation, the conference, the prints and the NF-e fill these.

bool TfrmTransferenciaDeProdutos::Editando() const
{
    return m_regras->Editando();
}

// Gathers the state of the header and lets TransferenciaCabecalho_Campos say which fields can be
// edited or seen. pEditando is given by the caller and is not read from the dataset, so it must
// agree with the state just entered. The date is kept out of that decision and is never editable
// here.
void TfrmTransferenciaDeProdutos::HabilitarCampos(bool pEditando)
{
    TDataSet& h = m_regras->QTransferenciaDeProdutos;
    const bool linha = h.Active() && (!h.IsEmpty() || m_regras->Editando());
    TTransfCamposFatos f;
    f.Editando = pEditando;
    f.Insercao = linha && h.State() == dsInsert;
    f.TemItens = m_regras->cdsMovi01.Active() && !m_regras->cdsMovi01.IsEmpty();
    // A document counts as received when the quantity summed in LKMOVI01_SUMQTDADE_4 is above
    // zero. An empty or unreadable value gives 0 and so counts as not received.
    f.Recebido = linha && core::TextoParaFloatPadrao(m_regras->Texto("LKMOVI01_SUMQTDADE_4"), 0) > 0;
    f.OrigemTravada =
        TransferenciaCabecalho_OrigemTravada(shell::vEmpresa, shell::Acesso_Modulo("ResumodoDiaPorOperador"));
    f.Devolucao = TransferenciaImpostos_NaturezaDevolucao(m_regras->Texto("OBSP1"));
    f.PedidoOrigemVazio = Trim(m_regras->Texto("PEDIDOORIGEM")).empty();
    f.TemVolumes = StrToIntDef(Trim(m_regras->Texto("VOLUMEQT")), 0) > 0;
    f.ModTransf = vModulo == shell::ModTransf;
    f.ChaveNFe = m_regras->Texto("NFE_CHAVE");
    f.PedidoLote = m_regras->Texto("PEDIDO_LOTE");
    const TTransfCampos c = TransferenciaCabecalho_Campos(f);

    core::EstadoCampo(dbData, false, 0);
    pnlPrincipal->Enabled(c.Principal);
    core::EstadoCampo(dbObs, c.Principal, 0);
    const bool transf = vModulo == shell::ModTransf;
    // The origin order needs both conditions: the transfer module and a header that calls for it.
    // PedidoOrigemValidar looks at this same visibility before it insists on a value.
    LblPedidoOrigem->Visible(transf && c.PedidoOrigemVisivel);
    pnlPedidoOrigem->Visible(transf && c.PedidoOrigemVisivel);
    core::EstadoCampo(dbPedidoOrigem, c.PedidoOrigemEditavel, 0);
    btnPesquisaPedidos->Enabled(c.BotoesLoja);
    btnPesquisaPedidos->Visible(c.BtnPesquisaPedidos);
    core::EstadoCampo(dbLojaOrigem, c.Origem, 0);
    // The search button is tied to its field: when the store cannot be typed, it cannot be picked
    // from the list either. The destination below follows the same rule.
    btnBuscaLojaOrigem->Enabled(c.BotoesLoja && c.Origem);
    core::EstadoCampo(dbLojaDestino, c.Destino, 0);
    btnBuscaLojaDestino->Enabled(c.BotoesLoja && c.Destino);
    core::EstadoCampo(dbNaturezaOperacao, c.Natureza, 0);
    HabilitarVolumes(pEditando);
    LblNFe->Visible(c.NFeVisivel);
    DbEdtChaveNFe->Visible(c.NFeVisivel);
    LblPedido_Lote->Visible(c.PedidoLoteVisivel);
    pnlPedido_Lote->Visible(c.PedidoLoteVisivel);
}

// The description and the weights make sense only with at least one volume, so they are hidden and
// locked at zero. The count is read from the header and not from DBEdit6, so a caller that has
// just read the edit must store the number first, as DBEdit6Exit does. A text that is no number
// counts as 0.
void TfrmTransferenciaDeProdutos::HabilitarVolumes(bool pEditando)
{
    core::EstadoCampo(DBEdit6, pEditando, 0);
    const bool volumes = StrToIntDef(Trim(m_regras->Texto("VOLUMEQT")), 0) > 0;
    for (TControl* c : std::initializer_list<TControl*>{DBEdit7, dbPesoBrt, dbPesoLiq})
        core::EstadoCampo(c, pEditando && volumes, 0);
    for (TControl* c : std::initializer_list<TControl*>{lblVolume, pnlVolume, lblPesoBrt, dbPesoBrt, lblPesoLiq, dbPesoLiq})
        c->Visible(volumes);
    core::EstadoCampo(FramePedi01Transp1->edtCodTransp, pEditando, 0);
    core::EstadoCampo(FramePedi01Transp1->edtPlaca, pEditando, 0);
}

// Refills the list of operations whenever the stores change, because the operations offered depend
// on both of them. If the CNPJs share the same root the list is that of transfers, otherwise that
// of sales. During an edit the first operation of the new list is written to OBSP1, replacing an
// earlier choice.
void TfrmTransferenciaDeProdutos::PreencherNaturezaOperacao()
{
    // The list's data source is switched off so that the combo does not follow the list while it
    // is emptied and refilled. The struct switches it on again on leaving, also when the filling
    // throws.
    dsNatOper->Enabled(false);
    struct Religar {
        TDataSource* d;
        ~Religar() { d->Enabled(true); }
    } religar{dsNatOper};
    TVirtualTable& lista = m_regras->cdsNatOper;
    const std::string cnpjO = Trim(m_regras->Texto("LKLOJA01_ORIGEMCNPJ")),
                      cnpjD = Trim(m_regras->Texto("LKLOJA01_DESTINOCNPJ"));
    const bool editando = m_regras->Editando();
    if (!cnpjO.empty() && !cnpjD.empty() && shell::DmMasterCadGerais) {
        // The root of a CNPJ identifies the company and the digits after it the establishment:
        // 11222333000181 and 11222333000262 share the root 11222333, so they count as two stores
        // of one company.
        const bool mesmaEmpresa = core::MesmaRaizCnpj(cnpjO, cnpjD);
        shell::DmMasterCadGerais->PreencheTableNatOperDeFiltro(lista, TfrmTransferenciaDeProdutos_ModuloToTipo(vModulo),
                                                               mesmaEmpresa ? shell::NtTransf : shell::NtVenda);
        if (editando && lista.Active() && !lista.IsEmpty()) {
            lista.First();
            m_regras->QTransferenciaDeProdutos.FieldByName("OBSP1").AsString(lista.FieldByName("lkIdNome").AsString());
        }
    } else {
        core::Vt_Abrir(lista, true);
        // The combo shows no choice; the key typed so far stays in the header.
        if (editando)
            dbNaturezaOperacao->Text("");
    }
    // The text is set last, from the header, so that the combo shows the operation that will
    // really be saved, whichever branch was taken.
    if (editando)
        dbNaturezaOperacao->Text(m_regras->Texto("OBSP1"));
}

void TfrmTransferenciaDeProdutos::FreteCarregar()
{
    FramePedi01Transp1->ControlesIni(m_regras->Texto("lkPedi01Transp_CodTransp"),
                                     m_regras->Texto("lkPedi01Transp_TranspNome"),
                                     m_regras->Texto("lkPedi01Transp_Placa"));
}

// The reverse of FreteCarregar. It assigns to the header's fields, so the dataset has to be in
// edit or insert state; BeforePost is where that holds.
void TfrmTransferenciaDeProdutos::FreteGuardar()
{
    TDataSet& h = m_regras->QTransferenciaDeProdutos;
    h.FieldByName("lkPedi01Transp_CodTransp").AsString(FramePedi01Transp1->edtCodTransp->Text());
    h.FieldByName("lkPedi01Transp_TranspNome").AsString(FramePedi01Transp1->edtTranspNome->Text());
    h.FieldByName("lkPedi01Transp_Placa").AsString(FramePedi01Transp1->edtPlaca->Text());
}

// ---------------------------------------------------------------- the header fields

void TfrmTransferenciaDeProdutos::dbLojaOrigemEnter(TObject*)
{
    // The code is remembered on entering so that LojaExit can tell a mere passage through the
    // field from a change. Without it, tabbing through would look the store up again and reset the
    // chosen operation.
    vDbLojaOrigemOld = dbLojaOrigem->Text();
}

void TfrmTransferenciaDeProdutos::dbLojaDestinoEnter(TObject*)
{
    vDbLojaDestinoOld = dbLojaDestino->Text();
}

void TfrmTransferenciaDeProdutos::dbLojaOrigemExit(TObject* Sender)
{
    LojaExit(true, Sender);
}

void TfrmTransferenciaDeProdutos::dbLojaDestinoExit(TObject* Sender)
{
    LojaExit(false, Sender);
}

// Used when the code comes from the store search and so needs no completing to two digits. The
// header controls and the operation list are refreshed after the assignment because both show data
// of the store just set.
void TfrmTransferenciaDeProdutos::AtribuirLojaOrigem(const std::string& pCodigo)
{
    m_regras->AtribuirLojaOrigem(pCodigo);
    MostrarCabecalho();
    PreencherNaturezaOperacao();
}

void TfrmTransferenciaDeProdutos::AtribuirLojaDestino(const std::string& pCodigo)
{
    m_regras->AtribuirLojaDestino(pCodigo);
    MostrarCabecalho();
    PreencherNaturezaOperacao();
}

// Refuses a transfer from a store to itself. If both are "01", the side given by pEdit is emptied,
// the other is kept, the user is told and the focus goes back to that field. Two empty codes do
// not count as equal, so a new header raises no message. True means that the clash was found and
// already dealt with.
bool TfrmTransferenciaDeProdutos::LojasIguais(TDBEdit* pEdit)
{
    const std::string origem = Trim(m_regras->Texto("LOJA")), destino = Trim(m_regras->Texto("CONDICAO"));
    if (origem.empty() || origem != destino)
        return false;
    if (pEdit == dbLojaOrigem)
        AtribuirLojaOrigem("");
    else
        AtribuirLojaDestino("");
    core::Msg_InformacaoForm(this, "\"Loja de origem\" não pode ser igual a de \"Loja de destino\"!",
                             core::cCaixaPadrao);
    Focar(pEdit);
    return true;
}

// Validates a store code for either side. With a sender the code comes from the edit and an
// unchanged one is accepted at once; with nullptr it comes from the dataset and is checked in any
// case. It does nothing outside an edit. A refusal ends in EAbort, so a caller such as TbNovoClick
// can undo its work.
void TfrmTransferenciaDeProdutos::LojaExit(bool pOrigem, TObject* Sender)
{
    if (!m_regras->Editando())
        return;
    TDBEdit* campo = pOrigem ? dbLojaOrigem : dbLojaDestino;
    const char* coluna = pOrigem ? "LOJA" : "CONDICAO";
    std::string& antes = pOrigem ? vDbLojaOrigemOld : vDbLojaDestinoOld;
    std::string codigo = Trim(Sender ? campo->Text() : m_regras->Texto(coluna));
    if (Sender && codigo == antes)
        return;
    const auto atribuir = [&](const std::string& c) {
        return pOrigem ? m_regras->AtribuirLojaOrigem(c) : m_regras->AtribuirLojaDestino(c);
    };
    // The code is stored as typed first, so the header and the list of operations no longer
    // reflect the former store even when the checks below refuse the new one.
    atribuir(codigo);
    PreencherNaturezaOperacao();
    if (codigo.empty()) {
        // Leaving the field empty just aborts. The message is given when the check was started by
        // the program, since then the user has not been in the field and would not know what is
        // lacking.
        if (!Sender) {
            core::Msg_InformacaoForm(this, pOrigem ? "Favor preencha o campo loja de origem!"
                                                   : "Favor preencha o campo loja de destino!",
                                     core::cCaixaPadrao);
            Focar(campo);
        }
        throw EAbort();
    }
    // A pasted code that is no number fails here, as any unforeseen error does.
    char duas[16];
    // Store codes have two digits, so "3" becomes "03" and "12" stays. The buffer of 16 holds the
    // longest int with its sign and terminator.
    std::snprintf(duas, sizeof duas, "%02d", StrToInt(codigo));
    codigo = duas;
    const bool achou = atribuir(codigo);
    MostrarCabecalho();
    // Equality is tested before existence because LojasIguais has its own message and has already
    // emptied the field; going on would report the same code a second time.
    if (LojasIguais(campo))
        return;
    if (!achou) {
        // An unknown store must not stay in the header, so the code is removed and the controls
        // and operations are refreshed before the message is shown.
        atribuir("");
        MostrarCabecalho();
        PreencherNaturezaOperacao();
        core::Msg_InformacaoForm(this, pOrigem ? "\"Loja de origem\" não cadastrada!"
                                               : "\"Loja de destino\" não cadastrada!",
                                 core::cCaixaPadrao);
        Focar(campo);
        throw EAbort();
    }
    antes.clear();
    MostrarCabecalho();
    PreencherNaturezaOperacao();
}

void TfrmTransferenciaDeProdutos::dbLojaOrigemKeyPress(TObject*, Char& Key)
{
    if (Key == core::TECLA_ENTER) {
        Key = core::TECLA_NULA;
        // The emptiness is read before the focus moves, because leaving the field runs its exit
        // handler, which may change the text. The search is thus opened by what the user left in
        // the field at the moment of Enter.
        const bool vazio = Trim(dbLojaOrigem->Text()).empty();
        FocarProximoCampo(dbLojaOrigem, true);
        if (vazio)
            BuscaLoja(true);
        return;
    }
    // Tab and the other control keys move on as usual; of the printable ones only digits.
    if (Key >= 32)
        Key = core::TeclaSomenteNumeros(Key, true, false);
}

void TfrmTransferenciaDeProdutos::dbLojaDestinoKeyPress(TObject*, Char& Key)
{
    if (Key == core::TECLA_ENTER) {
        Key = core::TECLA_NULA;
        const bool vazio = Trim(dbLojaDestino->Text()).empty();
        FocarProximoCampo(dbLojaDestino, true);
        if (vazio)
            BuscaLoja(false);
        return;
    }
    // Tab and the other control keys move on as usual; of the printable ones only digits.
    if (Key >= 32)
        Key = core::TeclaSomenteNumeros(Key, true, false);
}

// Lets the user pick a store for either side. Giving up returns to the field and aborts, so what
// would follow in the caller is not run. The picked code is copied out before the search form is
// destroyed, and a store equal to the other side is removed by LojasIguais, which also tells the
// user.
void TfrmTransferenciaDeProdutos::BuscaLoja(bool pOrigem)
{
    TDBEdit* campo = pOrigem ? dbLojaOrigem : dbLojaDestino;
    std::unique_ptr<cadastros::TfrmPesquisaDeLojas> f(NovoForm<cadastros::TfrmPesquisaDeLojas>(this));
    if (core::MostraModal(this, f.get(), false) != mrOk) {
        Focar(campo);
        throw EAbort();
    }
    const std::string codigo = f->getCodloja();
    f.reset();
    if (pOrigem)
        AtribuirLojaOrigem(codigo);
    else
        AtribuirLojaDestino(codigo);
    LojasIguais(campo);
}

void TfrmTransferenciaDeProdutos::btnBuscaLojaOrigemClick(TObject*)
{
    BuscaLoja(true);
}

void TfrmTransferenciaDeProdutos::btnBuscaLojaDestinoClick(TObject*)
{
    BuscaLoja(false);
}

void TfrmTransferenciaDeProdutos::dbNaturezaOperacaoExit(TObject*)
{
    // Left by "&Cancelar" after a refused save the header is no longer edited: its keys follow the state.
    HabilitarBotoes(m_regras->Editando());
}

// Looks up an origin order and, if it is accepted, writes it to the header and the edit. Nothing
// is written on a refusal, so the caller decides whether to clear what was there. For an order
// whose PedidoImp is "55" or "65" the NF-e access key must be valid too.
bool TfrmTransferenciaDeProdutos::PedidoOrigemLocalizar(const std::string& pPedido)
{
    TPedidoOrigem o;
    if (!TransferenciaCabecalho_PedidoOrigemLocalizar(ConexaoDaTela(), pPedido,
                                                      TfrmTransferenciaDeProdutos_ModuloToTipo(vModulo), o))
        return false;
    if (!o.Achou) {
        core::Msg_InformacaoForm(this, "Pedido de origem=" + core::Sql_Texto(pPedido) + " não está disponível!",
                                 core::cCaixaPadrao);
        return false;
    }
    if ((o.PedidoImp == "55" || o.PedidoImp == "65") && !core::ChaveAcessoValida(this, o.NfeChave, true, true))
        return false;
    // The number is taken from the lookup's result and not from the typed text, so the header
    // holds the order in the form in which it is stored.
    m_regras->QTransferenciaDeProdutos.FieldByName("PEDIDOORIGEM").AsString(o.Pedido);
    dbPedidoOrigem->Text(o.Pedido);
    return true;
}

// Checks the typed origin order, and answers true when there is nothing to object to. Outside an
// edit it accepts without looking. An empty number is accepted too, unless pObrigatorio is set and
// the field is visible and enabled: the user is not asked for something he cannot type.
bool TfrmTransferenciaDeProdutos::PedidoOrigemValidar(bool pObrigatorio)
{
    if (!m_regras->Editando())
        return true;
    TField& campo = m_regras->QTransferenciaDeProdutos.FieldByName("PEDIDOORIGEM");
    const std::string texto = Trim(dbPedidoOrigem->Text());
    campo.AsString(texto);
    dbPedidoOrigem->Text(texto);
    // A refusal clears both the column and the edit, so that a rejected number is not saved later,
    // and returns to the field. It shows no box for an empty text, which is used after
    // PedidoOrigemLocalizar, where an order not found has already been reported.
    const auto recusar = [&](const std::string& mensagem) {
        campo.Clear();
        dbPedidoOrigem->Text("");
        if (!mensagem.empty())
            core::Msg_InformacaoForm(this, mensagem, core::cCaixaPadrao);
        Focar(dbPedidoOrigem);
        return false;
    };
    if (texto.empty()) {
        if (pObrigatorio && pnlPedidoOrigem->Visible() && pnlPedidoOrigem->Enabled() && dbPedidoOrigem->Enabled()) {
            core::Msg_InformacaoForm(this, "É necessário preencher o \"Pedido de origem\"!", core::cCaixaPadrao);
            Focar(dbPedidoOrigem);
            return false;
        }
        return true;
    }
    const std::string recusa = TransferenciaCabecalho_PedidoOrigemRecusa(texto, m_regras->Texto("PEDIDO"));
    if (!recusa.empty())
        return recusar(recusa);
    if (!PedidoOrigemLocalizar(texto))
        return recusar("");
    return true;
}

void TfrmTransferenciaDeProdutos::dbPedidoOrigemExit(TObject*)
{
    PedidoOrigemValidar(false);
}

void TfrmTransferenciaDeProdutos::btnPesquisaPedidosClick(TObject*)
{
    std::unique_ptr<TFrmPesquisaDePedi01_Tipo3ParaDevolver> f(NovoForm<TFrmPesquisaDePedi01_Tipo3ParaDevolver>(this));
    if (core::MostraModal(this, f.get(), false) != mrOk)
        return;
    // The choice is copied before the search form is destroyed. An empty list gives an empty text,
    // and then the header is left alone.
    const std::string escolhido = f->cdsPedi01.Active() && !f->cdsPedi01.IsEmpty()
                                      ? f->cdsPedi01.FieldByName("PEDIDO").AsString()
                                      : std::string();
    f.reset();
    if (!escolhido.empty() && PedidoOrigemLocalizar(escolhido))
        Focar(dbPedidoOrigem);
}

// Handles Enter in the date, the operation, the remarks and the origin order. The key is swallowed
// and normally moves on to the next field. From the remarks it saves when none of the later groups
// is in use; from the origin order it saves if there is a number and opens the order search if
// there is none.
void TfrmTransferenciaDeProdutos::dbDataKeyPress(TObject* Sender, Char& Key)
{
    if (Key != core::TECLA_ENTER)
        return;
    Key = core::TECLA_NULA;
    const auto ativo = [](TControl* c) { return c->Visible() && c->Enabled(); };
    if (Sender == dbObs) {
        if (!ativo(pnlPedidoOrigem) && !ativo(FramePedi01Transp1) && !ativo(pnlVolumeQt) && !ativo(pnlVolume) &&
            !ativo(dbPesoBrt) && !ativo(dbPesoLiq))
            TbGravarClick(TbGravar);
        else
            FocarProximoCampo(dbObs, true);
    } else if (Sender == dbPedidoOrigem) {
        if (!Trim(dbPedidoOrigem->Text()).empty())
            TbGravarClick(TbGravar);
        else
            btnPesquisaPedidosClick(btnPesquisaPedidos);
    } else {
        FocarProximoCampo(dynamic_cast<TWinControl*>(Sender), true);
    }
}

// Normalises the number of volumes and adapts the fields that depend on it. "-3" becomes 3, and a
// blank or unreadable text becomes 0. Zero also empties the description, so a document without
// volumes keeps no text about them.
void TfrmTransferenciaDeProdutos::DBEdit6Exit(TObject*)
{
    if (!m_regras->Editando())
        return;
    TDataSet& h = m_regras->QTransferenciaDeProdutos;
    const int volumes = std::abs(StrToIntDef(Trim(DBEdit6->Text()), 0));
    h.FieldByName("VOLUMEQT").AsInteger(volumes);
    DBEdit6->Text(std::to_string(volumes));
    // This must stand between storing the count and focusing the description: it reads the count
    // from the header, and while the description is hidden or locked Focar would do nothing.
    HabilitarVolumes(true);
    if (volumes <= 0) {
        h.FieldByName("VOLUMEDESCR").AsString("");
        DBEdit7->Text("");
    } else if (Trim(h.FieldByName("VOLUMEDESCR").AsString()).empty()) {
        // With volumes but no description, "Caixas" is proposed and the focus goes there so that
        // the user can change it. A description already typed is kept.
        h.FieldByName("VOLUMEDESCR").AsString("Caixas");
        DBEdit7->Text("Caixas");
        Focar(DBEdit7);
    }
}

void TfrmTransferenciaDeProdutos::DBEdit6KeyPress(TObject* Sender, Char& Key)
{
    if (Key != core::TECLA_ENTER)
        return;
    Key = core::TECLA_NULA;
    // The sender is translated to a name the rules know, with the net weight as the remaining
    // case. The rules then say whether this is the last field in use, where Enter saves, or
    // whether it just moves on. The typed count is passed since the header may not have it yet.
    const TCampoVolume campo = Sender == DBEdit6   ? cvQuantidade
                               : Sender == DBEdit7 ? cvDescricao
                               : Sender == dbPesoBrt ? cvPesoBruto
                                                     : cvPesoLiquido;
    const auto ativo = [](TControl* c) { return c->Visible() && c->Enabled(); };
    if (m_regras->Editando() &&
        TransferenciaCabecalho_VolumeEnterGrava(campo, DBEdit6->Text(), ativo(dbPesoBrt), ativo(dbPesoLiq)))
        TbGravarClick(TbGravar);
    else
        FocarProximoCampo(dynamic_cast<TWinControl*>(Sender), true);
}

// ---------------------------------------------------------------- the item list and the item page

void TfrmTransferenciaDeProdutos::CarregarItens(const std::string& pPedido)
{
    // The load runs with both grids off the list: the outer call frees DBGrid1, the inner one
    // DBGrid2, and the result passes through both. The sums are placed afterwards because the
    // columns can only be measured once rows are shown.
    m_grade1->Preencher([&](TDataSet&) {
        return m_grade2->Preencher(
            [&](TDataSet&) { return m_regras->CarregarItens(pPedido, TfrmTransferenciaDeProdutos_ModuloToTipo(vModulo)); });
    });
    AlinharTotal(DBGrid1);
    AlinharTotal(DBGrid2);
}

double TfrmTransferenciaDeProdutos::SomaPedigo(const std::string& Pedido)
{
    return m_regras->SomaPedigo(Pedido);
}

void TfrmTransferenciaDeProdutos::MostrarSomas()
{
    // The texts are formatted once and written to both pages, so the header page and the item page
    // cannot show different totals.
    const std::string qt = core::FormataFloatCasas(2, m_regras->SomaQtdade, true);
    const std::string total = core::FormataFloatCasas(2, m_regras->SomaTotal, true);
    edtSomaQtdade->Text(qt);
    edtSomaTotal->Text(total);
    edtSomaQtdade1->Text(qt);
    edtSomaTotal1->Text(total);
}

// Moves the two sum panels under the quantity and total columns of the given grid, with the
// columns' widths. Each grid has its own pair of panels, and a hidden column leaves its panel
// where it is.
void TfrmTransferenciaDeProdutos::AlinharTotal(TDBGrid* pGrid)
{
    // Without rows the grid has no cell to measure: the panels stay where they were.
    if (!m_regras->cdsMovi01.Active() || m_regras->cdsMovi01.IsEmpty())
        return;
    const auto alinhar = [pGrid](TPanel* painel, const char* campo) {
        if (!core::DBGrid_ColunaVisivel(pGrid, campo))
            return;
        painel->Left(core::DBGrid_EsquerdaCelula(pGrid, campo));
        painel->Width(core::DBGrid_LarguraColuna(pGrid, campo));
    };
    const bool itens = pGrid == DBGrid2;
    alinhar(itens ? pnlSomaQtdade : pnlSomaQtdade1, "Qtdade");
    alinhar(itens ? pnlSomaTotal : pnlSomaTotal1, "TOTAL");
}

void TfrmTransferenciaDeProdutos::AjustarColunasGrid(TDBGrid* pGrid)
{
    struct Coluna {
        const char* Campo;
        int Passo, Limite;
    };
    std::vector<Coluna> campos = {{"lkDescrComAdc", 10, 200}, {"lkProd01Cor_Nome", 3, 100},
                                  {"lkProd01Colecao_Nome", 3, 100}};
    if (shell::vCfg_DT_VALIDADE)
        campos.push_back({"LKQTDA01LOTE_NLOTE", 2, 0});
    std::vector<TColunaAjuste> colunas;
    int ajustadas = 0;
    // The current widths of the stretchable columns are added up so that the others can be found
    // by subtraction. With 900 for the whole grid and 410 for the stretchable ones, 490 is passed
    // as the fixed part; a grid 880 wide gives 830 as the room available, since 50 are kept back.
    for (const Coluna& c : campos) {
        const int largura = core::DBGrid_LarguraColuna(pGrid, c.Campo);
        colunas.push_back({largura, c.Passo, c.Limite});
        ajustadas += largura;
    }
    TransferenciaItens_AjustarColunas(colunas, core::DBGrid_LarguraColunas(pGrid) - ajustadas,
                                      pGrid->Width() - 50);
    // The two vectors run in parallel: entry i of colunas was made from entry i of campos, and the
    // adjustment must keep that order for each width to return to its own column.
    for (size_t i = 0; i < campos.size(); ++i)
        core::DBGrid_DefineLarguraColuna(pGrid, campos[i].Campo, colunas[i].Largura);
}

void TfrmTransferenciaDeProdutos::DBGrid1DrawColumnCell(TObject*, const TRect& Rect, int DataCol, TColumn* Column,
                                                       TGridDrawState State)
{
    TDataSet& d = m_regras->cdsMovi01;
    // The row being painted is usually not the current one, so its values are read by row index.
    // Moving the list's cursor instead would fire cdsMovi01AfterScroll, which repaints both grids
    // from within a paint.
    const int linha = DBGrid1->LinhaDesenhada();
    TColor fundo = clWhite;
    if (linha >= 0 && d.Active())
        fundo = TransferenciaItens_CorDaLinha(
            vModulo == shell::ModPreTransf, !d.IsEmpty(),
            d.ValorNaLinha(linha, d.FieldByName("lkMovi01Atendido").Index()).AsFloat(),
            d.ValorNaLinha(linha, d.FieldByName("Qtdade").Index()).AsFloat());
    core::DBGrid_PintaCelula(DBGrid1, Rect, DataCol, Column, State, true, fundo, clBlack);
}

void TfrmTransferenciaDeProdutos::DBGrid2DrawColumnCell(TObject*, const TRect& Rect, int DataCol, TColumn* Column,
                                                       TGridDrawState State)
{
    core::DBGrid_PintaCelula(DBGrid2, Rect, DataCol, Column, State, true, clWhite, clBlack);
}

void TfrmTransferenciaDeProdutos::DBGrid1Enter(TObject*)
{
    DBGrid1->Repaint();
}

void TfrmTransferenciaDeProdutos::DBGrid1Exit(TObject*)
{
    DBGrid1->Repaint();
}

void TfrmTransferenciaDeProdutos::DBGrid2Enter(TObject*)
{
    DBGrid2->Repaint();
}

void TfrmTransferenciaDeProdutos::DBGrid2Exit(TObject*)
{
    DBGrid2->Repaint();
}

void TfrmTransferenciaDeProdutos::DBGrid1KeyDown(TObject*, Word& Key, TShiftState Shift)
{
    // Ctrl+Del is the grid's built-in way to delete a row. The key is swallowed so that an item
    // leaves the list through btnExcluir, which asks first and also removes it from the order.
    if (Key == VK_DELETE && Shift.Contains(ssCtrl))
        Key = 0;
}

void TfrmTransferenciaDeProdutos::DBGrid2KeyDown(TObject* Sender, Word& Key, TShiftState Shift)
{
    DBGrid1KeyDown(Sender, Key, Shift);
}

// Both grids share the list's current row, so a move in one changes the highlighted row of the
// other and both have to be painted again.
void TfrmTransferenciaDeProdutos::cdsMovi01AfterScroll(TDataSet&)
{
    DBGrid1->Repaint();
    DBGrid2->Repaint();
}

// Turns item entry on or off. btnAdicionar is left out on purpose of this switch: its state
// depends on the fields being filled and is kept by edCodProdChange and the lookup.
void TfrmTransferenciaDeProdutos::HabilitarPnlIncluirItens(bool Status)
{
    for (TControl* c : std::initializer_list<TControl*>{edCodProd, PrecoUnitario, edGrade, QtdeAcrescimo})
        core::EstadoCampo(c, Status, 0);
    pnlIncluirProdutos->Enabled(Status);
    btnExcluir->Enabled(Status);
}

// Empties the entry fields for the next item. The product code goes in any case, and the collector
// import relies on that to notice a refused quantity. With vLimparControlesTodos set the method
// stops there and the remaining fields keep their last values.
void TfrmTransferenciaDeProdutos::LimparControles()
{
    edCodProd->Clear();
    if (vLimparControlesTodos)
        return;
    for (TEdit* c : std::initializer_list<TEdit*>{
             edST, Edt_Aliq_Icms, EdtMovi01Cfop, edGrade, edDescricao, edReferencia, edCor, edNcm, edCest, edColecao,
             Edt_Prod01_Custo, Edt_Prod01_Icm_Reducao, edProd01_ControlarLote, IdLote, PrecoUnitario, QtdeAcrescimo,
             ConfQuant, EdEstoque, edPrecoCusto, PrecoAtual, EdtMovi01RedBc, EdtMovi01pMVAST})
        c->Clear();
    pnlEstoque->Visible(false);
}

void TfrmTransferenciaDeProdutos::tbItensClick(TObject*)
{
    // Whether items can be opened depends on the header: the refusal is worked out from its being
    // edited and from there being a document. Aborting, rather than returning, also stops a caller
    // that would go on as if the item page were open.
    const std::string recusa = TransferenciaItens_RecusaAbrir(m_regras->Editando(), m_regras->TemDocumento());
    if (!recusa.empty()) {
        core::Msg_InformacaoForm(this, recusa, core::cCaixaPadrao);
        throw EAbort();
    }
    btnSairItem->Enabled(true);
    HabilitarPnlIncluirItens(true);
    // The page must be in front before the focus is given, because Focar does nothing for a
    // control that cannot be focused on a hidden page.
    Notebook1->PageIndex(1);
    AlinharTotal(DBGrid2);
    Focar(edCodProd);
}

void TfrmTransferenciaDeProdutos::btnSairItemClick(TObject*)
{
    Notebook1->PageIndex(0);
    // The document is searched again by the number shown, so the header, the sums and the state of
    // the buttons reflect the items that were added or removed.
    PesquisarTransferencia(dbTxtPedido->Caption());
}

void TfrmTransferenciaDeProdutos::tbItensDigAutoClick(TObject*)
{
    if (m_regras->cdsMovi01.Active() && !m_regras->cdsMovi01.IsEmpty())
        core::Msg_InformacaoForm(this, "Não é possível carregar um pedido de origem\n\rpara uma entrada que já possui itens!",
                                 core::TCaixa{350, 220});
}

// Asking for the focus on a hidden or disabled control raises an error in the VCL, so the request
// is dropped instead. Callers can therefore use it without knowing the state of the page.
void TfrmTransferenciaDeProdutos::Focar(TWinControl* pControle)
{
    if (pControle && pControle->CanFocus())
        pControle->SetFocus();
}

// Moves to the next usable control in the typing order of an item. The test stands before the mark
// is set, so pControle itself is never chosen: from edGrade the focus goes to QtdeAcrescimo, or to
// the price if the quantity is disabled. After btnAdicionar the focus stays.
void TfrmTransferenciaDeProdutos::ProximoControleItem(TWinControl* pControle)
{
    const std::vector<TWinControl*> ordem = {edCodProd, edGrade, QtdeAcrescimo, PrecoUnitario, btnAdicionar};
    bool depois = false;
    for (TWinControl* c : ordem) {
        if (depois && c->CanFocus()) {
            c->SetFocus();
            return;
        }
        depois = depois || c == pControle;
    }
}

void TfrmTransferenciaDeProdutos::edCodProdKeyPress(TObject*, Char& Key)
{
    if (Key == core::TECLA_ENTER) {
        Key = core::TECLA_NULA;
        const std::string codigo = Trim(edCodProd->Text());
        if (codigo.empty()) {
            spBuscaProdClick(spBuscaProd);
            return;
        }
        TCodProdFatos f;
        f.Codigo = codigo;
        // The lookup has to run before the facts below are gathered, because it fills the price
        // and the size that they read. TransferenciaItens_CodProdEnter then chooses the next step:
        // stay on the code, ask for the size or the quantity, or add the item at once.
        f.Achou = LocalizarProduto(codigo, m_regras->Texto("LOJA"));
        f.PerfilKZQ = shell::Empresa_Perfil("KZQ");
        f.FixarQt1 = cbFixarQt1->Checked();
        f.Preco = PrecoUnitario->Value().ToDouble();
        f.Grade = Trim(edGrade->Text());
        f.GradeDisponivel = edGrade->Visible() && edGrade->Enabled();
        f.QuantidadeVisivel = QtdeAcrescimo->Visible();
        switch (TransferenciaItens_CodProdEnter(f)) {
        case TCodProdEnter::FicarNoCodigo:
            Focar(edCodProd);
            edCodProd->SelectAll();
            break;
        case TCodProdEnter::FocarGrade:
            Focar(edGrade);
            break;
        case TCodProdEnter::FocarQuantidade:
            btnAdicionar->Enabled(true);
            Focar(QtdeAcrescimo);
            break;
        case TCodProdEnter::Adicionar:
            btnAdicionarClick(btnAdicionar);
            break;
        default:
            break;
        }
    }
    // Enter has been replaced by the null key by the time this filter runs; other keys are let
    // through or dropped according to the profile.
    if (!TransferenciaItens_TeclaCodigo(Key, shell::Empresa_Perfil("QOX")))
        Key = core::TECLA_NULA;
}

// Opens one of two product searches, by the size parameters, and loads the chosen product. Both
// are shared forms created on first use and not destroyed here; they return a code and a size. A
// cancelled search leaves the entry fields as they were.
void TfrmTransferenciaDeProdutos::spBuscaProdClick(TObject*)
{
    std::string codigo, grade;
    if (shell::vPar_GRADE_UNICA && !shell::vPar_GRADE_CONS_LOJAS) {
        core::Form_CriarSeNil(cadastros::frmPesquisaDeProdutos2, 3);
        if (!cadastros::frmPesquisaDeProdutos2)
            return;
        cadastros::frmPesquisaDeProdutos2->setChamadoPeloForm(this);
        if (core::MostraModal(this, cadastros::frmPesquisaDeProdutos2, true) == mrCancel)
            return;
        TDataSet& q = cadastros::frmPesquisaDeProdutos2->QPesquisaProdutos;
        codigo = q.FieldByName("CODPROD").AsString();
        grade = q.FieldByName("NUMERO").AsString();
    } else {
        core::Form_CriarSeNil(cadastros::frmConsultaProduto, 3);
        if (!cadastros::frmConsultaProduto)
            return;
        cadastros::frmConsultaProduto->setChamadoPeloForm(this);
        if (core::MostraModal(this, cadastros::frmConsultaProduto, true) == mrCancel)
            return;
        codigo = cadastros::frmConsultaProduto->getCodprod();
        grade = cadastros::frmConsultaProduto->getNumero();
    }
    edCodProd->Text(codigo);
    edGrade->Text(grade);
    // The lookup takes the code and the size joined in one text, as a bar code would give them. On
    // success the cursor goes straight to the quantity, which the lookup has set to 1.
    if (LocalizarProduto(codigo + grade, m_regras->Texto("LOJA")) && QtdeAcrescimo->Visible()) {
        btnAdicionar->Enabled(true);
        Focar(QtdeAcrescimo);
    }
}

void TfrmTransferenciaDeProdutos::edGradeExit(TObject*)
{
    // The size is first brought to the form used in the register. An empty result is accepted
    // here, so the user can leave the field; ValidarCamposItens is what later insists on a size.
    const std::string grade = TransferenciaItens_Grade(Trim(edGrade->Text()), shell::vPar_GRADE_UNICA);
    edGrade->Text(grade);
    if (grade.empty())
        return;
    const std::string codigo = Trim(edCodProd->Text());
    // The whole product is looked up again for the new size, because price, stock and taxes are
    // read with it. A size that does not exist is removed and aborts, which keeps the user in the
    // field.
    if (!LocalizarProduto(codigo + grade, m_regras->Texto("LOJA"))) {
        core::Msg_InformacaoForm(this, TransferenciaItens_MsgGradeInexistente(grade, codigo), core::cCaixaPadrao);
        edGrade->Clear();
        Focar(edGrade);
        throw EAbort();
    }
    // The unit price is a money edit of four decimals: it keeps no more.
    if (QtdeAcrescimo->Visible()) {
        btnAdicionar->Enabled(true);
        Focar(QtdeAcrescimo);
    }
}

void TfrmTransferenciaDeProdutos::edGradeKeyPress(TObject*, Char& Key)
{
    if (Key == core::TECLA_ENTER) {
        Key = core::TECLA_NULA;
        if (QtdeAcrescimo->Enabled())
            QtdeAcrescimoExit(QtdeAcrescimo);
        ProximoControleItem(edGrade);
        return;
    }
    if (!TransferenciaItens_TeclaGrade(Key))
        Key = core::TECLA_NULA;
}

void TfrmTransferenciaDeProdutos::QtdeAcrescimoExit(TObject*)
{
    // A blank quantity becomes 0 so that the edit holds a number when the item is checked.
    if (Trim(QtdeAcrescimo->Text()).empty())
        QtdeAcrescimo->Text("0");
}

void TfrmTransferenciaDeProdutos::QtdeAcrescimoKeyPress(TObject*, Char& Key)
{
    if (Key == core::TECLA_ENTER) {
        Key = core::TECLA_NULA;
        // For profile KZQ Enter in the quantity adds the item directly. Otherwise it goes on to
        // the price, or back to the size if that is still missing.
        if (shell::Empresa_Perfil("KZQ") && btnAdicionar->Enabled())
            btnAdicionarClick(btnAdicionar);
        else if (!Trim(edGrade->Text()).empty())
            ProximoControleItem(QtdeAcrescimo);
        else
            Focar(edGrade);
        return;
    }
    if (!TransferenciaItens_TeclaQuantidade(Key))
        Key = core::TECLA_NULA;
}

void TfrmTransferenciaDeProdutos::edCodProdChange(TObject*)
{
    btnAdicionar->Enabled(TransferenciaItens_PodeAdicionar(Trim(edCodProd->Text()), Trim(edDescricao->Text()),
                                                           Trim(QtdeAcrescimo->Text()), Trim(edGrade->Text())));
}

void TfrmTransferenciaDeProdutos::PrecoUnitarioKeyPress(TObject* Sender, Char& Key)
{
    auto* campo = dynamic_cast<TCurrencyEdit*>(Sender);
    // The key first passes the money filter, which may change it; Enter is tested on the result.
    // Only the unit price is in the item's typing order, so Enter in the other amounts that share
    // this handler does not move the focus.
    Key = core::TeclaNumericaTCurrencyEdit(campo, Key, true);
    if (Key == core::TECLA_ENTER) {
        Key = core::TECLA_NULA;
        ProximoControleItem(campo);
    }
}

// ---------------------------------------------------------------- the item lookup and its taxes

bool TfrmTransferenciaDeProdutos::LocalizarProduto(const std::string& pCodigo, const std::string& pLoja)
{
    if (!cadastros::DmMasterProd01Qtda01)
        return false;
    cadastros::TDmMasterProd01Qtda01& dm = *cadastros::DmMasterProd01Qtda01;
    const std::string ufOrigem = m_regras->Texto("LKLOJA01_ORIGEM_UF"), ufDestino = m_regras->Texto("LKLOJA01_DESTINO_UF");
    const bool mesmoEstado = ufOrigem == ufDestino;
    if (!dm.ConsultaProd01CodBarra(dm.QryConsultaProd01, pCodigo, TfrmTransferenciaDeProdutos_ModuloToTipo(vModulo),
                                   pLoja, true, true))
        return false;
    TDataSet& p = dm.CdsConsultaProd01;
    // The search may bring several sizes of the product. The row wanted is the one of the code and
    // size it resolved; if that pair is not among the rows, the first is used.
    if (!p.Locate("CODPROD;NUMERO", TValores{TValor(dm.vCodProd), TValor(dm.vNumero)}))
        p.First();
    edCodProd->Text(dm.vCodProd);
    edGrade->Text(dm.vNumero);
    edDescricao->Text(core::Ds_CampoTexto(p, "DESCR"));
    edReferencia->Text(core::Ds_CampoTexto(p, "REFE"));
    edCor->Text(core::Ds_CampoTexto(p, "lkProd01Cor_Nome"));
    edNcm->Text(core::Ds_CampoTexto(p, "Ncm"));
    edCest->Text(core::Ds_CampoTexto(p, "Cest"));
    edColecao->Text(core::Ds_CampoTexto(p, "lkProd01Colecao_Nome"));
    edProd01_ControlarLote->Text(core::Ds_CampoTexto(p, "ControlarLote"));
    // The lot belongs to the item chosen before. Left in place, it would make btnAdicionarClick
    // skip the lot screen for this product.
    IdLote->Clear();

    const std::string cst = CalcularCst(pLoja, core::Ds_CampoTexto(p, "SIT_TRIB"));
    edST->Text(cst);
    // The CFOP is derived from the CST just calculated and from the two states, so the CST has to
    // come first.
    EdtMovi01Cfop->Text(CalcularCfop(cst, ufOrigem, ufDestino));
    const std::string ncm = Trim(edNcm->Text());
    // The rules receive this as a function to apply to a rate when they need it. Without the order
    // module the rate is returned unchanged.
    const auto icmsNovo = [&](Currency v) {
        return shell::DmPedido ? shell::DmPedido->IcmsNovo(pLoja, ncm, v) : v;
    };
    Edt_Aliq_Icms->Value(TransferenciaImpostos_AliqIcms(shell::Empresa_Perfil("WZK"), mesmoEstado,
                                                        core::Ds_CampoMoeda(p, "PRODICM"),
                                                        core::Ds_CampoMoeda(p, "ICMI"), icmsNovo));
    QtdeAcrescimo->Text("1");
    ConfQuant->Text("0");
    // It reads the lot control box, so it must run after that box has been filled for this
    // product; otherwise the previous product would decide the result.
    MostrarQtdeListada(dm.vCodProd, dm.vNumero);
    // The column that supplies the transfer price is a parameter. When it is blank the cost is
    // used, so the price is then the same as the one shown as cost.
    const std::string campoPreco = Trim(shell::vPar_Pedi01Tipo3PrecoField);
    PrecoUnitario->Value(core::Ds_CampoMoeda(p, campoPreco.empty() ? "custo" : campoPreco));
    edPrecoCusto->Value(core::Ds_CampoMoeda(p, "CUSTO"));
    Edt_Prod01_Custo->Value(core::Ds_CampoMoeda(p, "CUSTO"));
    PrecoAtual->Value(core::Ds_CampoMoeda(p, "VENDA"));
    Edt_Prod01_Icm_Reducao->Value(core::Ds_CampoMoeda(p, "Icm_Recucao"));
    // The MVA depends on the NCM and on the destination's state, and on whether both stores are in
    // the same state, which is why the NCM is taken from the box filled above.
    EdtMovi01pMVAST->Value(nfe::Movi01Calc_MvaNcmUf(ConexaoDaTela(), mesmoEstado, ncm, ufDestino));
    MostrarEstoque(dm.vCodProd, dm.vNumero);
    pnlEstoque->Visible(true);
    pnlPrincipal->Repaint();
    return true;
}

// Collects what the CST depends on: the origin store's tax regime and base reduction, whether both
// stores are in one state, and the company. The two conversions between CST and CSOSN are supplied
// only when the order module exists; otherwise the rules receive empty functions.
std::string TfrmTransferenciaDeProdutos::CalcularCst(const std::string& pLoja, const std::string& pSitTrib)
{
    const int loja = estado::Loja_Indice(pLoja);
    TTransfCstFatos f;
    f.Loja = pLoja;
    f.RegimeOrigem = shell::vLojaPar_RegimeTributario[loja];
    f.ReducaoBase = shell::vLojaPar_ReducaoDeBaseDeCalculo[loja];
    f.MesmoEstado = m_regras->Texto("LKLOJA01_ORIGEM_UF") == m_regras->Texto("LKLOJA01_DESTINO_UF");
    f.PerfilZKX = shell::Empresa_Perfil("ZKX");
    f.EmpresaZOFRE = shell::vEmpresa.find("ZOFRE") != std::string::npos;
    f.AliqIcmsCampo = Edt_Aliq_Icms->Value();
    if (shell::DmPedido) {
        f.CstToCsosn = [](const std::string& c, const std::string& l) { return shell::DmPedido->CstToCsosn(c, false, l, ""); };
        f.CsosnToCst = [](const std::string& c, const std::string& l) { return shell::DmPedido->CsosnToCst(c, l); };
    }
    return TransferenciaImpostos_CalcularCst(pSitTrib, f);
}

std::string TfrmTransferenciaDeProdutos::CalcularCfop(const std::string& pCst, const std::string& pUfOrigem,
                                                      const std::string& pUfDestino)
{
    return TransferenciaImpostos_CalcularCfop(pCst, m_regras->Texto("OBSP1"), pUfOrigem, pUfDestino);
}

void TfrmTransferenciaDeProdutos::MostrarEstoque(const std::string& pCodProd, const std::string& pGrade)
{
    const std::string grade = Trim(pGrade);
    double estoque = 0;
    // A blank size or "000" stands for no definite size, so no stock is looked up and 0 is shown.
    if (!grade.empty() && grade != "000" && cadastros::DmMasterProd01Qtda01)
        estoque = cadastros::DmMasterProd01Qtda01->ConsultaProd01LocalizaEstoque(pCodProd, grade);
    EdEstoque->Text(core::FormataFloatCasas(0, estoque, false));
}

// Works out how much of the product the order already has, which btnAdicionarClick adds to the
// typed quantity. With rows of 2 in size 038 and 3 in size 040, size 040 gives 3, while a blank
// size or "000" gives 5. A product controlled by lot gives 0.
void TfrmTransferenciaDeProdutos::MostrarQtdeListada(const std::string& pCodProd, const std::string& pGrade)
{
    const std::string grade = Trim(pGrade);
    double soma = 0;
    TVirtualTable& pp = m_regras->cdsMOVI01_FilterQtda;
    if (pp.Active()) {
        // The position is saved and restored so that counting does not leave the table on another
        // row.
        const int marca = pp.GetBookmark();
        for (pp.First(); !pp.Eof(); pp.Next())
            if (pp.FieldByName("CODPROD").AsString() == pCodProd &&
                (grade.empty() || grade == "000" || pp.FieldByName("NUMERO").AsString() == grade))
                soma += pp.FieldByName("QTDADE").AsFloat();
        pp.GotoBookmark(marca);
    }
    // A product by lot merges with its lot's row, not with the size's total.
    if (Trim(edProd01_ControlarLote->Text()) == "S")
        soma = 0;
    ConfQuant->Text(core::FormataFloatCasas(0, soma, false));
}

// ---------------------------------------------------------------- the items

double TfrmTransferenciaDeProdutos::RetornaEstoque(const std::string& pCodProd, const std::string& pGrade,
                                                   const std::string& pLoja)
{
    return m_itens->RetornaEstoque(pCodProd, pGrade, pLoja);
}

// Tells whether the destination's entry is written together with the origin's exit. That is so for
// a transfer when the conference parameter is off. Adding and removing must ask the same question,
// or one would leave behind what the other wrote.
bool TfrmTransferenciaDeProdutos::GravaTipo4() const
{
    return vModulo == shell::ModTransf && !shell::vPar_CONF_TRANSF;
}

// Checks the size and the quantity before an item is added, and tells the user what is wrong. The
// quantity limit is open at the top: 999 passes without a question and 1000 asks for the manager's
// authorisation.
bool TfrmTransferenciaDeProdutos::ValidarCamposItens()
{
    // While the size still has the focus its exit handler has not run, so its value is neither
    // normalised nor looked up. It is run here; a size that does not exist aborts the whole
    // addition.
    if (edGrade->Focused())
        edGradeExit(edGrade);
    const std::string grade = Trim(edGrade->Text());
    if (grade.empty() || grade == "000") {
        core::Msg_InformacaoForm(this, "Não foi selecionada uma grade válida!", core::cCaixaPadrao);
        Focar(edGrade);
        return false;
    }
    const std::string qt = Trim(QtdeAcrescimo->Text());
    if (core::TextoParaFloatPadrao(qt, 0) > 999 &&
        !shell::TfrmCadastroDeSenhaDeNivelPersonalizado::VerificaAcesso(
            this, "cbGerente",
            "A quantidade de \"" + qt + "\" muito grande,\r\nDeseja continuar assim mesmo?\rApenas o gerente tem "
            "autorização!",
            true)) {
        // After a refused quantity the product code is emptied. ImportarArquivoColetor recognises
        // this refusal by that empty code, so the two have to change together.
        LimparControles();
        Focar(edCodProd);
        return false;
    }
    return true;
}

// Reads the origin store's stock and, where the station demands it, asks for authorisation when it
// is less than the quantity. pEstoque is filled whether or not the check is in force, because the
// item is recorded with it.
bool TfrmTransferenciaDeProdutos::ConferirEstoque(double pQtde, double& pEstoque)
{
    pEstoque = RetornaEstoque(Trim(edCodProd->Text()), Trim(edGrade->Text()), m_regras->Texto("LOJA"));
    // The typed quantity is checked, not the total with what is already listed.
    if (shell::vCfg_CONSISTIR_ESTOQUE && pEstoque < pQtde)
        return shell::TfrmCadastroDeSenhaDeNivelPersonalizado::VerificaAcesso(
            this, "frmVendasConsisteEstoque", "Mercadoria em estoque insuficiente!!!", true);
    return true;
}

// Gathers into one structure what the item rules need, from the header, the entry fields and the
// session, so that m_itens does not touch the screen. It must be called before LimparControles.
// The lots are not part of it and are passed beside it.
TTransfItemEntrada TfrmTransferenciaDeProdutos::EntradaDoItem(double pEstoque)
{
    TTransfItemEntrada e;
    e.Pedido = m_regras->Texto("PEDIDO");
    e.Tipo = TfrmTransferenciaDeProdutos_ModuloToTipo(vModulo);
    e.LojaOrigem = m_regras->Texto("LOJA");
    e.LojaDestino = m_regras->Texto("CONDICAO");
    TDataSet& h = m_regras->QTransferenciaDeProdutos;
    // A header without a date gives the item the session's current day.
    e.Data = h.FieldByName("DATA").IsNull() ? shell::vDataHoje : h.FieldByName("DATA").AsDateTime();
    e.GravarTipo4 = GravaTipo4();
    e.ContasQEZ = vModulo == shell::ModTransf && shell::Empresa_Perfil("QEZ") && e.LojaOrigem == "11";
    e.BancoCabecalho = m_regras->Texto("BANCO");
    e.CodUsr = shell::vCodUsr;
    e.CodProd = Trim(edCodProd->Text());
    e.Numero = Trim(edGrade->Text());
    e.Descricao = edDescricao->Text();
    e.Ref = edReferencia->Text();
    e.Cor = edCor->Text();
    e.Ncm = Trim(edNcm->Text());
    e.Cest = Trim(edCest->Text());
    e.Colecao = edColecao->Text();
    e.Preco = PrecoUnitario->Value();
    e.PCusto = edPrecoCusto->Value();
    e.PrecoBruto = PrecoAtual->Value();
    e.Estoque = pEstoque;
    TTransfImpostosEntrada& i = e.Impostos;
    i.Cst = Trim(edST->Text());
    i.Cfop = Trim(EdtMovi01Cfop->Text());
    i.UfDestino = m_regras->Texto("LKLOJA01_DESTINO_UF");
    i.RegimeDestino = m_regras->Texto("LKLOJA01_DESTINOREGIME");
    // The tax part repeats the comparison made by the lookup, because the header's states are what
    // count at the moment of adding, and it uses the same unit price as the item itself.
    i.MesmoEstado = m_regras->Texto("LKLOJA01_ORIGEM_UF") == i.UfDestino;
    i.Preco = e.Preco;
    i.AliqIcms = Edt_Aliq_Icms->Value();
    i.RedBc = EdtMovi01RedBc->Value();
    i.MvaSt = EdtMovi01pMVAST->Value();
    return e;
}

namespace {

// The lot screen: the origin lot of a given id, or the quantities spread by the user over the store's lots.
bool LotesPesquisar(TForm* pDono, const std::string& pCodProd, const std::string& pGrade, const std::string& pLoja,
                    const std::string& pIdLote, std::vector<TTransfLote>& pLotes, double pQtde)
{
    // Used when the lot is already known: the lot screen is searched for that id and its first row
    // receives the whole quantity. No row means false, and nothing is added to pLotes.
    std::unique_ptr<farmacia::TfrmQtda01Lote> f(NovoForm<farmacia::TfrmQtda01Lote>(nullptr));
    if (!f->Pesquisar(pDono, pCodProd, true, pIdLote, pLoja, pGrade))
        return false;
    TDataSet& l = f->cdsQtda01Lote;
    l.First();
    if (l.Eof())
        return false;
    pLotes.push_back({l.FieldByName("Id").AsString(), l.FieldByName("nLote").AsString(),
                      l.FieldByName("dFab").AsDateTime(), l.FieldByName("dVal").AsDateTime(), pQtde, false});
    return true;
}

bool LotesEscolher(TForm* pDono, const std::string& pCodProd, const std::string& pGrade, const std::string& pLoja,
                   double pMaximo, std::vector<TTransfLote>& pLotes)
{
    std::unique_ptr<farmacia::TfrmQtda01Lote> f(NovoForm<farmacia::TfrmQtda01Lote>(nullptr));
    // The user may also go on without choosing a lot. In that case the function still answers true
    // with an empty list, which btnAdicionarClick treats as an item without lot; false is kept for
    // a screen that was given up.
    f->setMovimentarSemLote(true);
    if (!f->Abrir(pDono, farmacia::TpTransferencia, pMaximo, "", pLoja, pGrade, pCodProd))
        return false;
    TDataSet& l = f->cdsQtda01Lote;
    if (!l.Active())
        return true;
    for (l.First(); !l.Eof(); l.Next()) {
        const double qt = l.FieldByName("Qtdade").AsFloat();
        // Lots the user left at zero take no part in the transfer and would otherwise produce
        // items without quantity.
        if (qt == 0)
            continue;
        pLotes.push_back({l.FieldByName("Id").AsString(), l.FieldByName("nLote").AsString(),
                          l.FieldByName("dFab").AsDateTime(), l.FieldByName("dVal").AsDateTime(), qt, false});
    }
    return true;
}

bool LoteDaLoja(const std::string& pIdLote, const std::string& pLoja, std::string& pIdDestino)
{
    std::unique_ptr<farmacia::TfrmQtda01Lote> f(NovoForm<farmacia::TfrmQtda01Lote>(nullptr));
    // An id that is no number is passed as 0. pIdDestino is written only on success, so the caller
    // must look at the result before using it.
    if (!f->Lote_Tipo3ToTipo4(StrToIntDef(pIdLote, 0), pLoja))
        return false;
    pIdDestino = f->getIdLote();
    return true;
}

} // namespace

// Adds the item in the entry fields, or raises the quantity of one already listed. It validates,
// checks the stock, decides the lots and then hands everything to m_itens. The sender matters,
// since it tells an item typed by the user from one fed by another source. Leaving early keeps the
// fields as they are, except where ValidarCamposItens clears them.
void TfrmTransferenciaDeProdutos::btnAdicionarClick(TObject* Sender)
{
    if (!ValidarCamposItens())
        return;
    // The wait cursor is taken back by the destructor, so the early returns and an exception below
    // also restore it.
    struct Cursor {
        Cursor() { core::Cursor_EsperaSql(true); }
        ~Cursor() { core::Cursor_EsperaSql(false); }
    } cursor;
    const double Q = core::TextoParaFloatPadrao(Trim(QtdeAcrescimo->Text()), 0);
    double C = core::TextoParaFloatPadrao(Trim(ConfQuant->Text()), 0);
    // Q is what was typed, C what the order already has of the item and T the new total. With 3
    // listed and 5 typed, T is 8, and the item without lot is handed over with 8 rather than 5.
    double T = Q + C;
    const std::string codProd = Trim(edCodProd->Text()), grade = Trim(edGrade->Text());
    const std::string loja = m_regras->Texto("LOJA");
    // Only a warning: the NF-e check reports the item again.
    nfe::Movi01Calc_CestConferir(this, Trim(edST->Text()), Trim(edCest->Text()), true);
    double estoque = 0;
    if (!ConferirEstoque(Q, estoque))
        return;

    const std::string idLote = Trim(IdLote->Text());
    const bool porLote = Trim(edProd01_ControlarLote->Text()) == "S";
    std::vector<TTransfLote> lotes;
    // Three cases: a known lot is looked up; an item that needs no lot question goes as one entry
    // without lot and with the total T; a product controlled by lot opens the lot screen to share
    // the quantity out.
    if (Sender == tbItensDigAuto && !idLote.empty() && porLote) {
        if (!LotesPesquisar(this, codProd, grade, loja, idLote, lotes, Q))
            return;
    } else if (Sender == tbItensDigAuto || !idLote.empty() || !porLote) {
        lotes.push_back({"", "", 0, 0, T, false});
    } else {
        if (!LotesEscolher(this, codProd, grade, loja, T, lotes))
            return;
        if (!lotes.empty()) {
            for (TTransfLote& l : lotes)
                l.SomarGravada = C == 0;
        } else {
            TVirtualTable& lista = m_regras->cdsMovi01;
            // The user chose no lot, so the item joins an existing row of the same product and
            // size that is marked "N" for lot control. The typed quantity is added to that row: 4
            // listed and 2 typed give 6.
            if (C == 0 && lista.Active() &&
                lista.Locate("CODPROD;NUMERO;LKPROD01_CONTROLARLOTE",
                             TValores{TValor(codProd), TValor(grade), TValor("N")})) {
                C = lista.FieldByName("Qtdade").AsFloat();
                T = Q + C;
            }
            lotes.push_back({"", "", 0, 0, T, false});
        }
    }

    try {
        // The entry is built here, at the last moment, from fields still filled. An exception of
        // the item rules with an empty text is a silent refusal; the fields are cleared only after
        // success.
        m_itens->Adicionar(EntradaDoItem(estoque), lotes);
    } catch (const ETransferenciaItens& e) {
        // Nothing was kept: the fields stay for another try.
        if (*e.what())
            core::Msg_ErroForm(this, e.what(), core::cCaixaPadrao);
        return;
    }
    AlinharTotal(DBGrid2);
    LimparControles();
    Focar(edCodProd);
    Application->ProcessMessages();
}

// Removes the list's current item after confirmation. An empty or closed list is reported and
// left.
void TfrmTransferenciaDeProdutos::btnExcluirClick(TObject*)
{
    TVirtualTable& lista = m_regras->cdsMovi01;
    if (!lista.Active() || lista.IsEmpty()) {
        core::Msg_InformacaoForm(this, "Não há nenhum produto para ser excluído !", core::cCaixaPadrao);
        return;
    }
    const TField& lote = lista.FieldByName("IDLOTE");
    std::string texto = "Confirma exclusão do produto\r(cód." + lista.FieldByName("CODPROD").AsString() + " e grade " +
                        lista.FieldByName("NUMERO").AsString();
    // The lot is named in the question only when the item has one, as the same product and size
    // can be listed once per lot.
    if (!lote.IsNull())
        texto += ", Lote " + std::to_string(lote.AsInteger());
    texto += ") ?";
    if (!core::Msg_ConfirmacaoExclusao(this, texto, core::TCaixa{300, 220}))
        return;
    {
        core::TCursorEspera cursor;
        try {
            // No item key is passed, so the list has to stay on the row that the question named.
            // The type, the destination and GravaTipo4 must match those used on adding, so that
            // the destination's entry is removed with the origin's exit.
            m_itens->Remover(m_regras->Texto("PEDIDO"), TfrmTransferenciaDeProdutos_ModuloToTipo(vModulo), GravaTipo4(),
                             m_regras->Texto("CONDICAO"), shell::vCodUsr);
        } catch (const ETransferenciaItens& e) {
            if (*e.what())
                core::Msg_ErroForm(this, e.what(), core::cCaixaPadrao);
        }
    }
    LimparControles();
    Focar(edCodProd);
}

// Prints the loaded document, either on the 40-column receipt printer when the box is ticked or as
// a report with preview. The header goes in a structure of its own; the items are read straight
// from the list.
void TfrmTransferenciaDeProdutos::TbImprimirClick(TObject*)
{
    const std::string pedido = m_regras->Texto("PEDIDO");
    if (!m_regras->TemDocumento() || pedido.empty()) {
        core::Msg_InformacaoForm(this, "Você deve primeiro selecionar um pedido !", core::cCaixaPadrao);
        return;
    }
    if (CheckBox1->Checked()) {
        Imprimetransferencia40col(this);
        return;
    }
    TRelatPedidoDeTransferenciaCabecalho c;
    c.Pedido = pedido;
    TField& data = m_regras->QTransferenciaDeProdutos.FieldByName("DATA");
    c.Data = data.IsNull() ? 0 : data.AsDateTime();
    c.LojaOrigem = Trim(dbLojaOrigem->Text());
    c.NomeOrigem = m_regras->Texto("LK_LOJA_ORIGEM");
    c.LojaDestino = Trim(dbLojaDestino->Text());
    c.NomeDestino = m_regras->Texto("LK_LOJA_DESTINO");
    c.Obs = m_regras->Texto("OBS");
    c.Pontual = dbPontual->Caption();
    // The owner is declared before the report so that it is destroyed after it. In the opposite
    // order the owner would try to delete its component, which lives on the stack.
    TComponent dono(nullptr);
    TRelatPedidoDeTransferencia relatorio(&dono);
    // Both grids are taken off the list while the report walks through it, so they do not scroll
    // along. The preview opens after both callbacks have ended, with the grids linked again.
    m_grade1->SemGrade([&](TDataSet&) {
        m_grade2->SemGrade([&](TDataSet& itens) {
            relatorio.Carregar(c, itens, !shell::Empresa_PerfilEntre({"XW ", "XW."}));
        });
    });
    relatorio.Visualizar();
}

void TfrmTransferenciaDeProdutos::Imprimetransferencia40col(TForm* pForm)
{
    // The number of copies is that of the quotation, and zero would print nothing, so it is
    // refused with a message before anything is prepared.
    if (shell::vCfg_COPIAS_ORCAMENTO <= 0) {
        core::Msg_InformacaoForm(this,
                                 "É necessário configurar \"Nº de cópias do Orçamento\" maior que 0,\n\rConfigure o "
                                 "Mervan.Config!",
                                 core::cCaixaPadrao);
        return;
    }
    if (shell::Empresa_Perfil("QOX") && !core::Msg_ConfirmacaoSistema("Deseja imprimir?", true))
        return;
    TTransferencia40colDocumento d;
    d.Pedido = m_regras->Texto("PEDIDO");
    d.Tipo = TfrmTransferenciaDeProdutos_ModuloToTipo(vModulo);
    d.LojaOrigem = m_regras->Texto("LOJA");
    d.NomeOrigem = m_regras->Texto("LK_LOJA_ORIGEM");
    d.LojaDestino = m_regras->Texto("CONDICAO");
    d.NomeDestino = m_regras->Texto("LK_LOJA_DESTINO");
    d.Obs = m_regras->Texto("OBS");
    d.Pontual = dbPontual->Caption();
    TTransferencia40col impressao(ConexaoDaTela(), fiscal::NFCePrint_Colunas(pForm, 48),
                                  !shell::Empresa_PerfilEntre({"XW ", "XW."}));
    // The lines are composed first and sent only if there is a printer for them; without one the
    // method ends quietly.
    const std::vector<std::string> linhas = impressao.Montar(pForm, shell::vCfg_LOJA, d, shell::vDataHoje, Now());
    if (Transferencia40col_TemImpressora())
        fiscal::NFCePrint_ImprimirLista(pForm, shell::vCfg_LOJA, linhas, shell::vCfg_COPIAS_ORCAMENTO);
}

void TfrmTransferenciaDeProdutos::tbItensDigArqColetorClick(TObject*)
{
    std::string arquivo;
    bool escolhido = false;
    {
        // The screen is off while the dialog is up; then on again with the focus where it was.
        TFocoGuardado foco(this);
        // This object is declared after the saved focus and so is destroyed first: the form is
        // enabled again before the focus returns to its control, which a disabled form could not
        // accept. This holds for a cancelled dialog as well.
        struct Desabilitada {
            TForm* f;
            ~Desabilitada()
            {
                f->Enabled(true);
                // The dialog gone, the screen is the active window again.
                if (f->Showing())
                    f->BringToFront();
            }
        } desabilitada{this};
        Enabled(false);
        escolhido = core::Dlg_AbrirArquivo(this, arquivo, "TXT|*.txt");
    }
    if (!escolhido)
        return;
    struct Aguarde {
        ~Aguarde() { core::Aguarde_Exibir(false); }
    };
    // The grids are off the list while the items go in, and shown once at the end.
    const bool concluido = m_grade1->Preencher([&](TDataSet&) {
        return m_grade2->Preencher([&](TDataSet&) {
            // It closes the wait message on leaving, also when the import throws, and does so
            // before the grids are linked again and the final message is shown.
            Aguarde fecha;
            return ImportarArquivoColetor(arquivo);
        });
    });
    AlinharTotal(DBGrid2);
    if (concluido)
        core::Msg_InformacaoForm(this, "Concluído com sucesso!", core::cCaixaPadrao);
    Focar(edCodProd);
}

// Reads the collector's file and adds its items one by one through the entry fields, so that they
// pass the same checks as typed ones. It answers false when the file cannot be read, the user
// declines after the reading errors, or the import is stopped halfway. True may still come with a
// list of codes that were not found.
bool TfrmTransferenciaDeProdutos::ImportarArquivoColetor(const std::string& pArquivo)
{
    const TColetorEmpresa empresa = Coletor_Empresa();
    TColetorArquivo lido;
    core::Aguarde_Mensagem("Lendo o arquivo '" + pArquivo + "' ...");
    try {
        LerArquivoColetor(pArquivo, empresa, lido);
    } catch (const std::exception& e) {
        core::Aguarde_Exibir(false);
        core::Msg_ErroForm(this, e.what(), core::cCaixaPadrao);
        return false;
    }
    if (!lido.Criticas.Vazia()) {
        core::Aguarde_Exibir(false);
        if (!core::Msg_Confirmacao(this,
                                   "Foi(ram) encontrado(s) erro(s) durante a leitura do arquivo, \r\ndeseja continuar "
                                   "assim mesmo?\r\n\r\nCriticas:\r\n" + lido.Criticas.Texto,
                                   core::TCaixa{400, 220}))
            return false;
    }

    TColetorProdutos produtos(ConexaoDaTela(), empresa);
    TColetorCriticas criticas;
    const int total = int(lido.Codigos.size());
    const std::string loja = m_regras->Texto("LOJA");
    // Sums what the list has of one product and size. It moves the list's cursor, which is
    // harmless here because both grids are detached during the import.
    const auto listado = [this](const std::string& pCodProd, const std::string& pGrade) {
        double soma = 0;
        TVirtualTable& l = m_regras->cdsMovi01;
        if (l.Active())
            for (l.First(); !l.Eof(); l.Next())
                if (l.FieldByName("CODPROD").AsString() == pCodProd && l.FieldByName("NUMERO").AsString() == pGrade)
                    soma += l.FieldByName("Qtdade").AsFloat();
        return soma;
    };
    const auto mostrarCriticas = [this, &criticas] {
        core::Aguarde_Exibir(false);
        core::Msg_InformacaoForm(this,
                                 "Foi(ram) encontrado(s) erro(s)  ao gravar a transferência, \r\nVerifique!\r\n\r\n"
                                 "Criticas:\r\n" + criticas.Texto,
                                 core::TCaixa{500, 220});
    };
    // Progress counts from 0, so its end is the last index and not the number of codes.
    core::Aguarde_Mensagem("Adicionando item na transferência", 0, total - 1);
    for (int i = 0; i < total; ++i) {
        const std::string& codigo = lido.Codigos[size_t(i)];
        const double qt = lido.Quantidades[size_t(i)];
        std::string codProd, grade;
        // A code that the collector's rules cannot resolve is noted with its quantity and the
        // import goes on; the codes noted are shown together at the end.
        if (!produtos.ObterItemColetor(codigo, codProd, grade)) {
            AnotarCritica(criticas, Coletor_Entrada(codigo, qt));
            continue;
        }
        // The screen's own lookup, not a simulated Enter: under the barcode-reader box Enter adds the item
        // itself with the quantity 1, and the file's quantity would then be added on top of it.
        bool achou = produtos.ProdutoGradeExiste(codProd, grade);
        // The register is asked for the exact product and size first, and the screen's lookup runs
        // only if the pair exists. Both must succeed for the item to be added.
        if (achou) {
            Focar(edCodProd);
            edCodProd->Text(codProd + grade);
            achou = LocalizarProduto(codProd + grade, loja);
        }
        if (!achou) {
            AnotarCritica(criticas, Coletor_Entrada(codProd + grade, qt));
        } else {
            // The lookup has just set the quantity to 1, so the file's quantity must be written
            // after it.
            QtdeAcrescimo->Text(core::FormataFloatCasas(0, qt));
            // The size is read before the addition, because a successful one empties the field and
            // it would then look like a refused size.
            const std::string g = Trim(edGrade->Text());
            const bool gradeRecusada = g.empty() || g == "000";
            // The total is taken beforehand only above 999, the range in which the quantity
            // question is asked. An empty code alone does not prove a refusal, since a successful
            // addition empties it too; an unchanged total beside it does.
            const double antes = qt > 999 ? listado(codProd, grade) : 0;
            btnAdicionarClick(tbItensDigArqColetor);
            // Refused by the size check or the quantity question: the import stops there, and the codes not
            // added are listed instead of ending silently.
            if (gradeRecusada ||
                (qt > 999 && Trim(edCodProd->Text()).empty() && listado(codProd, grade) == antes)) {
                // The list starts at the refused code itself. With 10 codes and a refusal at index
                // 3, the entries 3 to 9 are listed, seven in all, while those added before stay in
                // the order.
                for (int j = i; j < total; ++j)
                    AnotarCritica(criticas, Coletor_Entrada(lido.Codigos[size_t(j)], lido.Quantidades[size_t(j)]));
                mostrarCriticas();
                return false;
            }
        }
        core::Aguarde_Mensagem("Adicionando item na transferência [" + codProd + grade + "]", i, total - 1);
    }
    LimparControles();
    if (!criticas.Vazia())
        mostrarCriticas();
    return true;
}

// Gives the order type under which a module's documents are searched and written. A pre-transfer
// and its import share the type "/", so the import finds what the pre-transfer module saved. A
// value outside the three gives an empty type.
std::string TfrmTransferenciaDeProdutos_ModuloToTipo(shell::TFrmTransferenciaDeProdutos_Modulo pModulo)
{
    switch (pModulo) {
    case shell::ModTransf:
        return "3";
    case shell::ModPreTransf:
    case shell::ModPreTransfImport:
        return "/";
    }
    return "";
}

} // namespace estoque
