#include "fiscal/uFrmSangriaFiscal.h"
#include "apoio/GravadorMensagens.h"
#include "plataforma/vcl/ModalTeste.h"
#include <gtest/gtest.h>

namespace {

TEST(SangriaFiscal_Abrir, SoSuprimentoOuSangriaAbremATela)
{
    GravadorMensagens gravador;
    ModalTeste::Escopo modal;
    const struct {
        int tipo;
        const char* texto;
    } recusas[] = {
        {2, "Parâmetro da tela não foi selecionado corretamente,\r\ninforme a equipe técnica!"},
        {3, "Parammetro incorreto, verifique!"},
        {-1, "Parammetro incorreto, verifique!"},
    };
    for (const auto& k : recusas) {
        SCOPED_TRACE(k.tipo);
        const size_t antes = gravador.Caixas().size();
        fiscal::SangriaFiscal_Abrir(nullptr, k.tipo);
        ASSERT_EQ(gravador.Caixas().size(), antes + 1);
        EXPECT_EQ(gravador.Ultima().texto, k.texto);
        EXPECT_EQ(fiscal::FrmSangriaFiscal, nullptr);
    }
    EXPECT_TRUE(ModalTeste::Mostrados().empty());
}

} // namespace
