/*
 * Runs the gift receipt of a consulted order from end to end: a hand-filled order goes in, a
 * registered callback acts as the user in the modal form, and the emulated printer's jobs are read
 * back as lines. Clock, station and store parameters are globals and are set before the call.
 */
#include "vendas/RegistroVendas.h"
#include "ReciboDeTeste.h"
#include "apoio/GravadorMensagens.h"
#include "plataforma/dispositivos/ImpressoraRecibo.h"
#include "plataforma/sistema/Relogio.h"
#include "plataforma/vcl/ModalTeste.h"
#include "shell/uLojaParametros.h"
#include "shell/uSessao.h"
#include "vendas/uFrmVendasCupomPresente.h"
#include <gtest/gtest.h>

namespace {

// The order consultation's gift receipt: its items offered, the chosen units printed, one ticket each.
TEST(CupomPresenteDoPedido, ItensDoPedidoEscolhidosEImpressos)
{
    RelogioDeTeste relogio{EncodeDate(2026, 3, 14) + EncodeTime(9, 5, 7)};
    Relogio::Definir(&relogio);
    Recibo_EstacaoTermica();
    shell::vDataHoje = EncodeDate(2026, 3, 14);
    estado::empresa.vEmpresaIni = "LOJ";
    shell::vLoja01_ObsEcf[size_t(shell::Loja_Indice("01"))] = "";
    ModalTeste::Escopo modais;
    GravadorMensagens gravador;
    TImpressoraReciboEmuladorEscopo impressora;

    cadastros::TConsultaPedidosPresente p;
    p.Pedido = "0160690001";
    p.ClienteCodigo = "000001";
    p.ClienteNome = "JOÃO ÇAPATEIRO";
    p.Vend01Codigo = "0001";
    p.Vend01Nome = "CARLA";
    p.Itens = {{"00002001", "BORRACHA", "", 1}, {"00001001", "CANETA AZUL", "REF-1", 2}};
    // Registered before the call because the form opens and closes inside CupomPresenteDoPedido,
    // where this callback answers it.
    ModalTeste::Registrar<vendas::TFrmVendasCupomPresente>([](vendas::TFrmVendasCupomPresente& f) {
        ASSERT_EQ(f.cdsMovi01.RecordCount(), 2);
        // Record 2 is CANETA AZUL, the only item given a gift quantity.
        f.cdsMovi01.RecNo(2);
        EXPECT_EQ(f.cdsMovi01.FieldByName("lkProd01_Refe").AsString(), "REF-1");
        f.cdsMovi01.Edit();
        f.cdsMovi01.FieldByName("QtPresente").AsFloat(2);
        f.cdsMovi01.Post();
        ModalTeste::Clicar(*f.btnMovi01OK);
    });
    vendas::CupomPresenteDoPedido(nullptr, p);
    // Two units of one item make two jobs; BORRACHA, left without a quantity, adds none.
    ASSERT_EQ(impressora->Trabalhos().size(), 2u);
    const std::vector<std::string> l = Recibo_Linhas(impressora->Trabalhos()[1]);
    EXPECT_EQ(Recibo_Comecam(l, "PEDIDO..: 0160690001"), 1);
    EXPECT_EQ(Recibo_Comecam(l, "CLIENTE.: 000001 JOÃO ÇAPATEIRO"), 1);
    EXPECT_EQ(Recibo_Comecam(l, "VENDEDOR: 0001 CARLA"), 1);
    EXPECT_EQ(Recibo_Comecam(l, "00001001 CANETA AZUL"), 1);

    // Cancelled: nothing printed.
    ModalTeste::Registrar<vendas::TFrmVendasCupomPresente>(
        [](vendas::TFrmVendasCupomPresente& f) { f.ModalResult(mrCancel); });
    vendas::CupomPresenteDoPedido(nullptr, p);
    // The printer keeps its earlier jobs, so an unchanged count means the cancel printed nothing.
    EXPECT_EQ(impressora->Trabalhos().size(), 2u);
    // The clock was given the address of a local object, so it is detached before that object
    // ends.
    Relogio::Definir(nullptr);
}

} // namespace
