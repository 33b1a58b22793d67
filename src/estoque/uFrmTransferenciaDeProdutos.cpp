// uFrmTransferenciaDeProdutos.cpp
#include "estoque/uFrmTransferenciaDeProdutos.h"
#include "cadastros/ufrmConsultaProduto.h"
#include "cadastros/ufrmPesquisaDeProdutos2.h"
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
#include "core/uBibliotecaImagens.h"
#include "estoque/uFrmPedi01Conf.h"
#include "plataforma/sistema/Excecoes.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/vcl/Teclas.h"
#include "shell/uAcessoModulo.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDMMaster.h"
#include "shell/uEmpresaPerfil.h"
#include "shell/uParametros.h"
#include "shell/uSessao.h"
#include <algorithm>

namespace estoque {

TfrmTransferenciaDeProdutos* frmTransferenciaDeProdutos = nullptr;

namespace {

// A connection for a screen made without the main data module (it reads nothing then).
TIBCConnection& ConexaoDaTela()
{
    static TIBCConnection semBanco;
    return shell::DMMaster ? shell::DMMaster->IBServer : semBanco;
}

template <class C>
C* Campo(TWinControl* pai, const char* nome, const char* campo, TDataSource* fonte, int x, int y, int largura)
{
    C* c = core::Controle_Nomeado<C>(pai, nome, x, y, largura, 24);
    c->DataSource(fonte);
    c->DataField(campo);
    return c;
}

} // namespace

TfrmTransferenciaDeProdutos::TfrmTransferenciaDeProdutos(TComponent* AOwner)
    : TForm(AOwner), m_regras(std::make_unique<TTransferenciaDeProdutosRegras>(ConexaoDaTela()))
{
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
    Notebook1->Pages().Clear();
    Notebook1->Pages().Add("Principal");
    Notebook1->Pages().Add("PedidoItem");
    TPage* principal = Notebook1->Page(0);

    Pnl_Menu = core::Controle_Nomeado<TPanel>(principal, "Pnl_Menu", 0, 0, 900, 46);
    Pnl_Menu->Align(alTop);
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
    for (const auto& [b, nome] : bevels)
        *b = core::Controle_Nomeado<TBevel>(Pnl_Menu, nome, 1, 5, 4, 36);

    pnlPrincipal = core::Controle_Nomeado<TPanel>(principal, "pnlPrincipal", 0, 46, 900, 230);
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
    dbLojaOrigemNome = Campo<TDBText>(topo, "dbLojaOrigemNome", "LK_LOJA_ORIGEM", dsTransferenciaDeProdutos, 154,
                                      52, 200);
    core::Controle_Rotulo(topo, "Loja de destino", 370, 30, 120);
    dbLojaDestino = Campo<TDBEdit>(topo, "dbLojaDestino", "CONDICAO", dsTransferenciaDeProdutos, 370, 48, 40);
    dbLojaDestino->MaxLength(2);
    dbLojaDestinoNome = Campo<TDBText>(topo, "dbLojaDestinoNome", "LK_LOJA_DESTINO", dsTransferenciaDeProdutos, 414,
                                       52, 200);

    Label16 = core::Controle_Rotulo(topo, "Operação", 8, 78, 120);
    pnlNaturezaOperacao = core::Controle_Nomeado<TPanel>(topo, "pnlNaturezaOperacao", 8, 96, 300, 26);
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
    pnlLegAbertoPendente = legenda("pnlLegAbertoPendente", "Pendente", 6, TransferenciaItens_CorDaLinha(true, true, 0, 1));
    pnlLegAbertoParcial = legenda("pnlLegAbertoParcial", "Parcial", 112, TransferenciaItens_CorDaLinha(true, true, 1, 2));
    pnlLegAbertoAtendido = legenda("pnlLegAbertoAtendido", "Atendido", 218, TransferenciaItens_CorDaLinha(true, true, 1, 1));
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
    dbLojaOrigem->OnEnter = [this](TObject*) { vDbLojaOrigemOld = dbLojaOrigem->Text(); };
    dbLojaOrigem->OnExit = [this](TObject* s) { dbLojaOrigemExit(s); };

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

TfrmTransferenciaDeProdutos::~TfrmTransferenciaDeProdutos()
{
    if (frmTransferenciaDeProdutos == this)
        frmTransferenciaDeProdutos = nullptr;
}

bool TfrmTransferenciaDeProdutos::Abrir(TForm* pChamadoPeloForm, shell::TFrmTransferenciaDeProdutos_Modulo pModulo)
{
    // Transfers move stock on the server's day only.
    if (pModulo == shell::ModTransf && !core::Data_ConfereServidor(true))
        return false;
    return core::Form_MostrarModalELiberar<TfrmTransferenciaDeProdutos>(
               frmTransferenciaDeProdutos, pChamadoPeloForm, core::TModalComo::SobreChamadorSombra,
               [pModulo](TfrmTransferenciaDeProdutos& f) {
                   f.vModulo = pModulo;
                   return true;
               }) == mrOk;
}

// ---------------------------------------------------------------- form

namespace {

// The columns both item grids show.
std::vector<core::TPesquisaColuna> ColunasDosItens()
{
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

    const auto mostra = [e](const char* nome, const char* rotulo, int x, int y, int largura) {
        if (*rotulo)
            core::Controle_Rotulo(e, rotulo, x, y, largura);
        return core::Controle_Caixa<TEdit>(e, nome, x, y + 18, largura, 24, true);
    };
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

    m_grade1 = std::make_unique<core::TGradeLigada>(DBGrid1, m_regras->cdsMovi01);
    m_grade2 = std::make_unique<core::TGradeLigada>(DBGrid2, m_regras->cdsMovi01);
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
    edCodProd->OnKeyPress = [this](TObject* s, Char& k) { edCodProdKeyPress(s, k); };
    spBuscaProd->OnClick = [this](TObject* s) { spBuscaProdClick(s); };
    edGrade->OnExit = [this](TObject* s) { edGradeExit(s); };
    edGrade->OnKeyPress = [this](TObject* s, Char& k) { edGradeKeyPress(s, k); };
    QtdeAcrescimo->OnExit = [this](TObject* s) { QtdeAcrescimoExit(s); };
    QtdeAcrescimo->OnKeyPress = [this](TObject* s, Char& k) { QtdeAcrescimoKeyPress(s, k); };
    for (TEdit* c : {edCodProd, edGrade, QtdeAcrescimo})
        c->OnChange = [this](TObject* s) { edCodProdChange(s); };
    for (TEdit* c : std::initializer_list<TEdit*>{PrecoUnitario, Edt_Aliq_Icms, EdtMovi01pMVAST, EdtMovi01RedBc,
                                                 Edt_Prod01_Custo, Edt_Prod01_Icm_Reducao})
        c->OnKeyPress = [this](TObject* s, Char& k) { PrecoUnitarioKeyPress(s, k); };
    btnAdicionar->OnClick = [this](TObject* s) { btnAdicionarClick(s); };
}

void TfrmTransferenciaDeProdutos::FormCreate(TObject*)
{
    vModulo = shell::ModTransf;
    vFormPesquisaTransf_Pedido.clear();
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
    int largura = core::DBGrid_LarguraColunas(DBGrid1) + 60;
    if (largura >= vWidthMax && largura >= vWidthMin)
        largura = std::max(vWidthMax, vWidthMin);
    Width(largura);
    core::CentralizaFormNaTela(this);
    Top(1);
}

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
    vLimparControlesTodos = false;
    LimparControles();
    vLimparControlesTodos = shell::Empresa_Perfil("KZQ");
    PesquisarTransferencia("-1");
}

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
    core::Aguarde_Mensagem("Aguarde...", -1, 0);
    struct Fechar {
        ~Fechar() { core::Aguarde_Exibir(false, "", 0, 0); }
    } fechar;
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

void TfrmTransferenciaDeProdutos::HabilitarBotoes(bool pEditando)
{
    TTransfBotoesFatos f;
    f.Modulo = vModulo;
    f.Editando = pEditando;
    f.TemDocumento = m_regras->TemDocumento();
    f.TemNota = m_regras->TemNota();
    f.Direitos = {vPedi01Tipo5_Incluir, vPedi01Tipo5_Alterar, vPedi01Tipo5_Excluir, vPedi01Tipo5_Pesquisa};
    f.PreTransferencia = shell::vPar_PreTransferencia;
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
    const std::vector<TControl*> ordem = {TbNovo,     TbAlterar,   TbExcluir,           Bevel2,      TbGravar,
                                          TbCancelar, Bevel3,      TbPesquisar,         Bevel1,      tbItens,
                                          BtnConferir, btnImportarPreVenda, Bevel5,     TbImprimir,  Bevel4,
                                          TbNFe,      TbNFeImprimirDanfe, TbNFeCancela, Bevel7,      SbSair,
                                          Bevel6};
    ordem.front()->Left(1);
    for (size_t i = 1; i < ordem.size(); ++i)
        core::TBibliotecaImagens::AlinhaProxObjLeft(ordem[i - 1], ordem[i]);
}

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

void TfrmTransferenciaDeProdutos::MostrarCabecalho()
{
    TDataSet& q = m_regras->QTransferenciaDeProdutos;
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
    return {dbTxtPedido, dbData,    dbLojaOrigem, dbLojaOrigemNome, dbLojaDestino, dbLojaDestinoNome,
            dbNaturezaOperacao, dbObs, dbPedidoOrigem, dbPontual, dbNota, DbEdtChaveNFe, dbUsuario};
}

void TfrmTransferenciaDeProdutos::FocalizaControle(const std::string& NomeDoCampo)
{
    for (TControl* c : ControlesDeDados())
        if (core::DbObj_DataField(c) == NomeDoCampo)
            if (auto* w = dynamic_cast<TWinControl*>(c); w && w->CanFocus())
                w->SetFocus();
}

void TfrmTransferenciaDeProdutos::FocarProximoCampo(TWinControl* pControle)
{
    if (!Enabled() || !pnlPrincipal->Enabled())
        return;
    const std::vector<TWinControl*> ordem = {dbData, dbLojaOrigem, dbLojaDestino, dbNaturezaOperacao, dbObs,
                                             dbPedidoOrigem};
    bool achou = false;
    for (TWinControl* c : ordem) {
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
    if (!VerificarPedidoSemItens(true))
        return;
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
    m_regras->QTransferenciaDeProdutos.FieldByName("LOJA").AsString(shell::vCfg_LOJA);
    MostrarCabecalho();
    HabilitarBotoes(true);
    HabilitarCampos(true);
    try {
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
    HabilitarPnlIncluirItens(false);
    LimparControles();
    PreencherNaturezaOperacao();
    FocarProximoCampo(dbData);
}

void TfrmTransferenciaDeProdutos::dbLojaOrigemExit(TObject* Sender)
{
    if (!m_regras->Editando())
        return;
    std::string codigo = Trim(Sender ? dbLojaOrigem->Text() : m_regras->Texto("LOJA"));
    if (Sender && codigo == vDbLojaOrigemOld)
        return;
    if (codigo.empty()) {
        m_regras->AtribuirLojaOrigem("");
        if (!Sender)
            core::Msg_InformacaoForm(this, "Favor preencha o campo loja de origem!", core::cCaixaPadrao);
        throw EAbort();
    }
    if (codigo.size() < 2)
        codigo = "0" + codigo;
    if (!m_regras->AtribuirLojaOrigem(codigo)) {
        m_regras->AtribuirLojaOrigem("");
        MostrarCabecalho();
        core::Msg_InformacaoForm(this, "\"Loja de origem\" não cadastrada!", core::cCaixaPadrao);
        FocalizaControle("LOJA");
        throw EAbort();
    }
    vDbLojaOrigemOld.clear();
    MostrarCabecalho();
    PreencherNaturezaOperacao();
}

void TfrmTransferenciaDeProdutos::TbAlterarClick(TObject*)
{
    std::string mensagem;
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

bool TfrmTransferenciaDeProdutos::ImportarPreTransferencia(const std::string& pPedido)
{
    PesquisarTransferencia("-1");
    if (!Pedi01Conf_AbrirPedido(this, pPedido, Tp3ImportarPreTransf) || vPedi01Conf_PedidosGravados.empty())
        return false;
    PesquisarTransferencia(vPedi01Conf_PedidosGravados.front());
    TbAlterarClick(TbAlterar);
    TbGravarClick(TbGravar);
    return true;
}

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

void TfrmTransferenciaDeProdutos::QTransferenciaDeProdutosAfterScroll(TDataSet&)
{
    FreteCarregar();
}

void TfrmTransferenciaDeProdutos::QTransferenciaDeProdutosBeforePost(TDataSet&)
{
    try {
        m_regras->VerificarAntesDeGravar();
    } catch (const ETransferencia& e) {
        core::Msg_InformacaoForm(this, e.what(), core::cCaixaPadrao);
        FocalizaControle(e.Campo);
        throw EAbort();
    }
    FreteGuardar();
}

void TfrmTransferenciaDeProdutos::QTransferenciaDeProdutosAfterPost(TDataSet&) {}

// ---------------------------------------------------------------- entry points of the later work
// The header fields, the item page, the save and cancellation, the conference, the prints and the NF-e fill these.

void TfrmTransferenciaDeProdutos::HabilitarCampos(bool pEditando)
{
    pnlPrincipal->Enabled(pEditando);
    dbData->Enabled(false);
}

void TfrmTransferenciaDeProdutos::PreencherNaturezaOperacao() {}

void TfrmTransferenciaDeProdutos::FreteCarregar() {}

void TfrmTransferenciaDeProdutos::FreteGuardar() {}

// ---------------------------------------------------------------- the item list and the item page

void TfrmTransferenciaDeProdutos::CarregarItens(const std::string& pPedido)
{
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
    const std::string qt = core::FormataFloatCasas(2, m_regras->SomaQtdade, true);
    const std::string total = core::FormataFloatCasas(2, m_regras->SomaTotal, true);
    edtSomaQtdade->Text(qt);
    edtSomaTotal->Text(total);
    edtSomaQtdade1->Text(qt);
    edtSomaTotal1->Text(total);
}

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
    for (const Coluna& c : campos) {
        const int largura = core::DBGrid_LarguraColuna(pGrid, c.Campo);
        colunas.push_back({largura, c.Passo, c.Limite});
        ajustadas += largura;
    }
    TransferenciaItens_AjustarColunas(colunas, core::DBGrid_LarguraColunas(pGrid) - ajustadas,
                                      pGrid->Width() - 50);
    for (size_t i = 0; i < campos.size(); ++i)
        core::DBGrid_DefineLarguraColuna(pGrid, campos[i].Campo, colunas[i].Largura);
}

void TfrmTransferenciaDeProdutos::DBGrid1DrawColumnCell(TObject*, const TRect& Rect, int DataCol, TColumn* Column,
                                                       TGridDrawState State)
{
    TDataSet& d = m_regras->cdsMovi01;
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
    if (Key == VK_DELETE && Shift.Contains(ssCtrl))
        Key = 0;
}

void TfrmTransferenciaDeProdutos::DBGrid2KeyDown(TObject* Sender, Word& Key, TShiftState Shift)
{
    DBGrid1KeyDown(Sender, Key, Shift);
}

void TfrmTransferenciaDeProdutos::cdsMovi01AfterScroll(TDataSet&)
{
    DBGrid1->Repaint();
    DBGrid2->Repaint();
}

void TfrmTransferenciaDeProdutos::HabilitarPnlIncluirItens(bool Status)
{
    for (TControl* c : std::initializer_list<TControl*>{edCodProd, PrecoUnitario, edGrade, QtdeAcrescimo})
        core::EstadoCampo(c, Status, 0);
    pnlIncluirProdutos->Enabled(Status);
    btnExcluir->Enabled(Status);
}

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
    const std::string recusa = TransferenciaItens_RecusaAbrir(m_regras->Editando(), m_regras->TemDocumento());
    if (!recusa.empty()) {
        core::Msg_InformacaoForm(this, recusa, core::cCaixaPadrao);
        throw EAbort();
    }
    btnSairItem->Enabled(true);
    HabilitarPnlIncluirItens(true);
    Notebook1->PageIndex(1);
    AlinharTotal(DBGrid2);
    Focar(edCodProd);
}

void TfrmTransferenciaDeProdutos::btnSairItemClick(TObject*)
{
    Notebook1->PageIndex(0);
    PesquisarTransferencia(dbTxtPedido->Caption());
}

void TfrmTransferenciaDeProdutos::tbItensDigAutoClick(TObject*)
{
    if (m_regras->cdsMovi01.Active() && !m_regras->cdsMovi01.IsEmpty())
        core::Msg_InformacaoForm(this, "Não é possível carregar um pedido de origem\n\rpara uma entrada que já possui itens!",
                                 core::TCaixa{350, 220});
}

void TfrmTransferenciaDeProdutos::Focar(TWinControl* pControle)
{
    if (pControle && pControle->CanFocus())
        pControle->SetFocus();
}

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
    if (!TransferenciaItens_TeclaCodigo(Key, shell::Empresa_Perfil("QOX")))
        Key = core::TECLA_NULA;
}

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
    if (LocalizarProduto(codigo + grade, m_regras->Texto("LOJA")) && QtdeAcrescimo->Visible()) {
        btnAdicionar->Enabled(true);
        Focar(QtdeAcrescimo);
    }
}

void TfrmTransferenciaDeProdutos::edGradeExit(TObject*)
{
    const std::string grade = TransferenciaItens_Grade(Trim(edGrade->Text()), shell::vPar_GRADE_UNICA);
    edGrade->Text(grade);
    if (grade.empty())
        return;
    const std::string codigo = Trim(edCodProd->Text());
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
    if (Trim(QtdeAcrescimo->Text()).empty())
        QtdeAcrescimo->Text("0");
}

void TfrmTransferenciaDeProdutos::QtdeAcrescimoKeyPress(TObject*, Char& Key)
{
    if (Key == core::TECLA_ENTER) {
        Key = core::TECLA_NULA;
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
    Key = core::TeclaNumericaTCurrencyEdit(campo, Key, true);
    if (Key == core::TECLA_ENTER) {
        Key = core::TECLA_NULA;
        ProximoControleItem(campo);
    }
}

bool TfrmTransferenciaDeProdutos::LocalizarProduto(const std::string&, const std::string&)
{
    core::Msg_EmConstrucao();
    return false;
}

void TfrmTransferenciaDeProdutos::btnAdicionarClick(TObject*)
{
    core::Msg_EmConstrucao();
}

bool TfrmTransferenciaDeProdutos::VerificarPedidoSemItens(bool)
{
    return true;
}

void TfrmTransferenciaDeProdutos::CancelarTransferencia()
{
    core::Msg_EmConstrucao();
}

void TfrmTransferenciaDeProdutos::TbGravarClick(TObject*)
{
    core::Msg_EmConstrucao();
}

void TfrmTransferenciaDeProdutos::TbExcluirClick(TObject*)
{
    CancelarTransferencia();
}

void TfrmTransferenciaDeProdutos::TbImprimirClick(TObject*)
{
    core::Msg_EmConstrucao();
}

void TfrmTransferenciaDeProdutos::TbNFeClick(TObject*)
{
    core::Msg_EmConstrucao();
}

void TfrmTransferenciaDeProdutos::TbNFeImprimirDanfeClick(TObject*)
{
    core::Msg_EmConstrucao();
}

void TfrmTransferenciaDeProdutos::TbNFeCancelaClick(TObject*)
{
    core::Msg_EmConstrucao();
}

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
