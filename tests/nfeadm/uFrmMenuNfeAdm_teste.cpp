#include "nfeadm/uFrmMenuNfeAdm.h"
#include "apoio/GravadorMensagens.h"
#include "plataforma/vcl/ModalTeste.h"
#include <gtest/gtest.h>

namespace {

TEST(MenuNfeAdm_Abrir, SemModoNadaAbre)
{
    GravadorMensagens gravador;
    ModalTeste::Escopo modal;
    nfeadm::MenuNfeAdm_Abrir(nullptr, nfeadm::docNda);
    EXPECT_EQ(gravador.Textos(), std::vector<std::string>{"Parâmetro da tela não foi selecionado corretamente,\r\n"
                                                          "informe a equipe técnica!"});
    EXPECT_TRUE(ModalTeste::Mostrados().empty());
    EXPECT_EQ(nfeadm::FrmMenuNfeAdm, nullptr);
}

} // namespace
