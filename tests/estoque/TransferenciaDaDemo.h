// TransferenciaDaDemo.h - the transfer screen over the demo data: the demo transfer 01T0000001 from store 01 to
// store 02 (2 of 00010 size 001 and 3 of size 002 at 38.00), opened by the demo manager (user 1).
#pragma once
#include "cadastros/uDmMasterProd01Qtda01.h"
#include "estado/Sessao.h"
#include "estoque/RegistroEstoque.h"
#include "estoque/uFrmTransferenciaDeProdutos.h"
#include "plataforma/vcl/ModalTeste.h"
#include "shell/MestreDeTeste.h"
#include "shell/uDmPedido.h"
#include "shell/uParametros.h"
#include "shell/uSessao.h"
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace estoque_teste {

class TransferenciaDaDemo : public ComOsMestresDaDemo {
protected:
    void SetUp() override
    {
        // The data modules below are created after the base SetUp because they work on the demo
        // database it prepares.
        ComOsMestresDaDemo::SetUp();
        shell::vDataServidor = shell::vDataHoje;
        shell::vCodUsr = 1;
        shell::vNomeUsr = "GERENTE";
        estado::sessao.V_OPERADOR = 1;
        shell::vPar_CONF_TRANSF = false;
        shell::vPar_PreTransferencia = false;
        estoque::Ganchos_Definir();
        // The screen reaches both data modules through globals, so each one is published there
        // while the fixture keeps the ownership.
        prod.reset(NovoForm<cadastros::TDmMasterProd01Qtda01>(nullptr));
        cadastros::DmMasterProd01Qtda01 = prod.get();
        ped.reset(NovoForm<shell::TDmPedido>(nullptr));
        shell::DmPedido = ped.get();
    }
    void TearDown() override
    {
        // The globals are cleared before the modules are destroyed, so they never point at a freed
        // object; the base TearDown comes last.
        cadastros::DmMasterProd01Qtda01 = nullptr;
        shell::DmPedido = nullptr;
        prod.reset();
        ped.reset();
        ComOsMestresDaDemo::TearDown();
    }
    // The screen on the demo transfer, acao playing the user, then closed.
    void NaTransferencia(std::function<void(estoque::TfrmTransferenciaDeProdutos&)> acao,
                         const std::string& pPedido = "01T0000001")
    {
        // The handler is registered before the screen opens and runs inside Abrir, so capturing
        // acao and pPedido by reference is sound.
        ModalTeste::Registrar<estoque::TfrmTransferenciaDeProdutos>([&](estoque::TfrmTransferenciaDeProdutos& f) {
            f.PesquisarTransferencia(pPedido);
            acao(f);
            f.PesquisarTransferencia("-1");
            f.ModalResult(mrCancel);
        });
        // Closing with mrCancel makes Abrir return false. The check for unused handlers proves
        // that acao did run; otherwise a screen that never opened would pass unnoticed.
        EXPECT_FALSE(estoque::TfrmTransferenciaDeProdutos::Abrir(nullptr, shell::ModTransf));
        EXPECT_TRUE(ModalTeste::NaoUsados().empty());
    }
    // TIPO leads the sort, so the lines of one movement type stay together, then product and size.
    std::vector<std::string> Itens(const std::string& pPedido = "01T0000001")
    {
        return Banco_Linhas(mestre->Arquivo(), "select TIPO, LOJA, CODPROD, NUMERO, QTDADE from MOVI01 where PEDIDO = '" +
                                                   pPedido + "' order by TIPO, CODPROD, NUMERO");
    }

    std::unique_ptr<cadastros::TDmMasterProd01Qtda01> prod;
    std::unique_ptr<shell::TDmPedido> ped;
    ModalTeste::Escopo modal;
};

} // namespace estoque_teste
