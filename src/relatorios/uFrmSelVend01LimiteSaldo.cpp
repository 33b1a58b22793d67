// uFrmSelVend01LimiteSaldo.cpp
#include "relatorios/uFrmSelVend01LimiteSaldo.h"
#include "cadastros/uBuscaEmpresa.h"
#include "core/biblioteca.h"
#include "core/bibliotecaControles.h"
#include "core/bibliotecaDBGrid.h"
#include "core/bibliotecaForms.h"
#include "core/bibliotecaLayout.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaMoldura.h"
#include "core/uBibliotecaImagens.h"
#include "plataforma/dados/grade.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/vcl/Teclas.h"
#include "shell/uAcessoModulo.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDMMaster.h"
#include "shell/uSessao.h"

namespace relatorios {

TFrmSelVend01LimiteSaldo* FrmSelVend01LimiteSaldo = nullptr;

namespace {

const char* const kLimiteSaldoSemDados = "Não existe informações suficientes para gerar essa impressão!";

// The grid's columns: field, title, width.
struct TLimiteSaldoColuna {
    const char *campo, *titulo;
    int largura;
};
const TLimiteSaldoColuna kLimiteSaldoColunas[] = {
    {"LojaVend", "Loja", 35},
    {"Vendedor", "Código", 50},
    {"NomeVend", "Nome do Vendedor", 220},
    {"AdiantLimite", "Limite", 85},
    {"AdiantMes", "Valor mês", 85},
    {"AdiantMesDisponivel", "Valor disponível", 105},
    {"RetirMercLimite", "Limite", 85},
    {"RetirMerc", "Valor", 85},
    {"RetirMercDisponivel", "Valor disponível", 105},
};

// A legend panel over its group's three columns.
TPanel* LimiteSaldoLegenda(TWinControl* pai, const char* nome, const char* legenda, int esquerda, TColor cor)
{
    auto* p = core::Controle_Nomeado<TPanel>(pai, nome, esquerda, 4, 274, 22);
    p->Caption(legenda);
    p->Color(cor);
    return p;
}

} // namespace

TFrmSelVend01LimiteSaldo::TFrmSelVend01LimiteSaldo(TComponent* AOwner) : TForm(AOwner), Dados(nullptr)
{
    Name("FrmSelVend01LimiteSaldo");
    Caption("Limites/Saldos de Vendedores");
    Position(poScreenCenter);
    ClientWidth(900);
    ClientHeight(480);

    PageControl1 = core::Controle_Nomeado<TPageControl>(this, "PageControl1", 0, 0, 900, 480);
    PageControl1->Align(alClient);
    tsFiltro = new TTabSheet(PageControl1);
    tsFiltro->Name("tsFiltro");
    tsFiltro->Caption("Filtro");
    tsFiltro->PageControl(PageControl1);
    tsGrid = new TTabSheet(PageControl1);
    tsGrid->Name("tsGrid");
    tsGrid->Caption("Grid");
    tsGrid->PageControl(PageControl1);
    // The pages change by the buttons only.
    tsFiltro->TabVisible(false);
    tsGrid->TabVisible(false);

    // The filter page: the store row above OK and Cancelar.
    pnlFiltro = core::Controle_Nomeado<TPanel>(tsFiltro, "pnlFiltro", 0, 0, 420, 90);
    pnlFiltro->Caption("");
    btn_FiltroLoja = core::Controle_Botao(pnlFiltro, "btn_FiltroLoja", "&LOJA", 10, 8, 100);
    LblLoja = core::Controle_RotuloNomeado(pnlFiltro, "LblLoja", "", 116, 14, 250);
    lbllojas = core::Controle_RotuloNomeado(pnlFiltro, "lbllojas", "", 116, 14, 10);
    lbllojas->Visible(false);
    btn_FiltroLojaApagar = core::Controle_Botao(pnlFiltro, "btn_FiltroLojaApagar", "X", 376, 8, 30);
    btn_FiltroLojaApagar->Hint("Limpa Filtro");
    btn_FiltroLojaApagar->ShowHint(true);
    pnlBotoes = core::Controle_Nomeado<TPanel>(pnlFiltro, "pnlBotoes", 0, 50, 420, 40);
    pnlBotoes->Caption("");
    btnOK = core::Controle_Botao(pnlBotoes, "btnOK", "&OK", 216, 6, 96);
    btnOK->Default(true);
    btnCancelar = core::Controle_Botao(pnlBotoes, "btnCancelar", "&Cancelar", 318, 6, 96);
    btnCancelar->Cancel(true);

    // The grid page: the legend above the grid, the buttons below it.
    pnlLegenda = core::Controle_Nomeado<TPanel>(tsGrid, "pnlLegenda", 0, 0, 900, 30);
    pnlLegenda->Caption("");
    pnlLegenda->Align(alTop);
    pnlAdiantamento = LimiteSaldoLegenda(pnlLegenda, "pnlAdiantamento", "Adiantamento", 308, kVend01CorAdiantamento);
    pnlRetiradas =
        LimiteSaldoLegenda(pnlLegenda, "pnlRetiradas", "Retiradas de Mercadorias", 583, kVend01CorRetiradas);
    pnlBotoesGrid = core::Controle_Nomeado<TPanel>(tsGrid, "pnlBotoesGrid", 0, 440, 900, 40);
    pnlBotoesGrid->Caption("");
    pnlBotoesGrid->Align(alBottom);
    BtnExportarExcel = core::Controle_Botao(pnlBotoesGrid, "BtnExportarExcel", "&Exportar p/ Excel", 0, 6, 140);
    btnCancelarGrid = core::Controle_Botao(pnlBotoesGrid, "btnCancelarGrid", "&Voltar", 0, 6, 96);
    btnCancelarGrid->Cancel(true);
    DBGrid4 = core::Controle_Nomeado<TDBGrid>(tsGrid, "DBGrid4", 0, 30, 900, 410);
    DBGrid4->Align(alClient);
    DBGrid4->ReadOnly(true);
    DBGrid4->Options(DBGrid4->Options() & ~dgEditing);
    for (const TLimiteSaldoColuna& c : kLimiteSaldoColunas)
        core::DBGrid_AdicionaColuna(DBGrid4, c.campo, c.titulo, c.largura, true);
    vModelo = std::make_unique<TDataSetModel>(&Dados.cdsVend01LimiteDisponivel);
    DBGrid4->Modelo(vModelo.get());
    DBGrid4->AoMudarLinha = [m = vModelo.get()](int linha) { m->IrParaLinha(linha); };
    core::FormataTituloGrid(DBGrid4);
    core::Panel_BevelOuter({pnlFiltro, pnlBotoes, pnlLegenda, pnlBotoesGrid}, bvNone);
    if (core::BibliotecaImagens) {
        core::BibliotecaImagens->ImageDinamicoIconeTBitBtn(BtnExportarExcel, core::TDovrNameImagem::EXCEL);
        core::BibliotecaImagens->ImageDinamicoIconeTBitBtn(btnCancelarGrid, core::TDovrNameImagem::REL_CANCELAR);
    }

    OnShow = [this](TObject* s) { FormShow(s); };
    btnOK->OnClick = [this](TObject* s) { btnOKClick(s); };
    btnCancelar->OnClick = [this](TObject* s) { btnCancelarClick(s); };
    btn_FiltroLoja->OnClick = [this](TObject* s) { btn_FiltroLojaClick(s); };
    btn_FiltroLojaApagar->OnClick = [this](TObject* s) { btn_FiltroLojaApagarClick(s); };
    btnCancelarGrid->OnClick = [this](TObject* s) { btnCancelarGridClick(s); };
    BtnExportarExcel->OnClick = [this](TObject* s) { BtnExportarExcelClick(s); };
    DBGrid4->OnDrawColumnCell = [this](TObject* s, const TRect& r, int col, TColumn* c, TGridDrawState st) {
        DBGrid4DrawColumnCell(s, r, col, c, st);
    };
    DBGrid4->OnTitleClick = [this](TColumn* c) { DBGrid4TitleClick(c); };
    DBGrid4->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { DBGrid4KeyDown(s, k, sh); };
    FormCreate(this);
}

TFrmSelVend01LimiteSaldo::~TFrmSelVend01LimiteSaldo()
{
    DBGrid4->Modelo(nullptr);
    if (FrmSelVend01LimiteSaldo == this)
        FrmSelVend01LimiteSaldo = nullptr;
}

void TFrmSelVend01LimiteSaldo::FormCreate(TObject*)
{
    // The designed size is the grid page's; the filter page takes its panel and the frame around it.
    vGridLargura = Width();
    vGridAltura = Height();
    vFiltroLargura = pnlFiltro->Width() + 8;
    vFiltroAltura = pnlFiltro->Height() + 27;
    MostrarPagina(tsFiltro);
}

void TFrmSelVend01LimiteSaldo::FormShow(TObject*)
{
    // A user kept to the station's store sees it fixed.
    if (shell::Acesso_Modulo("ResumodoDiaPorOperador")) {
        const std::string loja = Trim(shell::vCfg_LOJA);
        vLojas = {loja};
        LblLoja->Caption("Loja " + loja);
        lbllojas->Caption("LOJA = '" + loja + "'");
        btn_FiltroLoja->Enabled(false);
        btn_FiltroLojaApagar->Enabled(false);
    }
    MostrarPagina(tsFiltro);
}

void TFrmSelVend01LimiteSaldo::MostrarPagina(TTabSheet* pPagina)
{
    PageControl1->ActivePage(pPagina);
    const bool grade = pPagina == tsGrid;
    Width(grade ? vGridLargura : vFiltroLargura);
    Height(grade ? vGridAltura : vFiltroAltura);
    btnCancelarGrid->Left(pnlBotoesGrid->Width() - btnCancelarGrid->Width() - 8);
    BtnExportarExcel->Left(btnCancelarGrid->Left() - BtnExportarExcel->Width() - 8);
    if (Visible())
        core::CentralizaFormNaTela(this);
    TWinControl* foco = grade ? static_cast<TWinControl*>(DBGrid4) : btnOK;
    if (foco->CanFocus())
        foco->SetFocus();
}

void TFrmSelVend01LimiteSaldo::btnOKClick(TObject*)
{
    bool achou = false;
    {
        // The grid leaves the table while it fills, and follows it again with its new rows.
        const core::TCursorEspera espera;
        vModelo->DataSet(nullptr);
        struct LimiteSaldoReligar {
            TFrmSelVend01LimiteSaldo& f;
            ~LimiteSaldoReligar() { f.vModelo->DataSet(&f.Dados.cdsVend01LimiteDisponivel); }
        } religar{*this};
        achou = shell::DMMaster && Dados.Gerar(shell::DMMaster->IBServer, vLojas, shell::vDataHoje);
    }
    if (achou) {
        MostrarPagina(tsGrid);
        return;
    }
    core::Msg_InformacaoForm(this, kLimiteSaldoSemDados, core::cCaixaPadrao);
    if (btnOK->CanFocus())
        btnOK->SetFocus();
}

void TFrmSelVend01LimiteSaldo::btnCancelarClick(TObject*)
{
    Close();
}

void TFrmSelVend01LimiteSaldo::btn_FiltroLojaApagarClick(TObject*)
{
    vLojas.clear();
    LblLoja->Caption("");
    lbllojas->Caption("");
}

void TFrmSelVend01LimiteSaldo::btn_FiltroLojaClick(TObject*)
{
    // Only a confirmed choice replaces the filter.
    cadastros::TLoja01Selecao s;
    if (cadastros::BuscaEmpresa_Escolher(this, s)) {
        btn_FiltroLojaApagarClick(nullptr);
        vLojas = s.Codigos;
        lbllojas->Caption(s.Selecao);
        LblLoja->Caption(s.Tipo);
    }
    if (btn_FiltroLoja->CanFocus())
        btn_FiltroLoja->SetFocus();
}

void TFrmSelVend01LimiteSaldo::btnCancelarGridClick(TObject*)
{
    MostrarPagina(tsFiltro);
}

void TFrmSelVend01LimiteSaldo::BtnExportarExcelClick(TObject*)
{
    vModelo->DataSet(nullptr);
    struct LimiteSaldoReligar {
        TFrmSelVend01LimiteSaldo& f;
        ~LimiteSaldoReligar() { f.vModelo->DataSet(&f.Dados.cdsVend01LimiteDisponivel); }
    } religar{*this};
    const core::TControlesDesligados desligados{BtnExportarExcel, btnCancelarGrid};
    Dados.ExportarExcel(Caption(), vLojas.empty() ? std::string() : LblLoja->Caption());
}

void TFrmSelVend01LimiteSaldo::DBGrid4DrawColumnCell(TObject*, const TRect& Rect, int DataCol, TColumn* Column,
                                                     TGridDrawState State)
{
    TColor cor = clWindow;
    if (Column && Vend01LimiteSaldo_CorDaColuna(Column->FieldName(), cor))
        core::DBGrid_PintaCelula(DBGrid4, Rect, DataCol, Column, State, true, cor, clBlack);
}

void TFrmSelVend01LimiteSaldo::DBGrid4TitleClick(TColumn* Column)
{
    core::DBGrid_OrdenaPelaColuna(DBGrid4, Column);
}

void TFrmSelVend01LimiteSaldo::DBGrid4KeyDown(TObject*, Word& Key, TShiftState Shift)
{
    // No row of the list is ever deleted.
    if (Key == VK_DELETE && Shift.Contains(ssCtrl))
        Key = 0;
}

} // namespace relatorios
