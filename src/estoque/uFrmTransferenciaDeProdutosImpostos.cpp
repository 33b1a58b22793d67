// uFrmTransferenciaDeProdutosImpostos.cpp
#include "estoque/uFrmTransferenciaDeProdutosImpostos.h"
#include "nfe/uMovi01Calc.h"
#include <cctype>

namespace estoque {

namespace {

// The code after its origin character.
std::string Situacao(const std::string& c)
{
    // "060" gives "60" and "0102" gives "102"; a code of one character or none gives an empty
    // text.
    return c.size() > 1 ? c.substr(1) : std::string();
}

// "5202-1" gives 5202, while "52" or "52A2" falls back to 5152. After the digit check stoi cannot
// fail.
int BaseDaNatureza(const std::string& pNatureza)
{
    const std::string s = pNatureza.substr(0, 4);
    if (s.size() != 4)
        return 5152;
    for (char ch : s)
        if (!std::isdigit(static_cast<unsigned char>(ch)))
            return 5152;
    return std::stoi(s);
}

} // namespace

std::string TransferenciaImpostos_CalcularCst(const std::string& T, const TTransfCstFatos& f)
{
    const bool simples = f.RegimeOrigem == 1;
    // Converted first, because every later test reads the code in the origin store's own regime.
    // Without a conversion function T is kept as it came.
    std::string c = T;
    if (simples && f.CstToCsosn)
        c = f.CstToCsosn(T, f.Loja);
    else if (!simples && f.CsosnToCst)
        c = f.CsosnToCst(T, f.Loja);
    const std::string s = Situacao(c);
    // Returns before the regime and profile rules can touch the code: "060" stays within one state
    // and becomes "010" between two. A four-character code never matches, its situation having
    // three characters.
    if (s == "60" || s == "10")
        return f.MesmoEstado ? c : c.substr(0, 1) + "10";
    if (!f.ReducaoBase && s == "20")
        c = c.substr(0, 1) + "00";
    if (!simples) {
        // Within one state only "100" changes, to "000". Between two states "100" and codes such
        // as "040" are kept, and the rest, "090" for instance, become "000".
        if (c == "100") {
            if (f.MesmoEstado)
                c = "000";
        } else if (c != "000" && c.substr(1, 2) != "40" && !f.MesmoEstado) {
            c = "000";
        }
    } else if (f.PerfilZKX && !f.EmpresaZOFRE) {
        // The profile replaces the whole converted code, origin character included. DeBruto counts
        // ten-thousandths, so 100 is a rate of 0.01.
        c = f.AliqIcmsCampo == Currency::DeBruto(100) ? "0500" : "0102";
    }
    return c;
}

std::string TransferenciaImpostos_CalcularCfop(const std::string& pCst, const std::string& pNatureza,
                                               const std::string& pUfOrigem, const std::string& pUfDestino)
{
    const bool doisEstados = pUfOrigem != pUfDestino;
    struct Linha {
        int base;
        const char *st060, *st010, *um, *dois;
    };
    // The last two columns are the ordinary codes for one state and for two. With base 5152, "060"
    // in one state gives 5409, "010" between two gives 6409, and "000" gives 5152 or 6152.
    static const Linha tabela[] = {
        {5102, "5405", "6409", "5102", "6102"}, {5152, "5409", "6409", "5152", "6152"},
        {5202, "5405", "6409", "5202", "6202"}, {5209, "5409", "6409", "5209", "6209"},
        {5912, "5912", "6912", "5912", "6912"}, {5913, "5913", "6913", "5913", "6913"},
    };
    const int base = BaseDaNatureza(pNatureza);
    for (const Linha& l : tabela) {
        if (l.base != base)
            continue;
        if (pCst == "060" && !doisEstados)
            return l.st060;
        if (pCst == "010" && doisEstados)
            return l.st010;
        return doisEstados ? l.dois : l.um;
    }
    return "";
}

Currency TransferenciaImpostos_AliqIcms(bool pPerfilWZK, bool pMesmoEstado, Currency pProdIcm, Currency pIcmi,
                                        const std::function<Currency(Currency)>& pIcmsNovo)
{
    // An empty function leaves the rate as it is; calling it would throw.
    const auto novo = [&](Currency v) { return pIcmsNovo ? pIcmsNovo(v) : v; };
    if (pPerfilWZK)
        return pMesmoEstado ? novo(Currency::DeBruto(170000)) : Currency::DeBruto(70000);
    return novo(pMesmoEstado ? pProdIcm : pIcmi);
}

bool TransferenciaImpostos_NaturezaDevolucao(const std::string& pNatureza)
{
    // Unlike the CFOP base, a short or non-numeric key has no fallback here and is simply not a
    // return.
    const std::string s = pNatureza.substr(0, 4);
    return s == "5209" || s == "5202";
}

TTransfImpostos TransferenciaImpostos_Valores(const TTransfImpostosEntrada& e)
{
    TTransfImpostos r;
    r.ALIQ_ICMS = e.AliqIcms;
    // The factor comes first because the ICMS base is computed with it, as mvaCsosn is needed
    // before the ST base. Both bases use the quantity of this one row, so an item written as
    // several rows needs one call for each.
    const Currency fator = nfe::Movi01Calc_IcmsFatorReducao(e.Cst, e.RedBc, e.AliqIcms);
    r.VL_BC = nfe::Movi01Calc_IcmsBase(e.Cst, Currency(), Currency(), fator, e.Preco, e.Quantidade);
    r.ALIQ_ST = Currency::DeDouble(nfe::Movi01Calc_AliqIcmsInterna(e.UfDestino));
    const Currency mvaCsosn = nfe::Movi01Calc_MvaCsosn202(e.RegimeDestino, e.MesmoEstado, e.Cst);
    r.VL_BC_ICMS_ST =
        nfe::Movi01Calc_IcmsStBase(e.Cst, e.Preco, e.Quantidade, mvaCsosn, e.MvaSt, Currency(), Currency());
    return r;
}

} // namespace estoque
