// Vend01LimiteSaldo.cpp
#include "relatorios/Vend01LimiteSaldo.h"
#include "core/bibliotecaData.h"
#include "core/bibliotecaDBMemoria.h"
#include "core/bibliotecaExcel.h"
#include "plataforma/sistema/SysUtils.h"
#include "relatorios/FiltroRelatorio.h"
#include <exception>
#include <tuple>

namespace relatorios {

namespace {

// Builds a table of salespeople with the limit, use and remainder of their cash advances and goods
// taken, and exports it to Excel. The constructor lays out the in-memory table; Gerar empties it,
// runs the statement made by Vend01LimiteSaldo_Sql and copies the rows in; ExportarExcel writes
// whatever the table then holds, so Gerar has to come first. The two lists here repeat in capitals
// the names of the currency fields made in Campos; a field renamed there without its entry here
// loses its colour.
const char* const kLimiteSaldoAdiantamento[] = {"ADIANTLIMITE", "ADIANTMES", "ADIANTMESDISPONIVEL"};
const char* const kLimiteSaldoRetiradas[] = {"RETIRMERCLIMITE", "RETIRMERC", "RETIRMERCDISPONIVEL"};

} // namespace

// The name is put in capitals once and compared whole, so the list entries must be in capitals
// too: "RetirMerc" becomes RETIRMERC and takes the withdrawal colour without matching
// RETIRMERCLIMITE. When the result is false, pCor keeps the caller's value.
bool Vend01LimiteSaldo_CorDaColuna(const std::string& pCampo, TColor& pCor)
{
    const std::string campo = UpperCase(pCampo);
    for (const char* c : kLimiteSaldoAdiantamento)
        if (campo == c)
            return pCor = kVend01CorAdiantamento, true;
    for (const char* c : kLimiteSaldoRetiradas)
        if (campo == c)
            return pCor = kVend01CorRetiradas, true;
    return false;
}

// Both receivable sums are grouped by CodClie before they are joined, so each adds at most one row
// per customer and no amount is multiplied. Their joins are outer with coalesce to 0, so a person
// without open items still appears with the whole limit free; the join to clie01 is inner, so a
// salesperson without a customer row of the same CPF is left out. A receivable with a nonzero
// payment leaves the sums. The remainders are not clamped: a limit of 500 with 620 advanced gives
// -120.
std::string Vend01LimiteSaldo_Sql(const std::vector<std::string>& pLojas, TDateTime pDataHoje,
                                  core::TSqlParametros& pParametros)
{
    pParametros.clear();
    // A working date of 15 March gives D1 = 1 April and D2 = 30 April, and "between" takes in both
    // ends.
    const TDateTime mes = core::Data_SomarMeses(1, pDataHoje);
    const std::string d1 = Filtro_Dia("D1", core::Data_PrimeiroDiaDoMes(mes), pParametros);
    const std::string d2 = Filtro_Dia("D2", core::Data_UltimoDiaDoMes(mes), pParametros);
    std::string sql =
        "with TblRece01Vales as (\r\n"
        "  select r.CodClie, sum( coalesce(r.Vl_Devi_Lig, 0) ) as ValorMes\r\n"
        "  from Rece01 r\r\n"
        "  where (Upper(r.Pedido) like 'VALE%') and (coalesce(r.vl_pago, 0)=0)\r\n"
        "    and (r.Dta_Venci between " + d1 + " and " + d2 + ")\r\n"
        "  group by r.CodClie),\r\n"
        "TblRece01Pendente as (\r\n"
        "  select r.CodClie, sum(coalesce(r.Vl_Devi_Lig, 0)) as VlaReceber\r\n"
        "  from Pedi01 p\r\n"
        "  inner join Rece01   r  on (p.Pedido = r.Pedido)\r\n"
        "  inner join Tipo_Doc td on (td.Codigo=r.TipoDoc) and (td.Tp_Doc=5)\r\n"
        "  where (p.Tipo in ('1', '5'))\r\n"
        "  and (coalesce(r.Vl_Pago, 0)=0)\r\n"
        "  group by r.CodClie)\r\n"
        "select v.situacao, c.sigla, v.lojavend, v.vendedor, c.CodClie, v.NomeVend,\r\n"
        "  coalesce(v.PerLojaVen, 0) as AdiantLimite,\r\n"
        "  coalesce(vl1.ValorMes, 0) as AdiantMes, (coalesce(v.PerLojaVen, 0) - coalesce(vl1.ValorMes, 0)) as "
        "AdiantMesDisponivel,\r\n"
        "  coalesce(c.Limite, 0) as RetirMercLimite,\r\n"
        "  coalesce(r1.VlaReceber, 0) as RetirMerc,\r\n"
        "  (coalesce(c.Limite, 0) - coalesce(r1.VlaReceber, 0)) as RetirMercDisponivel\r\n"
        "from vend01 v\r\n"
        "inner join clie01 c on c.cpf=v.cpfvend\r\n"
        "left join TblRece01Vales vl1 on (vl1.CodClie=c.CodClie)\r\n"
        "left join TblRece01Pendente r1 on (r1.codclie =c.codclie)\r\n"
        "where (1=1)\r\n";
    // The "where (1=1)" before it lets this condition and the fixed ones follow as plain "and"
    // terms, so the statement stays valid when no store is chosen.
    sql += Filtro_E("v.LojaVend", "LOJA", pLojas, pParametros);
    sql += "\r\n  and (v.situacao='A')\r\n"
           "  and (c.sigla='A')\r\n"
           "order by v.lojavend";
    return sql;
}

TVend01LimiteSaldo::TVend01LimiteSaldo(TComponent* AOwner) : TComponent(AOwner)
{
    Campos();
}

TVend01LimiteSaldo::~TVend01LimiteSaldo() = default;

void TVend01LimiteSaldo::Campos()
{
    TVirtualTable& t = cdsVend01LimiteDisponivel;
    t.Name("cdsVend01LimiteDisponivel");
    t.Close();
    const std::tuple<const char*, TFieldType, int, const char*> campos[] = {
        {"LojaVend", ftString, 2, "Loja"},
        {"Vendedor", ftString, 4, "Código"},
        {"NomeVend", ftString, 60, "Nome do Vendedor"},
        {"CodClie", ftString, 6, "CodClie"},
        {"AdiantLimite", ftCurrency, 0, "Limite do adiantamento"},
        {"AdiantMes", ftCurrency, 0, "Adiantamento do mês"},
        {"AdiantMesDisponivel", ftCurrency, 0, "Limite disponível para adiantamento"},
        {"RetirMercLimite", ftCurrency, 0, "Limite de retiradas de mercadoria"},
        {"RetirMerc", ftCurrency, 0, "Retiradas de mercadoria"},
        {"RetirMercDisponivel", ftCurrency, 0, "Retiradas de mercadoria disponível"},
    };
    for (const auto& [nome, tipo, tamanho, rotulo] : campos)
        t.AddField(nome, tipo, tamanho);
    // The fields are added while the table is closed; labels and formats go on in a second pass,
    // through the field objects of the open table.
    t.Open();
    for (const auto& [nome, tipo, tamanho, rotulo] : campos) {
        TField& f = t.FieldByName(nome);
        f.DisplayLabel(rotulo);
        if (tipo == ftCurrency)
            f.DisplayFormat(",0.00");
    }
    t.BeforePost = [this](TDataSet& d) { cdsVend01LimiteDisponivelBeforePost(d); };
}

// Recomputes the free advance from the row's own limit and advance before a post, so the three
// columns agree whatever value was loaded: 500 - 120 = 380.
void TVend01LimiteSaldo::cdsVend01LimiteDisponivelBeforePost(TDataSet& d)
{
    d.FieldByName("AdiantMesDisponivel")
        .AsCurrency(d.FieldByName("AdiantLimite").AsCurrency() - d.FieldByName("AdiantMes").AsCurrency());
}

bool TVend01LimiteSaldo::Gerar(TIBCConnection& pConexao, const std::vector<std::string>& pLojas,
                               TDateTime pDataHoje)
{
    TVirtualTable& t = cdsVend01LimiteDisponivel;
    // Emptied before the query runs, so an early return leaves no rows of a previous run behind.
    core::Vt_Abrir(t, true);

    // The statement reads one snapshot and commits nothing.
    TIBCTransaction leitura(pConexao);
    leitura.ReadOnly(true);
    leitura.DefaultCloseAction(taRollback);
    // Declared after the transaction it uses, so it is destroyed first on every return path, also
    // on those that skip q.Close().
    TIBCQuery q(pConexao);
    q.Transaction(&leitura);

    core::TSqlParametros parametros;
    const std::string sql = Vend01LimiteSaldo_Sql(pLojas, pDataHoje, parametros);
    if (!core::Sql_Abrir(q, sql, parametros, true) || q.IsEmpty())
        return false;
    try {
        core::Vt_Carregar(q, t, true);
    } catch (const std::exception&) {
        // A table half filled is no answer: it ends empty, as a query without rows.
        core::Vt_Abrir(t, true);
        return false;
    }
    q.Close();
    t.First();
    return !t.IsEmpty();
}

bool TVend01LimiteSaldo::ExportarExcel(const std::string& pTitulo, const std::string& pLojaTexto)
{
    TVirtualTable& t = cdsVend01LimiteDisponivel;
    // Stays 0 until the table has been written, so after a failed export LinhaDaTabela does not
    // give the row of an earlier workbook.
    vLinhaTabela = 0;
    // The customer code stays out of the workbook; the field and the position come back however it ends.
    struct LimiteSaldoRestaurar {
        TVirtualTable& t;
        // Runs on early returns and exceptions alike; First is left out when the table is closed,
        // as there is no row to go to.
        ~LimiteSaldoRestaurar()
        {
            t.FieldByName("CodClie").Visible(true);
            if (t.Active())
                t.First();
        }
    } restaurar{t};
    t.FieldByName("CodClie").Visible(false);

    if (!core::Excel_Abre())
        return false;
    core::Excel_Linha = 1;
    core::Excel_Coluna = 1;
    if (!core::Excel_EscreveCelula(1, 1, pTitulo, 0))
        return false;
    int linha = 1;
    if (!pLojaTexto.empty()) {
        if (!core::Excel_EscreveRotuloValor(2, 1, "Loja(s): ", pLojaTexto))
            return false;
        linha = 2;
    }
    // Leaves one blank row above the table: 1 + 2 = 3 without the store line, 2 + 2 = 4 with it.
    linha += 2;
    if (!core::Excel_ExportaVirtualTableSimples(linha, 1, t))
        return false;
    vLinhaTabela = linha;
    return core::Excel_Mostra(true);
}

} // namespace relatorios
