#include "financeiro/uFrmVendas_Crediario.h"
#include "plataforma/vcl/ModalTeste.h"
#include "plataforma/vcl/Teclas.h"
#include <gtest/gtest.h>
#include <memory>

using namespace financeiro;

namespace {

TEST(Crediario_Abrir, MostraParaPesquisaELibera)
{
    ModalTeste::Escopo modal;
    std::unique_ptr<TForm> chamador(NovoForm<TForm>(nullptr));
    struct Caso {
        const char* nome;
        std::function<void(TfrmVendas_Crediario&)> acao;
    };
    const Caso casos[] = {
        {"Sair", [](TfrmVendas_Crediario& f) { ModalTeste::Clicar(*f.btnSair); }},
        {"Esc", [](TfrmVendas_Crediario& f) { f.edtCPF->PressionarTecla(VK_ESCAPE); }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        std::string titulo;
        ModalTeste::Registrar<TfrmVendas_Crediario>([&](TfrmVendas_Crediario& f) {
            titulo = f.Caption();
            EXPECT_EQ(f.lblCPF->Caption(), "Digite o Cpf do Cliente e tecle Enter:");
            c.acao(f);
        });
        // None of its buttons confirms.
        EXPECT_FALSE(Crediario_Abrir(chamador.get()));
        EXPECT_EQ(titulo, "Crediário");
        EXPECT_EQ(frmVendas_Crediario, nullptr);
        EXPECT_TRUE(ModalTeste::NaoUsados().empty());
    }
}

} // namespace
