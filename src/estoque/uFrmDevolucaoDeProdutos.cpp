// uFrmDevolucaoDeProdutos.cpp
#include "estoque/uFrmDevolucaoDeProdutos.h"
#include "cadastros/Biblioteca.Classes.Clie01.h"
#include "cadastros/UFrmVenda_CadCliente_Resumido.h"
#include "cadastros/uDmMasterProd01Qtda01.h"
#include "cadastros/ufrmPesquisaDeClientes.h"
#include "core/bibliotecaControles.h"
#include "core/bibliotecaData.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaDBGrid.h"
#include "core/bibliotecaForms.h"
#include "core/bibliotecaLayout.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaMoldura.h"
#include "core/bibliotecaNumeros.h"
#include "core/bibliotecaPerguntas.h"
#include "core/bibliotecaTeclas.h"
#include "core/bibliotecaTexto.h"
#include "core/uBibliotecaImagens.h"
#include "estoque/uDevolucaoDeProdutosRecibo.h"
#include "estoque/uDevolucaoDeProdutosNFe.h"
#include "estoque/uFrmTransferenciaDeProdutosItens.h"
#include "estoque/uPesquisaDeDevolucao.h"
#include "estoque/uTransferenciaDeProdutosNFe.h"
#include "estoque/ufrmPesquisaDeDevolucao.h"
#include "estoque/ufrmPesquisaDePedi01_Tipo1ParaDevolver.h"
#include "nfe/uFBibliotecaACBrNFe.h"
#include "nfe/ufrmCancelaNotas.h"
#include "plataforma/sistema/Excecoes.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/vcl/Teclas.h"
#include "shell/uAcessoModulo.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDMMaster.h"
#include "shell/uEmpresaPerfil.h"
#include "shell/uSessao.h"
#include <algorithm>

namespace estoque {

// Runs the product-return screen: it builds the controls in code, keeps the header being worked on
// in m_cab, what was read with it in m_mostrada, and in m_estado whether the screen is empty,
// inserting, editing or showing. MostrarCabecalho and ControlaBotoes turn those three into texts
// and buttons, so they must be set before either is called. A save goes through the leave checks,
// ValidarCampos and m_salvar, and then AbreDevolucao reads the document back. Reading rules,
// writes, receipts and the NF-e belong to helper classes that receive the connection and
// transaction chosen below. The items page shares Notebook1 with the header, and its rows feed the
// receipts and the NF-e.
TfrmDevolucaoDeProdutos* frmDevolucaoDeProdutos = nullptr;

namespace {

// A connection for a screen made without the main data module (it reads nothing then).
TIBCConnection& ConexaoDaDevolucao()
{
    // Static, so it is built on the first call and the reference handed out stays valid until the
    // program ends, even though the screen keeps helper objects constructed with it.
    static TIBCConnection semBanco;
    return shell::DMMaster ? shell::DMMaster->IBServer : semBanco;
}

// The header's own transaction: the screen's steps are committed with retention in it.
TIBCTransaction& TransacaoDaDevolucao()
{
    // Same fallback as for the connection. Every write of this screen asks for the transaction
    // through this function, so the header save, the deletion and the receipts all work in the
    // same one.
    static TIBCTransaction semBanco;
    return shell::DMMaster ? shell::DMMaster->IBCTransaction_Venda : semBanco;
}

// Creates a named control 24 pixels high and ties it to a field name. That name is more than a
// label: FocalizaControle finds the control to focus by comparing it with the field a refusal
// reports, so changing "CODFORN" here would break the focus after a failed validation.
template <class C>
C* CampoDev(TWinControl* pai, const char* nome, const char* campo, int x, int y, int largura)
{
    C* c = core::Controle_Nomeado<C>(pai, nome, x, y, largura, 24);
    c->DataField(campo);
    return c;
}

const core::TCaixa cCaixaConsumidor{360, 220};

} // namespace

// Builds both notebook pages, then the toolbar, the header fields, the grid and the footer, and
// wires the events last, when the controls they use exist. The rules and save objects are made in
// the initializer list, because m_salvar receives its callback inside the body.
TfrmDevolucaoDeProdutos::TfrmDevolucaoDeProdutos(TComponent* AOwner)
    : TForm(AOwner), m_regras(std::make_unique<TDevolucaoDeProdutosRegras>(ConexaoDaDevolucao())),
      m_salvar(std::make_unique<TDevolucaoDeProdutosSalvar>(ConexaoDaDevolucao()))
{
    Name("frmDevolucaoDeProdutos");
    Caption("Devolução de produtos");
    Position(poScreenCenter);
    ClientWidth(900);
    ClientHeight(520);

    Notebook1 = new TNotebook(this);
    Notebook1->Parent(this);
    Notebook1->Name("Notebook1");
    Notebook1->Align(alClient);
    Notebook1->Pages().Clear();
    Notebook1->Pages().Add("Principal");
    Notebook1->Pages().Add("PedidoItem");
    TPage* principal = Notebook1->Page(0);
    CriaPaginaItens();
    // The item rows are written again inside the save's own step when the header changed.
    m_salvar->RegravarItens = [this](core::TTransacaoEscopo& t, const TDevolucaoDocumento& d) {
        return vItens && vItens->RegravaItens(t, d);
    };

    Pnl_Menu = core::Controle_Nomeado<TPanel>(principal, "Pnl_Menu", 0, 0, 900, 46);
    Pnl_Menu->Align(alTop);
    // Each button starts at the same place, left 1, because ControlaBotoes lays the bar out from
    // left to right whenever the visible set changes. The width given is a minimum that FormCreate
    // may enlarge.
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
    btnReciboCredito = botao("btnReciboCredito", "Recibo de credito", 110);
    btnReciboTroca = botao("btnReciboTroca", "Comprovante de troca", 120);
    TbNFe = botao("TbNFe", "NF-e", 95);
    btnRecibo = botao("btnRecibo", "Recibo", 95);
    TbNFeImprimirDanfe = botao("TbNFeImprimirDanfe", "Imprimir Danfe", 95);
    TbNFeCancela = botao("TbNFeCancela", "Cancelar NF-e", 90);
    SbSair = botao("SbSair", "&Sair", 50);
    const std::pair<TBevel**, const char*> bevels[] = {{&Bevel1, "Bevel1"}, {&Bevel2, "Bevel2"}, {&Bevel3, "Bevel3"},
                                                       {&Bevel4, "Bevel4"}, {&Bevel5, "Bevel5"}, {&Bevel6, "Bevel6"},
                                                       {&Bevel7, "Bevel7"}};
    for (const auto& [b, nome] : bevels)
        *b = core::Controle_Nomeado<TBevel>(Pnl_Menu, nome, 1, 5, 4, 36);

    pnlCabecalho = core::Controle_Nomeado<TPanel>(principal, "pnlCabecalho", 0, 46, 900, 230);
    pnlCabecalho->Align(alTop);
    TPanel* topo = pnlCabecalho;
    core::Controle_Rotulo(topo, "Pedido", 8, 4, 60);
    dbPedido = CampoDev<TDBText>(topo, "dbPedido", "PEDIDO", 70, 4, 110);
    core::Controle_Rotulo(topo, "Data Dev.", 8, 30, 80);
    dbData = CampoDev<TDBEdit>(topo, "dbData", "DATA", 8, 48, 90);
    core::Controle_Rotulo(topo, "Loja", 108, 30, 40);
    dbLoja = CampoDev<TDBEdit>(topo, "dbLoja", "LOJA", 108, 48, 40);
    core::Controle_Rotulo(topo, "Pedido de venda", 158, 30, 120);
    dbPedidoOrigem = CampoDev<TDBEdit>(topo, "dbPedidoOrigem", "PEDIDOORIGEM", 158, 48, 110);
    // Ten characters is also the full length dbPedidoOrigemExit expects, so the two limits have to
    // change together.
    dbPedidoOrigem->MaxLength(10);
    btnPesquisaPedidos = core::Controle_Nomeado<TSpeedButton>(topo, "btnPesquisaPedidos", 270, 48, 26, 24);
    btnPesquisaPedidos->Caption("...");
    core::Controle_Rotulo(topo, "Natureza da operação", 306, 30, 160);
    dbNatureza = CampoDev<TDBEdit>(topo, "dbNatureza", "lkNaturezaDaOperacao", 306, 48, 200);
    lblNota = core::Controle_Rotulo(topo, "Nota Fiscal", 516, 30, 90);
    dbNumNota = CampoDev<TDBEdit>(topo, "dbNumNota", "NUMNOTA", 516, 48, 90);
    lblNFe = core::Controle_Rotulo(topo, "NFe", 616, 30, 40);
    dbChaveNFe = CampoDev<TDBEdit>(topo, "dbChaveNFe", "NFE_CHAVE", 616, 48, 276);

    core::Controle_Rotulo(topo, "Cliente", 8, 78, 60);
    dbCodForn = CampoDev<TDBEdit>(topo, "dbCodForn", "CODFORN", 8, 96, 70);
    dbCodForn->MaxLength(6);
    btnClie01Pesquisar = core::Controle_Nomeado<TSpeedButton>(topo, "btnClie01Pesquisar", 80, 96, 26, 24);
    btnClie01Pesquisar->Caption("...");
    dbCliente = CampoDev<TDBEdit>(topo, "dbCliente", "lkClie01_Nome", 110, 96, 330);
    Btn_CadastroCliente = core::Controle_Nomeado<TSpeedButton>(topo, "Btn_CadastroCliente", 444, 96, 150, 24);
    Btn_CadastroCliente->Caption("Cadastrar Novo Cliente");
    core::Controle_Rotulo(topo, "CNPJ/CPF", 604, 78, 80);
    dbCnpjCpf = CampoDev<TDBEdit>(topo, "dbCnpjCpf", "lkClie01_CnpjCpf", 604, 96, 150);
    core::Controle_Rotulo(topo, "Inscrição", 760, 78, 80);
    dbInscr = CampoDev<TDBEdit>(topo, "dbInscr", "lkClie01_Inscr", 760, 96, 132);
    dbCliente2 = CampoDev<TDBEdit>(topo, "dbCliente2", "lkClie01_Ende", 8, 124, 330);
    dbBairro = CampoDev<TDBEdit>(topo, "dbBairro", "lkClie01_Bairro", 344, 124, 150);
    dbCidade = CampoDev<TDBEdit>(topo, "dbCidade", "lkClie01_Cidade", 500, 124, 180);
    dbUf = CampoDev<TDBEdit>(topo, "dbUf", "lkClie01_Uf", 686, 124, 36);
    dbCep = CampoDev<TDBEdit>(topo, "dbCep", "lkClie01_Cep", 728, 124, 80);
    dbTele = CampoDev<TDBEdit>(topo, "dbTele", "lkClie01_Tele", 814, 124, 78);
    // dbEnde and dbCliente2 are two names for one control, the address box. Hiding or clearing one
    // does the same to the other.
    dbEnde = dbCliente2;
    dbGrupo = CampoDev<TDBEdit>(topo, "dbGrupo", "lkGCli01_GCli", 8, 152, 200);

    core::Controle_Rotulo(topo, "Motivo", 216, 152, 80);
    dbObs = CampoDev<TDBEdit>(topo, "dbObs", "OBS", 216, 170, 676);
    dbObs->MaxLength(800);
    dbObs->CharCase(ecUpperCase);
    cbCriarCredito = CampoDev<TDBCheckBox>(topo, "cbCriarCredito", "lkCriarCredito", 8, 200, 140);
    cbCriarCredito->Caption("Criar credito");
    cbEnviarParaAnalise = CampoDev<TDBCheckBox>(topo, "cbEnviarParaAnalise", "lkCriarEnvioParaAnalise", 156, 200, 200);
    cbEnviarParaAnalise->Caption("Enviar produto para análise");
    core::Controle_Rotulo(topo, "Total", 700, 200, 50);
    dbTotal = CampoDev<TDBEdit>(topo, "dbTotal", "BRUTO", 752, 200, 140);

    DBGrid1 = core::Controle_Nomeado<TDBGrid>(principal, "DBGrid1", 0, 276, 900, 200);
    DBGrid1->Align(alClient);
    pnlRodape = core::Controle_Nomeado<TPanel>(principal, "pnlRodape", 0, 480, 900, 24);
    pnlRodape->Align(alBottom);

    TbNovo->OnClick = [this](TObject* s) { TbNovoClick(s); };
    TbAlterar->OnClick = [this](TObject* s) { TbAlterarClick(s); };
    TbExcluir->OnClick = [this](TObject* s) { TbExcluirClick(s); };
    TbGravar->OnClick = [this](TObject* s) { TbGravarClick(s); };
    TbCancelar->OnClick = [this](TObject* s) { TbCancelarClick(s); };
    TbPesquisar->OnClick = [this](TObject* s) { TbPesquisarClick(s); };
    tbItens->OnClick = [this](TObject* s) { tbItensClick(s); };
    btnReciboCredito->OnClick = [this](TObject* s) { btnReciboCreditoClick(s); };
    btnReciboTroca->OnClick = [this](TObject* s) { btnReciboTrocaClick(s); };
    btnRecibo->OnClick = [this](TObject* s) { btnReciboClick(s); };
    TbNFe->OnClick = [this](TObject* s) { TbNFeClick(s); };
    TbNFeImprimirDanfe->OnClick = [this](TObject* s) { TbNFeImprimirDanfeClick(s); };
    TbNFeCancela->OnClick = [this](TObject* s) { TbNFeCancelaClick(s); };
    SbSair->OnClick = [this](TObject* s) { SbSairClick(s); };
    btnPesquisaPedidos->OnClick = [this](TObject* s) { btnPesquisaPedidosClick(s); };
    dbPedidoOrigem->OnExit = [this](TObject* s) { dbPedidoOrigemExit(s); };
    dbPedidoOrigem->OnKeyPress = [this](TObject* s, Char& k) { dbPedidoOrigemKeyPress(s, k); };
    dbCodForn->OnExit = [this](TObject* s) { dbCodFornExit(s); };
    dbCodForn->OnKeyPress = [this](TObject* s, Char& k) { dbCodFornKeyPress(s, k); };
    btnClie01Pesquisar->OnClick = [this](TObject* s) { btnClie01PesquisarClick(s); };
    Btn_CadastroCliente->OnClick = [this](TObject* s) { Btn_CadastroClienteClick(s); };
    dbObs->OnKeyPress = [this](TObject* s, Char& k) { dbObsKeyPress(s, k); };
    DBGrid1->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { DBGrid1KeyDown(s, k, sh); };
    DBGrid1->OnTitleClick = [this](TColumn* c) { core::DBGrid_OrdenaPelaColuna(DBGrid1, c); };

    OnCreate = [this](TObject* s) { FormCreate(s); };
    OnShow = [this](TObject* s) { FormShow(s); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
    OnCloseQuery = [this](TObject* s, bool& c) { FormCloseQuery(s, c); };
}

// Runs the destroy step by hand and clears the global pointer only if it still points at this
// screen, so destroying one instance does not erase the pointer to another.
TfrmDevolucaoDeProdutos::~TfrmDevolucaoDeProdutos()
{
    FormDestroy(this);
    if (frmDevolucaoDeProdutos == this)
        frmDevolucaoDeProdutos = nullptr;
}

void TfrmDevolucaoDeProdutos::FormCreate(TObject*)
{
    // The search form is created once with this screen as its owner and reused by each search, so
    // its list can survive between searches. TbExcluirClick relies on that when it takes a deleted
    // return out of the list.
    vFormPesquisa = NovoForm<TfrmPesquisaDeDevolucao>(this);
    Notebook1->PageIndex(0);
    // These boxes only display values, so they are switched off for good here. The ones a user may
    // type in (sale order, customer code, reason) are left out, since ControlaBotoes turns them on
    // and off with the state.
    for (TControl* c : std::initializer_list<TControl*>{dbData, dbLoja, dbCliente, dbCliente2, dbNumNota, dbChaveNFe,
                                                        dbTotal, dbNatureza, dbCnpjCpf, dbInscr, dbBairro, dbCidade,
                                                        dbUf, dbCep, dbTele, dbGrupo})
        core::EstadoCampo(c, false, 0);
    // "Recibo" takes the place of "NF-e" when the return takes no NF-e.
    btnRecibo->Top(TbNFe->Top());
    // Only one of the two is meant to occupy this place, and ControlaBotoes repeats the alignment
    // after each layout because the left position moves with the buttons before it.
    btnRecibo->Left(TbNFe->Left());
    core::Panel_BevelOuter({Pnl_Menu, pnlCabecalho, pnlRodape}, bvNone);
    core::FormataTituloGrids({DBGrid1});
    core::IconeBotao(TbNovo, core::TDovrNameImagem::NOVO);
    core::IconeBotao(TbAlterar, core::TDovrNameImagem::ALTERAR);
    core::IconeBotao(TbExcluir, core::TDovrNameImagem::EXCLUIR);
    core::IconeBotao(TbGravar, core::TDovrNameImagem::SALVAR);
    core::IconeBotao(TbCancelar, core::TDovrNameImagem::CANCELAR);
    core::IconeBotao(TbPesquisar, core::TDovrNameImagem::PESQUISAR);
    core::IconeBotao(tbItens, core::TDovrNameImagem::ITENS);
    core::IconeBotoes({btnReciboCredito, btnReciboTroca, btnRecibo}, core::TDovrNameImagem::IMPRIMIR);
    core::IconeBotoes({TbNFe, TbNFeImprimirDanfe, TbNFeCancela}, core::TDovrNameImagem::NFe);
    core::IconeBotao(SbSair, core::TDovrNameImagem::SAIR);
    for (TSpeedButton* b : {TbNovo, TbAlterar, TbExcluir, TbGravar, TbCancelar, TbPesquisar, tbItens, btnReciboCredito,
                            btnReciboTroca, TbNFe, btnRecibo, TbNFeImprimirDanfe, TbNFeCancela, SbSair}) {
        b->Flat(true);
        // A button with its icon is as wide as its caption needs.
        b->Width(std::max(b->Width(), b->LarguraIdeal()));
    }
}

// Sizes the window, reads the user's rights and only then clears the screen: LimpaTela ends in
// ControlaBotoes, which decides the buttons from those rights, so reading them later would show
// the bar with the old ones.
void TfrmDevolucaoDeProdutos::FormShow(TObject*)
{
    vHeightMax = Screen->Height() - 60;
    vWidthMax = Screen->Width() - 2;
    // The height is at least 560 but no more than the screen less 60. On a 1080-pixel screen a
    // window 550 high becomes 560; on a 600-pixel screen the limit is 540, and it wins over the
    // 560.
    if (vHeightMax > 0)
        Height(std::min(vHeightMax, std::max(Height(), 560)));
    // The four rights of the screen's own module.
    vDbIncluir = shell::Acesso_ModuloDireito(kDevModulo, "INCLUIR");
    vDbAlterar = shell::Acesso_ModuloDireito(kDevModulo, "ALTERAR");
    vDbExcluir = shell::Acesso_ModuloDireito(kDevModulo, "EXCLUIR");
    vDbPesquisa = shell::Acesso_ModuloDireito(kDevModulo, "PESQUISAR");
    LimpaTela();
    if (shell::DMMaster)
        shell::DMMaster->cdsTipo_DocAbrir();
}

// While the items page is open, a request to close the window is refused and turned into leaving
// that page, so the user returns to the header first and closes from there.
void TfrmDevolucaoDeProdutos::FormCloseQuery(TObject*, bool& CanClose)
{
    if (PaginaItensAberta()) {
        CanClose = false;
        btnSairItemClick(nullptr);
    }
}

void TfrmDevolucaoDeProdutos::FormClose(TObject*, TCloseAction&)
{
    LimpaItens();
    m_estado = EstadoVazio;
}

void TfrmDevolucaoDeProdutos::FormDestroy(TObject*)
{
    // Only the pointer is dropped. The owner frees the form, so deleting it here as well would
    // free it twice.
    vFormPesquisa = nullptr;  // owned by the screen
}

// Returns the screen to its empty state. The state and both records are reset before anything is
// drawn, because MostrarCabecalho and ControlaBotoes read them; drawing first would leave the
// previous document's values on the screen.
void TfrmDevolucaoDeProdutos::LimpaTela()
{
    m_estado = EstadoVazio;
    m_cab = TDevolucaoDocumento{};
    m_mostrada = TDevolucaoMostrada{};
    MostrarCabecalho();
    ControlaBotoes(false);
    LimpaItens();
}

// Copies the records to the controls, one way only; LerCabecalho is the way back. The note number
// and key come from m_mostrada, the rest of the header from m_cab.
void TfrmDevolucaoDeProdutos::MostrarCabecalho()
{
    const TDevolucaoDocumento& c = m_cab;
    dbPedido->Caption(c.Pedido);
    // In the empty state the date, the nature and the total show blank rather than a default. A
    // zero date is also blank, so it does not appear as the calendar's base day.
    dbData->Text(m_estado == EstadoVazio || c.Data == 0 ? "" : core::Data_Texto(c.Data));
    dbLoja->Text(c.Loja);
    dbPedidoOrigem->Text(c.PedidoOrigem);
    dbNatureza->Text(m_estado == EstadoVazio ? "" : kDevNatureza);
    dbNumNota->Text(m_mostrada.NumNota);
    dbChaveNFe->Text(m_mostrada.NfeChave);
    MostrarCliente();
    dbObs->Text(c.Obs);
    cbCriarCredito->Checked(c.CriarCredito);
    cbEnviarParaAnalise->Checked(c.CriarEnvioParaAnalise);
    dbTotal->Text(m_estado == EstadoVazio ? "" : core::FormataFloatCasas(2, c.Bruto.ToDouble(), true));
}

// Takes back just the values a user types directly: reason, customer code and the two check boxes.
// The sale order is not read here, because m_cab.PedidoOrigem is filled only when
// CarregaPedidoOrigem accepts an order; text in the box that was not loaded does not reach the
// save.
void TfrmDevolucaoDeProdutos::LerCabecalho()
{
    dbObs->CharCase(ecUpperCase);  // also a text put in by code
    m_cab.Obs = Trim(dbObs->Text());
    m_cab.CodForn = Trim(dbCodForn->Text());
    m_cab.CriarCredito = cbCriarCredito->Checked();
    m_cab.CriarEnvioParaAnalise = cbEnviarParaAnalise->Checked();
}

// Applies the screen's state to the whole window. It collects rights, document facts and station
// settings into one entry, lets Devolucao_Botoes decide, then shows the buttons, enables the
// header fields and lays the bar out again. Ativo true means the header is open for typing. Call
// it after the state, m_cab, m_mostrada and the items are in place, as all of them feed the
// decision.
void TfrmDevolucaoDeProdutos::ControlaBotoes(bool Ativo)
{
    TDevolucaoBotoesEntrada e;
    e.Ativo = Ativo;
    e.Inserindo = Inserindo();
    e.Incluir = vDbIncluir;
    e.Alterar = vDbAlterar;
    e.Excluir = vDbExcluir;
    e.Pesquisa = vDbPesquisa;
    e.Mostrada = DevolucaoMostrada();
    e.TemNumNota = !Trim(m_mostrada.NumNota).empty();
    e.TemChave = !Trim(m_mostrada.NfeChave).empty();
    e.OrigemTemNota = m_mostrada.PedidoOrigemTemNota();
    e.Resposta = m_mostrada.CriarEnvioParaAnaliseResposta;
    e.TemItens = QuantidadeDeItens() > 0;
    e.UtilizarNFe = shell::vLojaMod_UtilizarNFe;
    e.Modo7Kd = shell::vModoPrograma == "7Kd";
    e.ImpressoraRecibo = shell::vCfg_NFePrint_Drive != 0;
    // These two come from m_cab, not from the check boxes, so a box ticked but not yet read by
    // LerCabecalho does not change the buttons.
    e.Credito = m_cab.CriarCredito;
    e.Analise = m_cab.CriarEnvioParaAnalise;
    const TDevolucaoBotoes b = Devolucao_Botoes(e);
    // With the menu panel hidden, every ruled button is hidden and disabled too, whatever the rule
    // said.
    const bool menu = Pnl_Menu->Visible();
    const std::pair<TSpeedButton*, TDevolucaoBotao> botoes[] = {
        {TbNovo, b.Novo},         {TbAlterar, b.Alterar},         {TbExcluir, b.Excluir},
        {TbGravar, b.Gravar},     {TbCancelar, b.Cancelar},       {TbPesquisar, b.Pesquisar},
        {tbItens, b.Itens},       {btnReciboCredito, b.ReciboCredito}, {btnReciboTroca, b.ReciboTroca},
        {TbNFe, b.NFe},           {btnRecibo, b.Recibo},          {TbNFeImprimirDanfe, b.ImprimirDanfe},
        {TbNFeCancela, b.CancelarNFe}};
    for (const auto& [botao, regra] : botoes) {
        botao->Visible(menu && regra.Visivel);
        botao->Enabled(menu && regra.Habilitado);
    }
    // A separator is shown only when at least one button of its group is visible, which avoids
    // separators standing next to each other around an empty group.
    const auto algum = [](std::initializer_list<TControl*> l) {
        return std::any_of(l.begin(), l.end(), [](TControl* c) { return c->Visible(); });
    };
    Bevel1->Visible(algum({TbNovo, TbAlterar, TbExcluir}));
    Bevel2->Visible(algum({TbGravar, TbCancelar}));
    Bevel3->Visible(algum({TbPesquisar}));
    Bevel4->Visible(algum({tbItens}));
    Bevel5->Visible(algum({btnReciboCredito, btnReciboTroca, TbNFe, btnRecibo, TbNFeImprimirDanfe, TbNFeCancela}));
    Bevel6->Visible(true);
    Bevel7->Visible(true);
    pnlCabecalho->Enabled(Ativo);
    const bool nota = !Trim(m_mostrada.NumNota).empty(), chave = !Trim(m_mostrada.NfeChave).empty();
    lblNota->Visible(nota);
    dbNumNota->Visible(nota);
    lblNFe->Visible(chave);
    dbChaveNFe->Visible(chave);
    // The sale order can be chosen only while inserting. In an edit the other header fields open,
    // but the order the return was made from stays fixed.
    const bool venda = Ativo && Inserindo();
    core::EstadoCampo(dbPedidoOrigem, venda, 0);
    btnPesquisaPedidos->Enabled(venda);
    core::EstadoCampo(dbObs, Ativo, 0);
    core::EstadoCampo(dbCodForn, Ativo, 0);
    btnClie01Pesquisar->Enabled(Ativo);
    Btn_CadastroCliente->Enabled(Ativo);
    cbCriarCredito->Enabled(Ativo);
    cbEnviarParaAnalise->Enabled(Ativo);
    btnReciboTroca->Width(120);
    // The NF-e and receipt buttons take the width of the DANFE button, so the space is the same
    // whichever of the two is shown there.
    TbNFe->Width(TbNFeImprimirDanfe->Width());
    btnRecibo->Width(TbNFeImprimirDanfe->Width());
    // Left to right, each after the previous one shown.
    const std::vector<TControl*> ordem = {TbNovo,      TbAlterar,        TbExcluir,      Bevel1,      TbGravar,
                                          TbCancelar,  Bevel2,           TbPesquisar,    Bevel3,      tbItens,
                                          Bevel4,      btnReciboCredito, btnReciboTroca, TbNFe};
    ordem.front()->Left(1);
    for (size_t i = 1; i < ordem.size(); ++i)
        core::TBibliotecaImagens::AlinhaProxObjLeft(ordem[i - 1], ordem[i]);
    btnRecibo->Left(TbNFe->Left());
    // The rest of the bar follows the button that occupies the shared place: the NF-e if visible,
    // otherwise the receipt. When neither is visible it follows btnReciboTroca, the last button
    // before that place.
    TControl* antes = TbNFe->Visible() ? static_cast<TControl*>(TbNFe) : static_cast<TControl*>(btnRecibo);
    if (!TbNFe->Visible() && !btnRecibo->Visible())
        antes = btnReciboTroca;
    core::TBibliotecaImagens::AlinhaProxObjLeft(antes, TbNFeImprimirDanfe);
    const std::vector<TControl*> fim = {TbNFeImprimirDanfe, TbNFeCancela, Bevel5, SbSair, Bevel6};
    for (size_t i = 1; i < fim.size(); ++i)
        core::TBibliotecaImagens::AlinhaProxObjLeft(fim[i - 1], fim[i]);
    // A bar longer than the window widens it, up to the screen: every button shown stays within reach.
    const int direita = Bevel6->Left() + Bevel6->Width();
    // The limit is the screen width less 2. On a 1366-pixel screen a bar ending at 1010 widens the
    // client area to 1010, and one ending at 1500 stops at 1364. If the wider window then passes
    // the right edge it is moved left, though not beyond 0. A missing Screen gives 0, and nothing
    // is resized.
    const int maximo = Screen ? Screen->Width() - 2 : 0;
    if (direita > ClientWidth() && maximo > 0) {
        ClientWidth(std::min(direita, maximo));
        if (Left() + Width() > Screen->Width())
            Left(std::max(0, Screen->Width() - Width()));
    }
}

// Focuses the control bound to the given field name. An unknown name, or a control that cannot
// take the focus, leaves the focus where it is.
void TfrmDevolucaoDeProdutos::FocalizaControle(const std::string& NomeDoCampo)
{
    for (TWinControl* c : std::initializer_list<TWinControl*>{dbData, dbPedidoOrigem, dbCodForn, dbObs, cbCriarCredito,
                                                              cbEnviarParaAnalise})
        if (core::DbObj_DataField(c) == NomeDoCampo && c->CanFocus())
            c->SetFocus();
}

// Reads the header from the controls, has the rules check it and shows the refusal, if there is
// one, with the focus on the field at fault. Returns true only when nothing was refused; it writes
// nothing to the database.
bool TfrmDevolucaoDeProdutos::ValidarCampos()
{
    // Moving the focus makes the field being edited run its leave event before the values are
    // read. The conditions keep this to the header page with the order box enabled, which by
    // ControlaBotoes means an insertion.
    if (Notebook1->PageIndex() == 0 && pnlCabecalho->Enabled() && dbPedidoOrigem->Enabled() &&
        dbPedidoOrigem->CanFocus())
        dbPedidoOrigem->SetFocus();
    LerCabecalho();
    TDevolucaoValidacao v;
    v.Data = dbData->Text();
    v.Obs = m_cab.Obs;
    v.PedidoOrigem = m_cab.PedidoOrigem;
    v.CodForn = m_cab.CodForn;
    v.NomeCliente = dbCliente->Text();
    v.CriarCredito = m_cab.CriarCredito;
    v.CriarEnvioParaAnalise = m_cab.CriarEnvioParaAnalise;
    const TDevolucaoRecusa r = TDevolucaoDeProdutosRegras::Validar(v);
    if (!r)
        return true;
    // The message decides which box is shown: the final-consumer refusal gets its own larger size,
    // and a text that begins with "Campo obrigatório" (rfind at position 0 is a starts-with test)
    // uses the box without a parent form.
    if (r.Mensagem == kDevConsumidorFinal)
        core::Msg_InformacaoForm(this, r.Mensagem, cCaixaConsumidor);
    else if (r.Mensagem.rfind("Campo obrigatório", 0) == 0)
        core::Msg_Informacao(r.Mensagem, core::cCaixaPadrao);
    else
        core::Msg_InformacaoForm(this, r.Mensagem, core::cCaixaPadrao);
    if (r.Campo == "lkCriarCredito") {
        if (cbCriarCredito->CanFocus())
            cbCriarCredito->SetFocus();
    } else if (r.Campo == "CODFORN" && r.Mensagem == kDevConsumidorFinal) {
        if (dbCodForn->CanFocus())
            dbCodForn->SetFocus();
    } else {
        FocalizaControle(r.Campo);
    }
    return false;
}

void TfrmDevolucaoDeProdutos::CalculaComissaoDoVendedor()
{
    // The commission is the gross value times the percentage over 100, passed through Currency so
    // that it is held as a money amount and not as a raw double. A gross of 200.00 at 2.5 gives
    // 5.00.
    m_cab.VComissao = Currency::DeDouble(m_cab.Bruto.ToDouble() * m_cab.PComissao / 100).ToDouble();
}

// Leaves only "new" and "search" usable, for a return whose sale order has a discount.
// ControlaBotoes sets the enabled state of the same buttons, so this has to run after it or its
// effect is lost.
void TfrmDevolucaoDeProdutos::ImpedeModificacoes()
{
    TbNovo->Enabled(TbNovo->Visible());
    TbPesquisar->Enabled(TbPesquisar->Visible());
    for (TSpeedButton* b : {TbAlterar, TbExcluir, TbGravar, TbCancelar})
        b->Enabled(false);
}

bool TfrmDevolucaoDeProdutos::PedidoTemDesconto(const std::string& pPedido)
{
    return m_regras->PedidoTemDesconto(pPedido);
}

// Starts a new return over a cleared screen. The state changes after LimpaTela, which resets it,
// and before ControlaBotoes, which opens the order box only when inserting. Type, store, date and
// operator come from fixed values and the session; the number stays empty until the save.
void TfrmDevolucaoDeProdutos::TbNovoClick(TObject*)
{
    LimpaTela();
    m_estado = EstadoInserindo;
    m_cab = TDevolucaoDocumento{};
    m_cab.Tipo = "5";
    m_cab.Loja = shell::vCfg_LOJA;
    m_cab.Data = shell::vDataHoje;
    m_cab.Operador = std::to_string(shell::vCodUsr);
    MostrarCabecalho();
    ControlaBotoes(true);
    if (dbPedidoOrigem->CanFocus())
        dbPedidoOrigem->SetFocus();
}

void TfrmDevolucaoDeProdutos::dbPedidoOrigemKeyPress(TObject*, Char& Key)
{
    if (Key != core::TECLA_ENTER)
        return;
    // Enter is consumed so the edit box does not also handle it. With text it moves on, and the
    // leave event does the loading; with an empty box it opens the order search instead.
    Key = core::TECLA_NULA;
    if (!Trim(dbPedidoOrigem->Text()).empty())
        core::FocaProximoObjeto({dbPedidoOrigem, dbCodForn, dbObs});
    else
        btnPesquisaPedidosClick(btnPesquisaPedidos);
}

void TfrmDevolucaoDeProdutos::dbPedidoOrigemExit(TObject*)
{
    if (!Inserindo() && !Editando())
        return;
    const std::string pedido = Trim(dbPedidoOrigem->Text());
    // An order already loaded is not read again, so passing through the field does not overwrite
    // the rest of the header. An empty box is accepted here, and it is left to the validation to
    // require the order.
    if (pedido.empty() || pedido == Trim(m_cab.PedidoOrigem))
        return;
    dbPedidoOrigem->Text(pedido);
    // Lengths from 2 to 9 are refused without a query. "12345" shows the message and returns the
    // focus; a single character or a full ten-character number goes on to be looked up.
    if (pedido.size() > 1 && pedido.size() < 10) {
        core::Msg_InformacaoForm(this, kDevPedido10, core::cCaixaPadrao);
        if (dbPedidoOrigem->CanFocus())
            dbPedidoOrigem->SetFocus();
        return;
    }
    if (!CarregaPedidoOrigem(pedido)) {
        dbPedidoOrigem->Text("");
        if (dbPedidoOrigem->CanFocus())
            dbPedidoOrigem->SetFocus();
    }
}

// Lets the user pick the sale order in a list limited to the station's store. The search screen is
// local to this call, so it starts fresh each time, and result 1 means a row was chosen.
void TfrmDevolucaoDeProdutos::btnPesquisaPedidosClick(TObject*)
{
    TFrmPesquisaDePedi01_Tipo1ParaDevolver* pesquisa = nullptr;
    core::Form_CriarSeNil(pesquisa, 3);
    if (!pesquisa)
        return;
    std::unique_ptr<TFrmPesquisaDePedi01_Tipo1ParaDevolver> dono(pesquisa);
    pesquisa->vVerTodasLojas = false;
    const int r = core::MostraModal(this, pesquisa, false);
    std::string pedido;
    // The number is copied out before the form is released, because the dataset it is read from
    // belongs to that form. The form is gone before CarregaPedidoOrigem runs, so its messages
    // appear over this screen.
    if (r == 1 && pesquisa->cdsPedi01.Active() && !pesquisa->cdsPedi01.Eof())
        pedido = pesquisa->cdsPedi01.FieldByName("PEDIDO").AsString();
    dono.reset();
    if (r != 1 || pedido.empty()) {
        if (dbPedidoOrigem->CanFocus())
            dbPedidoOrigem->SetFocus();
        return;
    }
    if (!CarregaPedidoOrigem(pedido))
        return;
    if (dbObs->CanFocus())
        dbObs->SetFocus();
}

// Asks the rules whether the order can be returned at this store and, if so, copies the sale into
// the header and its note facts into m_mostrada, where ControlaBotoes looks for them. A refusal
// shows its message and returns before the header is touched.
bool TfrmDevolucaoDeProdutos::CarregaPedidoOrigem(const std::string& pPedido)
{
    TDevolucaoVenda v;
    const TDevolucaoRecusa r = m_regras->PedidoOrigem(pPedido, shell::vCfg_LOJA, v);
    if (r) {
        if (r.Mensagem == Devolucao_MsgIndisponivel(pPedido))
            core::Msg_Informacao(r.Mensagem, core::cCaixaPadrao);
        else
            core::Msg_InformacaoForm(this, r.Mensagem, core::cCaixaPadrao);
        return false;
    }
    TDevolucaoDeProdutosRegras::CopiarVenda(v, m_cab);
    m_cab.VendaTipo = v.Tipo;
    m_cab.VendaCodArea = v.CodArea;
    m_mostrada.OrigemTipo = v.Tipo;
    m_mostrada.OrigemCodArea = v.CodArea;
    m_mostrada.OrigemNf = v.Nf;
    m_mostrada.OrigemNumNota = v.NumNota;
    m_mostrada.OrigemPedidoImp = v.PedidoImp;
    dbPedidoOrigem->Text(m_cab.PedidoOrigem);
    // The sale's customer is loaded only when the code box is empty, so a customer the user has
    // already entered is not replaced.
    if (Trim(dbCodForn->Text()).empty() && !CarregaCliente(v.CodForn))
        return false;
    m_cab.Pagtos = ProximaParcela(pPedido);
    return true;
}

int TfrmDevolucaoDeProdutos::ProximaParcela(const std::string& pPedido)
{
    return m_regras->ProximaParcela(pPedido);
}

// Loads a customer into the header and shows it; true only when one was found. A blank code clears
// the customer without a message. A code that is not found gives a message and leaves m_cab and
// the customer shown before unchanged. On success the code stored is the one from the row read,
// not the text typed.
bool TfrmDevolucaoDeProdutos::CarregaCliente(const std::string& pCodigo)
{
    TDevolucaoCliente c;
    if (Trim(pCodigo).empty()) {
        m_cab.CodForn.clear();
        m_mostrada.Cliente = c;
        MostrarCliente();
        return false;
    }
    if (!m_regras->Cliente(pCodigo, c)) {
        core::Msg_InformacaoForm(this, kDevClienteNaoEncontrado, core::cCaixaPadrao);
        if (dbCodForn->CanFocus())
            dbCodForn->SetFocus();
        return false;
    }
    m_cab.CodForn = c.CodClie;
    m_mostrada.Cliente = c;
    MostrarCliente();
    return true;
}

void TfrmDevolucaoDeProdutos::MostrarCliente()
{
    const TDevolucaoCliente& cl = m_mostrada.Cliente;
    dbCodForn->Text(m_cab.CodForn);
    dbCliente->Text(cl.Nome);
    // The document number is formatted only when a customer is loaded, so an empty record shows an
    // empty box.
    dbCnpjCpf->Text(cl.Nome.empty() ? "" : cl.CnpjCpf());
    dbInscr->Text(cl.Inscr);
    dbCliente2->Text(cl.Ende);
    dbBairro->Text(cl.Bairro);
    dbCidade->Text(cl.Cidade);
    dbUf->Text(cl.Uf);
    dbCep->Text(cl.Cep);
    dbTele->Text(cl.Tele);
    dbGrupo->Text(cl.Grupo);
}

void TfrmDevolucaoDeProdutos::dbCodFornKeyPress(TObject*, Char& Key)
{
    if (Key != core::TECLA_ENTER)
        return;
    Key = core::TECLA_NULA;
    if (!Trim(dbCodForn->Text()).empty())
        core::FocaProximoObjeto({dbPedidoOrigem, dbCodForn, dbObs});
    else
        btnClie01PesquisarClick(btnClie01Pesquisar);
}

void TfrmDevolucaoDeProdutos::dbCodFornExit(TObject*)
{
    if (!Inserindo() && !Editando())
        return;
    const std::string codigo = Trim(dbCodForn->Text());
    // A blank code or the one already loaded needs no lookup. This also lets TbGravarClick call
    // the check again without a second query or a second message for an accepted customer.
    if (codigo.empty() || codigo == m_cab.CodForn)
        return;
    if (!CarregaCliente(codigo) && dbCodForn->CanFocus())
        dbCodForn->SetFocus();
}

void TfrmDevolucaoDeProdutos::btnClie01PesquisarClick(TObject*)
{
    if (!btnClie01Pesquisar->Enabled())
        return;
    btnClie01Pesquisar->Enabled(false);
    // The destructor switches the button on again at every return below. While the search is open
    // the button stays off, so a second click cannot start another one.
    struct Reabilitar {
        TSpeedButton* b;
        ~Reabilitar() { b->Enabled(true); }
    } reabilitar{btnClie01Pesquisar};
    core::Form_CriarSeNil(cadastros::frmPesquisaDeClientes, 3);
    cadastros::TfrmPesquisaDeClientes* p = cadastros::frmPesquisaDeClientes;
    if (!p)
        return;
    // The customer search is a shared global form, so its selected option is saved, changed to the
    // entry at index 1 when there is one, and put back after the modal show.
    const int opcao = p->cbOpcoes->ItemIndex();
    if (p->cbOpcoes->Items().Count() > 1)
        p->cbOpcoes->ItemIndex(1);
    const int r = core::MostraModal(this, p, false);
    // The global is read again because the form may have been released while it was open; p could
    // otherwise point at a destroyed object.
    p = cadastros::frmPesquisaDeClientes;
    std::string codigo;
    if (p) {
        p->cbOpcoes->ItemIndex(opcao);
        if (r != 2 && p->QPesquisaCliente.Active() && !p->QPesquisaCliente.Eof())
            codigo = p->QPesquisaClienteCODCLIE().AsString();
    }
    if (r == 2 || codigo.empty()) {
        if (dbCodForn->CanFocus())
            dbCodForn->SetFocus();
        return;
    }
    dbCodForn->Text(codigo);
    if (!CarregaCliente(codigo) && dbCodForn->CanFocus())
        dbCodForn->SetFocus();
}

void TfrmDevolucaoDeProdutos::Btn_CadastroClienteClick(TObject*)
{
    auto* cad = NovoForm<cadastros::TFrmVenda_CadCliente_Resumido>(nullptr);
    std::unique_ptr<cadastros::TFrmVenda_CadCliente_Resumido> dono(cad);
    const std::string codigo = Trim(dbCodForn->Text());
    // The code is padded to six digits before the comparison, so "1" and "000001" are treated
    // alike. "45" is searched as "000045", while an empty box or customer 000001 passes "-1"
    // instead of a code.
    const std::string padded = codigo.empty() ? "" : core::ZerosEsquerda(codigo, 6);
    const std::string argumento = padded.empty() || padded == "000001" ? "-1" : padded;
    Enabled(false);
    // Declared after the owner of the registration form, so it is destroyed first: this screen is
    // enabled again before that form is freed.
    struct Reabilitar {
        TForm* f;
        ~Reabilitar() { f->Enabled(true); }
    } reabilitar{this};
    if (cad->ConsultaCliente(this, "CODCLIE", argumento, false)) {
        dbCodForn->Text(cad->getCodclie());
        if (CarregaCliente(cad->getCodclie()) && dbObs->CanFocus())
            dbObs->SetFocus();
    }
}

void TfrmDevolucaoDeProdutos::dbObsKeyPress(TObject*, Char& Key)
{
    if (Key != core::TECLA_ENTER)
        return;
    Key = core::TECLA_NULA;
    if (TbGravar->Visible() && TbGravar->Enabled())
        TbGravarClick(TbGravar);
}

// Turns the typed date into m_cab.Data. A text read as blank stores 0, which the screen shows as
// empty, and a valid date is stored as read. An invalid one shows the error and raises EAbort,
// which stops the assignment with m_cab.Data unchanged and, by VCL custom, without a second
// message.
void TfrmDevolucaoDeProdutos::QDevolucaoDeProdutosDATASetText(const std::string& Text)
{
    TDateTime d = 0;
    switch (TransferenciaItens_DataDoTexto(Text, d)) {
    case TTransfDataTexto::Limpar:
        m_cab.Data = 0;
        break;
    case TTransfDataTexto::Data:
        m_cab.Data = d;
        break;
    case TTransfDataTexto::Invalida:
        core::Msg_Erro(kDevDataInvalida, core::cCaixaPadrao);
        throw EAbort();
    }
}

// Saves the header. It first forces the pending leave checks, then validates, writes, and reads
// the document back from the database, so the screen shows what was stored. After a first save it
// goes on to the items page if the items load.
void TfrmDevolucaoDeProdutos::TbGravarClick(TObject*)
{
    // The leave check of the field being edited runs first.
    if (dbCodForn->Focused() && dbObs->CanFocus())
        dbObs->SetFocus();
    if (dbPedidoOrigem->Focused())
        dbPedidoOrigemExit(dbPedidoOrigem);
    if (dbCodForn->CanFocus())
        dbCodForn->SetFocus();
    dbCodFornExit(dbCodForn);
    if (!ValidarCampos())
        return;
    // Both flags are taken before the write because AbreDevolucao moves the state to showing;
    // asking Inserindo() after it would never open the items of a new return.
    const bool inserindo = Inserindo();
    const bool editando = Editando();
    m_cab.Operador = std::to_string(shell::vCodUsr);
    // The save works on a copy that replaces m_cab only on success. If it fails, changes it made
    // to the copy are dropped along with it, and the state is still inserting or editing.
    TDevolucaoDocumento cab = m_cab;
    if (!m_salvar->Gravar(TransacaoDaDevolucao(), cab, inserindo, editando)) {
        // Nothing landed: the screen goes on editing what was typed.
        if (!core::Sql_UltimoErro.empty())
            core::Msg_InformacaoForm(this, core::Sql_UltimoErro, core::cCaixaPadrao);
        return;
    }
    m_cab = cab;
    AbreDevolucao(m_cab.Pedido);
    if (inserindo && CarregaItens(true))
        tbItensClick(tbItens);
}

void TfrmDevolucaoDeProdutos::TbAlterarClick(TObject*)
{
    if (!DevolucaoMostrada())
        return;
    m_cabGuardado = m_cab;
    m_estado = EstadoEditando;
    ControlaBotoes(true);
    if (dbObs->CanFocus())
        dbObs->SetFocus();
}

// Leaves the edit. A return that already has a number goes back to being shown and is read again
// from the database, which discards what was typed; one not yet saved is simply cleared. The state
// is set first because ControlaBotoes closes the header according to it.
void TfrmDevolucaoDeProdutos::TbCancelarClick(TObject*)
{
    const std::string pedido = m_cab.Pedido, origem = m_cab.PedidoOrigem;
    m_estado = pedido.empty() ? EstadoVazio : EstadoMostrando;
    ControlaBotoes(false);
    if (!origem.empty() && PedidoTemDesconto(origem)) {
        ImpedeModificacoes();
        return;
    }
    if (!pedido.empty())
        AbreDevolucao(pedido);
    else
        LimpaTela();
}

// Deletes the return shown, after the checks that can refuse it: there must be a document, it must
// have no items left, and its sale order must have no discount. The user is asked last, so a
// confirmation is not requested for a deletion that would be refused.
void TfrmDevolucaoDeProdutos::TbExcluirClick(TObject*)
{
    if (!DevolucaoMostrada()) {
        core::Msg_InformacaoForm(this, kDevSemPedido, core::cCaixaPadrao);
        return;
    }
    if (QuantidadeDeItens() > 0) {
        core::Msg_InformacaoForm(this, kDevExcluirProdutos, core::cCaixaPadrao);
        return;
    }
    if (PedidoTemDesconto(m_cab.PedidoOrigem)) {
        TbCancelarClick(TbCancelar);
        core::Msg_InformacaoForm(this, kDevExclusaoComDesconto, core::cCaixaPadrao);
        return;
    }
    // Copied because LimpaTela empties m_cab, and the number is needed afterwards to remove the
    // row from the search list.
    const std::string pedido = m_cab.Pedido;
    if (!core::Msg_Confirmacao(this, Devolucao_MsgConfirmaExclusao(pedido), core::cCaixaMedia))
        return;
    if (!m_salvar->Excluir(TransacaoDaDevolucao(), pedido)) {
        if (!core::Sql_UltimoErro.empty())
            core::Msg_InformacaoForm(this, core::Sql_UltimoErro, core::cCaixaPadrao);
        return;
    }
    LimpaTela();
    if (vFormPesquisa)
        vFormPesquisa->RetirarDaLista(pedido);
}

void TfrmDevolucaoDeProdutos::TbPesquisarClick(TObject*)
{
    if (!vFormPesquisa)
        return;
    vFormPesquisa->vChamadoPeloForm = this;
    vFormPesquisa->vLojaLogada = true;
    if (core::MostraModal(this, vFormPesquisa, true) != 1)
        return;
    if (vFormPesquisa->cdsPedi01.Active() && !vFormPesquisa->cdsPedi01.Eof())
        AbreDevolucao(vFormPesquisa->cdsPedi01.FieldByName("Pedido").AsString());
}

// Reads a return and shows it. False does not only mean that it was not found: a return whose sale
// order has a discount is displayed as well, but with changes blocked, and also answers false.
bool TfrmDevolucaoDeProdutos::AbreDevolucao(const std::string& pPedido)
{
    const std::string pedido = pPedido;  // it may be the shown header's own number, cleared next
    LimpaTela();
    TDevolucaoMostrada m;
    if (!m_regras->Ler(pedido, m))
        return false;
    // The return should carry the same area code as its sale. When they differ, the stored row is
    // corrected, and the copy in memory follows only if that write succeeded, so the screen does
    // not show a code the database lacks.
    if (Trim(m.Cab.CodArea) != Trim(m.OrigemCodArea) &&
        m_regras->AjustarCodArea(TransacaoDaDevolucao(), m.Cab.Pedido, m.OrigemCodArea))
        m.Cab.CodArea = m.OrigemCodArea;
    m.Cab.VendaTipo = m.OrigemTipo;
    m.Cab.VendaCodArea = m.OrigemCodArea;
    m_mostrada = m;
    m_cab = m.Cab;
    // The state comes before MostrarCabecalho, which blanks the date and total in the empty state,
    // and the items are loaded before ControlaBotoes, which counts them to decide the buttons.
    m_estado = EstadoMostrando;
    MostrarCabecalho();
    CarregaItens(false);
    if (PedidoTemDesconto(m_cab.PedidoOrigem)) {
        ControlaBotoes(false);
        ImpedeModificacoes();
        return false;
    }
    ControlaBotoes(false);
    return true;
}

void TfrmDevolucaoDeProdutos::SbSairClick(TObject*)
{
    Close();
}

void TfrmDevolucaoDeProdutos::DBGrid1KeyDown(TObject*, Word& Key, TShiftState Shift)
{
    // Ctrl+Delete is the grid's built-in shortcut for deleting the current row. Clearing the key
    // stops it, so a row cannot be removed from this list by the keyboard.
    if (Key == VK_DELETE && Shift.Contains(ssCtrl))
        Key = 0;
}

// ---- receipts: the rules, the writes and the prints are TDevolucaoDeProdutosRecibos's.
namespace {

// A receipt's button is off while it prints, on again however it ends.
struct TBotaoOcupado {
    // Must be held in a named local variable: a temporary would be destroyed at the end of its own
    // statement and the button would come back on before the printing.
    explicit TBotaoOcupado(TSpeedButton* pBotao) : b(pBotao) { b->Enabled(false); }
    ~TBotaoOcupado() { b->Enabled(true); }
    TSpeedButton* b;
};

} // namespace

void TfrmDevolucaoDeProdutos::btnReciboCreditoClick(TObject*)
{
    if (!DevolucaoMostrada() || !vItens)
        return;
    const TBotaoOcupado ocupado{btnReciboCredito};
    // Works on a copy that takes the check boxes as they stand on the screen, so m_cab keeps its
    // own values whatever the receipt does with them.
    TDevolucaoDocumento cab = m_cab;
    cab.CriarCredito = cbCriarCredito->Checked();
    cab.CriarEnvioParaAnalise = cbEnviarParaAnalise->Checked();
    // Cleared first so that an error left by an earlier statement is not shown as this receipt's.
    // A result of NaoGravado with no error text shows nothing here.
    core::Sql_UltimoErro.clear();
    TDevolucaoDeProdutosRecibos recibos(ConexaoDaDevolucao());
    const TReciboCreditoResultado r =
        recibos.ReciboCredito(this, TransacaoDaDevolucao(), cab, m_mostrada.CriarEnvioParaAnaliseResposta,
                              dbCliente->Text(), dbObs->Text(), vItens->CdsMovi01);
    if (r == TReciboCreditoResultado::NaoGravado && !core::Sql_UltimoErro.empty())
        core::Msg_InformacaoForm(this, core::Sql_UltimoErro, core::cCaixaPadrao);
}

void TfrmDevolucaoDeProdutos::btnReciboTrocaClick(TObject*)
{
    if (!DevolucaoMostrada() || !vItens)
        return;
    const TBotaoOcupado ocupado{btnReciboTroca};
    TDevolucaoDeProdutosRecibos recibos(ConexaoDaDevolucao());
    TComprovanteTroca d;
    if (recibos.LerComprovante(m_cab.Pedido, vItens->CdsMovi01, shell::vDataHoje, d))
        ImprimeComprovanteTroca(this, d);
}

void TfrmDevolucaoDeProdutos::btnReciboClick(TObject*)
{
    if (Inserindo() || Editando()) {
        core::Msg_ErroForm(this, kDevSalvarPrimeiro, core::cCaixaPadrao);
        return;
    }
    if (!DevolucaoMostrada() || !vItens) {
        core::Msg_ErroForm(this, kDevSemPedido, core::cCaixaPadrao);
        return;
    }
    // The receipt gets a local owner and is declared after it, so it is destroyed first and leaves
    // its owner's list before the owner goes.
    TComponent dono(nullptr);
    TDevolucaoDeProdutosRecibo recibo(&dono);
    if (recibo.Carregar(ConexaoDaDevolucao(), m_cab.Pedido, vItens->CdsMovi01))
        recibo.Visualizar();
}

// ---- the return's NF-e: the rules, the writes and the issue are TDevolucaoDeProdutosNFe's.

bool TfrmDevolucaoDeProdutos::CalculaCstDosItens()
{
    if (!vItens)
        return true;
    const TDevolucaoItensFatos& fatos = vItens->Fatos();
    TDevolucaoNFeCstFatos f;
    f.Loja = m_cab.Loja;
    f.UfLoja = fatos.UfLoja;
    f.UfCliente = fatos.UfCliente;
    f.GrupoCliente = m_mostrada.Cliente.Grupo;
    f.CnpjCliente = m_mostrada.Cliente.Cgc;
    TDevolucaoDeProdutosNFe nfe(ConexaoDaDevolucao(), TransacaoDaDevolucao());
    return nfe.CalculaCstDosItens(*vItens, m_cab, f);
}

// Decides whether the NF-e may be issued; the first failing check ends it with false. Certificate
// and sale order come first, then the existing note, the item codes, the products without NCM and
// the store, and the question about the exchange credit is asked only when all of those have
// passed.
bool TfrmDevolucaoDeProdutos::ConfereEmissaoNFe()
{
    const std::string pedido = m_cab.Pedido;
    const std::string loja = Trim(m_cab.Loja);
    if (!nfe::FBibliotecaACBrNFe || !nfe::FBibliotecaACBrNFe->CertificadoConferido(this, loja, true))
        return false;
    if (Trim(m_cab.PedidoOrigem).empty()) {
        core::Msg_Informacao(cMsgDevNFeSemPedidoOrigem, core::cCaixaPadrao);
        return false;
    }
    TDevolucaoDeProdutosNFe nfe(ConexaoDaDevolucao(), TransacaoDaDevolucao());
    if (nfe.ExisteNota(pedido)) {
        core::Msg_Erro(cMsgNota01ExisteNota, core::cCaixaPadrao);
        // If a note already exists, the return is read again so its number and key appear. The
        // local copy of the number is used because the reload clears m_cab.
        AbreDevolucao(pedido);
        return false;
    }
    // A document must not go out with codes its rows do not hold.
    if (!CalculaCstDosItens())
        return false;
    if (cadastros::DmMasterProd01Qtda01 && shell::DMMaster &&
        cadastros::DmMasterProd01Qtda01->ExisteProd01SemNcmPorPedido(shell::DMMaster->Consulta, pedido, true))
        return false;
    if (!DevolucaoMostrada()) {
        core::Msg_Informacao(cMsgTransfNFeSemPedido, core::cCaixaPadrao);
        return false;
    }
    if (!TransfNFe_LojaDaEstacao(loja)) {
        core::Msg_Informacao(cMsgTransfNFeOutraLoja, core::cCaixaPadrao);
        return false;
    }
    core::TPerguntasCaixas caixas(this);
    return nfe.ConfirmaCreditoTroca(caixas, m_cab);
}

// The choice comes back through pCompactada; false means the caller must stop without printing or
// issuing.
bool TfrmDevolucaoDeProdutos::EscolheImpressaoNFe(bool& pCompactada)
{
    core::TPerguntasCaixas caixas(this);
    return TDevolucaoDeProdutosNFe::EscolheImpressaoNFe(caixas, pCompactada);
}

bool TfrmDevolucaoDeProdutos::EscolheImpressaoDanfe(bool& pCompactada)
{
    core::TPerguntasCaixas caixas(this);
    return TDevolucaoDeProdutosNFe::EscolheImpressaoDanfe(caixas, pCompactada);
}

void TfrmDevolucaoDeProdutos::TbNFeClick(TObject*)
{
    // The screen stays disabled for the whole issue and comes back, its buttons by the rules, on every way out.
    struct TAcao {
        TfrmDevolucaoDeProdutos& f;
        nfe::TNFeResolver55 resolver;
        // Taken before the screen is disabled: the toolkit takes the focus off a disabled window's controls.
        TFocoGuardado foco;
        explicit TAcao(TfrmDevolucaoDeProdutos& pF) : f(pF), foco(&pF)
        {
            // The items dataset is detached from its controls for the whole issue, so the grid
            // does not redraw for each row visited. The destructor attaches it again, which keeps
            // the calls in pairs.
            f.Enabled(false);
            f.TbNFe->Enabled(false);
            if (f.vItens)
                f.vItens->CdsMovi01.DisableControls();
        }
        ~TAcao()
        {
            if (f.vItens)
                f.vItens->CdsMovi01.EnableControls();
            // The window is enabled before the focus is restored, since a disabled window cannot
            // take it. The two buttons are switched on first and ControlaBotoes runs after them,
            // so its rules have the last word on both.
            f.Enabled(true);
            f.tbItens->Enabled(true);
            f.TbNFe->Enabled(true);
            f.ControlaBotoes(false);
            // The window takes the keyboard again, where it was when it can.
            foco.Restaurar();
            if (f.CanFocus())
                f.SetFocus();
        }
    } acao(*this);
    if (!ConfereEmissaoNFe())
        return;
    bool compactada = false;
    if (!EscolheImpressaoNFe(compactada))
        return;
    // Copied for the reload at the end, because AbreDevolucao clears the header that holds the
    // number.
    const std::string pedido = m_cab.Pedido;
    core::TPerguntasCaixas caixas(this);
    TDevolucaoDeProdutosNFe::Emitir(caixas, this, pedido, m_cab.Loja, m_cab.CodForn, compactada);
    // The number and the key show, whatever the document's fate.
    AbreDevolucao(pedido);
}

// Prints the DANFE of the note shown, using the number and key read with the return. The user
// picks the layout first: compact selects the simplified print, otherwise it is the A4 one.
void TfrmDevolucaoDeProdutos::TbNFeImprimirDanfeClick(TObject*)
{
    nfe::TNFeResolver55 resolver;
    bool compactada = false;
    if (!EscolheImpressaoDanfe(compactada) || !nfe::FBibliotecaACBrNFe || !shell::DMMaster)
        return;
    nfe::FBibliotecaACBrNFe->NFeImprimirDanfe(this, shell::DMMaster->Consulta, Trim(m_cab.Loja), m_cab.Pedido,
                                              m_mostrada.NumNota, m_mostrada.NfeChave,
                                              compactada ? nfe::NFePrintSimplificado : nfe::NFePrintA4);
}

void TfrmDevolucaoDeProdutos::TbNFeCancelaClick(TObject*)
{
    // "5" is the same value TbNovoClick stores as the type of a return, so the cancellation screen
    // is opened for this kind of document.
    nfe::CancelaNotas_Abrir(this, "5", shell::vLojaMod_UtilizarNFe);
}

} // namespace estoque
