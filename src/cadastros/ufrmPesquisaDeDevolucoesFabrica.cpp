// ufrmPesquisaDeDevolucoesFabrica.cpp
#include "cadastros/ufrmPesquisaDeDevolucoesFabrica.h"
#include "cadastros/Prod01Pesquisa.h"
#include "cadastros/uBuscaEmpresa.h"
#include "cadastros/uFrmBuscaCFOP.h"
#include "core/biblioteca.h"
#include "core/bibliotecaDBComandos.h"
#include "core/bibliotecaControles.h"
#include "core/bibliotecaDBGrid.h"
#include "core/bibliotecaData.h"
#include "core/bibliotecaDocumentos.h"
#include "core/bibliotecaForms.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaNumeros.h"
#include "core/bibliotecaTeclas.h"
#include "core/bibliotecaTexto.h"
#include "core/uBibliotecaImagens.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/vcl/Teclas.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDMMaster.h"
#include "shell/uSessao.h"
#include <cmath>

namespace cadastros {

// Searches pedi01 for factory returns or, in the other module, adjustment notes, and lets the user
// choose one row. The free functions hold the rules that need no window: the type letter, the
// period check, the statement with bound parameters and the result table. The form reads its
// controls into a filter in Filtro, Pesquisar validates it and builds the statement, and Executar
// copies the rows into cdsPedi01, where the BeforePost rule computes the derived fields and the
// running sum. The last statement and its parameters are kept, so showing the form again repeats
// that search. The caller sets vModulo and its optional presets before showing the form; on mrOk
// the current row of cdsPedi01 is the chosen one.
TfrmPesquisaDeDevolucoesFabrica* frmPesquisaDeDevolucoesFabrica = nullptr;

namespace {

// Caption, list field, column and the length from which the text is compared whole.
const struct { const char* legenda; const char* campoLista; const char* coluna; int tamanho; int tamanhoCampo; }
    // f.Opcao and the key list both index this table, so its order has to match the option
    // constants, with "Nota" last. tamanho decides between an equality and a prefix search, while
    // tamanhoCampo is the length handed to the key list: a supplier name can be typed up to 50
    // characters but is compared whole from 35 on.
    cOpcoesDevolucoes[] = {
        {"Pedido", "Pedido", "p.Pedido", 10, 10},
        {"Fornecedor", "lkForn01Nome", "f.Nome", 35, 50},
        {"Nota", "Numero", "n.Numero", 6, 6},
};

// Succeeds only for plain digits after trimming. On false, pNumero keeps its old value, so callers
// must test the result first.
bool NumeroNota(const std::string& pTexto, long long& pNumero)
{
    const std::string t = Trim(pTexto);
    // 18 digits fit in a long long whatever they are, so stoll cannot overflow; an empty text is
    // refused here because stoll would throw on it.
    if (t.empty() || t.size() > 18 || !core::SomenteNumeros(t))
        return false;
    pNumero = std::stoll(t);
    return true;
}

} // namespace

// The same letter filters pedi01 and Movi01 in the statement and is also handed to the CFOP
// chooser.
std::string DevolucoesFabrica_Tipo(TFrmDevolucaoParaFabrica_Modulo pModulo)
{
    return pModulo == ModNotaSemBaixaEstoque ? "n" : "6";
}

// An empty result means the filter is valid. The order of the dates matters only for "entre", as
// the other intervals ignore Data2. Times are cut off first, so 10:00 to 09:00 on the same day
// passes.
std::string DevolucoesFabrica_Validar(const TDevolucoesFabricaFiltro& f)
{
    if (f.FiltroData && f.Intervalo == dfEntre && std::trunc(f.Data1) > std::trunc(f.Data2))
        return "Data inicial maior que data final.";
    return {};
}

// The text and the parameter list grow together: each optional condition that uses a value adds
// its placeholder and its parameter in the same step. p is appended to, not cleared, so it should
// arrive empty.
std::string DevolucoesFabrica_Sql(const TDevolucoesFabricaFiltro& f, core::TSqlParametros& p)
{
    // Movi01 is summed per order and store in a subquery, so an order with several items still
    // gives one row instead of one per item. The left joins keep orders without note, items, user
    // or state, and coalesce turns the missing sums into 0. The inner join on forn01 drops orders
    // whose supplier does not exist.
    std::string sql =
        "select n.numero, p.pedido, p.data, p.Banco, p.loja, p.vl_fatu, p.Frete, p.Desconto,\r\n"
        "  coalesce(m1.Vl_Ipi, 0) as lkMovi01_VlIpi, coalesce(m1.Aliq_Outros, 0) as lkMovi01_AliqOutros,\r\n"
        "  n.motivo, f.codforn, f.nome as lkForn01Nome, f.Cgc as lkForn01Cnpj, cuf.uf as lkForn01UF,\r\n"
        "  p.Operador, u1.Nome as LkUsuarioNome\r\n"
        "from pedi01 p\r\n"
        "inner join forn01 f on f.codforn = p.codforn\r\n"
        "left join cad_uf cuf on cuf.uf_cod_ibge= f.cod_uf\r\n"
        "left join nota01 n on n.pedido = p.pedido\r\n"
        "left join Usuario u1 on u1.Codigo = p.Operador\r\n"
        "left join (select m.Pedido, m.Loja, sum(m.Vl_Ipi) as Vl_Ipi, sum(m.Aliq_Outros) as Aliq_Outros\r\n"
        "           from Movi01 m where m.Tipo = :TIPO_M group by m.Pedido, m.Loja) m1\r\n"
        "  on (m1.Pedido=p.Pedido) and (m1.Loja=p.Loja)\r\n"
        "where  (p.tipo=:TIPO) \r\n";
    // The type is bound twice under two names, once for the Movi01 subquery and once for the outer
    // condition; both must carry the same value or the IPI and other amounts would come from
    // another kind of movement.
    p.push_back({"TIPO_M", TValor(f.Tipo)});
    p.push_back({"TIPO", TValor(f.Tipo)});
    // Testing n.numero for null undoes the effect of the left join: orders without a note
    // disappear here.
    if (f.MostrarSoNFe)
        sql += " and (n.numero is not null) and (p.nfe_chave is not null)";
    if (!f.Loja.empty())
        sql += " and (" + Sql_IgualTexto("p.Loja", "LOJA", f.Loja, p) + ")";
    if (!f.CodForn.empty())
        sql += " and (" + Sql_IgualTexto("p.CodForn", "CODFORN", f.CodForn, p) + ")";
    sql += "\r\n";
    // Note numbers are padded to 6 before the length test, so "123" becomes "000123", reaches
    // tamanho 6 and is compared whole. Orders and suppliers are not padded: order "45" is shorter
    // than 10 and searches by prefix, while a 10-character order is compared for equality.
    if (!f.Texto.empty()) {
        const auto& o = cOpcoesDevolucoes[f.Opcao];
        const std::string texto = f.Opcao == dfNota ? core::ZerosEsquerda(f.Texto, 6) : f.Texto;
        if (core::TextoTamanho(texto) >= o.tamanho)
            sql += "and (" + Sql_IgualTexto(o.coluna, "TEXTO", texto, p) + ")\r\n";
        else
            sql += "and (" + Sql_LikeCondicao(o.coluna, "TEXTO", texto, "", "%", p) + ")\r\n";
    }
    // DATA2 is bound only in the "entre" branch, the one whose text names it; the other two would
    // otherwise carry a parameter without a placeholder.
    if (f.FiltroData) {
        p.push_back({"DATA1", TValor::Data(std::trunc(f.Data1))});
        if (f.Intervalo == dfIgualA) {
            sql += " and (p.Data = :DATA1) \r\n";
        } else if (f.Intervalo == dfAPartirDe) {
            sql += " and (p.Data >= :DATA1) \r\n";
        } else {
            p.push_back({"DATA2", TValor::Data(std::trunc(f.Data2))});
            sql += " and (p.Data between :DATA1 and :DATA2) \r\n";
        }
    }
    // With neither box ticked the search counts as "sem", so com and sem are never both false
    // below.
    const bool com = f.NfCom, sem = f.NfSem || !f.NfCom;
    long long ini = 0, fim = 0;
    // Both ends must be valid numbers for the range to count. With only one filled in, faixa is
    // false and the com/sem boxes alone decide.
    const bool faixa = com && NumeroNota(f.NotaIni, ini) && NumeroNota(f.NotaFim, fim);
    // Only "sem" keeps orders whose note is null or blank. A valid range comes next and wins even
    // if "sem" is also ticked, so orders without a note drop out. Only "com" requires a number.
    // Both boxes ticked without a range add no condition at all.
    if (sem && !com) {
        sql += " and (n.Numero is null or n.Numero='') \r\n";
    } else if (faixa) {
        // A number that is no number is outside every range instead of failing the statement.
        sql += " and ((case when n.Numero similar to '[0-9]+' then cast(n.Numero as bigint) end) between :NOTAINI "
               "and :NOTAFIM) \r\n";
        // Bound as integers because the column is cast to bigint: "000123" and "123" compare as
        // the same number, which a text comparison would not give.
        p.push_back({"NOTAINI", TValor(ini)});
        p.push_back({"NOTAFIM", TValor(fim)});
    } else if (com && !sem) {
        sql += " and (n.Numero is not null and n.Numero<>'') \r\n";
    }
    // The CFOP of an order is held in p.Banco, the column the grid also shows under the title
    // CFOP. The brackets keep whatever the helper returns together as one condition after the
    // "and".
    if (!f.Cfops.empty())
        sql += "and ( " + BuscaCFOP_Condicao("p.Banco", f.Cfops, p) + " )\r\n";
    if (!f.Lojas.empty())
        sql += "  and (" + BuscaEmpresa_Condicao("p.Loja", f.Lojas, p) + ")\r\n";
    // Newest orders come first; within one date the rows follow the note number and then the order
    // number downwards.
    return sql + "order by p.data desc, n.numero, p.pedido desc";
}

// The length alone decides: 14 characters are taken as a CNPJ and 11 as a CPF. Any other length,
// including an empty text, comes back unchanged.
std::string DevolucoesFabrica_Documento(const std::string& pTexto)
{
    const size_t n = pTexto.size();
    return n == 14 || n == 11 ? core::FormataCnpjCpf(pTexto) : pTexto;
}

void DevolucoesFabrica_CriarTabela(TClientDataSet& t)
{
    // Executar copies values by field name, so these names must match the columns or aliases of
    // the statement. A field without a matching column stays empty unless BeforePost fills it, as
    // it does with lkVlTotal. lkForn01Cnpj is wider than 14 because it receives the document with
    // its mask.
    t.CriarComCampos({{"Pedido", ftString, 10},
                      {"Numero", ftString, 9},
                      {"Data", ftDateTime},
                      {"Loja", ftString, 2},
                      {"CodForn", ftString, 6},
                      {"lkForn01Nome", ftString, 60},
                      {"lkForn01Cnpj", ftString, 21},
                      {"lkForn01UF", ftString, 2},
                      {"Vl_Fatu", ftFloat},
                      {"Desconto", ftFloat},
                      {"Frete", ftFloat},
                      {"lkMovi01_VlIpi", ftFloat},
                      {"lkMovi01_AliqOutros", ftFloat},
                      {"lkVlTotal", ftFloat},
                      {"Motivo", ftString, 30},
                      {"Banco", ftString, 4},
                      {"Operador", ftString, 3},
                      {"LkUsuarioNome", ftString, 35}});
    const struct { const char* campo; const char* titulo; } c[] = {
        {"Numero", "NF"},         {"lkForn01Nome", "Nome"},       {"lkForn01Cnpj", "CNPJ"},
        {"lkForn01UF", "UF"},     {"lkMovi01_VlIpi", "Vl. IPI"},  {"lkMovi01_AliqOutros", "Outros"},
        {"lkVlTotal", "Vl.Total"}, {"Banco", "CFOP"},             {"LkUsuarioNome", "Usuário"},
    };
    for (const auto& x : c)
        t.FieldByName(x.campo).DisplayLabel(x.titulo);
    for (const char* campo : {"Vl_Fatu", "Frete", "lkMovi01_VlIpi", "lkMovi01_AliqOutros", "lkVlTotal", "Desconto"})
        t.FieldByName(campo).DisplayFormat(",0.00");
}

TfrmPesquisaDeDevolucoesFabrica::TfrmPesquisaDeDevolucoesFabrica(TComponent* AOwner)
    : TPesquisa(AOwner,
                {.Nome = "frmPesquisaDeDevolucoesFabrica", .Titulo = "Pesquisa de devoluções para fábrica",
                 .Largura = 1160, .Altura = 560, .NomePesquisa = "pnlCabecalho", .AlturaPesquisa = 54,
                 .Chaves = {{cOpcoesDevolucoes[0].legenda, cOpcoesDevolucoes[0].tamanhoCampo},
                            {cOpcoesDevolucoes[1].legenda, cOpcoesDevolucoes[1].tamanhoCampo},
                            {cOpcoesDevolucoes[2].legenda, cOpcoesDevolucoes[2].tamanhoCampo}},
                 .ChaveInicial = dfPedido, .RotuloChaves = "Chave", .RotuloTexto = "Procurar por:",
                 .LarguraChaves = 110, .LarguraTexto = 300, .NomeTexto = "Procura",
                 .Colunas = {{"Numero", "NF", 60, true}, {"Pedido", "Pedido", 87, true},
                             {"Data", "Data Mov.", 69, true}, {"Banco", "CFOP", 40, true}, {"Loja", "Loja", 32, true},
                             {"lkForn01Nome", "Fornecedor", 306, true}, {"lkForn01Cnpj", "CNPJ", 139, true},
                             {"lkForn01UF", "UF", 26, true}, {"Vl_Fatu", "Valor", 112, true},
                             {"Frete", "Frete", 60, true}, {"lkMovi01_VlIpi", "Vl. IPI", 65, true},
                             {"lkMovi01_AliqOutros", "Outros", 60, true}, {"Desconto", "Desconto", 60, true},
                             {"lkVlTotal", "Vl.Total", 80, true}, {"LkUsuarioNome", "Usuário", 156, true}},
                 .Ordenar = false, .Navegador = true, .Cancelar = "&Sair", .NomeCancelar = "btnSair",
                 .IconeCancelar = core::TDovrNameImagem::SAIR})
{
    // Lets the form's OnKeyPress see a key before the focused control does, which the Enter
    // handling below depends on.
    KeyPreview(true);
    QConsulta.Name("QConsulta");
    cdsPedi01.Name("cdsPedi01");
    DevolucoesFabrica_CriarTabela(cdsPedi01);
    // Installed before any row is posted, since the totals of the rows and of the footer exist
    // only through this event.
    cdsPedi01.BeforePost = [this](TDataSet& ds) { cdsPedi01BeforePost(ds); };

    std::tie(std::ignore, LblLoja, lbllojas, lblestoque, btnFiltroLoja, btnFiltroLojaApagar) =
        FiltroLojaCfop_CaixaLoja(pnlCabecalho, 432, 2);

    PnlFiltro = core::Controle_NaTela<TPanel>(pnlForm, 0, 79, 1160, 26);
    PnlFiltro->Name("PnlFiltro");
    PnlFiltro->Caption("");
    PnlFiltro->Align(alTop);
    cbFiltroData = core::Controle_NaTela<TCheckBox>(PnlFiltro, 8, 4, 110, 18);
    cbFiltroData->Name("cbFiltroData");
    cbFiltroData->Caption("Filtro de Data");
    TLabel* nf = core::Controle_NaTela<TLabel>(PnlFiltro, 130, 5, 76, 16);
    nf->Caption("Nota Fiscal ");
    cbFiltroNfCom = core::Controle_NaTela<TCheckBox>(PnlFiltro, 206, 4, 50, 18);
    cbFiltroNfCom->Name("cbFiltroNfCom");
    cbFiltroNfCom->Caption("com");
    cbFiltroNfSem = core::Controle_NaTela<TCheckBox>(PnlFiltro, 258, 4, 50, 18);
    cbFiltroNfSem->Name("cbFiltroNfSem");
    cbFiltroNfSem->Caption("sem");
    cbFiltroCFOP = core::Controle_NaTela<TCheckBox>(PnlFiltro, 320, 4, 60, 18);
    cbFiltroCFOP->Name("cbFiltroCFOP");
    cbFiltroCFOP->Caption("CFOP");

    pnlAdicional = core::Controle_NaTela<TPanel>(pnlForm, 0, 105, 1160, 34);
    pnlAdicional->Name("pnlAdicional");
    pnlAdicional->Caption("");
    pnlAdicional->Align(alTop);
    pnlPeriodo = core::Controle_NaTela<TPanel>(pnlAdicional, 0, 0, 380, 34);
    pnlPeriodo->Name("pnlPeriodo");
    pnlPeriodo->Caption("");
    cbFiltroDataIntevaloTipo = core::Controle_NaTela<TComboBox>(pnlPeriodo, 4, 5, 96, 24);
    cbFiltroDataIntevaloTipo->Name("cbFiltroDataIntevaloTipo");
    cbFiltroDataIntevaloTipo->Style(csDropDownList);
    for (const char* item : {"entre", "igual a ", "apartir de "})
        cbFiltroDataIntevaloTipo->Items().Add(item);
    TLabel* data = core::Controle_NaTela<TLabel>(pnlPeriodo, 104, 9, 34, 16);
    data->Caption("Data");
    Data1 = core::Controle_NaTela<TDateEdit>(pnlPeriodo, 140, 5, 100, 24);
    Data1->Name("Data1");
    lblAte = core::Controle_NaTela<TLabel>(pnlPeriodo, 244, 9, 28, 16);
    lblAte->Caption(" até ");
    Data2 = core::Controle_NaTela<TDateEdit>(pnlPeriodo, 274, 5, 100, 24);
    Data2->Name("Data2");
    pnlNotas = core::Controle_NaTela<TPanel>(pnlAdicional, 384, 0, 270, 34);
    pnlNotas->Name("pnlNotas");
    pnlNotas->Caption("");
    TLabel* de = core::Controle_NaTela<TLabel>(pnlNotas, 4, 9, 96, 16);
    de->Caption("Nota Fiscal de: ");
    EdtNotaIni = core::Controle_NaTela<TEdit>(pnlNotas, 100, 5, 72, 24);
    EdtNotaIni->Name("EdtNotaIni");
    EdtNotaIni->MaxLength(9);
    TLabel* ate = core::Controle_NaTela<TLabel>(pnlNotas, 176, 9, 20, 16);
    ate->Caption("até");
    EdtNotaFim = core::Controle_NaTela<TEdit>(pnlNotas, 196, 5, 72, 24);
    EdtNotaFim->Name("EdtNotaFim");
    EdtNotaFim->MaxLength(9);
    pnlCfop = core::Controle_NaTela<TPanel>(pnlAdicional, 658, 0, 300, 34);
    pnlCfop->Name("pnlCfop");
    pnlCfop->Caption("");
    lblFiltroCfop = core::Controle_NaTela<TLabel>(pnlCfop, 4, 9, 230, 16);
    lblFiltroCfop->Name("lblFiltroCfop");
    lblGradeDetalhe = core::Controle_NaTela<TLabel>(pnlCfop, 4, 9, 10, 16);
    lblGradeDetalhe->Visible(false);
    LblFiltroCfops = core::Controle_NaTela<TLabel>(pnlCfop, 4, 9, 10, 16);
    LblFiltroCfops->Visible(false);
    BtnGrades = core::Controle_NaTela<TSpeedButton>(pnlCfop, 240, 4, 26, 26);
    BtnGrades->Name("BtnGrades");
    BtnGrades->Caption("+");
    BtnApagarGrades = core::Controle_NaTela<TSpeedButton>(pnlCfop, 268, 4, 26, 26);
    BtnApagarGrades->Name("BtnApagarGrades");
    BtnApagarGrades->Caption("x");

    // The filters sit between the search and the list, also when tabbing.
    PnlFiltro->TabOrder(pnlGrid->TabOrder());
    // The grid's tab position is read again because placing PnlFiltro there has moved the grid one
    // further; this panel therefore lands between PnlFiltro and the grid.
    pnlAdicional->TabOrder(pnlGrid->TabOrder());

    TLabel* total = core::Controle_NaTela<TLabel>(pnlBotoes, 150, 11, 40, 16);
    total->Caption("Total:");
    edtSumVlFatu = core::Controle_NaTela<TEdit>(pnlBotoes, 192, 6, 110, 24);
    edtSumVlFatu->Name("edtSumVlFatu");
    edtSumVlFatu->ReadOnly(true);
    LblRegistros = core::Controle_NaTela<TLabel>(pnlBotoes, 310, 11, 200, 16);
    LblRegistros->Name("LblRegistros");
    LblRegistros->Caption("");

    // Creation: module defaults, the period of four months back, every filter ticked.
    cbFiltroDataIntevaloTipo->ItemIndex(dfEntre);
    // The start is rounded down to the first of the month: with today at 15 July, going back four
    // months gives 15 March and the period begins on 1 March.
    Data1->Date(core::Data_PrimeiroDiaDoMes(core::Data_SubtrairMeses(4, shell::vDataHoje)));
    Data2->Date(shell::vDataHoje);
    // The boxes are ticked before their OnClick is connected, so the layout is not recomputed
    // here; the single LayoutFiltros call at the end of the constructor does it once.
    for (TCheckBox* c : {cbFiltroData, cbFiltroNfCom, cbFiltroNfSem, cbFiltroCFOP})
        c->Checked(true);
    for (TPanel* pn : {PnlFiltro, pnlAdicional, pnlPeriodo, pnlNotas, pnlCfop})
        pn->BevelOuter(bvNone);
    for (TSpeedButton* b : {btnFiltroLoja, btnFiltroLojaApagar, BtnGrades, BtnApagarGrades})
        b->Flat(true);

    // Needs the store and CFOP labels already created, as it takes their pointers. The chosen
    // stores and CFOPs live in this object, and Filtro reads them from there.
    vFiltros = {LblLoja, lbllojas, lblestoque, lblFiltroCfop, lblGradeDetalhe, LblFiltroCfops, {}, {}};
    OnShow = [this](TObject* s) { FormShow(s); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
    OnKeyPress = [this](TObject*, Char& k) {
        // Enter moves on, except in the search field and the grid.
        TWinControl* ativo = ActiveControl();
        if (k == core::TECLA_ENTER && ativo && ativo != Procura && ativo != DBGrid1) {
            // The key is cancelled so that the control does not also handle Enter; the Tab sent
            // next moves the focus. In Procura and the grid, Enter keeps its own meaning.
            k = core::TECLA_NULA;
            ativo->PressionarTecla(VK_TAB);
        }
    };
    AoPesquisar = [this] { Pesquisar(); };
    for (TCheckBox* c : {cbFiltroData, cbFiltroNfCom, cbFiltroNfSem, cbFiltroCFOP})
        c->OnClick = [this](TObject*) { LayoutFiltros(); };
    cbFiltroDataIntevaloTipo->OnChange = [this](TObject*) { LayoutFiltros(); };
    Data1->OnExit = [this](TObject* s) { Data1Exit(s); };
    // Each lambda captures its own edit by value, because the loop variable is gone by the time a
    // key is pressed.
    for (TEdit* e : {EdtNotaIni, EdtNotaFim})
        e->OnKeyPress = [e](TObject*, Char& k) { k = core::TeclaNumericaTEdit(e, k, false); };
    btnFiltroLoja->OnClick = [this](TObject* s) { btnFiltroLojaClick(s); };
    btnFiltroLojaApagar->OnClick = [this](TObject* s) { btnFiltroLojaApagarClick(s); };
    BtnGrades->OnClick = [this](TObject* s) { BtnGradesClick(s); };
    BtnApagarGrades->OnClick = [this](TObject* s) { BtnApagarGradesClick(s); };
    // Choosing through the base class takes the same path as a double click, so the check for a
    // cancelled note applies to both.
    AoEscolher = [this] { DBGrid1DblClick(DBGrid1); };
    LayoutFiltros();
}

TfrmPesquisaDeDevolucoesFabrica::~TfrmPesquisaDeDevolucoesFabrica()
{
    // The handler captures this form, so it is removed before the members are destroyed and no
    // late post can call into a half-destroyed object.
    cdsPedi01.BeforePost = nullptr;
    // The global is cleared only if it points to this instance; another open instance keeps its
    // pointer.
    if (frmPesquisaDeDevolucoesFabrica == this)
        frmPesquisaDeDevolucoesFabrica = nullptr;
}

// Runs at every showing, and vModulo must be set by then: captions and type letters are derived
// from it here. The size is settled before the centring, which would otherwise use the old bounds.
void TfrmPesquisaDeDevolucoesFabrica::FormShow(TObject*)
{
    ClientWidth(std::min(core::DBGrid_LarguraColunas(DBGrid1) + 60, Screen->Width() - 2));
    if (Application->MainForm())
        ClientHeight(std::max(400, Application->MainForm()->Height() - 2));
    AplicarMoldura();
    core::CentralizaFormNoMonitor(this);
    const bool ajuste = vModulo == ModNotaSemBaixaEstoque;
    Caption(ajuste ? "Pesquisa notas de Ajuste" : "Pesquisa de devoluções para fábrica");
    lblPnlCaption->Caption(Caption());
    vModulo_Tipo = DevolucoesFabrica_Tipo(vModulo);
    vModulo_TipoDel = ajuste ? "q" : "Q";
    // The key goes back to "Pedido" on the first showing and whenever the caller preset a
    // supplier; otherwise the key the user last chose is kept.
    if (!m_chavePosta || !vCodForn.empty()) {
        m_chavePosta = true;
        cbxOpcoes->ItemIndex(dfPedido);
        MudarChave();
    }
    vFiltros.LojaDaEstacao(shell::vCfg_LOJA, {btnFiltroLoja, btnFiltroLojaApagar});
    // Repeats the last search to refresh the list. The row number is read before Executar empties
    // the table and is then clamped to the new list: row 12 of a list that now has 5 rows becomes
    // row 5, and a position below 1 becomes 1.
    if (!vQryPedi01Ultima.empty()) {
        const int linha = cdsPedi01.RecNo();
        Executar(vQryPedi01Ultima, vParPedi01Ultima);
        if (!cdsPedi01.IsEmpty())
            cdsPedi01.RecNo(std::min(std::max(linha, 1), cdsPedi01.RecordCount()));
    }
}

void TfrmPesquisaDeDevolucoesFabrica::FormClose(TObject*, TCloseAction&)
{
    // The caller's presets last for one showing and have to be set again before the next. vModulo
    // and the last statement are kept.
    vMostrarSoNFe = false;
    vLoja.clear();
    vCodForn.clear();
}

// Shows just the inputs that belong to the ticked boxes and can be called at any time.
// pnlAdicional disappears when all three of its panels are hidden, so that no empty strip remains.
void TfrmPesquisaDeDevolucoesFabrica::LayoutFiltros()
{
    // ItemIndex is -1 when nothing is selected; "entre" is then restored so that the tests below
    // and the filter have a valid interval.
    if (cbFiltroDataIntevaloTipo->ItemIndex() < 0)
        cbFiltroDataIntevaloTipo->ItemIndex(dfEntre);
    const bool entre = cbFiltroDataIntevaloTipo->ItemIndex() == dfEntre;
    lblAte->Visible(entre);
    Data2->Visible(entre);
    pnlPeriodo->Visible(cbFiltroData->Checked());
    pnlNotas->Visible(cbFiltroNfCom->Checked());
    pnlCfop->Visible(cbFiltroCFOP->Checked());
    pnlAdicional->Visible(cbFiltroData->Checked() || cbFiltroNfCom->Checked() || cbFiltroCFOP->Checked());
    // Searching only for orders without a note makes a number range meaningless, so it is emptied
    // and does not reappear when "com" is ticked again.
    if (!cbFiltroNfCom->Checked() && cbFiltroNfSem->Checked()) {
        EdtNotaIni->Clear();
        EdtNotaFim->Clear();
    }
}

// Moves the end date forward if the start passes it: leaving Data1 with 10 May while Data2 holds 1
// May sets both to 10 May. An end date lowered afterwards is not adjusted here and is caught by
// DevolucoesFabrica_Validar.
void TfrmPesquisaDeDevolucoesFabrica::Data1Exit(TObject*)
{
    if (Data1->Date() > Data2->Date())
        Data2->Date(Data1->Date());
}

// Takes a snapshot of the controls, the caller's presets and the chosen lists, so that validation
// and the statement work on the same values without touching the form.
TDevolucoesFabricaFiltro TfrmPesquisaDeDevolucoesFabrica::Filtro() const
{
    TDevolucoesFabricaFiltro f;
    f.Tipo = DevolucoesFabrica_Tipo(vModulo);
    f.MostrarSoNFe = vMostrarSoNFe;
    f.Loja = vLoja;
    f.CodForn = vCodForn;
    // An ItemIndex of -1 becomes 0. The clamp keeps the value inside cOpcoesDevolucoes, which is
    // indexed without another check.
    f.Opcao = TDevolucoesFabricaOpcao(std::clamp(cbxOpcoes->ItemIndex(), 0, int(dfNota)));
    f.Texto = Procura->Text();
    f.FiltroData = cbFiltroData->Checked();
    f.Intervalo = TDevolucoesFabricaIntervalo(std::clamp(cbFiltroDataIntevaloTipo->ItemIndex(), 0, int(dfAPartirDe)));
    f.Data1 = Data1->Date();
    f.Data2 = Data2->Date();
    f.NfCom = cbFiltroNfCom->Checked();
    f.NfSem = cbFiltroNfSem->Checked();
    f.NotaIni = EdtNotaIni->Text();
    f.NotaFim = EdtNotaFim->Text();
    f.Cfops = vFiltros.Cfops;
    f.Lojas = vFiltros.Lojas;
    return f;
}

// Returns false on an invalid period or when the statement does not open. An invalid period leaves
// the present list untouched, because Executar has not yet emptied it.
bool TfrmPesquisaDeDevolucoesFabrica::Pesquisar()
{
    // The box is ticked before Filtro reads it, so the screen shows what DevolucoesFabrica_Sql
    // would assume anyway with neither box ticked.
    if (!cbFiltroNfCom->Checked() && !cbFiltroNfSem->Checked()) {
        cbFiltroNfSem->Checked(true);
        LayoutFiltros();
    }
    const TDevolucoesFabricaFiltro f = Filtro();
    const std::string erro = DevolucoesFabrica_Validar(f);
    if (!erro.empty()) {
        core::Msg_ErroForm(this, erro, core::cCaixaPadrao);
        if (Data1->CanFocus())
            Data1->SetFocus();
        return false;
    }
    core::TSqlParametros p;
    const std::string sql = DevolucoesFabrica_Sql(f, p);
    // Stored before running, so the next showing repeats this search even if it fails now.
    vQryPedi01Ultima = sql;
    vParPedi01Ultima = p;
    return Executar(sql, p);
}

// Returns whether the statement opened, not whether it found anything: zero rows still give true.
// On failure the list stays empty with a total of 0.
bool TfrmPesquisaDeDevolucoesFabrica::Executar(const std::string& pSql, const core::TSqlParametros& pParametros)
{
    // The list is detached while the rows are posted one by one and must be attached again below
    // on every path, including when the statement does not open.
    Lista.Desligar();
    cdsPedi01.EmptyTable();
    // BeforePost only adds to vTotal, so without this reset each search would add to the sum of
    // the previous one.
    vTotal = 0;
    edtSumVlFatu->Text(core::FormataFloatCasas(2, 0, true));
    LblRegistros->Caption("");
    // The connection is assigned at the first search that finds DMMaster; without it the search
    // ends as an empty list.
    if (!QConsulta.Connection() && shell::DMMaster)
        QConsulta.Connection(&shell::DMMaster->IBServer);
    bool abriu = false;
    if (QConsulta.Connection() && core::Sql_Abrir(QConsulta, pSql, pParametros, true)) {
        abriu = true;
        // Row by row: the posting rule computes the total value, the document mask and the sum.
        for (QConsulta.First(); !QConsulta.Eof(); QConsulta.Next()) {
            cdsPedi01.Append();
            // The loop runs over the fields of the target table, and FindField gives null for one
            // the statement lacks, such as lkVlTotal, which is then skipped and left to
            // BeforePost.
            for (int i = 0; i < cdsPedi01.FieldCount(); ++i)
                if (TField* c = QConsulta.FindField(cdsPedi01.Fields(i).FieldName()))
                    cdsPedi01.Fields(i).Value(c->Value());
            cdsPedi01.Post();
        }
        // Appending leaves the last row current; the list should open on the first.
        cdsPedi01.First();
        if (!cdsPedi01.IsEmpty())
            LblRegistros->Caption("Qt. Registros " + core::FormataFloatCasas(0, cdsPedi01.RecordCount(), true));
    }
    QConsulta.Close();
    Lista.Religar();
    // With rows found the focus goes to the grid, ready for choosing; otherwise it returns to the
    // search text for another try.
    if (!cdsPedi01.IsEmpty() && DBGrid1->CanFocus())
        DBGrid1->SetFocus();
    else if (Procura->CanFocus())
        Procura->SetFocus();
    return abriu;
}

// Runs before each row is stored. A value of 100 with freight 10, IPI 5, other 2 and discount 7
// gives lkVlTotal 110, while the footer sum grows by Vl_Fatu alone, here 100.
void TfrmPesquisaDeDevolucoesFabrica::cdsPedi01BeforePost(TDataSet& ds)
{
    auto v = [&](const char* c) { return ds.FieldByName(c).AsFloat(); };
    ds.FieldByName("lkVlTotal").AsFloat(v("Vl_Fatu") + v("Frete") + v("lkMovi01_VlIpi") + v("lkMovi01_AliqOutros") -
                                        v("Desconto"));
    ds.FieldByName("lkForn01Cnpj").AsString(DevolucoesFabrica_Documento(ds.FieldByName("lkForn01Cnpj").AsString()));
    // The rows are only ever added by the search: the total is the sum of the listed rows.
    if (ds.State() == dsInsert)
        vTotal += v("Vl_Fatu");
    edtSumVlFatu->Text(core::FormataFloatCasas(2, vTotal, true));
}

void TfrmPesquisaDeDevolucoesFabrica::btnFiltroLojaClick(TObject*)
{
    vFiltros.EscolherLojas(this);
}

void TfrmPesquisaDeDevolucoesFabrica::btnFiltroLojaApagarClick(TObject*)
{
    vFiltros.LimparLojas();
}

void TfrmPesquisaDeDevolucoesFabrica::BtnGradesClick(TObject*)
{
    // Uses the type letter set in FormShow, so the form has to have been shown once.
    vFiltros.EscolherCfops(this, vModulo_Tipo);
}

void TfrmPesquisaDeDevolucoesFabrica::BtnApagarGradesClick(TObject*)
{
    vFiltros.LimparCfops();
}

// Refuses an order that has both a note number and a reason in Motivo, which marks the note as
// cancelled. A reason without a number does not block. On an empty list nothing happens and the
// form stays open.
void TfrmPesquisaDeDevolucoesFabrica::DBGrid1DblClick(TObject*)
{
    if (cdsPedi01.IsEmpty())
        return;
    const std::string numero = cdsPedi01.FieldByName("Numero").AsString();
    if (!Trim(numero).empty() && !Trim(cdsPedi01.FieldByName("Motivo").AsString()).empty()) {
        core::Msg_ErroForm(this,
                           "Não é possível abrir esse pedido,\r\nele está com a NF \"" + numero + "\" cancelada!",
                           core::cCaixaPadrao);
        return;
    }
    // Ends the modal form while the chosen row is still the current one in cdsPedi01, which is
    // where the caller finds it.
    ModalResult(mrOk);
}

} // namespace cadastros
