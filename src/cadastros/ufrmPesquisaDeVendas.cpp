// ufrmPesquisaDeVendas.cpp
#include "cadastros/ufrmPesquisaDeVendas.h"
#include "cadastros/Prod01Pesquisa.h"
#include "cadastros/uDMMasterClie01.h"
#include "core/biblioteca.h"
#include "core/bibliotecaControles.h"
#include "core/bibliotecaDBGrid.h"
#include "core/bibliotecaData.h"
#include "core/bibliotecaExcel.h"
#include "core/bibliotecaForms.h"
#include "core/bibliotecaLayout.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaTeclas.h"
#include "core/bibliotecaTexto.h"
#include "core/uBibliotecaImagens.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/vcl/GridsSelecao.h"
#include "plataforma/vcl/Teclas.h"
#include "shell/uAcessoModulo.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDMMaster.h"
#include "shell/uDmPedido.h"
#include "shell/uEmpresaPerfil.h"
#include "shell/uSessao.h"
#include <algorithm>
#include <cctype>

namespace cadastros {

// Builds, runs and shows a search over order headers. The dialog's controls and the options set by
// the caller are gathered into one filter, which is checked, turned into an SQL statement with
// parameters, run, and copied row by row into the in-memory table behind the grid. The free
// functions need no form, so a search can be built and run without the dialog, while the form's
// methods add dates, store choice, focus and messages. Callers set their options before showing
// the form, and closing it clears some of them. Its chosen rows are read from the in-memory table
// after it closes.
TfrmPesquisaDeVendas* frmPesquisaDeVendas = nullptr;

namespace {

// The trailing (1=1) lets each later condition be appended with a plain "and". The inner joins
// drop an order whose customer or seller row is missing. The test on n.Motivo stands in the left
// join, so an order whose note has a Motivo still shows, only without that note's number and
// model. NF prefers the order's own number over the note's, and HORA is filled from the column
// cpf.
const char* const cSqlBasePesquisaVendas =
    "select p.Pedido, p.Data, p.cpf as hora, p.codforn, c.nome, p.loja, p.numnota,\r\n"
    "  case when (coalesce(p.NF, '') <> '') then p.NF\r\n"
    "       when (coalesce(n.Numero, '') <> '') then n.Numero\r\n"
    "       else '' end as NF,\r\n"
    "  n.Modelo, p.PedidoImp, p.vendedor, v.NomeVend as lkVend01Nome, p.pcomissao, p.vl_fatu, p.tipo, p.obsp1,\r\n"
    "  p.Obsp3, p.Condicao, p.Tpg,\r\n"
    "  coalesce(p.bruto,    0) as Bruto,\r\n"
    // The freight is counted in the discount column, as the other order screens show it.
    "  (coalesce(p.desconto, 0) + coalesce(p.Frete, 0)) as Desconto,\r\n"
    "  coalesce(p.Frete     , 0) as Frete\r\n"
    "from pedi01 p\r\n"
    "left join Nota01 n on (n.Pedido =p.Pedido ) and (n.Motivo is null)\r\n"
    "inner join clie01 c on p.codforn = c.codclie\r\n"
    "inner join Vend01 v on v.Vendedor = p.Vendedor\r\n"
    " WHERE  (1=1)\r\n";

// A grouped sale shows in place of the sales it groups: those carry its number in PedidoOrigem.
const char* const cVendaSemGrupo = "((p.tipo = '1') and (coalesce(p.PedidoOrigem, '') = ''))";

// Turns the screen kind into the condition on order type. The first four kinds are fixed. The sale
// screen and the final fallback also depend on Pedi01TipoH: when set, type H rows are added and
// sales that carry a PedidoOrigem are left out, so the same sale is not listed twice.
std::string TiposDaTela(const TPesquisaDeVendasFiltro& f)
{
    const std::string& t = f.TipoTela;
    if (t == shell::TipoTela_Encomenda)
        return "   and (p.tipo = 'B') and (p.CodAces <> 'L')\r\n";
    if (t == shell::TipoTela_LocacaoReserva)
        return "   and (p.tipo = 'B') and (p.CodAces = 'L')\r\n";
    if (t == shell::TipoTela_LocacaoLocacao)
        return "   and (p.tipo = '1') and (p.CodAces = 'L')\r\n";
    if (t == shell::TipoTela_Troca)
        return "   and (p.tipo = '5')\r\n";
    const std::string venda = f.Pedi01TipoH ? std::string(cVendaSemGrupo) : std::string("(p.tipo = '1')");
    const std::string grupo = f.Pedi01TipoH ? " or (p.tipo = 'H')" : "";
    if (t == shell::TipoTela_Venda)
        return "   and (" + venda + grupo + ")\r\n";
    // Any screen kind not matched above lands here and lists sales together with type 5, the type
    // the exchange screen lists alone.
    return "   and (" + venda + " or (p.tipo = '5')" + grupo + ")\r\n";
}

// Orders marked read stay hidden from users without the right; a cancellation search hides them only among
// counter orders, any other search everywhere but among rental reservations.
bool OcultaLidas(const TPesquisaDeVendasFiltro& f)
{
    if (f.VerLidas)
        return false;
    if (f.VendaExcluirUsar)
        return f.TipoTela == shell::TipoTela_Encomenda;
    return f.TipoTela != shell::TipoTela_LocacaoReserva;
}

// The limit of 18 digits keeps std::stoll in range, since a 64-bit integer holds every 18-digit
// number but not every 19-digit one. The unsigned char parameter matters because isdigit is
// undefined for negative values, which accented letters can give as plain char.
bool SoDigitosPesquisaVendas(const std::string& s)
{
    return !s.empty() && s.size() <= 18 &&
           std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c); });
}

} // namespace

std::string PesquisaDeVendas_Validar(const TPesquisaDeVendasFiltro& f)
{
    // An order search returns before the dates are compared, so dates left at 0 by Filtro do not
    // block it. A text of blanks counts as empty.
    if (f.Chave == pvPedido) {
        if (Trim(f.Texto).empty())
            return "É necessário preencher o pedido!";
        return {};
    }
    // Only whole days are compared: 10.75 to 10.25 is the same day and passes, 11.0 to 10.9 is
    // refused.
    if (std::trunc(f.DataIni) > std::trunc(f.DataFim))
        return "Data inicial maior que data final";
    return {};
}

// Appends conditions in step with the parameters they name, so a name in the text and its entry in
// p must change together. It does not check the filter: callers run PesquisaDeVendas_Validar
// first, because an empty order text adds no condition on the number here.
std::string PesquisaDeVendas_Sql(const TPesquisaDeVendasFiltro& f, core::TSqlParametros& p)
{
    std::string sql = cSqlBasePesquisaVendas;
    sql += TiposDaTela(f);
    // An order counts as imported when a row of one of the listed types names it in PedidoOrigem.
    // A type B or type H row that names it does not hide it.
    if (f.OcultarPedImp)
        sql += "   and not exists(select po.pedido from pedi01 po where (po.Tipo in ('1','2','3', '5', '6', '7')) "
               "and (po.PedidoOrigem=p.pedido) )\r\n";
    if (!f.OcultarPedido.empty())
    {
        p.push_back({"OCULTAR", TValor(f.OcultarPedido)});
        sql += "   and (p.Pedido <> " + Clie01_ParametroTexto("OCULTAR", f.OcultarPedido) + ")\r\n";
    }
    if (!f.Loja.empty())
        sql += "   and (" + Sql_IgualTexto("p.loja", "LOJA", f.Loja, p) + ")\r\n";
    const std::string& texto = f.Texto;
    // The period limits customer searches, and order searches whose text contains "%". A plain
    // order number or a ticket number is looked for across all dates.
    const bool periodo = f.Chave == pvCliente || (f.Chave == pvPedido && texto.find('%') != std::string::npos);
    if (periodo) {
        sql += "   and (p.data between :DATAINI and :DATAFIM)\r\n";
        p.push_back({"DATAINI", TValor::Data(std::trunc(f.DataIni))});
        p.push_back({"DATAFIM", TValor::Data(std::trunc(f.DataFim))});
    }
    switch (f.Chave) {
    case pvCliente:
        sql += "   and (" + Sql_LikeCondicao("c.nome", "NOME", texto, "", "%", p) + ")\r\n";
        break;
    case pvCupomFiscal:
        {
            // The ticket number is kept in six digits; a text that is no number is looked for as typed.
            const std::string t = Trim(texto);
            // Leading zeros are normalised by going through a number: "123" and "0000123" both
            // become "000123".
            const std::string numero = SoDigitosPesquisaVendas(t) ? core::Str_ZerosAEsquerda(std::to_string(std::stoll(t)), 6) : t;
            sql += "   and (" + Sql_IgualTexto("p.numnota", "NUMNOTA", numero, p) + ")\r\n";
        }
        break;
    case pvPedido:
        {
            // Ten characters fill the PEDIDO field, so the text is taken as a whole number and
            // compared for equality. One to nine characters are looked for anywhere in the number,
            // so "1234" is passed with "%" on both sides.
            const int n = core::TextoTamanho(texto);
            if (n == 10)
                sql += "   and (" + Sql_IgualTexto("p.pedido", "PEDIDO", texto, p) + ")\r\n";
            else if (n >= 1 && n <= 9)
                sql += "   and (" + Sql_LikeCondicao("p.pedido", "PEDIDO", texto, "%", "%", p) + ")\r\n";
        }
        break;
    }
    // The null test is needed because in SQL a null compared with <> is not true, and orders with
    // no TPVENDA would vanish along with the marked ones.
    if (OcultaLidas(f))
        sql += "     and ((TPVENDA <> 'X') or (TPVENDA is null))\r\n";
    return sql + "ORDER BY p.data desc, p.pedido, c.nome ";
}

void PesquisaDeVendas_CriarTabela(TClientDataSet& t)
{
    // Field names must equal the column names and aliases of the select, as
    // PesquisaDeVendas_Executar pairs them by name. LIGUIDO is the one field without a column
    // there and is worked out on posting.
    t.CriarComCampos({{"PEDIDO", ftString, 10},   {"DATA", ftDateTime},        {"HORA", ftString, 11},
                      {"Modelo", ftString, 3},    {"PEDIDOIMP", ftString, 8},  {"NF", ftString, 6},
                      {"VENDEDOR", ftString, 4},  {"lkVend01Nome", ftString, 60}, {"CODFORN", ftString, 6},
                      {"NOME", ftString, 50},     {"BRUTO", ftCurrency},       {"DESCONTO", ftCurrency},
                      {"Frete", ftCurrency},      {"LIGUIDO", ftCurrency},     {"LOJA", ftString, 2},
                      {"OBSP1", ftString, 100},   {"OBSP3", ftString, 80},     {"NUMNOTA", ftString, 6},
                      {"PCOMISSAO", ftFloat},     {"VL_FATU", ftCurrency},     {"TIPO", ftString, 1},
                      {"CONDICAO", ftString, 2},  {"TPG", ftString, 2}});
    const struct { const char* campo; const char* titulo; } titulos[] = {
        {"PEDIDO", "Pedido"},   {"DATA", "Data Mov."},      {"HORA", "Hora"},         {"NF", "Doc. Fiscal"},
        {"lkVend01Nome", "Vendedor"}, {"NOME", "Cliente"},  {"BRUTO", "Vl. Bruto"},   {"DESCONTO", "Desconto"},
        {"LIGUIDO", "Vl. Liquido"}, {"LOJA", "Loja"},       {"OBSP1", "Observação"},  {"NUMNOTA", "Nº do Boleto"},
    };
    for (const auto& c : titulos)
        t.FieldByName(c.campo).DisplayLabel(c.titulo);
    for (const char* campo : {"BRUTO", "DESCONTO", "Frete", "LIGUIDO"})
        t.FieldByName(campo).DisplayFormat(",0.00");
    // DESCONTO arrives with the freight already added, so adding Frete here cancels it out. With
    // gross 100, discount 10 and freight 5, DESCONTO is 15 and LIGUIDO is 100 + 5 - 15 = 90.
    // Changing the discount column in the select means changing this formula too.
    t.BeforePost = [](TDataSet& d) {
        d.FieldByName("LIGUIDO").AsCurrency(d.FieldByName("BRUTO").AsCurrency() + d.FieldByName("Frete").AsCurrency() -
                                            d.FieldByName("DESCONTO").AsCurrency());
    };
}

bool PesquisaDeVendas_Executar(TIBCQuery& pConsulta, const TPesquisaDeVendasFiltro& pFiltro, TClientDataSet& pTabela)
{
    core::TSqlParametros parametros;
    const std::string sql = PesquisaDeVendas_Sql(pFiltro, parametros);
    // The table is emptied before the statement runs, so a failed search leaves no rows of the
    // former one. Clearing the index keeps the rows in the statement's order, newest date first.
    pTabela.EmptyTable();
    pTabela.IndexFieldNames("");
    // The main connection is lent only to a query that has none, so a caller may pass a query tied
    // to another connection.
    if (!pConsulta.Connection() && shell::DMMaster)
        pConsulta.Connection(&shell::DMMaster->IBServer);
    const bool abriu = core::Sql_Abrir(pConsulta, sql, parametros, true);
    if (abriu) {
        // Each row passes the table's BeforePost, which works out the net value.
        for (pConsulta.First(); !pConsulta.Eof(); pConsulta.Next()) {
            pTabela.Append();
            for (int i = 0; i < pConsulta.FieldCount(); ++i) {
                TField& origem = pConsulta.Fields(i);
                // A column without a field of the same name is skipped, so the select may gain
                // columns without breaking the copy.
                if (TField* destino = pTabela.FindField(origem.FieldName()))
                    destino->Value(origem.Value());
            }
            pTabela.Post();
        }
    }
    pConsulta.Close();
    pTabela.First();
    return abriu;
}

// The order of .Chaves must follow TPesquisaDeVendasChave, because Filtro uses the combo's index
// directly as the key: 0 is the order, 1 the customer, 2 the ticket.
TfrmPesquisaDeVendas::TfrmPesquisaDeVendas(TComponent* AOwner)
    : TPesquisa(AOwner,
                {.Nome = "frmPesquisaDeVendas", .Titulo = "Pesquisa de Pedidos", .Largura = 939, .Altura = 443,
                 .AlturaPesquisa = 58, .Chaves = {{"Pedido", 10}, {"Cliente"}, {"Cupom Fiscal", 11}},
                 .ChaveInicial = pvCliente, .RotuloChaves = "Chave", .RotuloTexto = "Procurar por:",
                 .LarguraChaves = 110, .LarguraTexto = 230, .NomeTexto = "Procura", .Pesquisar = "&Pesquisar",
                 .Colunas = {{"PEDIDO", "Pedido", 75, true}, {"DATA", "Data Mov.", 70, true},
                             {"HORA", "Hora", 45, true}, {"NF", "Doc. Fiscal", 70, true},
                             {"lkVend01Nome", "Vendedor", 110, true}, {"NOME", "Cliente", 180, true},
                             {"BRUTO", "Vl. Bruto", 75, true}, {"DESCONTO", "Desconto", 70, true},
                             {"Frete", "Frete", 60, true}, {"LIGUIDO", "Vl. Liquido", 75, true},
                             {"LOJA", "Loja", 32, true}, {"OBSP1", "Observação", 150, true},
                             {"NUMNOTA", "Nº do Boleto", 80, true}},
                 .Faixa = true, .Navegador = true, .Cancelar = "&Sair", .NomeCancelar = "btnSair",
                 .IconeCancelar = core::TDovrNameImagem::SAIR, .Exportar = "&Exportar p/ Excel"})
{
    // With key preview on, the form gets each key before the focused control, which FormKeyPress
    // relies on for Escape and Enter.
    KeyPreview(true);
    cdsPedi01.Name("cdsPedi01");
    m_consulta.Name("QPedi01");
    PesquisaDeVendas_CriarTabela(cdsPedi01);

    // The text first, its key after it.
    lblProcura->SetBounds(8, 6, 100, 16);
    Procura->SetBounds(8, 24, 230, 24);
    Procura->TabOrder(0);
    lblOpcoes->SetBounds(246, 6, 60, 16);
    cbxOpcoes->SetBounds(246, 24, 110, 24);
    lblPeriodo = core::Controle_NaTela<TLabel>(pnlPesquisa, 364, 6, 80, 16);
    lblPeriodo->Caption("Período de:");
    Data1 = core::Controle_NaTela<TDateEdit>(pnlPesquisa, 364, 24, 100, 24);
    Data1->Name("Data1");
    lblAte = core::Controle_NaTela<TLabel>(pnlPesquisa, 468, 28, 28, 16);
    lblAte->Caption(" até ");
    Data2 = core::Controle_NaTela<TDateEdit>(pnlPesquisa, 498, 24, 100, 24);
    Data2->Name("Data2");
    RGLoja = core::Controle_NaTela<TRadioGroup>(pnlPesquisa, 606, 2, 150, 52);
    RGLoja->Name("RGLoja");
    RGLoja->Items().Add("Todas as lojas");
    RGLoja->Items().Add("Selecione uma loja");
    lblLoja = core::Controle_NaTela<TLabel>(pnlPesquisa, 762, 6, 40, 16);
    lblLoja->Caption("Loja");
    ComboLOJA = core::Controle_NaTela<TComboBox>(pnlPesquisa, 762, 24, 56, 24);
    ComboLOJA->Name("ComboLOJA");
    ComboLOJA->Style(csDropDownList);
    // The blank first item makes the index equal to the store number, "03" being item 3. It is
    // also the fallback when FormShow finds no match, and as an empty store code it adds no store
    // condition.
    ComboLOJA->Items().Add("");
    for (int i = 1; i <= cQtda01Lojas; ++i)
        ComboLOJA->Items().Add(core::Str_ZerosAEsquerda(std::to_string(i), 2));
    lblLoja->FocusControl(ComboLOJA);
    btnPesquisar->SetBounds(826, 18, 100, 30);
    btnPesquisar->Hint("CONSULTA");
    btnPesquisar->TabOrder(ComboLOJA->TabOrder());  // after the filters
    btnCancelaSemPedido = core::Controle_NaTela<TBitBtn>(pnlPesquisa, 826, 18, 100, 30);
    btnCancelaSemPedido->Name("btnCancelaSemPedido");
    btnCancelaSemPedido->Caption("Cancela sem Pedido");
    btnCancelaSemPedido->Visible(false);

    Memo1 = core::Controle_NaTela<TMemo>(pnlGrid, 8, 8, 200, 60);
    Memo1->Name("Memo1");
    Memo1->Visible(false);


    OnCreate = [this](TObject* s) { FormCreate(s); };
    OnShow = [this](TObject* s) { FormShow(s); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
    OnKeyPress = [this](TObject* s, Char& k) { FormKeyPress(s, k); };
    btnClose->OnClick = [this](TObject* s) { btnSairClick(s); };
    btnSair->OnClick = [this](TObject* s) { btnSairClick(s); };
    AoExportar = [this] { btnExportarClick(btnExportar); };
    AoPesquisar = [this] { btnPesquisarClick(btnPesquisar); };
    // Once this is set, a change of the store choice starts a search, which is why FormShow lifts
    // the handler while it sets the initial choice.
    RGLoja->OnClick = [this](TObject* s) { RGLojaClick(s); };
    AoEscolher = [this] { DBGrid1DblClick(DBGrid1); };
    // Key preview is off while the grid has the focus: Enter there chooses the row.
    DBGrid1->OnEnter = [this](TObject*) { KeyPreview(false); };
    DBGrid1->OnExit = [this](TObject*) { KeyPreview(true); };
}

TfrmPesquisaDeVendas::~TfrmPesquisaDeVendas()
{
    // The global pointer is cleared only if it refers to this instance, so destroying a second
    // form does not lose the first.
    if (frmPesquisaDeVendas == this)
        frmPesquisaDeVendas = nullptr;
}

// Puts the caller's options back to their defaults, so anything set before this runs is lost. The
// restaurant setting changes only the grid's column title; the table's own label for NUMNOTA
// stays.
void TfrmPesquisaDeVendas::FormCreate(TObject*)
{
    vChamadoPeloForm = nullptr;
    vAtualisarPesquisa = vOcultarPedImp = vPedi01TipoH = vPedi01TipoB = vVerTodasLojas = false;
    vVendaExcluirUsar = vMultiSelect = false;
    vOcultarPedido.clear();
    vLojaDefault = shell::vCfg_LOJA;
    if (shell::vLojaMod_FrmRestaurante)
        core::DBGrid_TituloColuna(DBGrid1, "NUMNOTA", "Comanda/Mesa");
}

// Has two paths. A form that still holds rows keeps its size, dates and store and at most repeats
// the search; one without rows gets all of these set up afresh.
void TfrmPesquisaDeVendas::FormShow(TObject*)
{
    lblPnlCaption->Caption(Caption());
    DBGrid1->Options(vMultiSelect ? DBGrid1->Options() | dgMultiSelect : DBGrid1->Options() & ~dgMultiSelect);
    if (!cdsPedi01.IsEmpty()) {
        // A kept instance: the former result, searched again on request.
        if (vAtualisarPesquisa) {
            // The order number is saved first because the search empties the table. Locating it
            // afterwards puts the user back on the same order if it is still listed.
            const std::string pedido = cdsPedi01.FieldByName("PEDIDO").AsString();
            btnPesquisarClick(btnPesquisar);
            cdsPedi01.Locate("PEDIDO", TValor(pedido), {});
        }
        // Tested again because the repeated search may have found nothing, in which case the focus
        // goes to the search text.
        if (!cdsPedi01.IsEmpty() && DBGrid1->CanFocus())
            DBGrid1->SetFocus();
        else if (Procura->CanFocus())
            Procura->SetFocus();
        return;
    }
    vHeightMax = Screen->Height() - 80;
    vWidthMax = Screen->Width() - 20;
    // The height follows the screen only when at least 300 remains: 768 gives 688, while 370 would
    // give 290 and the present height is kept. The width is that of the columns plus 60, capped at
    // the screen's width less 20.
    Height(vHeightMax >= 300 ? vHeightMax : Height());
    Width(std::min(core::DBGrid_LarguraColunas(DBGrid1) + 60, vWidthMax));
    if (vChamadoPeloForm)
        core::CentralizaFormSobreForm(vChamadoPeloForm, this);
    else
        core::CentralizaFormNaTela(this);
    AplicarMoldura();
    Data1->Date(shell::vDataHoje);
    Data2->Date(shell::vDataHoje);
    if (Trim(vLojaDefault).empty())
        vLojaDefault = shell::vCfg_LOJA;
    // Having this module locks the store controls, so the user stays on the store preselected
    // below.
    const bool lojaTravada = shell::Acesso_Modulo("ResumodoDiaPorOperador");
    RGLoja->Enabled(!lojaTravada);
    ComboLOJA->Enabled(!lojaTravada);
    {
        // Choosing the item fires the click, which would search: the store is set without it.
        auto clique = std::move(RGLoja->OnClick);
        RGLoja->OnClick = nullptr;
        RGLoja->ItemIndex(1);
        RGLoja->OnClick = std::move(clique);
    }
    // The store code is padded to match the items, so "1" is looked for as "01". IndexOf gives -1
    // for an unknown code, which max turns into the blank item 0.
    ComboLOJA->ItemIndex(std::max(0, ComboLOJA->Items().IndexOf(core::Str_ZerosAEsquerda(Trim(vLojaDefault), 2))));
    LojaMostrar();
    MudarChave();
    // In restaurant mode the list is filled at once. The message strip is closed afterwards so
    // that an empty result does not greet the user with a warning.
    if (shell::vLojaMod_FrmRestaurante) {
        btnPesquisarClick(btnPesquisar);
        vMsgScreenDialogs->Close();
    }
    if (!cdsPedi01.IsEmpty() && DBGrid1->CanFocus())
        DBGrid1->SetFocus();
}

// The order of steps matters: the selection is completed while vMultiSelect still holds. That flag
// and vVendaExcluirUsar last for one showing, so callers set them again each time, whereas options
// such as vOcultarPedido stay in force.
void TfrmPesquisaDeVendas::FormClose(TObject*, TCloseAction&)
{
    // In multi-select mode the current row counts as chosen when nothing else is.
    if (vMultiSelect && !cdsPedi01.IsEmpty() && DBGrid_LinhasSelecionadas(DBGrid1).empty())
        DBGrid_SelecionaLinha(DBGrid1, DBGrid1->Row(), true);
    vVendaExcluirUsar = false;
    vMultiSelect = false;
    vMsgScreenDialogs->Close();
}

// Escape cancels the dialog, and Enter moves on like Tab except in the search text and the grid.
// Key is cleared first so that the control does not handle the same key as well.
void TfrmPesquisaDeVendas::FormKeyPress(TObject*, Char& Key)
{
    if (Key == Char(VK_ESCAPE)) {
        Key = core::TECLA_NULA;
        ModalResult(mrCancel);
    } else if (Key == core::TECLA_ENTER) {
        TWinControl* ativo = ActiveControl();
        if (!ativo || ativo == Procura || ativo == DBGrid1)
            return;  // the edit's and the grid's own Enter
        Key = core::TECLA_NULA;
        ativo->PressionarTecla(VK_TAB);
    }
}

void TfrmPesquisaDeVendas::LojaMostrar()
{
    const bool uma = RGLoja->ItemIndex() == 1;
    ComboLOJA->Visible(uma);
    lblLoja->Visible(uma);
}

void TfrmPesquisaDeVendas::RGLojaClick(TObject*)
{
    LojaMostrar();
    btnPesquisarClick(btnPesquisar);
    vMsgScreenDialogs->Close();
}

// Takes a snapshot of controls, options and session settings. The screen kind is read from the
// shared setting at each call, so a change to it between two searches changes which orders are
// listed. With no key selected the customer key is used.
TPesquisaDeVendasFiltro TfrmPesquisaDeVendas::Filtro() const
{
    TPesquisaDeVendasFiltro f;
    f.TipoTela = shell::vPesquisa_TipoTela;
    f.Chave = cbxOpcoes->ItemIndex() < 0 ? pvCliente : cbxOpcoes->ItemIndex();
    f.Texto = Procura->Text();
    // A date the search does not use may be left unreadable.
    for (auto [edit, data] : {std::pair{Data1, &f.DataIni}, std::pair{Data2, &f.DataFim}}) {
        // An unreadable date becomes 0 instead of stopping the search. When dates matter,
        // btnPesquisarClick has already checked both edits.
        try {
            *data = edit->Date();
        } catch (const EConvertError&) {
            *data = 0;
        }
    }
    if (RGLoja->ItemIndex() == 1)
        f.Loja = ComboLOJA->Text();
    f.OcultarPedido = vOcultarPedido;
    f.OcultarPedImp = vOcultarPedImp;
    f.Pedi01TipoH = vPedi01TipoH;
    f.VendaExcluirUsar = vVendaExcluirUsar;
    f.VerLidas = shell::vAcesso_frmVendasAbrirEncomendasAposLida;
    return f;
}

void TfrmPesquisaDeVendas::btnPesquisarClick(TObject*)
{
    vMsgScreenDialogs->Close();
    // Dates are also checked for a ticket search, though its statement has no period, because
    // PesquisaDeVendas_Validar compares them for every key but the order.
    const bool comDatas =
        cbxOpcoes->ItemIndex() != pvPedido || Procura->Text().find('%') != std::string::npos;
    if (comDatas && (!core::Data_EditValidar(Data1, true, true) || !core::Data_EditValidar(Data2, true, true)))
        return;
    // One snapshot serves the check, the memo and the run, so all three describe the same search.
    const TPesquisaDeVendasFiltro f = Filtro();
    const std::string erro = PesquisaDeVendas_Validar(f);
    if (!erro.empty()) {
        vMsgScreenDialogs->Show(core::msddtError, erro);
        // The focus goes to where the error can be corrected: the search text for an order search,
        // otherwise a date. If the user is already in the first date, the focus stays there.
        if (f.Chave == pvPedido) {
            if (Procura->CanFocus())
                Procura->SetFocus();
        } else if (!Data1->Focused() && Data2->CanFocus()) {
            Data2->SetFocus();
        }
        return;
    }
    core::TSqlParametros parametros;
    // The memo gets the statement with parameter names, not their values. The list built here is
    // discarded, and PesquisaDeVendas_Executar builds its own.
    Memo1->Lines().Text(PesquisaDeVendas_Sql(f, parametros));
    Lista.Recarregar([&](TDataSet&) { PesquisaDeVendas_Executar(m_consulta, f, cdsPedi01); });
    // The period is kept from the filter that was run, so an export names the dates of the listed
    // rows even if the edits have changed since.
    vPesqDataIni = f.DataIni;
    vPesqDataFim = f.DataFim;
    if (cdsPedi01.IsEmpty()) {
        vMsgScreenDialogs->Show(core::msddtWarning, "Não foi possível encontrar informações para essa consulta!");
        // The focus is moved only on a visible form, as a search can also be started while the
        // form is not showing.
        if (Visible() && Procura->CanFocus())
            Procura->SetFocus();
    } else if (Visible() && DBGrid1->CanFocus()) {
        DBGrid1->SetFocus();
    }
}

void TfrmPesquisaDeVendas::btnExportarClick(TObject*)
{
    if (cdsPedi01.IsEmpty()) {
        core::Msg_Informacao("Não existe informação selecionada.", core::cCaixaPadrao);
        return;
    }
    ExportarExcel(Caption(), std::pair{vPesqDataIni, vPesqDataFim});
    Application->ProcessMessages();
}

void TfrmPesquisaDeVendas::btnSairClick(TObject*)
{
    ModalResult(mrCancel);
}

void TfrmPesquisaDeVendas::DBGrid1DblClick(TObject*)
{
    // With no rows the dialog stays open, so mrOk from here means that there is a current row to
    // read.
    if (!cdsPedi01.IsEmpty())
        ModalResult(mrOk);
}

// Reads the orders by grid line, skipping any line past the last record. After a multi-select
// showing that had rows, FormClose has selected at least the current one.
std::vector<std::string> TfrmPesquisaDeVendas::PedidosSelecionados()
{
    std::vector<std::string> pedidos;
    const int coluna = cdsPedi01.FieldByName("PEDIDO").Index();
    for (int linha : DBGrid_LinhasSelecionadas(DBGrid1))
        if (linha < cdsPedi01.RecordCount())
            pedidos.push_back(cdsPedi01.ValorNaLinha(linha, coluna).AsString());
    return pedidos;
}

} // namespace cadastros
