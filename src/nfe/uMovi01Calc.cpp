#include "nfe/uMovi01Calc.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaMoldura.h"
#include "core/bibliotecaNumeros.h"
#include "nfe/uNFeServico.h"
#include "plataforma/sistema/SysUtils.h"
#include "shell/uLojaParametros.h"
#include "shell/uSessao.h"
#include <algorithm>
#include <array>
#include <memory>
#include <string_view>

namespace nfe {

namespace {

// The code after the origin digit.
std::string Codigo(const std::string& cstComOrigem)
{
    return cstComOrigem.size() < 2 ? std::string() : cstComOrigem.substr(1);
}

template <size_t N>
bool NaLista(const std::string& texto, const std::array<const char*, N>& lista)
{
    return std::any_of(lista.begin(), lista.end(), [&](const char* v) { return SameText(texto, v); });
}

// The amount with the four decimals of money, then to cents, ties to even.
Currency Centavos(Currency pValor) { return Currency::DeFracao(pValor.Bruto(), 100) * 100; }
Currency Centavos(double pValor) { return Centavos(Currency::DeDouble(pValor)); }

double PQ(Currency pPreco, double pQtde) { return pPreco.ToDouble() * pQtde; }

// a / b to four decimals, ties to even.
Currency Razao(Currency a, Currency b) { return Currency::DeFracao(__int128(a.Bruto()) * Currency::Escala, b.Bruto()); }

// base - base x (discount / gross total, to four decimals), to cents; the base as it is without both.
Currency DescontoDoPedido(Currency pBase, Currency pDesconto, Currency pBruto)
{
    if (pBruto == Currency() || pDesconto == Currency())
        return pBase;
    const Currency razao = Razao(pDesconto, pBruto);
    return Centavos(pBase - pBase * razao);
}

int Regime(const std::string& pLoja) { return shell::vLojaPar_RegimeTributario[size_t(shell::Loja_Indice(pLoja))]; }
bool LucroReal(const std::string& pLoja)
{
    return shell::vLojaPar_RegimeTributario3_Real[size_t(shell::Loja_Indice(pLoja))];
}

std::string PisCofinsCst(const std::string& pLoja, const std::string& pNcm, const std::string& pCfop)
{
    const int k = Movi01Calc_CfopTipo(pCfop);
    switch (Regime(pLoja)) {
    case 1:
    case 2:
        if (k == cCfopCompra || k == cCfopDevolucao)
            return "98";
        if (k == cCfopVenda)
            return Movi01Calc_NcmMonofasico(pNcm) ? "04" : "49";
        return "99";
    case 3:
        if (k == cCfopVenda)
            return Movi01Calc_NcmMonofasico(pNcm) ? "04" : "01";
        if (k == cCfopCompra || k == cCfopDevolucao)
            return LucroReal(pLoja) ? "01" : "98";
        if (k == cCfopImportacao)
            return "98";
        return "99";
    default:
        return "99";
    }
}

// The case of the PIS/COFINS rate rows; empty for the kinds without a rate.
std::string CasoPisCofins(const std::string& pLoja, const std::string& pCfop)
{
    std::string caso;
    switch (Movi01Calc_CfopTipo(pCfop)) {
    case cCfopVenda:
    case cCfopDevolucao: caso = "VENDA"; break;
    case cCfopCompra: caso = "COMPRA"; break;
    case cCfopImportacao: caso = "IMPORTACAO"; break;
    default: return {};
    }
    return LucroReal(pLoja) ? caso + "_REAL" : caso;
}

Currency PisCofinsAliquota(const char* pTributo, const std::string& pLoja, const std::string& pNcm,
                           const std::string& pCfop)
{
    if (Movi01Calc_NcmMonofasico(pNcm) || Regime(pLoja) != 3)
        return {};
    const std::string caso = CasoPisCofins(pLoja, pCfop);
    if (caso.empty())
        return {};
    return Currency::DeDouble(Movi01Calc_AliquotaVigente(pTributo, caso, shell::vDataHoje));
}

Currency PisCofinsValor(const std::string& pNcm, Currency pAliquota, Currency pBase)
{
    if (Movi01Calc_NcmMonofasico(pNcm))
        return {};
    return core::ValorDoPercentualCurr(pAliquota, pBase);
}

// Codes whose ICMS has no base of its own.
constexpr std::array<const char*, 10> kSemBaseIcms{"40", "41", "50", "60", "102", "103", "300", "500", "101", "202"};

Currency BaseIcmsBruta(const std::string& pCst, Currency pPreco, double pQtde, Currency pFator)
{
    const std::string codigo = Codigo(pCst);
    if (NaLista(codigo, kSemBaseIcms))
        return {};
    if (codigo == "20")
        return Currency::DeDouble(PQ(pPreco, pQtde) * pFator.ToDouble());
    return Currency::DeDouble(PQ(pPreco, pQtde));
}

std::vector<TTributoAliquota> g_aliquotas;

} // namespace

int Movi01Calc_CfopTipo(std::string pCfop)
{
    static constexpr std::array<const char*, 12> kVenda{"5102", "6102", "5401", "5405", "6108", "5409",
                                                        "6401", "6404", "6409", "5929", "6929", "7102"};
    static constexpr std::array<const char*, 5> kCompra{"1101", "1102", "2101", "2102", "2923"};
    static constexpr std::array<const char*, 2> kDevolucao{"1202", "2202"};
    if (NaLista(pCfop, kVenda))
        return cCfopVenda;
    if (NaLista(pCfop, kCompra))
        return cCfopCompra;
    if (!pCfop.empty() && pCfop[0] == '3')
        return cCfopImportacao;
    if (NaLista(pCfop, kDevolucao))
        return cCfopDevolucao;
    return cCfopOutros;
}

bool Movi01Calc_NcmMonofasico(std::string pNcm)
{
    // Heading 3306 stays out: its products are not on the monophasic list the program applies.
    static constexpr std::array<const char*, 5> kPrefixos{"3001", "3303", "3304", "3305", "3307"};
    static constexpr std::array<const char*, 15> kInteiros{"3002101", "3002102", "3002103", "3002201", "3002202",
                                                           "30029020", "30029092", "30029099", "30051010", "3006301",
                                                           "3006302", "30066000", "34011190", "34012010", "96032100"};
    const std::string prefixo = pNcm.substr(0, 4);
    if (NaLista(prefixo, kPrefixos) || NaLista(pNcm, kInteiros))
        return true;
    return (SameText(prefixo, "3003") && !SameText(pNcm, "30039056")) ||
           (SameText(prefixo, "3004") && !SameText(pNcm, "30049046"));
}

std::string Movi01Calc_PisCst(std::string pLoja, std::string pNcm, std::string pCfop, std::string& pCst)
{
    pCst = PisCofinsCst(pLoja, pNcm, pCfop);
    return pCst;
}

std::string Movi01Calc_CofinsCst(std::string pLoja, std::string pNcm, std::string pCfop, std::string& pCst)
{
    pCst = PisCofinsCst(pLoja, pNcm, pCfop);
    return pCst;
}

bool Movi01Calc_CstExigeCest(std::string cstComOrigem)
{
    if (cstComOrigem.size() < 2)
        return false;
    static constexpr std::array<std::string_view, 10> kExigem{"10", "30", "60", "70", "90",
                                                              "201", "202", "203", "500", "900"};
    const std::string_view codigo = std::string_view(cstComOrigem).substr(1);
    return std::find(kExigem.begin(), kExigem.end(), codigo) != kExigem.end();
}

bool Movi01Calc_CestConferir(TForm* pForm, std::string pCst, std::string pCest, bool pShowMsg)
{
    if (!Movi01Calc_CstExigeCest(pCst) || !Trim(pCest).empty())
        return true;
    if (pShowMsg)
        NFeMensagens().Informacao(pForm, "Não foi encontrado o código CEST para o produto!", core::cCaixaPadrao);
    return false;
}

double Movi01Calc_AliqIcmsInterna(std::string pUf)
{
    return Movi01Calc_AliquotaVigente("ICMS_INTERNA", UpperCase(pUf), shell::vDataHoje, true);
}

Currency Movi01Calc_MvaNcmUf(TIBCConnection& pConexao, bool pLocal, std::string pNcm, std::string pUf)
{
    if (pNcm.empty() || pUf.empty())
        return Currency::DeBruto(pLocal ? 330000 : 410100);
    if (pNcm.size() > 8 || pUf.size() > 2)
        return {};  // longer than the table's columns: no row
    std::unique_ptr<TIBCQuery> q;
    core::Sql_QueryCriar(pConexao, q);
    const bool lido = core::Sql_Abrir(*q,
                                      "select m.Mva_Local, m.Mva_Interior\r\n"
                                      "from Prod01_NcmMva m\r\n"
                                      "where (m.Ncm = :NCM)\r\n"
                                      "  and (m.Cod_Uf = (select u.Uf_Cod_Ibge from Cad_Uf u where u.Uf = :UF))",
                                      {{"NCM", TValor(pNcm)}, {"UF", TValor(pUf)}});
    if (!lido)
        throw EAbort();
    Currency mva;
    if (!q->Eof())
        mva = q->FieldByName(pLocal ? "Mva_Local" : "Mva_Interior").AsCurrency();
    q->Close();
    return mva;
}

Currency Movi01Calc_MvaCsosn202(std::string pRegimeDestinatario, bool pLocal, std::string pCst)
{
    if (Codigo(pCst) == "202" && pLocal && pRegimeDestinatario == "1")
        return Currency::DeBruto(705900);
    return {};
}

Currency Movi01Calc_IcmsStBase(std::string pCst, Currency pPreco, double pQtde, Currency pMvaEspecial, Currency pMva,
                               Currency pDescontoPedido, Currency pBrutoPedido)
{
    const std::string codigo = Codigo(pCst);
    if (codigo != "10" && codigo != "202")
        return {};
    const double base = pMvaEspecial > Currency()
                            ? PQ(pPreco, pQtde) * pMvaEspecial.ToDouble() / 100 * (1 + pMva.ToDouble() / 100)
                            : PQ(pPreco, pQtde) * (1 + pMva.ToDouble() / 100);
    return DescontoDoPedido(Centavos(base), pDescontoPedido, pBrutoPedido);
}

Currency Movi01Calc_IcmsFatorReducao(std::string pCst, Currency pAliqReduzida, Currency pAliqCheia)
{
    if (Codigo(pCst) != "20" || pAliqCheia == Currency())
        return {};
    return Razao(pAliqReduzida, pAliqCheia);
}

double Movi01Calc_IcmsReducaoPercentual(double pFator)
{
    return pFator == 0 ? 0 : core::Arredonda((1 - pFator) * 100, 4);
}

Currency Movi01Calc_IcmsBase(std::string pCst, Currency pBrutoPedido, Currency pDescontoPedido, Currency pFator,
                             Currency pPreco, double pQtde)
{
    return DescontoDoPedido(BaseIcmsBruta(pCst, pPreco, pQtde, pFator), pDescontoPedido, pBrutoPedido);
}

Currency Movi01Calc_IcmsBaseDeduzida(std::string pCst, Currency pPreco, double pQtde, Currency pFator,
                                     Currency pDeducao)
{
    const Currency base = BaseIcmsBruta(pCst, pPreco, pQtde, pFator);
    // A code without base keeps none: a deduction must not make it negative.
    if (pDeducao == Currency() || NaLista(Codigo(pCst), kSemBaseIcms))
        return base;
    return Centavos(base - pDeducao);
}

Currency Movi01Calc_PisCofinsBase(std::string pLoja, std::string pNcm, std::string pCfop, Currency pBrutoPedido,
                                  Currency pDescontoPedido, Currency pPreco, double pQtde, Currency pVlIcms)
{
    if (Movi01Calc_NcmMonofasico(pNcm) || Regime(pLoja) != 3)
        return {};
    const Currency pq = Currency::DeDouble(PQ(pPreco, pQtde));
    Currency base;
    switch (Movi01Calc_CfopTipo(pCfop)) {
    case cCfopVenda:
        base = shell::vLojaPar_FrmVenda_ReducaoBC_PisCofins[size_t(shell::Loja_Indice(pLoja))] ? pq - pVlIcms : pq;
        break;
    case cCfopCompra:
    case cCfopDevolucao: base = pq; break;
    case cCfopImportacao:
        base = Centavos(PQ(pPreco, pQtde) * Movi01Calc_AliquotaVigente("BASE_IMPORTACAO", "", shell::vDataHoje));
        break;
    default: return {};
    }
    return DescontoDoPedido(base, pDescontoPedido, pBrutoPedido);
}

Currency Movi01Calc_PisAliquota(std::string pLoja, std::string pNcm, std::string pCfop)
{
    return PisCofinsAliquota("PIS", pLoja, pNcm, pCfop);
}

Currency Movi01Calc_CofinsAliquota(std::string pLoja, std::string pNcm, std::string pCfop)
{
    return PisCofinsAliquota("COFINS", pLoja, pNcm, pCfop);
}

Currency Movi01Calc_PisValor(std::string pNcm, std::string /*pCfop*/, Currency pAliquota, Currency pBase)
{
    return PisCofinsValor(pNcm, pAliquota, pBase);
}

Currency Movi01Calc_CofinsValor(std::string pNcm, std::string /*pCfop*/, Currency pAliquota, Currency pBase)
{
    return PisCofinsValor(pNcm, pAliquota, pBase);
}

// ---------------------------------------------------------------- the dated rates

std::vector<TTributoAliquota>& Movi01Calc_Aliquotas() { return g_aliquotas; }

bool Movi01Calc_AliquotasCarregar(TIBCConnection& pConexao)
{
    std::unique_ptr<TIBCQuery> q;
    core::Sql_QueryCriar(pConexao, q);
    if (!core::Sql_Abrir(*q,
                         "select Tributo, Caso, VigenciaInicio, Valor\r\n"
                         "from Tributo_Aliquota\r\n"
                         "order by Tributo, Caso, VigenciaInicio",
                         true))
        return false;
    std::vector<TTributoAliquota> linhas;
    for (; !q->Eof(); q->Next())
        linhas.push_back({UpperCase(Trim(q->FieldByName("Tributo").AsString())),
                          UpperCase(Trim(q->FieldByName("Caso").AsString())),
                          q->FieldByName("VigenciaInicio").AsDateTime(), q->FieldByName("Valor").AsFloat()});
    q->Close();
    g_aliquotas = std::move(linhas);
    return true;
}

double Movi01Calc_AliquotaVigente(const std::string& pTributo, const std::string& pCaso, TDateTime pDia,
                                  bool pCasoPadrao)
{
    if (g_aliquotas.empty()) {
        TIBCConnection* principal = core::Db_ConexaoPrincipal ? core::Db_ConexaoPrincipal() : nullptr;
        if (principal)
            Movi01Calc_AliquotasCarregar(*principal);
    }
    const auto vigente = [&](const std::string& caso) -> const TTributoAliquota* {
        const TTributoAliquota* achada = nullptr;
        for (const auto& a : g_aliquotas)
            if (SameText(a.Tributo, pTributo) && SameText(a.Caso, caso) && int(a.VigenciaInicio) <= int(pDia) &&
                (!achada || a.VigenciaInicio > achada->VigenciaInicio))
                achada = &a;
        return achada;
    };
    if (pDia <= 0)
        pDia = Date();  // no business date yet: the computer's
    const TTributoAliquota* a = vigente(pCaso);
    if (!a && pCasoPadrao)
        a = vigente("");
    if (!a)
        throw EMovi01CalcAliquota("Não foi encontrada a alíquota de " + pTributo + " (" + pCaso +
                                  ") em vigor. Verifique a tabela de alíquotas!");
    return a->Valor;
}

} // namespace nfe
