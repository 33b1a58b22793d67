#include "pagamentos/uPosMPMacId.h"
#include <gtest/gtest.h>

using namespace pagamentos;

TEST(PosMPMacId_DeTexto, ChavesExatasENumerosInvalidos)
{
    auto b = PosMPMacId_DeTexto("Cx=2;Id=ABC;PosId=x");
    EXPECT_EQ(b->CaixaNum, 2);
    EXPECT_EQ(b->Devices_Id, "ABC");
    EXPECT_EQ(b->Devices_PosId, -1);

    b = PosMPMacId_DeTexto("Id=D1;StoreId=S;ExternalPosId=E;PosId=7;cx=5;;semigual;Id=D2;");
    EXPECT_EQ(b->CaixaNum, -1);  // "cx" is not "Cx": without it no desk is named
    EXPECT_EQ(b->Devices_Id, "D2");  // a later item wins
    EXPECT_EQ(b->Devices_PosId, 7);
    EXPECT_EQ(b->Devices_StoreId, "S");
    EXPECT_EQ(b->Devices_ExternalPosId, "E");

    b = PosMPMacId_DeTexto("Id=a=b");
    EXPECT_EQ(b->Devices_Id, "a=b");  // split at the first "="
    EXPECT_EQ(b->Devices_PosId, -1);
}

TEST(PosMPMacId_Limpar, CopiarELimpar)
{
    TParam01_Modulo_PosMP_MacId alvo;
    PosMPMacId_Copiar(*PosMPMacId_DeTexto("Cx=3;Id=X;PosId=4;StoreId=S;ExternalPosId=E"), alvo);
    EXPECT_EQ(alvo.CaixaNum, 3);
    EXPECT_EQ(alvo.Devices_ExternalPosId, "E");
    PosMPMacId_Limpar(alvo);
    EXPECT_EQ(alvo.CaixaNum, -1);
    EXPECT_EQ(alvo.Devices_PosId, -1);
    EXPECT_EQ(alvo.Devices_Id + alvo.Devices_StoreId + alvo.Devices_ExternalPosId, "");
}
