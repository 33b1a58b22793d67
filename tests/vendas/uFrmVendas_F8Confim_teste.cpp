/*
 * Checks the dialog that confirms the reprint of a sale's documents, always through
 * Vendas_F8Confim_Perguntar. A hook registered beforehand plays the user while the dialog is
 * modal, and the caller then looks at the answer and the two output flags. Without a TEF receipt
 * the choice is fixed; with one, at least one document must stay ticked.
 */
#include "plataforma/vcl/ModalTeste.h"
#include "plataforma/vcl/Teclas.h"
#include "shell/MestreDeTeste.h"
#include "vendas/uFrmVendas_F8Confim.h"
#include <gtest/gtest.h>

namespace {

using namespace vendas;

class VendasF8Confim : public ComOsMestres {
protected:
    ModalTeste::Escopo escopo;
};

TEST_F(VendasF8Confim, SemComprovanteTefSoODocumento)
{
    ModalTeste::Registrar<TFrmVendas_F8Confim>([](TFrmVendas_F8Confim& f) {
        EXPECT_EQ(f.lblMensagem->Caption(), "Confirma a reimpressão do documento referente ao pedido '0000000123'?");
        EXPECT_FALSE(f.cbDocumento_NFeNFCe->Enabled());
        EXPECT_FALSE(f.cbDocumento_TEF->Enabled());
        EXPECT_TRUE(f.cbDocumento_NFeNFCe->Checked());
        EXPECT_TRUE(f.btnOK->Enabled());
        Char k = '\r';  // Enter anywhere confirms
        f.OnKeyPress(&f, k);
    });
    // Both flags start opposite to the expected result, so a call that left them unwritten would
    // fail.
    bool nfe = false, tef = true;
    ASSERT_TRUE(Vendas_F8Confim_Perguntar(nullptr, "0000000123", false, nfe, tef));
    EXPECT_TRUE(nfe);
    EXPECT_FALSE(tef);
    EXPECT_EQ(FrmVendas_F8Confim, nullptr);
}

TEST_F(VendasF8Confim, ComComprovanteTefEscolheENadaMarcadoNaoConfirma)
{
    ModalTeste::Registrar<TFrmVendas_F8Confim>([](TFrmVendas_F8Confim& f) {
        EXPECT_TRUE(f.cbDocumento_TEF->Enabled());
        f.cbDocumento_NFeNFCe->Checked(false);
        // With both boxes unticked there is nothing to print, so OK is disabled until one is
        // ticked again.
        EXPECT_FALSE(f.btnOK->Enabled());
        f.btnOKClick(f.btnOK);  // disabled: nothing happens
        EXPECT_EQ(f.ModalResult(), mrNone);
        f.cbDocumento_TEF->Checked(true);
        ModalTeste::Clicar(*f.btnOK);
    });
    bool nfe = true, tef = false;
    ASSERT_TRUE(Vendas_F8Confim_Perguntar(nullptr, "1", true, nfe, tef));
    EXPECT_FALSE(nfe);
    EXPECT_TRUE(tef);

    ModalTeste::Registrar<TFrmVendas_F8Confim>([](TFrmVendas_F8Confim& f) {
        Char k = Char(VK_ESCAPE);
        f.OnKeyPress(&f, k);
    });
    EXPECT_FALSE(Vendas_F8Confim_Perguntar(nullptr, "1", true, nfe, tef));
}

} // namespace
