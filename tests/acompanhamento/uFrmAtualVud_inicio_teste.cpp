// The main form's start-up on a real database: what it shows and schedules, the price list of a station with the
// plug-in, and a database out of reach.
#include "acompanhamento/uDmEscritorio.h"
#include "acompanhamento/uDmMaster.h"
#include "acompanhamento/uFrmAtualVud.h"
#include "core/biblioteca.h"
#include "farmacia/uDmEPharmaWeb.h"
#include "farmacia/uEPharmaTabelaDePrecos.h"
#include "plataforma/windows/Pastas.h"
#include "shell/MestreDeTeste.h"
#include <gtest/gtest.h>
#include <filesystem>

namespace acompanhamento {
namespace {

class InicioDoAcompanhamento : public ComOsMestres {
protected:
    void SetUp() override
    {
        ComOsMestres::SetUp();
        Acompanhamento_DefinirModos(nullptr);
        farmacia::DmEPharmaWeb = &epharma;
    }
    void TearDown() override
    {
        delete form;
        delete DmEscritorio;
        farmacia::DmEPharmaWeb = nullptr;
        TPortaoDownload::Ocupado_Liberar();
        ComOsMestres::TearDown();
    }
    TFrmAtualVud& Iniciar()
    {
        form = NovoForm<TFrmAtualVud>(nullptr);
        return *form;
    }
    farmacia::TDmEPharmaWeb epharma{nullptr};
    TFrmAtualVud* form = nullptr;
};

TEST_F(InicioDoAcompanhamento, IniciaMinimizadoComOsValoresEOEnvioAgendado)
{
    TFrmAtualVud& f = Iniciar();
    EXPECT_TRUE(f.vIniciado);
    ASSERT_NE(DmEscritorio, nullptr);
    EXPECT_NE(DmMaster, nullptr);
    EXPECT_EQ(FrmAtualVud, &f);
    // No notification area here: minimised instead of hidden.
    EXPECT_EQ(f.WindowState(), wsMinimized);
    EXPECT_TRUE(f.TimerEnviar->Enabled());
    EXPECT_FALSE(f.Timer_ePharma->Enabled());
    EXPECT_EQ(f.Notebook1->PageIndex(), 0);
    EXPECT_EQ(f.LblTimerProd01Import->Caption(), "Produtos ......: 00:00:01");
    EXPECT_EQ(f.LblMsgUser->Caption(), "");
    EXPECT_TRUE(f.SpeedButton5->Enabled());
    // Without the settings file: ticked, unticked, empty, 01:00:00.
    EXPECT_TRUE(f.cbConfigReceberArquivos_Ativado->Checked());
    EXPECT_FALSE(f.cbConfigReceberArquivos_IniPrg->Checked());
    EXPECT_EQ(f.edtConfigReceberArquivos_Path->Text(), "");
    EXPECT_EQ(Hora_Texto(f.edtConfigReceberArquivos_Intervalo->Time()), "01:00:00");
    EXPECT_TRUE(DirectoryExists("C:\\Mervan\\Arquivos\\NFe\\Xml\\Download"));
    // The first download check of the run may download at once.
    EXPECT_LE(f.vPortao.vFrmEntradaDeProdutos_NFeOnline_TimeRest, relogio.Agora());
    // The day keys are the computer's.
    shell::vDataHoje = EncodeDate(2020, 1, 1);
    EXPECT_EQ(core::Pedido_ChaveAno(), "6");
}

TEST_F(InicioDoAcompanhamento, ComOPluginAListaDePrecosEGeradaNoInicio)
{
    std::filesystem::create_directories(CaminhoReal(farmacia::TDmEPharmaWeb::Pasta()));
    mestre->Escrever("insert into Prod01 (CodProd, Descr, Venda, Cod_Artigo) values ('90001', 'DIPIRONA', 12, 1)");
    mestre->Escrever("insert into Qtda01 (CodProd, Numero, CodBarra) values ('90001', '001', '7898000000013')");
    TFrmAtualVud& f = Iniciar();
    EXPECT_TRUE(f.Timer_ePharma->Enabled());
    EXPECT_EQ(f.Timer_ePharma->Interval(), 1800000);
    EXPECT_TRUE(FileExists(farmacia::TDmEPharmaWeb::Pasta() + "\\" + farmacia::cEPharmaTabelaArquivo));
    // The log is emptied by the start-up after the first run: the next runs write the line.
    f.Timer_ePharmaTimer(&f);
    EXPECT_NE(f.Memo1->Text().find(cMsgTabelaEPharma), std::string::npos);
    EXPECT_FALSE(TPortaoDownload::vTimerEPharmaTimer_Processando);
}

// A database out of reach: the error in the log, nothing scheduled, the form shown.
TEST_F(InicioDoAcompanhamento, BancoForaDoArMostraOFormENaoAgenda)
{
    shell::TConfigServer longe = *shell::vConfigServer;
    longe.Database = Temporaria() + "/NaoExiste";
    shell::TConfigServer* antes = shell::vConfigServer;
    shell::vConfigServer = &longe;
    TFrmAtualVud& f = Iniciar();
    shell::vConfigServer = antes;
    EXPECT_FALSE(f.vIniciado);
    EXPECT_EQ(DmEscritorio, nullptr);
    EXPECT_FALSE(f.TimerEnviar->Enabled());
    EXPECT_FALSE(f.Timer_ePharma->Enabled());
    EXPECT_EQ(f.WindowState(), wsNormal);
    EXPECT_TRUE(f.Visible());
    EXPECT_FALSE(f.Memo1->Text().empty());
}

} // namespace
} // namespace acompanhamento
