// uOlhoNoImposto.cpp
#include "nfe/uOlhoNoImposto.h"
#include "core/biblioteca.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaDBMemoria.h"
#include "core/bibliotecaNumeros.h"
#include "core/bibliotecaTexto.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/windows/Pastas.h"
#include "shell/uDmMasterCadGerais.h"
#include <filesystem>

namespace nfe {

// Works out the approximate taxes of sale items and words them as one line for a fiscal document.
// The rates come into CdsNcmTributos from the month's cache file or, failing that, from the
// database, and m_indice maps UF and NCM to their row there. A text request reads the items by
// SQL, has OlhoImposto_Iniciar empty CdsTributos, sums the items there by CST and NCM, then prices
// each sum and joins the results. Lookups and item calculations leave their results in the
// object's members, which the next call overwrites, so they must be read straight after the call
// that set them.
TOlhoNoImposto* vOlhoNoImposto = nullptr;

namespace {

// Both the index and the lookups build their key here, so " sp" with "12345678 " meets the row
// stored as "SP|12345678". The UF ignores case; the NCM is only trimmed.
std::string Chave(const std::string& pUf, const std::string& pNcm) { return UpperCase(Trim(pUf)) + "|" + Trim(pNcm); }

// rate x total / 100, to four decimals.
Currency Parte(Currency pAliquota, Currency pTotal)
{
    // Both raw values carry the currency scale, so dividing by the scale once and by 100 for the
    // percentage gives a raw result again. A rate of 13.45 on 200.00 is 134500 x 2000000 / 1000000
    // = 269000, or 26.90. The product is formed in 128 bits because two large 64-bit raw values
    // could overflow 64.
    return Currency::DeFracao(__int128(pAliquota.Bruto()) * pTotal.Bruto(), __int128(Currency::Escala) * 100);
}

// The items' statement up to the order condition.
constexpr const char* cSqlItens = " select m.CodProd, m.Cst, Pr.Ncm, \r\n"
                                  "        m.qtdade, m.preco, (m.qtdade*m.preco) as PrecoTotal \r\n";

} // namespace

TOlhoNoImposto::TOlhoNoImposto()
{
    CdsNcmTributos.Name("CdsNcmTributos");
    CdsNcmTributos.CriarComCampos({TFieldDef{"Uf", ftString, 2}, TFieldDef{"Ncm", ftString, 8},
                                   TFieldDef{"NacionalFederal", ftCurrency}, TFieldDef{"ImportadosFederal", ftCurrency},
                                   TFieldDef{"Estadual", ftCurrency}, TFieldDef{"Municipal", ftCurrency},
                                   TFieldDef{"Fonte", ftString, 60}, TFieldDef{"Chave", ftString, 20}});
    CdsTributos.Name("CdsTributos");
    CdsTributos.CriarComCampos({TFieldDef{"Pedido", ftString, 10}, TFieldDef{"Cst", ftString, 4}, TFieldDef{"Ncm", ftString, 8},
                                TFieldDef{"PrecoTotal", ftCurrency}});
    QryNcmTaxa.Name("QryNcmTaxa");
}

// The global is cleared only when it points to this object, so destroying a second instance leaves
// the registered one reachable. The constructor does not register the object; its owner does.
TOlhoNoImposto::~TOlhoNoImposto()
{
    if (vOlhoNoImposto == this)
        vOlhoNoImposto = nullptr;
}

// Null when no connection provider is installed or the provider has none. Callers must test it:
// the rate read raises on null, the item read gives no text.
TIBCConnection* TOlhoNoImposto::Conexao()
{
    return core::Db_ConexaoPrincipal ? core::Db_ConexaoPrincipal() : nullptr;
}

std::string TOlhoNoImposto::OlhoImposto_ArquivoCache()
{
    // Runs before the path is put together, because it prepares the off-line folders the path
    // refers to.
    core::Pasta_LogOffline();
    return CaminhoReal(core::vPastaOffline_Mes + "\\" + cArquivoNcmTaxa);
}

// Stores row positions, so the index holds only while the rows of CdsNcmTributos keep their order.
// When a key repeats, emplace keeps the first row.
void TOlhoNoImposto::IndiceMontar()
{
    m_indice.clear();
    const int uf = CdsNcmTributos.FieldByName("Uf").Index();
    const int ncm = CdsNcmTributos.FieldByName("Ncm").Index();
    for (int r = 0; r < CdsNcmTributos.RecordCount(); ++r)
        m_indice.emplace(Chave(CdsNcmTributos.ValorNaLinha(r, uf).AsString(),
                               CdsNcmTributos.ValorNaLinha(r, ncm).AsString()),
                         r);
}

bool TOlhoNoImposto::OlhoImposto_NcmTaxaLer(TIBCQuery& pQuery)
{
    TIBCConnection* conexao = Conexao();
    if (!conexao)
        throw Exception("Sem conexão com o banco de dados.");
    pQuery.Connection(conexao);
    if (!core::Sql_Abrir(pQuery, "select * from Prod01_NcmTaxa order by Uf, Ncm", true))
        throw Exception(core::Sql_UltimoErro);
    // The query is closed on the failure path too, so a load that breaks halfway leaves no open
    // cursor behind; the error then goes on to the caller.
    try {
        core::Cds_CarregarQuery(pQuery, CdsNcmTributos, true);
    } catch (...) {
        pQuery.Close();
        throw;
    }
    pQuery.Close();
    return true;
}

// Tries the rows in memory, then the cache file, then the database, and stops at the first that
// has rows. A database read that succeeds on an empty table also returns true, so a caller that
// needs rows must test the dataset, as OlhoImposto_Iniciar does.
bool TOlhoNoImposto::OlhoImposto_NcmTaxaCarregar()
{
    const std::string arquivo = OlhoImposto_ArquivoCache();
    if (!CdsNcmTributos.Active())
        CdsNcmTributos.Open();
    if (CdsNcmTributos.IsEmpty() && std::filesystem::exists(arquivo) &&
        !shell::CacheTabela_Carregar(CdsNcmTributos, arquivo))
        CdsNcmTributos.EmptyDataSet();  // a damaged file is read again from the database
    if (!CdsNcmTributos.IsEmpty()) {
        // A differing count shows that the index does not belong to these rows, as after a load
        // from the cache file.
        if (int(m_indice.size()) != CdsNcmTributos.RecordCount())
            IndiceMontar();
        return true;
    }
    // An EAbort passes through as an abandoned action. Other standard exceptions become false,
    // with rows and index emptied so that a half-loaded table is never used for a lookup.
    try {
        OlhoImposto_NcmTaxaLer(QryNcmTaxa);
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception&) {
        CdsNcmTributos.EmptyDataSet();
        m_indice.clear();
        return false;
    }
    IndiceMontar();
    // An empty result is not written, so the cache file is only replaced by a table that has
    // rates.
    if (!CdsNcmTributos.IsEmpty())
        shell::CacheTabela_Salvar(CdsNcmTributos, arquivo);
    return true;
}

// Must run before the items of a new calculation are accumulated, or the sums of the previous one
// would be added to them. CdsTributos is made ready even when the rates are lacking.
bool TOlhoNoImposto::OlhoImposto_Iniciar()
{
    if (!CdsNcmTributos.Active() || CdsNcmTributos.IsEmpty())
        OlhoImposto_NcmTaxaCarregar();
    core::Cds_Abrir(CdsTributos, true);
    return CdsNcmTributos.Active() && !CdsNcmTributos.IsEmpty();
}

// The CST takes no part in the search. On a miss the rate, source and key members keep the values
// of the last item found, so the result must be tested before they are used.
bool TOlhoNoImposto::OlhoImposto_NcmLocalizar(const std::string& pUf, const std::string& /*pCst*/,
                                                              const std::string& pNcm)
{
    if (!CdsNcmTributos.Active())
        return false;
    if (int(m_indice.size()) != CdsNcmTributos.RecordCount())
        IndiceMontar();
    const auto achada = m_indice.find(Chave(pUf, pNcm));
    if (achada == m_indice.end())
        return false;
    const int r = achada->second;
    TClientDataSet& t = CdsNcmTributos;
    const auto valor = [&](const char* campo) { return t.ValorNaLinha(r, t.FieldByName(campo).Index()); };
    vFonte = valor("Fonte").AsString();
    vChave = valor("Chave").AsString();
    vNacionalFederal = valor("NacionalFederal").AsCurrency();
    vImportadosFederal = valor("ImportadosFederal").AsCurrency();
    vEstadual = valor("Estadual").AsCurrency();
    vMunicipal = valor("Municipal").AsCurrency();
    return true;
}

bool TOlhoNoImposto::OlhoImposto_ItemCalcular(const std::string& pUf, const std::string& pCst,
                                                              const std::string& pNcm, Currency pPrecoTotal)
{
    // Cleared before the lookup, so an item without rates leaves zeros and not the amounts of the
    // item before it.
    vVlNacionalFederal = vVlImportadosFederal = vVlEstadual = vVlMunicipal = Currency();
    if (!OlhoImposto_NcmLocalizar(pUf, pCst, pNcm))
        return false;
    vVlNacionalFederal = Parte(vNacionalFederal, pPrecoTotal);
    vVlImportadosFederal = Parte(vImportadosFederal, pPrecoTotal);
    vVlEstadual = Parte(vEstadual, pPrecoTotal);
    vVlMunicipal = Parte(vMunicipal, pPrecoTotal);
    return true;
}

bool TOlhoNoImposto::OlhoImposto_ItemAcumular(const std::string& pPedido, const std::string& pCst,
                                                              const std::string& pNcm, Currency pPrecoTotal)
{
    if (!CdsTributos.Active())
        CdsTributos.Open();
    // Two items of 10.00 and 5.50 with the same order, CST and NCM end as one row of 15.50. The
    // rate is thus applied once to the sum, not rounded item by item.
    if (CdsTributos.Locate("Pedido;Cst;Ncm", {TValor(pPedido), TValor(pCst), TValor(pNcm)})) {
        CdsTributos.Edit();
        CdsTributos.FieldByName("PrecoTotal").AsCurrency(CdsTributos.FieldByName("PrecoTotal").AsCurrency() +
                                                          pPrecoTotal);
    } else {
        CdsTributos.Append();
        CdsTributos.FieldByName("Pedido").AsString(pPedido);
        CdsTributos.FieldByName("Cst").AsString(pCst);
        CdsTributos.FieldByName("Ncm").AsString(pNcm);
        CdsTributos.FieldByName("PrecoTotal").AsCurrency(pPrecoTotal);
    }
    CdsTributos.Post();
    return true;
}

bool TOlhoNoImposto::OlhoImposto_Texto(const std::string& pPedido, const std::string& pUf,
                                                       bool pQuebraLinha, std::string& pTexto)
{
    pTexto.clear();
    if (!CdsTributos.Active())
        return false;
    Currency nacional, importados, estadual, municipal;
    for (CdsTributos.First(); !CdsTributos.Eof(); CdsTributos.Next()) {
        if (CdsTributos.FieldByName("Pedido").AsString() != pPedido)
            continue;
        // Each call overwrites the vVl members, so they are added to the totals before the next
        // row is priced.
        if (!OlhoImposto_ItemCalcular(pUf, CdsTributos.FieldByName("Cst").AsString(),
                                      CdsTributos.FieldByName("Ncm").AsString(),
                                      CdsTributos.FieldByName("PrecoTotal").AsCurrency()))
            return false;  // one item without a rate: no figure at all rather than a partial one
        nacional += vVlNacionalFederal;
        importados += vVlImportadosFederal;
        estadual += vVlEstadual;
        municipal += vVlMunicipal;
    }
    // Also ends an order that has no accumulated rows, whose totals stay zero. The municipal total
    // counts neither here nor in the text.
    if (nacional + importados + estadual <= Currency())
        return false;
    // Source and key are those of the last row priced. The source is padded to 15 characters: one
    // of 4 gets 11 spaces, a longer one gets none and is not cut.
    const int largura = core::TextoTamanho(vFonte);
    pTexto = "Trib aprox: R$ " + core::FormataCurrCasas(2, nacional) + " Federal e R$ " +
             core::FormataCurrCasas(2, estadual) + " Estadual" + (pQuebraLinha ? "\r\n" : " ") + "Fonte: " + vFonte +
             core::Espacos(largura < 15 ? 15 - largura : 0) + " " + vChave;
    return true;
}

bool TOlhoNoImposto::ItensTexto(const std::string& pSql, const core::TSqlParametros& pParametros,
                                                const std::string& pPedido, const std::string& pUf, bool pQuebraLinha,
                                                std::string& pTexto)
{
    pTexto.clear();
    TIBCConnection* conexao = Conexao();
    if (!conexao)
        return false;
    std::unique_ptr<TIBCQuery> q;
    core::Sql_QueryCriar(*conexao, q);
    if (!core::Sql_Abrir(*q, pSql, pParametros, true) || q->IsEmpty())
        return false;
    // Reached only when the query has items. The result can be ignored: without rates the first
    // lookup fails and OlhoImposto_Texto returns false.
    OlhoImposto_Iniciar();
    for (q->First(); !q->Eof(); q->Next())
        OlhoImposto_ItemAcumular(pPedido, q->FieldByName("Cst").AsString(), q->FieldByName("Ncm").AsString(),
                                 q->FieldByName("PrecoTotal").AsCurrency());
    q->Close();
    return OlhoImposto_Texto(pPedido, pUf, pQuebraLinha, pTexto);
}

bool TOlhoNoImposto::OlhoImposto_PedidoTexto(const std::string& pPedido, const std::string& pUf,
                                                             bool pQuebraLinha, std::string& pTexto)
{
    const std::string sql = std::string(cSqlItens) +
                            " from movi01 m \r\n"
                            "      inner join Prod01 Pr on Pr.CodProd=m.CodProd \r\n"
                            " where (m.tipo='1') \r\n"
                            "   and (m.pedido=:PEDIDO) \r\n";
    return ItensTexto(sql, {{"PEDIDO", TValor(pPedido)}}, pPedido, pUf, pQuebraLinha, pTexto);
}

bool TOlhoNoImposto::OlhoImposto_PedidosTexto(TDataSet& pPedidos, const std::string& pUf,
                                                              bool pQuebraLinha, std::string& pTexto)
{
    pTexto.clear();
    if (!pPedidos.Active())
        return false;
    core::TSqlParametros parametros;
    std::string lista;
    // The caller's dataset is walked from the start, so its position is kept here and restored
    // after the loop.
    const int marca = pPedidos.GetBookmark();
    for (pPedidos.First(); !pPedidos.Eof(); pPedidos.Next()) {
        // Each order becomes a bound parameter: three orders give ":P0,:P1,:P2".
        const std::string nome = "P" + std::to_string(parametros.size());
        lista += (lista.empty() ? ":" : ",:") + nome;
        parametros.emplace_back(nome, TValor(pPedidos.FieldByName("Pedido").AsString()));
    }
    if (marca >= 0)
        pPedidos.GotoBookmark(marca);
    // An empty list would produce "in ()", which is not valid SQL.
    if (parametros.empty())
        return false;
    const std::string sql = std::string(cSqlItens) +
                            " from movi01 m  \r\n"
                            "      inner join Prod01 Pr on Pr.CodProd=m.CodProd \r\n"
                            " where ((m.tipo='1') or ((m.tipo='B') and (m.pedidoorigem<>'T5'))) \r\n"
                            "   and (m.Pedido in (" + lista + ") ) \r\n"
                            " order by m.pedido, m.CodProd, Pr.codprod  \r\n";
    // All orders are accumulated under the single label "TEMP", so equal CST and NCM pairs from
    // different orders share a row and one text covers them all.
    return ItensTexto(sql, parametros, "TEMP", pUf, pQuebraLinha, pTexto);
}

} // namespace nfe
