// ufrmPesquisaDeVendedoresAtivos.cpp
#include "cadastros/ufrmPesquisaDeVendedoresAtivos.h"
#include "cadastros/Prod01Pesquisa.h"
#include "core/bibliotecaControles.h"
#include "core/bibliotecaDBGrid.h"
#include "core/bibliotecaData.h"
#include "core/bibliotecaForms.h"
#include "core/bibliotecaTeclas.h"
#include "core/uBibliotecaImagens.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/vcl/Teclas.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDMMaster.h"
#include "shell/uParametros.h"
#include "shell/uSessao.h"

namespace cadastros {

// Searches VEND01 for the active people of one kind and lets the user pick one from a grid. Both
// entries, AbrirVend01 by code and the search button by name, build a statement with
// PesquisaDeVendedoresAtivos_Sql and hand it to Listar, which copies the rows into the in-memory
// table cdsPesquisaVendedores and then adds the advance when it was asked for. The kind and the
// advance option steer the statement, the caption and the visible columns, so they must be set
// before searching or showing. FormCreate and FormClose put both back to their defaults, so a
// reused form needs them set again.
TfrmPesquisaDeVendedoresAtivos* frmPesquisaDeVendedoresAtivos = nullptr;

namespace {

// Starting width only; AjustarColunaNome resizes the column each time the form is shown.
constexpr int cLarguraNome = 297;

} // namespace

// The fragment needs a "where" before it, and TIPOVEND enters pParametros only for kinds other
// than tpVendedor.
std::string Vend01_CondicaoTipo(shell::TVend01TipoVend pTipo, core::TSqlParametros& pParametros)
{
    // The null test is spelled out because in SQL a comparison with null is not true, so "=" alone
    // would drop the rows without a type.
    if (pTipo == shell::tpVendedor)
        return "  and ( (v.TipoVend is null) or (v.TipoVend='V') )\r\n";
    pParametros.push_back({"TIPOVEND", TValor(shell::TDmMasterCadGerais::Vend01TipoVendToStr(pTipo))});
    return "  and (v.TipoVend=:TIPOVEND)\r\n";
}

// Text and pParametros grow together: each condition with a marker adds its value in the same
// step, so the two must be used as a pair. The result ends with its "order by", so no condition
// can be appended afterwards.
std::string PesquisaDeVendedoresAtivos_Sql(shell::TVend01TipoVend pTipo, bool pPorCodigo,
                                           const std::string& pVendedor, const std::string& pNome,
                                           core::TSqlParametros& pParametros)
{
    std::string sql = "select v.VENDEDOR, v.NOMEVEND, v.CpfVend, v.COMISSAOVE \r\nfrom VEND01 v\r\n"
                      "where v.SITUACAO='A' \r\n" +
                      Vend01_CondicaoTipo(pTipo, pParametros);
    // The store limit concerns tpVendedor alone; the other kinds are listed from all stores
    // whatever the flag says.
    if (pTipo == shell::tpVendedor && !shell::vPar_VendedorTrabQualquerFilial) {
        pParametros.push_back({"LOJAVEND", TValor(shell::vCfg_LOJA)});
        sql += "  and (v.LOJAVEND=:LOJAVEND)\r\n";
    }
    // An empty code adds no condition and lists everyone of the kind. pNome is ignored on this
    // path.
    if (pPorCodigo) {
        if (!pVendedor.empty())
            sql += "  and (" + Sql_IgualTexto("v.Vendedor", "VENDEDOR", pVendedor, pParametros) + ")\r\n";
        return sql + "order by v.NomeVend, v.Vendedor";
    }
    // Both sides are put in upper case so that case does not matter, and the "%" goes only after
    // the text: "ana" finds "ANA MARIA" but not "MARIANA". An empty name leaves the condition out.
    if (!pNome.empty())
        sql += "  and (" + Sql_LikeCondicao("Upper(v.NOMEVEND)", "NOME", UpperCase(pNome), "", "%", pParametros) +
               ")\r\n";
    return sql + "order by v.NOMEVEND";
}

std::string PesquisaDeVendedoresAtivos_Titulo(shell::TVend01TipoVend pTipo)
{
    // The default covers tpVendedor and any kind without a caption of its own.
    switch (pTipo) {
    case shell::tpInstrutor:
        return "Pesquisa de Instrutor";
    case shell::tpResponsavelTecnico:
        return "Pesquisa de responsável técnico";
    default:
        return "Pesquisa de vendedores";
    }
}

TfrmPesquisaDeVendedoresAtivos::TfrmPesquisaDeVendedoresAtivos(TComponent* AOwner)
    : TPesquisa(AOwner, {.Nome = "frmPesquisaDeVendedoresAtivos",
                         .Titulo = "Pesquisa de vendedores",
                         .Largura = 490,
                         .Altura = 437,
                         .AlturaPesquisa = 44,
                         .LarguraTexto = 290,
                         .NomeTexto = "edProcura",
                         .Pesquisar = "&Pesquisar",
                         .Colunas = {{"Vendedor", "Código", 50},
                                     {"NomeVend", "Nome", cLarguraNome},
                                     {"ValeDisponivel", "Vales disponível", 102}},
                         .Faixa = true,
                         .Navegador = true})
{
    KeyPreview(true);
    QPesquisaVendedores_old.Name("QPesquisaVendedores_old");
    cdsPesquisaVendedores.Name("cdsPesquisaVendedores");
    // The first four fields must keep the names Listar copies from the query. ValeDisponivel has
    // no counterpart there and stays without a value until PreencherValeDisponivel writes it.
    cdsPesquisaVendedores.CriarComCampos({{"Vendedor", ftString, 4},
                                          {"NomeVend", ftString, 35},
                                          {"CpfVend", ftString, 14},
                                          {"ComissaoVe", ftFloat},
                                          {"ValeDisponivel", ftCurrency}});
    cdsPesquisaVendedores.FieldByName("ValeDisponivel").DisplayLabel("Vales disponível");
    cdsPesquisaVendedores.FieldByName("ValeDisponivel").DisplayFormat(",0.00");

    lblProcura = core::Controle_NaTela<TLabel>(pnlPesquisa, 6, 14, 80, 16);
    lblProcura->Caption("Procurar por:");
    edProcura->SetBounds(88, 10, 290, 24);
    BtnPesquisar->Name("BtnPesquisar");
    BtnPesquisar->SetBounds(388, 6, 96, 31);

    OnCreate = [this](TObject* s) { FormCreate(s); };
    OnShow = [this](TObject* s) { FormShow(s); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
    OnKeyPress = [this](TObject* s, Char& k) { FormKeyPress(s, k); };
    // The search hook of the base class leads to the same handler that Enter calls in
    // FormKeyPress, so both ways of searching behave alike.
    AoPesquisar = [this] { BtnPesquisarClick(BtnPesquisar); };
    btnClose->OnClick = [this](TObject*) { ModalResult(mrCancel); };
    // The grid takes its own keys (Enter chooses); elsewhere the form's key handling applies.
    DBGrid1->OnEnter = [this](TObject*) { KeyPreview(false); };
    DBGrid1->OnExit = [this](TObject*) { KeyPreview(true); };
}

TfrmPesquisaDeVendedoresAtivos::~TfrmPesquisaDeVendedoresAtivos()
{
    // Only the instance the global points to clears it; destroying another instance leaves the
    // pointer as it is.
    if (frmPesquisaDeVendedoresAtivos == this)
        frmPesquisaDeVendedoresAtivos = nullptr;
}

void TfrmPesquisaDeVendedoresAtivos::FormCreate(TObject*)
{
    vTipoVend = shell::tpVendedor;
    vMostrarValeDisponivel = false;
}

// No search runs here: rows loaded by AbrirVend01 while the form was hidden are shown as they are.
void TfrmPesquisaDeVendedoresAtivos::FormShow(TObject*)
{
    AplicarMoldura();
    Caption(PesquisaDeVendedoresAtivos_Titulo(vTipoVend));
    lblPnlCaption->Caption(Caption());
    // Column visibility is settled before AjustarColunaNome, which measures the grid as it stands
    // at that moment.
    core::DBGrid_MostraColuna(DBGrid1, "ValeDisponivel", vMostrarValeDisponivel);
    AjustarColunaNome();
    FecharAviso();
    // With rows ready the grid gets the focus, so Enter can choose at once; otherwise the user
    // starts by typing.
    if (!cdsPesquisaVendedores.IsEmpty() && DBGrid1->CanFocus())
        DBGrid1->SetFocus();
    else
        FocarTexto();
}

// The kind and the advance option last for one showing, so the next caller does not inherit them.
void TfrmPesquisaDeVendedoresAtivos::FormClose(TObject*, TCloseAction&)
{
    vTipoVend = shell::tpVendedor;
    vMostrarValeDisponivel = false;
}

void TfrmPesquisaDeVendedoresAtivos::AjustarColunaNome()
{
    // The name column takes what the other columns leave, in steps of 10 pixels (1 near the end); it stops where it
    // cannot shrink any more.
    const int alvo = DBGrid1->Width();
    // Grid width 480 and columns adding up to 400 leave 480 - 440 = 40: three steps of 10 bring it
    // to 10, then ten steps of 1 reach 0. The pass limit ends the loop even if the measured width
    // does not follow the changes.
    for (int volta = 0; volta < 2000; ++volta) {
        const int falta = alvo - (core::DBGrid_LarguraColunas(DBGrid1) + 40);
        if (falta == 0)
            break;
        const int atual = core::DBGrid_LarguraColuna(DBGrid1, "NomeVend");
        const int passo = std::abs(falta) <= 10 ? 1 : 10;
        const int nova = atual + (falta > 0 ? passo : -passo);
        if (nova < 1)
            break;
        core::DBGrid_DefineLarguraColuna(DBGrid1, "NomeVend", nova);
    }
}

// Runs while KeyPreview is on, that is, with the focus outside the grid. Escape and Enter are
// replaced by the null key so the focused control does not handle them too; other keys pass
// through unchanged and just dismiss the notice.
void TfrmPesquisaDeVendedoresAtivos::FormKeyPress(TObject*, Char& Key)
{
    if (Key == VK_ESCAPE) {
        Key = core::TECLA_NULA;
        ModalResult(mrCancel);
        return;
    }
    if (Key == core::TECLA_ENTER && edProcura->Focused()) {
        Key = core::TECLA_NULA;
        BtnPesquisarClick(BtnPesquisar);
        return;
    }
    FecharAviso();
}

bool TfrmPesquisaDeVendedoresAtivos::Listar(const std::string& pSql, const core::TSqlParametros& pParametros)
{
    // Emptied before opening, so a statement that fails leaves an empty list and a false result
    // instead of the previous rows.
    cdsPesquisaVendedores.EmptyTable();
    // The connection is bound on first use and kept for later searches.
    if (!QPesquisaVendedores_old.Connection() && shell::DMMaster)
        QPesquisaVendedores_old.Connection(&shell::DMMaster->IBServer);
    Lista.Preencher([&](TDataSet&) {
        if (core::Sql_Abrir(QPesquisaVendedores_old, pSql, pParametros, true)) {
            for (QPesquisaVendedores_old.First(); !QPesquisaVendedores_old.Eof(); QPesquisaVendedores_old.Next()) {
                cdsPesquisaVendedores.Append();
                for (const char* campo : {"Vendedor", "NomeVend", "CpfVend", "ComissaoVe"})
                    cdsPesquisaVendedores.FieldByName(campo).Value(QPesquisaVendedores_old.FieldByName(campo).Value());
                cdsPesquisaVendedores.Post();
            }
            QPesquisaVendedores_old.Close();
        }
        // Needs the rows already posted, and its walk leaves the cursor at the end, hence the
        // First that follows.
        PreencherValeDisponivel();
        cdsPesquisaVendedores.First();
    });
    const bool achou = !cdsPesquisaVendedores.IsEmpty();
    // Focus moves only on a visible form; AbrirVend01 may fill the list before the form is shown.
    if (Visible()) {
        if (achou)
            FocarGrade();
        else
            FocarTexto();
    }
    return achou;
}

// Leaves early, with the column unfilled, when the advance was not asked for, there is no data
// module or the list is empty.
void TfrmPesquisaDeVendedoresAtivos::PreencherValeDisponivel()
{
    if (!vMostrarValeDisponivel || !shell::DMMaster || cdsPesquisaVendedores.IsEmpty())
        return;
    // With the flag on, the limit date is one month after vDataHoje: 10 March gives 10 April.
    const TDateTime vencimento =
        shell::vPar_FrmVales_GerarParcRece01 ? core::Data_SomarMeses(1, shell::vDataHoje) : shell::vDataHoje;
    const std::string loja = shell::vPar_VendedorTrabQualquerFilial ? "" : shell::vCfg_LOJA;
    // The outcome is read from cdsValesLimiteTotal, which belongs to the shared data module, so it
    // is used right after the call.
    shell::DMMaster->ValesLimite(this, "", false, vencimento, loja);
    TVirtualTable& limites = shell::DMMaster->cdsValesLimiteTotal;
    if (!limites.Active())
        return;
    for (cdsPesquisaVendedores.First(); !cdsPesquisaVendedores.Eof(); cdsPesquisaVendedores.Next()) {
        // A seller without a row in the limits keeps ValeDisponivel without a value, not zero.
        if (!limites.Locate("Vendedor", cdsPesquisaVendedores.FieldByName("Vendedor").Value()))
            continue;
        cdsPesquisaVendedores.Edit();
        cdsPesquisaVendedores.FieldByName("ValeDisponivel").Value(limites.FieldByName("ValeDisponivel").Value());
        cdsPesquisaVendedores.Post();
    }
}

// Searches by the typed name; empty text lists everyone of the kind. Listou is called only when
// the list came out empty.
void TfrmPesquisaDeVendedoresAtivos::BtnPesquisarClick(TObject*)
{
    FecharAviso();
    core::TSqlParametros p;
    const std::string sql = PesquisaDeVendedoresAtivos_Sql(vTipoVend, false, "", edProcura->Text(), p);
    if (!Listar(sql, p))
        Listou(true, Visible());
}

bool TfrmPesquisaDeVendedoresAtivos::AbrirVend01(const std::string& pVendedor)
{
    core::TSqlParametros p;
    // Listar takes p by reference, so it sees the parameters that building the statement adds,
    // whichever argument is evaluated first.
    return Listar(PesquisaDeVendedoresAtivos_Sql(vTipoVend, true, pVendedor, "", p), p);
}

} // namespace cadastros
