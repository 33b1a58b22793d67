/*
 * Checks how a payment condition is classed from its number of instalments and the days of the
 * first one, and how Preenche copies a table row into TCond01. The classing needs no database. The
 * copy is tested on rows read through the shared master data module, and once on a data set built
 * in memory that lacks most of the fields.
 */
#include "cadastros/Biblioteca.Classes.Cond01.h"
#include "shell/MestreDeTeste.h"

namespace {

using namespace cadastros;

TEST(Cond01_PagtoTipo, ParcelasEDiasDaPrimeira)
{
    const struct {
        int pagto, dias;
        TCond01_PagtoTipo tipo;
    } casos[] = {
        {99, 0, cptMultiplo}, {99, 30, cptMultiplo}, {99, -1, cptMultiplo},  // 99 wins over the days
        {1, 0, cptAVista},    {1, 1, cptParcelado},  {1, 30, cptParcelado},
        {1, -5, cptOutro},  // no such condition exists: neither cash nor installments
        {2, 0, cptParcelado}, {12, 30, cptParcelado}, {98, 0, cptParcelado}, {100, 0, cptParcelado},
        {0, 0, cptOutro},     {-1, 30, cptOutro},
    };
    // The same pair goes through the free function and through the object's method, so the two
    // cannot drift apart.
    for (const auto& c : casos) {
        EXPECT_EQ(Cond01_PagtoTipo(c.pagto, c.dias), c.tipo) << c.pagto << " / " << c.dias;
        TCond01 cond;
        cond.fPagto = c.pagto;
        cond.fInt[1] = c.dias;
        cond.fInt[2] = 0;  // only the first installment's days count
        EXPECT_EQ(cond.fPagtoTipo(), c.tipo) << c.pagto << " / " << c.dias;
    }
}

class Cond01Preenche : public ComOsMestres {};

TEST_F(Cond01Preenche, CopiaALinhaDaTabelaDeCondicoes)
{
    TCond01 c;
    c.fDescr = "antes";
    ASSERT_FALSE(shell::DMMaster->cdsCond01Abrir("001", "", false, ""));
    // With no row, Preenche returns false and leaves the object as it was, which the earlier
    // description proves.
    EXPECT_FALSE(c.Preenche(shell::DMMaster->cdsCOND01));
    EXPECT_EQ(c.fDescr, "antes");

    mestre->Escrever("insert into COND01 (CODAREA, CONDICAO, DESCR, PAGTO, INT1, INT2, INT16, PORC, PROMOCAO, PRIMEIRA, "
                     "MARCAO, PERCENTUAL, APARTIRDE, PORCATAC, PERC_COMIS) values ('001', '03', '30/60/90 DIAS', 3, "
                     "30, 60, 480, 2.5, 'N', 1, 'S', 1.25, 100, 3.75, 1.2345)");
    ASSERT_TRUE(shell::DMMaster->cdsCond01Abrir("001", "", false, ""));
    ASSERT_TRUE(c.Preenche(shell::DMMaster->cdsCOND01));
    EXPECT_EQ(c.fCodArea, "001");
    EXPECT_EQ(c.fCondicao, "03");
    EXPECT_EQ(c.fDescr, "30/60/90 DIAS");
    EXPECT_EQ(c.fPagto, 3);
    EXPECT_EQ(c.fInt[1], 30);
    EXPECT_EQ(c.fInt[2], 60);
    EXPECT_EQ(c.fInt[3], 0);  // null
    EXPECT_EQ(c.fInt[16], 480);
    EXPECT_DOUBLE_EQ(c.fPorc, 2.5);
    EXPECT_EQ(c.fPromocao, "N");
    EXPECT_DOUBLE_EQ(c.fPrimeira, 1);
    EXPECT_EQ(c.fMarcao, "S");
    EXPECT_DOUBLE_EQ(c.fPercentual, 1.25);
    EXPECT_DOUBLE_EQ(c.fApartirDe, 100);
    EXPECT_DOUBLE_EQ(c.fPorcAtac, 3.75);
    // Four decimals must survive the copy; Currency::Ler reads them with a comma.
    EXPECT_EQ(c.fPerc_Comis, Currency::Ler("1,2345"));
    EXPECT_EQ(c.fPagtoTipo(), cptParcelado);
}

TEST(Cond01PreencheSemCampo, ErroDoConjuntoENadaMuda)
{
    TClientDataSet cds;
    cds.FieldDefs().Add("CodArea", ftString, 3);
    cds.FieldDefs().Add("Condicao", ftString, 2);
    cds.CreateDataSet();
    cds.Append();
    cds.FieldByName("CodArea").AsString("001");
    cds.Post();
    TCond01 c;
    // CodArea is there and has a value, but a later field is missing. The empty fCodArea
    // afterwards shows that a failed copy leaves nothing half filled.
    EXPECT_THROW(c.Preenche(cds), EDatabaseError);
    EXPECT_EQ(c.fCodArea, "");
}

} // namespace
