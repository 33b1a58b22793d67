/*
 * Runs the export routines of the invoice list screen on seeded documents and reads back what they
 * produce: XML, PDF, CSV and spreadsheet files and the e-mailed archive. Exportacao stores signed
 * NFC-e in the database, loads them into the shared list and ticks them; the exports then walk
 * that list, so its filter and current row are state the tests check afterwards. The derived
 * fixtures add a fake SMTP server or swap the list for one holding voided number ranges, and the
 * CF-e case runs on the SAT fixture. Paths are written in Windows form and mapped to real ones
 * before the disk is read. Message boxes are captured by gravador, so a test can require that none
 * appeared.
 */
#include "nfeadm/uMenuNfeAdmExportar.h"
#include "DocumentosDeTeste.h"
#include "EmailDaLojaDeTeste.h"
#include "SatNaTelaDeTeste.h"
#include "uMenuNfeAdmSat_teste.h"
#include "apoio/LogsSqlDeTeste.h"
#include "core/bibliotecaArquivoTexto.h"
#include "core/bibliotecaArquivos.h"
#include "core/bibliotecaCsv.h"
#include "core/bibliotecaTexto.h"
#include "core/bibliotecaWindows.h"
#include "fakes/EsquemasNFe.h"
#include "plataforma/dfe/Assinatura.h"
#include "plataforma/dfe/NFe.h"
#include "plataforma/escritorio/LeitorXlsx.h"
#include "plataforma/escritorio/Planilha.h"
#include "plataforma/relatorios/LeitorPdf.h"
#include "plataforma/sistema/Cp1252.h"
#include "plataforma/web/ServidorSmtpFalso.h"
#include "plataforma/windows/Pastas.h"
#include "shell/uPastasSistema.h"
#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>

namespace uMenuNfeAdmExportar_teste {

using namespace nfeadm;
using Lista = std::vector<std::string>;

// Shared by the fake server's account, the store's settings and the search through the message
// boxes, so the three cannot drift apart.
constexpr const char* cSenhaSmtp = "smtp-segredo-exporta-S3nh!";
// In Windows form, because the exports take and return such paths; reading the disk directly needs
// CaminhoReal first.
constexpr const char* cPasta = "C:\\Mervan\\Exportados";

// The names of the files in a folder (Windows path), sorted.
Lista Nomes(const std::string& pasta)
{
    Lista r;
    std::error_code ec;
    // The error_code overload makes a missing folder give an empty list instead of an exception.
    // Tests that expect no output rely on this, as the folder may never have been created.
    for (const auto& e : std::filesystem::directory_iterator(CaminhoReal(pasta), ec))
        r.push_back(e.path().filename().string());
    // Directory order is unspecified, and callers compare the result with lists written in name
    // order.
    std::sort(r.begin(), r.end());
    return r;
}

// Takes a path as the exports return it and does the mapping itself, so callers must not pass it
// through CaminhoReal first.
std::string Ler(const std::string& caminhoWindows)
{
    return LerArquivoDeTeste(CaminhoReal(caminhoWindows));
}

// The NFC-e of store 01 stored as the closing stores them; the authorised ones carry the tax authority's
// protocol as the sending keeps it.
class Exportacao : public DocumentosNaAutoridade {
protected:
    // The default PDF folder is set to one that no test exports to, so a PDF landing there shows
    // that the requested folder was ignored.
    void SetUp() override
    {
        DocumentosNaAutoridade::SetUp();
        shell::vPastaNFePdf = "C:\\Mervan\\PdfPadrao";
    }
    // Signed as the closing signs it (two items: the payment of the one-item fixture is no valid NFC-e), and
    // with the protocol as the sending keeps it when authorised.
    void Nfce(const std::string& pedido, int numero, bool autorizada)
    {
        nfe::TAcbr_NFe h(nullptr);
        // A failed ASSERT leaves only this helper, not the test that called it; the caller goes on
        // without the row and fails later on its own checks.
        ASSERT_TRUE(nfeHost->NF_Ini(nullptr, h.fACBrNFe, h.fDANFe, h.fPrinter, h.fDanfeNFCe, h.fDanfeNFCeForte, "01",
                                    nfe::docNFCe, true, true));
        dfe::TNFe n = NotaDeTeste_NFCe();
        n.ide.nNF = numero;
        // Derived from the number so that two notes never share a code: 201 gives 10000201, which
        // keeps the eight digits the NF-e layout asks for. Both numbers are set before the note is
        // added and signed, since the access key is built from them.
        n.ide.cNF = 10000000 + numero;
        auto& notas = h.fACBrNFe->NotasFiscais;
        notas.Add().NFe = n;
        notas.Assinar();
        // The signed text is kept as it stands and used twice: alone in XML, and wrapped with the
        // protocol in XMLDEST. Building it again from the note could alter the bytes that the
        // signature covers.
        const std::string assinado = notas[0].XMLAssinado;
        const std::string chave = dfe::NFe_Chave(notas[0].NFe);
        // The order row carries the same access key as the NOTA01 row written next, both taken
        // from the signed note.
        mestre->Escrever("insert into PEDI01 (PEDIDO, TIPO, LOJA, PEDIDOIMP, NFE_CHAVE) values ('" + pedido +
                         "', '1', '01', '65', '" + chave + "')");
        TIBCQuery q(shell::DMMaster->IBServer);
        // The number is stored with six digits, 201 as 000201, the form the error messages and the
        // CSV show; exported file names use nine. A pending note has its signed XML but null
        // XMLDEST and XMLSTATUS, which is what sets it apart from an authorised one.
        ASSERT_TRUE(core::Sql_Executar(
            q,
            "insert into NOTA01 (PEDIDO, NUMERO, MODELO, DATA, HORA, CHAVE, XML, XMLDEST, XMLSTATUS, VR_VENDA) "
            "values (:P, :NUMERO, '65', '2026-03-14', '10:00:00', :CHAVE, :XML, :XMLDEST, :STATUS, 15.92)",
            {{"P", TValor(pedido)},
             {"NUMERO", TValor(core::IntParaStrZeros(numero, 6))},
             {"CHAVE", TValor(chave)},
             {"XML", TValor::Binario(assinado)},
             {"XMLDEST", autorizada ? TValor::Binario(dfe::NFe_ProcXml(assinado, AutoridadeFiscalFalsa::ProtNFe(
                                                                                     chave, 100, "")))
                                    : TValor()},
             {"STATUS", autorizada ? TValor("100 - Autorizado o uso da NF-e") : TValor()}},
            false, false));
    }
    // A, C authorised, B pending, all three ticked, the current row on C.
    void TresMarcadas()
    {
        Nfce("A", 201, true);
        Nfce("B", 202, false);
        Nfce("C", 203, true);
        // The list is loaded after the three inserts, because it shows what the database held when
        // it was read.
        Listar();
        for (const char* p : {"A", "B", "C"})
            Marcar(lista->CdsNota01, p);
        // The row is placed last, after the ticking has gone through A, B and C. ListaComoEstava
        // counts on finding C current.
        ASSERT_TRUE(lista->CdsNota01.Locate("Pedido", TValor(std::string("C"))));
    }
    // The list came back as the screen left it.
    void ListaComoEstava(const std::string& filtro, bool filtrada)
    {
        // The caller must read the filter and its flag before the export and pass them here; the
        // expected row C comes from TresMarcadas.
        EXPECT_EQ(lista->CdsNota01.Filter(), filtro);
        EXPECT_EQ(lista->CdsNota01.Filtered(), filtrada);
        EXPECT_EQ(lista->CdsNota01.FieldByName("Pedido").AsString(), "C");
    }
};

TEST_F(Exportacao, AvisosAntesDeEscrever)
{
    // The list is never loaded. The warning is judged from the three counters set by hand below,
    // so no stored notes are needed.
    TMenuNfeAdmLista l(shell::DMMaster->IBServer);
    const struct {
        const char* caso;
        TFrmMenuNfeAdm_Tela tela;
        TMenuNfeAdmArquivo arquivo;
        // For NFC-e the count with XmlDest decides: 2 ticked, 2 with XML and 0 with XmlDest is
        // refused, while a single authorised one among the two lets the export through. For the
        // CF-e extract the count with XML decides, so 1, 1, 0 passes.
        int marcadas, comXml, comXmlDest;
        // The blank case holds three spaces, so a folder made only of spaces must be refused like
        // an absent one. Its counters are all 1, leaving the folder as the sole reason to refuse.
        const char* pasta;
        const char* mensagem;
    } casos[] = {
        {"nada marcado", docNFeNFCe, TMenuNfeAdmArquivo::Xml, 0, 0, 0, cPasta, cMsgEnvioNenhumaNota},
        {"pasta em branco", docNFeNFCe, TMenuNfeAdmArquivo::Pdf, 1, 1, 1, "   ", cMsgExportarSemPasta},
        {"só pendentes (xml)", docNFeNFCe, TMenuNfeAdmArquivo::Xml, 2, 2, 0, cPasta, cMsgEnvioContingencia},
        {"só pendentes (pdf)", docNFeNFCe, TMenuNfeAdmArquivo::Pdf, 2, 2, 0, cPasta, cMsgEnvioContingencia},
        {"uma autorizada", docNFeNFCe, TMenuNfeAdmArquivo::Xml, 2, 2, 1, cPasta, ""},
        // SAT mode exports every ticked CF-e as XML; its extract needs a sent one.
        {"CF-e sem xml (xml)", docSAT, TMenuNfeAdmArquivo::Xml, 1, 0, 0, cPasta, ""},
        {"CF-e sem xml (pdf)", docSAT, TMenuNfeAdmArquivo::Pdf, 1, 0, 0, cPasta, cMsgEnvioContingencia},
        {"CF-e enviado (pdf)", docSAT, TMenuNfeAdmArquivo::Pdf, 1, 1, 0, cPasta, ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        l.vNota01ChecarCount = c.marcadas;
        l.vNota01ChecarCount_ComXml = c.comXml;
        l.vNota01ChecarCount_ComXmlDest = c.comXmlDest;
        const TMenuNfeAdmAviso a = MenuNfeAdm_ExportarAviso(l, c.tela, c.arquivo, c.pasta);
        EXPECT_EQ(a.Mensagem, c.mensagem);
        // The box size is checked only on a refusal, as an accepted case has no box to show.
        if (a.Recusou()) {
            EXPECT_EQ(a.Caixa.Largura, 500);
            EXPECT_EQ(a.Caixa.Altura, 220);
        }
    }
}

TEST_F(Exportacao, XmlDasAutorizadasValidaNoEsquema)
{
    TresMarcadas();
    // Filter and flag are read before the call, because the export works on this same dataset and
    // must put them back.
    const std::string filtro = lista->CdsNota01.Filter();
    const bool filtrada = lista->CdsNota01.Filtered();
    const TMenuNfeAdmExportacao r = MenuNfeAdm_XmlExportar(nullptr, nfeHost.get(), shell::DMMaster->IBServer,
                                                           lista->CdsNota01, docNFeNFCe, cPasta, "", "01");
    EXPECT_TRUE(r.Concluiu());
    // The pending one writes nothing and is not counted.
    EXPECT_EQ(r.Arquivos, (Lista{std::string(cPasta) + "\\000000201-NFCe.Xml", std::string(cPasta) + "\\000000203-NFCe.Xml"}));
    // The folder is compared as well as the returned list: one catches a path reported without a
    // file, the other a file written without being reported.
    EXPECT_EQ(Nomes(cPasta), (Lista{"000000201-NFCe.Xml", "000000203-NFCe.Xml"}));
    for (const auto& [pedido, arquivo] : {std::pair{"A", r.Arquivos.at(0)}, std::pair{"C", r.Arquivos.at(1)}}) {
        SCOPED_TRACE(pedido);
        const std::string xml = Ler(arquivo);
        EXPECT_EQ(EsquemaNFe_Validar(Temporaria(), "procNFe_v4.00.xsd", xml), "");
        std::string motivo;
        // The schema check covers the structure only. The signature shows that the signed content
        // survived the trip through the database and the file, and the status 100 below shows that
        // the protocol went along.
        EXPECT_TRUE(dfe::Assinatura_Verificar(xml, motivo)) << motivo;
        EXPECT_NE(xml.find("<cStat>100</cStat>"), std::string::npos);
    }
    ListaComoEstava(filtro, filtrada);
    // The streamed text is evaluated only when the check fails, so Ultima is not asked for a box
    // while there are none.
    EXPECT_TRUE(gravador.Caixas().empty()) << gravador.Ultima().texto;
}

TEST_F(Exportacao, DocumentoQueNaoCarregaEncerraNaLinha)
{
    TresMarcadas();
    // The first ticked authorised row reads, the second holds no document.
    ASSERT_TRUE(lista->CdsNota01.Locate("Pedido", TValor(std::string("C"))));
    // The list row of C is overwritten with well-formed XML that holds no note. A comes before it,
    // so the export has one good file, 201, behind it when it stops at 203.
    lista->CdsNota01.Edit();
    lista->CdsNota01.FieldByName("XmlNF").AsString("<nada/>");
    lista->CdsNota01.Post();
    const TMenuNfeAdmExportacao xml = MenuNfeAdm_XmlExportar(nullptr, nfeHost.get(), shell::DMMaster->IBServer,
                                                             lista->CdsNota01, docNFeNFCe, cPasta, "", "01");
    // Parou and Concluiu are checked apart: a stopped run must report the stop and must not also
    // count as finished.
    EXPECT_TRUE(xml.Parou);
    EXPECT_FALSE(xml.Concluiu());
    EXPECT_EQ(xml.Erro, "Erro ao abrir o xml da nota nº 000203,\r\na exportação foi interrompida!");
    // What was written before it stays.
    EXPECT_EQ(Nomes(cPasta), Lista{"000000201-NFCe.Xml"});
    const TMenuNfeAdmExportacao pdf = MenuNfeAdm_PdfExportar(nullptr, nfeHost.get(), shell::DMMaster->IBServer,
                                                             lista->CdsNota01, docNFeNFCe, "C:\\Mervan\\Pdfs", "01");
    EXPECT_TRUE(pdf.Parou);
    // The one PDF made for 201 is still counted after the stop at 203, and the error text is the
    // same as for the XML.
    EXPECT_EQ(pdf.Quantidade(), 1);
    EXPECT_EQ(pdf.Erro, xml.Erro);
    // A folder that cannot be made is told as such, the document being readable.
    core::Arquivo_GravarInteiro(CaminhoReal("C:\\Mervan\\Arquivo"), "x");
    // A plain file already holds the name of the target folder, so the folder cannot be created.
    // The failure comes at the first note, 000201, before the unreadable 000203 is reached, hence
    // the other message.
    EXPECT_EQ(MenuNfeAdm_XmlExportar(nullptr, nfeHost.get(), shell::DMMaster->IBServer, lista->CdsNota01, docNFeNFCe,
                                     "C:\\Mervan\\Arquivo", "", "01")
                  .Erro,
              "Falha ao gravar o xml da nota nº 000201 em \"C:\\Mervan\\Arquivo\".");
    // Without the NF-e service nothing is written.
    EXPECT_TRUE(MenuNfeAdm_XmlExportar(nullptr, nullptr, shell::DMMaster->IBServer, lista->CdsNota01, docNFeNFCe,
                                       "C:\\Mervan\\Outra", "", "01")
                    .Parou);
    // Holds whether the folder was never made or was made and left empty, since Nomes treats both
    // alike.
    EXPECT_TRUE(Nomes("C:\\Mervan\\Outra").empty());
}

TEST_F(Exportacao, PdfDasAutorizadasPulaPendente)
{
    TresMarcadas();
    const std::string filtro = lista->CdsNota01.Filter();
    const bool filtrada = lista->CdsNota01.Filtered();
    const TMenuNfeAdmExportacao r = MenuNfeAdm_PdfExportar(nullptr, nfeHost.get(), shell::DMMaster->IBServer,
                                                           lista->CdsNota01, docNFeNFCe, "C:\\Mervan\\Pdfs", "01");
    ASSERT_TRUE(r.Concluiu());
    ASSERT_EQ(r.Quantidade(), 2);
    EXPECT_EQ(Nomes("C:\\Mervan\\Pdfs").size(), 2u);
    // The PDFs must go to the folder passed in the call and leave the default one from SetUp
    // untouched.
    EXPECT_TRUE(Nomes(shell::vPastaNFePdf).empty());
    // The files come in list order, so index 0 is note 201 and index 1 is 203, printed as
    // 000.000.201 and 000.000.203. The pending 202 must appear in neither.
    for (size_t i = 0; i < r.Arquivos.size(); ++i) {
        const LeitorPdf pdf(CaminhoReal(r.Arquivos[i]));
        ASSERT_TRUE(pdf.Valido()) << r.Arquivos[i];
        EXPECT_NE(pdf.Texto().find(i == 0 ? "NFC-e nº 000.000.201" : "NFC-e nº 000.000.203"), std::string::npos)
            << pdf.Texto();
        EXPECT_EQ(pdf.Texto().find("000.000.202"), std::string::npos);
    }
    ListaComoEstava(filtro, filtrada);
    EXPECT_TRUE(gravador.Caixas().empty()) << gravador.Ultima().texto;
}

TEST_F(Exportacao, PastaAbertaNoGerenciadorDoDesktop)
{
    // Stands in for the desktop and records what is opened, so it has to exist before the call.
    DesktopNfeAdm desktop;
    core::Pasta_LogTemp();
    // The path is given with a space at both ends. The recorded one has lost them but keeps its
    // final backslash.
    EXPECT_TRUE(MenuNfeAdm_PastaAbrir(" C:\\Mervan\\Log\\Temp\\ "));
    EXPECT_EQ(desktop.abertos, Lista{CaminhoReal("C:\\Mervan\\Log\\Temp\\")});
}

// The company's account on a fake SMTP server; the store's accountant with an address.
class ExportacaoPorEmail : public Exportacao {
protected:
    void SetUp() override
    {
        Exportacao::SetUp();
        // The account must exist on the server with the login and password that are written to the
        // settings next, or the sending would fail at the login.
        servidor.Conta("nfe@loja.com.br", cSenhaSmtp);
        EmailDaLoja_Configurar(*mestre, servidor.Porta(), "nfe@loja.com.br", cSenhaSmtp, "N");
    }
    // Being a member, it is built before SetUp asks for its port and lives until the test ends.
    ServidorSmtpFalso servidor;
};

TEST_F(ExportacaoPorEmail, PacoteEnviadoENaoFicaNaPasta)
{
    TresMarcadas();
    EXPECT_EQ(MenuNfeAdm_XmlEmailInicial(lista->CdsNota01), "contador@escritorio.com.br");
    // Looking up the suggested recipient must not move the list away from its current row.
    EXPECT_EQ(lista->CdsNota01.FieldByName("Pedido").AsString(), "C");
    // The folder name carries the moment, padded to two digits: 9:05:07 on 14 March 2026 becomes
    // "Xml 2026-03-14 090507" under the temporary log folder.
    const std::string pacote = MenuNfeAdm_XmlPastaPacote(EncodeDate(2026, 3, 14) + EncodeTime(9, 5, 7, 0));
    EXPECT_EQ(pacote, core::Pasta_LogTemp() + "Xml 2026-03-14 090507");
    // With a packing folder given, the same files are written twice: to the export folder, where
    // they stay for the user, and to the packing folder, from which the archive is made.
    const TMenuNfeAdmExportacao r = MenuNfeAdm_XmlExportar(nullptr, nfeHost.get(), shell::DMMaster->IBServer,
                                                           lista->CdsNota01, docNFeNFCe, cPasta, pacote, "01");
    ASSERT_TRUE(r.Concluiu());
    // An archive an earlier run left behind is not what goes.
    core::Arquivo_GravarInteiro(CaminhoReal(std::string(cPasta) + "\\Xml.zip"), "velho");
    EXPECT_EQ(Nomes(pacote), (Lista{"000000201-NFCe.Xml", "000000203-NFCe.Xml"}));
    // The sending zips the packing folder into Xml.zip in the export folder, mails it and deletes
    // it. The streamed text tests for boxes first, as the sending could fail without showing one.
    ASSERT_TRUE(MenuNfeAdm_XmlEnviar(nullptr, shell::DMMaster->IBServer, cPasta, pacote, "contador@escritorio.com.br"))
        << (gravador.Caixas().empty() ? "" : gravador.Ultima().texto);
    EXPECT_EQ(MenuNfeAdm_XmlEnviadoMensagem("contador@escritorio.com.br"),
              "Foi enviado o email para \"contador@escritorio.com.br\" com o(s) XML(s) selecionado(s)!");
    // The archive is gone from the export folder; the packing folder stays.
    EXPECT_EQ(Nomes(cPasta), (Lista{"000000201-NFCe.Xml", "000000203-NFCe.Xml"}));
    EXPECT_EQ(Nomes(pacote).size(), 2u);
    const auto mensagens = servidor.Mensagens();
    // An ASSERT, because the lines below index the first message.
    ASSERT_EQ(mensagens.size(), 1u);
    EXPECT_EQ(mensagens[0].para, Lista{"contador@escritorio.com.br"});
    EXPECT_NE(mensagens[0].dados.find("XML exportados"), std::string::npos);
    // The archive as it went: both XML, byte for byte.
    const std::string zip = ServidorSmtpFalso::Parte(mensagens[0].dados, "Xml.zip");
    // Saved outside the export folder, so the received archive cannot be confused with the one the
    // sending made there.
    const std::string recebido = Temporaria() + "/recebido.zip";
    core::Arquivo_GravarInteiro(recebido, zip);
    Lista entradas;
    // The zip routines take Windows paths, so the real path is mapped back, the reverse of what
    // Ler does.
    ASSERT_TRUE(core::Zip_ListarArquivos(nullptr, CaminhoWindows(recebido), entradas));
    std::sort(entradas.begin(), entradas.end());
    EXPECT_EQ(entradas, (Lista{"000000201-NFCe.Xml", "000000203-NFCe.Xml"}));
    ASSERT_TRUE(core::Zip_Extrair(CaminhoWindows(recebido), "C:\\Mervan\\Recebido"));
    // Compares the extracted files with those in the export folder, which ties what the recipient
    // gets to what the user keeps.
    for (const char* nome : {"000000201-NFCe.Xml", "000000203-NFCe.Xml"})
        EXPECT_EQ(Ler(std::string("C:\\Mervan\\Recebido\\") + nome), Ler(std::string(cPasta) + "\\" + nome)) << nome;
    EXPECT_TRUE(gravador.Caixas().empty()) << gravador.Ultima().texto;
}

TEST_F(ExportacaoPorEmail, EnvioRecusadoTambemApagaOPacote)
{
    TresMarcadas();
    const std::string pacote = MenuNfeAdm_XmlPastaPacote(EncodeDate(2026, 3, 14));
    // The export has to finish first, so that the failure below can come only from the sending.
    ASSERT_TRUE(MenuNfeAdm_XmlExportar(nullptr, nfeHost.get(), shell::DMMaster->IBServer, lista->CdsNota01,
                                       docNFeNFCe, cPasta, pacote, "01")
                    .Concluiu());
    // The server turns down this one recipient, which makes the sending fail after the archive has
    // been built.
    servidor.RecusarDestinatario("nao@existe.com.br");
    EXPECT_FALSE(MenuNfeAdm_XmlEnviar(nullptr, shell::DMMaster->IBServer, cPasta, pacote, "nao@existe.com.br"));
    // The sending routine tells the failure; no archive stays.
    ASSERT_EQ(gravador.Caixas().size(), 1u);
    EXPECT_NE(gravador.Ultima().texto.find("Xml.zip"), std::string::npos) << gravador.Ultima().texto;
    // The listing shows the clean-up also runs on failure: Xml.zip is gone, while both exported
    // XML files remain.
    EXPECT_EQ(Nomes(cPasta), (Lista{"000000201-NFCe.Xml", "000000203-NFCe.Xml"}));
    // The secret of the account is in no box.
    for (const auto& c : gravador.Caixas())
        EXPECT_EQ(c.texto.find(cSenhaSmtp), std::string::npos);
}

TEST_F(Exportacao, CsvComOsQuatorzeRotulos)
{
    TresMarcadas();
    // The status filter of the screen: only the authorised rows pass.
    lista->CdsNota01.Filter("XmlDest_Exist='S'");
    lista->CdsNota01.Filtered(true);
    // Located after the filter is switched on, so that C is the current row of the filtered list
    // when the export starts.
    ASSERT_TRUE(lista->CdsNota01.Locate("Pedido", TValor(std::string("C"))));
    const std::string arquivo = Temporaria() + "/Lista.csv";
    core::TArquivoCsv csv;
    // A separate variable is handed to the opening, so arquivo keeps the path that is read back
    // later.
    std::string nome = arquivo;
    ASSERT_TRUE(core::Csv_Abre(nullptr, csv, nome, false));
    MenuNfeAdm_CsvExportar(csv, lista->CdsNota01);
    // The file is closed before it is read, as rows still buffered would be missing from the text.
    ASSERT_TRUE(core::Csv_Fecha(nullptr, csv));
    const std::string texto = Ler(arquivo);
    Lista linhas;
    // Collects only lines ended by CR LF. Three are expected, the labels plus A and C, so the last
    // row must have its line end too and the pending B must be absent.
    for (size_t i = 0, f; (f = texto.find("\r\n", i)) != std::string::npos; i = f + 2)
        linhas.push_back(texto.substr(i, f - i));
    ASSERT_EQ(linhas.size(), 3u) << texto;
    // The labels as the code page writes them.
    EXPECT_EQ(linhas[0], Utf8ParaCp1252("Tipo de movimento;Pedido;Loja;Data;Hora;Numero;Mod;Série;"
                                             "Nome do Participante;Cnpj/Cpf;IE;Valor;Chave;Status NFe / NFCe"));
    // The apostrophe before the store and the number keeps a spreadsheet from reading them as
    // numbers and dropping the zeros: '000201 would become 201. Model 65 is written as NFCe, and
    // the date as day, month and year.
    EXPECT_NE(linhas[1].find(";A;'01;14/03/2026;10:00:00;'000201;NFCe;"), std::string::npos) << linhas[1];
    EXPECT_NE(linhas[2].find(";C;'01;14/03/2026;10:00:00;'000203;NFCe;"), std::string::npos) << linhas[2];
    EXPECT_NE(linhas[1].find("100 - Autorizado o uso da NF-e"), std::string::npos) << linhas[1];
    // The working fields are shown again, the list where it was.
    for (const std::string& campo : MenuNfeAdm_CsvCamposOcultos())
        EXPECT_TRUE(lista->CdsNota01.FieldByName(campo).Visible()) << campo;
    EXPECT_EQ(lista->CdsNota01.FieldByName("Pedido").AsString(), "C");
}

// The voided ranges of the store as the last search read them.
class ExportacaoInutilizados : public Exportacao {
protected:
    // Takes over the hook that opens a finished spreadsheet, recording the path and answering true
    // instead of starting a program. The hook is static and captures this object, so the
    // destructor clears it; otherwise a later test would call into a destroyed one.
    struct Planilhas {
        std::vector<std::string> arquivos;
        Planilhas()
        {
            TAplicacaoPlanilha::AbrirArquivo = [this](const std::string& a) { return arquivos.push_back(a), true; };
        }
        ~Planilhas() { TAplicacaoPlanilha::AbrirArquivo = nullptr; }
    } planilhas;

    void Pesquisar(TMenuNfeAdmPesquisa p)
    {
        // A new list for every search, so that nothing from the previous case carries over.
        lista = std::make_unique<TMenuNfeAdmLista>(shell::DMMaster->IBServer);
        std::optional<TMenuNfeAdmRecusa> recusa;
        ASSERT_TRUE(lista->Carregar(p, {}, recusa));
    }
};

TEST_F(ExportacaoInutilizados, CabecalhoConformeAPesquisa)
{
    // The range is dated 18:00 on 10 March, so the "equal to 10 March" case finds it only if the
    // time of day is disregarded. It also lies inside the period from 10 to 31 March.
    mestre->Escrever("insert into NOTA01_HIST (ID, TIPO, LOJA, DATA, NUMEROINI, NUMEROFIM, MODELO, SERIE, "
                     "JUSTIFICATIVA, XML, XMLSTATUS) values (2, 'IN', '01', '2026-03-10 18:00:00', '000200', '000205', "
                     "'65', '001', 'SALTO DE NUMERAÇÃO', '<inut/>', '102 - Inutilizado')");
    const struct {
        const char* caso;
        bool loja, sf;
        const char* intervalo;
        const char* loja2;   // B2 ("" for no cell)
        const char* data;    // A3
        const char* data2;   // B3 (a date cell: its type)
    } casos[] = {
        {"todas as lojas, sem data", false, true, kIntervaloEntre, "", "", ""},
        {"loja e período", true, false, kIntervaloEntre, "01", "Periodo: ", "n"},
        {"data igual", false, false, kIntervaloIgualA, "", "Data igual a ", "s"},
        {"a partir de", true, false, kIntervaloApartirDe, "01", "Data apartir de ", "s"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        TMenuNfeAdmPesquisa p;
        p.SelecioneLoja = c.loja;
        // The store and both dates are filled in for all cases. Only the flags and the interval
        // type vary, so the first case shows that a store not selected and dates switched off stay
        // out of the heading.
        p.Loja = "01";
        p.SF = c.sf;
        p.DataIntervaloTipo = c.intervalo;
        p.Data1 = EncodeDate(2026, 3, 10);
        p.Data2 = EncodeDate(2026, 3, 31);
        Pesquisar(p);
        // The same single range is found in all cases, so the sheets differ only in their heading.
        ASSERT_EQ(lista->CdsNota01Hist_IN.RecordCount(), 1);
        // The recorder outlives the loop; without clearing it, the count of one would fail from
        // the second case on.
        planilhas.arquivos.clear();
        ASSERT_TRUE(MenuNfeAdm_InutilizadosExcel(*lista, "Números inutilizados"));
        ASSERT_EQ(planilhas.arquivos.size(), 1u);
        const PlanilhaXlsx x = Xlsx_Ler(planilhas.arquivos[0]);
        EXPECT_EQ(x["A1"].valor, "Números inutilizados");
        // Tests whether the cell exists at all, so an empty text written there would also fail.
        EXPECT_EQ(x.Tem("A2"), *c.loja2 != 0);
        if (*c.loja2) {
            EXPECT_EQ(x["A2"].valor, "Loja: ");
            EXPECT_EQ(x["B2"].valor, c.loja2);
        }
        EXPECT_EQ(x.Tem("A3"), *c.data != 0);
        if (*c.data) {
            EXPECT_EQ(x["A3"].valor, c.data);
            // A single date is written as text and can be compared as 10/03/2026. For a period B3
            // is a date cell, so the check moves to the joining word in C3.
            if (std::string(c.data2) == "s")
                EXPECT_EQ(x["B3"].valor, "10/03/2026");
            else
                EXPECT_EQ(x["C3"].valor, " até ");
        }
        EXPECT_FALSE(x.Tem("A4"));
        // The visible fields, one row, no totals.
        const Lista cabecalho{"Loja", "Data", "Nº Inicial", "Nº Final", "Modelo", "Justificativa"};
        // Labels sit in row 5 even when rows 2 and 3 are unused. The column letter comes from the
        // index: 2 gives C5, "Nº Inicial".
        for (size_t i = 0; i < cabecalho.size(); ++i)
            EXPECT_EQ(x[std::string(1, char('A' + i)) + "5"].valor, cabecalho[i]);
        EXPECT_FALSE(x.Tem("G5"));
        EXPECT_EQ(x["F6"].valor, "SALTO DE NUMERAÇÃO");
        // Stored as 000200 and shown as 200, so the number loses its leading zeros in the sheet.
        EXPECT_EQ(x["C6"].valor, "200");
        EXPECT_FALSE(x.Tem("A7"));
        EXPECT_FALSE(x.Tem("A8"));
        // The hidden fields are back for the grid.
        EXPECT_TRUE(lista->CdsNota01Hist_IN.FieldByName("Xml").Visible());
    }
    EXPECT_TRUE(gravador.Caixas().empty()) << gravador.Ultima().texto;
}

TEST_F(ExportacaoInutilizados, SemFaixasNadaAcontece)
{
    TMenuNfeAdmPesquisa p;
    // No range has been inserted, so the search succeeds with nothing found. The export then
    // returns false without creating a file or showing a box.
    p.SF = true;
    Pesquisar(p);
    EXPECT_FALSE(MenuNfeAdm_InutilizadosExcel(*lista, "Números inutilizados"));
    EXPECT_TRUE(planilhas.arquivos.empty());
    EXPECT_TRUE(gravador.Caixas().empty());
}

// Two CF-e sold and ticked: each one's XML and extract.
TEST_F(SatNaTela, ExportacaoDeCadaCFeMarcado)
{
    // Vender gives back the number of each sale, from which the expected file names and extract
    // texts are built.
    const int n1 = Vender("S1"), n2 = Vender("S2");
    TDataSet& l = Listar("S1");
    for (const char* pedido : {"S1", "S2"}) {
        ASSERT_TRUE(l.Locate("Pedido", TValor(std::string(pedido))));
        // Ticked through the dataset itself, as this fixture is not derived from Exportacao and so
        // lacks its helpers.
        l.Edit();
        l.FieldByName("Checar").AsBoolean(true);
        l.Post();
    }
    const TMenuNfeAdmExportacao xml =
        MenuNfeAdm_XmlExportar(nullptr, nullptr, shell::DMMaster->IBServer, l, docSAT, cPasta, "", "01");
    ASSERT_TRUE(xml.Concluiu()) << xml.Erro;
    EXPECT_EQ(Nomes(cPasta), (Lista{"Sat" + std::to_string(n1) + ".xml", "Sat" + std::to_string(n2) + ".xml"}));
    // The exported file must equal the stored XML exactly. S2 is the one checked, so writing the
    // first sale's document under both names would be noticed.
    EXPECT_EQ(LerArquivo(std::string(cPasta) + "\\Sat" + std::to_string(n2) + ".xml"),
              mestre->Ler("select XML from NOTA01 where PEDIDO = 'S2'"));
    const TMenuNfeAdmExportacao pdf =
        MenuNfeAdm_PdfExportar(nullptr, nullptr, shell::DMMaster->IBServer, l, docSAT, "C:\\Mervan\\SatPdf", "01");
    ASSERT_TRUE(pdf.Concluiu()) << pdf.Erro;
    ASSERT_EQ(pdf.Quantidade(), 2);
    for (const auto& [arquivo, numero] : {std::pair{pdf.Arquivos[0], n1}, std::pair{pdf.Arquivos[1], n2}}) {
        const LeitorPdf leitor(CaminhoReal(arquivo));
        ASSERT_TRUE(leitor.Valido()) << arquivo;
        // The extract prints the number with six digits, while the XML file name uses it unpadded.
        EXPECT_NE(leitor.Texto().find("Extrato No. " + core::IntParaStrZeros(numero, 6)), std::string::npos);
    }
    EXPECT_TRUE(gravador.Caixas().empty()) << gravador.Ultima().texto;
}

} // namespace uMenuNfeAdmExportar_teste
