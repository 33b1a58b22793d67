// The period dialogs: the range filled with zeros or refused, the dates bounded by the last Z reduction or, with
// none known, by the business date; the dialog itself keeps the focus on the refused range.
#include "fiscal/uFrmIntervaloDeDatasCRZ.h"
#include "apoio/GravadorMensagens.h"
#include "fiscal/FuncoesImpressoraFiscal.h"
#include "shell/uSessao.h"
#include "fiscal/uFrmMenuFiscal_VivaNota.h"
#include "fiscal/ufrmFuncoesImpressoraFiscal_CAT32.h"
#include <gtest/gtest.h>

namespace uFrmIntervaloDeDatasCRZ_teste {

using namespace fiscal;

// The number range is checked without a dialog: both ends are trimmed, then filled with zeros on
// the left up to Tamanho. So " 12 " with width 4 gives "0012", while "1234" already fills it. An
// end that is empty or only spaces refuses the whole range.
TEST(IntervaloDeDatasCRZ, FaixaPreenchidaOuRecusada)
{
    const struct {
        const char *ini, *fin;
        int tamanho;
        bool ok;
        const char *iniDepois, *finDepois;
    } casos[] = {
        {"7", "42", 4, true, "0007", "0042"},     // CRZ
        {"3", "91", 5, true, "00003", "00091"},   // COO
        {" 12 ", "1234", 4, true, "0012", "1234"},
        {"7", "", 4, false, "", ""},
        {"", "9", 5, false, "", ""},
        {"  ", "9", 4, false, "", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.ini) + "/" + c.fin);
        TIntervaloDeDatasCRZEntrada e;
        e.PorData = false;
        e.Ini = c.ini;
        e.Fin = c.fin;
        e.Tamanho = c.tamanho;
        const TIntervaloDeDatasCRZResposta r = IntervaloDeDatasCRZ_Conferir(e);
        EXPECT_EQ(r.Ok, c.ok);
        if (c.ok) {
            EXPECT_EQ(r.Ini, c.iniDepois);
            EXPECT_EQ(r.Fin, c.finDepois);
        } else {
            EXPECT_EQ(r.Mensagem, "É obrigatorio o prennchimento completo do intevalo!");
            // The focus goes to the start field even when the end is the one missing, as in the
            // "7" and "" case.
            EXPECT_TRUE(r.FocoIni);
        }
    }
}

// Two limits are at work. With a known reduction its own day is still accepted; with none, the
// date must be before the business date, so that day itself is refused. An empty string means
// accepted.
TEST(IntervaloDeDatasCRZ, DatasLimitadasPelaUltimaReducaoOuPeloDia)
{
    // 01/01/2001 stands for "no reduction known", as 0 does: with it, 13/03 passes and 14/03 is
    // refused by the business date rule. When conferirHoje is false that same value is taken as a
    // real limit.
    const TDateTime z = EncodeDate(2026, 3, 13), hoje = EncodeDate(2026, 3, 14), semZ = EncodeDate(2001, 1, 1);
    const std::string depoisDaZ = "Deverá selecionar uma data menor ou igual a data \"13/03/2026\"!";
    const std::string hojeOuDepois = "Deverá selecionar uma data menor a data \"14/03/2026\"!";
    const struct {
        TDateTime d1, d2, z;
        bool conferirHoje;
        std::string recusa;
    } casos[] = {
        {z - 5, z, z, true, ""},
        {z - 5, z + 0.9, z, true, ""},  // the day of the reduction, whatever its hour
        {z - 5, z + 1, z, true, depoisDaZ},
        {z + 1, z - 5, z, true, depoisDaZ},  // the start is checked too; start after end is not
        {z - 5, hoje - 1, semZ, true, ""},
        {z - 5, hoje, semZ, true, hojeOuDepois},
        {hoje + 3, z - 5, 0, true, hojeOuDepois},
        // The Viva Nota dialog only knows the reduction.
        {z - 5, hoje, semZ, false, "Deverá selecionar uma data menor ou igual a data \"01/01/2001\"!"},
        {z - 5, z, z, false, ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.recusa);
        EXPECT_EQ(IntervaloDeDatas_Conferir(c.d1, c.d2, c.z, hoje, c.conferirHoje), c.recusa);
    }
    // The Sintegra / Sped Fiscal choice takes any dates.
    TIntervaloDeDatasCRZEntrada e;
    e.Data1 = z - 5;
    e.Data2 = z + 10;
    e.UltimaZ = z;
    e.Hoje = hoje;
    // The end is ten days past the reduction, so the same entry is refused first and accepted once
    // GeradorVisivel is set; nothing else changes between the two calls.
    EXPECT_FALSE(IntervaloDeDatasCRZ_Conferir(e).Ok);
    e.GeradorVisivel = true;
    EXPECT_TRUE(IntervaloDeDatasCRZ_Conferir(e).Ok);
}

TEST(IntervaloDeDatasCRZ, DataInicialDaUltimaReducaoOuVesperaDoDia)
{
    // The business date carries an hour on purpose. The comparison with the expected start is
    // exact, so it holds only if the hour is dropped, both from this date and from a reduction at
    // 23:00.
    const TDateTime hoje = EncodeDate(2026, 3, 14) + EncodeTime(10, 30, 0);
    const struct { const char* caso; TDateTime ultimaZ, inicio; } casos[] = {
        {"redução conhecida", EncodeDate(2026, 3, 10), EncodeDate(2026, 3, 10)},
        {"redução com hora", EncodeDate(2026, 3, 10) + EncodeTime(23, 0, 0), EncodeDate(2026, 3, 10)},
        // a new station: no blank dates, the day before the business date, which the OK accepts
        {"nenhuma redução", 0, EncodeDate(2026, 3, 13)},
        {"no limite de nenhuma", EncodeDate(2001, 1, 1), EncodeDate(2026, 3, 13)},
        {"logo depois do limite", EncodeDate(2001, 1, 2), EncodeDate(2001, 1, 2)},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const TDateTime inicio = IntervaloDeDatas_DataInicial(c.ultimaZ, hoje);
        EXPECT_EQ(inicio, c.inicio);
        // The proposed start is used for both ends of the period, which ties the two functions
        // together: a dialog that opens on this date must not refuse it when the user just presses
        // OK.
        EXPECT_EQ(IntervaloDeDatas_Conferir(inicio, inicio, c.ultimaZ, hoje), "");
    }
}

// The dialogs read the last reduction and the business date from globals, so the fixture saves
// both, sets 13/03 and 14/03, and puts the old values back for the tests that follow. The message
// recorder lets a refusal be read as text and kind.
class Dialogo : public testing::Test {
protected:
    void SetUp() override
    {
        antesZ = vEcf_UltimaZ_DataMovimento;
        antesHoje = shell::vDataHoje;
        vEcf_UltimaZ_DataMovimento = EncodeDate(2026, 3, 13);
        shell::vDataHoje = EncodeDate(2026, 3, 14);
    }
    void TearDown() override
    {
        vEcf_UltimaZ_DataMovimento = antesZ;
        shell::vDataHoje = antesHoje;
    }
    TDateTime antesZ = 0, antesHoje = 0;
    GravadorMensagens gravador;
};

TEST_F(Dialogo, FaixaDeCooOuDataRecusadaFicaAberta)
{
    TfrmIntervaloDeDatasCRZ f(nullptr);
    // Renamed before Show, because the number width is expected to be ready once the dialog is
    // shown: 5 digits for COO, against 4 for CRZ in the table above.
    f.gbTipoIntevalo->Items().Strings(1, "COO");
    f.Show();
    EXPECT_FALSE(f.cbGerarArquivo->Visible());
    EXPECT_FALSE(f.rgSintegraSpedFiscal->Visible());
    EXPECT_EQ(f.Data1->Date(), EncodeDate(2026, 3, 13));
    EXPECT_EQ(f.Notebook1->ActivePage(), "Data");
    EXPECT_EQ(f.Edt_Ini->MaxLength(), 5);
    // One day past the reduction. It is also the business date, but with a reduction known the
    // message is the one about the reduction.
    f.Data2->Date(EncodeDate(2026, 3, 14));
    f.btnOKClick(nullptr);
    EXPECT_EQ(f.ModalResult(), mrNone);
    EXPECT_EQ(gravador.Ultima().texto, "Deverá selecionar uma data menor ou igual a data \"13/03/2026\"!");
    EXPECT_EQ(gravador.Ultima().tipo, core::cmtError);
    // Changing the index is enough to turn the page; no click handler is called by hand.
    f.gbTipoIntevalo->ItemIndex(1);
    EXPECT_EQ(f.Notebook1->ActivePage(), "CRZ");
    f.Edt_Ini->Text("3");
    f.btnOKClick(nullptr);
    EXPECT_EQ(f.ModalResult(), mrNone);
    EXPECT_EQ(gravador.Ultima().texto, "É obrigatorio o prennchimento completo do intevalo!");
    EXPECT_TRUE(f.Edt_Ini->Focused());
    // The refused dialog is still usable, so filling the missing end completes it. Data2 still
    // holds the refused 14/03, which shows that the dates are not checked while the number range
    // is chosen.
    f.Edt_Fin->Text("91");
    f.btnOKClick(nullptr);
    EXPECT_EQ(f.ModalResult(), mrOk);
    EXPECT_EQ(f.Inicial(), "00003");
    EXPECT_EQ(f.Final(), "00091");
}

TEST_F(Dialogo, SemReducaoAbreNaVesperaEAceitaOOk)
{
    // Replaces the fixture's reduction before the form is created, since the opening dates depend
    // on it. Both then fall on 13/03, one day before the business date.
    vEcf_UltimaZ_DataMovimento = 0;
    TfrmIntervaloDeDatasCRZ f(nullptr);
    f.Show();
    EXPECT_EQ(f.Data1->Date(), EncodeDate(2026, 3, 13));
    EXPECT_EQ(f.Data2->Date(), EncodeDate(2026, 3, 13));
    f.btnOKClick(nullptr);
    EXPECT_EQ(f.ModalResult(), mrOk);
}

TEST_F(Dialogo, CatEVivaNotaRecusamDatasForaDoLimiteSemFechar)
{
    // No reduction known: the CAT dialog refuses the business date, the Viva Nota dialog any date after 01/01/2001.
    vEcf_UltimaZ_DataMovimento = 0;
    TfrmFuncoesImpressoraFiscal_CAT32 cat(nullptr);
    cat.Show();
    EXPECT_EQ(cat.Data1->Date(), EncodeDate(2026, 3, 13));  // the day before the business date, not blank
    EXPECT_EQ(cat.Data2->Date(), EncodeDate(2026, 3, 13));
    EXPECT_EQ(cat.Caption(), "Gerar CAT - Nota Legal (DF/SP)");
    cat.Data1->Date(EncodeDate(2026, 3, 1));
    cat.Data2->Date(EncodeDate(2026, 3, 14));
    cat.btnOK->Click();
    EXPECT_EQ(gravador.Ultima().texto, "Deverá selecionar uma data menor a data \"14/03/2026\"!");
    EXPECT_EQ(gravador.Ultima().tipo, core::cmtError);
    EXPECT_EQ(cat.ModalResult(), mrNone);
    // Changed while the dialog is open and with its dates untouched: the next OK already uses the
    // new limit, so the limit is read at the click and not kept from the opening. This refusal is
    // shown as information, while the one by business date is shown as an error.
    vEcf_UltimaZ_DataMovimento = EncodeDate(2026, 3, 13);
    cat.btnOK->Click();
    EXPECT_EQ(gravador.Ultima().texto, "Deverá selecionar uma data menor ou igual a data \"13/03/2026\"!");
    EXPECT_EQ(gravador.Ultima().tipo, core::cmtInformation);
    TFrmMenuFiscal_VivaNota viva(nullptr);
    viva.Show();
    EXPECT_EQ(viva.Data2->Date(), EncodeDate(2026, 3, 13));
    viva.Data2->Date(EncodeDate(2026, 3, 14));
    viva.btnOK->Click();
    EXPECT_EQ(gravador.Ultima().texto, "Deverá selecionar uma data menor ou igual a data \"13/03/2026\"!");
    EXPECT_EQ(viva.ModalResult(), mrNone);
    // Cancel closes the dialog even with a refused date still in it.
    viva.btnCancelar->Click();
    EXPECT_EQ(viva.ModalResult(), mrCancel);
}

} // namespace uFrmIntervaloDeDatasCRZ_teste
