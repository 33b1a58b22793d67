#include "core/bibliotecaCodigoBarras.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaTexto.h"
#include "estado/Parametros.h"
#include "plataforma/sistema/SysUtils.h"

namespace core {

namespace {

// Check digit of a GTIN's digits without it: weights 3, 1, 3 ... from the rightmost digit.
char DigitoVerificador(const std::string& pDigitos)
{
    int soma = 0, peso = 3;
    for (auto i = pDigitos.rbegin(); i != pDigitos.rend(); ++i, peso = 4 - peso)
        soma += (*i - '0') * peso;
    return char('0' + (10 - soma % 10) % 10);
}

bool SoZeros(const std::string& pDigitos)
{
    return pDigitos.find_first_not_of('0') == std::string::npos;
}

} // namespace

bool CodigoBarrasValido(const std::string& pCodigo, bool pMostrarMensagem, bool pForcar)
{
    if (estado::parametros.vPar_DesabilitarValidacaoDeEAN && !pForcar)
        return true;
    if (CodigoBarrasEanValido(pCodigo) || CodigoBarrasGtin14Valido(pCodigo))
        return true;
    if (pMostrarMensagem)
        Msg_Erro("Esse código de barras não é válido!", cCaixaPadrao);
    return false;
}

bool CodigoBarrasEanValido(const std::string& pCodigo)
{
    if (!SomenteNumeros(pCodigo))
        return false;
    if (pCodigo.size() != 8 && pCodigo.size() != 12 && pCodigo.size() != 13)
        return false;
    const std::string digitos = pCodigo.substr(0, pCodigo.size() - 1);
    // A field filled with zeros, not a product (its check digit would compute to 0).
    if (digitos == std::string(12, '0'))
        return false;
    return DigitoVerificador(digitos) == pCodigo.back();
}

bool CodigoBarrasGtin14Valido(const std::string& pCodigo)
{
    if (!SomenteNumeros(pCodigo) || pCodigo.size() != 14)
        return false;
    const std::string digitos = pCodigo.substr(0, 13);
    // Fourteen zeros would reach the fiscal documents as a GTIN, which the tax authority refuses.
    if (SoZeros(digitos))
        return false;
    return DigitoVerificador(digitos) == pCodigo.back();
}

std::string GtinValidoOuVazio(const std::string& pCodigo)
{
    return CodigoBarrasValido(pCodigo, false, true) ? pCodigo : "";
}

std::string CodigoBarras13(const std::string& pCodigo)
{
    const std::string codigo = Trim(pCodigo);
    if (codigo.empty())
        return codigo;
    return ZerosEsquerda(codigo, 13);
}

// ---- GS1 prefixes

bool GtinPrefixoGS1Valido(const std::string& pCodigo)
{
    return GtinPrefixoGS1Procura(GtinPrefixoGS1Tabela(), pCodigo) != nullptr;
}

void GtinPrefixoGS1Adiciona(TGtinPrefixosGS1& pTabela, const std::string& pPrefixoInicial,
                            const std::string& pPrefixoFinal, bool pCirculacaoRestrita,
                            const std::string& pDescricao)
{
    pTabela.push_back({pPrefixoInicial, pPrefixoFinal, pCirculacaoRestrita, pDescricao});
}

const TGtinPrefixoGS1* GtinPrefixoGS1Procura(const TGtinPrefixosGS1& pTabela, const std::string& pCodigo)
{
    if (pCodigo.size() < 3)
        return nullptr;
    const std::string prefixo = pCodigo.substr(0, 3);
    if (!SomenteNumeros(prefixo))
        return nullptr;
    // Three-digit texts of the same length compare as their numbers do.
    for (const auto& linha : pTabela)
        if (linha.PrefixoInicial <= prefixo && prefixo <= linha.PrefixoFinal)
            return &linha;
    return nullptr;
}

TGtinPrefixosGS1 GtinPrefixoGS1Tabela()
{
    TGtinPrefixosGS1 t;
    t.reserve(134);
    const auto faixa = [&t](const char* inicial, const char* final, const char* descricao, bool restrita = false) {
        GtinPrefixoGS1Adiciona(t, inicial, final, restrita, descricao);
    };
    const auto um = [&t](const char* prefixo, const char* descricao, bool restrita = false) {
        GtinPrefixoGS1Adiciona(t, prefixo, prefixo, restrita, descricao);
    };
    faixa("000", "019", "GS1 US");
    faixa("020", "029", "Números de circulação restrita dentro da região", true);
    faixa("030", "039", "GS1 US");
    faixa("040", "049", "GS1 Números de circulação restrita dentro da empresa", true);
    faixa("050", "059", "GS1 US reserved for future use", true);
    faixa("060", "139", "GS1 US");
    for (const char* p : {"190", "191", "192", "194", "195", "196", "197"})
        um(p, "GS1 Global Office");
    faixa("200", "299", "GS1 Números de circulação restrita dentro da região", true);
    faixa("300", "379", "GS1 France");
    um("380", "GS1 Bulgaria");
    um("383", "GS1 Slovenija");
    um("385", "GS1 Croatia");
    um("387", "GS1 BIH (Bosnia-Herzegovina)");
    um("389", "GS1 Montenegro");
    faixa("400", "440", "GS1 Germany");
    faixa("450", "459", "GS1 Japan");
    faixa("490", "499", "GS1 Japan");
    faixa("460", "469", "GS1 Russia");
    um("470", "GS1 Kyrgyzstan");
    um("471", "GS1 Taiwan");
    um("474", "GS1 Estonia");
    um("475", "GS1 Latvia");
    um("476", "GS1 Azerbaijan");
    um("477", "GS1 Lithuania");
    um("478", "GS1 Uzbekistan");
    um("479", "GS1 Sri Lanka");
    um("480", "GS1 Philippines");
    um("481", "GS1 Belarus");
    um("482", "GS1 Ukraine");
    um("483", "GS1 Turkmenistan");
    um("484", "GS1 Moldova");
    um("485", "GS1 Armenia");
    um("486", "GS1 Georgia");
    um("487", "GS1 Kazakstan");
    um("488", "GS1 Tajikistan");
    um("489", "GS1 Hong Kong, China");
    faixa("500", "509", "GS1 UK");
    faixa("520", "521", "GS1 Association Greece");
    um("528", "GS1 Lebanon");
    um("529", "GS1 Cyprus");
    um("530", "GS1 Albania");
    um("531", "GS1 North Macedonia");
    um("535", "GS1 Malta");
    um("539", "GS1 Ireland");
    faixa("540", "549", "GS1 Belgium & Luxembourg");
    um("560", "GS1 Portugal");
    um("569", "GS1 Iceland");
    faixa("570", "579", "GS1 Denmark");
    um("590", "GS1 Poland");
    um("594", "GS1 Romania");
    um("599", "GS1 Hungary");
    faixa("600", "601", "GS1 South Africa");
    um("603", "GS1 Ghana");
    um("604", "GS1 Senegal");
    um("608", "GS1 Bahrain");
    um("609", "GS1 Mauritius");
    um("611", "GS1 Morocco");
    um("613", "GS1 Algeria");
    um("615", "GS1 Nigeria");
    faixa("616", "617", "GS1 Kenya, GS1 Cameroon");
    um("618", "GS1 Côte d'Ivoire");
    um("619", "GS1 Tunisia");
    um("620", "GS1 Tanzania");
    um("621", "GS1 Syria");
    um("622", "GS1 Egypt");
    um("623", "GS1 Brunei");
    um("624", "GS1 Libya");
    um("625", "GS1 Jordan");
    um("626", "GS1 Iran");
    um("627", "GS1 Kuwait");
    um("628", "GS1 Saudi Arabia");
    um("629", "GS1 Emirates");
    faixa("640", "649", "GS1 Finland");
    faixa("690", "699", "GS1 China");
    faixa("700", "709", "GS1 Norway");
    um("729", "GS1 Israel");
    faixa("730", "739", "GS1 Sweden");
    um("740", "GS1 Guatemala");
    um("741", "GS1 El Salvador");
    um("742", "GS1 Honduras");
    um("743", "GS1 Nicaragua");
    um("744", "GS1 Costa Rica");
    um("745", "GS1 Panama");
    um("746", "GS1 Republica Dominicana");
    um("750", "GS1 Mexico");
    faixa("754", "755", "GS1 Canada");
    um("759", "GS1 Venezuela");
    faixa("760", "769", "GS1 Schweiz, Suisse, Svizzera");
    faixa("770", "771", "GS1 Colombia");
    um("773", "GS1 Uruguay");
    um("775", "GS1 Peru");
    um("777", "GS1 Bolivia");
    faixa("778", "779", "GS1 Argentina");
    um("780", "GS1 Chile");
    um("784", "GS1 Paraguay");
    um("786", "GS1 Ecuador");
    faixa("789", "790", "GS1 Brasil");
    faixa("800", "839", "GS1 Italy");
    faixa("840", "849", "GS1 Spain");
    um("850", "GS1 Cuba");
    um("858", "GS1 Slovakia");
    um("859", "GS1 Czech");
    um("860", "GS1 Serbia");
    um("865", "GS1 Mongolia");
    um("867", "GS1 North Korea");
    faixa("868", "869", "GS1 Turkey");
    faixa("870", "879", "GS1 Netherlands");
    um("880", "GS1 Korea");
    um("884", "GS1 Cambodia");
    um("885", "GS1 Thailand");
    um("888", "GS1 Singapore");
    um("890", "GS1 India");
    um("893", "GS1 Vietnam");
    um("896", "GS1 Pakistan");
    um("899", "GS1 Indonesia");
    faixa("900", "919", "GS1 Austria");
    faixa("930", "939", "GS1 Australia");
    faixa("940", "949", "GS1 New Zealand");
    um("950", "GS1 Global Office", true);
    um("951", "GS1 Global Office (EPC Tag Data Standard)", true);
    um("955", "GS1 Malaysia");
    um("958", "GS1 Macau, China");
    faixa("960", "969", "Global Office (GTIN-8s)", true);
    um("977", "Serial publications (ISSN)", true);
    faixa("978", "979", "Bookland (ISBN)", true);
    um("980", "Refund receipts", true);
    faixa("981", "984", "GS1 Coupon identification for common currency areas", true);
    faixa("990", "999", "GS1 Coupon identification", true);
    return t;
}

} // namespace core
