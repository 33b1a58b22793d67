/*
 * Checks OrcamentosAbertos_Escolher, which shows a modal list of the day's orders and reports what
 * the user did with it. Each step registers a handler before the call; it runs while the form is
 * shown and plays the user, so the call can return. Results come back through captured locals, the
 * returned enum and the output string. The form survives from one call to the next, and the
 * fixture deletes it at the end.
 */
#include "plataforma/vcl/ModalTeste.h"
#include "plataforma/vcl/Teclas.h"
#include "shell/MestreDeTeste.h"
#include "shell/uEmpresaPerfil.h"
#include "shell/uSessao.h"
#include "vendas/ufrmOrcamentosAbertos.h"
#include <gtest/gtest.h>

namespace {

using namespace vendas;
using Lista = std::vector<std::string>;

// Orders of 14.03.2026: 11 and 12 of type "1", 13 of another type; 10 of the day before.
class OrcamentosAbertos : public ComOsMestres {
protected:
    void SetUp() override
    {
        ComOsMestres::SetUp();
        // The list is limited to this date, so the expected rows do not depend on the real clock.
        shell::vDataHoje = EncodeDate(2026, 3, 14);
        mestre->Escrever("insert into CLIE01 (CODCLIE, NOME, FRETEPORCONTA) values ('000001', 'MARIA', '0')");
        for (const char* linha : {"'0000000011', '1', '2026-03-14'", "'0000000012', '1', '2026-03-14'",
                                  "'0000000013', '7', '2026-03-14'", "'0000000010', '1', '2026-03-13'"})
            mestre->Escrever(std::string("insert into PEDI01 (PEDIDO, TIPO, DATA, CODFORN, BRUTO) values (") + linha +
                             ", '000001', 10)");
    }
    void TearDown() override
    {
        delete frmOrcamentosAbertos;
        ComOsMestres::TearDown();
    }
    ModalTeste::Escopo escopo;
};

TEST_F(OrcamentosAbertos, PedidosDoDiaEOJaCarregadoAvisado)
{
    // A global outlives the test, so its value is put back at the end.
    const std::string empresa = shell::vEmpresa;
    shell::vEmpresa = "JQG COMERCIO";
    Lista pedidos;
    bool obs = false;
    ModalTeste::Registrar<TfrmOrcamentosAbertos>([&](TfrmOrcamentosAbertos& f) {
        for (f.QOrcamentos.First(); !f.QOrcamentos.Eof(); f.QOrcamentos.Next())
            pedidos.push_back(f.QOrcamentos.FieldByName("PEDIDO").AsString());
        // Column 3 shows under this company name and is hidden under OUTRA on the same form, so
        // its visibility has to be set again at each opening.
        obs = f.DBGrid1->Columns().Items(3)->Visible();
        // Higher numbers come first, so the last row is 11, and the double click takes the current
        // row.
        f.QOrcamentos.Last();
        f.DBGrid1->OnDblClick(f.DBGrid1);
    });
    std::string pedido;
    EXPECT_EQ(OrcamentosAbertos_Escolher(nullptr, "", pedido), TOrcamentoEscolha::Novo);
    EXPECT_EQ(pedido, "0000000011");
    EXPECT_EQ(pedidos, (Lista{"0000000012", "0000000011"}));
    EXPECT_TRUE(obs);

    // Kept between calls; the same order again is told and not handed over.
    shell::vEmpresa = "OUTRA";
    ModalTeste::Registrar<TfrmOrcamentosAbertos>([&](TfrmOrcamentosAbertos& f) {
        obs = f.DBGrid1->Columns().Items(3)->Visible();
        f.QOrcamentos.Last();
        f.DBGrid1->OnDblClick(f.DBGrid1);
    });
    std::string outro;
    EXPECT_EQ(OrcamentosAbertos_Escolher(nullptr, "0000000011", outro), TOrcamentoEscolha::JaCarregado);
    EXPECT_EQ(gravador.Ultima().texto, "Orçamento já está em transação");
    EXPECT_TRUE(outro.empty());
    EXPECT_FALSE(obs);

    ModalTeste::Registrar<TfrmOrcamentosAbertos>([](TfrmOrcamentosAbertos& f) {
        Char k = Char(VK_ESCAPE);
        f.DBGrid1->OnKeyPress(f.DBGrid1, k);
    });
    EXPECT_EQ(OrcamentosAbertos_Escolher(nullptr, "", outro), TOrcamentoEscolha::Nenhum);
    shell::vEmpresa = empresa;
}

} // namespace
