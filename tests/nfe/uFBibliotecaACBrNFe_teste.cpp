/*
 * Drives the NF-e and NFC-e host through a document's life against a fake tax authority and a
 * scratch database: configuration, sending, contingency, resending, printing, cancelling,
 * correcting and voiding. The fixtures build on each other: HostNFe sets up the stores, the
 * certificate and the host, EnvioNFCe adds an order, a transaction and a captured receipt printer,
 * and the later ones start from a stored or authorised document. A test scripts the authority's
 * answers, calls the host, then checks the database rows, the requests the authority received, the
 * message boxes and the print jobs. Time comes from a controllable clock, so waits and expiry
 * dates are exact numbers. Much of the state lives in globals of the shell and of the host's unit,
 * so several tests save, reset or restore them. Work left open in the fixture's transaction is
 * committed before the rows are read, because the checks read the database outside it.
 */
#include "nfe/uFBibliotecaACBrNFe.h"
#include "nfe/ufrmCancelaNotas.h"
#include "estado/EmpresaPerfil.h"
#include "cadastros/CadastroEstadualDeTeste.h"
#include "fakes/AutoridadeFiscalFalsa.h"
#include "fakes/EsquemasNFe.h"
#include "nfe/ServicoNFeDeTeste.h"
#include "plataforma/dfe/Danfe.h"
#include "plataforma/dfe/EventosNFe.h"
#include "plataforma/dispositivos/ImpressoraRecibo.h"
#include "plataforma/relatorios/CodigoBarras.h"
#include "plataforma/relatorios/LeitorPdf.h"
#include "plataforma/relatorios/QRPreview.h"
#include "plataforma/vcl/ModalTeste.h"
#include "plataforma/windows/Pastas.h"
#include "plataforma/dfe/NotasDeTeste.h"
#include "core/bibliotecaDBComandos.h"
#include "core/bibliotecaData.h"
#include "core/bibliotecaTexto.h"
#include "core/bibliotecaDB.h"
#include "plataforma/dfe/Assinatura.h"
#include "plataforma/windows/Registro.h"
#include "shell/MestreDeTeste.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uEmpresaPerfil.h"
#include "shell/uLojaParametros.h"
#include "shell/uParametros.h"
#include "shell/uSessao.h"
#include <QCoreApplication>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>

namespace uFBibliotecaACBrNFe_teste {

using namespace nfe;

// Both values are long, distinctive texts, so a plain substring search over the recorded requests
// can show that neither the certificate's password nor the CSC travelled to the authority.
constexpr const char* cSenha = "senha-do-certificado-a1";
constexpr const char* cCsc = "CSC-SEGREDO-0123456789";

// A station setting in the registry stand-in.
void Configurar(const std::string& nome, const std::string& valor) { CadastroEstadual_Configurar(nome, valor); }

// Turns raw bytes into the digits of an SQL x'...' literal, two uppercase digits per byte, high
// half first: the byte 0xAF becomes AF. The loop variable has to be unsigned char, because with a
// signed char a byte from 0x80 up would be negative and index before the digit table.
std::string Hex(const std::string& bytes)
{
    std::string hex;
    for (unsigned char c : bytes) {
        hex += "0123456789ABCDEF"[c >> 4];
        hex += "0123456789ABCDEF"[c & 15];
    }
    return hex;
}

// Every file under the folder whose name ends in ".pfx".
std::vector<std::string> Pfx(const std::string& pasta)
{
    std::vector<std::string> r;
    // The error-code overloads are used for opening and for stepping, so a folder that cannot be
    // opened gives an empty list instead of an exception.
    std::error_code ec;
    for (auto it = std::filesystem::recursive_directory_iterator(pasta, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
        if (it->path().extension() == ".pfx")
            r.push_back(it->path().string());
    return r;
}

// A setting below 1000 is read as seconds and one from 1000 up as milliseconds: 5 gives 5000, 999
// gives 999000 and 1000 stays 1000. Zero and negative values both give 0.
TEST(NFe_TempoMs, SegundosOuMilissegundos)
{
    const struct { int valor, ms; } casos[] = {{5, 5000}, {5000, 5000}, {999, 999000}, {1000, 1000}, {0, 0}, {-3, 0}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.valor);
        EXPECT_EQ(NFe_TempoMs(c.valor), c.ms);
    }
    // The number of attempts falls back to 5 for zero and for a negative setting. A positive one
    // such as 3 is taken as it is.
    EXPECT_EQ(NFe_Tentativas(0), 5);
    EXPECT_EQ(NFe_Tentativas(-1), 5);
    EXPECT_EQ(NFe_Tentativas(3), 3);
}

TEST(NFeMensagens, LogDoProgramaDeAcompanhamento)
{
    std::vector<std::string> linhas;
    // The log version of the messages hands the type and the text to a callback instead of opening
    // a box. A question is answered false without asking anyone, and the empty waiting text below
    // adds no line, so two lines are expected from three calls.
    NFeMensagens_Definir(NFeMensagens_Log([&](const std::string& tipo, const std::string& texto) {
        linhas.push_back(tipo + ": " + texto);
    }));
    NFeMensagens().Informacao(nullptr, "Essa loja não possui certificado!!", core::cCaixaPadrao);
    EXPECT_FALSE(NFeMensagens().Confirmacao(nullptr, "Quer o cupom impresso?", core::cCaixaPequena));
    NFeMensagens().Aguarde("");
    EXPECT_EQ(linhas, (std::vector<std::string>{"Informação: Essa loja não possui certificado!!",
                                                 "Confirmação: Quer o cupom impresso?"}));
}

// Store 01 with its A1 certificate in LOJA01 (its CNPJ kept formatted), store 02 without one; the station's
// NF-e settings; a tax authority on loopback for every service.
class HostNFe : public ComOsMestres {
protected:
    void SetUp() override
    {
        // The base fixture goes first because it provides the database writer and the temporary
        // folder used from here on.
        ComOsMestres::SetUp();
        // The validity is given in seconds: 90 days times 86400 is 7776000. The tests of the
        // expiry do not rely on that figure, they read the date back through Vencimento.
        certificado = std::make_unique<CertificadoA1Falso>(Temporaria(), cSenha, "12345678000195", 90L * 86400, true);
        // The certificate is stored as a binary literal in the store's own row, which is where the
        // host has to find it. The CNPJ is formatted here and plain digits for store 02, so both
        // spellings pass through the code.
        mestre->Escrever("insert into LOJA01 (CODLOJA, CNPJ, UF, NFECERT_ARQUIVO) values ('01', "
                         "'12.345.678/0001-95', 'SP', x'" + Hex(certificado->Bytes()) + "')");
        mestre->Escrever("insert into LOJA01 (CODLOJA, CNPJ, UF) values ('02', '11222333000181', 'RJ')");
        shell::vCfg_LOJA = "01";
        // These arrays are indexed by the store's number, so store "01" is element 1 and store
        // "02" is element 2. They repeat what the LOJA01 rows say and must agree with them.
        shell::vLoja01_CNPJ[1] = "12.345.678/0001-95";
        shell::vLoja01_CNPJ[2] = "11222333000181";
        shell::vLoja01_UF[1] = "SP";
        shell::vLoja01_UF[2] = "RJ";
        shell::vLojaPar_NFeCert_Senha[1] = cSenha;
        shell::vLojaPar_NFCeIdToken[1] = "000001";
        shell::vLojaPar_NFCeToken[1] = cCsc;
        ServicoNFe_Configurar(autoridade, Temporaria() + "/xml");
        // The unit's global pointer is set to the host the fixture owns.
        // Thread_Nf_ContigenciaEnviar receives no host as an argument, yet a flag set on this one
        // blocks it, so the pointer must refer to the same object.
        host.reset(NovoForm<TFBibliotecaACBrNFe>(nullptr));
        FBibliotecaACBrNFe = host.get();
    }
    void TearDown() override
    {
        // Released in reverse order of creation and ahead of the base fixture, so the components
        // and the host go while the database and the temporary folder they worked with are still
        // there.
        holder.reset();
        host.reset();
        certificado.reset();
        ComOsMestres::TearDown();
    }

    // The certificate's expiry as the component reads it.
    TDateTime Vencimento()
    {
        // A separate component reads the expiry from the same bytes and password, without touching
        // the host. The cases of VencimentoDoCertificado are offsets from this moment, so they sit
        // exactly on its limits.
        TACBrNFe c;
        c.Configuracoes.Certificados.DadosPFX = certificado->Bytes();
        c.Configuracoes.Certificados.Senha = cSenha;
        return c.CertificadoVencimento();
    }

    AutoridadeFiscalFalsa autoridade;
    std::unique_ptr<CertificadoA1Falso> certificado;
    std::unique_ptr<TFBibliotecaACBrNFe> host;
    std::unique_ptr<TAcbr_NFe> holder;
};

// The configuration is filled from three sources: the certificate from the store's row, the
// password from the store's parameters and the remaining values from the station's settings. The
// certificate reaches the component as bytes in memory, which is why the search for .pfx files
// must come back empty.
TEST_F(HostNFe, LerConfiguracaoDaLojaSemArquivoDoCertificado)
{
    TACBrNFe c;
    ASSERT_TRUE(host->LerConfiguracao(c, "01", true, false, true, 3));
    const auto& cfg = c.Configuracoes;
    EXPECT_EQ(cfg.Certificados.DadosPFX, certificado->Bytes());
    EXPECT_EQ(cfg.Certificados.Senha, cSenha);
    // The serial number is a side effect of LerConfiguracao: it lands in a variable outside the
    // component being configured.
    EXPECT_FALSE(vCertNumSerie.empty());
    EXPECT_EQ(cfg.WebServices.UF, "SP");
    EXPECT_EQ(cfg.WebServices.Ambiente, dfe::taHomologacao);  // value 1 is code "2"
    EXPECT_EQ(cfg.Geral.FormaEmissao, dfe::teNormal);
    EXPECT_EQ(cfg.Geral.VersaoDF, "4.00");
    EXPECT_EQ(cfg.WebServices.TimeOut, 15000);
    EXPECT_EQ(cfg.WebServices.AguardarConsultaRet, 2000);
    EXPECT_EQ(cfg.WebServices.Tentativas, 5);
    EXPECT_EQ(cfg.WebServices.IntervaloTentativas, 1500);
    EXPECT_EQ(cfg.WebServices.SSLType, dfe::tlsTLSv1_2);
    // Addresses are looked up by service name, while the QR code's entry carries the document
    // model as a prefix. The services point at the loopback authority and the QR code keeps the
    // public address of the state's test environment.
    EXPECT_EQ(cfg.WebServices.Enderecos.at("NFeAutorizacao4"), autoridade.Url(AutoridadeFiscalFalsa::cAutorizacao));
    EXPECT_EQ(cfg.WebServices.Enderecos.at("65/QRCode"), "https://www.homologacao.nfce.fazenda.sp.gov.br/qrcode");
    // The key container never lies on disk.
    EXPECT_EQ(Pfx(Raiz()), std::vector<std::string>{});
    EXPECT_TRUE(gravador.Caixas().empty());
}

// A store without certificate bytes is reported with one box and the answer false. The same call
// for store 01 answers true, so the difference comes from the store's row and not from the host's
// state.
TEST_F(HostNFe, LojaSemCertificado)
{
    EXPECT_FALSE(host->Loja01_CertificadoConferir(nullptr, "02", true));
    ASSERT_EQ(gravador.Caixas().size(), 1u);
    EXPECT_EQ(gravador.Caixas()[0].texto, "Essa loja não possui certificado!!");
    EXPECT_TRUE(host->Loja01_CertificadoConferir(nullptr, "01", true));
}

TEST_F(HostNFe, VencimentoDoCertificado)
{
    const TDateTime venc = Vencimento();
    ASSERT_GT(venc, 0);
    // The text has the form of a date, a blank and a time; skipping 11 characters leaves the time,
    // which the messages for the day of expiry quote.
    const std::string hora = core::Sql_DataHoraTexto(venc).substr(11);
    // TDateTime counts days, so 1.0 / 86400 is one second. The cases walk over each limit: 21 days
    // ahead is silent, 20 days ahead names the date, one second before names the hour, the exact
    // moment is already expired and one day later names the date again. An expiry that is only
    // near still leaves the configuration valid.
    const struct { TDateTime agora; bool valido; std::string aviso; } casos[] = {
        {venc - 21, true, ""},
        {venc - 20, true, "Certificado vencerá no dia '" + core::Data_Texto(venc) + "',\r\nProvidencie um novo certificado."},
        {venc - 1.0 / 86400, true, "Certificado vencerá hoje as '" + hora + "',\r\nProvidencie um novo certificado."},
        {venc, false, "O certificado venceu hoje as '" + hora + "',\r\n\r\nentre em contato com seu contador para renovar!"},
        {venc + 1, false, "O certificado venceu dia '" + core::Data_Texto(venc) + "',\r\n\r\nentre em contato com seu contador para renovar!"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.aviso);
        if (core::Data_SoData(c.agora) != core::Data_SoData(venc) && c.aviso.find("hoje") != std::string::npos)
            continue;  // an expiry just after midnight has no earlier moment on its day
        // The clock is moved by the difference to the wanted moment, so each case lands on its own
        // absolute time whatever the cases before it did.
        relogio.Avancar(c.agora - relogio.Agora());
        // This counter lives outside the host, so it is cleared along with creating a new host;
        // otherwise a case would begin with what the one before it left behind.
        vCertAvisoContador = 0;
        // While this recorder exists it receives the boxes in place of the fixture's own, so the
        // counts below belong to a single case.
        GravadorMensagens g;
        TFBibliotecaACBrNFe outro(nullptr);
        TACBrNFe comp;
        EXPECT_EQ(outro.LerConfiguracao(comp, "01", true, false, true, 3), c.valido);
        EXPECT_EQ(outro.vCertVencido, !c.valido);
        ASSERT_EQ(g.Caixas().size(), c.aviso.empty() ? 0u : 1u);
        if (!c.aviso.empty()) {
            EXPECT_EQ(g.Caixas()[0].texto, c.aviso);
        }
        // Warned once per instance.
        EXPECT_EQ(outro.LerConfiguracao(comp, "01", true, false, true, 3), c.valido);
        // The second reading on the same instance separates the two kinds of message. The notice
        // of a coming expiry stays at one box, while the message of an expired certificate appears
        // again and makes two.
        EXPECT_EQ(g.Caixas().size(), c.aviso.empty() ? 0u : c.valido ? 1u : 2u);
    }
}

// The comparison uses the first eight digits, the company's root, after dropping punctuation and
// blanks. 12.345.678/0001-95 and 12345678000276 share 12345678 and pass although their branches
// differ, while 11222333 against 12345678 fails. The box quotes the certificate's number in
// formatted form, even though it was given as bare digits with blanks around it.
TEST_F(HostNFe, CnpjDoCertificadoPelaRaiz)
{
    EXPECT_TRUE(host->ValidaCnpj(nullptr, "12.345.678/0001-95", "12345678000276", false));
    EXPECT_FALSE(host->ValidaCnpj(nullptr, "11222333000181", " 12345678000195 ", false));
    ASSERT_EQ(gravador.Caixas().size(), 1u);  // shown whatever the flag says
    EXPECT_EQ(gravador.Caixas()[0].texto,
              "O \"CNPJ: 12.345.678/0001-95\" do certificado não confere com o da loja, \r\nverifique os dados!");
}

TEST_F(HostNFe, NF_IniPreparaANFCe)
{
    holder = std::make_unique<TAcbr_NFe>(nullptr);
    // Values left over from an earlier document. NF_Ini has to clear the number and the XML, or
    // they would be taken for data of the next one.
    host->vNumNota = "123";
    host->vXml = "<NFe/>";
    host->vXmlCStat = 539;
    ASSERT_TRUE(host->NF_Ini(nullptr, holder->fACBrNFe, holder->fDANFe, holder->fPrinter, holder->fDanfeNFCe,
                             holder->fDanfeNFCeForte, "01", docNFCe, true, true));
    // For an NFC-e the model, the CSC and its identifier are set on the component and the reports
    // are wired together: the component points at its DANFE, and the receipt report points at the
    // component and the printer.
    const auto& g = holder->fACBrNFe->Configuracoes.Geral;
    EXPECT_EQ(g.ModeloDF, dfe::moNFCe);
    EXPECT_EQ(g.IdCSC, "000001");
    EXPECT_EQ(g.CSC, cCsc);
    EXPECT_EQ(g.VersaoQRCode, "2.00");
    EXPECT_EQ(holder->fACBrNFe->DANFE, holder->fDANFe);
    EXPECT_EQ(holder->fDANFe->TipoDANFE, dfe::tiNFCe);
    EXPECT_EQ(holder->fDanfeNFCe->ACBrNFe, holder->fACBrNFe);
    EXPECT_EQ(holder->fDanfeNFCe->PosPrinter, holder->fPrinter);
    EXPECT_FALSE(holder->fDanfeNFCe->MostraPreview);
    EXPECT_EQ(host->vNumNota, "");
    EXPECT_EQ(host->vXml, "");

    // The configuration's result: a store without certificate prepares nothing usable.
    EXPECT_FALSE(host->NF_Ini(nullptr, holder->fACBrNFe, holder->fDANFe, holder->fPrinter, holder->fDanfeNFCe,
                              holder->fDanfeNFCeForte, "02", docNFe, true, false));
    // The model has already switched to NF-e although the call answered false. The component has
    // therefore been touched by a failed preparation, and the caller must go by the result and not
    // by the component's state.
    EXPECT_EQ(holder->fACBrNFe->Configuracoes.Geral.ModeloDF, dfe::moNFe);
}

// With docLimpar the call empties the documents and the host's key and leaves the configuration
// alone. It is asked for store 02, which has no certificate, and still answers true; the model set
// beforehand also stays, so no configuration was read.
TEST_F(HostNFe, NF_IniLimparSoLimpa)
{
    holder = std::make_unique<TAcbr_NFe>(nullptr);
    holder->fACBrNFe->NotasFiscais.Add();
    holder->fACBrNFe->Configuracoes.Geral.ModeloDF = dfe::moNFCe;
    host->vChaveNFe = "35261212345678000195650020000008151000000000";
    EXPECT_TRUE(host->NF_Ini(nullptr, holder->fACBrNFe, holder->fDANFe, holder->fPrinter, holder->fDanfeNFCe,
                             holder->fDanfeNFCeForte, "02", docLimpar, false, false));
    EXPECT_EQ(holder->fACBrNFe->NotasFiscais.Count(), 0);
    EXPECT_EQ(holder->fACBrNFe->Configuracoes.Geral.ModeloDF, dfe::moNFCe);
    EXPECT_EQ(host->vChaveNFe, "");
}

// The report that replaces the receipt depends on the document and on the printer setting. An
// NFC-e goes to the A4 report with setting 0 and to the roll report with setting 2, while an NF-e
// gets its own DANFE under that same setting 2.
TEST_F(HostNFe, DanfeDaNFCeSemImpressoraDeCupom)
{
    TAcbr_NFe h(nullptr);
    shell::vCfg_NFePrint_Drive = 0;
    h.DanfeToA4(docNFCe);
    EXPECT_EQ(h.fACBrNFe->DANFE, h.fDanfeNFCeA4);
    shell::vCfg_NFePrint_Drive = 2;
    h.DanfeToA4(docNFCe);
    EXPECT_EQ(h.fACBrNFe->DANFE, h.fDanfeNFCeForte);
    h.DanfeToA4(docNFe);
    EXPECT_EQ(h.fACBrNFe->DANFE, h.fDANFe);
}

// An NFC-e of the saved order 0000000123 of store 01, sent as the closing screens send it: prepared, built,
// signed and stored, then sent; the printing seam records what was printed.
class EnvioNFCe : public HostNFe {
protected:
    void SetUp() override
    {
        HostNFe::SetUp();
        // The stored document is joined to this row by PEDIDO, and the host writes the key, the
        // model and the tax totals back to it. Preparar's check through the join would find
        // nothing without it.
        mestre->Escrever("insert into PEDI01 (PEDIDO, TIPO, LOJA) values ('0000000123', 'V', '01')");
        // The DANFCe reaches the receipt printer: the store and whether it carries the authorisation protocol.
        vNFeImpressoraCupom.Imprimir = [this](TForm*, const std::string& loja, const std::vector<std::string>& linhas) {
            // The job is reduced to the store and one fact: whether some line carries the protocol
            // number that the authority's answer brought. An authorised receipt of store 01 is
            // recorded as "01|autorizada".
            bool protocolo = false;
            for (const std::string& l : linhas)
                protocolo = protocolo || l.find("Protocolo de autorização: 135260000000042") != std::string::npos;
            impressos.push_back(loja + "|" + (protocolo ? "autorizada" : "sem protocolo"));
        };
        auto& con = shell::DMMaster->IBServer;
        // The query is bound to this transaction when it is created, so both are made here and
        // handed to the host together.
        core::Sql_TransacaoCriar(con, transacao);
        core::Sql_QueryCriar(con, query, transacao.get());
        holder = std::make_unique<TAcbr_NFe>(nullptr);
    }
    void TearDown() override
    {
        // The query goes before the transaction it is bound to, and both go before the base
        // fixture takes the database down.
        query.reset();
        transacao.reset();
        HostNFe::TearDown();
    }

    // Prepared, built and stored signed; the order's fiscal state committed before the send.
    void Preparar(dfe::TpcnTipoEmissao tpEmis = dfe::teNormal, const std::function<void(dfe::TNFe&)>& ajustar = {})
    {
        // A failed ASSERT in a helper ends the helper and not the test that called it, so a test
        // may run on after a failed preparation and report further failures. The first one
        // reported is the one to read.
        ASSERT_TRUE(host->NF_Ini(nullptr, holder->fACBrNFe, holder->fDANFe, holder->fPrinter, holder->fDanfeNFCe,
                                 holder->fDanfeNFCeForte, "01", docNFCe, true, true));
        dfe::TNFe n = NotaDeTeste_NFCe(3);
        // One item with its own ICMS: the document's totals come from it.
        dfe::TICMS& icms = n.det[0].imposto.ICMS;
        icms.CSOSN = dfe::csosn900;
        icms.vBC = Currency::DeDouble(12.5);
        icms.pICMS = 18;
        icms.vICMS = Currency::DeDouble(2.25);
        // A document issued in any form but the normal one must state when the contingency began
        // and why, so both fields are filled. The start is set to the emission itself, which keeps
        // it from being later than the document.
        n.ide.tpEmis = tpEmis;
        if (tpEmis != dfe::teNormal) {
            n.ide.dhCont = n.ide.dhEmi;
            n.ide.xJust = "Sem acesso a internet no caixa";
        }
        // The default adjustment is an empty function, and calling an empty std::function throws,
        // so it is tested first. It runs after the fields above are set and may overwrite them,
        // and before the document is signed.
        if (ajustar)
            ajustar(n);
        holder->fACBrNFe->NotasFiscais.Add().NFe = n;
        // This step signs the document, stores it in NOTA01 and leaves its key in the host, which
        // is why the tests read vChaveNFe after Preparar. It comes before any sending, so an
        // interrupted send still leaves a document that can be resent.
        ASSERT_TRUE(host->Xml_DbPedidoAtualizar(*holder->fACBrNFe, *query, *transacao, "0000000123", "5405", 1, tpXml,
                                                false));
        // Expected are a signed XML, no recipient's XML yet and the model 65 on the order. The
        // select has no condition, so a test that prepares more than once empties NOTA01 in
        // between.
        ASSERT_EQ(Ler("select iif(n.XML is null, 0, 1), iif(n.XMLDEST is null, 0, 1), p.PEDIDOIMP from NOTA01 n "
                      "join PEDI01 p on p.PEDIDO = n.PEDIDO"),
                  "1|0|65");
    }
    bool Enviar(bool sincrono = true)
    {
        const bool r = host->Enviar(nullptr, *holder->fACBrNFe, holder->fDANFe, holder->fPrinter, holder->fDanfeNFCe,
                                    holder->fDanfeNFCeForte, *query, *transacao, "0000000123", "01", 1, "1", true,
                                    sincrono, false, true, NFePrintSimplificado);
        // The host may return with the transaction still open. It is committed here because the
        // checks read the database outside this transaction and would not see its uncommitted
        // rows.
        if (transacao->Active())
            transacao->Commit();
        return r;
    }
    std::string Ler(const std::string& sql) { return mestre->Ler(sql); }
    std::vector<std::string> Status()
    {
        // Sorted by status code, so the expected lists follow the codes and not the order in which
        // the rows were written.
        return Banco_Linhas(mestre->Arquivo(), "select IDSTATUS, MODELO, NUMERO, CODUSR from NOTA01_STATUS order by IDSTATUS");
    }

    std::unique_ptr<TIBCTransaction> transacao;
    std::unique_ptr<TIBCQuery> query;
    std::vector<std::string> impressos;
};

TEST_F(EnvioNFCe, AutorizadaGuardaOXmlDoDestinatarioEOsTotaisDoPedido)
{
    autoridade.ResponderAutorizacao(100);
    Preparar();
    // Taken before the send so that the stored column can be compared with exactly the document
    // that was signed.
    const std::string assinado = holder->fACBrNFe->NotasFiscais[0].XMLAssinado;
    const std::string chave = host->vChaveNFe;
    ASSERT_EQ(chave.size(), 44u);
    EXPECT_TRUE(Enviar());
    // The order's totals come from the item set in Preparar: 18 percent of 12.50 is 2.25, read
    // back with four decimals as 2.2500. The number 815 is stored padded to six digits, and the
    // hour is that of the emission.
    EXPECT_EQ(Ler("select NUMERO, MODELO, CHAVE, HORA, XMLSTATUS, CFOP, cast(ICMS as varchar(20)), "
                  "cast(BASEICMS as varchar(20)) from NOTA01"),
              "000815|65|" + chave + "|10:01:02|100 - Autorizado o uso da NF-e|5405|2.2500|12.5000");
    EXPECT_EQ(Ler("select PEDIDOIMP, NFE_CHAVE, cast(VL_ICMS as varchar(20)) from PEDI01"), "65|" + chave + "|2.2500");
    // The signed bytes as they went, and the recipient's document with its protocol.
    EXPECT_EQ(Ler("select XML from NOTA01"), assinado);
    const std::string dest = Ler("select XMLDEST from NOTA01");
    EXPECT_NE(dest.find("<nfeProc"), std::string::npos);
    EXPECT_NE(dest.find("<cStat>100</cStat>"), std::string::npos);
    std::string motivo;
    // Both the stored document and the one wrapped together with its protocol must verify. The
    // signature covers the document's content, so rewriting it while building the recipient's
    // version would break the second check.
    EXPECT_TRUE(dfe::Assinatura_Verificar(Ler("select XML from NOTA01"), motivo)) << motivo;
    EXPECT_TRUE(dfe::Assinatura_Verificar(dest, motivo)) << motivo;
    // The authorisation is in the document's history as every other state (user 5 sent it).
    EXPECT_EQ(Status(), std::vector<std::string>{"100|65|000815|5"});
    EXPECT_EQ(impressos, std::vector<std::string>{"01|autorizada"});
    // All recorded requests are searched, not just the last one, because a send may involve more
    // than one service.
    for (const auto& p : autoridade.Pedidos()) {
        EXPECT_EQ(p.corpo.find(cCsc), std::string::npos);
        EXPECT_EQ(p.corpo.find(cSenha), std::string::npos);
    }
    EXPECT_EQ(Pfx(Raiz()), std::vector<std::string>{});
}

// The service without a form: the screen it is handed is disabled for the send and enabled again, and the print
// question is that screen's.
TEST_F(EnvioNFCe, ServicoSemFormularioUsaATelaRecebida)
{
    // A screen that writes down what it is asked to do, in order, and answers no to questions.
    // Since it returns no owner form, the service has to work through this interface alone.
    struct TelaGravada : TNFeTela {
        std::vector<std::string> feito;
        void Habilitar(bool h) override { feito.push_back(h ? "habilitada" : "desabilitada"); }
        void Informacao(const std::string& t, core::TCaixa) override { feito.push_back("informacao: " + t); }
        void Erro(const std::string& t, core::TCaixa) override { feito.push_back("erro: " + t); }
        bool Confirmacao(const std::string& t, core::TCaixa) override
        {
            feito.push_back("pergunta: " + t);
            return false;
        }
        bool EmailPedir(std::string&) override { return false; }
        TForm* Dono() const override { return nullptr; }
    } tela;
    autoridade.ResponderAutorizacao(100);
    Preparar();
    // The host is used through its service type, so these calls reach it with a TNFeTela and not
    // with a form.
    TNFeServico& servico = *host;
    EXPECT_TRUE(servico.Enviar(&tela, *holder->fACBrNFe, holder->fDANFe, holder->fPrinter, holder->fDanfeNFCe,
                               holder->fDanfeNFCeForte, *query, *transacao, "0000000123", "01", 1, "1", true, true,
                               false, false, NFePrintSimplificado));
    if (transacao->Active())
        transacao->Commit();
    // The screen must be given back after the send. A successful send adds no message between the
    // two steps, so the list holds just these two entries.
    EXPECT_EQ(tela.feito, (std::vector<std::string>{"desabilitada", "habilitada"}));
    EXPECT_EQ(Ler("select XMLSTATUS from NOTA01"), "100 - Autorizado o uso da NF-e");

    // The setting belongs to the shell and outlives the test, so it is saved here and put back
    // right after the call that needs it.
    const bool confirmar = shell::vPar_FrenteDeCaixa_ConfirmarImpressaoNFCe;
    shell::vPar_FrenteDeCaixa_ConfirmarImpressaoNFCe = true;
    tela.feito.clear();
    EXPECT_FALSE(servico.Enviar_ImprimirNFCe(&tela));
    shell::vPar_FrenteDeCaixa_ConfirmarImpressaoNFCe = confirmar;
    EXPECT_EQ(tela.feito, std::vector<std::string>{"pergunta: Quer o cupom impresso?"});
}

TEST_F(EnvioNFCe, CadaTipoDeXmlSoTocaASuaColuna)
{
    Preparar();
    // Recognisable values are put into the three columns, so that a column the call left alone can
    // be told from one it wrote.
    mestre->Escrever("update NOTA01 set XML = 'antes', XMLDEST = 'antes-dest', XMLSTATUS = 'antes'");
    auto& c = *holder->fACBrNFe;
    // The cases run on the same row and build on each other. The preview leaves everything as it
    // was, the recipient's type clears the status but leaves its own column alone, and the signed
    // type then replaces XML while XMLDEST still holds its marker.
    const struct { TNFeTipoXml tipo; bool previa; const char* linha; } casos[] = {
        {tpXml, true, "antes|antes-dest|antes"},            // a preview writes nothing
        {tpXmlDest, false, "antes|antes-dest|<null>"},      // no protocol yet: nothing for XmlDest
        {tpXml, false, "assinado|antes-dest|<null>"},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.linha);
        // The caller's transaction already running: joined, and the work is saved with it before any send.
        ASSERT_TRUE(core::Sql_TransacaoIniciar(*transacao));
        ASSERT_TRUE(host->Xml_DbPedidoAtualizar(c, *query, *transacao, "0000000123", "", 1, k.tipo, k.previa));
        EXPECT_TRUE(transacao->Active());  // committed with retention
        auto linha = Banco_Linhas(mestre->Arquivo(), "select XML, XMLDEST, XMLSTATUS from NOTA01");
        ASSERT_EQ(linha.size(), 1u);
        // The signed XML is long and differs with the document, so it is replaced by a short word
        // before comparing. The whole row can then be written as one readable text.
        EXPECT_EQ(core::SubstituiTexto(linha[0], c.NotasFiscais[0].XMLAssinado, "assinado"), k.linha);
        if (transacao->Active())
            transacao->Commit();
    }
    EXPECT_EQ(Ler("select CFOP from NOTA01"), "5405");  // kept when none is given
}

// The lot is sent without asking for an immediate answer. It still has to finish within the same
// call, with the same status and recipient's XML as a synchronous send.
TEST_F(EnvioNFCe, LoteAssincronoComRecibo)
{
    autoridade.ResponderAutorizacao(100, 1);
    Preparar();
    EXPECT_TRUE(Enviar(false));
    EXPECT_EQ(Ler("select XMLSTATUS, iif(XMLDEST is null, 0, 1) from NOTA01"), "100 - Autorizado o uso da NF-e|1");
}

TEST_F(EnvioNFCe, RejeicoesDoLote)
{
    // After a rejection the query decides. For 539 it answers 217, not found, so the rejection
    // stands and the call answers false. For 204, a duplicate, it answers 100, so the document
    // turns out to be authorised and is printed, and both codes remain in the history. The
    // expected status of 539 is cut at 120 characters, code included.
    const struct { int cStat; int consulta; bool enviada; std::string status; std::vector<std::string> linhas; } casos[] = {
        // Rejected: no recipient's XML, the answer in both status places, nothing printed.
        {539, 217, false, ("539 - " + AutoridadeFiscalFalsa::Motivo(539)).substr(0, 120), {"539|65|000815|5"}},
        // Sent before, its answer lost: the query finds it authorised.
        {204, 100, true, "100 - Autorizado o uso da NF-e", {"100|65|000815|5", "204|65|000815|5"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.cStat);
        // The document and its history are emptied so that the selects without a condition see one
        // case at a time. The order itself stays and takes the next document.
        mestre->Escrever("delete from NOTA01");
        mestre->Escrever("delete from NOTA01_STATUS");
        impressos.clear();
        autoridade.ResponderAutorizacao(c.cStat);
        autoridade.ResponderConsulta(c.consulta);
        Preparar();
        EXPECT_EQ(Enviar(), c.enviada);
        EXPECT_EQ(Ler("select XMLSTATUS, iif(XMLDEST is null, 0, 1) from NOTA01"), c.status + "|" + (c.enviada ? "1" : "0"));
        EXPECT_EQ(Status(), c.linhas);
        EXPECT_EQ(impressos.size(), c.enviada ? 1u : 0u);
    }
    // The history keeps the code in its own column and the bare reason in DESCRICAO, whereas
    // XMLSTATUS joins the two as code, dash and reason.
    EXPECT_EQ(Ler("select DESCRICAO from NOTA01_STATUS where IDSTATUS = 204"), AutoridadeFiscalFalsa::Motivo(204));
}

// The connection fails during the send, but the query finds the document authorised late with 150.
// That counts as success just like 100: the recipient's XML is stored, the receipt is printed and
// the call answers true.
TEST_F(EnvioNFCe, ConexaoCaiuEAConsultaAchaAutorizadaForaDePrazo)
{
    autoridade.Derrubar(AutoridadeFiscalFalsa::cAutorizacao);
    autoridade.ResponderConsulta(150);
    Preparar();
    EXPECT_TRUE(Enviar());
    EXPECT_EQ(Ler("select XMLSTATUS, iif(XMLDEST is null, 0, 1) from NOTA01"),
              "150 - Autorizado o uso da NF-e, autorizacao fora de prazo|1");
    // The exception's text first, then the late authorisation, which is no 100.
    const auto linhas = Banco_Linhas(mestre->Arquivo(), "select IDSTATUS, DESCRICAO from NOTA01_STATUS order by IDSTATUS");
    ASSERT_EQ(linhas.size(), 2u);
    // A position of 0 from rfind with start 0 means the text begins with that prefix. The code -1
    // marks a failure that is no answer of the authority, and a length above 3 shows that a
    // description follows it.
    EXPECT_EQ(linhas[0].rfind("-1|", 0), 0u) << linhas[0];
    EXPECT_GT(linhas[0].size(), 3u);
    EXPECT_EQ(linhas[1], "150|" + AutoridadeFiscalFalsa::Motivo(150));
    EXPECT_EQ(impressos, std::vector<std::string>{"01|autorizada"});
}

// The query after a failed send waits a moment for a lot the authority may have got; a document the schema refused
// here never left the station and is asked for at once.
TEST_F(EnvioNFCe, RecusadaPeloEsquemaConsultaSemEsperar)
{
    // Without its NCM the document fails the schema on the station: no authorisation request and
    // no wait. When the connection drops, one request has gone out and the query is preceded by a
    // wait of 1000 milliseconds.
    const struct {
        const char* caso;
        bool semNcm;
        long long espera;
        size_t autorizacoes;
    } casos[] = {
        {"recusada pelo esquema", true, 0, 0},
        {"conexão caiu no envio", false, 1000, 1},
    };
    // A service that is down still records the request it received, which is how the second case
    // can count one authorisation attempt.
    autoridade.Derrubar(AutoridadeFiscalFalsa::cAutorizacao);
    autoridade.ResponderConsulta(217);
    // Counts the requests to one service from a given position on. The authority keeps the
    // requests of earlier cases as well, so each case passes the length of the list at its start.
    const auto pedidos = [&](const char* caminho, size_t desde) {
        const auto todos = autoridade.Pedidos();
        return size_t(std::count_if(todos.begin() + long(desde), todos.end(),
                                    [&](const AutoridadeFiscalFalsa::Pedido& p) { return p.caminho == caminho; }));
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        mestre->Escrever("delete from NOTA01");
        mestre->Escrever("delete from NOTA01_STATUS");
        Preparar(dfe::teNormal, [&](dfe::TNFe& n) {
            if (c.semNcm)
                n.det[0].prod.NCM.clear();
        });
        impressos.clear();
        // What the road slept before its first query reached the authority.
        const size_t desde = autoridade.Pedidos().size();
        const long long inicio = relogio.Dormido();
        long long antesDaConsulta = 0;
        // Called on each sleep. As long as no query has arrived it overwrites the total slept
        // since the start, so the value left at the end is the waiting that came before the first
        // query; sleeps after it are ignored.
        relogio.AoDormir = [&](int) {
            if (pedidos(AutoridadeFiscalFalsa::cConsulta, desde) == 0)
                antesDaConsulta = relogio.Dormido() - inicio;
        };
        EXPECT_FALSE(Enviar());
        // The callback refers to variables of this pass of the loop, so it is removed before they
        // go out of scope.
        relogio.AoDormir = nullptr;
        EXPECT_EQ(antesDaConsulta, c.espera);
        EXPECT_GE(pedidos(AutoridadeFiscalFalsa::cConsulta, desde), 1u);
        EXPECT_EQ(pedidos(AutoridadeFiscalFalsa::cAutorizacao, desde), c.autorizacoes);
        // Unknown to the authority (217): not issued, so the host prints nothing; the road decides.
        EXPECT_TRUE(impressos.empty());
        // The send's failure is on record either way.
        const auto status = Status();
        ASSERT_FALSE(status.empty());
        EXPECT_EQ(status[0].rfind("-1|", 0), 0u) << status[0];
    }
}

// An authority that answers not found and one that does not answer lead to different results. With
// 217 the send is reported as failed, but here, with both services down, the call answers true,
// and the signed XML without a recipient's version is what marks the order as pending.
TEST_F(EnvioNFCe, SemAutoridadeOPedidoFicaPendente)
{
    autoridade.Derrubar(AutoridadeFiscalFalsa::cAutorizacao);
    autoridade.Derrubar(AutoridadeFiscalFalsa::cConsulta);
    Preparar();
    // The query that cannot reach the authority counts as resolved; the resend takes the document up.
    EXPECT_TRUE(Enviar());
    EXPECT_EQ(Ler("select iif(XML is null, 0, 1), iif(XMLDEST is null, 0, 1) from NOTA01"), "1|0");
    EXPECT_EQ(Banco_Linhas(mestre->Arquivo(), "select IDSTATUS from NOTA01_STATUS"), std::vector<std::string>{"-1"});
}

TEST_F(EnvioNFCe, SemAutoridadeANFCeSaiOffLineAteOStatusResponder)
{
    autoridade.Derrubar(AutoridadeFiscalFalsa::cAutorizacao);
    autoridade.Derrubar(AutoridadeFiscalFalsa::cConsulta);
    std::vector<std::string> danfces;
    // Replaces the printer capture of the fixture, because this test needs the full text of the
    // receipt. The list impressos therefore stays empty here.
    vNFeImpressoraCupom.Imprimir = [&](TForm*, const std::string&, const std::vector<std::string>& linhas) {
        std::string t;
        for (const std::string& l : linhas)
            t += l + "\n";
        danfces.push_back(t);
    };
    Preparar();
    const std::string normal = Ler("select CHAVE from NOTA01");
    // The send fails two seconds after the emission.
    relogio.Avancar(EncodeDate(2026, 12, 17) + EncodeTime(10, 1, 4) - relogio.Agora());
    EXPECT_TRUE(Enviar());
    // The same number under the key of an off-line document, signed again and stored for the resend.
    const std::string chave = Ler("select CHAVE from NOTA01");
    ASSERT_EQ(chave.size(), 44u);
    // The key is laid out by position: state 2, year and month 4, CNPJ 14, model 2, series 3,
    // number 9, then one digit for the form of emission. The number therefore starts at 25 and the
    // form of emission is at 34. That digit becomes 9 for an off-line document while the nine
    // digits of the number must not change.
    EXPECT_EQ(chave[34], '9');
    EXPECT_EQ(chave.substr(25, 9), normal.substr(25, 9));
    EXPECT_EQ(Ler("select NFE_CHAVE from PEDI01"), chave);
    // The off-line version replaces the stored document. A second row would leave two documents
    // under one number for the resend.
    EXPECT_EQ(Ler("select count(*) from NOTA01"), "1");
    EXPECT_EQ(Ler("select iif(XMLDEST is null, 0, 1) from NOTA01"), "0");
    const std::string xml = Ler("select XML from NOTA01");
    EXPECT_NE(xml.find("<tpEmis>9</tpEmis>"), std::string::npos);
    EXPECT_NE(xml.find("<xJust>Justificativa Contingencia</xJust>"), std::string::npos);
    // The contingency began no later than the document issued in it.
    EXPECT_EQ(AutoridadeFiscalFalsa::Campo(xml, "dhCont"), "2026-12-17T10:01:02-03:00");
    EXPECT_EQ(AutoridadeFiscalFalsa::Campo(xml, "dhEmi"), "2026-12-17T10:01:02-03:00");
    EXPECT_NE(xml.find("<Signature"), std::string::npos);
    EXPECT_EQ(Banco_Linhas(mestre->Arquivo(), "select IDSTATUS from NOTA01_STATUS"), std::vector<std::string>{"-1"});
    ASSERT_EQ(danfces.size(), 1u);
    EXPECT_NE(danfces[0].find("EMITIDA EM CONTINGÊNCIA"), std::string::npos);
    // The station itself has switched to contingency, not just this document. The setting is
    // global, so the preparation of the next document sees it.
    EXPECT_EQ(shell::vCfg_NFeGeral_FormaEmis, 1);
    // Still out of reach: the next NFC-e is off line too; once the status answers, normal again.
    autoridade.Derrubar(AutoridadeFiscalFalsa::cStatus);
    TAcbr_NFe outro(nullptr);
    // The preparation runs with a second set of components while the status service is down, so
    // the station stays in contingency. The same call after a status of 107 brings it back to
    // normal.
    host->NF_Ini(nullptr, outro.fACBrNFe, outro.fDANFe, outro.fPrinter, outro.fDanfeNFCe, outro.fDanfeNFCeForte, "01",
                 docNFCe, true, true);
    EXPECT_EQ(shell::vCfg_NFeGeral_FormaEmis, 1);
    autoridade.ResponderStatus(107);
    host->NF_Ini(nullptr, outro.fACBrNFe, outro.fDANFe, outro.fPrinter, outro.fDanfeNFCe, outro.fDanfeNFCeForte, "01",
                 docNFCe, true, true);
    EXPECT_EQ(shell::vCfg_NFeGeral_FormaEmis, 0);
}

TEST_F(EnvioNFCe, ConsultaContaAutorizadosSoOsCodigosFinais)
{
    autoridade.ResponderAutorizacao(100);
    Preparar();
    ASSERT_TRUE(Enviar());
    const std::string assinado = Ler("select XML from NOTA01");
    const std::string autorizado = Ler("select XMLDEST from NOTA01");
    // The query's result says whether the document is settled, which includes a cancelled one:
    // 101, 100 and 150 count, 217 and 999 do not. The codes that do not count leave the stored
    // status untouched, shown by the marker "anterior".
    const struct { int cStat; bool autorizado; const char* status; } casos[] = {
        // Cancelled: the status of the query; the authorised XML stays as it is.
        {101, true, "101 - Cancelamento de NF-e homologado"},
        {100, true, "100 - Autorizado o uso da NF-e"},
        {150, true, "150 - Autorizado o uso da NF-e, autorizacao fora de prazo"},
        {217, false, "anterior"},
        {999, false, "anterior"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.cStat);
        // The cancelled case comes first and keeps the recipient's XML of the real send, to show
        // that it is not replaced. The cases after it start with that column empty, so that its
        // rebuilding from the query's answer can be seen.
        if (c.cStat != 101)
            mestre->Escrever("update NOTA01 set XMLDEST = null, XMLSTATUS = 'anterior'");
        autoridade.ResponderConsulta(c.cStat);
        TACBrNFe comp;
        ASSERT_TRUE(host->LerConfiguracao(comp, "01", false, false, true, 3));
        EXPECT_EQ(host->NF_CancelaResolver(nullptr, comp, *query, "0000000123", "000815", "", assinado, false, false),
                  c.autorizado);
        EXPECT_EQ(host->vNF_Consulta_Autorizado, c.autorizado);
        if (transacao->Active())
            transacao->Commit();
        EXPECT_EQ(Ler("select XMLSTATUS from NOTA01"), c.status);
        const std::string dest = Ler("select coalesce(XMLDEST, '') from NOTA01");
        if (c.cStat == 101)
            EXPECT_EQ(dest, autorizado);
        else if (c.autorizado)
            EXPECT_NE(dest.find("<cStat>" + std::to_string(c.cStat) + "</cStat>"), std::string::npos);
        else
            EXPECT_EQ(dest, "");
    }
}

// The status service moves the station between the two states. A failure sets the form of emission
// to 1, which the next LerConfiguracao passes on to the component as contingency, and a status of
// 107 sets it back to 0.
TEST_F(EnvioNFCe, StatusDoServicoVoltaDaContingencia)
{
    autoridade.Derrubar(AutoridadeFiscalFalsa::cStatus);
    EXPECT_FALSE(host->StatusServico("01", true));
    EXPECT_EQ(shell::vCfg_NFeGeral_FormaEmis, 1);
    EXPECT_EQ(gravador.Caixas().size(), 1u);
    TACBrNFe c;
    ASSERT_TRUE(host->LerConfiguracao(c, "01", false, false, true, 3));
    EXPECT_EQ(c.Configuracoes.Geral.FormaEmissao, dfe::teContingencia);
    autoridade.ResponderStatus(107);
    EXPECT_TRUE(host->StatusServico("01", true));
    EXPECT_EQ(shell::vCfg_NFeGeral_FormaEmis, 0);
}


// ---------------------------------------------------------------- contingency

TEST(NF_CfopContingencia, AreaDepoisCodigoDoImposto)
{
    // The area is looked at first: 999, 998, 997 and 996 give their own codes, so 999 with tax
    // code 060 is still 5202 within SP. For other areas the tax code decides: 0500 gives 5405
    // within the state and 6404 outside, 060 gives 5405 and 6102, and the others shown give 5102
    // and 6102. The first digit changes from 5 to 6 when the destination differs from SP.
    const struct { const char *area, *cst, *destino, *cfop; } casos[] = {
        {"999", "060", "SP", "5202"}, {"999", "060", "RJ", "6202"}, {"998", "0102", "SP", "5910"},
        {"997", "", "RJ", "6915"},    {"996", "", "SP", "5917"},    {"001", "0500", "SP", "5405"},
        {"001", "0500", "RJ", "6404"}, {"001", "0101", "SP", "5102"}, {"001", "0102", "RJ", "6102"},
        {"001", "060", "SP", "5405"}, {"001", "060", "RJ", "6102"}, {"001", "000", "SP", "5102"},
        {"", "", "RJ", "6102"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.area) + "/" + c.cst + "/" + c.destino);
        EXPECT_EQ(NF_CfopContingencia(c.area, c.cst, "SP", c.destino), c.cfop);
    }
}

// The NFC-e of order 0000000123 stored signed and never authorised, on the business date of its emission, with
// the store's other documents as rows of their own.
class Contingencia : public EnvioNFCe {
protected:
    void SetUp() override
    {
        EnvioNFCe::SetUp();
        // The business date is set to the day of the test document's emission, because the window
        // of pending documents is counted back from it.
        estado::sessao.vDataHoje = EncodeDate(2026, 12, 17);
        // Ten minutes after the emission.
        relogio.Avancar(EncodeDate(2026, 12, 17) + EncodeTime(10, 11, 2) - relogio.Agora());
    }
    // A row of order and document with the fields of a case; the XML is a token.
    void Linha(const std::string& pedido, const std::string& modelo, TDateTime data, const std::string& loja = "01",
               const std::string& caixa = "", const std::string& status = "", bool cancelada = false,
               bool autorizada = false)
    {
        // The order keeps the cash desk in DESC2. An empty argument becomes SQL null, which is
        // different from an empty text for conditions that test for null.
        mestre->Escrever("insert into PEDI01 (PEDIDO, TIPO, LOJA, PEDIDOIMP, DESC2) values ('" + pedido + "', 'V', '" +
                         loja + "', '" + modelo + "', " + (caixa.empty() ? "null" : "'" + caixa + "'") + ")");
        // The document's number is the order's without its first four characters: order 0000000201
        // gets number 000201. Only the date part, ten characters, is stored.
        mestre->Escrever("insert into NOTA01 (PEDIDO, NUMERO, MODELO, DATA, XML, XMLDEST, XMLSTATUS, MOTIVO) values ('" +
                         pedido + "', '" + pedido.substr(4) + "', '" + modelo + "', '" +
                         core::Sql_DataHoraTexto(data).substr(0, 10) + "', '<NFe/>', " +
                         (autorizada ? "'<nfeProc/>'" : "null") + ", " +
                         (status.empty() ? "null" : "'" + status + "'") + ", " + (cancelada ? "'CANCELADA'" : "null") +
                         ")");
    }
    std::vector<std::string> Pendentes(int caixa = -1)
    {
        // The host opens the query it is given and reports whether there is something in it. The
        // caller then walks through the rows. The default of -1 asks for the documents of all cash
        // desks.
        TIBCQuery q(shell::DMMaster->IBServer);
        std::vector<std::string> r;
        if (!host->NF_ContigenciaExiste(q, true, caixa))
            return r;
        for (; !q.Eof(); q.Next())
            r.push_back(q.FieldByName("pedido").AsString());
        return r;
    }
    bool Reenviar()
    {
        return host->NF_ContigenciaEnviar(nullptr, holder->fACBrNFe, holder->fDANFe, holder->fPrinter,
                                          holder->fDanfeNFCe, holder->fDanfeNFCeForte, shell::DMMaster->IBServer, "01",
                                          false, true);
    }
    std::vector<std::string> Caminhos()
    {
        // The services in the order they were called, so a test can check that the query came
        // before the send and not just that both took place.
        std::vector<std::string> r;
        for (const auto& p : autoridade.Pedidos())
            r.push_back(p.caminho);
        return r;
    }
    std::string Esquemas() { return Temporaria(); }
};

TEST_F(Contingencia, PendentesDaLojaPorJanelaSituacaoEModelo)
{
    // The window includes its last day: a document 15 days old is still pending and one 16 days
    // old is not.
    const TDateTime hoje = estado::sessao.vDataHoje;
    Linha("0000000201", "65", hoje - 15);
    Linha("0000000202", "65", hoje - 16);                        // out of the window
    Linha("0000000203", "55", hoje, "01", "", "302 - Uso Denegado");  // denied: never resent
    Linha("0000000204", "65", hoje, "01", "", "", true);         // cancelled
    Linha("0000000205", "65", hoje, "01", "", "", false, true);  // authorised
    Linha("0000000206", "65", hoje, "02");                       // another store
    Linha("0000000207", "55", hoje, "01", "", "204 - Rejeicao: Duplicidade de NF-e");  // the query settles it
    Linha("0000000208", "65", hoje, "01", "2");
    Linha("0000000209", "65", hoje, "01", "3", "-1 - Falha na conexao");
    Linha("0000000210", "59", hoje);                             // not a model of this layer
    // Refused by the authority, its document or its lot: it keeps its reason and is not sent again.
    Linha("0000000214", "55", hoje, "01", "", "539 - Rejeicao: Duplicidade de NF-e com diferenca na Chave");
    Linha("0000000215", "65", hoje, "01", "", "225 - Rejeicao: Falha no Schema XML do lote de NFe");
    Linha("0000000216", "65", hoje, "01", "", "635 - Rejeicao");
    // A stored status does not by itself exclude a document. 204 stays because a query can settle
    // it and -1 because the send never got an answer, while 539, 225, 635 and 302 are left out.
    EXPECT_EQ(Pendentes(), (std::vector<std::string>{"0000000201", "0000000207", "0000000208", "0000000209"}));
    // Of the four pending orders, 201, 208 and 209 are model 65 and 207 is model 55, which gives 3
    // and 1. The same counts are also kept in variables outside the host.
    EXPECT_EQ(host->vNF_ContigenciaQtNFCe, 3);
    EXPECT_EQ(host->vNF_ContigenciaQtNFe, 1);
    EXPECT_EQ(host->vNF_ContigenciaQt, 4);
    EXPECT_EQ(vPendentesNFCe, 3);
    EXPECT_EQ(vPendentesNFe, 1);
    // Cash desk 2: its own NFC-e and every NF-e of the store.
    EXPECT_EQ(Pendentes(2), (std::vector<std::string>{"0000000207", "0000000208"}));

    // Setting one of the two flags limits the list to its model. With neither set the list is not
    // limited, which is the same result as the first call above.
    const struct { bool r55, r65; std::vector<std::string> pedidos; } modelos[] = {
        {true, false, {"0000000207"}},
        {false, true, {"0000000201", "0000000208", "0000000209"}},
        {false, false, {"0000000201", "0000000207", "0000000208", "0000000209"}},
    };
    for (const auto& m : modelos) {
        SCOPED_TRACE(std::to_string(m.r55) + std::to_string(m.r65));
        host->parResolver55 = m.r55;
        host->parResolver65 = m.r65;
        EXPECT_EQ(Pendentes(), m.pedidos);
    }
    // The follow-up program looks 60 days back and takes denied documents up again.
    host->parResolver55 = host->parResolver65 = true;
    mestre->Escrever("delete from NOTA01");
    mestre->Escrever("delete from PEDI01");
    // With this flag on, the window is counted from the system date to 60 days back. The denied
    // document 213 is pending again, but the refused 214 is still left out.
    vNFe_Brivalto = true;
    Linha("0000000211", "65", Date() - 60);
    Linha("0000000212", "55", Date() - 61);
    Linha("0000000213", "55", Date(), "01", "", "302 - Uso Denegado");
    Linha("0000000214", "65", Date(), "01", "", "539 - Rejeicao");
    EXPECT_EQ(Pendentes(), (std::vector<std::string>{"0000000211", "0000000213"}));
    // With the flag off the same rows give nothing: 211 is now too old, 213 is denied and 214
    // refused. The counters have to fall back to 0 as well and not keep the last result.
    vNFe_Brivalto = false;
    EXPECT_EQ(Pendentes(), std::vector<std::string>{});
    EXPECT_EQ(vPendentesNFCe, 0);
}

TEST_F(Contingencia, ReenviadaCorrigidaReassinadaEAutorizada)
{
    Preparar();
    const std::string antes = Ler("select XML from NOTA01");
    // The query answers not found, which lets the resend correct, sign and send the document. An
    // answer of 100 would settle it without a send, as AutorizadaAntesSoSeResolvePelaConsulta
    // shows.
    autoridade.ResponderConsulta(217);
    autoridade.ResponderAutorizacao(100);
    EXPECT_TRUE(Reenviar());
    EXPECT_FALSE(host->vNF_Processando);
    // Two queries go out before the authorisation request. The send comes last, after the
    // authority has said that it does not know the document.
    EXPECT_EQ(Caminhos(), (std::vector<std::string>{AutoridadeFiscalFalsa::cConsulta, AutoridadeFiscalFalsa::cConsulta,
                                                     AutoridadeFiscalFalsa::cAutorizacao}));
    // Re-dated to the send: waited ten minutes.
    const std::string xml = Ler("select XML from NOTA01");
    EXPECT_NE(xml, antes);
    EXPECT_NE(xml.find("<dhEmi>2026-12-17T10:11:02"), std::string::npos) << xml;
    EXPECT_EQ(Ler("select HORA, XMLSTATUS from NOTA01"), "10:11:02|100 - Autorizado o uso da NF-e");
    const std::string dest = Ler("select XMLDEST from NOTA01");
    EXPECT_NE(dest.find("<cStat>100</cStat>"), std::string::npos);
    EXPECT_NE(dest.find(xml), std::string::npos);  // the re-signed document is the one authorised
    std::string motivo;
    EXPECT_TRUE(dfe::Assinatura_Verificar(xml, motivo)) << motivo;
    EXPECT_TRUE(dfe::Assinatura_Verificar(dest, motivo)) << motivo;
    // Correcting the date and signing again produce a new document, so both the stored one and the
    // one with its protocol are checked against their schemas.
    EXPECT_EQ(EsquemaNFe_Validar(Temporaria(), "nfe_v4.00.xsd", xml), "");
    EXPECT_EQ(EsquemaNFe_Validar(Temporaria(), "procNFe_v4.00.xsd", dest), "");
    // Nothing left, the status rows of the refused queries.
    EXPECT_EQ(Pendentes(), std::vector<std::string>{});
    // The resend runs without printing: the receipt capture stays empty although the document was
    // authorised.
    EXPECT_EQ(impressos, std::vector<std::string>{});
}

// A document that was authorised while its answer got lost must not be sent twice. One query is
// the whole traffic, even though the authorisation service is ready to accept it.
TEST_F(Contingencia, AutorizadaAntesSoSeResolvePelaConsulta)
{
    Preparar();
    autoridade.ResponderConsulta(100);
    autoridade.ResponderAutorizacao(100);
    EXPECT_TRUE(Reenviar());
    EXPECT_EQ(Caminhos(), std::vector<std::string>{AutoridadeFiscalFalsa::cConsulta});
    EXPECT_EQ(Ler("select XMLSTATUS, iif(XMLDEST is null, 0, 1) from NOTA01"), "100 - Autorizado o uso da NF-e|1");
}

TEST_F(Contingencia, RespostaSemCodigo100VaiParaAConsulta)
{
    Preparar();
    // Not found before the send; the late authorisation (150) of the send is settled by the query.
    int consultas = 0;
    // The answer depends on how many queries came before, which the plain scripted answer cannot
    // express, so a handler counts them. The first two say 217, as needed for the send to take
    // place, and from the third on the answer is 150 with a protocol.
    autoridade.Atender(AutoridadeFiscalFalsa::cConsulta, [&](const AutoridadeFiscalFalsa::Pedido& p) {
        const int c = ++consultas <= 2 ? 217 : 150;
        // The key is read from the request and returned in the answer, so the protocol belongs to
        // the document that was asked about, whose key is not known when the handler is written.
        const std::string chave = AutoridadeFiscalFalsa::Campo(p.corpo, "chNFe");
        return AutoridadeFiscalFalsa::Resposta{
            200, AutoridadeFiscalFalsa::Envelope(
                     "NFeConsultaProtocolo4",
                     "<retConsSitNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\">" +
                         AutoridadeFiscalFalsa::Cabecalho(c) + "<chNFe>" + chave + "</chNFe>" +
                         (c == 150 ? AutoridadeFiscalFalsa::ProtNFe(chave, 150, "") : "") + "</retConsSitNFe>")};
    });
    autoridade.ResponderAutorizacao(150);
    EXPECT_TRUE(Reenviar());
    EXPECT_EQ(Caminhos().back(), AutoridadeFiscalFalsa::cConsulta);
    EXPECT_EQ(consultas, 3);
    EXPECT_EQ(Ler("select XMLSTATUS, iif(XMLDEST is null, 0, 1) from NOTA01"),
              "150 - Autorizado o uso da NF-e, autorizacao fora de prazo|1");
}

// The resend answers true although the document did not get through: the result does not say that
// each document was authorised. What happened is read from the status row -1 and from the document
// still being pending.
TEST_F(Contingencia, EnvioQueFalhaFicaRegistradoEPendente)
{
    Preparar();
    autoridade.ResponderConsulta(217);
    autoridade.Derrubar(AutoridadeFiscalFalsa::cAutorizacao);
    EXPECT_TRUE(Reenviar());
    EXPECT_EQ(Banco_Linhas(mestre->Arquivo(), "select IDSTATUS from NOTA01_STATUS"), std::vector<std::string>{"-1"});
    EXPECT_EQ(Pendentes(), std::vector<std::string>{"0000000123"});
    // No message without pShowMsg.
    EXPECT_TRUE(gravador.Caixas().empty());
    // Without the tax authority at all the document is not touched.
    const std::string xml = Ler("select XML from NOTA01");
    // With the query down as well, the host cannot tell whether the document was authorised
    // earlier. It must not be corrected or signed again then, because the stored version could be
    // the one the authority holds.
    autoridade.Derrubar(AutoridadeFiscalFalsa::cConsulta);
    EXPECT_TRUE(Reenviar());
    EXPECT_EQ(Ler("select XML from NOTA01"), xml);
}

// A document the authority refuses, by its protocol or for the lot's schema, at the first send or at the resend:
// its reason stays on its row and in its status rows, and the resend leaves it for the user's correction or the
// number's voiding instead of sending it again.
TEST_F(Contingencia, RecusadaGuardaOMotivoENaoVoltaAoReenvio)
{
    const std::string lote225 = "225 - " + AutoridadeFiscalFalsa::Motivo(225);
    // A refusal of the whole lot: the answer carries the code in its header and no protocol for a
    // document. The reason has to be taken from the lot in that case.
    const auto loteRecusado = [](const AutoridadeFiscalFalsa::Pedido&) {
        return AutoridadeFiscalFalsa::Resposta{
            200, AutoridadeFiscalFalsa::Envelope("NFeAutorizacao4",
                                                 "<retEnviNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" "
                                                 "versao=\"4.00\">" +
                                                     AutoridadeFiscalFalsa::Cabecalho(225) + "</retEnviNFe>")};
    };
    // Covers a refused lot at the first send and at the resend, and a refused document at the
    // resend. A document refused at the first send is checked with 539 in RejeicoesDoLote.
    const struct { bool reenvio; bool lote; std::string status; } casos[] = {
        {false, true, lote225},
        {true, false, ("539 - " + AutoridadeFiscalFalsa::Motivo(539)).substr(0, 120)},
        {true, true, lote225},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.reenvio) + std::to_string(c.lote));
        mestre->Escrever("delete from NOTA01");
        mestre->Escrever("delete from NOTA01_STATUS");
        // The query says not found, so it cannot turn the refusal into an authorisation and the
        // refusal's own text has to remain.
        autoridade.ResponderConsulta(217);
        if (c.lote)
            autoridade.Atender(AutoridadeFiscalFalsa::cAutorizacao, loteRecusado);
        else
            autoridade.ResponderAutorizacao(539);
        Preparar();
        if (c.reenvio)
            EXPECT_TRUE(Reenviar());
        else {
            EXPECT_FALSE(Enviar());
            EXPECT_EQ(host->vXmlStatus, c.status) << "the refusal is what the caller tells";
        }
        EXPECT_EQ(Ler("select XMLSTATUS, iif(XMLDEST is null, 0, 1) from NOTA01"), c.status + "|0");
        // The first three characters of the status are the code. One row is expected, so the
        // refusal is entered once even when a query follows it.
        EXPECT_EQ(Ler("select count(*) from NOTA01_STATUS where IDSTATUS = " + c.status.substr(0, 3)), "1");
        EXPECT_EQ(Pendentes(), std::vector<std::string>{});
        // The second resend has to leave the authority alone altogether: neither a send nor a
        // query may be added to the list.
        const size_t pedidos = autoridade.Pedidos().size();
        EXPECT_TRUE(Reenviar());
        EXPECT_EQ(autoridade.Pedidos().size(), pedidos) << "nothing sent again";
        EXPECT_TRUE(impressos.empty());
    }
}

TEST_F(Contingencia, RecenteSemCorrecaoGuardaADataEOffLineVaiComoEmitida)
{
    // Neither changes: the first has nothing to correct and is recent, the second goes as issued (no
    // correction, no new date, no new signature) however long it waited.
    const struct { dfe::TpcnTipoEmissao tpEmis; TDateTime apos; } casos[] = {
        {dfe::teNormal, EncodeTime(0, 2, 0)},
        {dfe::teOffLine, EncodeTime(0, 10, 0)},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(int(c.tpEmis));
        mestre->Escrever("delete from NOTA01");
        mestre->Escrever("delete from NOTA01_STATUS");
        // The clock is set to 10:03:02 for the first case and to 10:11:02 for the second. As the
        // fixture left it at 10:11:02, the first step goes back. Ten minutes is the wait after
        // which ReenviadaCorrigidaReassinadaEAutorizada sees a normal document dated anew, and
        // here the off-line one keeps its date.
        relogio.Avancar(EncodeDate(2026, 12, 17) + EncodeTime(10, 1, 2) + c.apos - relogio.Agora());
        Preparar(c.tpEmis);
        ASSERT_EQ(holder->fACBrNFe->NotasFiscais[0].NFe.ide.tpEmis, c.tpEmis);
        const std::string antes = Ler("select XML from NOTA01");
        autoridade.ResponderConsulta(217);
        autoridade.ResponderAutorizacao(100);
        EXPECT_TRUE(Reenviar());
        const std::string xml = Ler("select XML from NOTA01");
        EXPECT_NE(xml.find("<dhEmi>2026-12-17T10:01:02"), std::string::npos);
        // The whole text is compared, so a new signature or a changed field would show even if the
        // date stayed the same.
        EXPECT_EQ(xml, antes);
        const auto pedidos = autoridade.Pedidos();
        ASSERT_FALSE(pedidos.empty());
        // The last request has to contain the stored document unchanged. Otherwise the database
        // would hold something other than what the authority authorised.
        EXPECT_NE(pedidos.back().corpo.find(xml), std::string::npos);
        EXPECT_EQ(Ler("select XMLSTATUS from NOTA01"), "100 - Autorizado o uso da NF-e");
        std::string motivo;
        EXPECT_TRUE(dfe::Assinatura_Verificar(xml, motivo)) << motivo;
    }
}

TEST_F(Contingencia, CorrecaoPeloCadastro)
{
    // The store's registration contains the word "isento" in front of digits. The correction
    // removes the word and keeps the rest, including the blank, which gives " 123".
    mestre->Escrever("insert into LOJA01 (CODLOJA, INSCR) values ('07', 'isento 123')");
    mestre->Escrever("insert into PEDI01 (PEDIDO, TIPO, LOJA, CONDICAO, CODFORN, CODAREA) values "
                     "('0000000300', '3', '01', '07', '99', '001')");
    mestre->Escrever("insert into PROD01 (CODPROD, NCM) values ('B1000', '22021000')");
    mestre->Escrever("insert into PROD01_NCM (NCM, CEST) values ('22021000', '0300700')");
    TACBrNFe c;
    ASSERT_TRUE(host->LerConfiguracao(c, "01", false, false, true, 3));
    c.Configuracoes.Geral.ModeloDF = dfe::moNFe;
    dfe::TNFe n = NotaDeTeste_NFe();
    // The register knows this product as B1000. The longer code on the document still has to find
    // it, which shows in the NCM and the CEST filled in below.
    n.det[0].prod.cProd = "B1000XYZ";
    // The check digit of 789123456789 works out as 5: the weighted sum is 135 and 140 is the next
    // multiple of ten. The code ending in 0 is therefore replaced by "SEM GTIN", while the tax
    // unit's code ending in 5 is kept.
    n.det[0].prod.cEAN = "7891234567890";  // wrong check digit
    n.det[0].imposto.ICMS.CST = dfe::cst60;
    c.NotasFiscais.Add().NFe = n;
    // Kept to compare after the correction. The NFC-e of the resend tests gets a new date after
    // waiting, but an NF-e must come out with the one it had.
    const TDateTime emissao = n.ide.dhEmi;
    ASSERT_TRUE(host->NF_XmlCorrigir(nullptr, c, "0000000300", false));
    const dfe::TNFe& r = c.NotasFiscais[0].NFe;
    // A transfer's participant is the store of Condicao.
    EXPECT_EQ(r.dest.IE, " 123");
    EXPECT_EQ(r.det[0].prod.cEAN, "SEM GTIN");
    EXPECT_EQ(r.det[0].prod.cEANTrib, "7891234567895");
    EXPECT_EQ(r.det[0].prod.NCM, "22021000");
    EXPECT_EQ(r.det[0].prod.CEST, "0300700");
    EXPECT_EQ(r.det[1].prod.NCM, "30049099");  // product not in the register
    EXPECT_EQ(r.ide.dhEmi, emissao);           // an NF-e keeps its date
}

// The key is removed from the order while the authorised document remains in NOTA01. The
// correction restores it from there, counts one document and must release the flag that marks
// processing.
TEST_F(Contingencia, ChaveDoPedidoPeloXmlAutorizado)
{
    autoridade.ResponderAutorizacao(100);
    Preparar();
    ASSERT_TRUE(Enviar());
    const std::string chave = Ler("select NFE_CHAVE from PEDI01");
    mestre->Escrever("update PEDI01 set NFE_CHAVE = null");
    EXPECT_TRUE(host->NF_Pedi01SemChaveNFe_Corrigir(nullptr, holder->fACBrNFe, holder->fDANFe, holder->fPrinter,
                                                    holder->fDanfeNFCe, holder->fDanfeNFCeForte,
                                                    shell::DMMaster->IBServer, "01", false, -1));
    EXPECT_EQ(host->vNF_ContigenciaQt, 1);
    EXPECT_EQ(Ler("select NFE_CHAVE from PEDI01"), chave);
    EXPECT_FALSE(host->vNF_Processando);
}

TEST_F(Contingencia, OTrabalhadorSoEnfileiraOReenvio)
{
    Preparar();
    autoridade.ResponderConsulta(217);
    autoridade.ResponderAutorizacao(100);
    shell::vCfg_NFCe = true;
    // Stands for a resend that is still running. The worker's call then has to leave nothing
    // behind, which is why the event loop is run once before the empty request list is checked.
    host->vNF_Processando = true;
    Thread_Nf_ContigenciaEnviar("01");
    QCoreApplication::processEvents();
    EXPECT_TRUE(autoridade.Pedidos().empty());  // a resend running blocks another
    host->vNF_Processando = false;
    Thread_Nf_ContigenciaEnviar("01");
    EXPECT_TRUE(autoridade.Pedidos().empty());  // queued, not run
    // The resend runs here, on the thread that handles the events, and not inside the worker's
    // call. Before this line the authority had received nothing; after it the document is
    // authorised and the worker's flag is cleared.
    QCoreApplication::processEvents();
    EXPECT_EQ(Ler("select XMLSTATUS from NOTA01"), "100 - Autorizado o uso da NF-e");
    EXPECT_FALSE(host->vThread_NF_Processando);
    EXPECT_TRUE(gravador.Caixas().empty());
}


// ---------------------------------------------------------------- printing and files

std::string LerArquivo(const std::string& arquivo)
{
    // Opened in binary mode so that line ends are not converted and the content can be compared
    // byte for byte with the XML in memory.
    std::ifstream f(arquivo, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

// The NF-e number 57 of order 0000000123 sent and authorised; prints go to PDF files in a folder of the test and
// the boxes to the recorder.
class ImpressaoNFe : public EnvioNFCe {
protected:
    void SetUp() override
    {
        EnvioNFCe::SetUp();
        impressoes = Temporaria() + "/impressoes";
        // Print jobs are turned into PDF files in this folder, so printing can be checked by
        // counting and reading files.
        QR_ImpressaoDesviar(impressoes);
    }
    void TearDown() override
    {
        // The redirection is not held by the fixture object, so it is ended here, before the base
        // fixture is taken down, and does not carry over to the next test.
        QR_ImpressaoDesviar("");
        EnvioNFCe::TearDown();
    }
    dfe::TNFe Nota()
    {
        dfe::TNFe n = NotaDeTeste_NFe();
        // The number shows up in several forms: 000057 in the NOTA01 row, 000.000.057 on the DANFE
        // and 000000057 in the name of the exported file.
        n.ide.nNF = 57;
        return n;
    }
    // Prepared, stored signed and sent: the DANFE printed once after the send.
    void EnviarNFe()
    {
        autoridade.ResponderAutorizacao(100);
        // An NF-e goes through the same order of steps as the NFC-e in Preparar: prepare, add the
        // document, store it signed, then send. The document is added after NF_Ini, since
        // preparing empties what belongs to the document before.
        ASSERT_TRUE(host->NF_Ini(nullptr, holder->fACBrNFe, holder->fDANFe, holder->fPrinter, holder->fDanfeNFCe,
                                 holder->fDanfeNFCeForte, "01", docNFe, true, true));
        holder->fACBrNFe->NotasFiscais.Add().NFe = Nota();
        ASSERT_TRUE(host->Xml_DbPedidoAtualizar(*holder->fACBrNFe, *query, *transacao, "0000000123", "6102", 1, tpXml,
                                                false));
        ASSERT_TRUE(host->Enviar(nullptr, *holder->fACBrNFe, holder->fDANFe, holder->fPrinter, holder->fDanfeNFCe,
                                 holder->fDanfeNFCeForte, *query, *transacao, "0000000123", "01", 1, "57", true, true,
                                 false, false, NFePrintA4));
        if (transacao->Active())
            transacao->Commit();
        // Copied because the host's own key is cleared when the next document is prepared.
        chave = host->vChaveNFe;
    }
    std::vector<std::string> Impressoes()
    {
        std::vector<std::string> r;
        std::error_code ec;
        // With the error code a folder that does not exist yet counts as no print jobs. The names
        // are sorted because a directory is listed in no fixed order.
        for (const auto& e : std::filesystem::directory_iterator(impressoes, ec))
            r.push_back(e.path().string());
        std::sort(r.begin(), r.end());
        return r;
    }
    std::string impressoes, chave;
};

TEST_F(ImpressaoNFe, DanfeDaEnviadaEReimpressaoDaNota01)
{
    EnviarNFe();
    // The DANFE after the send, on the printer (here a PDF): its number, key and total.
    auto arquivos = Impressoes();
    ASSERT_EQ(arquivos.size(), 1u);
    LeitorPdf pdf(arquivos[0]);
    ASSERT_TRUE(pdf.Valido());
    EXPECT_EQ(pdf.Paginas(), 1);
    const std::string texto = pdf.Texto();
    EXPECT_NE(texto.find("Nº 000.000.057"), std::string::npos) << texto;
    EXPECT_NE(texto.find(dfe::Danfe_ChaveFormatada(chave)), std::string::npos);
    EXPECT_NE(texto.find(Nota().total.ICMSTot.vNF.Formatar(2)), std::string::npos);
    EXPECT_NE(texto.find("135260000000042"), std::string::npos);  // the authorisation protocol

    // Reprinted from its NOTA01 row: the preview of the authorised XML.
    std::string previa;
    int previas = 0;
    ModalTeste::Escopo modais;
    // Each preview that opens is read, printed and closed by this handler. Printing from the
    // preview creates a file, so a reprint adds one PDF to the one from the send.
    ModalTeste::RegistrarSempre<TQRStandardPreview>([&](TQRStandardPreview& f) {
        ++previas;
        previa = f.Documento().Texto();
        f.btnImprimir->Click();
        f.btnFechar->Click();
    });
    EXPECT_TRUE(host->NF_ImprimirDoPedido(nullptr, *query, "0000000123", "01", "000057", NFePrintA4, false));
    EXPECT_NE(previa.find(dfe::Danfe_ChaveFormatada(chave)), std::string::npos) << previa;
    EXPECT_NE(previa.find("PROTOCOLO DE AUTORIZAÇÃO DE USO"), std::string::npos);
    EXPECT_EQ(previas, 1);
    // One file comes from the send and one from the preview's print button. The label further down
    // adds the third.
    EXPECT_EQ(Impressoes().size(), 2u);
    EXPECT_TRUE(gravador.Caixas().empty());
    // On the label printer, after the store's pending documents were resent (none here).
    EXPECT_TRUE(host->NFeImprimirDanfeEtiqueta(nullptr, *query, "01", "0000000123", "000057", "", NFePrintA4));
    EXPECT_EQ(previas, 2);
    EXPECT_NE(previa.find("DANFE SIMPLIFICADO - ETIQUETA"), std::string::npos) << previa;
    EXPECT_NE(previa.find(dfe::Danfe_ChaveFormatada(chave)), std::string::npos);
    EXPECT_EQ(Impressoes().size(), 3u);
    EXPECT_FALSE(host->vNF_Processando);

    // Cancelled, or of another number: nothing printed.
    for (const char* numero : {"000058", "000057"}) {
        SCOPED_TRACE(numero);
        mestre->Escrever("update NOTA01 set MOTIVO = 'CANCELADA'");
        GravadorMensagens g;
        EXPECT_FALSE(host->NF_ImprimirDoPedido(nullptr, *query, "0000000123", "01", numero, NFePrintA4, false));
        ASSERT_EQ(g.Caixas().size(), 1u);
        EXPECT_EQ(g.Caixas()[0].texto, "Nota não encontrada ou já foi cancelada!");
    }
    // Still three files: neither the wrong number nor the cancelled document produced a print job.
    EXPECT_EQ(Impressoes().size(), 3u);
}

TEST_F(ImpressaoNFe, SoAAutorizadaImprimeSalvoAPrevia)
{
    ASSERT_TRUE(host->LerConfiguracao(*holder->fACBrNFe, "01", false, false, true, 3));
    holder->fACBrNFe->DANFE = holder->fDANFe;
    auto& notas = holder->fACBrNFe->NotasFiscais;
    notas.Add().NFe = Nota();
    // The document carries an answer other than an authorisation. NF_Imprimir goes by this code
    // and not by the document's content, so it must refuse to print.
    notas[0].NFe.procNFe.cStat = 204;
    notas[0].NFe.procNFe.xMotivo = AutoridadeFiscalFalsa::Motivo(204);
    auto imprimir = [&](bool mostrar, bool previa) {
        host->NF_Imprimir(nullptr, *holder->fACBrNFe, holder->fDANFe, holder->fPrinter, holder->fDanfeNFCe,
                          holder->fDanfeNFCeForte, "01", mostrar, previa, NFePrintA4, 1);
    };
    // Without permission to show messages the refusal is silent. The next call, which has it,
    // shows the authority's reason and the document's number in one box.
    imprimir(false, false);
    EXPECT_TRUE(gravador.Caixas().empty());
    imprimir(true, false);
    ASSERT_EQ(gravador.Caixas().size(), 1u);
    EXPECT_EQ(gravador.Caixas()[0].texto,
              AutoridadeFiscalFalsa::Motivo(204) + "\r\n\r\nA NFe numero '000057' não pode ser impressa!");
    EXPECT_EQ(gravador.Caixas()[0].largura, 500);
    EXPECT_TRUE(Impressoes().empty());
    // The watermarked preview prints whatever the answer; the picture is left out again afterwards.
    imprimir(false, true);
    ASSERT_EQ(Impressoes().size(), 1u);
    EXPECT_TRUE(FileExists(CaminhoReal("C:\\Mervan\\Log\\Temp\\NFeMarcadAguaPrevia.jpg")));
    // The watermark is set on a shared report, so it must be taken off after the preview.
    // Otherwise the next real DANFE would carry it.
    EXPECT_EQ(holder->fDANFe->MarcaDagua, "");

    // No protocol yet: the lot's answer saved beside the documents says 100.
    notas[0].NFe.procNFe = {};
    const std::string pasta = holder->fACBrNFe->Configuracoes.Arquivos.PathSalvar;
    std::filesystem::create_directories(pasta);
    // The answer is found by the file's name, which begins with the document's number, and has to
    // lie in the folder where the component saves its files. It replaces the protocol that is
    // missing in memory.
    std::ofstream(pasta + "/57-pro-lot.xml")
        << "<retEnviNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\"><protNFe><infProt><cStat>100</cStat>"
           "<xMotivo>Autorizado o uso da NF-e</xMotivo></infProt></protNFe></retEnviNFe>";
    ModalTeste::Escopo modais;
    ModalTeste::Registrar<TQRStandardPreview>([](TQRStandardPreview& f) {
        f.btnImprimir->Click();
        f.btnFechar->Click();
    });
    imprimir(true, false);
    // The count of boxes is unchanged from the refusal above, so this time the document was
    // accepted for printing.
    EXPECT_EQ(gravador.Caixas().size(), 1u);
    EXPECT_EQ(Impressoes().size(), 2u);
}

TEST_F(ImpressaoNFe, OffLineImprimeComoNormalEVoltaAContingencia)
{
    std::vector<std::string> aguarde;
    // Keeps just the waiting texts, since other messages could come between them.
    NFeMensagens_Definir(NFeMensagens_Log([&](const std::string& tipo, const std::string& texto) {
        if (tipo == "Aguarde")
            aguarde.push_back(texto);
    }));
    ASSERT_TRUE(host->LerConfiguracao(*holder->fACBrNFe, "01", false, false, true, 3));
    auto& notas = holder->fACBrNFe->NotasFiscais;
    notas.Add().NFe = Nota();
    notas[0].NFe.ide.tpEmis = dfe::teOffLine;
    notas[0].NFe.procNFe.cStat = 100;
    dfe::TpcnTipoEmissao impresso = dfe::teOffLine;
    // The printer refuses the first job: printed again a second later.
    int vezes = 0;
    vNFeImpressoraCupom.Imprimir = [&](TForm*, const std::string&, const std::vector<std::string>&) {
        // The form of emission is recorded at the moment of printing, because it is changed for
        // the print and put back afterwards. Looking at it after the call would show the original
        // value.
        impresso = notas[0].NFe.ide.tpEmis;
        if (++vezes == 1)
            throw EImpressoraRecibo("Impressora desligada");
    };
    const long long antes = relogio.Dormido();
    host->NF_Imprimir(nullptr, *holder->fACBrNFe, holder->fDANFe, holder->fPrinter, holder->fDanfeNFCe,
                      holder->fDanfeNFCeForte, "01", false, false, NFePrintSimplificado, 3);
    // The first job throws and the second goes through, so the printer is called twice with a
    // pause of 1000 milliseconds on the test clock. The retry must not leave the document changed:
    // it was printed as normal and is off-line again afterwards.
    EXPECT_EQ(vezes, 2);
    EXPECT_EQ(relogio.Dormido() - antes, 1000);
    EXPECT_EQ(impresso, dfe::teNormal);
    EXPECT_EQ(notas[0].NFe.ide.tpEmis, dfe::teOffLine);
    EXPECT_EQ(aguarde, std::vector<std::string>{"Imprimindo em off-line."});
    // The simplified DANFE's text stays in the log folder.
    const std::string txt = LerArquivo(CaminhoReal("C:\\Mervan\\Log\\NFePrint.Txt"));
    EXPECT_NE(txt.find("DANFE Simplificado da NFe"), std::string::npos);
}

TEST_F(ImpressaoNFe, TextoDoDanfeSimplificado)
{
    dfe::TNFe n = Nota();
    dfe::NFe_GerarChave(n);
    n.det.resize(2);
    n.det[0].prod.qCom = 2;
    n.det[0].prod.vUnCom = 25;
    n.det[0].prod.vProd = Currency(50);
    n.det[1].prod.qCom = 2.5;
    n.det[1].prod.vUnCom = 20;
    n.det[1].prod.vProd = Currency(50);
    // The two items add up to 100, and the difference to the document's total decides which lines
    // appear. With 95 there is a discount of 5,00, with 102 an addition of 2,00, and with 100
    // neither line nor a separate total is printed.
    const struct { int total; std::vector<std::string> linhas, ausentes; } casos[] = {
        {95, {"Valor Descontos                     5,00", "Valor Total da NF                  95,00"},
         {"Valor Acréscimos"}},
        {102, {"Valor Acréscimos                    2,00", "Valor Total da NF                 102,00"},
         {"Valor Descontos"}},
        {100, {"Valor Total dos Itens             100,00"}, {"Valor Descontos", "Valor Acréscimos", "Valor Total da NF"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.total);
        n.total.ICMSTot.vNF = Currency(c.total);
        const std::string t = NF_SimplificadoTexto(nullptr, n, "01");
        // The line end is part of the search, so the amount has to be the last thing on its line
        // and the column widths are checked with it.
        for (const std::string& l : c.linhas)
            EXPECT_NE(t.find(l + "\r\n"), std::string::npos) << l << "\n" << t;
        for (const std::string& l : c.ausentes)
            EXPECT_EQ(t.find(l), std::string::npos) << l;
        // 2 without decimals, 2.5 with two.
        EXPECT_NE(t.find("6102 000     2 UN          25,00        50,00"), std::string::npos) << t;
        EXPECT_NE(t.find("6403 210   2,50 UN          20,00        50,00"), std::string::npos);
        // The quantities of different items are added up as they are: 2 plus 2.5 gives 4,50.
        EXPECT_NE(t.find("Qtde Total de Itens                 4,50"), std::string::npos);
    }
    const std::string t = NF_SimplificadoTexto(nullptr, n, "01");
    const std::string k = dfe::NFe_Chave(n);
    // Code 128 C holds digits in pairs, so a part of the key put into one bar code needs an even
    // number of them. The first one carries 22 of the 44 digits.
    EXPECT_NE(t.find("</ce><code128c>" + k.substr(0, 22) + "</code128c></ae>"), std::string::npos);
    EXPECT_NE(t.find("<ce>Número:000.000.057 - Série: 001</ce>"), std::string::npos);
    EXPECT_NE(t.find("<ce>SAÍDA VENDA DE MERCADORIA</ce>"), std::string::npos);
    EXPECT_NE(t.find("CPF/CNPJ: 11.222.333/0001-81 IE: 12345678"), std::string::npos);
    EXPECT_NE(t.find("HOMOLOGAÇÂO - SEM VALOR FISCAL"), std::string::npos);
}

TEST_F(ImpressaoNFe, ArquivosXmlEPdf)
{
    ASSERT_TRUE(host->LerConfiguracao(*holder->fACBrNFe, "01", false, false, true, 3));
    auto& notas = holder->fACBrNFe->NotasFiscais;
    notas.Add().NFe = Nota();
    // Signing comes before the export, so that the file and the XML in memory are the signed
    // version.
    notas.Assinar();
    const std::string pasta = Temporaria() + "/exportar";
    ASSERT_TRUE(host->NF_XmlSalvarArquivo(*holder->fACBrNFe, pasta));
    EXPECT_EQ(host->vXmlArquivoSalvo, pasta + "/000000057-NFe.Xml");
    EXPECT_EQ(LerArquivo(host->vXmlArquivoSalvo), notas[0].XML());
    // A folder that cannot be made: false, no file named.
    std::ofstream(Temporaria() + "/arquivo") << "x";
    // A plain file stands where a folder would be needed, so the folder cannot be created. The
    // name from the successful export before must be cleared, or a caller could attach the older
    // file.
    EXPECT_FALSE(host->NF_XmlSalvarArquivo(*holder->fACBrNFe, Temporaria() + "/arquivo/sub"));
    EXPECT_EQ(host->vXmlArquivoSalvo, "");

    holder->fACBrNFe->DANFE = holder->fDANFe;
    std::string pdf;
    host->NF_PdfGerar(*holder->fACBrNFe, pasta, pdf);
    // The PDF is named after the full key, unlike the XML file above, which is named after the
    // number.
    ASSERT_EQ(pdf, pasta + "/" + dfe::NFe_Chave(notas[0].NFe) + "-nfe.pdf");
    LeitorPdf leitor(pdf);
    EXPECT_TRUE(leitor.Valido());
    EXPECT_NE(leitor.Texto().find("000.000.057"), std::string::npos);
    // The path is an output that still holds the name of the first PDF. A failed export has to
    // empty it, since this call has no result to look at.
    host->NF_PdfGerar(*holder->fACBrNFe, Temporaria() + "/arquivo/sub", pdf);
    EXPECT_EQ(pdf, "");
}

TEST_F(ImpressaoNFe, DanfceNoRoloENaImpressoraDeCupom)
{
    TImpressoraReciboEmuladorEscopo impressora;
    // Removes the capture that the fixture installed, so the receipt takes the normal way to the
    // printer, where the emulator collects it.
    vNFeImpressoraCupom = {};
    autoridade.ResponderAutorizacao(100);
    Preparar();
    ASSERT_TRUE(Enviar());
    ASSERT_EQ(impressora->Trabalhos().size(), 1u);
    const auto& linhas = impressora->Trabalhos()[0];
    const auto& nota = holder->fACBrNFe->NotasFiscais[0].NFe;
    auto tem = [&](const std::string& texto) {
        return std::any_of(linhas.begin(), linhas.end(),
                           [&](const std::string& l) { return l.find(texto) != std::string::npos; });
    };
    // The QR code is sent to the printer as text between tags, and the text must be the one stored
    // in the document.
    EXPECT_TRUE(tem("<ce><qrcode>" + nota.infNFeSupl.qrCode + "</qrcode></ce>"));
    EXPECT_TRUE(tem("Troco R$"));
    EXPECT_TRUE(tem(dfe::Danfe_ChaveFormatada(host->vChaveNFe)));
    EXPECT_TRUE(tem("Protocolo de autorização: 135260000000042"));

    // The roll's PDF: key beside the QR code.
    holder->fACBrNFe->DANFE = holder->fDanfeNFCeForte;
    std::string pdf;
    host->NF_PdfGerar(*holder->fACBrNFe, Temporaria() + "/pdf", pdf);
    ASSERT_FALSE(pdf.empty());
    LeitorPdf leitor(pdf);
    EXPECT_TRUE(leitor.Valido());
    EXPECT_NE(leitor.Texto().find(dfe::Danfe_ChaveFormatada(host->vChaveNFe)), std::string::npos);
    const TQRDocumento doc = holder->fDanfeNFCeForte->Documento(nota);
    ASSERT_EQ(doc.PageCount(), 1);
    // The page is compared in millimetres with a small tolerance because the width is a
    // floating-point number.
    EXPECT_NEAR(doc.Papel.LarguraMm, 80, 0.01);
    const auto& itens = doc.Paginas[0].Itens;
    // The expected picture is made with the same function from the document's QR text, so an equal
    // image means the report drew the code of this document.
    EXPECT_TRUE(std::any_of(itens.begin(), itens.end(), [&](const TQRItem& i) {
        return i.Tipo == qiImagem && i.Imagem == CodigoBarras_QrCodeLado(nota.infNFeSupl.qrCode, 400);
    }));
}

// ---------------------------------------------------------------- cancellation, correction letter and voiding

// The NFC-e of EnvioNFCe authorised; the event and voiding services on the fake authority.
class EventosNFe : public EnvioNFCe {
protected:
    // Sends the document for real, so the cancellation and correction tests start from a row that
    // the host itself wrote. The prints of that send are cleared at the end, which leaves later
    // counts at zero.
    void SetUp() override
    {
        EnvioNFCe::SetUp();
        autoridade.ResponderAutorizacao(100);
        Preparar();
        ASSERT_TRUE(Enviar());
        chave = host->vChaveNFe;
        // The random part of the key is kept as text because the cancellation uses it as the
        // number of its lot.
        cNF = std::to_string(holder->fACBrNFe->NotasFiscais[0].NFe.ide.cNF);
        serie = std::to_string(holder->fACBrNFe->NotasFiscais[0].NFe.ide.serie);
        autorizado = Ler("select XMLDEST from NOTA01");
        impressos.clear();
    }
    // The messages that went to a service, as sent.
    std::vector<std::string> Mensagens(const std::string& caminho)
    {
        // Takes the message out of the envelope around it, since the schemas and signatures apply
        // to the message alone.
        std::vector<std::string> r;
        for (const auto& p : autoridade.Pedidos())
            if (p.caminho == caminho)
                r.push_back(AutoridadeFiscalFalsa::Mensagem(p.corpo));
        return r;
    }
    void Valida(const std::string& esquema, const std::string& xml)
    {
        // An empty result means that the schema found nothing to complain about. The signature is
        // checked separately, because a message can match its schema and still carry a signature
        // that does not fit its content.
        EXPECT_EQ(EsquemaNFe_Validar(Temporaria(), esquema, xml), "");
        std::string motivo;
        EXPECT_TRUE(dfe::Assinatura_Verificar(xml, motivo)) << motivo;
    }
    bool Cancela(const std::string& just = "CLIENTE DESISTIU DA COMPRA")
    {
        // The commit follows for the same reason as in Enviar: the checks read outside this
        // transaction. The result is kept first and returned after it.
        const bool r = host->NF_Cancela(nullptr, *query, "01", "0000000123", "000815", just, false, false);
        if (transacao->Active())
            transacao->Commit();
        return r;
    }
    std::vector<std::string> Historico()
    {
        // A null column is shown as "<null>", so the expected lines also state which fields an
        // event leaves empty.
        return Banco_Linhas(mestre->Arquivo(), "select TIPO, LOJA, PEDIDO, NUMERO, NSEQ, NUMEROINI, NUMEROFIM, MODELO, "
                                               "SERIE, JUSTIFICATIVA, XMLSTATUS from NOTA01_HIST order by ID");
    }
    std::string chave, cNF, serie, autorizado;
};

TEST_F(EventosNFe, CancelamentoRegistradoEConfirmadoPelaConsulta)
{
    autoridade.ResponderEvento(135);
    autoridade.ResponderConsulta(101);
    EXPECT_TRUE(Cancela());
    EXPECT_EQ(host->vNF_CancelaMsg, "135 - Evento registrado e vinculado a NF-e");
    const auto env = Mensagens(AutoridadeFiscalFalsa::cEvento);
    ASSERT_EQ(env.size(), 1u);
    Valida("envEventoCancNFe_v1.00.xsd", env[0]);
    // The lot is the document's cNF; the event names the authorisation's protocol.
    EXPECT_EQ(AutoridadeFiscalFalsa::Campo(env[0], "idLote"), cNF);
    EXPECT_EQ(AutoridadeFiscalFalsa::Campo(env[0], "nProt"), "135260000000042");
    EXPECT_EQ(AutoridadeFiscalFalsa::Campo(env[0], "chNFe"), chave);
    EXPECT_EQ(AutoridadeFiscalFalsa::Campo(env[0], "xJust"), "CLIENTE DESISTIU DA COMPRA");
    // The registered event is kept at once; the authorised XML is never rewritten.
    EXPECT_EQ(Historico(), std::vector<std::string>{"CA|01|0000000123|000815|1|<null>|<null>|65|" + serie +
                                                    "|CLIENTE DESISTIU DA COMPRA|135 - Evento registrado e vinculado a "
                                                    "NF-e"});
    // Two protocols are involved. The event sent out names the authorisation's, ending in 42, and
    // the registered event brings its own, ending in 77.
    const std::string proc = Ler("select XML from NOTA01_HIST");
    EXPECT_NE(proc.find("<procEventoNFe"), std::string::npos);
    EXPECT_NE(proc.find("<nProt>135260000000077</nProt>"), std::string::npos);
    // The status says cancelled but MOTIVO is still empty. Marking the sale as cancelled is a
    // later step of the screen, so the two columns can differ in between.
    EXPECT_EQ(Ler("select XMLSTATUS, MOTIVO from NOTA01"), "101 - Cancelamento de NF-e homologado|");
    EXPECT_EQ(Ler("select XMLDEST from NOTA01"), autorizado);
    EXPECT_TRUE(host->NF_CanceladaNaAutoridade(*query, "0000000123", "000815"));
    // The question is asked for order and number together: the same order with the number 000816
    // is not a cancelled document.
    EXPECT_FALSE(host->NF_CanceladaNaAutoridade(*query, "0000000123", "000816"));
    for (const auto& p : autoridade.Pedidos())
        EXPECT_EQ(p.corpo.find(cSenha), std::string::npos);
}

TEST_F(EventosNFe, CancelamentoRecusadoNadaGuarda)
{
    const std::string antes = Ler("select XMLSTATUS from NOTA01");
    // Refused by the authority: nothing kept, the answer says why.
    autoridade.ResponderEvento(217);
    EXPECT_FALSE(Cancela());
    EXPECT_EQ(host->vNF_CancelaMsg, "217 - " + AutoridadeFiscalFalsa::MotivoEvento(217));
    EXPECT_EQ(Historico(), std::vector<std::string>{});
    EXPECT_EQ(Ler("select XMLSTATUS from NOTA01"), antes);
    // A justification the layout refuses never leaves.
    const size_t pedidos = autoridade.Pedidos().size();
    // This justification has 12 characters, fewer than the 15 required, so it is turned down
    // before a request is made. The number of requests stays the same.
    EXPECT_FALSE(Cancela("CURTA DEMAIS"));
    EXPECT_NE(host->vNF_CancelaMsg.find("15 a 255"), std::string::npos) << host->vNF_CancelaMsg;
    EXPECT_EQ(autoridade.Pedidos().size(), pedidos);
}

TEST_F(EventosNFe, CancelamentoRegistradoValeSemAConsulta)
{
    // Registered, but the query does not answer (or still says authorised): the document is cancelled all the
    // same, and the note says so by the event's status.
    for (const bool derrubada : {true, false}) {
        SCOPED_TRACE(derrubada ? "consulta fora do ar" : "consulta ainda autorizada");
        mestre->Escrever("delete from NOTA01_HIST");
        mestre->Escrever("update NOTA01 set XMLSTATUS = '100 - Autorizado o uso da NF-e'");
        // The event is accepted as a cancellation outside the time limit. From then on it decides
        // by itself, whatever the query says or fails to say.
        autoridade.ResponderEvento(155);
        if (derrubada)
            autoridade.Derrubar(AutoridadeFiscalFalsa::cConsulta);
        else
            autoridade.ResponderConsulta(100);
        EXPECT_TRUE(Cancela());
        const std::string evento = "155 - " + AutoridadeFiscalFalsa::MotivoEvento(155);
        EXPECT_EQ(host->vNF_CancelaMsg, evento);
        EXPECT_EQ(Historico().size(), 1u);
        // The query gave no cancelled status to store, so the event's own code and text are
        // written. That is also what NF_CanceladaNaAutoridade finds afterwards.
        EXPECT_EQ(Ler("select XMLSTATUS from NOTA01"), evento);
        if (derrubada) {
            EXPECT_EQ(Ler("select XMLDEST from NOTA01"), autorizado);
        }
        EXPECT_TRUE(host->NF_CanceladaNaAutoridade(*query, "0000000123", "000815"));
    }
}

TEST_F(EventosNFe, CancelamentoSemRespostaDecididoPelaConsulta)
{
    const std::string antes = Ler("select XMLSTATUS from NOTA01");
    // When the event brings no usable answer, the query decides alone. A lost answer and a
    // duplicate are treated alike: 101 means cancelled and 100 means not cancelled.
    const struct {
        const char* caso;
        bool derrubarEvento;  // the event's answer lost, else the authority answers a duplicate (573)
        int consulta;
        bool cancelada;
    } casos[] = {
        {"resposta perdida, consulta cancelada", true, 101, true},
        {"duplicidade, consulta cancelada", false, 101, true},
        {"resposta perdida, consulta autorizada", true, 100, false},
        {"duplicidade, consulta autorizada", false, 100, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        mestre->Escrever("delete from NOTA01_HIST");
        mestre->Escrever("update NOTA01 set XMLSTATUS = '" + antes + "'");
        if (c.derrubarEvento)
            autoridade.Derrubar(AutoridadeFiscalFalsa::cEvento);
        else
            autoridade.ResponderEvento(573);
        autoridade.ResponderConsulta(c.consulta);
        EXPECT_EQ(Cancela(), c.cancelada);
        EXPECT_EQ(host->NF_CanceladaNaAutoridade(*query, "0000000123", "000815"), c.cancelada);
        if (c.cancelada) {
            EXPECT_EQ(host->vNF_CancelaMsg, "101 - Cancelamento de NF-e homologado");
            EXPECT_EQ(Ler("select XMLSTATUS from NOTA01"), "101 - Cancelamento de NF-e homologado");
            // The event's own answer did not arrive in these cases, yet its protocol is in the
            // history, so it was taken from what the query returned.
            EXPECT_NE(Ler("select XML from NOTA01_HIST").find("<nProt>135260000000077</nProt>"), std::string::npos);
        } else {
            // Nothing of the query's answer stands for a cancellation; the event's own text is told.
            EXPECT_EQ(Historico(), std::vector<std::string>{});
            // The text tells the two failures apart: the lost answer names the event service and
            // the duplicate shows its code 573.
            EXPECT_NE(host->vNF_CancelaMsg.find(c.derrubarEvento ? "NFeRecepcaoEvento4" : "573"), std::string::npos)
                << host->vNF_CancelaMsg;
        }
    }
}

TEST_F(EventosNFe, CanceladaQuandoUmaConsultaDisseQueEsta)
{
    // No event kept here, but a protocol query (a resend, a reprint) stored the document's cancelled status: the
    // authority is not asked again, only the sale is left to cancel.
    const struct {
        const char* status;
        bool cancelada;
    } casos[] = {
        {"100 - Autorizado o uso da NF-e", false},
        {"101 - Cancelamento de NF-e homologado", true},
        {"151 - Cancelamento de NF-e homologado fora de prazo", true},
        {"1010 - outro", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.status);
        mestre->Escrever(std::string("update NOTA01 set XMLSTATUS = '") + c.status + "'");
        // The code is compared as a whole and not by its beginning: 101 and 151 count as
        // cancelled, while 1010 does not although it starts with 101.
        EXPECT_EQ(host->NF_CanceladaNaAutoridade(*query, "0000000123", "000815"), c.cancelada);
        if (c.cancelada) {
            EXPECT_EQ(host->vNF_CancelaMsg, c.status);
        }
    }
}

TEST_F(EventosNFe, CancelamentoSemXmlAutorizado)
{
    mestre->Escrever("update NOTA01 set XMLDEST = null");
    autoridade.ResponderEvento(135);
    // The event has to name the protocol of the authorisation, and that comes from the recipient's
    // XML. Without it the host stops with a message, although the authority would have accepted
    // the event.
    EXPECT_FALSE(Cancela());
    ASSERT_EQ(gravador.Caixas().size(), 1u);
    EXPECT_EQ(gravador.Caixas()[0].texto, "Não foi encontrado um XML para essa nota, Verifique!");
    EXPECT_EQ(Mensagens(AutoridadeFiscalFalsa::cEvento).size(), 0u);
    // An order that does not exist ends with the same answer, false.
    EXPECT_FALSE(host->NF_Cancela(nullptr, *query, "01", "0000000999", "000815", "CLIENTE DESISTIU DA COMPRA", false,
                                  false));
}

TEST_F(EventosNFe, CartasDeCorrecaoEmSequencia)
{
    autoridade.ResponderEvento(135);
    const std::string correcao = "ONDE SE LE RUA A LEIA-SE RUA B, NUMERO 10";
    // Each letter for the same document needs the next sequence number, so the three passes must
    // send 1, 2 and 3. The lot's number follows the same count.
    for (int i = 1; i <= 3; ++i) {
        SCOPED_TRACE(i);
        GravadorMensagens g;
        EXPECT_TRUE(host->NF_CartaCorrecao(nullptr, *query, *transacao, "01", "0000000123", "000815", correcao, false));
        ASSERT_EQ(g.Caixas().size(), 1u);
        EXPECT_EQ(g.Caixas()[0].texto, "Carta de Correção foi enviada com sucesso!");
        const auto env = Mensagens(AutoridadeFiscalFalsa::cEvento);
        ASSERT_EQ(env.size(), size_t(i));
        Valida("envCCe_v1.00.xsd", env.back());
        EXPECT_EQ(AutoridadeFiscalFalsa::Campo(env.back(), "nSeqEvento"), std::to_string(i));
        EXPECT_EQ(AutoridadeFiscalFalsa::Campo(env.back(), "idLote"), std::to_string(i));
        EXPECT_EQ(AutoridadeFiscalFalsa::Campo(env.back(), "CNPJ"), "12345678000195");
    }
    if (transacao->Active())
        transacao->Commit();
    const auto h = Historico();
    ASSERT_EQ(h.size(), 3u);
    // A correction letter is tied to its document by order and number, so the range, model and
    // series columns stay empty. Those belong to the voiding, and the last two also to the
    // cancellation.
    EXPECT_EQ(h[2], "CC|01|0000000123|000815|3|<null>|<null>|<null>|<null>|" + correcao +
                        "|135 - Evento registrado e vinculado a NF-e");
    EXPECT_NE(Ler("select XML from NOTA01_HIST where NSEQ = 3").find("<xCorrecao>" + correcao), std::string::npos);

    // Refused by the authority: stored with its reason, which is shown.
    autoridade.ResponderEvento(573);
    // The answer is true although the authority refused: the exchange itself worked and is stored.
    // Whether the letter was accepted is in the message and in the stored status.
    EXPECT_TRUE(host->NF_CartaCorrecao(nullptr, *query, *transacao, "01", "0000000123", "000815", correcao, false));
    EXPECT_EQ(gravador.Caixas().back().texto, "Rejeicao: Duplicidade de Evento");
    // A correction the layout refuses raises after the rollback; nothing stored, nothing sent.
    const size_t pedidos = autoridade.Pedidos().size();
    EXPECT_THROW(host->NF_CartaCorrecao(nullptr, *query, *transacao, "01", "0000000123", "000815", "CURTA", false),
                 dfe::ENFe);
    if (transacao->Active())
        transacao->Commit();
    // Three accepted letters and one refused make four. The letter that was too short left neither
    // a row nor a request.
    EXPECT_EQ(Historico().size(), 4u);
    EXPECT_EQ(autoridade.Pedidos().size(), pedidos);
}

// A correction and a justification typed with the code page's dashes, curly quotes and ellipsis go out in the
// layout's characters: both events stand by their schemas.
TEST_F(EventosNFe, CorrecaoEJustificativaComCaracteresForaDoLeiaute)
{
    autoridade.ResponderEvento(135);
    // The dash, the curly quotes and the ellipsis have plain counterparts and are replaced, the
    // ellipsis by three dots. The accented letters are allowed in the layout and must stay as they
    // are.
    EXPECT_TRUE(host->NF_CartaCorrecao(nullptr, *query, *transacao, "01", "0000000123", "000815",
                                       "ONDE SE L\u00CA \u201CCAF\u00C9 \u2013 EXTRA\u201D\u2026 LEIA-SE CAF\u00C9",
                                       false));
    if (transacao->Active())
        transacao->Commit();
    auto env = Mensagens(AutoridadeFiscalFalsa::cEvento);
    ASSERT_EQ(env.size(), 1u);
    Valida("envCCe_v1.00.xsd", env.back());
    EXPECT_EQ(AutoridadeFiscalFalsa::Campo(env.back(), "xCorrecao"),
              "ONDE SE L\u00CA \"CAF\u00C9 - EXTRA\"... LEIA-SE CAF\u00C9");
    autoridade.ResponderConsulta(101);
    // Only the message sent matters here, so the result of the cancellation is not looked at.
    Cancela("CLIENTE DESISTIU \u2013 PRODUTO \u2018ERRADO\u2019\u2026");
    env = Mensagens(AutoridadeFiscalFalsa::cEvento);
    ASSERT_EQ(env.size(), 2u);
    Valida("envEventoCancNFe_v1.00.xsd", env.back());
    EXPECT_EQ(AutoridadeFiscalFalsa::Campo(env.back(), "xJust"), "CLIENTE DESISTIU - PRODUTO 'ERRADO'...");
}

TEST_F(EventosNFe, CartaDeCorrecaoSemChaveNoPedido)
{
    // The letter takes the document's key from the order. Without it the call answers false and
    // asks the user to start the program again, and no event is sent.
    mestre->Escrever("update PEDI01 set NFE_CHAVE = null");
    autoridade.ResponderEvento(135);
    EXPECT_FALSE(host->NF_CartaCorrecao(nullptr, *query, *transacao, "01", "0000000123", "000815",
                                        "TEXTO DA CORRECAO COMPLETO", false));
    ASSERT_FALSE(gravador.Caixas().empty());
    EXPECT_EQ(gravador.Caixas().back().texto,
              "Não foi possível encontrar a \"chave da NF-e\" no cabeçalho do pedido,\r\nreinicie o \"Mervan\", caso "
              "o problema persista entre em contado com a equipe técnica!!");
    EXPECT_EQ(Mensagens(AutoridadeFiscalFalsa::cEvento).size(), 0u);
}

// The cancellation screen's work: the authority's answer is committed before the marking, which can be repeated.
TEST_F(EventosNFe, TelaMarcaDepoisDaAutoridadeERepeteAMarcacao)
{
    autoridade.ResponderEvento(135);
    autoridade.ResponderConsulta(101);
    mestre->Escrever("update PEDI01 set TIPO = '1'");
    // Another cancelled sale of the same user makes the marking a duplicate key.
    mestre->Escrever("insert into PEDI01 (PEDIDO, TIPO, LOJA, CODUSR_UPDATE) values ('0000000124', 'Z', '01', 5)");
    // The marking sets the order's type to Z under user 5. Order 124 already has that pair, so
    // with this index the marking must fail while everything up to the authority's answer can
    // succeed.
    mestre->EscreverEsquema("create unique index UK_TESTE_MARCACAO on PEDI01 (CODUSR_UPDATE, TIPO)");
    const bool acbr = estado::empresa.vLojaMod_UtilizarNFe_Acbr;
    estado::empresa.vLojaMod_UtilizarNFe_Acbr = true;
    shell::vCodUsr = 5;
    TNotaACancelar n;
    n.Pedido = "0000000123";
    n.Tipo = "1";
    n.Numero = "000815";
    n.CodMod = "65";
    TCancelaNotasRegras regras;
    // The failing write is reported and abandons the action (the program would end) or answers false.
    bool marcou = true;
    // Both ways of failing are accepted and brought to the same value, because the point of the
    // test is the state left behind and not how the failure is reported.
    try {
        marcou = regras.Cancelar(nullptr, n, "CLIENTE DESISTIU DA COMPRA");
    } catch (const EAbort&) {
        marcou = false;
    }
    EXPECT_FALSE(marcou);
    // The cancelled status survives the failed marking, so it was committed earlier. The reason is
    // still missing and the sale still has its old type.
    EXPECT_EQ(Ler("select XMLSTATUS, coalesce(MOTIVO, '-') from NOTA01"), "101 - Cancelamento de NF-e homologado|-");
    EXPECT_EQ(Ler("select TIPO from PEDI01 where PEDIDO = '0000000123'"), "1");
    // With the other order gone the index no longer stands in the way, and the same action can be
    // repeated.
    mestre->Escrever("delete from PEDI01 where PEDIDO = '0000000124'");
    gravador.Esquecer();
    EXPECT_TRUE(regras.Cancelar(nullptr, n, "CLIENTE DESISTIU DA COMPRA"));
    estado::empresa.vLojaMod_UtilizarNFe_Acbr = acbr;
    // One event for two attempts: the second found the cancellation already stored and went
    // straight to the marking. Its message still shows the event's original answer.
    EXPECT_EQ(Mensagens(AutoridadeFiscalFalsa::cEvento).size(), 1u);  // not asked again
    EXPECT_EQ(Ler("select TIPO from PEDI01 where PEDIDO = '0000000123'"), "Z");
    EXPECT_EQ(Ler("select MOTIVO from NOTA01"), "CLIENTE DESISTIU DA COMPRA");
    ASSERT_FALSE(gravador.Caixas().empty());
    EXPECT_EQ(gravador.Caixas().back().texto,
              "135 - Evento registrado e vinculado a NF-e\r\n\r\nNota cancelada com sucesso!");
}

// Voids ranges of NF-e numbers of store 01, series 1, year 26. It builds on a store that already
// has an authorised NFC-e, so it can also be seen that a range of model 55 leaves the model 65 row
// alone.
class InutilizacaoNFe : public EventosNFe {
protected:
    bool Inutilizar(int ini, int fim)
    {
        // A new recorder for each call, so mensagens holds the boxes of the last voiding alone.
        // Its texts are copied out because the recorder ends with this method.
        GravadorMensagens g;
        const bool r = host->NF_InutilizarNumero(nullptr, holder->fACBrNFe, holder->fDANFe, holder->fPrinter,
                                                 holder->fDanfeNFCe, holder->fDanfeNFCeForte, *query, *transacao, "01",
                                                 "26", "55", "1", ini, fim, "NUMERACAO PULADA PELO SISTEMA", false);
        if (transacao->Active())
            transacao->Commit();
        mensagens.clear();
        for (const auto& c : g.Caixas())
            mensagens.push_back(c.texto);
        return r;
    }
    // A NOTA01 row of an NF-e of store 01 with the number, holding what the columns say.
    void Nota(const std::string& pedido, const std::string& numero, const std::string& xml,
              const std::string& xmlDest, const std::string& status)
    {
        // The last three arguments are put into the statement as they are, so a text needs its own
        // SQL quotes and null is passed as the word null.
        mestre->Escrever("insert into PEDI01 (PEDIDO, TIPO, LOJA) values ('" + pedido + "', '1', '01')");
        mestre->Escrever("insert into NOTA01 (PEDIDO, NUMERO, MODELO, XML, XMLDEST, XMLSTATUS) values ('" + pedido +
                         "', '" + numero + "', '55', " + xml + ", " + xmlDest + ", " + status + ")");
    }
    std::vector<std::string> mensagens;
};

TEST_F(InutilizacaoNFe, FaixaComNotaGuardadaNaoSeInutiliza)
{
    autoridade.ResponderInutilizacao(102);
    const struct { const char* xml; const char* dest; const char* status; } casos[] = {
        {"'assinado'", "'autorizado'", "'100 - Autorizado'"},
        {"'assinado'", "null", "null"},  // pending: never authorised, still a document
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.xml + std::string(c.dest));
        mestre->Escrever("delete from NOTA01 where MODELO = '55'");
        mestre->Escrever("delete from PEDI01 where PEDIDO = '0000000200'");
        // The number 11 lies inside the range 10 to 12, so a single stored document is enough to
        // stop the whole range.
        Nota("0000000200", "000011", c.xml, c.dest, c.status);
        EXPECT_FALSE(Inutilizar(10, 12));
        EXPECT_EQ(mensagens, std::vector<std::string>{"Foi encontrado uma ou mais nota nesse intervalo!"});
        // The check is made before the authority is asked, since a voiding that it accepted could
        // not be taken back here.
        EXPECT_EQ(Mensagens(AutoridadeFiscalFalsa::cInutilizacao).size(), 0u);
        EXPECT_EQ(Ler("select count(*) from NOTA01 where MODELO = '55'"), "1");
    }
}

TEST_F(InutilizacaoNFe, InutilizadaApagaSobrasSemXml)
{
    autoridade.ResponderInutilizacao(102);
    // A row without any XML is a leftover and not a document. It does not stop the voiding and is
    // deleted once the authority has accepted it.
    Nota("0000000200", "000011", "null", "null", "null");
    EXPECT_TRUE(Inutilizar(10, 12));
    EXPECT_EQ(mensagens, std::vector<std::string>{"Numero(s) inutilizado(s) com sucesso!"});
    const auto env = Mensagens(AutoridadeFiscalFalsa::cInutilizacao);
    ASSERT_EQ(env.size(), 1u);
    Valida("inutNFe_v4.00.xsd", env[0]);
    EXPECT_EQ(AutoridadeFiscalFalsa::Campo(env[0], "nNFIni"), "10");
    EXPECT_EQ(AutoridadeFiscalFalsa::Campo(env[0], "nNFFin"), "12");
    EXPECT_EQ(AutoridadeFiscalFalsa::Campo(env[0], "ano"), "26");
    EXPECT_EQ(AutoridadeFiscalFalsa::Campo(env[0], "CNPJ"), "12345678000195");
    EXPECT_EQ(Historico(), std::vector<std::string>{"IN|01|<null>|<null>|<null>|10|12|55|1|NUMERACAO PULADA PELO "
                                                    "SISTEMA|102 - Inutilizacao de numero homologado"});
    EXPECT_NE(Ler("select XML from NOTA01_HIST").find("<procInutNFe"), std::string::npos);
    EXPECT_EQ(Ler("select count(*) from NOTA01 where MODELO = '55'"), "0");
    // The NFC-e of the store (model 65) is another range.
    EXPECT_EQ(Ler("select count(*) from NOTA01"), "1");

    // One number inside it again: its leftover row goes, the voiding is not asked again.
    Nota("0000000201", "000011", "null", "null", "null");
    // The earlier voiding covers number 11, so the call answers false and sends nothing. The
    // leftover row is still removed, which makes a repeated call useful for cleaning up.
    EXPECT_FALSE(Inutilizar(11, 11));
    EXPECT_EQ(mensagens, std::vector<std::string>{"Foi encontrado uma ou mais nota inutilizada nesse intervalo!"});
    EXPECT_EQ(Ler("select count(*) from NOTA01 where MODELO = '55'"), "0");
    EXPECT_EQ(Mensagens(AutoridadeFiscalFalsa::cInutilizacao).size(), 1u);
}

TEST_F(InutilizacaoNFe, RecusadaFicaNoHistoricoSemContarComoInutilizada)
{
    autoridade.ResponderInutilizacao(241, "Rejeicao: Um numero da faixa ja foi utilizado");
    // The refusal is stored with its reason and the call answers true. The stored row must not
    // count as a voiding: the same range 20 to 21 is accepted for another attempt right after
    // this.
    EXPECT_TRUE(Inutilizar(20, 21));
    EXPECT_EQ(mensagens, std::vector<std::string>{"Rejeicao: Um numero da faixa ja foi utilizado"});
    EXPECT_EQ(Historico().back(), "IN|01|<null>|<null>|<null>|20|21|55|1|NUMERACAO PULADA PELO SISTEMA|241 - Rejeicao: "
                                  "Um numero da faixa ja foi utilizado");
    // A 102 without a reason gets the standard one.
    autoridade.ResponderInutilizacao(102, "");
    EXPECT_TRUE(Inutilizar(20, 21));
    // The status is the last column, so the text after the last separator is the stored status.
    // The dots at its end mark the text the host supplied itself, in contrast to the reason from
    // the authority.
    EXPECT_EQ(Historico().back().substr(Historico().back().rfind('|') + 1), "102 - Inutilizacao de numero homologado...");
    // The authority out of reach: its text, nothing stored.
    autoridade.Derrubar(AutoridadeFiscalFalsa::cInutilizacao);
    EXPECT_FALSE(Inutilizar(30, 30));
    // One box tells the failure. The history keeps two rows, the refused and the accepted attempt,
    // because a request without an answer says nothing about the numbers.
    EXPECT_EQ(mensagens.size(), 1u);
    EXPECT_EQ(Historico().size(), 2u);
}

} // namespace uFBibliotecaACBrNFe_teste
