/*
 * Runs the text clean-up helpers and the choice of the operation description through tables of
 * cases, one call per row. The description depends on the order type, CFOP, area code and a data
 * struct passed as arguments, and also on globals: the company profile and the driving school
 * flag. The tests therefore set those globals before calling. Each table row is wrapped in a
 * trace, so a failure names the case it belongs to.
 */
#include "nfe/uNFeIntegTextos.h"
#include "estado/EmpresaPerfil.h"
#include "shell/uParametros.h"
#include <gtest/gtest.h>

namespace {

using namespace nfe;

TEST(NFeInteg_TextoNormalizar, AcentosMaiusculosESimbolos)
{
    const struct { const char* texto; const char* limpo; } casos[] = {
        {"AÇÃO ÉPICA ÜBER", "ACAO EPICA UBER"},     // upper-case accents go
        {"ação épica", "ação épica"},               // lower-case ones stay
        {"RUA A-1/2", "RUA A1 2"},                  // "/" a blank, "-" dropped
        {"A & B", "A & B"},                         // left to the XML writer
        {"A &amp; B", "A & B"},                     // an entity already there is not escaped twice
        {"<TAG> 'X' \"Y\"", "<TAG> 'X' \"Y\""},
        {"{[X]} (Y) 50% *Z* #1", "X Y 50 Z #1"},
        {"Nº 5, 2ª ANDAR, 30°C", "N 5, 2 ANDAR, 30C"},
        {"R$ 10! E-MAIL@X.COM? A|B\\C=D+E_F¨¬", "R$ 10 EMAILX.COM ABCDEF"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(NFeInteg_TextoNormalizar(c.texto), c.limpo);
    }
}

TEST(NFeInteg_TextoAparar, LadosPedidos)
{
    // "D" trims the right end and "E" the left, in either letter case, and an empty string trims
    // nothing. A tab counts as blank: with "D" both the last blank and the tab go.
    const struct { const char* lados; const char* aparado; } casos[] = {
        {"D", "  A B"}, {"E", "A B \t"}, {"DE", "A B"}, {"ed", "A B"}, {"", "  A B \t"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.lados);
        EXPECT_EQ(NFeInteg_TextoAparar("  A B \t", c.lados), c.aparado);
    }
    // The combined helper normalises and trims both ends: the accents go, "/" turns into a blank
    // and the outer blanks disappear.
    EXPECT_EQ(NFeInteg_TextoLimpo("  SÃO JOSÉ/SC  "), "SAO JOSE SC");
}

TEST(NFeInteg_NaturezaOperacao, TabelaDeDecisao)
{
    using shell::TPedi01TipoOpr;
    // The name serves the trace alone. The profile is put into the global company state, and the
    // remaining inputs are arguments of the call.
    struct Caso {
        const char* nome;
        const char* tipo;
        const char* cfop;
        const char* area;
        const char* perfil;
        TNFeIntegNatOpDados d;
        const char* natOp;
    };
    // Leaving out the CFOP name passes nullopt, which stands for a code the CFOP table does not
    // have.
    auto dados = [](Currency bruto, std::optional<std::string> nomeCfop = std::nullopt) {
        TNFeIntegNatOpDados d;
        d.c_bruto = bruto;
        d.NomeCfop = std::move(nomeCfop);
        return d;
    };
    // A total above zero keeps the rules for orders without a total (BONIFICACAO, TROCA) out of
    // the other cases.
    const Currency cem(100);
    // The same coupon data gives the ECF text for type "B" with CFOP 5102, but plain "VENDA" for
    // type "7" with 5904.
    TNFeIntegNatOpDados ecf = dados(cem);
    ecf.PedidoNf = "123";
    TNFeIntegNatOpDados comCpf = dados(cem);
    comCpf.DestinatarioComCpf = true;
    // The table's name starts with its code. When that name is used, "5949 OUTRAS SAÍDAS" loses
    // the code and the blank but keeps its accent.
    TNFeIntegNatOpDados mudanca = dados(cem, "5949 OUTRAS SAÍDAS");
    mudanca.PedidoCpf = "MUDEND";
    TNFeIntegNatOpDados cfe = dados(cem);
    cfe.ModeloPrimeiraRef = "59";
    TNFeIntegNatOpDados transf = dados(cem);
    // The text after the dash is taken and trimmed, giving "TRANSFERENCIA DE MERCADORIA". Without
    // a dash, as in the next struct, the fixed word "Transferencia" is used.
    transf.PedidoObsp1 = "  5152-TRANSFERENCIA DE MERCADORIA ";
    TNFeIntegNatOpDados transfSemTraco = dados(cem);
    transfSemTraco.PedidoObsp1 = "5152 TRANSFERENCIA";
    TNFeIntegNatOpDados k = dados(cem);
    // Type "K" has an empty CFOP and area here, so TipoOpr alone picks between sending and return.
    k.TipoOpr = shell::TTipoK;
    TNFeIntegNatOpDados kDev = dados(cem);
    kDev.TipoOpr = shell::TTipoK_Dev;

    // Neighbouring rows differ in few inputs, which shows what outranks what. Type "1" with 5102
    // is "VENDA", a zero total makes it "BONIFICACAO", and area 994 on top of that makes it
    // "TROCA". Area 983 wins over type "B", while area 985 has no rule and falls back to the sale.
    // A type "7" order that meets no rule gives an empty text.
    const Caso casos[] = {
        {"compra", "2", "1102", "", "", dados(cem), "COMPRA"},
        {"devolucao na entrada", "2", "2209", "", "", dados(cem), "DEVOLUCAO"},
        {"retorno na entrada", "2", "1914", "", "", dados(cem), "RETORNO DE MERCADORIA"},
        {"outras saidas so em QOX", "6", "6949", "", "QOX", dados(cem), "OUTRAS SAIDAS"},
        {"outras saidas fora de QOX: a tabela", "6", "6949", "", "", dados(cem, "6949 OUTRAS SAÍDAS"), "OUTRAS SAÍDAS"},
        {"venda em qualquer empresa", "6", "5102", "", "KQX", dados(cem), "VENDA DE MERCADORIA"},
        {"demonstracao", "n", "6912", "", "", dados(cem), "REMESSA DE MERCADORIA OU BEM PARA DEMONSTRACAO"},
        {"mudanca de endereco em KQX", "6", "5949", "", "KQX", mudanca, "MUDANÇA DE ENDEREÇO"},
        {"mudanca fora de KQX: a tabela", "6", "5949", "", "", mudanca, "OUTRAS SAÍDAS"},
        {"CFOP fora da tabela", "n", "5202", "", "", dados(cem), "DEVOLUCAO"},
        {"venda", "1", "5102", "", "", dados(cem), "VENDA"},
        {"venda de cupom fiscal", "B", "5102", "", "", ecf, "LANCAMENTO EFETUADO EM DECORRENCIA EMISSAO EM ECF"},
        {"remessa fora do estabelecimento com cupom", "7", "5904", "", "", ecf, "VENDA"},
        {"total zero", "1", "5102", "", "", dados(Currency()), "BONIFICACAO"},
        {"troca sem total", "1", "5102", "994", "", dados(Currency()), "TROCA"},
        {"devolucao pela area", "1", "5102", "999", "", dados(cem), "DEVOLUCAO"},
        {"remessa 996 com CPF", "1", "5102", "996", "", comCpf, "REMESSA PARA VENDA FORA DO ESTABELECIMENTO"},
        {"remessa 996 em KQZ", "1", "5102", "996", "KQZ", dados(cem), "REMESSA PARA VENDA FORA DO ESTABELECIMENTO"},
        {"consignacao 996", "1", "5102", "996", "", dados(cem), "CONSIGNACAO"},
        {"area 983", "B", "5102", "983", "", dados(cem), "INDUSTRIALIZACAO EFETUADA PARA OUTRA EMPRESA"},
        {"area sem regra", "1", "5102", "985", "", dados(cem), "VENDA"},
        {"devolucao de CF-e", "5", "1202", "", "", cfe, "DEVOLUCAO DE VENDA"},
        {"CF-e com outro CFOP", "5", "1411", "", "", cfe, "Devolução de Venda"},
        {"retorno 996 com CPF", "7", "1904", "996", "", comCpf, "RETORNO DE REMESSA PARA VENDA FORA DO ESTABELECIMENTO"},
        {"retorno 996", "5", "1202", "996", "", dados(cem), "CONSIGNACAO"},
        {"retorno 991", "5", "1202", "991", "", dados(cem), "RETORNO DE MERCADORIA OU BEM REMETIDO PARA DEMONSTRAÇÃO"},
        {"devolucao de venda", "5", "1202", "", "", dados(cem), "Devolução de Venda"},
        {"transferencia com texto", "3", "5152", "", "", transf, "TRANSFERENCIA DE MERCADORIA"},
        {"transferencia sem traco", "3", "5152", "", "", transfSemTraco, "Transferencia"},
        {"consignacao", "K", "", "", "", k, "Remessa de merc. ou bem para demonstração, mostruário"},
        {"retorno de consignacao", "K", "", "", "", kDev, "Retorno de merc. ou bem remetido para demonst. mostru."},
        {"tipo 7 sem regra", "7", "5102", "", "", dados(cem), ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Set for each row, including the empty profile, so that the profile of one row does not
        // decide the next.
        estado::empresa.vEmpresaIni = c.perfil;
        EXPECT_EQ(NFeInteg_NaturezaOperacao(c.tipo, c.cfop, c.area, c.d), c.natOp);
    }
}

// With the flag on, a type "1" sale is described as a service. Area 998 still wins and gives
// "BONIFICACAO", although the total is 80 and not zero.
TEST(NFeInteg_NaturezaOperacao, AutoEscolaPrestaServicoSalvoPelaArea)
{
    shell::vPar_TpNegAutoEscola = true;
    TNFeIntegNatOpDados d;
    d.c_bruto = Currency(80);
    EXPECT_EQ(NFeInteg_NaturezaOperacao("1", "5933", "", d), "PRESTAÇÃO DE SERVIÇO");
    EXPECT_EQ(NFeInteg_NaturezaOperacao("1", "5933", "998", d), "BONIFICACAO");
}

} // namespace
