// The management reports of the fiscal menu: the three texts and the record of a printed report.
#include "fiscal/MenuFiscalRelatorios.h"
#include "core/bibliotecaTexto.h"
#include "fiscal/ArquivosPafDeTeste.h"
#include "fiscal/EcfComBancoDeTeste.h"
#include "fiscal/GanchosFiscal.h"
#include "fiscal/bibliotecaPafEcf.h"
#include "fiscal/uDmEcf.h"
#include "fiscal/uFrmMenuFiscal.h"
#include "plataforma/windows/Pastas.h"
#include <fstream>
#include <sstream>
#include "fiscal/FuncoesImpressoraFiscal.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uSessao.h"
#include <gtest/gtest.h>

namespace MenuFiscalRelatorios_teste {

using namespace fiscal;

std::vector<std::string> Linhas(const std::string& t)
{
    std::vector<std::string> r;
    size_t i = 0;
    for (size_t j; (j = t.find("\r\n", i)) != std::string::npos; i = j + 2)
        r.push_back(t.substr(i, j - i));
    r.push_back(t.substr(i));
    return r;
}

TEST(MeiosPgto, UmaLinhaDeDataPorDiaESomaInteira)
{
    const TDateTime d1 = EncodeDate(2026, 3, 12), d2 = EncodeDate(2026, 3, 13);
    const std::vector<TMeiosPgtoLinha> linhas = {
        {d1, "CARTAO CREDITO", 4, Currency::DeDouble(80.5)},
        {d1, "DINHEIRO", 1, Currency(12)},
        {d2, "CHEQUE", 2, Currency::DeDouble(12345.67)},
    };
    EXPECT_EQ(Linhas(MeiosPgto_Texto(d1, d2, linhas)),
              (std::vector<std::string>{"PERIODO DE 12/03/2026 A 13/03/2026",
                                        "",
                                        "12/03/2026",
                                        "  CARTAO            CC      R$       80,50",
                                        "  DINHEIR           CN      R$       12,00",
                                        "",
                                        "13/03/2026",
                                        // Five digits before the comma: the whole sum, not its first seven characters.
                                        "  CHEQUE            RV      R$    12345,67"}));
}

TEST(IdentificacaoPafEcf, RazaoEmDuasLinhasESemArquivos)
{
    TIdentificacaoPafEcf id;
    id.Laudo = "ABC1234567";
    id.Razao = "DESENVOLVIMENTO DE SISTEMAS COMERCIAIS SA";  // 41 characters
    id.Cep = "70000-000";
    id.Cidade = "BRASILIA";
    const auto l = Linhas(IdentificacaoPafEcf_Texto(id));
    ASSERT_EQ(l.size(), 23u);
    EXPECT_EQ(l[0], "IDENTIFICACAO DO PAF-ECF");
    EXPECT_EQ(l[2], "N. DO LAUDO.: ABC1234567");
    EXPECT_EQ(l[6], "  RAZAO.....: DESENVOLVIMENTO DE SISTEMAS COM");
    EXPECT_EQ(l[7], std::string(14, ' ') + "ERCIAIS SA");
    EXPECT_EQ(l[9], std::string(14, ' ') + "70000-000 - BRASILIA");
    EXPECT_EQ(l[19], "  Lista de Arquivos autenticados");
    EXPECT_EQ(l[20], "nome do arquivo que contem: VER");
    id.ArquivosNome = {"Caldrivo", "", "Brivalto"};
    id.ArquivosMd5 = {"AA", "BB", "CC"};
    const auto a = Linhas(IdentificacaoPafEcf_Texto(id));
    EXPECT_EQ(std::vector<std::string>(a.begin() + 20, a.begin() + 26),
              (std::vector<std::string>{"", "     Caldrivo", "     AA", "", "     Brivalto", "     CC"}));
}

TEST(ParametrosConfiguracao, RotulosCortadosEPreenchidos)
{
    const auto l = Linhas(ParametrosConfiguracao_Texto());
    ASSERT_EQ(l.size(), 36u);
    EXPECT_EQ(l[0], "Parâmetros de Configuração");
    EXPECT_EQ(l[1], "");
    EXPECT_EQ(l[2], "Configuração..................");
    EXPECT_EQ(l[5], "Tipo de Funcionamento.........: Stand alone");
    EXPECT_EQ(l[18], "Bar, Restaurante e Similar - E: Não");
    EXPECT_EQ(l[35], "Impedir Registro de Venda com : Não");
    for (const auto& linha : l)
        if (!linha.empty() && linha != l[0]) {
            EXPECT_GE(core::TextoTamanho(linha), 30) << linha;
        }
}

class Registro : public EcfComBanco {};

TEST_F(Registro, RelatorioGravadoComoPedidoDoTipoIgual)
{
    shell::vCodUsr = 5;
    ASSERT_TRUE(RelatorioGerencial_Gravar(nullptr, "Meios de Pagto", "000123"));
    const auto r = Ler("select TIPO, OBS, LOJA, OPERADOR, char_length(CPF), position(':' in CPF) from PEDI01");
    EXPECT_EQ(r, std::vector<std::string>{"=|Meios de Pagto|01|5|5|3"});
    // Outside the homologation no document row of the printer.
    EXPECT_EQ(Ler("select count(*) from AC_ECF_PEDI01"), std::vector<std::string>{"0"});
}

TEST_F(Registro, HomologadoGravaTambemODocumentoDaImpressora)
{
    Homologado(true);
    ASSERT_TRUE(Ecf_Identificar(nullptr, false));
    ecf.DefinirDataHora(EncodeDate(2026, 3, 14) + EncodeTime(10, 15, 30));
    ASSERT_TRUE(RelatorioGerencial_Gravar(nullptr, "Identificação do PAF-ECF", "000123"));
    const auto pedido = Ler("select PEDIDO || '|' || DATA || '|' || CPF from PEDI01 where TIPO = '='");
    ASSERT_EQ(pedido.size(), 1u);
    EXPECT_EQ(pedido[0].substr(pedido[0].find('|')), "|2026-03-14|10:15");
    EXPECT_EQ(Ler("select PEDIDO, DENOMINACAO, CCF from AC_ECF_PEDI01"),
              std::vector<std::string>{pedido[0].substr(0, pedido[0].find('|')) + "|RG|000123"});
}

// "Meios de Pagto" written to the file: nothing printed, nothing recorded, the stock date left as it was.
class MeiosEmArquivo : public ArquivosPaf {};

TEST_F(MeiosEmArquivo, ArquivoSemRelatorioNemDataDoEstoque)
{
    vFiscalGanchos.PodeUsarECF = [](bool) { return true; };
    NR_LAUDO = "LAUDO1";
    MODELO_ECF = "";  // taken from the printer
    shell::vCfg_IF = 1;
    DtInstSB = EncodeDate(2010, 6, 9);
    HoraInstSB = "08:50:01";
    ASSERT_TRUE(core::Sql_Abrir(dm->QryAcEcf, "select * from AC_ECF where CODIGO = 1"));
    PeloPrograma({"update or insert into TIPO_DOC (CODIGO, DESCRICAO, TP_DOC) values ('01', 'DINHEIRO', 1) "
                  "matching (CODIGO)"});
    const auto estoque = Ler("select DTA_ESTOQUE from QTDA01");
    ecf.EsquecerComandos();
    gravador.Responder(core::tmbNao);
    TMenuFiscal menu(nullptr, [](const TMenuFiscalDialogo& d, TMenuFiscalPeriodo& p) {
        EXPECT_EQ(d.Caption, "Meios de Pgto.");
        EXPECT_TRUE(d.GerarArquivoVisivel);
        EXPECT_FALSE(d.OpcoesVisiveis);
        p.Data1 = EncodeDate(2026, 3, 13);
        p.Data2 = EncodeDate(2026, 3, 13);
        p.GerarArquivo = true;
        return true;
    });
    menu.MeiosDePagamento();
    std::ifstream in(CaminhoReal("C:\\Mervan\\Programa\\MeiosPgto.txt"), std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    const auto l = Linhas(ss.str());
    ASSERT_GE(l.size(), 5u);
    EXPECT_EQ(l[0], "PERIODO DE 13/03/2026 A 13/03/2026");
    EXPECT_EQ(l[3], "  DINHEIR           CN      R$       30,00");
    EXPECT_EQ(l[4].substr(0, 3), "EAD");
    EXPECT_EQ(Ler("select count(*) from PEDI01 where TIPO = '='"), std::vector<std::string>{"0"});
    EXPECT_EQ(Ler("select DTA_ESTOQUE from QTDA01"), estoque);
}

} // namespace MenuFiscalRelatorios_teste
