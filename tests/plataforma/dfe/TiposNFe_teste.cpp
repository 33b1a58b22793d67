#include "plataforma/dfe/TiposNFe.h"
#include <gtest/gtest.h>
#include <set>

namespace {

using namespace dfe;

// Every member has its own code and reads back from it; a code of no member changes nothing.
template <typename E>
void Ida_E_Volta(const char* nome, int membros, std::string (*texto)(E), bool (*deTexto)(const std::string&, E&))
{
    SCOPED_TRACE(nome);
    std::set<std::string> vistos;
    for (int i = 0; i < membros; ++i) {
        const std::string t = texto(E(i));
        EXPECT_TRUE(vistos.insert(t).second) << "repeated code " << t;
        E v = E((i + 1) % membros);
        if (t.empty())
            continue;  // a member the layout writes by leaving the tag out
        EXPECT_TRUE(deTexto(t, v)) << t;
        EXPECT_EQ(int(v), i) << t;
    }
    E v = E(0);
    EXPECT_FALSE(deTexto("XX", v));
    EXPECT_EQ(int(v), 0);
}

TEST(TiposNFe, CadaMembroTemSeuCodigo)
{
    Ida_E_Volta("modelo", moNFCe + 1, &ModeloDF_Texto, &ModeloDF_DeTexto);
    Ida_E_Volta("emissao", teOffLine + 1, &TipoEmissao_Texto, &TipoEmissao_DeTexto);
    Ida_E_Volta("presenca", pcOutros + 1, &PresencaComprador_Texto, &PresencaComprador_DeTexto);
    Ida_E_Volta("intermediador", iiOperacaoComIntermediador + 1, &Intermediador_Texto, &Intermediador_DeTexto);
    Ida_E_Volta("frete", mfSemFrete + 1, &ModalidadeFrete_Texto, &ModalidadeFrete_DeTexto);
    Ida_E_Volta("origem", oeNacionalConteudoImportacaoSuperior70 + 1, &OrigemMercadoria_Texto,
                &OrigemMercadoria_DeTexto);
    Ida_E_Volta("modBCST", dbisValordaOperacao + 1, &DeterminacaoBaseIcmsST_Texto, &DeterminacaoBaseIcmsST_DeTexto);
    Ida_E_Volta("cst", cst90 + 1, &CSTIcms_Texto, &CSTIcms_DeTexto);
    Ida_E_Volta("csosn", csosn900 + 1, &CSOSNIcms_Texto, &CSOSNIcms_DeTexto);
    Ida_E_Volta("ipi", ipi99 + 1, &CstIpi_Texto, &CstIpi_DeTexto);
    Ida_E_Volta("pis", pis99 + 1, &CSTPis_Texto, &CSTPis_DeTexto);
    Ida_E_Volta("cofins", cof99 + 1, &CSTCofins_Texto, &CSTCofins_DeTexto);
    Ida_E_Volta("bandeira", bcOutros + 1, &BandeiraCartao_Texto, &BandeiraCartao_DeTexto);
    Ida_E_Volta("pagamento", fpOutro + 1, &FormaPagamento_Texto, &FormaPagamento_DeTexto);
}

TEST(TiposNFe, CodigosDoLeiaute)
{
    const struct {
        std::string obtido, esperado;
    } casos[] = {
        {ModeloDF_Texto(moNFCe), "65"},          {TipoEmissao_Texto(teOffLine), "9"},
        {TipoEmissao_Texto(teSVCRS), "7"},       {PresencaComprador_Texto(pcOutros), "9"},
        {CSTIcms_Texto(cst60), "60"},            {CSOSNIcms_Texto(csosn500), "500"},
        {CstIpi_Texto(ipi99), "99"},             {CSTPis_Texto(pis49), "49"},
        {CSTCofins_Texto(cof98), "98"},          {BandeiraCartao_Texto(bcElo), "06"},
        {BandeiraCartao_Texto(bcTicket), "27"},  {BandeiraCartao_Texto(bcOutros), "99"},
        {FormaPagamento_Texto(fpCartaoDebito), "04"}, {FormaPagamento_Texto(fpPagamentoInstantaneo), "17"},
        {FormaPagamento_Texto(fpTransfBancario), "18"}, {FormaPagamento_Texto(fpSemPagamento), "90"},
        {FormaPagamento_Texto(fpOutro), "99"},   {IndicadorIE_Texto(inNaoContribuinte), "9"},
        {CRT_Texto(crtMEI), "4"},                {ModeloDF_Descricao(moNFCe), "NFC-e"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(c.obtido, c.esperado);
}

} // namespace
