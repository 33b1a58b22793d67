// uFrmVales.cpp
#include "financeiro/uFrmVales.h"
#include "cadastros/uBuscaEmpresa.h"
#include "cadastros/uBuscaVend01.h"
#include "cadastros/ufrmPesquisaDeVendedoresAtivos.h"
#include "core/biblioteca.h"
#include "core/bibliotecaControles.h"
#include "core/bibliotecaData.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaDBGrid.h"
#include "core/bibliotecaForms.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaRelatorios.h"
#include "estado/EmpresaPerfil.h"
#include "financeiro/uFrmValesRecibo.h"
#include "shell/uAcessoModulo.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDMMaster.h"
#include "shell/uEmpresaPerfil.h"
#include "shell/uFrmCadastroDeSenhaDeNivelPersonalizado.h"
#include "shell/uLojaParametros.h"
#include "shell/uParametros.h"
#include "shell/uSessao.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/vcl/Teclas.h"
#include "core/bibliotecaTransacao.h"
#include <algorithm>
#include <cmath>

namespace financeiro {

// Runs the window where salespeople's advances are listed, entered, deleted and printed as
// receipts. Abrir checks access and shows the form; FormShow then applies the user's rights, loads
// the operators and creates TransVale, the transaction shared by listing, saving and deleting.
// vVales_DbState switches between browsing and inserting: Vales_Modo opens the entry panel and
// Browse closes it. In between, GerarParcelas may create instalments in the memory table
// CdsRece01DoVale, whose events keep a running total. Gravar gathers the panel through
// Vales_Entrada, saves it and reloads the list through Vales_Abrir.
TfrmVales* frmVales = nullptr;

// Controls and memory tables are created before the handlers are attached, because the handlers
// use those member pointers through the captured this.
TfrmVales::TfrmVales(TComponent* AOwner) : TForm(AOwner)
{
    Name("frmVales");
    Caption("Vales");
    Position(poScreenCenter);
    KeyPreview(true);
    ClientWidth(760);
    ClientHeight(540);

    pnlFiltro = core::Controle_NaTela<TPanel>(this, 0, 0, 760, 70);
    pnlFiltro->Name("pnlFiltro");
    pnlFiltro->Align(alTop);
    core::Controle_Rotulo(pnlFiltro, "Período", 8, 6, 80);
    Data1 = core::Controle_Caixa<TDateEdit>(pnlFiltro, "Data1", 8, 26, 90, 24);
    Data2 = core::Controle_Caixa<TDateEdit>(pnlFiltro, "Data2", 104, 26, 90, 24);
    core::Controle_Rotulo(pnlFiltro, "Loja", 204, 6, 80);
    lblLoja = core::Controle_Rotulo(pnlFiltro, "", 204, 30, 150);
    lblLoja->Name("lblLoja");
    BtnLoja = core::Controle_Botao(pnlFiltro, "BtnLoja", "...", 356, 26, 28);
    BtnLoja->Hint("Selecionar vários Grupos");
    BtnApagarLoja = core::Controle_Botao(pnlFiltro, "BtnApagarLoja", "X", 386, 26, 28);
    BtnApagarLoja->Hint("Limpa Filtro");
    core::Controle_Rotulo(pnlFiltro, "Vendedor", 424, 6, 80);
    lblVendedor = core::Controle_Rotulo(pnlFiltro, "Todos", 424, 30, 150);
    lblVendedor->Name("lblVendedor");
    lblVendedorDetalhe = core::Controle_Rotulo(pnlFiltro, "", 424, 50, 240);
    lblVendedorDetalhe->Name("lblVendedorDetalhe");
    btnFiltroVend01 = core::Controle_Botao(pnlFiltro, "btnFiltroVend01", "...", 576, 26, 28);
    btnFiltroVend01->Hint("Selecionar vários Vendedores");
    btnFiltroVend01Apagar = core::Controle_Botao(pnlFiltro, "btnFiltroVend01Apagar", "X", 606, 26, 28);
    btnFiltroVend01Apagar->Hint("Limpa Filtro");
    btnSelecionar = core::Controle_Botao(pnlFiltro, "btnSelecionar", "Selecionar", 650, 24, 100);

    pnlBotoes = core::Controle_NaTela<TPanel>(this, 0, 500, 760, 40);
    pnlBotoes->Name("pnlBotoes");
    pnlBotoes->Align(alBottom);
    btnIncluir = core::Controle_Botao(pnlBotoes, "btnIncluir", "&Novo", 8, 6);
    btnExcluir = core::Controle_Botao(pnlBotoes, "btnExcluir", "&Excluir", 104, 6);
    BtnImprimirRecibo = core::Controle_Botao(pnlBotoes, "BtnImprimirRecibo", "&Recibo", 200, 6);
    btnSair = core::Controle_Botao(pnlBotoes, "btnSair", "&Sair", 660, 6);

    // The entry panel, over the bottom of the list while an advance is typed.
    pnlEntrada = core::Controle_NaTela<TPanel>(this, 0, 300, 760, 200);
    pnlEntrada->Name("pnlEntrada");
    pnlEntrada->Align(alBottom);
    pnlEntrada->Visible(false);
    lblTituloEntrada = core::Controle_Rotulo(pnlEntrada, "Novo vale", 8, 4, 200);
    core::Controle_Rotulo(pnlEntrada, "Data", 8, 26, 80);
    EdtData = core::Controle_Caixa<TDateEdit>(pnlEntrada, "EdtData", 8, 44, 90, 24);
    core::Controle_Rotulo(pnlEntrada, "Vendedor", 104, 26, 80);
    edtCodVendedor = core::Controle_Caixa<TEdit>(pnlEntrada, "edtCodVendedor", 104, 44, 50, 24);
    // Four characters match the VENDEDOR field and the width to which edtCodVendedorExit pads the
    // code with zeros.
    edtCodVendedor->MaxLength(4);
    btnPesquisaVend01 = core::Controle_Botao(pnlEntrada, "btnPesquisaVend01", "...", 156, 42, 28);
    edtNomeVend = core::Controle_Caixa<TEdit>(pnlEntrada, "edtNomeVend", 186, 44, 200, 24, true);
    core::Controle_Rotulo(pnlEntrada, "Valor", 392, 26, 80);
    EdtValor = core::Controle_Caixa<TCurrencyEdit>(pnlEntrada, "EdtValor", 392, 44, 100, 24);
    core::Controle_Rotulo(pnlEntrada, "Operador", 498, 26, 80);
    DbUsuario = core::Controle_NaTela<TComboBox>(pnlEntrada, 498, 44, 160, 24);
    DbUsuario->Name("DbUsuario");
    core::Controle_Rotulo(pnlEntrada, "Obs", 8, 72, 80);
    EdtObs = core::Controle_Caixa<TEdit>(pnlEntrada, "EdtObs", 8, 90, 480, 24);
    EdtObs->CharCase(ecUpperCase);
    // The limit equals the size of lkObs, the text shown in the list. OBS holds 60, so three
    // characters remain beyond what can be typed.
    EdtObs->MaxLength(57);
    btnGravar = core::Controle_Botao(pnlEntrada, "btnGravar", "Gravar", 8, 164);
    // Both save buttons occupy the same spot; Vales_Modo makes exactly one of them visible for
    // each entry.
    btnGravarComRece01 = core::Controle_Botao(pnlEntrada, "btnGravarComRece01", "Gravar", 8, 164);
    btnCancelar = core::Controle_Botao(pnlEntrada, "btnCancelar", "Cancelar", 104, 164);
    BtnGerarParcelas = core::Controle_Botao(pnlEntrada, "BtnGerarParcelas", "Gerar parcelas", 500, 88, 120);

    pnlParcelas = core::Controle_NaTela<TPanel>(pnlEntrada, 500, 120, 250, 76);
    pnlParcelas->Name("pnlParcelas");
    // Instalments live in memory while an advance is being entered. Browse and Vales_Modo empty
    // the table, and Vales_Entrada copies its rows into the data to be saved.
    CdsRece01DoVale.CriarComCampos({{"Pedido", ftString, 10},
                                    {"Parcela", ftString, 3},
                                    {"Loja", ftString, 2},
                                    {"CodClie", ftString, 6},
                                    {"TipoDoc", ftString, 2},
                                    {"Data", ftDate},
                                    {"Dta_Venci", ftDate},
                                    {"Vl_Devi", ftCurrency}});
    CdsRece01DoVale.FieldByName("Vl_Devi").DisplayFormat(",0.00");
    DBGridRece01 = new TDBGrid(pnlParcelas);
    DBGridRece01->Parent(pnlParcelas);
    DBGridRece01->Name("DBGridRece01");
    DBGridRece01->SetBounds(0, 0, 170, 76);
    core::DBGrid_AdicionaColuna(DBGridRece01, "Data", "Data", 70, true);
    core::DBGrid_AdicionaColuna(DBGridRece01, "Dta_Venci", "Vencimento", 70, false);
    core::DBGrid_AdicionaColuna(DBGridRece01, "Vl_Devi", "Vl.parcela", 70, false);
    m_modeloParcelas = std::make_unique<TDataSetModel>(&CdsRece01DoVale);
    DBGridRece01->Modelo(m_modeloParcelas.get());
    // Selecting a grid row moves the dataset as well, so deleting an instalment acts on the row
    // the user sees selected.
    DBGridRece01->AoMudarLinha = [this](int linha) { m_modeloParcelas->IrParaLinha(linha); };
    BtnRece01Excluir = core::Controle_Botao(pnlParcelas, "BtnRece01Excluir", "Apagar parcela", 172, 0, 78);
    lblTotalParcelas = core::Controle_Rotulo(pnlParcelas, "0,00", 172, 50, 78);
    lblTotalParcelas->Name("lblTotalParcelas");

    pnlLista = core::Controle_NaTela<TPanel>(this, 0, 70, 760, 230);
    pnlLista->Name("pnlLista");
    pnlLista->Align(alClient);
    // The first eight fields bear the names Vales_Abrir uses to copy them from the query; Nome and
    // lkObs are filled separately for each row.
    dstVales.CriarComCampos({{"COD_VALE", ftInteger},
                             {"LOJA", ftString, 2},
                             {"OPERADOR", ftInteger},
                             {"VENDEDOR", ftString, 4},
                             {"DATA", ftDate},
                             {"VALOR", ftCurrency},
                             {"OBS", ftString, 60},
                             {"OBSTIPO", ftString, 2},
                             {"Nome", ftString, 60},
                             {"lkObs", ftString, 57}});
    dstVales.FieldByName("VALOR").DisplayFormat(",0.00");
    DBGrid1 = new TDBGrid(pnlLista);
    DBGrid1->Parent(pnlLista);
    DBGrid1->Name("DBGrid1");
    DBGrid1->Align(alClient);
    DBGrid1->ReadOnly(true);
    DBGrid1->Options(dgTitles | dgIndicator | dgColLines | dgRowLines | dgRowSelect);
    const struct { const char* campo; const char* titulo; int largura; } colunas[] = {
        {"LOJA", "Loja", 35}, {"DATA", "Data", 80},  {"Nome", "Vendedor", 200},
        {"VALOR", "Valor", 90}, {"lkObs", "Obs", 250}, {"OPERADOR", "Usr", 40},
    };
    for (const auto& c : colunas)
        core::DBGrid_AdicionaColuna(DBGrid1, c.campo, c.titulo, c.largura, true);
    m_modeloLista = std::make_unique<TDataSetModel>(&dstVales);
    DBGrid1->Modelo(m_modeloLista.get());
    DBGrid1->AoMudarLinha = [this](int linha) { m_modeloLista->IrParaLinha(linha); };
    // The first click on a title sorts ascending, a second on the same title descending: "VALOR"
    // becomes "VALOR:D", and a third click returns to "VALOR". A click on another title starts
    // ascending again.
    DBGrid1->OnTitleClick = [this](TColumn* c) {
        const std::string campo = c->FieldName();
        dstVales.IndexFieldNames(dstVales.IndexFieldNames() == campo ? campo + ":D" : campo);
    };
    vMsgScreenDialogs = new core::TMsgScreenDialogs(pnlLista, core::MsgDlgATop);
    // The rows run parallel to the DbUsuario items: record 1 is item 0. Vales_Modo depends on this
    // to preselect the operator.
    cdsUsuario.CriarComCampos({{"CODIGO", ftInteger}, {"NOME", ftString, 60}});

    FrmBuscaVend01 = new cadastros::TFrmBuscaVend01(this);
    FrmBuscaVend01->setTipo(shell::tpVendedor);
    Extenso1 = new core::TExtenso(this);
    QuickRep1 = new TQuickRep(this);
    QuickRep1->Name("QuickRep1");
    QuickRep1->Page().Orientation = poPortrait;
    PageHeaderBand1 = new TQRBand(QuickRep1, rbPageHeader);
    PageHeaderBand1->Parent(QuickRep1);
    PageHeaderBand1->Height(40);
    QRLblEmpresa = new TQRLabel(PageHeaderBand1);
    QRLblEmpresa->Parent(PageHeaderBand1);
    QRLblEmpresa->SetBounds(0, 8, 700, 20);
    // One fixed-width face on the page: the receipt text is laid out in columns.
    QRLblEmpresa->Font().Name("Courier New");
    DetailBand1 = new TQRBand(QuickRep1, rbTitle);
    DetailBand1->Parent(QuickRep1);
    DetailBand1->Height(60);
    QRLblRecibo = new TQRLabel(DetailBand1);
    QRLblRecibo->Parent(DetailBand1);
    QRLblRecibo->SetBounds(0, 8, 700, 20);
    // The label keeps its width of 700 and grows downwards, so a long receipt text wraps and is
    // not cut at one line.
    QRLblRecibo->AutoSize(false);
    QRLblRecibo->AutoStretch(true);
    QRLblRecibo->WordWrap(true);
    QRLblRecibo->Font().Name("Courier New");

    btnSelecionar->OnClick = [this](TObject* s) { btnSelecionarClick(s); };
    btnSair->OnClick = [this](TObject*) { Close(); };
    BtnLoja->OnClick = [this](TObject* s) { BtnLojaClick(s); };
    BtnApagarLoja->OnClick = [this](TObject* s) { BtnApagarLojaClick(s); };
    btnFiltroVend01->OnClick = [this](TObject* s) { btnFiltroVend01Click(s); };
    btnFiltroVend01Apagar->OnClick = [this](TObject* s) { btnFiltroVend01ApagarClick(s); };
    btnIncluir->OnClick = [this](TObject* s) { btnIncluirClick(s); };
    btnExcluir->OnClick = [this](TObject* s) { btnExcluirClick(s); };
    BtnImprimirRecibo->OnClick = [this](TObject* s) { BtnImprimirReciboClick(s); };
    btnGravar->OnClick = [this](TObject* s) { btnGravarClick(s); };
    btnGravarComRece01->OnClick = [this](TObject* s) { btnGravarComRece01Click(s); };
    btnCancelar->OnClick = [this](TObject* s) { btnCancelarClick(s); };
    BtnGerarParcelas->OnClick = [this](TObject* s) { BtnGerarParcelasClick(s); };
    BtnRece01Excluir->OnClick = [this](TObject* s) { BtnRece01ExcluirClick(s); };
    btnPesquisaVend01->OnClick = [this](TObject* s) { btnPesquisaVend01Click(s); };
    edtCodVendedor->OnExit = [this](TObject* s) { edtCodVendedorExit(s); };

    // The running total follows each posted change and each deletion.
    CdsRece01DoVale.BeforeEdit = [this](TDataSet& d) { m_valorAntes = d.FieldByName("Vl_Devi").AsCurrency(); };
    // A new row counts for nothing in the total yet, so its previous value is zero. Customer and
    // document type come from vCodClie and vTipoDoc, which GerarParcelas hands to the validation
    // before it adds a row.
    CdsRece01DoVale.AfterInsert = [this](TDataSet& d) {
        m_valorAntes = Currency();
        d.FieldByName("CodClie").AsString(vCodClie);
        d.FieldByName("TipoDoc").AsString(vTipoDoc);
        // floor drops the time of day, so 45000.75 is stored as 45000.
        d.FieldByName("Data").AsDateTime(std::floor(EdtData->Date()));
        d.FieldByName("Dta_Venci").AsDateTime(Vales_VencimentoPadrao());
    };
    CdsRece01DoVale.BeforePost = [this](TDataSet& d) {
        Currency valor;
        std::string msg;
        if (!Vales_ParcelaValor(d.FieldByName("Vl_Devi").AsCurrency(), valor, msg)) {
            core::Msg_ErroForm(this, msg, core::cCaixaPadrao);
            // Abort raises EAbort, which stops the post and leaves the row in edit or insert state
            // for correction. CdsRece01DoVale_Novo and Gravar catch it; the message has already
            // been shown.
            Abort();
        }
        d.FieldByName("Vl_Devi").AsCurrency(valor);
        // Adding just the difference serves both new and edited rows. With a total of 300,
        // changing a row from 100 to 60 adds -40 and gives 260; a new row of 60 adds the full 60.
        vCdsRece01DoVale_SumVl_Devi += valor - m_valorAntes;
    };
    CdsRece01DoVale.AfterPost = [this](TDataSet&) { MostrarTotal(); };
    // The amount is subtracted before the deletion, while the row can still be read.
    CdsRece01DoVale.BeforeDelete = [this](TDataSet& d) {
        vCdsRece01DoVale_SumVl_Devi -= d.FieldByName("Vl_Devi").AsCurrency();
    };

    OnShow = [this](TObject* s) { FormShow(s); };
    OnCloseQuery = [this](TObject* s, bool& c) { FormCloseQuery(s, c); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
    OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { FormKeyDown(s, k, sh); };
}

TfrmVales::~TfrmVales()
{
    // The models are members and are destroyed before the base class releases the grids, so the
    // grids must let go of them first.
    DBGrid1->Modelo(nullptr);
    DBGridRece01->Modelo(nullptr);
    TransVale.reset();
    // The global is cleared only when it points to this instance, so destroying another one does
    // not lose the open form.
    if (frmVales == this)
        frmVales = nullptr;
}

// Opens the form modally over the caller once access is granted. The form acts for the user who
// gave that authorisation, with -1 when the code is not a number.
void TfrmVales::Abrir(TForm* pChamadoPeloForm)
{
    using shell::TfrmCadastroDeSenhaDeNivelPersonalizado;
    if (!TfrmCadastroDeSenhaDeNivelPersonalizado::VerificaAcesso(
            pChamadoPeloForm, "frmVales", "É necessário autorização de nível\r\n\"Vales\"!", true))
        return;
    const int usuario = StrToIntDef(shell::frmCadastroDeSenhaDeNivelPersonalizado->V_Usuario, -1);
    core::Form_MostrarModalELiberar<TfrmVales>(frmVales, pChamadoPeloForm, core::TModalComo::SobreChamadorSombra,
                                               [usuario](TfrmVales& f) {
                                                   // FormShow reads pCodUsuario to decide which buttons
                                                   // appear, so it has to be set before the form is
                                                   // shown.
                                                   f.pCodUsuario = usuario;
                                                   f.pTipoVale = 0;
                                                   return true;
                                               });
}

void TfrmVales::FormShow(TObject*)
{
    // The starting 60 leaves room beyond the columns: the declared widths add up to 695, giving
    // 755. The result is capped at two pixels less than the screen.
    int largura = 60;
    for (int i = 0; i < DBGrid1->Columns().Count(); ++i)
        if (DBGrid1->Columns()[i]->Visible())
            largura += DBGrid1->Columns()[i]->Width();
    Width(std::min(largura, Screen->Width() - 2));
    if (Application->MainForm() && Application->MainForm() != this)
        Height(Application->MainForm()->Height() - 2);

    // The include and delete rights are looked up for pCodUsuario, the user who authorised the
    // opening; without the right the button is hidden.
    btnIncluir->Visible(shell::Acesso_ModuloDireitoUsuario(pCodUsuario, "frmVales", "INCLUIR"));
    btnExcluir->Visible(shell::Acesso_ModuloDireitoUsuario(pCodUsuario, "frmVales", "EXCLUIR"));
    // With this module enabled, the store filter is fixed to the station's store and its buttons
    // are hidden. Otherwise vLojas starts empty, and Vales_Abrir refuses to list until a store is
    // chosen.
    const bool soLojaDaEstacao = shell::Acesso_Modulo("ResumodoDiaPorOperador");
    vLojas.clear();
    lblLoja->Caption("");
    if (soLojaDaEstacao) {
        vLojas = {shell::vCfg_LOJA};
        const size_t s = size_t(shell::Loja_Indice(shell::vCfg_LOJA));
        lblLoja->Caption(shell::vCfg_LOJA + " " + shell::vLoja01_DESCLOJA[s]);
    }
    BtnLoja->Visible(!soLojaDaEstacao);
    BtnApagarLoja->Visible(!soLojaDaEstacao);
    Caption("Vales");
    vObsTipo = kValesObsTipo;
    Data1->Date(shell::vDataHoje);
    Data2->Date(shell::vDataHoje);

    // An existing transaction is reused when the form is shown again. FormClose discards the work
    // pending on it and the destructor releases it.
    if (!TransVale)
        core::Sql_TransacaoCriar(shell::DMMaster->IBServer, TransVale);
    std::unique_ptr<TIBCQuery> q;
    core::Sql_QueryCriar(shell::DMMaster->IBServer, q);
    std::string sql = "select CODIGO, NOME from USUARIO";
    core::TSqlParametros p;
    if (soLojaDaEstacao) {
        sql += " where LOJA = :LOJA";
        p.push_back({"LOJA", shell::vCfg_LOJA});
    }
    cdsUsuario.EmptyTable();
    DbUsuario->Items().Clear();
    if (core::Sql_Abrir(*q, sql + " order by NOME", p, true))
        for (; !q->Eof(); q->Next()) {
            // The table and the combo are filled in the same pass, which keeps item n at record
            // n+1.
            cdsUsuario.Append();
            cdsUsuario.FieldByName("CODIGO").AsInteger(q->FieldByName("CODIGO").AsInteger());
            cdsUsuario.FieldByName("NOME").AsString(q->FieldByName("NOME").AsString());
            cdsUsuario.Post();
            DbUsuario->Items().Add(q->FieldByName("CODIGO").AsString() + " - " + q->FieldByName("NOME").AsString());
        }
    Browse();
}

// The form does not close while an advance is being entered; the entry has to be saved or
// cancelled first, since both lead back to Browse.
void TfrmVales::FormCloseQuery(TObject*, bool& CanClose)
{
    CanClose = vVales_DbState == vdsBrowse;
}

// The user returns to the session's own, so an authorisation given for this opening does not carry
// over to the next.
void TfrmVales::FormClose(TObject*, TCloseAction&)
{
    pCodUsuario = shell::vCodUsr;
    pTipoVale = 0;
    dstVales.EmptyTable();
    if (TransVale)
        core::TTransacaoEscopo::Descartar(*TransVale);
}

// KeyPreview lets the form see keys before the focused control; setting Key to 0 keeps a key from
// reaching it.
void TfrmVales::FormKeyDown(TObject*, Word& Key, TShiftState Shift)
{
    vMsgScreenDialogs->Close();
    if (Key == VK_DELETE && Shift.Contains(ssCtrl)) {
        Key = 0;
        return;
    }
    // Escape works in two steps: during entry it cancels the advance, and from the list it closes
    // the form.
    if (Key == VK_ESCAPE) {
        Key = 0;
        if (vVales_DbState == vdsInsert)
            btnCancelarClick(this);
        else
            Close();
        return;
    }
    if (Key == VK_RETURN && vVales_DbState == vdsInsert) {
        // Enter on a blank salesperson code opens the search instead of moving on.
        if (ActiveControl() == edtCodVendedor && Trim(edtCodVendedor->Text()).empty()) {
            Key = 0;
            btnPesquisaVend01Click(this);
            return;
        }
        // The instalment grid has its own Enter handling, so focus does not jump through the entry
        // fields from there.
        if (ActiveControl() == DBGridRece01) {
            core::DBGrid_TeclaEnter(DBGridRece01, Key, Shift, true);
            return;
        }
        // On a button the key is left untouched, so Enter can still press it.
        const TWinControl* ativo = ActiveControl();
        if (ativo == btnGravar || ativo == btnGravarComRece01 || ativo == btnCancelar || ativo == BtnGerarParcelas ||
            ativo == BtnRece01Excluir || ativo == btnPesquisaVend01)
            return;
        Key = 0;
        // This is the order in which Enter walks the entry. Both save buttons are listed because
        // the loop skips controls that cannot take focus, such as the hidden one or fields locked
        // by GerarParcelas.
        const std::vector<TWinControl*> ordem{EdtData, edtCodVendedor, EdtValor, EdtObs, DbUsuario, BtnGerarParcelas,
                                              btnGravar, btnGravarComRece01};
        auto i = std::find(ordem.begin(), ordem.end(), ActiveControl());
        if (i == ordem.end())
            return;
        for (++i; i != ordem.end(); ++i)
            if ((*i)->CanFocus()) {
                (*i)->SetFocus();
                return;
            }
    }
}

// Ends an entry and returns to the list without reading it again. Callers post or cancel a pending
// instalment first; the total is reset with the table, as EmptyTable is not relied on to adjust
// it.
void TfrmVales::Browse()
{
    vVales_DbState = vdsBrowse;
    pnlEntrada->Visible(false);
    NavegacaoHabilitar(true);
    CdsRece01DoVale.EmptyTable();
    vCdsRece01DoVale_SumVl_Devi = Currency();
    MostrarTotal();
}

// Locks the list, its filters and its buttons during entry, so the list cannot be reloaded, nor an
// advance deleted or printed, half way through typing.
void TfrmVales::NavegacaoHabilitar(bool pHabilitar)
{
    for (TControl* c : std::initializer_list<TControl*>{DBGrid1, Data1, Data2, BtnLoja, BtnApagarLoja, btnFiltroVend01,
                                                        btnFiltroVend01Apagar, btnSelecionar, btnSair, btnIncluir,
                                                        btnExcluir, BtnImprimirRecibo})
        c->Enabled(pHabilitar);
}

// GerarParcelas locks these fields so that date, salesperson and value stay as validated when the
// instalment was created. The next Vales_Modo unlocks them; the cancel button is not in the list
// and stays usable.
void TfrmVales::EntradaHabilitar(bool pHabilitar)
{
    for (TWinControl* c : std::initializer_list<TWinControl*>{EdtData, edtCodVendedor, btnPesquisaVend01, EdtValor,
                                                           EdtObs, DbUsuario, BtnGerarParcelas})
        c->Enabled(pHabilitar);
}

// Shows the running sum as kept by the dataset events; the rows are not added up again here.
void TfrmVales::MostrarTotal()
{
    lblTotalParcelas->Caption(vCdsRece01DoVale_SumVl_Devi.Formatar(2, true));
}

// Turns the field named by a refusal into its control. Nenhum, or a control that cannot take
// focus, leaves the focus where it is.
void TfrmVales::Focar(TValeCampo pCampo)
{
    TWinControl* c = pCampo == TValeCampo::Data       ? static_cast<TWinControl*>(EdtData)
                     : pCampo == TValeCampo::Vendedor ? static_cast<TWinControl*>(edtCodVendedor)
                     : pCampo == TValeCampo::Valor    ? static_cast<TWinControl*>(EdtValor)
                     : pCampo == TValeCampo::Parcelas ? static_cast<TWinControl*>(DBGridRece01)
                                                      : nullptr;
    if (c && c->CanFocus())
        c->SetFocus();
}

// Reads the list for the chosen period, stores and salespeople. Returns true when at least one row
// was loaded; a refused filter returns false before the current list is touched.
bool TfrmVales::Vales_Abrir()
{
    vMsgScreenDialogs->Close();
    if (!core::Data_IntervaloValido(false, Data1->Date(), Data2->Date())) {
        vMsgScreenDialogs->Show(core::msddtError, "Data inicial maior que data final");
        return false;
    }
    if (vLojas.empty()) {
        vMsgScreenDialogs->Show(core::msddtError, "Loja não foi selecionada!");
        return false;
    }
    core::TSqlParametros p;
    const std::string sql = Vales_SqlLista({Data1->Date(), Data2->Date(), vLojas, vVendedores}, p);
    // The grid is detached while rows are appended, so it does not follow each step of the load.
    // It is attached again before the empty-list return, so both outcomes leave it connected.
    DBGrid1->Modelo(nullptr);
    dstVales.EmptyTable();
    std::unique_ptr<TIBCQuery> q;
    core::Sql_QueryCriar(shell::DMMaster->IBServer, q, TransVale.get());
    // The transaction must be ready before the query is opened on it; if Manter returns false, the
    // select is not run.
    if (core::TTransacaoEscopo::Manter(*TransVale) && core::Sql_Abrir(*q, sql, p, true)) {
        std::unique_ptr<TIBCQuery> v;
        core::Sql_QueryCriar(shell::DMMaster->IBServer, v, TransVale.get());
        for (; !q->Eof(); q->Next()) {
            dstVales.Append();
            for (const char* c : {"COD_VALE", "LOJA", "OPERADOR", "VENDEDOR", "DATA", "VALOR", "OBS", "OBSTIPO"})
                dstVales.FieldByName(c).Value(q->FieldByName(c).Value());
            dstVales.FieldByName("lkObs").AsString(Vales_ObsSemTipo(q->FieldByName("OBS").AsString()));
            // The name comes from a second query on the same transaction, run once for each
            // advance. When the salesperson is not found, Nome stays blank and the row is still
            // listed.
            if (core::Sql_Abrir(*v, "select NOMEVEND from VEND01 where VENDEDOR = :V",
                                {{"V", q->FieldByName("VENDEDOR").AsString()}}) &&
                !v->Eof())
                dstVales.FieldByName("Nome").AsString(v->Fields(0).AsString());
            dstVales.Post();
        }
    }
    dstVales.First();
    DBGrid1->Modelo(m_modeloLista.get());
    if (dstVales.IsEmpty()) {
        vMsgScreenDialogs->Show(core::msddtWarning, "Não há vales para o(s) vendedor(es) no período informado");
        return false;
    }
    return true;
}

void TfrmVales::btnSelecionarClick(TObject*)
{
    Vales_Abrir();
}

// Changes the filter alone; the rows on screen stay until the list is read again.
void TfrmVales::BtnLojaClick(TObject*)
{
    core::Form_MostrarModalELiberar<cadastros::TFrmBuscaEmpresas>(
        cadastros::FrmBuscaEmpresas, this, core::TModalComo::SobreChamador, {},
        [this](cadastros::TFrmBuscaEmpresas& b) {
            vLojas = b.Codigos();
            lblLoja->Caption(b.Tipo());
        });
}

// No store selected is not the same as all stores: Vales_Abrir refuses an empty vLojas.
void TfrmVales::BtnApagarLojaClick(TObject*)
{
    vLojas.clear();
    lblLoja->Caption("");
}

void TfrmVales::btnFiltroVend01Click(TObject*)
{
    // Leaving the search without OK keeps the previous selection and its captions.
    if (core::MostraModal(this, FrmBuscaVend01, false) != mrOk)
        return;
    vVendedores = FrmBuscaVend01->getSelCodigos();
    lblVendedor->Caption(FrmBuscaVend01->getTitulo());
    lblVendedorDetalhe->Caption(FrmBuscaVend01->getDetalheTitulo());
}

void TfrmVales::btnFiltroVend01ApagarClick(TObject*)
{
    vVendedores.clear();
    lblVendedor->Caption("Todos");
    lblVendedorDetalhe->Caption("");
}

void TfrmVales::btnIncluirClick(TObject*)
{
    std::string msg;
    // The day is checked against the server date before the panel opens, so nothing is typed on a
    // day that will be refused.
    if (!Vales_DiaPermitido(shell::vDataServidor, msg)) {
        core::Msg_InformacaoForm(this, msg, core::cCaixaPadrao);
        return;
    }
    Vales_Modo(0);
}

// Mode 0 starts a new advance with cleared fields; other values do nothing.
void TfrmVales::Vales_Modo(int pModo)
{
    if (pModo != 0)
        return;
    vVales_DbState = vdsInsert;
    lblTituloEntrada->Caption(std::string("Novo") + " vale");
    EdtData->Date(shell::vDataHoje);
    edtCodVendedor->Clear();
    edtNomeVend->Clear();
    EdtValor->Value(Currency());
    EdtObs->Clear();
    // Items and records run in parallel, so RecNo 3 selects item 2. If the session user is not in
    // the list, for example when it is restricted to one store, nothing is selected.
    DbUsuario->ItemIndex(cdsUsuario.Locate("CODIGO", TValor(shell::vCodUsr)) ? cdsUsuario.RecNo() - 1 : -1);
    EntradaHabilitar(true);
    NavegacaoHabilitar(false);
    CdsRece01DoVale.EmptyTable();
    vCdsRece01DoVale_SumVl_Devi = Currency();
    MostrarTotal();
    // There are three cases. Without instalments, btnGravar saves directly. With the instalment
    // area shown, btnGravar stays disabled until GerarParcelas has run. With instalments but the
    // "KWX" profile, the area is hidden and btnGravarComRece01 generates and saves in one click.
    const bool comParcelas = shell::vPar_FrmVales_GerarParcRece01;
    const bool areaParcelas = comParcelas && !estado::Empresa_Perfil("KWX");
    pnlParcelas->Visible(areaParcelas);
    BtnGerarParcelas->Visible(areaParcelas);
    DBGridRece01->Visible(false);
    btnGravarComRece01->Visible(comParcelas && !areaParcelas);
    btnGravar->Visible(!btnGravarComRece01->Visible());
    btnGravar->Enabled(!areaParcelas);
    pnlEntrada->Visible(true);
    if (EdtData->CanFocus())
        EdtData->SetFocus();
}

// Collects the panel into one value used by both the instalment validation and the save. The
// operator falls back to the session user when none is selected or the code cannot be read.
TValeEntrada TfrmVales::Vales_Entrada() const
{
    TValeEntrada e;
    e.Data = std::floor(EdtData->Date());
    e.Vendedor = Trim(edtCodVendedor->Text());
    e.Valor = EdtValor->Value();
    e.Obs = EdtObs->Text();
    const int i = DbUsuario->ItemIndex();
    // The item text begins with the code: from "12 - NAME" the part before " - " gives 12.
    e.Operador = i >= 0 ? StrToIntDef(Trim(DbUsuario->Items()[i].substr(0, DbUsuario->Items()[i].find(" - "))),
                                      shell::vCodUsr)
                        : shell::vCodUsr;
    e.CodUsuario = pCodUsuario;
    e.CodClie = vCodClie;
    e.TipoDoc = vTipoDoc;
    // The instalment the user is on stays current.
    auto& cds = const_cast<TClientDataSet&>(CdsRece01DoVale);
    // Walking the rows would disturb a row still being edited, so in that state the entry is
    // returned without instalments. Gravar posts the pending row before it calls this.
    if (cds.State() != dsBrowse)
        return e;
    const int atual = cds.RecNo();
    for (cds.First(); !cds.Eof(); cds.Next())
        e.Parcelas.push_back({cds.FieldByName("Data").AsDateTime(), cds.FieldByName("Dta_Venci").AsDateTime(),
                              cds.FieldByName("Vl_Devi").AsCurrency()});
    if (atual > 0)
        cds.RecNo(atual);
    return e;
}

// The code and name are copied out inside the callback, while the search form still exists. An
// empty code means nothing was picked, and the fields keep their contents.
void TfrmVales::btnPesquisaVend01Click(TObject*)
{
    std::string codigo, nome;
    core::Form_MostrarModalELiberar<cadastros::TfrmPesquisaDeVendedoresAtivos>(
        cadastros::frmPesquisaDeVendedoresAtivos, this, core::TModalComo::SobreChamador,
        [](cadastros::TfrmPesquisaDeVendedoresAtivos& p) {
            p.setTipoVend(shell::tpVendedor);
            p.setMostrarValeDisponivel(true);
            return true;
        },
        [&](cadastros::TfrmPesquisaDeVendedoresAtivos& p) {
            codigo = p.cdsPesquisaVendedores.FieldByName("Vendedor").AsString();
            nome = p.cdsPesquisaVendedores.FieldByName("NomeVend").AsString();
        });
    if (!codigo.empty()) {
        edtCodVendedor->Text(codigo);
        edtNomeVend->Text(nome);
    }
    if (edtCodVendedor->CanFocus())
        edtCodVendedor->SetFocus();
}

// Looks up the typed code when the field loses focus and fills in the name. It does nothing
// outside an entry or for a blank code, so cancelling does not raise the not-found message.
void TfrmVales::edtCodVendedorExit(TObject*)
{
    if (vVales_DbState != vdsInsert || Trim(edtCodVendedor->Text()).empty())
        return;
    // Codes are compared at full width: a typed 7 is searched as 0007.
    const std::string codigo = core::Str_ZerosAEsquerda(edtCodVendedor->Text(), 4);
    std::unique_ptr<TIBCQuery> q;
    core::Sql_QueryCriar(shell::DMMaster->IBServer, q);
    // Salespeople as the seller search lists them (kind null or "V"), so that a seller picked there is found here.
    core::TSqlParametros p{{"V", codigo}};
    // The condition receives the parameter list as well, so it has to be built before the query is
    // opened with p.
    const std::string tipo = cadastros::Vend01_CondicaoTipo(shell::tpVendedor, p);
    if (core::Sql_Abrir(*q, "select v.VENDEDOR, v.NOMEVEND from VEND01 v where (v.VENDEDOR = :V) and (v.SITUACAO = 'A')" +
                                tipo,
                        p) &&
        !q->Eof()) {
        edtCodVendedor->Text(q->FieldByName("VENDEDOR").AsString());
        edtNomeVend->Text(q->FieldByName("NOMEVEND").AsString());
        return;
    }
    // The old name is removed so it cannot stand beside a code that was not found, and focus
    // returns to the code for another try.
    edtNomeVend->Clear();
    core::Msg_InformacaoForm(this, "vendedor não encontrado !", core::cCaixaPadrao);
    if (edtCodVendedor->CanFocus())
        edtCodVendedor->SetFocus();
}

// Validates the entry and replaces earlier instalments with a single one for the full value. On
// refusal it shows the reason, focuses the field concerned and leaves the panel open for editing.
bool TfrmVales::GerarParcelas()
{
    TValeRecusa r;
    if (!Vales_ValidarGeracaoParcelas(shell::DMMaster->IBServer, Vales_Entrada(), vCodClie, vTipoDoc, r)) {
        core::Msg_InformacaoForm(this, r.Mensagem, core::cCaixaPadrao);
        Focar(r.Campo);
        return false;
    }
    CdsRece01DoVale.EmptyTable();
    vCdsRece01DoVale_SumVl_Devi = Currency();
    EntradaHabilitar(false);
    DBGridRece01->Visible(pnlParcelas->Visible());
    btnGravar->Enabled(true);
    btnGravarComRece01->Enabled(true);
    CdsRece01DoVale_Novo(EdtValor->Value());
    MostrarTotal();
    // With the instalment area hidden the grid cannot be used, so focus goes to the combined save
    // button.
    TWinControl* proximo = pnlParcelas->Visible() ? static_cast<TWinControl*>(DBGridRece01) : btnGravarComRece01;
    if (proximo->CanFocus())
        proximo->SetFocus();
    // If BeforePost rejected the instalment, the table is still in insert state and the result is
    // false, which stops btnGravarComRece01Click from saving.
    return CdsRece01DoVale.State() == dsBrowse;
}

// The defaults come from AfterInsert during Append; the value is set afterwards and passes through
// the BeforePost check.
void TfrmVales::CdsRece01DoVale_Novo(Currency pValor)
{
    CdsRece01DoVale.Append();
    CdsRece01DoVale.FieldByName("Vl_Devi").AsCurrency(pValor);
    try {
        CdsRece01DoVale.Post();
    } catch (const EAbort&) {
        // Left in the grid for correction.
    }
}

void TfrmVales::BtnGerarParcelasClick(TObject*)
{
    GerarParcelas();
}

void TfrmVales::BtnRece01ExcluirClick(TObject*)
{
    // A pending edit is cancelled before the deletion, so the stored value is the one subtracted.
    // A row of 100 being changed to 60 goes back to 100, and the total drops by 100.
    if (CdsRece01DoVale.State() != dsBrowse)
        CdsRece01DoVale.Cancel();
    if (!CdsRece01DoVale.IsEmpty())
        CdsRece01DoVale.Delete();
    MostrarTotal();
}

// Saves the advance with its instalments. A refusal keeps the panel open with the typed data; a
// save, an error or an outcome without a message goes back to the list.
void TfrmVales::Gravar()
{
    // An instalment still being edited is posted first, because Vales_Entrada leaves the rows out
    // otherwise. If it is rejected, the save stops and the row stays open for correction.
    if (CdsRece01DoVale.State() != dsBrowse) {
        try {
            CdsRece01DoVale.Post();
        } catch (const EAbort&) {
            return;
        }
    }
    int64_t codigo = 0;
    TValeRecusa r;
    DBGrid1->Modelo(nullptr);
    const bool gravou = Vales_Gravar(this, *TransVale, Vales_Entrada(), codigo, r);
    DBGrid1->Modelo(m_modeloLista.get());
    // Errors get the error dialog, and the refusal is then cleared, so the next test does not
    // treat them as a field to correct and the entry ends.
    if (r.Erro) {
        core::Msg_ErroForm(this, r.Mensagem, core::cCaixaPadrao);
        r = {};
    }
    if (!gravou && (!r.Mensagem.empty() || r.Campo != TValeCampo::Nenhum)) {
        if (!r.Mensagem.empty())
            core::Msg_InformacaoForm(this, r.Mensagem, core::cCaixaPadrao);
        // A refusal with a message but no field puts the focus on the value.
        Focar(r.Campo == TValeCampo::Nenhum ? TValeCampo::Valor : r.Campo);
        return;
    }
    Browse();
    // Without a store filter the reload would merely show its error message, so it is skipped.
    if (!vLojas.empty())
        Vales_Abrir();
    // Puts the cursor on the new advance. When the period, store or salesperson filter excludes
    // it, there is no such row to find.
    if (gravou)
        dstVales.Locate("COD_VALE", TValor(static_cast<long long>(codigo)));
}

void TfrmVales::btnGravarClick(TObject*)
{
    Gravar();
}

// One click does both steps; a refused validation or a rejected instalment stops before anything
// is saved.
void TfrmVales::btnGravarComRece01Click(TObject*)
{
    if (GerarParcelas())
        Gravar();
}

void TfrmVales::btnCancelarClick(TObject*)
{
    // The pending instalment is dropped before Browse empties the table.
    if (CdsRece01DoVale.State() != dsBrowse)
        CdsRece01DoVale.Cancel();
    Browse();
    if (DBGrid1->CanFocus())
        DBGrid1->SetFocus();
}

void TfrmVales::btnExcluirClick(TObject*)
{
    if (dstVales.IsEmpty()) {
        core::Msg_InformacaoForm(this, "Selecione um vale primeiro", core::cCaixaPadrao);
        return;
    }
    if (!core::Msg_Confirmacao(this, "Confirma exclusão do vale?", core::cCaixaMedia))
        return;
    std::string msg;
    bool erro = false;
    // erro separates a failure from a refusal, which decides the dialog; a refusal without text
    // shows nothing. In both cases the list is not read again.
    if (!Vales_Excluir(*TransVale, dstVales.FieldByName("COD_VALE").AsInteger(), msg, &erro)) {
        if (erro)
            core::Msg_ErroForm(this, msg, core::cCaixaPadrao);
        else if (!msg.empty())
            core::Msg_InformacaoForm(this, msg, core::cCaixaPadrao);
        if (DBGrid1->CanFocus())
            DBGrid1->SetFocus();
        return;
    }
    Vales_Abrir();
}

void TfrmVales::BtnImprimirReciboClick(TObject*)
{
    if (dstVales.IsEmpty()) {
        core::Msg_ErroForm(this, "É nescessário selecionar um vale para gerar Recibo!", core::cCaixaPadrao);
        return;
    }
    // The form is disabled while the receipt is produced, so a second click cannot start another
    // one. The catch enables it again before passing the exception on, otherwise the window would
    // stay locked.
    Enabled(false);
    try {
        if (ValesRecibo_UsaRelatorio())
            Vales_ReciboRelatorio();
        else
            Vales_ReciboTexto();
    } catch (...) {
        Enabled(true);
        throw;
    }
    Enabled(true);
}

// Reads the row the list is on, so the list must not be empty; BtnImprimirReciboClick checks this
// first.
TValeRecibo TfrmVales::ValeSelecionado()
{
    return {dstVales.FieldByName("VALOR").AsCurrency(), dstVales.FieldByName("DATA").AsDateTime(),
            dstVales.FieldByName("Nome").AsString()};
}

// City and company come from the station's own settings, not from the store of the advance. The
// text is set on the labels before the preview opens.
void TfrmVales::Vales_ReciboRelatorio()
{
    const size_t s = size_t(shell::Loja_Indice(shell::vCfg_LOJA));
    QRLblEmpresa->Caption(shell::vEmpresa);
    QRLblRecibo->Caption(
        ValesRecibo_TextoRelatorio(*Extenso1, ValeSelecionado(), shell::vLoja01_CIDADE[s], shell::vDataHoje));
    core::QuickRep_VisualizarModal(*QuickRep1);
}

void TfrmVales::Vales_ReciboTexto()
{
    ValesRecibo_Imprimir(this, *Extenso1, ValeSelecionado());
}

} // namespace financeiro
