// ufrmPesquisaDeContasApagar.cpp
#include "financeiro/ufrmPesquisaDeContasApagar.h"
#include "cadastros/uBuscaGenerica.h"
#include "core/bibliotecaControles.h"
#include "core/bibliotecaData.h"
#include "core/bibliotecaForms.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaTexto.h"
#include "financeiro/bibliotecaConsultas.h"
#include "plataforma/sistema/SysUtils.h"
#include "shell/uAcessoModulo.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDMMaster.h"
#include "shell/uEmpresaPerfil.h"
#include "shell/uSessao.h"
#include <algorithm>

namespace financeiro {

// Searches the accounts payable and lists them with totals. The free functions hold the logic
// without the screen: a TContasApagarFiltro is checked, turned into SQL with bound parameters, and
// run into plain rows. The form gathers its controls into that filter, copies the rows into an
// in-memory table for the grid and keeps the two sums for the totals line. Button, Enter key and
// calendar click all end in Pesquisar; FormShow must run first, because it sets the starting
// stores, dates and check boxes.
TfrmPesquisaDeContasApagar* frmPesquisaDeContasApagar = nullptr;

namespace {

// Width of the document number, equal to the limit typed into edNF and EdDocPago; it decides
// between an exact match and a partial one.
constexpr int kDocumento = 10;

// The closing "where (1=1)" lets each condition be appended as " and ..." without knowing whether
// it is the first. The inner join drops bills whose supplier is not found, while the left joins
// keep bills without an order, account plan, document type or user. The aliases are read by name
// in ContasApagar_Pesquisar, so renaming one here breaks the reading there.
const char* const kSqlBase =
    "select '' as BtnBaixarManual, p.Pedido, p.Parcela, p.Loja, p.Data, p.Data as Emissao, p.Dta_Venci, "
    "p.Dta_Pagto, p.AmRefe, p.Vl_Devi, p.Vl_Desc, p.Vl_Acresc, p.Vl_Devi_Lig, p.Vl_Pago, p.Documento, p.TipoDoc, "
    "t.Descricao, p.Tipo, pc.Descricao as planoconta, p.Obs, ped.Numnota, f.Nome, ui.Nome as lkUsuarioIncl_Nome, "
    "ub.Nome as lkUsuarioBx_Nome\r\n"
    "from Paga01 p\r\n"
    "     inner join Forn01 f on (f.CodForn = p.CodForn)\r\n"
    "     left join Pedi01 ped on (p.Pedido = ped.Pedido)\r\n"
    "     left join Planoconta pc on (pc.Reduzida = p.Planoconta)\r\n"
    "     left join Tipo_Doc t on (t.Codigo = p.TipoDoc)\r\n"
    "     left join Usuario ui on (ui.Codigo = p.Usuario_Incl)\r\n"
    "     left join Usuario ub on (ub.Codigo = p.Usuario_Bx)\r\n"
    "where (1=1)";

// The bound IN list of the codes on the column.
std::string Lista(const std::string& pColuna, const std::string& pPrefixo, const std::vector<std::string>& pCodigos,
                  core::TSqlParametros& pParametros)
{
    // Codes 01 and 03 on P.LOJA with the prefix LOJA give " and (P.LOJA in (:LOJA0, :LOJA1))" and
    // two parameters. The list must not be empty, since "in ()" is not valid SQL; the callers test
    // that first. Each list in a statement needs its own prefix to keep the parameter names apart.
    std::string sql = " and (" + pColuna + " in (";
    for (size_t i = 0; i < pCodigos.size(); ++i) {
        const std::string nome = pPrefixo + std::to_string(i);
        sql += (i ? ", :" : ":") + nome;
        pParametros.push_back({nome, TValor(pCodigos[i])});
    }
    return sql + "))";
}

// A document number of the column's whole width is the number; a shorter one anywhere inside it.
std::string Documento(const std::string& pColuna, const std::string& pNome, const std::string& pTexto,
                      core::TSqlParametros& pParametros)
{
    // "1234567890" is compared for equality, and anything past ten characters is cut off, whereas
    // "12345" becomes "%12345%". The partial text has at most 9 characters plus two percent signs,
    // 11 in all, which is wider than the number itself; the cast to varchar(12) gives the
    // parameter room for it.
    if (core::TextoTamanho(pTexto) >= kDocumento) {
        pParametros.push_back({pNome, TValor(core::TextoCopia(pTexto, 1, kDocumento))});
        return " and (" + pColuna + " = :" + pNome + ")";
    }
    pParametros.push_back({pNome, TValor("%" + pTexto + "%")});
    return " and (" + pColuna + " like cast(:" + pNome + " as varchar(12)))";
}

// The codes ticked in the generic selection over pSql and its text; false when it was cancelled.
bool EscolherCodigos(TForm* pDono, const char* pSql, int pTamanho, const char* pTabela, const char* pCampo,
                     std::vector<std::string>& pCodigos, std::string& pTexto)
{
    // The first callback prepares the selection window before it is shown, and the second collects
    // the ticked codes and their description from it. Callers adopt the two outputs only when the
    // result is true, so cancelling leaves the filter as it was. An accepted selection with no
    // codes is a valid answer meaning no restriction.
    return core::Form_MostrarModalELiberar<cadastros::TFrmBuscaGenerica>(
               cadastros::FrmBuscaGenerica, pDono, core::TModalComo::Proprio,
               [&](cadastros::TFrmBuscaGenerica& f) {
                   f.ibConsulta.SQL(pSql);
                   f.TipoCodigoString(true);
                   f.TamanhoCodigo(pTamanho);
                   f.Tabela(pTabela);
                   f.Campo(pCampo);
                   f.CampoReferencia(pCampo);
                   return true;
               },
               [&](cadastros::TFrmBuscaGenerica& f) {
                   pCodigos = f.Codigos();
                   pTexto = f.Tipo();
               }) == mrOk;
}

// Pixels a column gains or loses per turn in ContasApagar_AjustarColunas. Widths move in whole
// steps, so a limit may not be reached exactly: a column going from 160 towards a maximum of 214
// stops at 210.
constexpr int kPasso = 5;
// Height of the calendar panel, and also what AtualizaDatas adds to the search panel while the
// calendar shows, so the two stay in step.
constexpr int kAlturaCalendario = 168;

} // namespace

// Shares the spare or lacking width among the adjustable columns, one step each per round, so they
// change evenly instead of the first taking everything. pOutras is the fixed width of the
// remaining columns, and the returned total includes it. With columns of 160, 110 and 90, pOutras
// 400 and pAlvo 800, the total starts at 760; two full rounds reach 790, then the first two
// columns grow once more, giving 175, 125, 100 and a total of 800.
int ContasApagar_AjustarColunas(std::vector<TColunaAjustavel>& pColunas, int pOutras, int pAlvo)
{
    int total = pOutras;
    for (const TColunaAjustavel& c : pColunas)
        total += c.Largura;
    // A round that changes nothing ends the loop, which covers both columns at their maximum and a
    // remainder smaller than one step. Growing never passes pAlvo, so the shrinking loop below has
    // nothing to do after it.
    for (bool mudou = true; mudou && total + kPasso <= pAlvo;) {
        mudou = false;
        for (TColunaAjustavel& c : pColunas)
            if (c.Largura + kPasso <= c.Maximo && total + kPasso <= pAlvo) {
                c.Largura += kPasso;
                total += kPasso;
                mudou = true;
            }
    }
    // Runs only when the starting total is already too wide. The last step may go a little under
    // the target, as 803 becomes 798 for 800; if the columns all reach their minimum, the total
    // stays above pAlvo and the caller has to cope with that.
    for (bool mudou = true; mudou && total > pAlvo;) {
        mudou = false;
        for (TColunaAjustavel& c : pColunas)
            if (c.Largura - kPasso >= c.Minimo && total > pAlvo) {
                c.Largura -= kPasso;
                total -= kPasso;
                mudou = true;
            }
    }
    return total;
}

std::optional<std::string> ContasApagar_ValidaFiltro(const TContasApagarFiltro& f)
{
    // A search without dates could read the whole table, so it needs at least one narrowing
    // criterion: store, supplier, value, document, paid document or order. The observation text
    // and the paid/unpaid boxes do not count. An empty optional means accepted; otherwise it holds
    // the message to show.
    if (!f.SemFiltroDeData)
        return std::nullopt;
    if (!f.Lojas.empty() || !f.Fornecedores.empty() || f.Valor != Currency() || !Trim(f.Documento).empty() ||
        !Trim(f.DocumentoPago).empty() || !Trim(f.Pedido).empty())
        return std::nullopt;
    return std::string(kContasApagarSemFiltro);
}

std::string ContasApagar_SqlInicial()
{
    return kSqlBase;
}

// Appends one condition per filled criterion to pBase and pushes its parameters into par, without
// clearing par first. pBase must already contain a where clause and use the aliases p and f. Typed
// values travel as parameters and not as SQL text; only fixed column names and parameter names are
// concatenated.
std::string ContasApagar_MontaSql(const TContasApagarFiltro& f, core::TSqlParametros& par, const std::string& pBase)
{
    std::string sql = pBase;
    if (f.DespesaLoja)
        sql += " and ( (AMREFE is not null and AMREFE='L') and (p.tipo='D') )";
    // The range includes both ends and is added only when both dates are above zero. PorEmissao
    // switches the column from the due date to the bill's own date.
    if (!f.SemFiltroDeData && f.Data1 > 0 && f.Data2 > 0) {
        const std::string coluna = f.PorEmissao ? "P.DATA" : "DTA_VENCI";
        sql += " and ( " + coluna + " >= :DATA1 and " + coluna + " <= :DATA2)";
        par.push_back({"DATA1", TValor::Data(core::Data_SoData(f.Data1))});
        par.push_back({"DATA2", TValor::Data(core::Data_SoData(f.Data2))});
    }
    if (!Trim(f.Pedido).empty()) {
        sql += " and ( p.pedido=:PEDIDO)";
        par.push_back({"PEDIDO", TValor(Trim(f.Pedido))});
    }
    if (!f.Lojas.empty())
        sql += Lista("P.LOJA", "LOJA", f.Lojas, par);
    if (!f.Fornecedores.empty())
        sql += Lista("F.CODFORN", "FORN", f.Fornecedores, par);
    // A zero value means the criterion was left blank, so bills of exactly zero cannot be asked
    // for by value.
    if (f.Valor != Currency()) {
        sql += " and (VL_DEVI=:VALOR)";
        par.push_back({"VALOR", TValor(f.Valor)});
    }
    // The two boxes cancel out: with both or neither ticked there is no condition. Coalesce makes
    // a bill with a null paid value count as unpaid; without it, null would match neither side.
    if (f.SomentePagos != f.SomenteNaoPagos)
        sql += f.SomentePagos ? " and (coalesce(VL_PAGO, 0) <> 0)" : " and (coalesce(VL_PAGO, 0) = 0)";
    if (!Trim(f.Obs).empty()) {
        // The cast leaves room for the 80 characters eObs accepts plus the two percent signs.
        sql += " and (p.OBS like cast(:OBS as varchar(82)))";
        par.push_back({"OBS", TValor("%" + f.Obs + "%")});
    }
    if (!Trim(f.Documento).empty())
        sql += Documento("p.DOCUMENTO", "DOCUMENTO", Trim(f.Documento), par);
    if (!Trim(f.DocumentoPago).empty())
        sql += Documento("p.DOCUMENTO_PAGO", "DOCUMENTO_PAGO", Trim(f.DocumentoPago), par);
    return sql;
}

bool ContasApagar_Pesquisar(TIBCConnection& pBanco, const TContasApagarFiltro& pFiltro,
                            std::vector<TContaApagarLinha>& pLinhas, const std::string& pBase)
{
    // Cleared before the query, so rows of an earlier search cannot remain when this one fails.
    pLinhas.clear();
    core::TSqlParametros par;
    // The order goes on last because the conditions have to come before it, which is also why
    // pBase must not carry an "order by" of its own.
    const std::string sql = ContasApagar_MontaSql(pFiltro, par, pBase) + " order by p.Data, p.Pedido, p.Parcela";
    return Consulta_Linhas(pBanco, sql, par, [&](TIBCQuery& q) {
        TContaApagarLinha l;
        l.Pedido = Trim(q.FieldByName("PEDIDO").AsString());
        l.Parcela = q.FieldByName("PARCELA").AsString();
        l.Loja = q.FieldByName("LOJA").AsString();
        l.Documento = q.FieldByName("DOCUMENTO").AsString();
        l.Nome = q.FieldByName("NOME").AsString();
        l.Tipo = q.FieldByName("TIPO").AsString();
        l.Obs = q.FieldByName("OBS").AsString();
        l.PlanoConta = q.FieldByName("PLANOCONTA").AsString();
        l.NumNota = q.FieldByName("NUMNOTA").AsString();
        l.AmRefe = q.FieldByName("AMREFE").AsString();
        l.UsuarioIncl = q.FieldByName("LKUSUARIOINCL_NOME").AsString();
        l.UsuarioBx = q.FieldByName("LKUSUARIOBX_NOME").AsString();
        l.Data = q.FieldByName("DATA").AsDateTime();
        l.DtaVenci = q.FieldByName("DTA_VENCI").AsDateTime();
        l.DtaPagto = q.FieldByName("DTA_PAGTO").AsDateTime();
        l.VlDevi = q.FieldByName("VL_DEVI").AsCurrency();
        l.VlDeviLig = q.FieldByName("VL_DEVI_LIG").AsCurrency();
        l.VlPago = q.FieldByName("VL_PAGO").AsCurrency();
        pLinhas.push_back(l);
    });
}

std::string ContasApagar_Competencia(const std::string& pAmRefe)
{
    // "0324" becomes "03/24" and "03" becomes "03/". A blank value or the mark "L", which the
    // store expense condition tests for, gives an empty text. The length test before the second
    // substr matters for a single character, where starting at position 2 would throw.
    const std::string a = Trim(pAmRefe);
    if (a.empty() || a == "L")
        return "";
    return a.substr(0, 2) + "/" + (a.size() > 2 ? a.substr(2, 2) : "");
}

// ---- the screen

TfrmPesquisaDeContasApagar::TfrmPesquisaDeContasApagar(TComponent* AOwner)
    : TPesquisa(AOwner, {.Nome = "frmPesquisaDeContasApagar",
                         .Titulo = "Pesquisa de contas a pagar",
                         .Largura = 900,
                         .Altura = 520,
                         .AlturaPesquisa = 112,
                         .Texto = false,
                         .Pesquisar = "&Pesquisar",
                         .Colunas = {{"PEDIDO", "Pedido", 80},
                                     {"PARCELA", "Parc.", 36},
                                     {"LOJA", "Loja", 32},
                                     {"DOCUMENTO", "Documento", 80},
                                     {"NOME", "Fornecedor", 160},
                                     {"DATA", "Emissão", 72},
                                     {"DTA_VENCI", "Vencimento", 72},
                                     {"lkAmRefe", "Compet.", 50},
                                     {"VL_DEVI", "Valor", 72},
                                     {"DTA_PAGTO", "Pagamento", 72},
                                     {"VL_PAGO", "Vl.pago", 72},
                                     {"TIPO", "T", 20},
                                     {"Obs", "Obs", 110},
                                     {"PlanoConta", "Plano de conta", 90},
                                     {"NUMNOTA", "Nota", 70},
                                     {"lkUsuarioIncl_Nome", "Usr. inclusão", 100},
                                     {"lkUsuarioBx_Nome", "Usr. baixa", 100}},
                         .Faixa = true})
{
    // These four helpers create a named control on the search panel, so the layout below reads as
    // one position per line. A maximum of 0 in caixa leaves the text length unlimited.
    const auto rotulo = [this](int x, int y, int l, const char* nome, const char* texto) {
        return core::Controle_RotuloNomeado(pnlPesquisa, nome, texto, x, y, l);
    };
    const auto caixa = [this](int x, int y, int l, const char* nome, int max) {
        TEdit* e = core::Controle_NaTela<TEdit>(pnlPesquisa, x, y, l, 23);
        e->Name(nome);
        e->CharCase(ecUpperCase);
        if (max > 0)
            e->MaxLength(max);
        return e;
    };
    const auto marca = [this](int x, int y, int l, const char* nome, const char* texto) {
        TCheckBox* c = core::Controle_NaTela<TCheckBox>(pnlPesquisa, x, y, l, 19);
        c->Name(nome);
        c->Caption(texto);
        return c;
    };
    const auto botao = [this](int x, const char* nome, const char* texto, const char* dica) {
        TSpeedButton* b = core::Controle_NaTela<TSpeedButton>(pnlPesquisa, x, 2, 22, 21);
        b->Name(nome);
        b->Caption(texto);
        b->Hint(dica);
        b->ShowHint(true);
        return b;
    };
    btnLoja = botao(8, "btnLoja", "...", "Selecionar lojas");
    btnLimparLoja = botao(32, "btnLimparLoja", "X", "Limpa Filtro");
    lblLoja = rotulo(58, 4, 190, "lblLoja", "LOJA: TODAS");
    btnFornecedor = botao(260, "btnFornecedor", "...", "Selecionar fornecedores");
    btnLimparFornecedor = botao(284, "btnLimparFornecedor", "X", "Limpa Filtro");
    lblFornecedor = rotulo(310, 4, 290, "lblFornecedor", "FORNECEDOR: TODAS");
    rotulo(8, 26, 80, "lblPedidoTitulo", "PEDIDO");
    EdPedido = caixa(8, 44, 90, "EdPedido", 10);
    rotulo(104, 26, 100, "lblNFTitulo", "Documento");
    edNF = caixa(104, 44, 90, "edNF", 10);
    rotulo(200, 26, 100, "lblDocPagoTitulo", "Doc. pago");
    EdDocPago = caixa(200, 44, 90, "EdDocPago", 10);
    rotulo(296, 26, 120, "lblValorTitulo", "VALOR DO TÍTULO");
    eValor = core::Controle_NaTela<TCurrencyEdit>(pnlPesquisa, 296, 44, 100, 23);
    eValor->Name("eValor");
    rotulo(402, 26, 100, "lblObsTitulo", "Observação");
    eObs = caixa(402, 44, 200, "eObs", 80);
    lblObs = nullptr;
    // The captions of these boxes were created above without keeping their pointers, so these
    // members are null and must not be dereferenced.
    lblValor = lblNF = lblDocPago = lblPedido = nullptr;
    cbSemFiltroDeData = marca(8, 72, 140, "cbSemFiltroDeData", "Sem Filtro de Data");
    cbPorEmissao = marca(150, 72, 170, "cbPorEmissao", "Por emissão do Documento");
    cbSomentePagos = marca(324, 72, 120, "cbSomentePagos", "Somente Pagos");
    cbSomenteNaoPagos = marca(446, 72, 140, "cbSomenteNaoPagos", "Somente Não Pagos");
    cbCalendario = marca(590, 72, 100, "cbCalendario", "Calendario");
    lblData1 = rotulo(8, 92, 60, "lblData1", "Data de:");
    Data1 = core::Controle_NaTela<TDateEdit>(pnlPesquisa, 70, 90, 100, 21);
    Data1->Name("Data1");
    lblData2 = rotulo(176, 92, 30, "lblData2", "até");
    Data2 = core::Controle_NaTela<TDateEdit>(pnlPesquisa, 206, 90, 100, 21);
    Data2->Name("Data2");
    // The month in place of the range, the search panel taller while it shows.
    pnlCalendario = core::Controle_NaTela<TPanel>(pnlPesquisa, 8, 92, 560, kAlturaCalendario);
    pnlCalendario->Name("pnlCalendario");
    pnlCalendario->Caption("");
    pnlCalendario->BevelOuter(bvNone);
    Calendario = core::Controle_NaTela<TCalendar>(pnlCalendario, 0, 0, 300, kAlturaCalendario - 4);
    Calendario->Name("Calendario");
    Calendario->Navegacao(true);
    lblDataSelecionada = core::Controle_NaTela<TLabel>(pnlCalendario, 310, 4, 240, 17);
    lblDataSelecionada->Name("lblDataSelecionada");
    lblDataSelecionada->Caption("");
    pnlCalendario->Visible(false);
    btnPesquisar->SetBounds(610, 40, 100, btnPesquisar->Height());
    lblTotais = core::Controle_NaTela<TLabel>(pnlBotoes, 8, 4, 520, 17);
    lblTotais->Name("lblTotais");
    lblTotalRegistros = core::Controle_NaTela<TLabel>(pnlBotoes, 8, 20, 300, 17);
    lblTotalRegistros->Name("lblTotalRegistros");

    cdsContasApagar.Name("cdsContasApagar");
    // Names must match the grid columns above and the writes in Pesquisar. VL_DEVI_LIG is stored
    // without having a grid column, and lkAmRefe is computed by ContasApagar_Competencia, whose
    // longest result, two pairs and a slash, fills its five characters.
    cdsContasApagar.CriarComCampos({{"PEDIDO", ftString, 10},
                                    {"PARCELA", ftString, 3},
                                    {"LOJA", ftString, 2},
                                    {"DOCUMENTO", ftString, 10},
                                    {"NOME", ftString, 60},
                                    {"DATA", ftDate},
                                    {"DTA_VENCI", ftDate},
                                    {"lkAmRefe", ftString, 5},
                                    {"VL_DEVI", ftCurrency},
                                    {"VL_DEVI_LIG", ftCurrency},
                                    {"DTA_PAGTO", ftDate},
                                    {"VL_PAGO", ftCurrency},
                                    {"TIPO", ftString, 1},
                                    {"Obs", ftString, 80},
                                    {"PlanoConta", ftString, 40},
                                    {"NUMNOTA", ftString, 10},
                                    {"lkUsuarioIncl_Nome", ftString, 60},
                                    {"lkUsuarioBx_Nome", ftString, 60}});
    for (const char* c : {"VL_DEVI", "VL_DEVI_LIG", "VL_PAGO"})
        cdsContasApagar.FieldByName(c).DisplayFormat("##0.00,");
    for (const char* c : {"DATA", "DTA_VENCI", "DTA_PAGTO"})
        cdsContasApagar.FieldByName(c).DisplayFormat("dd/mm/yyyy");

    OnShow = [this](TObject* s) { FormShow(s); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
    AoPesquisar = [this] { btnPesquisarClick(); };
    EdPedido->OnChange = [this](TObject*) { EdPedidoChange(); };
    // Enter (13) is consumed by setting the key to zero, then starts the search. The focus returns
    // to the order box only when nothing was listed, ready for another number.
    EdPedido->OnKeyPress = [this](TObject*, Char& k) {
        if (k == 13) {
            k = 0;
            btnPesquisarClick();
            if (!TemLinhas() && EdPedido->CanFocus())
                EdPedido->SetFocus();
        }
    };
    cbSemFiltroDeData->OnClick = [this](TObject*) { AtualizaDatas(); };
    cbCalendario->OnClick = [this](TObject*) { AtualizaDatas(); };
    btnLoja->OnClick = [this](TObject*) { btnLojaClick(); };
    btnLimparLoja->OnClick = [this](TObject*) { btnLimparLojaClick(); };
    btnFornecedor->OnClick = [this](TObject*) { btnFornecedorClick(); };
    btnLimparFornecedor->OnClick = [this](TObject*) { btnLimparFornecedorClick(); };
    Calendario->OnClick = [this](TObject*) { CalendarioClick(); };
    // Moving through the grid refreshes the selected value in the totals line; the two sums come
    // from members and are not recalculated per row.
    cdsContasApagar.AfterScroll = [this](TDataSet&) { AtualizaTotais(); };
    // Taken while the calendar is hidden, as the base height from which AtualizaDatas always
    // calculates; adding to the current height instead would make the panel grow with each call.
    m_alturaPesquisa = pnlPesquisa->Height();
}

TfrmPesquisaDeContasApagar::~TfrmPesquisaDeContasApagar()
{
    // Unhooked first, so a scroll raised while the table is being destroyed cannot reach
    // AtualizaTotais on a form that is already coming apart.
    cdsContasApagar.AfterScroll = nullptr;
    // Another instance may own the global by now, so it is cleared only when it still points here.
    if (frmPesquisaDeContasApagar == this)
        frmPesquisaDeContasApagar = nullptr;
}

void TfrmPesquisaDeContasApagar::FormShow(TObject*)
{
    vLojas.clear();
    vFornecedores.clear();
    // With this access module the search is tied to the station's store: the list holds that one
    // code and both store buttons are disabled. Otherwise the list starts empty, which means all
    // stores.
    vLojaFixa = shell::Acesso_Modulo("ResumodoDiaPorOperador");
    if (vLojaFixa) {
        vLojas = {shell::vCfg_LOJA};
        lblLoja->Caption("Loja " + shell::vCfg_LOJA);
    } else {
        lblLoja->Caption("LOJA: TODAS");
    }
    btnLoja->Enabled(!vLojaFixa);
    btnLimparLoja->Enabled(!vLojaFixa);
    lblFornecedor->Caption("FORNECEDOR: TODAS");
    // The range starts two days back and runs to the end of the current month, so on 15 March it
    // covers 13 to 31 March.
    Data1->Date(shell::vDataHoje - 2);
    Data2->Date(core::Data_UltimoDiaDoMes(shell::vDataHoje));
    Calendario->CalendarDate(shell::vDataHoje);
    lblDataSelecionada->Caption("");
    const bool kzq = shell::Empresa_Perfil("KZQ");
    // For this profile the window opens without dates and with unpaid bills only, so a first
    // search needs another criterion to pass ContasApagar_ValidaFiltro. AtualizaDatas has to
    // follow, to bring the date controls in line with the boxes.
    cbSemFiltroDeData->Checked(kzq);
    cbSomenteNaoPagos->Checked(kzq);
    AtualizaDatas();
    // Grows the window to nearly the main form's height but never shrinks it; the main form itself
    // is excluded, since it cannot be its own measure.
    if (Application && Application->MainForm() && Application->MainForm() != this) {
        vHeightMax = Application->MainForm()->Height() - 2;
        if (vHeightMax > Height())
            Height(vHeightMax);
    }
    AjustaLarguras();
    AplicarMoldura();
    if (EdPedido->CanFocus())
        EdPedido->SetFocus();
}

void TfrmPesquisaDeContasApagar::FormClose(TObject*, TCloseAction&)
{
    // Both flags last for a single showing: FormShow does not set them, so whoever needs one must
    // set it again before the next opening.
    vDespesaLoja = false;
    vHabilitarPagar = false;
}

void TfrmPesquisaDeContasApagar::AtualizaDatas()
{
    // Derives the whole date area from the two check boxes, so it can be called repeatedly with
    // the same result. No date filter hides everything and wins over a ticked calendar; otherwise
    // either the two date boxes or the calendar shows, and the panel height follows.
    const bool semData = cbSemFiltroDeData->Checked();
    const bool calendario = !semData && cbCalendario->Checked();
    for (TControl* c : std::initializer_list<TControl*>{lblData1, Data1, lblData2, Data2})
        c->Visible(!semData && !calendario);
    cbPorEmissao->Enabled(!semData);
    cbCalendario->Enabled(!semData);
    pnlCalendario->Visible(calendario);
    pnlPesquisa->Height(m_alturaPesquisa + (calendario ? kAlturaCalendario : 0));
}

void TfrmPesquisaDeContasApagar::AjustaLarguras()
{
    const struct { const char* campo; int minimo, maximo; } ajustaveis[] = {
        {"NOME", 160, 214}, {"Obs", 110, 484}, {"PlanoConta", 90, 244}};
    TDBGridColumns& colunas = DBGrid1->Columns();
    std::vector<TColunaAjustavel> larguras;
    std::vector<TColumn*> alvo;
    // larguras and alvo are filled side by side, so the same index means the same column when the
    // widths are written back. A column that is missing or hidden is skipped and keeps its width.
    for (const auto& a : ajustaveis) {
        const int i = colunas.IndexOf(a.campo);
        if (i < 0 || !colunas[i]->Visible())
            continue;
        larguras.push_back({colunas[i]->Width(), a.minimo, a.maximo});
        alvo.push_back(colunas[i]);
    }
    int outras = 0;
    for (int i = 0; i < colunas.Count(); ++i)
        if (colunas[i]->Visible() && std::find(alvo.begin(), alvo.end(), colunas[i]) == alvo.end())
            outras += colunas[i]->Width();
    vWidthMax = Screen ? Screen->Width() - 2 : outras + 60;
    // The 60 pixels taken off here are added back to the form's width below, so both must change
    // together. On a 1366 pixel screen the limit is 1364 and the target 1304; with the
    // constructor's widths the fixed columns take 928 and the adjustable ones 360, so one round of
    // growth gives 1303 and a form 1363 wide.
    const int total = ContasApagar_AjustarColunas(larguras, outras, vWidthMax - 60);
    for (size_t i = 0; i < alvo.size(); ++i)
        alvo[i]->Width(larguras[i].Largura);
    Width(std::min(total + 60, vWidthMax));
}

void TfrmPesquisaDeContasApagar::btnLojaClick()
{
    std::vector<std::string> codigos;
    std::string texto;
    // vLojaFixa is tested first, so the selection window does not even open for a fixed store.
    if (vLojaFixa || !EscolherCodigos(this, "select CODLOJA, DESCLOJA  from LOJA01 order by DESCLOJA", 2, "P.",
                                      "LOJA", codigos, texto))
        return;
    // Accepting with nothing ticked empties the list, which removes the store condition, and the
    // label goes back to TODAS to match.
    vLojas = codigos;
    lblLoja->Caption("LOJA: " + (codigos.empty() ? std::string("TODAS") : texto));
}

void TfrmPesquisaDeContasApagar::btnLimparLojaClick()
{
    if (vLojaFixa)
        return;
    vLojas.clear();
    lblLoja->Caption("LOJA: TODAS");
}

void TfrmPesquisaDeContasApagar::btnFornecedorClick()
{
    std::vector<std::string> codigos;
    std::string texto;
    if (!EscolherCodigos(this, "select CODFORN, NOME from FORN01 order by NOME", 6, "F.", "CODFORN", codigos, texto))
        return;
    // Replaces the earlier choice instead of adding to it; as with the stores, an empty list means
    // no supplier condition.
    vFornecedores = codigos;
    lblFornecedor->Caption("FORNECEDOR: " + (codigos.empty() ? std::string("TODAS") : texto));
}

void TfrmPesquisaDeContasApagar::btnLimparFornecedorClick()
{
    vFornecedores.clear();
    lblFornecedor->Caption("FORNECEDOR: TODAS");
}

void TfrmPesquisaDeContasApagar::CalendarioClick()
{
    const TDateTime dia = Calendario->CalendarDate();
    // Both ends get the clicked day, so the inclusive range covers just that day. The date boxes
    // are hidden in this mode, but Filtro still reads them, so they must be set before searching.
    Data1->Date(dia);
    Data2->Date(dia);
    lblDataSelecionada->Caption("Data selecionada: " + core::Data_Texto(dia));
    Pesquisar(true);
}

void TfrmPesquisaDeContasApagar::AtualizaTotais()
{
    // Without a current row the selected value is shown as zero. It comes from VL_DEVI, while the
    // total to pay sums VL_DEVI_LIG, so the two figures need not agree even for a single row.
    const Currency selecionado = cdsContasApagar.Active() && !cdsContasApagar.IsEmpty()
                                     ? cdsContasApagar.FieldByName("VL_DEVI").AsCurrency()
                                     : Currency();
    lblTotais->Caption("VALOR A PAGAR " + m_aPagar.Formatar(2) + "   VALOR PAGO " + m_pago.Formatar(2) +
                       "   VALOR SELECIONADO " + selecionado.Formatar(2));
}

void TfrmPesquisaDeContasApagar::EdPedidoChange()
{
    // An order number is searched without dates.
    const bool pedido = !Trim(EdPedido->Text()).empty();
    // Runs at every keystroke: a first character turns the date filter off, and emptying the box
    // turns it on again, replacing whatever the user had ticked by hand.
    cbSemFiltroDeData->Checked(pedido);
    if (pedido)
        cbPorEmissao->Checked(false);
    AtualizaDatas();
}

TContasApagarFiltro TfrmPesquisaDeContasApagar::Filtro() const
{
    // Takes a snapshot of the controls, so checking and querying work on the same values. Texts
    // are copied as typed; the blank tests and most trimming happen in the functions that receive
    // the filter.
    TContasApagarFiltro f;
    f.DespesaLoja = vDespesaLoja;
    f.SemFiltroDeData = cbSemFiltroDeData->Checked();
    f.PorEmissao = cbPorEmissao->Checked();
    f.SomentePagos = cbSomentePagos->Checked();
    f.SomenteNaoPagos = cbSomenteNaoPagos->Checked();
    // Date() raises EConvertError when the typed text is not a date; one unreadable end resets
    // both, so the other is not kept alone.
    try {
        f.Data1 = Data1->Date();
        f.Data2 = Data2->Date();
    } catch (const EConvertError&) {
        f.Data1 = f.Data2 = 0;
    }
    f.Pedido = EdPedido->Text();
    f.Obs = eObs->Text();
    f.Documento = edNF->Text();
    f.DocumentoPago = EdDocPago->Text();
    f.Lojas = vLojas;
    f.Fornecedores = vFornecedores;
    f.Valor = eValor->Value();
    return f;
}

void TfrmPesquisaDeContasApagar::btnPesquisarClick()
{
    Pesquisar(false);
}

void TfrmPesquisaDeContasApagar::Pesquisar(bool pDoCalendario)
{
    FecharAviso();
    const TContasApagarFiltro filtro = Filtro();
    // Checked before the list is touched, so a refused filter leaves the current rows and totals
    // on screen next to the warning.
    if (const auto recusa = ContasApagar_ValidaFiltro(filtro)) {
        Avisar(core::msddtWarning, *recusa);
        return;
    }
    if (!shell::DMMaster)
        return;
    std::vector<TContaApagarLinha> linhas;
    // Kept outside the callback so that the sums survive it; they become the form's totals only
    // once the filling has succeeded.
    Currency aPagar, pago;
    const bool ok = Lista.Preencher([&](TDataSet& ds) {
        auto& cds = static_cast<TClientDataSet&>(ds);
        cds.EmptyDataSet();
        if (!ContasApagar_Pesquisar(shell::DMMaster->IBServer, filtro, linhas, vQryInicial_QContasApagar))
            return false;
        for (const TContaApagarLinha& l : linhas) {
            cds.Append();
            cds.FieldByName("PEDIDO").AsString(l.Pedido);
            cds.FieldByName("PARCELA").AsString(l.Parcela);
            cds.FieldByName("LOJA").AsString(l.Loja);
            cds.FieldByName("DOCUMENTO").AsString(l.Documento);
            cds.FieldByName("NOME").AsString(l.Nome);
            cds.FieldByName("DATA").AsDateTime(l.Data);
            cds.FieldByName("DTA_VENCI").AsDateTime(l.DtaVenci);
            cds.FieldByName("lkAmRefe").AsString(ContasApagar_Competencia(l.AmRefe));
            cds.FieldByName("VL_DEVI").AsCurrency(l.VlDevi);
            cds.FieldByName("VL_DEVI_LIG").AsCurrency(l.VlDeviLig);
            // An unpaid bill has no payment date and reads as 0; leaving the field null shows a
            // blank instead of day zero, 30/12/1899.
            if (l.DtaPagto > 0)
                cds.FieldByName("DTA_PAGTO").AsDateTime(l.DtaPagto);
            cds.FieldByName("VL_PAGO").AsCurrency(l.VlPago);
            cds.FieldByName("TIPO").AsString(l.Tipo);
            cds.FieldByName("Obs").AsString(l.Obs);
            cds.FieldByName("PlanoConta").AsString(l.PlanoConta);
            cds.FieldByName("NUMNOTA").AsString(l.NumNota);
            cds.FieldByName("lkUsuarioIncl_Nome").AsString(l.UsuarioIncl);
            cds.FieldByName("lkUsuarioBx_Nome").AsString(l.UsuarioBx);
            cds.Post();
            // Sums are built from the same rows that are listed, so the totals line always matches
            // the filter without a second query.
            aPagar += l.VlDeviLig;
            pago += l.VlPago;
        }
        cds.First();
        return true;
    });
    if (!ok)
        return;
    // The members must be set before AtualizaTotais, which formats them into the totals line.
    m_aPagar = aPagar;
    m_pago = pago;
    AtualizaTotais();
    lblTotalRegistros->Caption("Total de Registro(s) : " + std::to_string(linhas.size()));
    // A day clicked on the calendar lists what it finds without the "nothing found" strip.
    Listou(!pDoCalendario, !pDoCalendario);
}

} // namespace financeiro
