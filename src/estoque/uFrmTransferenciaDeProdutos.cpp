// uFrmTransferenciaDeProdutos.cpp
#include "estoque/uFrmTransferenciaDeProdutos.h"
#include "core/bibliotecaControles.h"
#include "core/bibliotecaData.h"
#include "core/bibliotecaForms.h"
#include "core/bibliotecaFormsDialogs.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaMoldura.h"
#include "core/uBibliotecaImagens.h"
#include "estoque/uFrmPedi01Conf.h"
#include "plataforma/sistema/Excecoes.h"
#include "plataforma/sistema/SysUtils.h"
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

    FramePedi01Transp1 = core::Controle_Nomeado<TPanel>(topo, "FramePedi01Transp1", 8, 178, 700, 46);
    CheckBox1 = core::Controle_Nomeado<TCheckBox>(topo, "CheckBox1", 720, 190, 170, 20);
    CheckBox1->Caption("Relatorio Impressora 40 colunas");

    pnlFormLegAtend = core::Controle_Nomeado<TPanel>(principal, "pnlFormLegAtend", 0, 520, 900, 30);
    pnlFormLegAtend->Align(alBottom);
    tbItensDigAuto = core::Controle_Nomeado<TSpeedButton>(Notebook1->Page(1), "tbItensDigAuto", 1, 2, 90, 42);
    tbItensDigAuto->Caption("Digitação automática");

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
    }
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

void TfrmTransferenciaDeProdutos::CarregarItens(const std::string&) {}

void TfrmTransferenciaDeProdutos::LimparControles() {}

void TfrmTransferenciaDeProdutos::HabilitarPnlIncluirItens(bool) {}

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

void TfrmTransferenciaDeProdutos::tbItensClick(TObject*)
{
    core::Msg_EmConstrucao();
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
