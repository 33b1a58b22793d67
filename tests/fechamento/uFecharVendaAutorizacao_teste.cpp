// The discount authorisation: its prompts come from the closing's registration; the screen waits while one is
// open and learns who authorised.
#include "fechamento/uFecharVendaAutorizacao.h"
#include "fechamento/RegistroFechamento.h"
#include "fechamento/uFecharVendaGravacao.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace fechamento;

namespace uFecharVendaAutorizacao_teste {

// The consignment's settlement inside the save is the other step the registration lends the plain units.
TEST(Autorizacao, RegistroLigaOsTresPedidosEOAcertoDoConsignado)
{
    FecharVenda_AutorizacaoTelas() = {};
    FecharVenda_ConsignadoConcluirSalvar() = nullptr;
    Registrar();
    EXPECT_TRUE(FecharVenda_ConsignadoConcluirSalvar());
    const TFecharVendaAutorizacaoTelas& telas = FecharVenda_AutorizacaoTelas();
    EXPECT_TRUE(telas.VerificaAcesso);
    EXPECT_TRUE(telas.VerificaGerente);
    EXPECT_TRUE(telas.SenhaNivel2);
}

TEST(Autorizacao, EsperaEmVoltaDeCadaPedidoEDizQuemAutorizou)
{
    const TFecharVendaAutorizacaoTelas antes = FecharVenda_AutorizacaoTelas();
    std::vector<std::string> passos;
    TFecharVendaAutorizacaoTelas& telas = FecharVenda_AutorizacaoTelas();
    telas.VerificaAcesso = [&](TWinControl*, const std::string& pDireito, const std::string&, std::string& pUsuario) {
        passos.push_back("acesso:" + pDireito);
        pUsuario = "12";
        return true;
    };
    telas.VerificaGerente = [&](TWinControl*, const std::string&, std::string&) {
        passos.push_back("gerente");
        return false;
    };
    telas.SenhaNivel2 = nullptr;  // a prompt not set refuses, still waiting around it
    const TFecharVendaAutorizador a =
        FecharVenda_Autorizador(nullptr, [&](bool pEsperando) { passos.push_back(pEsperando ? "espera" : "volta"); });

    std::string usuario;
    EXPECT_TRUE(a.VerificaAcesso("frmDesconto", "texto", usuario));
    EXPECT_EQ(usuario, "12");
    EXPECT_FALSE(a.VerificaGerente("texto", usuario));
    EXPECT_FALSE(a.SenhaNivel2());
    EXPECT_EQ(passos, (std::vector<std::string>{"espera", "acesso:frmDesconto", "volta", "espera", "gerente",
                                                 "volta", "espera", "volta"}));
    FecharVenda_AutorizacaoTelas() = antes;
}

} // namespace uFecharVendaAutorizacao_teste
