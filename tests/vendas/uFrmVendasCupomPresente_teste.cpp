/*
 * Checks the form that prints gift tickets without prices, one ticket for each unit chosen as a
 * gift. Items go in through ListAdd, the gift quantity is set on the rows of cdsMovi01 or in the
 * modal grid, and Imprimir then writes the tickets. The form reads the profile and printer
 * settings from globals, which decide the layout and whether the output goes to the receipt
 * printer or to the fiscal printer as management reports. Emulators record jobs, attempts and
 * messages in place of devices and dialogs.
 */
#include "vendas/uFrmVendasCupomPresente.h"
#include "ReciboDeTeste.h"
#include "apoio/GravadorMensagens.h"
#include "core/bibliotecaTexto.h"
#include "plataforma/dispositivos/ImpressoraFiscal.h"
#include "plataforma/dispositivos/ImpressoraRecibo.h"
#include "plataforma/sistema/Relogio.h"
#include "plataforma/vcl/ModalTeste.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uEmpresaPerfil.h"
#include "shell/uLojaParametros.h"
#include "shell/uParametros.h"
#include "shell/uSessao.h"
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

using namespace vendas;

namespace {

// An NFC-e station of store 01 with a thermal receipt printer; business day 14.03.2026, 09:05.
class CupomPresente : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The clock is fixed before anything can print, since the ticket header carries the time.
        Relogio::Definir(&relogio);
        Recibo_EstacaoTermica();
        shell::vDataHoje = EncodeDate(2026, 3, 14);
        estado::empresa.vEmpresaIni = "LOJ";
        shell::vLoja01_ObsEcf[size_t(shell::Loja_Indice("01"))] = "";
        form.reset(NovoForm<TFrmVendasCupomPresente>(nullptr));
        // Readies the item list; the tests call ListAdd after it.
        form->ListIni();
    }
    void TearDown() override
    {
        // The form goes first, while the fixed clock is still in place. The clock is a member of
        // this fixture, so its pointer must then be withdrawn before the fixture dies.
        form.reset();
        Relogio::Definir(nullptr);
    }
    bool Imprimir() { return form->Imprimir(nullptr, "0100010", "000123", "JOSE DA SILVA", "0007", "CARLA"); }
    // Row numbers start at 1. Post is the step that matters: there the form validates the
    // quantity, cuts it to a whole number and renews its totals, and it throws EAbort on a refused
    // value.
    void Presente(int linha, double qt)
    {
        form->cdsMovi01.RecNo(linha);
        form->cdsMovi01.Edit();
        form->cdsMovi01.FieldByName("QtPresente").AsFloat(qt);
        form->cdsMovi01.Post();
    }

    RelogioDeTeste relogio{EncodeDate(2026, 3, 14) + EncodeTime(9, 5, 7)};
    ModalTeste::Escopo modais;
    GravadorMensagens gravador;
    TImpressoraReciboEmuladorEscopo impressora;
    std::unique_ptr<TFrmVendasCupomPresente> form;
};

TEST_F(CupomPresente, UmTicketPorUnidadeSemPrecos)
{
    form->ListAdd("00001001", "CANETA AZUL", "REF-1", 3);
    // Two of the three units sold are gifts, so two jobs are expected, each showing quantity 1.
    Presente(1, 2);
    ASSERT_TRUE(Imprimir());
    ASSERT_EQ(impressora->Trabalhos().size(), 2u);
    const std::vector<std::string> primeiro = Recibo_Linhas(impressora->Trabalhos()[0]);
    const std::vector<std::string> segundo = Recibo_Linhas(impressora->Trabalhos()[1]);
    // Each job opens with the printer's reset and stored logo, then the ticket.
    EXPECT_NE(primeiro.at(2), "");
    EXPECT_EQ(segundo.at(2), "");  // a ticket after the first begins with an empty line
    for (const auto& l : {primeiro, segundo}) {
        EXPECT_EQ(Recibo_Comecam(l, "PEDIDO..: 0100010 Data: 14/03/2026 09:05"), 1);
        EXPECT_EQ(Recibo_Comecam(l, "CLIENTE.: 000123 " + core::CompletaEspacosDireita("JOSE DA SILVA", 33)), 1);
        EXPECT_EQ(Recibo_Comecam(l, "VENDEDOR: 0007 CARLA"), 1);
        // On 48 columns: code in 8, blank and description in 35, blank and quantity in 4.
        EXPECT_EQ(Recibo_Comecam(l, "00001001 " + core::CompletaEspacosDireita("CANETA AZUL", 34) + "   1"), 1);
        // The total belongs to the single ticket, so it is 1 and not the 2 units chosen. The
        // widths 8 + 35 + 4 put it under the Qtd column.
        EXPECT_EQ(Recibo_Comecam(l, "Total   " + std::string(35, ' ') + "   1"), 1);
        EXPECT_EQ(Recibo_Comecam(l, "Código  " + core::CompletaEspacosDireita(" Produto", 35) + " Qtd"), 1);
    }
}

TEST_F(CupomPresente, QuantidadesInteirasEFaixaDoPresente)
{
    // The fraction is dropped, so 2.5 becomes 2, and that 2 is the upper limit for the gift
    // quantity below.
    form->ListAdd("00001001", "CANETA", "", 2.5);
    form->ListAdd("00002001", "LAPIS", "", 0);  // nothing to give
    ASSERT_EQ(form->cdsMovi01.RecordCount(), 1);
    EXPECT_EQ(form->cdsMovi01.FieldByName("Qtdade").AsFloat(), 2);
    EXPECT_EQ(form->cdsMovi01.FieldByName("lkCodigo").AsString(), "00001001");
    EXPECT_EQ(form->vSomaQtdade, 2);
    // The limits are 0 and the 2 units registered: 3 is above and -1 below.
    for (double recusado : {3.0, -1.0}) {
        SCOPED_TRACE(recusado);
        form->cdsMovi01.Edit();
        form->cdsMovi01.FieldByName("QtPresente").AsFloat(recusado);
        EXPECT_THROW(form->cdsMovi01.Post(), EAbort);
        // The refused Post leaves the row in edit state; Cancel drops the value before the next
        // round.
        form->cdsMovi01.Cancel();
    }
    EXPECT_EQ(gravador.Textos(), (std::vector<std::string>{"Não é possível devolver mais que o registrado!",
                                                            "Não é possível devolver quantidades negativas!"}));
    // 1.7 is cut to 1 and not rounded to 2. One of two units is a partial gift, so the row is not
    // ticked.
    Presente(1, 1.7);
    EXPECT_EQ(form->vSomaQtPresente, 1);
    EXPECT_FALSE(form->cdsMovi01.FieldByName("Checar").AsBoolean());
    // The tick appears once the gift quantity equals the registered one, here 2 of 2.
    Presente(1, 2);
    EXPECT_EQ(form->vSomaQtPresente, 2);
    EXPECT_EQ(form->cdsMovi01.FieldByName("lk_Checar").AsString(), "X");
    form->ListDesmarcar();
    EXPECT_EQ(form->cdsMovi01.FieldByName("QtPresente").AsFloat(), 0);
    EXPECT_EQ(form->vSomaQtPresente, 0);
    // Nothing chosen: nothing printed, and that is no failure.
    EXPECT_TRUE(Imprimir());
    EXPECT_EQ(impressora->Tentativas(), 0);
}

TEST_F(CupomPresente, MarcarTodasEEscolherPelaGrade)
{
    form->ListAdd("00001001", "CANETA", "", 2);
    form->ListAdd("00002001", "LAPIS", "", 1);
    // The handler is registered before ListSeleciona because that call opens the form modally and
    // returns when the form closes. The handler plays the user meanwhile.
    ModalTeste::Registrar<TFrmVendasCupomPresente>([](TFrmVendasCupomPresente& f) {
        EXPECT_FALSE(f.btnClose->Visible());
        f.cbMarcarTodas->Checked(true);
        // Marking all takes the full quantity of every row: 2 + 1 = 3.
        EXPECT_EQ(f.vSomaQtPresente, 3);
        f.cdsMovi01.RecNo(2);
        f.DBGrid2->PressionarTecla(VK_SPACE);  // unticks the row, and "all" with it
        EXPECT_FALSE(f.cbMarcarTodas->Checked());
        // Only the row's own unit goes, 3 - 1 = 2. Clearing the "all" box as a side effect must
        // not clear the other row.
        EXPECT_EQ(f.vSomaQtPresente, 2);
        ModalTeste::Clicar(*f.btnMovi01OK);
    });
    EXPECT_EQ(form->ListSeleciona(nullptr), mrOk);
    form->cdsMovi01.RecNo(1);
    EXPECT_EQ(form->cdsMovi01.FieldByName("QtPresente").AsFloat(), 2);
}

TEST_F(CupomPresente, PerfilXZKSemBlocoDoItemELarguras)
{
    form->ListAdd("00001001", "CANETA AZUL", "", 1);
    Presente(1, 1);
    // Changed after the form was created, so the profile has to be read when printing. This one
    // leaves out items and total but keeps the header.
    estado::empresa.vEmpresaIni = "XZK";
    ASSERT_TRUE(Imprimir());
    const std::vector<std::string> l = Recibo_Linhas(impressora->Trabalhos().at(0));
    EXPECT_EQ(Recibo_Comecam(l, "00001001"), 0);
    EXPECT_EQ(Recibo_Comecam(l, "Total"), 0);
    EXPECT_EQ(Recibo_Comecam(l, "VENDEDOR: 0007 CARLA"), 1);

    // A receipt printer of the system of 40 columns: the short date and a description of 28.
    estado::empresa.vEmpresaIni = "LOJ";
    shell::vCfg_NFCePrint_Windows = "Termica80";
    // The gift quantity set above is still in force, because printing does not clear it. Jobs also
    // pile up in the emulator, so this one has index 1 and the next index 2.
    ASSERT_TRUE(Imprimir());
    const std::vector<std::string> s = Recibo_Linhas(impressora->Trabalhos().at(1));
    EXPECT_EQ(Recibo_Comecam(s, "PEDIDO..: 0100010 Data: 14/03/26 09:05"), 1);
    // 9 + 27 + 4 characters fill the 40 columns exactly.
    EXPECT_EQ(Recibo_Comecam(s, "00001001 " + core::CompletaEspacosDireita("CANETA AZUL", 27) + "   1"), 1);
    // A page printer of 90 columns keeps the description at 35.
    shell::vCfg_NFePrint_Drive = 0;
    shell::vCfg_NFCePrint_Windows = "Laser";
    ASSERT_TRUE(Imprimir());
    const std::vector<std::string> p = Recibo_Linhas(impressora->Trabalhos().at(2));
    EXPECT_EQ(Recibo_Comecam(p, "PEDIDO..: 0100010 Data: 14/03/2026 09:05"), 1);
    // The line takes 9 + 34 + 4 = 47 of the 90 columns: just the rules grow to the full width.
    EXPECT_EQ(Recibo_Comecam(p, "00001001 " + core::CompletaEspacosDireita("CANETA AZUL", 34) + "   1"), 1);
    EXPECT_EQ(Recibo_Comecam(p, std::string(90, '-')), 6);  // header 2, item block 3, footer 1
}

TEST_F(CupomPresente, EstacaoComImpressoraFiscalImprimeRelatorioGerencial)
{
    TImpressoraFiscalEmuladorEscopo ecf;
    shell::vCfg_NFCe = false;
    shell::vCfg_POSSUI_IF = "S";
    shell::vCfg_IF = 1;  // a model the layer drives (0 and 2 are refused)
    shell::vLoja01_ObsEcf[size_t(shell::Loja_Indice("01"))] = "Trocas em ate 30 dias";
    form->ListAdd("00001001", "CANETA AZUL", "", 2);
    Presente(1, 2);
    ASSERT_TRUE(Imprimir());
    // The tickets must take the fiscal path alone, with no attempt on the receipt printer.
    EXPECT_EQ(impressora->Tentativas(), 0);
    int relatorios = 0;
    std::vector<std::string> linhas;
    // The log mixes openings and text lines. Counting the first gives the number of tickets, and
    // the text of the second is gathered over both tickets, which is why the counts below are
    // doubled.
    for (const TComandoFiscal& c : ecf->Comandos()) {
        relatorios += c.nome == "AbreRelatorioGerencial";
        if (c.nome == "LinhaRelatorioGerencial")
            linhas.push_back(c.argumentos.at(0));
    }
    EXPECT_EQ(relatorios, 2);
    const std::vector<std::string> l = Recibo_Linhas(linhas);
    EXPECT_EQ(Recibo_Comecam(l, core::CentralizaTexto("CUPOM DE PRESENTE", 48)), 2);
    // On a fiscal-printer station the quantity goes under the description.
    EXPECT_EQ(Recibo_Comecam(l, "00001001 " + core::CompletaEspacosDireita("CANETA AZUL", 36)), 2);
    // Each ticket has this line twice, under the item and in the total, so two tickets give 4.
    EXPECT_EQ(Recibo_Comecam(l, "   1"), 4);
    EXPECT_EQ(Recibo_Comecam(l, "Obs: Trocas em ate 30 dias"), 2);
}

TEST_F(CupomPresente, PrimeiraFalhaTerminaAImpressao)
{
    form->ListAdd("00001001", "CANETA", "", 3);
    Presente(1, 3);
    // A count of -1 keeps the printer failing, so no repeated attempt can succeed.
    impressora->Falhar("Sem papel", -1);
    gravador.Responder(core::tmbNao);
    EXPECT_FALSE(Imprimir());
    // Going on to the other two tickets would have made 9 attempts.
    EXPECT_EQ(impressora->Tentativas(), 3);  // three attempts of the first ticket, none of the others
}

} // namespace
