#include "fidelidade/bibliotecaFidelidade.h"
#include "fidelidade/uFidelidadeResgate.h"
#include "core/bibliotecaData.h"
#include "core/bibliotecaTexto.h"
#include "estado/EmpresaPerfil.h"
#include "fiscal/EcfDeTeste.h"
#include "fiscal/bibliotecaImpressoraTexto.h"
#include "plataforma/dispositivos/ImpressoraRecibo.h"
#include "shell/MestreDeTeste.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uEmpresaPerfil.h"
#include "shell/uParametros.h"
#include "shell/uSessao.h"
#include "FidelidadeDeTeste.h"
#include <gtest/gtest.h>

using namespace fidelidade;

namespace bibliotecaFidelidade_teste {

using FidelidadeDeTeste::EstacaoNFCe;
using FidelidadeDeTeste::Junto;
using FidelidadeDeTeste::M;

TEST(Fidelidade_CalculaBonus, ParteQueNaoConta)
{
    const struct {
        bool ligado, porProduto, funcionarios;
        const char *nome, *funcionario, *bonus, *valor;
        bool ganha;
        const char* resultado;
    } casos[] = {
        {false, true, true, "ANA", "", "5", "50", false, "50"},                  // program off: nothing counts
        {true, true, false, "ANA", "", "5", "50", true, "45"},                   // per product: the bonus part
        {true, true, false, "ANA", "", "80", "50", true, "0"},                   // ... at most the value
        {true, true, false, "ANA", "", "0", "50", false, "50"},
        {true, true, false, "ANA", "Funcionário", "5", "50", false, "50"},       // employees earn nothing
        {true, true, true, "ANA", "Funcionário", "5", "50", true, "45"},         // ... unless allowed
        {true, true, false, "CONSUMIDOR FINAL", "", "5", "50", true, "45"},      // per product the name plays no part
        {true, false, false, "CONSUMIDOR FINAL", "", "5", "50", false, "0"},     // by value: always 0
        {true, false, false, "ANA", "Funcionário", "5", "50", false, "0"},
        {true, false, true, "ANA", "Funcionário", "5", "50", true, "0"},
        {true, false, false, "ANA", "", "5", "50", true, "0"},
        {true, true, false, "ANA", "", "0,0001", "50", true, "49,9999"},         // four decimals, exactly
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.nome) + " " + c.bonus + " " + c.funcionario);
        shell::vPar_Fidelidade = c.ligado;
        shell::vPar_Fidelidade_BonusPorProduto = c.porProduto;
        shell::vPar_Fidelidade_Funcionario = c.funcionarios;
        bool ganha = !c.ganha;
        EXPECT_EQ(Fidelidade_CalculaBonus(ganha, c.nome, c.funcionario, M(c.bonus), M(c.valor)), M(c.resultado));
        EXPECT_EQ(ganha, c.ganha);
    }
}

// ---- The balance on a real database, as the sales leave it.

class Saldo : public ComOsMestres {
protected:
    void SetUp() override
    {
        ComOsMestres::SetUp();
        shell::vDataHoje = EncodeDate(2026, 3, 14);
        shell::vPar_Fidelidade = true;
        shell::vPar_Fidelidade_ValQtMeses = 6;
        shell::vPar_Fidelidade_VlVndPorBonus = M("100");
        // The window starts on 14/09/2025.
        Venda("0000001", "1", "000001", "001", "2025-09-13", "100", nullptr);    // a day too old
        Venda("0000002", "1", "000001", "001", "2025-09-14", "200", nullptr);    // first day, DEVI_REAL null
        Venda("0000002", "1", "000001", "002", "2025-09-14", "50", "50");        // used up
        Venda("0000003", "2", "000001", "001", "2026-01-10", "300", nullptr);    // not a finished sale
        Venda("0000004", "1", "000001", "001", "2026-03-14", "80", "20");        // today, partly redeemed
        Venda("0000005", "1", "000002", "001", "2026-02-01", "999", nullptr);    // another customer
        Venda("0000006", "1", "000001", "001", "2026-02-01", "150", "0");
        Venda("0000007", "1", "000001", "001", "2026-02-02", "40", "55");        // settled above its value
        mestre->Escrever("update RECE01 set VENCI_REAL = '2026-03-14' where PEDIDO = '0000004'");
    }
    void Venda(const char* pedido, const char* tipo, const char* clie, const char* parcela, const char* data,
               const char* valor, const char* devi)
    {
        if (mestre->Ler("select count(*) from PEDI01 where PEDIDO = '" + std::string(pedido) + "'") == "0")
            mestre->Escrever("insert into PEDI01 (PEDIDO, TIPO, LOJA) values ('" + std::string(pedido) + "', '" +
                             tipo + "', '01')");
        mestre->Escrever("insert into RECE01 (PEDIDO, PARCELA, CODCLIE, DATA, VL_DEVI, DEVI_REAL) values ('" +
                         std::string(pedido) + "', '" + parcela + "', '" + clie + "', '" + data + "', " + valor +
                         ", " + (devi ? devi : "null") + ")");
    }
    std::vector<TFidelidadeParcela> Carregar(const std::string& clie)
    {
        const TFidelidadePrograma p = TFidelidadePrograma::DosParametros();
        return Fidelidade_CarregarParcelas(shell::DMMaster->IBServer, clie,
                                           Fidelidade_InicioJanela(p, shell::vDataHoje), shell::vDataHoje, p);
    }
    static std::vector<std::string> Texto(const std::vector<TFidelidadeParcela>& p)
    {
        std::vector<std::string> r;
        for (const TFidelidadeParcela& x : p)
            r.push_back(x.Pedido + "|" + x.Parcela + "|" + core::Data_Texto(x.Data) + "|" +
                        (x.Venci_Real ? core::Data_Texto(x.Venci_Real) : "-") + "|" + x.Vl_Devi.Formatar(2) + "|" +
                        x.Devi_Real.Formatar(2) + "|" + x.Bonus.Formatar(2));
        return r;
    }
};

TEST_F(Saldo, ParcelasQueContamPorVariante)
{
    {
        SCOPED_TRACE("by value: from the sale on");
        const auto p = Carregar("000001");
        EXPECT_EQ(Texto(p), (std::vector<std::string>{
                                "0000002|001|14/09/2025|-|200,00|0,00|200,00",
                                "0000006|001|01/02/2026|-|150,00|0,00|150,00",
                                "0000004|001|14/03/2026|14/03/2026|80,00|20,00|60,00",
                            }));
        EXPECT_EQ(Fidelidade_Saldo(p), M("410"));
    }
    {
        SCOPED_TRACE("per product: from the next business day on");
        shell::vPar_Fidelidade_BonusPorProduto = true;
        const auto p = Carregar("000001");
        EXPECT_EQ(Texto(p), (std::vector<std::string>{
                                "0000002|001|14/09/2025|-|200,00|0,00|200,00",
                                "0000006|001|01/02/2026|-|150,00|0,00|150,00",
                            }));
        EXPECT_EQ(Fidelidade_Saldo(p), M("350"));
    }
    {
        SCOPED_TRACE("a shorter validity");
        shell::vPar_Fidelidade_BonusPorProduto = false;
        shell::vPar_Fidelidade_ValQtMeses = 1;
        const auto p = Carregar("000001");
        EXPECT_EQ(Texto(p), (std::vector<std::string>{"0000004|001|14/03/2026|14/03/2026|80,00|20,00|60,00"}));
    }
    EXPECT_TRUE(Carregar("999999").empty());
    // A code with a quote is a value, not SQL.
    EXPECT_TRUE(Carregar("1' --").empty());
}

// Closed points: each installment keeps its whole bonuses only, by the threshold.
TEST_F(Saldo, PontoFechadoPorLimiar)
{
    shell::vPar_Fidelidade_BonusPontoFechado = true;
    const struct {
        const char* limiar;
        std::vector<std::string> linhas;
    } casos[] = {
        {"100", {"0000002|001|14/09/2025|-|200,00|0,00|200,00", "0000006|001|01/02/2026|-|150,00|50,00|100,00"}},
        {"150", {"0000002|001|14/09/2025|-|200,00|50,00|150,00", "0000006|001|01/02/2026|-|150,00|0,00|150,00"}},
        {"60", {"0000002|001|14/09/2025|-|200,00|20,00|180,00", "0000006|001|01/02/2026|-|150,00|30,00|120,00",
                "0000004|001|14/03/2026|14/03/2026|80,00|20,00|60,00"}},
        {"1500", {}},  // no installment holds a whole bonus
        {"0", {}},     // no threshold, no bonus (and no division by zero)
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.limiar);
        shell::vPar_Fidelidade_VlVndPorBonus = M(c.limiar);
        EXPECT_EQ(Texto(Carregar("000001")), c.linhas);
    }
}

// ---- The slip.

TEST(Fidelidade_DiasParaExpirar, MesesComFimDeMesMenor)
{
    const struct {
        TDateTime hoje;
        int meses, dias;
    } casos[] = {
        {EncodeDate(2026, 3, 14), 6, 184},
        {EncodeDate(2026, 8, 31), 6, 181},  // to 28/02/2027
        {EncodeDate(2027, 8, 31), 6, 182},  // to 29/02/2028
        {EncodeDate(2026, 1, 31), 1, 28},
        {EncodeDate(2026, 3, 14) + 0.75, 1, 31},  // the time of day does not count
        {EncodeDate(2026, 3, 14), 0, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(core::Data_Texto(c.hoje) + " " + std::to_string(c.meses));
        shell::vPar_Fidelidade_ValQtMeses = c.meses;
        EXPECT_EQ(Fidelidade_DiasParaExpirar(c.hoje), c.dias);
    }
}

TEST(Fidelidade_BonusDaVenda, QuantoASaidaMostra)
{
    const struct {
        bool ligado, porProduto, funcionarios;
        const char *limiar, *nome, *funcionario, *porProd, *liquido, *bonus;
    } casos[] = {
        {true, false, false, "1500", "ANA", "", "0", "2999,99", "30"},     // one whole bonus
        {true, false, false, "1500", "ANA", "", "0", "3000", "60"},
        {true, false, false, "1500", "ANA", "", "0", "1499,99", "0"},      // not enough: no slip
        {true, false, false, "1500", "CONSUMIDOR FINAL", "", "0", "4500", "0"},
        {true, false, false, "1500", "ANA", "Funcionário", "0", "4500", "0"},
        {true, false, true, "1500", "ANA", "Funcionário", "0", "4500", "90"},
        {true, false, false, "0", "ANA", "", "0", "4500", "0"},            // no threshold: no bonus, no crash
        {true, false, false, "1500", "ANA", "", "0", "-3000", "0"},
        {false, false, false, "1500", "ANA", "", "0", "4500", "0"},        // program off
        {true, true, false, "1500", "ANA", "", "12,5", "100", "12,5"},     // per product: the bonus passed
        {true, true, false, "1500", "CONSUMIDOR FINAL", "", "12,5", "100", "12,5"},
        {true, true, false, "1500", "ANA", "", "0", "100", "0"},           // promotional items only
        {true, true, false, "1500", "ANA", "", "-1", "100", "0"},
        {true, true, false, "1500", "ANA", "Funcionário", "12,5", "100", "0"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.nome) + " " + c.liquido + " " + c.porProd);
        shell::vPar_Fidelidade = c.ligado;
        shell::vPar_Fidelidade_BonusPorProduto = c.porProduto;
        shell::vPar_Fidelidade_Funcionario = c.funcionarios;
        shell::vPar_Fidelidade_VlVndPorBonus = M(c.limiar);
        shell::vPar_Fidelidade_VlPorBonus = M("30");
        const TFidelidadeBonusVenda v{"0100001", "", c.nome, "", c.funcionario, M(c.porProd), M(c.liquido)};
        EXPECT_EQ(Fidelidade_BonusDaVenda(v), M(c.bonus));
    }
}

class Comprovante : public ComOsMestres {
protected:
    void SetUp() override
    {
        ComOsMestres::SetUp();
        shell::vDataHoje = EncodeDate(2026, 3, 14);
        shell::vCfg_LOJA = "01";
        shell::vEmpresa = "MERCADO MODELO";
        estado::empresa.vEmpresaIni = "MER";
        shell::vPar_Fidelidade = true;
        shell::vPar_Fidelidade_ValQtMeses = 6;
        shell::vPar_Fidelidade_VlVndPorBonus = M("1500");
        shell::vPar_Fidelidade_VlPorBonus = M("30");
        shell::vCfg_NFePrint_Drive = 0;
    }
    static std::string Rodape() { return fiscal::ImpTexto_Rodape(48, false); }
};

// The slip's lines after the fiscal printer's head: a CNPJ printed as a CNPJ, the COO only when there is one, the
// credit sentence of the variant and the profile.
TEST_F(Comprovante, LinhasPorVarianteEPerfil)
{
    const std::vector<std::string> cab{"CAB"};
    const struct {
        const char *perfil, *documento, *coo;
        bool porProduto;
        std::vector<std::string> linhas;
    } casos[] = {
        {"MER", "11222333000181", "000123", false,
         {"CAB", "Cliente       : MARIA O'BRIEN", "CPF           : 11.222.333/0001-81", "",
          "Pedido        : 0100001", "C.O.O.        : 000123", "Data Compra   : 14/03/2026", "",
          "Você tem um crédito de R$ 1.230,00 em bônus para trocar em brindes na loja, que expiram em 184 dias.  "}},
        {"MER", "123.456.789-09", "", true,
         {"CAB", "Cliente       : MARIA O'BRIEN", "CPF           : 123.456.789-09", "",
          "Pedido        : 0100001", "Data Compra   : 14/03/2026", "",
          "Você tem um crédito de R$ 1.230,00 em bônus para uma próxima compra, que expiram em 184 dias.  ", "",
          "Bônus válidos a partir de '15/03/2026'"}},
        {"WQY", "", "", false,
         {"CAB", "Cliente       : MARIA O'BRIEN", "CPF           : ", "", "Pedido        : 0100001",
          "Data Compra   : 14/03/2026", "",
          "Você tem um crédito de 1.230,00 pontos em bônus para trocar em brindes na loja, que expiram em 184 dias.  "}},
        {"QOX", "", "", true,
         {"CAB", "Cliente       : MARIA O'BRIEN", "CPF           : ", "", "Pedido        : 0100001",
          "Data Compra   : 14/03/2026", "",
          "Você tem um crédito de 1.230,00 pontos em bônus para trocar em brindes na loja, que expiram em 184 dias.  ",
          "", "Pontos válidos a partir de '15/03/2026'"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.perfil) + " " + c.documento);
        estado::empresa.vEmpresaIni = c.perfil;
        shell::vPar_Fidelidade_BonusPorProduto = c.porProduto;
        const TFidelidadeBonusVenda v{"0100001", c.coo, "MARIA O'BRIEN", c.documento, "", M("5"), M("100")};
        std::vector<std::string> esperado = c.linhas;
        esperado.push_back(Rodape());
        esperado.push_back("");
        EXPECT_EQ(Fidelidade_BonusLinhas(v, M("1230"), cab, 48), esperado);
    }
}

// The examples: 2999.99 gives one bonus of 30,00 on the fiscal printer's management report; 1499.99 prints nothing.
TEST_F(Comprovante, ImpressoraFiscalRelatorioGerencial)
{
    EstacaoComEcf estacao;
    shell::vCfg_NFCe = false;
    shell::vCfg_SAT = false;
    estacao.TabelasCarregar();
    ASSERT_TRUE(Fidelidade_ImprimirBonus(nullptr, "0100001", "000123", "MARIA O'BRIEN", "11222333000181", "", M("0"),
                                         M("2999,99")));
    EXPECT_EQ(EcfVezes(estacao.ecf, "AbreRelatorioGerencial"), 1);
    std::string enviado;
    for (const auto& a : EcfArgumentos(estacao.ecf, "LinhaRelatorioGerencial"))
        enviado += (a.empty() ? "" : a[0]) + "\r\n";
    const std::vector<std::string> linhas = Fidelidade_BonusLinhas(
        {"0100001", "000123", "MARIA O'BRIEN", "11222333000181", "", M("0"), M("2999,99")}, M("30"),
        {"MERCADO MODELO", "Loja 01", "", core::CentralizaTexto("BÔNUS POR FIDELIDADE", 48)}, 48);
    std::string esperado;
    for (const std::string& l : linhas)
        esperado += l + "\r\n";
    EXPECT_EQ(enviado, esperado);
    EXPECT_NE(enviado.find("R$ 30,00 em bônus"), std::string::npos);
    EXPECT_NE(enviado.find("CPF           : 11.222.333/0001-81\r\n"), std::string::npos);

    estacao.ecf.EsquecerComandos();
    ASSERT_TRUE(Fidelidade_ImprimirBonus(nullptr, "0100002", "", "MARIA O'BRIEN", "11222333000181", "", M("0"),
                                         M("1499,99")));
    EXPECT_EQ(EcfVezes(estacao.ecf, "AbreRelatorioGerencial"), 0);
}

// On an NFC-e station the slip goes to the receipt printer, with the usual header and footer.
TEST_F(Comprovante, ImpressoraDeReciboNaEstacaoNFCe)
{
    TImpressoraReciboEmuladorEscopo impressora;
    EstacaoNFCe();
    ASSERT_TRUE(Fidelidade_ImprimirBonus(nullptr, "0100001", "", "MARIA O'BRIEN", "11222333000181", "", M("0"),
                                         M("2999,99")));
    ASSERT_EQ(impressora->Trabalhos().size(), 1u);
    const std::string texto = Junto(impressora->Trabalhos()[0]);
    for (const char* parte : {"BÔNUS POR FIDELIDADE", "Cliente       : MARIA O'BRIEN",
                              "CPF           : 11.222.333/0001-81", "Pedido        : 0100001",
                              "Data Compra   : 14/03/2026", "R$ 30,00 em bônus para trocar em brindes",
                              "expiram em 184 dias.", "Versao 7Kd1.2.3.0"})
        EXPECT_NE(texto.find(parte), std::string::npos) << parte << "\n" << texto;
    EXPECT_EQ(texto.find("C.O.O."), std::string::npos);
    // What the printer itself received.
    for (const char* parte : {"Pedido        : 0100001", "11.222.333/0001-81", "Data Compra   : 14/03/2026"})
        EXPECT_NE(impressora->Bytes().find(parte), std::string::npos) << parte;
}

TEST_F(Comprovante, NadaAImprimir)
{
    TImpressoraReciboEmuladorEscopo impressora;
    EstacaoNFCe();
    const struct {
        const char* caso;
        std::function<void()> preparar;
        const char *nome, *funcionario, *porProd, *liquido;
    } casos[] = {
        {"no slip asked", [] { shell::vPar_Fidelidade_NaoImprimirComprovante = true; }, "ANA", "", "0", "4500"},
        {"program off", [] { shell::vPar_Fidelidade = false; }, "ANA", "", "0", "4500"},
        {"consumer", [] {}, "CONSUMIDOR FINAL", "", "0", "4500"},
        {"employee", [] {}, "ANA", "Funcionário", "0", "4500"},
        {"employee, per product", [] { shell::vPar_Fidelidade_BonusPorProduto = true; }, "ANA", "Funcionário",
         "50", "4500"},
        {"per product without bonus", [] { shell::vPar_Fidelidade_BonusPorProduto = true; }, "ANA", "", "0",
         "4500"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        shell::vPar_Fidelidade = true;
        shell::vPar_Fidelidade_BonusPorProduto = false;
        shell::vPar_Fidelidade_NaoImprimirComprovante = false;
        c.preparar();
        EXPECT_TRUE(Fidelidade_ImprimirBonus(nullptr, "0100001", "", c.nome, "", c.funcionario, M(c.porProd),
                                             M(c.liquido)));
        EXPECT_TRUE(impressora->Trabalhos().empty());
    }
    EXPECT_TRUE(gravador.Caixas().empty());
}

// A printer that fails: the routines of the receipt layer tell, the answer is false, the sale goes on.
TEST_F(Comprovante, FalhaDeImpressao)
{
    {
        SCOPED_TRACE("receipt printer");
        TImpressoraReciboEmuladorEscopo impressora;
        EstacaoNFCe();
        impressora->Falhar("Sem papel", 100);
        gravador.Responder(core::tmbNao);
        EXPECT_FALSE(Fidelidade_ImprimirBonus(nullptr, "0100001", "", "ANA", "", "", M("0"), M("4500")));
        EXPECT_TRUE(impressora->Trabalhos().empty());
    }
    {
        SCOPED_TRACE("fiscal printer");
        EstacaoComEcf estacao;
        shell::vCfg_NFCe = false;
        shell::vCfg_SAT = false;
        shell::vCfg_NFePrint_Drive = 0;
        estacao.TabelasCarregar();
        estacao.ecf.NaoResponder();
        gravador.Responder(core::tmbNao);
        EXPECT_FALSE(Fidelidade_ImprimirBonus(nullptr, "0100001", "", "ANA", "", "", M("0"), M("4500")));
    }
}

} // namespace bibliotecaFidelidade_teste
