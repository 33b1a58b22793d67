// EncomendasJuxNaTela.h - the orders screen on the demo database for the tests of its item entry and prices: a new
// pre-sale of seller 0001, the product field focused, typing into it and refusing an authorisation.
#pragma once
#include "encomendas/uFrmEncomendasJux.h"
#include "fiscal/GanchosFiscal.h"
#include "plataforma/vcl/ModalTeste.h"
#include "plataforma/vcl/Teclas.h"
#include "shell/MestreDeTeste.h"
#include "shell/uDmPedido.h"
#include "shell/uFrmCadastroDeSenhaDeNivelPersonalizado.h"
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace encomendas_teste {

using namespace encomendas;

// A new pre-sale of seller 0001 on the screen, the product field focused.
class EntradaNaTela : public ComOsMestresDaDemo {
protected:
    void SetUp() override
    {
        ComOsMestresDaDemo::SetUp();
        dmPedido.reset(NovoForm<shell::TDmPedido>(nullptr));
        shell::DmPedido = dmPedido.get();
        ganchos = fiscal::vFiscalGanchos;
        Abrir(shell::TipoTela_Encomenda);
    }
    void TearDown() override
    {
        if (frmEncomendasJux) {
            frmEncomendasJux->Hide();
            delete frmEncomendasJux;
        }
        frmEncomendasJux = nullptr;
        fiscal::vFiscalGanchos = ganchos;
        shell::DmPedido = nullptr;
        dmPedido.reset();
        ComOsMestresDaDemo::TearDown();
    }
    void Abrir(const std::string& tipoTela)
    {
        if (frmEncomendasJux) {
            frmEncomendasJux->Hide();
            delete frmEncomendasJux;
        }
        f = frmEncomendasJux = NovoForm<TfrmEncomendasJux>(nullptr);
        f->pForm_TipoTela = tipoTela;
        f->Show();
        f->BCodVendedor->Text("0001");
        if (tipoTela == shell::TipoTela_LocacaoReserva) {
            f->EdtDataEventoIni->Date(EncodeDate(2026, 3, 15));
            f->EdtDataEventoFim->Date(EncodeDate(2026, 3, 20));
        }
        f->BtnBalcaoOK->Click();
        ASSERT_FALSE(f->pnlBalcao->Visible());
    }
    // Types the text into the product field and presses the key.
    void Digitar(const std::string& texto, Char tecla = u'\r')
    {
        f->edProduto->Text(texto);
        f->edProduto->PressionarTecla(tecla == u'\r' ? VK_RETURN : Word(0), {}, tecla);
    }
    void Recusar(const char* direito)
    {
        ModalTeste::Registrar<shell::TfrmCadastroDeSenhaDeNivelPersonalizado>(
            [this, direito](shell::TfrmCadastroDeSenhaDeNivelPersonalizado& s) {
                pedidos.push_back(direito);
                s.ModalResult(mrCancel);
            });
    }

    ModalTeste::Escopo modal;
    std::unique_ptr<shell::TDmPedido> dmPedido;
    fiscal::TFiscalGanchos ganchos;
    TfrmEncomendasJux* f = nullptr;
    std::vector<std::string> pedidos;
};

} // namespace encomendas_teste
