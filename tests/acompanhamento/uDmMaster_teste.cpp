// The resend gate: how often one order may be sent again, on the clock in force.
#include "acompanhamento/uDmMaster.h"
#include "plataforma/sistema/Relogio.h"
#include <gtest/gtest.h>

namespace acompanhamento {
namespace {

struct TRelogioNoLugar {
    RelogioDeTeste relogio;
    explicit TRelogioNoLugar(TDateTime inicio) : relogio(inicio) { Relogio::Definir(&relogio); }
    ~TRelogioNoLugar() { Relogio::Definir(nullptr); }
};

TDateTime Minutos(int m) { return m / 1440.0; }

TEST(EnvNotaEnvia, CadaEnvioDoDiaEsperaMaisQueOAnterior)
{
    TRelogioNoLugar r(EncodeDate(2026, 3, 10) + EncodeTime(8, 0, 0));
    TDmMaster dm(nullptr);
    dm.DataModuleCreate(nullptr);
    EXPECT_TRUE(dm.EnvNotaEnvia("1"));
    // After the n-th send of the day the next waits 30, 60, 90, 120 minutes, then 180 each time.
    for (int espera : {30, 60, 90, 120, 180, 180}) {
        r.relogio.Avancar(Minutos(espera - 1));
        EXPECT_FALSE(dm.EnvNotaEnvia("1")) << "a minute before the wait of " << espera;
        r.relogio.Avancar(Minutos(1));
        EXPECT_TRUE(dm.EnvNotaEnvia("1")) << "at the wait of " << espera;
    }
    // Another order has its own count.
    EXPECT_TRUE(dm.EnvNotaEnvia("2"));
    EXPECT_FALSE(dm.EnvNotaEnvia("2"));
}

TEST(EnvNotaEnvia, UmNovoDiaComecaAContagem)
{
    TRelogioNoLugar r(EncodeDate(2026, 3, 10) + EncodeTime(23, 50, 0));
    TDmMaster dm(nullptr);
    EXPECT_TRUE(dm.EnvNotaEnvia("7"));
    EXPECT_FALSE(dm.EnvNotaEnvia("7"));
    r.relogio.Avancar(Minutos(15));  // 00:05 of the next day
    EXPECT_TRUE(dm.EnvNotaEnvia("7"));
    EXPECT_EQ(dm.vEnvNota_Qt.at(0), 1);
    EXPECT_FALSE(dm.EnvNotaEnvia("7"));
    // A refused send records nothing.
    EXPECT_EQ(dm.vEnvNota_Qt.at(0), 1);
    dm.EnvNotaIni();
    EXPECT_TRUE(dm.vEnvNota_Pedido.empty());
    EXPECT_TRUE(dm.EnvNotaEnvia("7"));
}

} // namespace
} // namespace acompanhamento
