/*
 * Runs the SAT functions of the administration screen against an emulated unit: device commands,
 * session query, log extraction, printed receipts, XML and PDF export, and the network menu. The
 * tests observe them from outside, through the message boxes kept by gravador, the emulator's
 * state text, the bytes sent to the printer and the files written. Sales are made first with
 * Vender, and Listar then gives the list row that the receipt and export functions read. Recorded
 * boxes and bytes are cleared between steps, so each check sees only its own step.
 */
#include "nfeadm/uMenuNfeAdmSat.h"
#include "uMenuNfeAdmSat_teste.h"
#include "SatNaTelaDeTeste.h"
#include "apoio/LogsSqlDeTeste.h"
#include "core/bibliotecaTexto.h"
#include "fechamento/SatDeTeste.h"
#include "core/bibliotecaTransacao.h"
#include "nfeadm/MenuNfeAdmLista.h"
#include "nfeadm/uFrmMenuNfeAdm.h"
#include "plataforma/dispositivos/ImpressoraRecibo.h"
#include "plataforma/relatorios/LeitorPdf.h"
#include "plataforma/sistema/Excecoes.h"
#include "plataforma/vcl/Dialogs.h"
#include "plataforma/vcl/Menus.h"
#include "plataforma/vcl/ModalTeste.h"
#include "plataforma/windows/Pastas.h"
#include "shell/MestreDeTeste.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uLojaParametros.h"
#include "shell/uSessao.h"
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>

namespace uMenuNfeAdmSat_teste {

using namespace nfeadm;
using Lista = std::vector<std::string>;

TEST_F(SatNaTela, FuncoesDoAparelhoMostramAResposta)
{
    const struct {
        const char* caso;
        TMenuNfeAdmSatFuncao funcao;
        bool resultado;
        const char* comando;  // the command the unit received
    } casos[] = {
        {"status", TMenuNfeAdmSatFuncao::StatusOperacional, true, "ConsultarStatusOperacional"},
        {"SAT", TMenuNfeAdmSatFuncao::ConsultarSAT, true, "ConsultarSAT"},
        {"atualização", TMenuNfeAdmSatFuncao::AtualizarSoftware, true, "AtualizarSoftwareSAT"},
        {"rede", TMenuNfeAdmSatFuncao::InterfaceRede, true, "ConfigurarInterfaceDeRede"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // Cleared for each case, because the check below requires exactly one box for the call.
        gravador.Esquecer();
        EXPECT_EQ(MenuNfeAdm_SatFuncao(nullptr, c.funcao, "01"), c.resultado);
        // Shown whatever the answer: the screen asks for the messages.
        ASSERT_EQ(gravador.Caixas().size(), 1u);
        EXPECT_NE(EstadoDoEmulador().find(c.comando), std::string::npos);
        // The station's secrets never reach a box.
        EXPECT_EQ(gravador.Ultima().texto.find(SatDeTeste::kCodigo), std::string::npos) << gravador.Ultima().texto;
    }
    // A blocked unit is told even as a success of the command.
    SatDeTeste::Definir("estado", "2");
    gravador.Esquecer();
    // False although the command itself worked: the result speaks for the unit's condition, not
    // just for the exchange with it.
    EXPECT_FALSE(MenuNfeAdm_SatFuncao(nullptr, TMenuNfeAdmSatFuncao::StatusOperacional, "01"));
    ASSERT_EQ(gravador.Caixas().size(), 1u);
    EXPECT_NE(gravador.Ultima().texto.find("O estado da operação é "), std::string::npos) << gravador.Ultima().texto;
    SatDeTeste::Definir("estado", "0");
}

TEST_F(SatNaTela, NumeroDeSessaoInvalidoNaoConsultaNada)
{
    // Letters, zero, a negative number, empty text and a digit followed by a letter are all
    // refused, so only a whole positive number gets through.
    for (const char* texto : {"abc", "0", "-3", "", " 2x"}) {
        SCOPED_TRACE(texto);
        const std::string antes = EstadoDoEmulador();
        try {
            MenuNfeAdm_SatSessaoConsultar(nullptr, texto, "01");
            // Reached only when no exception came. It records the failure and goes on, so the
            // checks after the catch still run.
            ADD_FAILURE() << "no error";
        } catch (const Exception& e) {
            EXPECT_STREQ(e.what(), cMsgSatSessaoInvalida);
        }
        // An unchanged state text shows that the number was refused before any command reached the
        // unit.
        EXPECT_EQ(EstadoDoEmulador(), antes);
        EXPECT_TRUE(gravador.Caixas().empty());
    }
    EXPECT_EQ(MenuNfeAdm_SatSessaoNumero(" 42 "), 42);
    // A number the unit does not know is its answer to show.
    EXPECT_FALSE(MenuNfeAdm_SatSessaoConsultar(nullptr, "4242", "01"));
    ASSERT_EQ(gravador.Caixas().size(), 1u);
    EXPECT_EQ(gravador.Ultima().texto, "Sessão não existe.");
}

TEST_F(SatNaTela, LogsExtraidosAbremNoProgramaDoDesktop)
{
    DesktopNfeAdm desktop;
    // The unit's log has the lines of a command already.
    MenuNfeAdm_SatFuncao(nullptr, TMenuNfeAdmSatFuncao::AtualizarSoftware, "01");
    // The answer is set beforehand, because the question whether to open the file is asked inside
    // the call.
    gravador.Responder(core::tmbSim);
    EXPECT_TRUE(MenuNfeAdm_SatFuncao(nullptr, TMenuNfeAdmSatFuncao::ExtrairLogs, "01"));
    const std::string arquivo = gravador.Ultima().texto;
    ASSERT_NE(arquivo.find(" foi criado com sucesso!"), std::string::npos) << arquivo;
    ASSERT_EQ(desktop.abertos.size(), 1u);
    // The path must end in ".log": the last occurrence has to start four characters before the
    // end.
    EXPECT_EQ(desktop.abertos[0].rfind(".log"), desktop.abertos[0].size() - 4);
    EXPECT_TRUE(std::filesystem::exists(desktop.abertos[0]));
    // "Não" leaves it closed.
    gravador.Responder(core::tmbNao);
    EXPECT_TRUE(MenuNfeAdm_SatFuncao(nullptr, TMenuNfeAdmSatFuncao::ExtrairLogs, "01"));
    // Still the one file from before: the extraction succeeded again, but nothing more was opened.
    EXPECT_EQ(desktop.abertos.size(), 1u);
}

TEST_F(SatNaTela, ExtratoDaVendaEDoCancelamentoComoSegundaVia)
{
    // The number returned by the sale is what identifies its receipt on paper and its file on
    // export.
    const int venda = Vender("S1");
    const int cancelada = Vender("S2");
    Cancelar("S2", cancelada);
    {
        TDataSet& l = Listar("S1");
        // Restarted after the sales so that the bytes examined come from this receipt alone;
        // otherwise an earlier print could satisfy or spoil the searches.
        impressora->Reiniciar();
        ASSERT_TRUE(MenuNfeAdm_SatExtratoImprimir(nullptr, shell::DMMaster->IBServer, l, "01"));
        const std::string bytes = impressora->Bytes();
        // The receipt shows the number padded to six digits, so 42 would be searched as "Extrato
        // No. 000042".
        EXPECT_NE(bytes.find("Extrato No. " + core::IntParaStrZeros(venda, 6)), std::string::npos);
        EXPECT_EQ(bytes.find("CANCELAMENTO"), std::string::npos);
        // Only plain ASCII fragments are searched, so the match does not depend on how the printer
        // encodes accented letters.
        EXPECT_NE(bytes.find("via do documento"), std::string::npos) << bytes;
    }
    {
        TDataSet& l = Listar("S2");
        impressora->Reiniciar();
        ASSERT_TRUE(MenuNfeAdm_SatExtratoImprimir(nullptr, shell::DMMaster->IBServer, l, "01"));
        const std::string bytes = impressora->Bytes();
        EXPECT_NE(bytes.find("SAT CANCELAMENTO"), std::string::npos);
        EXPECT_NE(bytes.find("NICO CANCELADO"), std::string::npos);
        EXPECT_NE(bytes.find("via do documento"), std::string::npos) << bytes;
    }
    // Printing on its own is silent; a box here would carry an error, which is why its text goes
    // into the failure message.
    EXPECT_TRUE(gravador.Caixas().empty()) << gravador.Ultima().texto;
}

TEST_F(SatNaTela, ArquivosDoCFeParaExportacaoEWhatsApp)
{
    const int numero = Vender("S3");
    TDataSet& l = Listar("S3");
    fiscal::TAcbr_Sat sat(nullptr, "01");
    std::string xml, pdf;
    ASSERT_TRUE(MenuNfeAdm_SatXmlExportar(nullptr, sat, shell::DMMaster->IBServer, l, "01", "C:\\Mervan\\Exportados",
                                          xml));
    // The name is "Sat" plus the number without padding, placed in the folder that was passed in.
    EXPECT_EQ(xml, "C:\\Mervan\\Exportados\\Sat" + std::to_string(numero) + ".xml");
    // The exported file must equal the stored XML exactly, with no reformatting.
    EXPECT_EQ(LerArquivo(xml), mestre->Ler("select XML from NOTA01 where PEDIDO = 'S3'"));
    ASSERT_TRUE(MenuNfeAdm_SatPdfExportar(nullptr, sat, shell::DMMaster->IBServer, l, "01", "C:\\Mervan\\Pdf", pdf));
    // The object was created for a store only; the export loads the order of the current row into
    // it.
    EXPECT_EQ(sat.Pedido(), "S3");
    // The export names a Windows path, which CaminhoReal turns into the place where the test can
    // open the file.
    const LeitorPdf leitor(CaminhoReal(pdf));
    ASSERT_TRUE(leitor.Valido()) << pdf;
    EXPECT_NE(leitor.Texto().find("Extrato No. " + core::IntParaStrZeros(numero, 6)), std::string::npos);
    // A row whose text is no CF-e stops the export, no file named.
    l.Edit();
    // Changed on the list's row, and that is enough to make both exports fail: they read the XML
    // from there.
    l.FieldByName("XmlNF").AsString("<nada/>");
    l.Post();
    EXPECT_FALSE(MenuNfeAdm_SatPdfExportar(nullptr, sat, shell::DMMaster->IBServer, l, "01", "C:\\Mervan\\Pdf", pdf));
    // The variable still held the path of the earlier export, so a failure has to empty it and not
    // just leave it alone.
    EXPECT_TRUE(pdf.empty());
    EXPECT_FALSE(MenuNfeAdm_SatXmlExportar(nullptr, sat, shell::DMMaster->IBServer, l, "01", "C:\\Mervan\\X", xml));
    EXPECT_TRUE(xml.empty());
}

TEST_F(SatNaTela, MenuDaRedeSoConfigura)
{
    ModalTeste::Escopo modal;
    // Set at the end of the handler. A failed ASSERT leaves only the lambda, so this flag also
    // reveals a handler that stopped halfway or did not run.
    bool visto = false;
    ModalTeste::Registrar<TFrmMenuNfeAdm>([&](TFrmMenuNfeAdm& f) {
        // The click builds the network menu, so its items can be examined only after it.
        f.btnSATInterfaceRedeClick(nullptr);
        ASSERT_NE(f.MnSatConfiguracaoRede, nullptr);
        EXPECT_FALSE(f.LerXMLInterfaceRede1->Enabled());
        EXPECT_FALSE(f.GerarXMLInterfaceRede1->Enabled());
        EXPECT_TRUE(f.ConfigurarInterfaceRede1->Enabled());
        EXPECT_EQ(f.MnSatConfiguracaoRede->Items().Count(), 4);
        gravador.Esquecer();
        f.ConfigurarInterfaceRede1->Click();
        EXPECT_EQ(gravador.Textos(), Lista{"Rede Configurada."});
        // "Numero Sessão" cancelled asks nothing of the unit.
        const std::string antes = EstadoDoEmulador();
        // Registered while the screen's own handler is running, since the input box opens on top
        // of the screen.
        ModalTeste::Registrar<TCaixaDeEntrada>([](TCaixaDeEntrada& c) {
            EXPECT_EQ(c.Caption(), cSatSessaoTitulo);
            EXPECT_EQ(c.lblPrompt->Caption(), cSatSessaoPrompt);
            EXPECT_EQ(c.edtValor->Text(), "");
            c.Cancelar();
        });
        f.btnSATConsultarNumeroSessaoClick(nullptr);
        EXPECT_EQ(EstadoDoEmulador(), antes);
        visto = true;
        // Gives the screen a result so that its modal loop ends and MenuNfeAdm_Abrir returns.
        f.ModalResult(mrCancel);
    });
    MenuNfeAdm_Abrir(nullptr, docSAT);
    EXPECT_TRUE(visto);
}

} // namespace uMenuNfeAdmSat_teste
