/*
 * Opens the campaign list in its modal dialog with three made-up campaigns, reads the grid's cells
 * and the record count while it is open, then cancels and expects false.
 */
#include "fidelidade/uFrmVendas_CrmBonus.h"
#include "plataforma/vcl/ModalTeste.h"
#include <gtest/gtest.h>
#include <memory>

using namespace fidelidade;

namespace uFrmVendas_CrmBonus_teste {

// The campaign list as the grid shows it: the code in six digits, the value with its cents.
TEST(FrmVendas_CrmBonus, GradeMostraOCodigoComSeisDigitos)
{
    ModalTeste::Escopo modal;
    std::unique_ptr<TFrmVendas_CrmBonus> f(NovoForm<TFrmVendas_CrmBonus>(nullptr));
    TWsCrmBonusResp_CampanhaDisponivel resp;
    // Codes shorter than, equal to and longer than six digits: 31 gets four zeros in front, and
    // 1234567 keeps its seven digits.
    resp.Campanhas = {{31, "Volta às aulas", "Ganhe R$ 5", Currency::Ler("5"), "", ""},
                      {123456, "Aniversário", "", Currency::Ler("1234,5"), "", ""},
                      {1234567, "Longa", "", Currency(), "", ""}};
    const struct { int linha; const char *codigo, *valor; } casos[] = {
        {0, "000031", "5,00"}, {1, "123456", "1.234,50"}, {2, "1234567", "0,00"},  // never cut
    };
    // Set by the callback, to prove that the dialog was shown; a false result alone would not
    // tell.
    bool visto = false;
    ModalTeste::Registrar<TFrmVendas_CrmBonus>([&](TFrmVendas_CrmBonus& d) {
        visto = true;
        const int id = d.DBGrid1->Columns().IndexOf("Id"), valor = d.DBGrid1->Columns().IndexOf("Valor");
        // Columns are found by name, so their order in the grid may change. A missing one stops
        // the callback before any cell is read.
        ASSERT_GE(id, 0);
        ASSERT_GE(valor, 0);
        for (const auto& c : casos) {
            SCOPED_TRACE(c.codigo);
            EXPECT_EQ(d.DBGrid1->Celula(c.linha, id), c.codigo);
            EXPECT_EQ(d.DBGrid1->Celula(c.linha, valor), c.valor);
        }
        EXPECT_EQ(d.LblRegistros->Caption(), "Reg. 3");
        d.btnCancelarClick(&d);
    });
    EXPECT_FALSE(f->AbrirCampanhaDisponivel(nullptr, resp));
    EXPECT_TRUE(visto);
}

} // namespace uFrmVendas_CrmBonus_teste
