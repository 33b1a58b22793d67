// uFrmPesquisaDeContasAreceber.cpp
#include "financeiro/uFrmPesquisaDeContasAreceber.h"
#include "cadastros/Prod01Pesquisa.h"
#include "cadastros/uBuscaEmpresa.h"
#include "core/biblioteca.h"
#include "core/bibliotecaControles.h"
#include "core/bibliotecaCsv.h"
#include "core/bibliotecaData.h"
#include "core/bibliotecaDBGrid.h"
#include "core/bibliotecaFormsDialogs.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaTexto.h"
#include "plataforma/sistema/SysUtils.h"
#include "shell/uAcessoModulo.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDMMaster.h"
#include "shell/uEmpresaPerfil.h"
#include "shell/uSessao.h"
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cstring>

namespace financeiro {

TfrmPesquisaDeContasAreceber* frmPesquisaDeContasAreceber = nullptr;

namespace {

// The reminder column first; the observation column joins the order's and the instalment's notes, each trimmed,
// the empty ones and a second equal one (ignoring case) left out. Each with its name and type, which a block that
// hands the rows over declares.
const struct {
    const char* expressao;
    const char* nome;
    const char* tipo;
} kColunasContasAreceber[] = {
    {"cast('' as varchar(10))", "\"BtnWhatsAppEnviar\"", "varchar(10)"},
    {"r.PEDIDO", "PEDIDO", "type of column RECE01.PEDIDO"},
    {"r.PARCELA", "PARCELA", "type of column RECE01.PARCELA"},
    {"r.VL_DEVI", "VL_DEVI", "type of column RECE01.VL_DEVI"},
    {"r.VL_DESC", "VL_DESC", "type of column RECE01.VL_DESC"},
    {"r.VL_ACRESC", "VL_ACRESC", "type of column RECE01.VL_ACRESC"},
    {"r.VL_DEVI_LIG", "VL_DEVI_LIG", "type of column RECE01.VL_DEVI_LIG"},
    {"r.VL_PAGO", "VL_PAGO", "type of column RECE01.VL_PAGO"},
    {"r.DTA_VENCI", "\"Dta_Venci\"", "type of column RECE01.DTA_VENCI"},
    {"r.DTA_PAGTO", "\"Dta_Pagto\"", "type of column RECE01.DTA_PAGTO"},
    {"r.DOCUMENTO", "DOCUMENTO", "type of column RECE01.DOCUMENTO"},
    {"r.TEFNOMEADQUIRENTE", "\"TefNomeAdquirente\"", "type of column RECE01.TEFNOMEADQUIRENTE"},
    {"r.TEFNOMEBANDEIRACARTAO", "\"TefNomeBandeiraCartao\"", "type of column RECE01.TEFNOMEBANDEIRACARTAO"},
    {"r.RETORNO30", "RETORNO30", "type of column RECE01.RETORNO30"},
    {"r.LOJA", "LOJA", "type of column RECE01.LOJA"},
    {"l.DESCLOJA", "LKLOJA01_NOME", "type of column LOJA01.DESCLOJA"},
    {"r.CODCLIE", "CODCLIE", "type of column RECE01.CODCLIE"},
    {"f.NOME", "NOME", "type of column CLIE01.NOME"},
    {"f.TELE", "\"lkClie01Tele\"", "type of column CLIE01.TELE"},
    {"r.TIPODOC", "TIPODOC", "type of column RECE01.TIPODOC"},
    {"t.DESCRICAO", "DESCRICAO", "type of column TIPO_DOC.DESCRICAO"},
    {"r.OBS", "\"lkRece01Obs\"", "type of column RECE01.OBS"},
    {"p.OBS", "\"lkPedi01Obs\"", "type of column PEDI01.OBS"},
    {"cast(substring(case\r\n"
     "    when trim(coalesce(p.OBS, '')) = '' then trim(coalesce(r.OBS, ''))\r\n"
     "    when trim(coalesce(r.OBS, '')) = '' or upper(trim(p.OBS)) = upper(trim(r.OBS)) then trim(p.OBS)\r\n"
     "    else trim(p.OBS) || ', ' || trim(r.OBS) end from 1 for 200) as varchar(200))",
     "\"lkObs\"", "varchar(200)"},
    {"r.DATA", "DATA", "type of column RECE01.DATA"},
    {"r.PLANOCONTA", "PLANOCONTA", "type of column RECE01.PLANOCONTA"},
    {"pc.CODIGO", "LKPLANOCONTA_CODIGO", "type of column PLANOCONTA.CODIGO"},
    {"pc.DESCRICAO", "LKPLANOCONTA_DESCRICAO", "type of column PLANOCONTA.DESCRICAO"},
    {"n.NUMERO", "NUMNOTA", "type of column NOTA01.NUMERO"},
    {"ui.NOME", "LKUSUARIOINCL_NOME", "type of column USUARIO.NOME"},
    {"ub.NOME", "LKUSUARIOBX_NOME", "type of column USUARIO.NOME"},
    {"lc.BANCO", "LKLJCC_BANCO", "type of column LOJA01_CC.BANCO"},
    {"lc.AGENCIA", "LKLJCC_AGENCIA", "type of column LOJA01_CC.AGENCIA"},
    {"lc.CONTA", "LKLJCC_CONTA", "type of column LOJA01_CC.CONTA"},
    {"f.CPF", "\"lkClie01Cpf\"", "type of column CLIE01.CPF"},
    {"f.CGC", "\"lkClie01Cnpj\"", "type of column CLIE01.CGC"},
};

// The joins from RECE01 (alias r). The store and the customer must exist, as inner joins would ask: they are outer
// joins with that condition so that the instalments lead the plan, and an order on their columns walks an index
// instead of sorting the whole result. Conta: the join can leave an instalment out or list it more than once, so
// the count keeps it; the others find one row by its key at most and the count leaves them out unless a condition
// reads them.
const struct {
    const char* alias;
    bool conta;
    const char* sql;
} kJuncoesContasAreceber[] = {
    {"l", true, "left join LOJA01 l on (l.CODLOJA = r.LOJA)"},
    {"p", false, "left join PEDI01 p on (p.PEDIDO = r.PEDIDO)"},
    {"n", true, "left join NOTA01 n on (n.PEDIDO = r.PEDIDO and n.MOTIVO is null)"},
    {"f", true, "left join CLIE01 f on (f.CODCLIE = r.CODCLIE)"},
    // Codes compared as numbers ("1" is "01"); a code that is no number compares as text instead of failing the
    // cast. Digits without their leading zeros are equal exactly when the numbers are: the pattern test runs only
    // for the type that matches so, not for every type against every instalment.
    {"t", true,
     "left join TIPO_DOC t on (trim(leading '0' from trim(t.CODIGO)) = trim(leading '0' from trim(r.TIPODOC)) "
     "and (t.CODIGO = r.TIPODOC or (trim(t.CODIGO) similar to '[0-9]+' and trim(r.TIPODOC) similar to '[0-9]+')))"},
    {"ui", false, "left join USUARIO ui on (ui.CODIGO = r.USUARIO_INCL)"},
    {"ub", false, "left join USUARIO ub on (ub.CODIGO = r.USUARIO_BX)"},
    {"mc", true, "left join MBCO01 mc on (mc.CHAVE = r.RETORNO20)"},
    {"pc", false, "left join PLANOCONTA pc on (pc.REDUZIDA = r.PLANOCONTA)"},
    {"lc", false, "left join LOJA01_CC lc on (cast(lc.ID as varchar(10)) = mc.CONTA)"},
};

// The labels of the fields that have one.
const struct {
    const char* campo;
    const char* rotulo;
} kRotulosContasAreceber[] = {
    {"DOCUMENTO", "Nº Doc/Cartão"},
    {"TefNomeAdquirente", "Adquirente"},
    {"TefNomeBandeiraCartao", "Bandeira do cartão"},
    {"RETORNO30", "NSU"},
    {"LKLOJA01_NOME", "Nome da loja"},
    {"lkObs", "Obs"},
    {"DATA", "Emissão"},
    {"PLANOCONTA", "PlanoConta"},
    {"LKPLANOCONTA_CODIGO", "Plano contas"},
    {"LKPLANOCONTA_DESCRICAO", "Nome do plano contas"},
    {"LKUSUARIOINCL_NOME", "Usuário inclusão"},
    {"LKUSUARIOBX_NOME", "Usuário baixa"},
    {"LKLJCC_BANCO", "Banco"},
    {"LKLJCC_AGENCIA", "Agência"},
    {"LKLJCC_CONTA", "Conta"},
    {"lkClie01Cpf", "CPF"},
    {"lkClie01Cnpj", "CNPJ"},
};

// Left out of the CSV file.
const char* const kForaDoCsv[] = {"PLANOCONTA", "BtnWhatsAppEnviar", "LKLJCC_BANCO"};

bool ContasAreceber_SoDigitos(const std::string& s)
{
    return !s.empty() && std::all_of(s.begin(), s.end(), [](unsigned char c) { return c >= '0' && c <= '9'; });
}

// A decimal comma read as the decimal point; no thousands separators.
std::optional<Currency> ContasAreceber_LerValor(const std::string& pTexto)
{
    std::string t = Trim(pTexto);
    std::replace(t.begin(), t.end(), ',', '.');
    if (t.empty() || std::count(t.begin(), t.end(), '.') > 1)
        return std::nullopt;
    std::replace(t.begin(), t.end(), '.', ',');
    try {
        return Currency::Ler(t);
    } catch (const EConvertError&) {
        return std::nullopt;
    }
}

constexpr int kLinhaMarcasCR = 26;
constexpr int kLinhaEdicoesCR = 28;
constexpr int kLinhaProcuraCR = 46;
constexpr int kAlturaCalendarioCR = 176;

} // namespace

TContasAreceberColuna ContasAreceber_Coluna(TContasAreceberOpcao pOpcao)
{
    switch (pOpcao) {
    case craCliente: return {"f.NOME", 50};
    case craNFe: return {"n.NUMERO", 6};
    case craDocCartao: return {"r.DOCUMENTO", 6};
    case craNSU: return {"r.RETORNO30", 30};
    case craValor: return {"r.VL_DEVI", 10};
    case craPedido:
    default: return {"r.PEDIDO", 10};
    }
}

std::optional<TContasAreceberRecusa> ContasAreceber_Validar(const TContasAreceberFiltro& f)
{
    const std::string procura = Trim(f.Procura);
    if (!procura.empty()) {
        if (f.Opcao == craNFe && !ContasAreceber_SoDigitos(procura))
            return TContasAreceberRecusa{kContasAreceberNumeroInvalido, 0};
        if (f.Opcao == craValor && !ContasAreceber_LerValor(procura))
            return TContasAreceberRecusa{kContasAreceberValorInvalido, 0};
    }
    if (!Trim(f.NotaIni).empty() && !ContasAreceber_SoDigitos(Trim(f.NotaIni)))
        return TContasAreceberRecusa{kContasAreceberNumeroInvalido, 1};
    if (!Trim(f.NotaFim).empty() && !ContasAreceber_SoDigitos(Trim(f.NotaFim)))
        return TContasAreceberRecusa{kContasAreceberNumeroInvalido, 2};
    return std::nullopt;
}

namespace {

bool ContasAreceber_ColunaDeRece01(const TContasAreceberFiltro& f)
{
    return std::string(ContasAreceber_Coluna(f.Opcao).Coluna).rfind("r.", 0) == 0;
}

// The condition of the typed text on the search column (none when nothing was typed); its value is :PROCURA.
std::string ContasAreceber_CondicaoProcura(const TContasAreceberFiltro& f)
{
    const TContasAreceberColuna coluna = ContasAreceber_Coluna(f.Opcao);
    if (Trim(f.Procura).empty())
        return "";
    if (f.Opcao == craNFe)
        return "(cast(n.NUMERO as bigint) = :PROCURA)";
    if (f.Opcao == craValor)
        return "(r.VL_DEVI = :PROCURA)";
    if (core::TextoTamanho(f.Procura) == coluna.Tamanho)
        return std::string("(") + coluna.Coluna + " = :PROCURA)";
    // A prefix match with every typed character literal, bounded by the column's index where it has one.
    return std::string("(") + coluna.Coluna + " starting with cast(:PROCURA as varchar(120)))";
}

// "from" with the joins (all of them, or those the count needs) and the filter's conditions. pRece01: the
// instalments lead the plan (the store and the customer outer joins that must match), so that an order on their
// columns walks an index; otherwise, sorted or grouped by a column of another table, the store and the customer stay
// inner joins, which let the engine start from the smaller table.
// pLider: the alias of a joined table that leads instead (the instalments joined to it by the same condition), for
// the rows of one of its values; the store and the customer are then outer joins that must match, or the engine
// would start from the store's few rows and read every instalment of it.
std::string ContasAreceber_DeOnde(const TContasAreceberFiltro& f, core::TSqlParametros& par, bool pContar,
                                  bool pRece01, const std::string& pLider = "")
{
    const bool obs = !Trim(f.Obs).empty();
    std::string sql = "from RECE01 r";
    for (const auto& j : kJuncoesContasAreceber)
        if (j.alias == pLider) {
            const std::string juncao = j.sql + std::strlen("left join "), on = " on ";
            const size_t pos = juncao.find(on);
            sql = "from " + juncao.substr(0, pos) + "\r\n     inner join RECE01 r on " + juncao.substr(pos + on.size());
        }
    for (const auto& j : kJuncoesContasAreceber)
        if ((!pContar || j.conta || (obs && std::string(j.alias) == "p")) && j.alias != pLider) {
            const std::string a = j.alias;
            const bool dentro = !pRece01 && pLider.empty() && (a == "l" || a == "f");
            sql += std::string("\r\n     ") + (dentro ? "inner" + std::string(j.sql + 4) : j.sql);
        }
    sql += pRece01 || !pLider.empty() ? "\r\nwhere (l.CODLOJA is not null) and (f.CODCLIE is not null)"
                                      : "\r\nwhere (1=1)";
    // Paid is judged by the amount paid, not by the payment date.
    if (f.SomentePagos != f.SomenteNaoPagos)
        sql += f.SomentePagos ? "\r\n and (coalesce(r.VL_PAGO, 0) <> 0)" : "\r\n and (coalesce(r.VL_PAGO, 0) = 0)";
    if (!f.Lojas.empty())
        sql += "\r\n and (" + cadastros::BuscaEmpresa_Condicao("r.LOJA", f.Lojas, par) + ")";
    if (const std::string procura = ContasAreceber_CondicaoProcura(f); !procura.empty()) {
        sql += "\r\n and " + procura;
        if (f.Opcao == craNFe)
            par.push_back({"PROCURA", TValor((long long)StrToInt64(Trim(f.Procura)))});
        else if (f.Opcao == craValor)
            par.push_back({"PROCURA", TValor(ContasAreceber_LerValor(Trim(f.Procura)).value_or(Currency()))});
        else
            par.push_back({"PROCURA", TValor(f.Procura)});
    }
    if (f.FiltroData && f.Data1 > 0 && f.Data2 > 0) {
        sql += f.PorEmissao ? "\r\n and (r.DATA between :DATA1 and :DATA2)"
                            : "\r\n and (r.DTA_VENCI between :DATA1 and :DATA2)";
        par.push_back({"DATA1", TValor::Data(core::Data_SoData(f.Data1))});
        par.push_back({"DATA2", TValor::Data(core::Data_SoData(f.Data2))});
    }
    std::string notaIni = Trim(f.NotaIni), notaFim = Trim(f.NotaFim);
    if (!notaIni.empty() || !notaFim.empty()) {
        if (notaIni.empty())
            notaIni = notaFim;
        if (notaFim.empty())
            notaFim = notaIni;
        sql += "\r\n and (cast(n.NUMERO as bigint) between :NOTAINI and :NOTAFIM)";
        par.push_back({"NOTAINI", TValor((long long)StrToInt64(notaIni))});
        par.push_back({"NOTAFIM", TValor((long long)StrToInt64(notaFim))});
    }
    if (obs) {
        sql += "\r\n and ((upper(r.OBS) containing cast(:OBS as varchar(800))) or "
               "(upper(p.OBS) containing cast(:OBS as varchar(800))))";
        par.push_back({"OBS", TValor(UpperCase(Trim(f.Obs)))});
    }
    if (!f.TiposDoc.empty())
    {
        std::vector<TValor> tipos(f.TiposDoc.begin(), f.TiposDoc.end());
        sql += "\r\n and (" + cadastros::Sql_CondicaoLista("r.TIPODOC", "TIPODOC", tipos, par) + ")";
    }
    return sql;
}

std::string ContasAreceber_Colunas(bool pComoSaida)
{
    std::string sql;
    for (const auto& c : kColunasContasAreceber) {
        sql += sql.empty() ? "" : ", ";
        sql += pComoSaida ? std::string(":") + c.nome : std::string(c.expressao) + " as " + c.nome;
    }
    return sql;
}

// The rows of one value of the search column, in the order of the rest of the keys. Without pLider the instalments
// lead, walked in that order by their index; with it the value's few rows are found through the leading table's
// index and sorted at once (the due date as an expression, so that the engine does not walk every instalment by the
// index of that order instead).
std::string ContasAreceber_LinhasDoGrupo(const TContasAreceberFiltro& f, core::TSqlParametros& par,
                                         const std::string& pCondicao, const std::string& pLider = "")
{
    return "  for select " + ContasAreceber_Colunas(false) + "\r\n" +
           ContasAreceber_DeOnde(f, par, false, pLider.empty(), pLider) +
           "\r\n and " + pCondicao + "\r\n  order by " + (pLider.empty() ? "r.DTA_VENCI" : "r.DTA_VENCI + 0") +
           ", r.PEDIDO, r.PARCELA\r\n  into " + ContasAreceber_Colunas(true) + "\r\n  do suspend;\r\n";
}

// Sorted by the customer's name or the invoice number, no index gives the whole order: the block walks the
// column's values by their index and hands over each value's rows in the order of the rest of the keys, as they
// come, so that the first page does not wait for a sort of the whole history. The same rows in the same order as
// the statement sorted at once (null values first, equal values, trailing spaces aside, one group).
std::string ContasAreceber_BlocoPorGrupos(const TContasAreceberFiltro& f, core::TSqlParametros& par)
{
    const bool nota = f.Opcao == craNFe;
    std::string corpo;
    if (nota) {
        // The instalments without an invoice first, walked by due date, order and instalment.
        corpo += ContasAreceber_LinhasDoGrupo(f, par, "(n.NUMERO is null)");
        corpo += "  for select NUMERO from NOTA01 where MOTIVO is null order by NUMERO into :G_ do\r\n";
    } else {
        const std::string procura = ContasAreceber_CondicaoProcura(f);
        corpo += "  for select f.NOME from CLIE01 f" + (procura.empty() ? "" : " where " + procura) +
                 " order by f.NOME into :G_ do\r\n";
    }
    core::TSqlParametros doGrupo;
    corpo += "  if (V_ = 0 or G_ is distinct from A_) then begin\r\n    V_ = 1;\r\n    A_ = G_;\r\n" +
             ContasAreceber_LinhasDoGrupo(f, doGrupo, nota ? "(n.NUMERO = :G_)" : "(f.NOME is not distinct from :G_)",
                                          nota ? "n" : "f") +
             "  end\r\n";
    if (par.empty())
        par = doGrupo;
    // The block's inputs: each bound value once, typed by its value (dates are days).
    std::string cabecalho;
    for (size_t i = 0; i < par.size(); ++i) {
        if (std::any_of(par.begin(), par.begin() + long(i), [&](const auto& p) { return p.first == par[i].first; }))
            continue;
        const char* tipo = "varchar(800)";
        switch (par[i].second.tipo()) {
        case TValor::Inteiro: tipo = "bigint"; break;
        case TValor::Moeda: tipo = "numeric(18,4)"; break;
        case TValor::Real: tipo = "double precision"; break;
        case TValor::DataHora: tipo = "date"; break;
        case TValor::Logico: tipo = "boolean"; break;
        default: break;
        }
        cabecalho += (cabecalho.empty() ? "" : ", ") + par[i].first + " " + tipo + " = :" + par[i].first;
    }
    std::string saidas;
    for (const auto& c : kColunasContasAreceber)
        saidas += std::string(saidas.empty() ? "" : ", ") + c.nome + " " + c.tipo;
    const char* tipoGrupo = nota ? "type of column NOTA01.NUMERO" : "type of column CLIE01.NOME";
    return "execute block" + (cabecalho.empty() ? "" : " (" + cabecalho + ")") + "\r\nreturns (" + saidas +
           ")\r\nas\r\n  declare G_ " + tipoGrupo + ";\r\n  declare A_ " + tipoGrupo +
           ";\r\n  declare V_ integer = 0;\r\nbegin\r\n" + corpo + "end";
}

} // namespace

std::string ContasAreceber_MontaSql(const TContasAreceberFiltro& f, core::TSqlParametros& par)
{
    const TContasAreceberColuna coluna = ContasAreceber_Coluna(f.Opcao);
    if (f.Opcao == craCliente ||
        (f.Opcao == craNFe && Trim(f.Procura).empty() && Trim(f.NotaIni).empty() && Trim(f.NotaFim).empty()))
        return ContasAreceber_BlocoPorGrupos(f, par);
    // Every other search column is the instalment's: an index of it with the due date, order and instalment gives
    // the order without a sort (the order number named once: its index has the three columns).
    const std::string sql = "select " + ContasAreceber_Colunas(false) + "\r\n" +
                            ContasAreceber_DeOnde(f, par, false, ContasAreceber_ColunaDeRece01(f));
    if (std::string(coluna.Coluna) == "r.PEDIDO")
        return sql + "\r\norder by r.PEDIDO, r.DTA_VENCI, r.PARCELA";
    return sql + "\r\norder by " + coluna.Coluna + ", r.DTA_VENCI, r.PEDIDO, r.PARCELA";
}

std::string ContasAreceber_ContarSql(const TContasAreceberFiltro& f, core::TSqlParametros& par)
{
    return "select count(*) as N\r\n" + ContasAreceber_DeOnde(f, par, true, ContasAreceber_ColunaDeRece01(f));
}

void ContasAreceber_AjustarCampos(TDataSet& pDados)
{
    for (const auto& r : kRotulosContasAreceber)
        if (TField* c = pDados.FindField(r.campo))
            c->DisplayLabel(r.rotulo);
    for (const char* c : {"VL_DEVI", "VL_DESC", "VL_ACRESC", "VL_DEVI_LIG", "VL_PAGO"})
        if (TField* f = pDados.FindField(c))
            f->DisplayFormat(",0.00");
}

bool ContasAreceber_Contar(TIBCConnection* pConexao, const TContasAreceberFiltro& pFiltro, int& pRegistros)
{
    core::TSqlParametros par;
    const std::string sql = ContasAreceber_ContarSql(pFiltro, par);
    TIBCQuery conta;
    conta.Connection(pConexao);
    if (!conta.Conexao() && shell::DMMaster)
        conta.Connection(&shell::DMMaster->IBServer);
    if (!core::Sql_Abrir(conta, sql, par, false))
        return false;
    pRegistros = conta.Fields(0).AsInteger();
    return true;
}

bool ContasAreceber_Pesquisar(TIBCQuery& pQuery, const TContasAreceberFiltro& pFiltro, int* pRegistros)
{
    if (!pQuery.Conexao() && shell::DMMaster)
        pQuery.Connection(&shell::DMMaster->IBServer);
    pQuery.Close();
    core::TSqlParametros par;
    const std::string sql = ContasAreceber_MontaSql(pFiltro, par);
    // A store's whole history can come back: the first rows now, the rest as the grid scrolls or they are read.
    pQuery.FetchAll(false);
    if (!core::Sql_Abrir(pQuery, sql, par, false)) {
        pQuery.Close();
        return false;
    }
    ContasAreceber_AjustarCampos(pQuery);
    if (pRegistros && !ContasAreceber_Contar(pQuery.Connection(), pFiltro, *pRegistros)) {
        pQuery.Close();
        return false;
    }
    return true;
}

std::string ContasAreceber_Registros(int pQuantidade)
{
    return "Reg. " + Currency(pQuantidade).Formatar(0);
}

bool ContasAreceber_ExportarCsv(TForm* pForm, TDataSet& pDados, std::string& pNome)
{
    core::TArquivoCsv arquivo;
    if (!core::Csv_Abre(pForm, arquivo, pNome, false))
        return false;
    struct Volta {
        TDataSet& d;
        ~Volta()
        {
            for (const char* c : kForaDoCsv)
                if (TField* f = d.FindField(c))
                    f->Visible(true);
            core::Aguarde_Exibir(false);
        }
    } volta{pDados};
    core::Aguarde_Exibir(true, "Gerando arquivo CSV");
    for (const char* c : kForaDoCsv)
        if (TField* f = pDados.FindField(c))
            f->Visible(false);
    const bool escrito = core::Csv_ExportaDataSet(arquivo, pDados);
    return core::Csv_Fecha(pForm, arquivo) && escrito;
}

// ---- the screen

TfrmPesquisaDeContasAreceber::TfrmPesquisaDeContasAreceber(TComponent* AOwner)
    : TPesquisa(AOwner, {.Nome = "frmPesquisaDeContasAreceber",
                         .Titulo = "Pesquisa de contas a receber",
                         .Largura = 1000,
                         .Altura = 560,
                         .AlturaPesquisa = kLinhaMarcasCR + kLinhaEdicoesCR + kLinhaProcuraCR + 5,
                         .NomeTexto = "edProcura",
                         .Pesquisar = "&Pesquisar",
                         .Colunas = {{"BtnWhatsAppEnviar", "", 24},
                                     {"PEDIDO", "Pedido", 80},
                                     {"PARCELA", "Parc.", 36},
                                     {"LOJA", "Loja", 32},
                                     {"LKLOJA01_NOME", "Nome da loja", 110},
                                     {"DESCRICAO", "Descrição Doc.", 100},
                                     {"NUMNOTA", "N. Fiscal", 64},
                                     {"DOCUMENTO", "Nº Doc/Cartão", 80},
                                     {"TefNomeAdquirente", "Adquirente", 90},
                                     {"TefNomeBandeiraCartao", "Bandeira do cartão", 90},
                                     {"RETORNO30", "NSU", 90},
                                     {"NOME", "Cliente", 180},
                                     {"DATA", "Emissão", 72},
                                     {"Dta_Venci", "Venc", 72},
                                     {"VL_DEVI_LIG", "Vl. Dev.", 72},
                                     {"Dta_Pagto", "Pagto", 72},
                                     {"VL_PAGO", "Vl. Pago", 72},
                                     {"LKLJCC_CONTA", "Conta", 70},
                                     {"LKPLANOCONTA_CODIGO", "Plano contas", 80},
                                     {"LKPLANOCONTA_DESCRICAO", "Nome do plano contas", 120},
                                     {"lkObs", "Obs", 160},
                                     {"LKUSUARIOINCL_NOME", "Usuário inclusão", 100},
                                     {"LKUSUARIOBX_NOME", "Usuário baixa", 100},
                                     {"LKLJCC_AGENCIA", "Agência", 60},
                                     {"lkClie01Cnpj", "CNPJ", 110},
                                     {"lkClie01Cpf", "CPF", 100}},
                         .Faixa = true,
                         .Navegador = true,
                         .Cancelar = "&Sair",
                         .NomeCancelar = "btnSair",
                         .IconeCancelar = core::TDovrNameImagem::SAIR,
                         .Exportar = "&Exportar Csv",
                         .NomeExportar = "btnExportarCsv"})
{
    const auto painel = [](TWinControl* pai, int x, int y, int l, int a, const char* nome) {
        TPanel* p = core::Controle_NaTela<TPanel>(pai, x, y, l, a);
        p->Name(nome);
        p->Caption("");
        p->BevelOuter(bvNone);
        return p;
    };
    const auto rotulo = [](TWinControl* pai, int x, int y, int l, const char* nome, const char* texto) {
        return core::Controle_RotuloNomeado(pai, nome, texto, x, y, l);
    };
    const auto marca = [](TWinControl* pai, int x, int l, const char* nome, const char* texto) {
        TCheckBox* c = core::Controle_NaTela<TCheckBox>(pai, x, 4, l, 19);
        c->Name(nome);
        c->Caption(texto);
        return c;
    };
    const auto caixa = [](TWinControl* pai, int x, int y, int l, const char* nome, int max) {
        TEdit* e = core::Controle_NaTela<TEdit>(pai, x, y, l, 23);
        e->Name(nome);
        e->CharCase(ecUpperCase);
        e->MaxLength(max);
        return e;
    };

    // Filters on the left, the document types on the right.
    FrameTipoDocumento1 = core::Controle_NaTela<cadastros::TFrameTipoDocumento>(pnlPesquisa, 0, 0, 200, 100);
    FrameTipoDocumento1->Align(alRight);
    pnlFiltros = painel(pnlPesquisa, 0, 0, 780, pnlPesquisa->Height(), "pnlFiltros");
    pnlFiltros->Align(alClient);

    TPanel* marcas = painel(pnlFiltros, 0, 0, 780, kLinhaMarcasCR, "pnlMarcas");
    marcas->Align(alTop);
    cbFiltroData = marca(marcas, 6, 108, "cbFiltroData", "Filtro de Data");
    cbDataCalendario = marca(marcas, 116, 86, "cbDataCalendario", "Calendario");
    PE = marca(marcas, 204, 176, "PE", "Por emissão do Documento");
    lblNotaFiscal = rotulo(marcas, 384, 5, 74, "lblNotaFiscal", "Nota Fiscal ");
    cbFiltroNfCom = marca(marcas, 458, 46, "cbFiltroNfCom", "com");
    cbFiltroNfSem = marca(marcas, 506, 46, "cbFiltroNfSem", "sem");
    cbSomentePagos = marca(marcas, 560, 110, "cbSomentePagos", "Somente Pagos");
    cbSomenteNaoPagos = marca(marcas, 672, 136, "cbSomenteNaoPagos", "Somente Não Pagos");
    const auto botao = [&](int x, const char* nome, const char* texto, const char* dica) {
        TSpeedButton* b = core::Controle_NaTela<TSpeedButton>(marcas, x, 2, 22, 21);
        b->Name(nome);
        b->Caption(texto);
        b->Hint(dica);
        b->ShowHint(true);
        return b;
    };
    SpeedButton2 = botao(812, "SpeedButton2", "...", "Selecionar vários Grupos");
    btn_FiltroLojaApagar = botao(836, "btn_FiltroLojaApagar", "X", "Limpa Filtro");
    LblLoja = rotulo(marcas, 862, 5, 160, "LblLoja", "LOJA");

    // The row of the date range and the invoice range; either may be hidden.
    TPanel* edicoes = painel(pnlFiltros, 0, kLinhaMarcasCR, 780, kLinhaEdicoesCR, "pnlEdicoes");
    edicoes->Align(alTop);
    pnlDatas = painel(edicoes, 0, 0, 310, kLinhaEdicoesCR, "pnlDatas");
    lblData1 = rotulo(pnlDatas, 6, 5, 56, "lblData1", "Data de:");
    Data1 = core::Controle_NaTela<TDateEdit>(pnlDatas, 62, 2, 100, 23);
    Data1->Name("Data1");
    lblData2 = rotulo(pnlDatas, 168, 5, 26, "lblData2", "até");
    Data2 = core::Controle_NaTela<TDateEdit>(pnlDatas, 196, 2, 100, 23);
    Data2->Name("Data2");
    pnlNotas = painel(edicoes, 316, 0, 300, kLinhaEdicoesCR, "pnlNotas");
    lblNotaIni = rotulo(pnlNotas, 6, 5, 50, "lblNotaIni", "NF de: ");
    EdtNotaIni = caixa(pnlNotas, 56, 2, 100, "EdtNotaIni", 9);
    lblNotaFim = rotulo(pnlNotas, 162, 5, 26, "lblNotaFim", "até");
    EdtNotaFim = caixa(pnlNotas, 190, 2, 100, "EdtNotaFim", 9);

    pnlProcura = painel(pnlFiltros, 0, kLinhaMarcasCR + kLinhaEdicoesCR, 780, kLinhaProcuraCR, "pnlProcura");
    pnlProcura->Align(alTop);
    rgOpcoes = core::Controle_NaTela<TRadioGroup>(pnlProcura, 6, 0, 546, 42);
    rgOpcoes->Name("rgOpcoes");
    rgOpcoes->Caption("Procurar por:");
    rgOpcoes->Columns(6);
    for (const char* o : {"Pedido", "Cliente", "NF-e", "Doc/Cartão", "NSU", "Valor"})
        rgOpcoes->Items().Add(o);
    rgOpcoes->ItemIndex(craPedido);
    edPesquisa->Parent(pnlProcura);
    edPesquisa->SetBounds(558, 16, 200, 23);
    edPesquisa->MaxLength(10);
    lblObs = rotulo(pnlProcura, 766, 0, 40, "lblObs", "OBS");
    eObs = caixa(pnlProcura, 766, 16, 180, "eObs", 60);
    btnPesquisar->Parent(pnlProcura);
    btnPesquisar->SetBounds(954, 12, 100, btnPesquisar->Height());

    // One day of a month in place of the range.
    pnlCalendario = painel(pnlFiltros, 0, 0, 780, kAlturaCalendarioCR, "pnlCalendario");
    pnlCalendario->Align(alTop);
    lblCalendario = rotulo(pnlCalendario, 6, 2, 300, "lblCalendario", "Clique na data que deseja filtrar");
    McFiltroDia = core::Controle_NaTela<TCalendar>(pnlCalendario, 6, 20, 300, kAlturaCalendarioCR - 24);
    McFiltroDia->Name("McFiltroDia");
    McFiltroDia->Navegacao(true);
    lblDataSelecionada = rotulo(pnlCalendario, 316, 24, 260, "lblDataSelecionada", "");
    pnlCalendario->Visible(false);

    LblRegistros = core::Controle_NaTela<TLabel>(pnlBotoes, 140, 10, 160, 17);
    LblRegistros->Name("LblRegistros");
    LblRegistros->Caption("");

    // A timer object of no interval fires at the event loop's next turn, nested loops included.
    vContagem = new QTimer(Widget());
    vContagem->setSingleShot(true);
    vContagem->setInterval(0);
    QObject::connect(vContagem, &QTimer::timeout, [this] { Contar(); });

    QContasAreceber.Name("QContasAreceber");
    if (shell::DMMaster)
        QContasAreceber.Connection(&shell::DMMaster->IBServer);

    cbFiltroData->Checked(true);
    cbFiltroNfCom->Checked(true);
    cbFiltroNfSem->Checked(true);

    OnShow = [this](TObject* s) { FormShow(s); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
    AoPesquisar = [this] { btnPesquisarClick(); };
    AoExportar = [this] { btnExportarCsvClick(); };
    for (TCheckBox* c : {cbFiltroData, cbDataCalendario, cbFiltroNfCom, cbFiltroNfSem})
        c->OnClick = [this](TObject*) { AtualizaFiltros(); };
    rgOpcoes->OnClick = [this](TObject*) { rgOpcoesClick(); };
    McFiltroDia->OnClick = [this](TObject*) { McFiltroDiaClick(); };
    SpeedButton2->OnClick = [this](TObject*) { SpeedButton2Click(); };
    btn_FiltroLojaApagar->OnClick = [this](TObject*) { btn_FiltroLojaApagarClick(); };
    // Enter moves on; the invoice bounds take digits only; any other key closes the strip.
    const std::vector<TWinControl*> ordem = {Data1, Data2, EdtNotaIni, EdtNotaFim, edPesquisa, eObs};
    for (TWinControl* e : {static_cast<TWinControl*>(Data1), static_cast<TWinControl*>(Data2),
                           static_cast<TWinControl*>(EdtNotaIni), static_cast<TWinControl*>(EdtNotaFim),
                           static_cast<TWinControl*>(eObs)}) {
        const bool nota = e == EdtNotaIni || e == EdtNotaFim;
        e->OnKeyPress = [this, e, nota, ordem](TObject*, Char& k) {
            if (k == 13) {
                k = 0;
                auto i = std::find(ordem.begin(), ordem.end(), e);
                for (++i; i != ordem.end(); ++i)
                    if ((*i)->CanFocus()) {
                        (*i)->SetFocus();
                        return;
                    }
                if (btnPesquisar->CanFocus())
                    btnPesquisar->SetFocus();
                return;
            }
            if (nota && k != 8 && (k < '0' || k > '9')) {
                k = 0;
                return;
            }
            FecharAviso();
        };
    }
    AtualizaFiltros();
}

TfrmPesquisaDeContasAreceber::~TfrmPesquisaDeContasAreceber()
{
    if (frmPesquisaDeContasAreceber == this)
        frmPesquisaDeContasAreceber = nullptr;
}

void TfrmPesquisaDeContasAreceber::Preparar()
{
    vLojas.clear();
    vLojaFixa = shell::Acesso_Modulo("ResumodoDiaPorOperador");
    if (vLojaFixa) {
        vLojas = {shell::vCfg_LOJA};
        LblLoja->Caption("Loja " + shell::vCfg_LOJA);
    } else {
        LblLoja->Caption("");
    }
    SpeedButton2->Enabled(!vLojaFixa);
    btn_FiltroLojaApagar->Enabled(!vLojaFixa);
    FrameTipoDocumento1->setInicializar(true);
    FrameTipoDocumento1->setMostrarVER_VENDA(true);
    FrameTipoDocumento1->setMostrarATIVO(true);
    FrameTipoDocumento1->setPreencherDocumentos(true);
    EdtNotaIni->Text("");
    EdtNotaFim->Text("");
    QContasAreceber.Close();
    FocarTexto();
    rgOpcoes->ItemIndex(craPedido);
    rgOpcoesClick();
    Data1->Date(shell::vDataHoje - 2);
    Data2->Date(core::Data_UltimoDiaDoMes(shell::vDataHoje));
    McFiltroDia->CalendarDate(shell::vDataHoje);
    if (shell::Empresa_Perfil("KZQ")) {
        cbFiltroData->Checked(false);
        cbSomenteNaoPagos->Checked(true);
    } else if (estado::empresa.vEmpresaCompl == "QOJ YIQ") {
        PE->Checked(true);
    } else {
        cbFiltroData->Checked(true);
        cbSomenteNaoPagos->Checked(true);
    }
    AtualizaFiltros();
    Dimensionar();
}

void TfrmPesquisaDeContasAreceber::Dimensionar()
{
    DBGrid1->Columns()[0]->Visible(vBtnWhatsAppEnviar);
    if (Application && Application->MainForm() && Application->MainForm() != this) {
        vHeightMax = Application->MainForm()->Height() - 2;
        Height(vHeightMax);
    }
    int largura = 0;
    for (int i = 0; i < DBGrid1->Columns().Count(); ++i)
        if (DBGrid1->Columns()[i]->Visible())
            largura += DBGrid1->Columns()[i]->Width();
    vWidthMax = Screen ? Screen->Width() - 2 : largura + 80;
    Width(std::min(largura + 80, vWidthMax));
}

void TfrmPesquisaDeContasAreceber::FormShow(TObject*)
{
    if (!TemLinhas())
        Preparar();
    AplicarMoldura();
    btnExportar->Enabled(TemLinhas());
    if (TemLinhas())
        FocarGrade();
    else
        FocarTexto();
}

void TfrmPesquisaDeContasAreceber::FormClose(TObject*, TCloseAction&)
{
    FecharAviso();
}

void TfrmPesquisaDeContasAreceber::AtualizaFiltros()
{
    const bool data = cbFiltroData->Checked();
    const bool calendario = cbDataCalendario->Checked();
    const bool com = cbFiltroNfCom->Checked();
    pnlDatas->Visible(data && !calendario);
    pnlCalendario->Visible(data && calendario);
    PE->Enabled(data);
    cbDataCalendario->Enabled(data);
    lblDataSelecionada->Caption("");
    pnlNotas->Visible(com);
    rgOpcoes->HabilitarItem(craNFe, com);
    if (!com && rgOpcoes->ItemIndex() == craNFe) {
        rgOpcoes->ItemIndex(craPedido);
        rgOpcoesClick();
    }
    if (!com && cbFiltroNfSem->Checked()) {
        EdtNotaIni->Text("");
        EdtNotaFim->Text("");
    }
    const bool edicoes = pnlDatas->Visible() || pnlNotas->Visible();
    TControl* linha = pnlNotas->Parent();
    linha->Visible(edicoes);
    int altura = kLinhaMarcasCR + (edicoes ? kLinhaEdicoesCR : 0) + kLinhaProcuraCR + 5;
    if (pnlCalendario->Visible())
        altura += kAlturaCalendarioCR;
    // The panels stack from the top in this order.
    int topo = kLinhaMarcasCR;
    if (edicoes) {
        linha->Top(topo);
        topo += kLinhaEdicoesCR;
    }
    pnlProcura->Top(topo);
    pnlCalendario->Top(topo + kLinhaProcuraCR);
    pnlPesquisa->Height(altura);
}

void TfrmPesquisaDeContasAreceber::rgOpcoesClick()
{
    const int i = std::max(0, rgOpcoes->ItemIndex());
    edPesquisa->MaxLength(ContasAreceber_Coluna(TContasAreceberOpcao(i)).Tamanho);
    edPesquisa->Text("");
    FocarTexto();
}

TContasAreceberFiltro TfrmPesquisaDeContasAreceber::Filtro() const
{
    TContasAreceberFiltro f;
    f.Opcao = TContasAreceberOpcao(std::max(0, rgOpcoes->ItemIndex()));
    f.Procura = edPesquisa->Text();
    f.SomentePagos = cbSomentePagos->Checked();
    f.SomenteNaoPagos = cbSomenteNaoPagos->Checked();
    f.Lojas = vLojas;
    f.FiltroData = cbFiltroData->Checked();
    f.PorEmissao = PE->Checked();
    if (core::DataPreenchida(Data1, false) && core::DataPreenchida(Data2, false)) {
        try {
            f.Data1 = Data1->Date();
            f.Data2 = Data2->Date();
        } catch (const EConvertError&) {
            f.Data1 = f.Data2 = 0;
        }
    }
    f.NotaIni = EdtNotaIni->Text();
    f.NotaFim = EdtNotaFim->Text();
    f.Obs = eObs->Text();
    f.TiposDoc = FrameTipoDocumento1->Codigos();
    return f;
}

void TfrmPesquisaDeContasAreceber::btnPesquisarClick()
{
    Pesquisar(true);
}

void TfrmPesquisaDeContasAreceber::Pesquisar(bool pDoUsuario)
{
    FecharAviso();
    if (!cbSomentePagos->Checked() && !cbSomenteNaoPagos->Checked()) {
        cbSomentePagos->Checked(true);
        cbSomenteNaoPagos->Checked(true);
    }
    if (!cbFiltroNfCom->Checked() && !cbFiltroNfSem->Checked()) {
        cbFiltroNfSem->Checked(true);
        AtualizaFiltros();
    }
    const TContasAreceberFiltro filtro = Filtro();
    if (filtro.FiltroData && filtro.Data1 > 0 && filtro.Data2 > 0 &&
        !core::Data_IntervaloValido(false, filtro.Data1, filtro.Data2)) {
        Avisar(core::msddtError, "Data inicial maior que data final.");
        if (Data1->CanFocus())
            Data1->SetFocus();
        return;
    }
    if (const auto recusa = ContasAreceber_Validar(filtro)) {
        Avisar(core::msddtError, recusa->Texto);
        TWinControl* campo = recusa->Campo == 1 ? static_cast<TWinControl*>(EdtNotaIni)
                           : recusa->Campo == 2 ? static_cast<TWinControl*>(EdtNotaFim)
                                                : static_cast<TWinControl*>(edPesquisa);
        if (campo->CanFocus())
            campo->SetFocus();
        return;
    }
    LblRegistros->Caption("");
    vContagem->stop();
    {
        core::TCursorEspera espera;
        Lista.Preencher([&](TDataSet&) { return ContasAreceber_Pesquisar(QContasAreceber, filtro); });
    }
    Listou(pDoUsuario, true);
    btnExportar->Enabled(TemLinhas());
    if (!TemLinhas())
        return;
    // The count reads the whole result: it runs once the first page is on the screen, at the event loop's next
    // turn; a search that comes before drops it.
    vFiltroContado = filtro;
    vContagem->start();
}

void TfrmPesquisaDeContasAreceber::Contar()
{
    if (!TemLinhas())
        return;
    core::TCursorEspera espera;
    int registros = 0;
    if (ContasAreceber_Contar(QContasAreceber.Connection(), vFiltroContado, registros))
        LblRegistros->Caption(ContasAreceber_Registros(registros));
}

void TfrmPesquisaDeContasAreceber::McFiltroDiaClick()
{
    const TDateTime dia = McFiltroDia->CalendarDate();
    Data1->Date(dia);
    Data2->Date(dia);
    Pesquisar(false);
    lblDataSelecionada->Caption("Data selecionada: " + core::Data_Texto(dia));
}

void TfrmPesquisaDeContasAreceber::SpeedButton2Click()
{
    FecharAviso();
    if (vLojaFixa)
        return;
    vLojas.clear();
    LblLoja->Caption("");
    cadastros::TLoja01Selecao selecao;
    if (!cadastros::BuscaEmpresa_Escolher(this, selecao))
        return;
    vLojas = selecao.Codigos;
    LblLoja->Caption(selecao.Tipo);
}

void TfrmPesquisaDeContasAreceber::btn_FiltroLojaApagarClick()
{
    FecharAviso();
    if (vLojaFixa)
        return;
    vLojas.clear();
    LblLoja->Caption("");
}

void TfrmPesquisaDeContasAreceber::btnExportarCsvClick()
{
    if (!TemLinhas())
        return;
    std::string nome;
    bool gravado = false;
    Lista.SemGrade([&](TDataSet& d) { gravado = ContasAreceber_ExportarCsv(this, d, nome); });
    if (gravado)
        core::Msg_Informacao("Arquivo foi gravado com sucesso!", {300, 220});
}

} // namespace financeiro
