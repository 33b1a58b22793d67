// The demo benefit-program plug-in on real exchange files in the test work root, its answers read by the
// system's own reader of the program's texts.
#include "ConvenioDemo.h"
#include "farmacia/uEPharmaArquivos.h"
#include "plataforma/sistema/Cp1252.h"
#include "plataforma/windows/Pastas.h"
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

namespace {

using namespace farmacia;

class ConvenioDemoTeste : public testing::Test {
protected:
    // The plug-in's folder goes with the test: the work root is shared, and its presence alone makes the system
    // offer the program.
    ~ConvenioDemoTeste() override { std::filesystem::remove_all(CaminhoReal(kPasta)); }

    // The request written as the system writes it, one look of the plug-in, its answer's lines (the files gone).
    std::vector<std::string> Trocar(const std::string& pArquivo, const std::vector<std::string>& pLinhas)
    {
        std::string texto;
        for (const std::string& l : pLinhas)
            texto += Utf8ParaCp1252(l) + "\r\n";
        std::ofstream(CaminhoReal(kPasta + "\\Env\\" + pArquivo), std::ios::binary) << texto;
        plugin.Atender();
        EXPECT_FALSE(std::filesystem::exists(CaminhoReal(kPasta + "\\Env\\" + pArquivo))) << "request taken";
        const auto resposta = CaminhoReal(kPasta + "\\Rec\\" + pArquivo);
        std::ifstream f(resposta, std::ios::binary);
        const std::string bruto = Cp1252ParaUtf8(std::string(std::istreambuf_iterator<char>(f), {}));
        f.close();
        std::filesystem::remove(resposta);
        std::vector<std::string> linhas;
        for (size_t i = 0; i < bruto.size();) {
            const size_t fim = bruto.find("\r\n", i);
            linhas.push_back(bruto.substr(i, fim == std::string::npos ? std::string::npos : fim - i));
            i = fim == std::string::npos ? bruto.size() : fim + 2;
        }
        return linhas;
    }

    const std::string kPasta = "C:\\e-PharmaPlugin";
    ConvenioDemo plugin{kPasta};
};

// A day with the program: the query grants the demo medicine at its price, the sale of it is approved with its
// receipt, the day closing is concluded; each answer passes the system's reading against its own request.
TEST_F(ConvenioDemoTeste, ConsultaVendaEFechamentoLidosPeloSistema)
{
    plugin.Atender();
    EXPECT_TRUE(plugin.Atendidos().empty()) << "nothing waiting, nothing answered";
    const TDateTime agora = EncodeDate(2026, 12, 31) + EncodeTime(10, 0, 0, 0);
    TEPharmaResposta r;
    TEPharmaFalha falha;

    const auto consulta = Trocar("ePhConsulta04.Txt", {EPharma_Consulta04("0007", EPharma_Autorizacao("123456"))});
    ASSERT_TRUE(EPharma_RespostaLer(ePhConsulta04, consulta, "0007", agora, r, falha)) << falha.Mensagem;
    ASSERT_EQ(r.vItens.size(), 1u);
    EXPECT_EQ(r.vItens[0].Ean, "7891000000601");
    EXPECT_EQ(r.vItens[0].Qtdade, 1);
    EXPECT_EQ(r.vItens[0].PrecoBruto, Currency::Ler("16,90"));
    EXPECT_EQ(r.vItens[0].VlRecolherAVista, Currency::Ler("10,43"));
    EXPECT_EQ(r.vItens[0].ParteDoPrograma, Currency::Ler("4,47"));
    EXPECT_EQ(r.vItens[0].PrecoLiquido, Currency::Ler("14,90"));

    TEPharmaVenda venda;
    venda.Seq = "0008";
    venda.Autorizacao = "123456";
    venda.TipoEstacao = '2';
    venda.NFCe_Chave = std::string(44, '3');
    const auto vendida = Trocar("ePhVenda03.Txt", EPharma_Venda03(venda, r.vItens));
    ASSERT_TRUE(EPharma_RespostaLer(ePhVenda03, vendida, "0008", agora, r, falha)) << falha.Mensagem;
    EXPECT_EQ(r.vRespNSU, "000000770019");
    ASSERT_FALSE(r.vComprovanteTexto.empty());
    EXPECT_EQ(r.vComprovanteTexto[0], "PROGRAMA DE BENEFICIO - DEMONSTRACAO");

    const auto fechado = Trocar("ePhFechamento10_20.Txt", {EPharma_Fechamento10_20("0009")});
    EXPECT_TRUE(EPharma_RespostaLer(ePhFechamento10_20, fechado, "0009", agora, r, falha)) << falha.Mensagem;

    EXPECT_EQ(plugin.Atendidos(), (std::vector<std::string>{"04 0007", "03 0008", "10 0009"}));
}

} // namespace
