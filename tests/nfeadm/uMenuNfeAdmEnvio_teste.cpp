/*
 * Checks what leaves the NF-e screen: DANFE prints, e-mails, WhatsApp messages and correction
 * letters. Documents are stored first, Listar loads them into the screen's datasets, rows are
 * ticked or located, and then the MenuNfeAdm functions run. Results are read at the receiving end:
 * the messages held by a fake SMTP server, the requests held by a fake gateway, the PDFs in a
 * folder to which printing is diverted, and the boxes recorded by gravador. The print diversion
 * and the WhatsApp settings are global, so they are undone at the end.
 */
#include "nfeadm/uMenuNfeAdmEnvio.h"
#include "DocumentosDeTeste.h"
#include "EmailDaLojaDeTeste.h"
#include "core/bibliotecaDBMemoria.h"
#include "core/bibliotecaTexto.h"
#include "core/bibliotecaWindows.h"
#include "fakes/GatewayWhatsAppFalso.h"
#include "fidelidade/Biblioteca.WhatsApp.Free.Php.h"
#include "nfeadm/uFrmMenuNfeAdm.h"
#include "plataforma/dfe/Danfe.h"
#include "plataforma/relatorios/LeitorPdf.h"
#include "plataforma/relatorios/QRPagina.h"
#include "plataforma/vcl/Dialogs.h"
#include "plataforma/vcl/ModalTeste.h"
#include "plataforma/windows/Pastas.h"
#include "plataforma/web/ServidorSmtpFalso.h"
#include "shell/uPastasSistema.h"
#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>

namespace uMenuNfeAdmEnvio_teste {

using namespace nfeadm;
using Lista = std::vector<std::string>;

// A distinctive text, so that a search through the SMTP commands and the message boxes shows
// whether the password appears there.
constexpr const char* cSenhaSmtp = "smtp-segredo-teste-S3nh!";

// The files in a folder, sorted.
Lista Arquivos(const std::string& pasta)
{
    // The error_code overload gives an empty list for a folder that doesn't exist, so a test in
    // which nothing was printed fails on the count and not on an exception. Sorting is needed
    // because directory order is unspecified.
    Lista r;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(pasta, ec))
        r.push_back(e.path().string());
    std::sort(r.begin(), r.end());
    return r;
}

// Store 01 with its e-mail, its accountant's and the company's account on a fake SMTP server with STARTTLS; the
// customer MARIA with her e-mail and phone; the documents of the store stored as the closing stores them.
class EnvioNaTela : public DocumentosNaAutoridade {
protected:
    void SetUp() override
    {
        // Comes first because the lines below use mestre and the temporary folder of the base
        // class.
        DocumentosNaAutoridade::SetUp();
        // The same user and password must be given to the server here and to the store's settings
        // below, or the login fails.
        servidor.Conta("nfe@loja.com.br", cSenhaSmtp);
        // The fake server brings its own certificate. It is registered under the CA setting so
        // that the TLS client can accept it.
        CadastroEstadual_Configurar("Web_CertificadosCA", servidor.Certificado());
        EmailDaLoja_Configurar(*mestre, servidor.Porta(), "nfe@loja.com.br", cSenhaSmtp, "S");
        mestre->Escrever("insert into CLIE01 (CODCLIE, FRETEPORCONTA, NOME, OBS8VUZEL, TELE) values ('000001', 'N', "
                         "'MARIA DA SILVA', "
                         "'maria@cliente.com.br', '62999998888')");
        // Keeps the PDFs made by these tests inside the temporary folder.
        shell::vPastaNFePdf = Temporaria() + "/pdf";
    }
    void TearDown() override
    {
        // The diversion outlives the fixture, so it is ended here for the tests that set it.
        QR_ImpressaoDesviar("");
        DocumentosNaAutoridade::TearDown();
    }
    // An NFC-e of MARIA, authorised when asked.
    void Nfce(const std::string& pedido, int numero, bool autorizada)
    {
        // Documento creates the order that the update then ties to the customer and to model 65.
        // Authorising comes last, when both are already in place.
        Documento(pedido, numero);
        mestre->Escrever("update PEDI01 set CODFORN = '000001', PEDIDOIMP = '65' where PEDIDO = '" + pedido + "'");
        if (autorizada)
            Autorizar(pedido);
    }
    // An NF-e of MARIA signed and stored with its authorisation protocol (cStat 100), or only signed.
    void Nfe(const std::string& pedido, int numero, bool autorizada)
    {
        // Builds and signs the note directly instead of sending it, so the stored XML is complete
        // without a call to the authority.
        nfe::TAcbr_NFe h(nullptr);
        // A failed ASSERT leaves only this helper; the test goes on and fails later for want of
        // the note.
        ASSERT_TRUE(nfeHost->NF_Ini(nullptr, h.fACBrNFe, h.fDANFe, h.fPrinter, h.fDanfeNFCe, h.fDanfeNFCeForte, "01",
                                    nfe::docNFe, true, true));
        auto& notas = h.fACBrNFe->NotasFiscais;
        dfe::TNFe n = NotaDeTeste_NFe();
        n.ide.nNF = numero;
        // For note 201 this gives 20000201, the eight digits before the check digit in the access
        // key that CartaNaTela::Evento carries. Changing the formula would part the letter from
        // its note.
        n.ide.cNF = 20000000 + numero;
        notas.Add().NFe = n;
        notas.Assinar();
        const std::string assinado = notas[0].XMLAssinado;
        // The protocol is built for the key of the very note just signed, so the signed XML and
        // its answer belong together.
        const std::string proc =
            dfe::NFe_ProcXml(assinado, AutoridadeFiscalFalsa::ProtNFe(dfe::NFe_Chave(notas[0].NFe), 100, ""));
        // CODFORN 000001 is the customer inserted in SetUp; the e-mail address and the phone are
        // found through it.
        mestre->Escrever("insert into PEDI01 (PEDIDO, TIPO, LOJA, PEDIDOIMP, CODFORN) values ('" + pedido +
                         "', '1', '01', '55', '000001')");
        TIBCQuery q(shell::DMMaster->IBServer);
        // Number 201 is stored as 000201. Without authorisation, XMLDEST and XMLSTATUS receive an
        // empty TValor, which leaves the note pending for the screen.
        ASSERT_TRUE(core::Sql_Executar(q,
                                       "insert into NOTA01 (PEDIDO, NUMERO, MODELO, DATA, HORA, XML, XMLDEST, XMLSTATUS, "
                                       "VR_VENDA) values (:PEDIDO, :NUMERO, '55', '2026-03-14', '10:00:00', :XML, "
                                       ":XMLDEST, :STATUS, 100)",
                                       {{"PEDIDO", TValor(pedido)},
                                        {"NUMERO", TValor(core::IntParaStrZeros(numero, 6))},
                                        {"XML", TValor::Binario(assinado)},
                                        {"XMLDEST", autorizada ? TValor::Binario(proc) : TValor()},
                                        {"STATUS", autorizada ? TValor("100 - Autorizado o uso da NF-e") : TValor()}},
                                       false, false));
    }
    // The subject as the reader sees it (its encoded words decoded).
    static std::string Assunto(const std::string& dados)
    {
        // The marker is 11 characters long with its leading line break, hence the offsets below.
        // The break also prevents a match in the middle of another line.
        const size_t i = dados.find("\r\nSubject: ");
        const std::string linha = dados.substr(i + 11, dados.find("\r\n", i + 11) - i - 11);
        // This marker has 10 characters, and the Base64 text lies between it and the next "?=". A
        // subject without it is returned as it stands.
        const size_t a = linha.find("=?UTF-8?B?");
        if (a == std::string::npos)
            return linha;
        return ServidorSmtpFalso::Decodificar(linha.substr(a + 10, linha.find("?=", a) - a - 10));
    }

    // As a member it exists before SetUp runs, which needs its port and certificate, and it lasts
    // until after TearDown.
    ServidorSmtpFalso servidor{ServidorSmtpFalso::Modo::StartTls};
    ModalTeste::Escopo modal;
};

TEST_F(EnvioNaTela, AvisosPerguntaEEnderecos)
{
    // One authorised NFC-e, one pending NFC-e and one pending NF-e, the three kinds of note the
    // warnings tell apart.
    Nfce("A1", 101, true);
    Nfce("A2", 102, false);
    Nfe("B1", 201, false);
    Listar();
    TMenuNfeAdmLista& l = *lista;
    // The flags stand for accountant, store, participant and others, in that order, as the address
    // cases further down show.
    const TMenuNfeAdmEmailPara nenhum, participante{false, false, true, false};
    EXPECT_EQ(MenuNfeAdm_DanfeImprimirAviso(l).Mensagem, cMsgEnvioNenhumaNota);
    EXPECT_EQ(MenuNfeAdm_EmailAviso(l, participante).Mensagem, cMsgEnvioNenhumaNota);
    EXPECT_EQ(MenuNfeAdm_EmailAviso(l, participante).Caixa.Largura, 350);
    // Pending NFC-e only: the print goes (kept as the stores use it), the e-mail does not.
    Marcar(l.CdsNota01, "A2");
    EXPECT_FALSE(MenuNfeAdm_DanfeImprimirAviso(l).Recusou());
    EXPECT_EQ(MenuNfeAdm_EmailAviso(l, participante).Mensagem, cMsgEnvioContingencia);
    // A pending NF-e among them stops the print.
    Marcar(l.CdsNota01, "B1");
    EXPECT_EQ(MenuNfeAdm_DanfeImprimirAviso(l).Mensagem, cMsgEnvioContingencia);
    // All three notes are ticked now, two of them still pending. One authorised note is enough for
    // both the print and the e-mail to go ahead.
    Marcar(l.CdsNota01, "A1");
    EXPECT_FALSE(MenuNfeAdm_DanfeImprimirAviso(l).Recusou());
    // The notes are fine here, so what remains to be refused is the lack of a recipient.
    EXPECT_EQ(MenuNfeAdm_EmailAviso(l, nenhum).Mensagem, cMsgEmailSemDestino);
    EXPECT_FALSE(MenuNfeAdm_EmailAviso(l, participante).Recusou());

    EXPECT_EQ(MenuNfeAdm_EmailPergunta(1), "Deseja enviar o Email da nota selecionada?");
    EXPECT_EQ(MenuNfeAdm_EmailPergunta(3), "Você selecionou 3 notas,\r\nATENÇÃO, será enviado um Email para cada "
                                           "nota,\r\n\r\nDeseja continuar assim mesmo?");

    // The addresses are those of the current row's customer, so the note is located first.
    ASSERT_TRUE(l.CdsNota01.Locate("Pedido", TValor(std::string("A1"))));
    // The result runs customer, store, accountant, other, whatever the order of the flags, joined
    // by semicolons. The typed address is trimmed, and a blank one adds neither text nor
    // separator. With others alone and nothing typed the result is empty.
    const struct {
        TMenuNfeAdmEmailPara para;
        const char *outro, *lista;
    } casos[] = {
        {{true, true, true, true}, " outro@x.com ",
         "maria@cliente.com.br;loja@loja.com.br;contador@escritorio.com.br;outro@x.com"},
        {{true, false, false, true}, "   ", "contador@escritorio.com.br"},
        {{false, false, false, true}, "", ""},
    };
    for (const auto& c : casos)
        EXPECT_EQ(MenuNfeAdm_EmailEnderecos(l.CdsNota01, c.para, c.outro), c.lista);
}

TEST_F(EnvioNaTela, EmailDaAutorizadaSoEContaSoOQueFoi)
{
    Nfce("A1", 101, true);
    Nfce("A2", 102, false);
    Listar();
    Marcar(lista->CdsNota01, "A1");
    Marcar(lista->CdsNota01, "A2");
    // Filter and current row are set to something recognisable, because the sending walks the same
    // dataset and must give both back.
    lista->CdsNota01.Filter("Modelo='65'");
    lista->CdsNota01.Filtered(true);
    ASSERT_TRUE(lista->CdsNota01.Locate("Pedido", TValor(std::string("A2"))));
    const TMenuNfeAdmEmailPara para{false, false, true, true};
    TMenuNfeAdmEmailEnvio r =
        MenuNfeAdm_EmailEnviar(nullptr, *nfeHost, lista->CdsNota01, para, "outro@exemplo.com.br", "01");
    EXPECT_FALSE(r.Parou);
    // Two notes are ticked and one is authorised, so one e-mail goes. The pending note is passed
    // over without stopping the run.
    EXPECT_EQ(r.Enviados, 1);
    EXPECT_EQ(r.Resumo(), "Foi(ram) enviado(s) 1 email(s)");
    // The list as it was.
    EXPECT_EQ(lista->CdsNota01.Filter(), "Modelo='65'");
    EXPECT_EQ(lista->CdsNota01.FieldByName("Pedido").AsString(), "A2");

    const auto msgs = servidor.Mensagens();
    ASSERT_EQ(msgs.size(), 1u);
    EXPECT_TRUE(msgs[0].tls);
    // Both addresses are recipients of a single message, and the count above is of notes, not of
    // addresses.
    EXPECT_EQ(msgs[0].para, (Lista{"maria@cliente.com.br", "outro@exemplo.com.br"}));
    EXPECT_NE(Assunto(msgs[0].dados).find("NFCe de "), std::string::npos) << Assunto(msgs[0].dados);
    EXPECT_NE(Assunto(msgs[0].dados).find(" nº '101'"), std::string::npos);
    // The access key names both attachments: the key followed by "-nfe.xml" and by "-nfe.pdf".
    const std::string chave = mestre->Ler("select CHAVE from NOTA01 where PEDIDO = 'A1'");
    EXPECT_FALSE(ServidorSmtpFalso::Parte(msgs[0].dados, "filename=\"" + chave + "-nfe.xml\"").empty());
    const std::string pdf = ServidorSmtpFalso::Parte(msgs[0].dados, "filename=\"" + chave + "-nfe.pdf\"");
    // Searching backwards from position 0 can only match at the start, so this tests that the
    // attachment begins as a PDF.
    ASSERT_EQ(pdf.rfind("%PDF", 0), 0u);
    // The password went inside TLS only and no box shows it.
    for (const std::string& c : servidor.Comandos())
        EXPECT_EQ(c.find(cSenhaSmtp), std::string::npos) << c;
    // The recorded boxes must show neither the SMTP password nor the certificate's, and the
    // message is checked for the latter below.
    for (const auto& c : gravador.Caixas()) {
        EXPECT_EQ(c.texto.find(cSenhaSmtp), std::string::npos) << c.texto;
        EXPECT_EQ(c.texto.find("senha-do-certificado-a1"), std::string::npos) << c.texto;
    }
    EXPECT_EQ(msgs[0].dados.find("senha-do-certificado-a1"), std::string::npos);

    // A refused recipient is told by the service and not counted.
    servidor.RecusarDestinatario("maria@cliente.com.br");
    // Forgets the earlier boxes so that the single one counted below comes from this second
    // sending.
    gravador.Esquecer();
    r = MenuNfeAdm_EmailEnviar(nullptr, *nfeHost, lista->CdsNota01, {false, false, true, false}, "", "01");
    EXPECT_EQ(r.Enviados, 0);
    EXPECT_EQ(r.Resumo(), cMsgEmailNenhum);
    EXPECT_EQ(gravador.Caixas().size(), 1u);
    // Still the message of the first sending: the refused one never became a message on the
    // server.
    EXPECT_EQ(servidor.Mensagens().size(), 1u);
}

TEST_F(EnvioNaTela, TelaComSoOutrosECancelarNadaEnvia)
{
    Nfce("A1", 101, true);
    bool visto = false;
    // The handler is registered before the screen opens. MenuNfeAdm_Abrir shows it modally, so
    // these steps run inside that call, further down.
    ModalTeste::Registrar<TFrmMenuNfeAdm>([&](TFrmMenuNfeAdm& f) {
        f.SF->Checked(true);
        ModalTeste::Clicar(*f.btnPesquisar);
        Marcar(f.CdsNota01, "A1");
        // With the customer off and others on, no address is known beforehand and the screen has
        // to ask for one.
        f.cbEnviarEmailCliente->Checked(false);
        f.cbEnviarEmailOutros->Checked(true);
        gravador.Esquecer();
        // The answer to the question and the handler of the input box must both be ready before
        // the click, which opens the two one after the other.
        gravador.Responder(core::tmbSim);
        ModalTeste::Registrar<TCaixaDeEntrada>([](TCaixaDeEntrada& c) {
            EXPECT_EQ(c.Caption(), "Email");
            c.Cancelar();
        });
        ModalTeste::Clicar(*f.btnDanfeEnviar);
        // The question only: no summary after the address was given up.
        EXPECT_EQ(gravador.Textos(), Lista{"Deseja enviar o Email da nota selecionada?"});
        // Giving up halfway must leave the button and the data source enabled, or the screen could
        // not be used again.
        EXPECT_TRUE(f.btnDanfeEnviar->Enabled());
        EXPECT_TRUE(f.dsNota01->Enabled());
        visto = true;
        // Closes the modal screen; without it the call that opened it would not return.
        f.ModalResult(mrCancel);
    });
    MenuNfeAdm_Abrir(nullptr, docNFeNFCe);
    // Proves that the handler ran. If it had not, the checks inside it would be skipped without a
    // failure.
    EXPECT_TRUE(visto);
    EXPECT_TRUE(servidor.Mensagens().empty());
}

TEST_F(EnvioNaTela, DanfesDasMarcadasComoPdfDaImpressora)
{
    Nfe("B1", 201, true);
    Nfe("B2", 202, false);
    Listar();
    Marcar(lista->CdsNota01, "B1");
    Marcar(lista->CdsNota01, "B2");
    const std::string impressoes = Temporaria() + "/impressoes";
    // From here on each print becomes a PDF in this folder, which the test can read back.
    QR_ImpressaoDesviar(impressoes);
    const std::string filtro = lista->CdsNota01.Filter();
    const bool filtrada = lista->CdsNota01.Filtered();
    // The result counts the ticked notes, not the documents printed: 2 here, although a single
    // file is found below.
    EXPECT_EQ(MenuNfeAdm_DanfeImprimir(nullptr, *nfeHost, lista->CdsNota01, "01"), 2);
    // The one without authorisation is skipped by the print, silently.
    const Lista arquivos = Arquivos(impressoes);
    ASSERT_EQ(arquivos.size(), 1u);
    const LeitorPdf pdf(arquivos[0]);
    ASSERT_TRUE(pdf.Valido());
    // Number 201 appears on the DANFE with nine digits in groups of three.
    EXPECT_NE(pdf.Texto().find("Nº 000.000.201"), std::string::npos) << pdf.Texto();
    EXPECT_TRUE(gravador.Caixas().empty()) << gravador.Ultima().texto;
    EXPECT_EQ(lista->CdsNota01.Filter(), filtro);
    EXPECT_EQ(lista->CdsNota01.Filtered(), filtrada);
}

TEST_F(EnvioNaTela, WhatsAppMensagemTelefoneEArquivo)
{
    // An in-memory table with the fields these cases fill is enough, since both functions take the
    // dataset as an argument.
    TVirtualTable t;
    t.CriarComCampos({{"lkPartic_Nome", ftString, 80}, {"lkPartic_Tele", ftString, 20}, {"Modelo", ftString, 2},
                      {"lkModelo", ftString, 10}, {"Numero", ftString, 10}, {"Data", ftDate}});
    core::Vt_Abrir(t, true);
    // The first case shows the customer's name opening the message and the phone formatted from
    // its eleven digits. CONSUMIDOR FINAL, in capitals or not, gets no greeting and no phone, even
    // when one is stored. Model 59 is called Cupom and takes masculine wording; the other two are
    // feminine. The number is quoted as stored.
    const struct {
        const char *nome, *tele, *modelo, *lkModelo, *numero, *mensagem, *fone;
    } casos[] = {
        {"MARIA DA SILVA", "62999998888", "55", "NFe", "000201",
         "MARIA DA SILVA,\r\nsegue a NFe nº '000201',\r\nemitida dia 14/03/2026.", "(62) 99999 8888"},
        {"CONSUMIDOR FINAL", "62999998888", "59", "SAT", "4567",
         "segue o Cupom nº '4567',\r\nemitido dia 14/03/2026.", ""},
        {"consumidor final", "", "65", "NFCe", "7", "segue a NFCe nº '7',\r\nemitida dia 14/03/2026.", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // Reopened for each case so that the functions see the row appended below and not one left
        // by the case before.
        core::Vt_Abrir(t, true);
        t.Append();
        t.FieldByName("lkPartic_Nome").AsString(c.nome);
        t.FieldByName("lkPartic_Tele").AsString(c.tele);
        t.FieldByName("Modelo").AsString(c.modelo);
        t.FieldByName("lkModelo").AsString(c.lkModelo);
        t.FieldByName("Numero").AsString(c.numero);
        t.FieldByName("Data").AsDateTime(EncodeDate(2026, 3, 14));
        t.Post();
        EXPECT_EQ(MenuNfeAdm_WhatsAppMensagem(t), c.mensagem);
        EXPECT_EQ(MenuNfeAdm_WhatsAppTelefone(t), c.fone);
    }
    // The final consumer is always asked; the title carries the last reason.
    std::string fone;
    Lista titulos;
    // The first answer is too short and the second is valid. Reading them with at() makes a third
    // request throw, so asking again after a valid number would fail the test.
    const Lista respostas{"62 99", "(62) 9999 8888"};
    size_t i = 0;
    // The function asks until the number is valid. It first complains that the phone is empty and
    // then quotes the rejected "62 99"; the reason goes into the title, so no box is needed.
    EXPECT_TRUE(MenuNfeAdm_WhatsAppTelefoneConferir(nullptr, fone, [&](const std::string& titulo, std::string& f) {
        titulos.push_back(titulo);
        f = respostas.at(i++);
        return true;
    }));
    EXPECT_EQ(fone, "(62) 9999 8888");
    EXPECT_EQ(titulos, (Lista{"Enviar Whatsapp [Telefone não preenchido, verifique!]",
                              "Enviar Whatsapp [O telefone '62 99' não está correto, verifique!]"}));
    fone.clear();
    // A callback that returns false means the user gave up: the function stops asking and returns
    // false.
    EXPECT_FALSE(
        MenuNfeAdm_WhatsAppTelefoneConferir(nullptr, fone, [](const std::string&, std::string&) { return false; }));
    EXPECT_TRUE(gravador.Caixas().empty());

    // The DANFE's PDF of a listed NF-e to the gateway with the text.
    Nfe("B1", 201, true);
    Listar();
    ASSERT_TRUE(lista->CdsNota01.Locate("Pedido", TValor(std::string("B1"))));
    // The file is made from the note on the current row, hence the Locate above.
    const std::string pdf = MenuNfeAdm_WhatsAppPdf(nullptr, *nfeHost, shell::DMMaster->IBServer, lista->CdsNota01,
                                                   false, Temporaria() + "/zap", "01");
    ASSERT_FALSE(pdf.empty());
    EXPECT_TRUE(LeitorPdf(pdf).Valido());
    GatewayWhatsAppFalso zap;
    // The gateway's address goes into the entry for store 1 and has to be there before
    // WhatsApp_Iniciar, which makes the first request.
    shell::vLojaPar_WhatsAppFreePhp_Servidor[1] = zap.Endereco();
    fidelidade::vWhatsAppAtivo = true;
    TForm principal(nullptr);
    fidelidade::WhatsApp_Iniciar(&principal);
    // Without a file nothing is sent: the request count stays at the one made by the session's
    // start.
    EXPECT_FALSE(MenuNfeAdm_WhatsAppEnviar("(62) 99999 8888", "texto", ""));
    EXPECT_EQ(zap.Caminhos().size(), 1u);  // only the session's start
    EXPECT_TRUE(MenuNfeAdm_WhatsAppEnviar("(62) 99999 8888", MenuNfeAdm_WhatsAppMensagem(lista->CdsNota01), pdf));
    ASSERT_EQ(zap.Caminhos().size(), 2u);
    // Requests are numbered from zero, so this is the second one.
    const auto corpo = zap.Corpo(1);
    // The phone is reduced to its digits and gets the country code 55 in front: (62) 99999 8888
    // becomes 5562999998888.
    EXPECT_EQ(corpo["number"], "5562999998888");
    EXPECT_NE(corpo["base64Data"].get<std::string>().find("data:application/pdf;base64,"), std::string::npos);
    // The session and the active flag are global, so both are put back for the tests that follow.
    fidelidade::WhatsApp_Finalizar();
    fidelidade::vWhatsAppAtivo = false;
}

// A correction letter of NF-e 201 as the event service stores it.
class CartaNaTela : public EnvioNaTela {
protected:
    void SetUp() override
    {
        EnvioNaTela::SetUp();
        // Must be note 201: the event below names that note's access key.
        Nfe("B1", 201, true);
        TIBCQuery q(shell::DMMaster->IBServer);
        // PEDIDO B1 ties the letter to its note. JUSTIFICATIVA holds a shorter text than the XML,
        // which lets the print test tell which of the two was used.
        ASSERT_TRUE(core::Sql_Executar(
            q,
            "insert into NOTA01_HIST (ID, TIPO, LOJA, DATA, PEDIDO, NUMERO, NSEQ, JUSTIFICATIVA, XML) values "
            "(1, 'CC', '01', '2026-03-14 10:00:00', 'B1', '000201', 1, 'ENDEREÇO DO DESTINATÁRIO: RUA B', :XML)",
            {{"XML", TValor::Binario(Evento())}}, false, false));
        Listar();
        ASSERT_TRUE(lista->CdsNota01.Locate("Pedido", TValor(std::string("B1"))));
        // Narrows the letters to those of the located note, so the current row is the one stored
        // above.
        core::Vt_Filtrar(lista->CdsNota01Hist_CC, "Pedido='B1'");
        ASSERT_FALSE(lista->CdsNota01Hist_CC.IsEmpty());
    }
    static std::string Evento()
    {
        // The event together with the authority's answer, whose status is 135 and whose protocol
        // the report has to show. The correction is long enough to need more than one printed
        // line.
        return "<procEventoNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"1.00\"><evento versao=\"1.00\">"
               "<infEvento Id=\"ID1101103526\"><chNFe>35260312345678000195550010000002011200002014</chNFe>"
               "<dhEvento>2026-03-14T10:00:00-03:00</dhEvento><tpEvento>110110</tpEvento><nSeqEvento>1</nSeqEvento>"
               "<detEvento versao=\"1.00\"><descEvento>Carta de Correcao</descEvento>"
               "<xCorrecao>ENDEREÇO DO DESTINATÁRIO: RUA B, NÚMERO 12, BAIRRO CENTRO, QUE NÃO CABE NUMA LINHA SÓ DA "
               "PÁGINA DO RELATÓRIO DA CARTA</xCorrecao><xCondUso>A Carta de Correcao e disciplinada pelo paragrafo "
               "1o-A do art. 7o do Convenio S/N</xCondUso></detEvento></infEvento></evento>"
               "<retEvento versao=\"1.00\"><infEvento><cStat>135</cStat><xMotivo>Evento registrado e vinculado a "
               "NF-e</xMotivo><chNFe>35260312345678000195550010000002011200002014</chNFe><tpEvento>110110</tpEvento>"
               "<nSeqEvento>1</nSeqEvento><dhRegEvento>2026-03-14T10:00:05-03:00</dhRegEvento>"
               "<nProt>135260000000777</nProt></infEvento></retEvento></procEventoNFe>";
    }
};

TEST_F(CartaNaTela, EmailDaCartaComOEventoEOArquivo)
{
    const TMenuNfeAdmAviso r = MenuNfeAdm_CartaEmailEnviar(nullptr, *nfeHost, lista->CdsNota01,
                                                           lista->CdsNota01Hist_CC, "contador@escritorio.com.br", "01");
    EXPECT_EQ(r.Mensagem, cMsgCartaEmailEnviado);
    const auto msgs = servidor.Mensagens();
    ASSERT_EQ(msgs.size(), 1u);
    EXPECT_EQ(msgs[0].para, Lista{"contador@escritorio.com.br"});
    // The file name pads the note's number to nine digits: 000201 becomes 000000201.
    const std::string arquivo = MenuNfeAdm_CartaArquivo("000201");
    EXPECT_EQ(arquivo, "C:\\Mervan\\Log\\Temp\\XmlEventoNF000000201.xml");
    // The attachment must equal the stored event character by character, accents included.
    EXPECT_EQ(ServidorSmtpFalso::Parte(msgs[0].dados, "filename=\"XmlEventoNF000000201.xml\""), Evento());
    // A second attachment carries the event under a name ending in "-evento.xml".
    EXPECT_NE(msgs[0].dados.find("-evento.xml\""), std::string::npos);
    // The server refusing the address: told, not "Foi enviado email!".
    servidor.RecusarDestinatario("contador@escritorio.com.br");
    // Cleared so that the one box counted below is the service's message about the refused
    // address; the function itself returns its failure text without another box.
    gravador.Esquecer();
    EXPECT_EQ(MenuNfeAdm_CartaEmailEnviar(nullptr, *nfeHost, lista->CdsNota01, lista->CdsNota01Hist_CC,
                                          "contador@escritorio.com.br", "01")
                  .Mensagem,
              cMsgCartaEmailFalhou);
    EXPECT_EQ(gravador.Caixas().size(), 1u);
}

TEST_F(CartaNaTela, ArquivoTemporarioQueNaoGravaNadaEnvia)
{
    // The temporary file's place taken by a folder: the write fails.
    const std::string real = CaminhoReal(MenuNfeAdm_CartaArquivo("000201"));
    // The inner folder keeps the outer one from being empty, so it can be neither opened as a file
    // nor removed by a plain delete.
    std::filesystem::create_directories(real + "/x");
    const TMenuNfeAdmAviso r = MenuNfeAdm_CartaEmailEnviar(nullptr, *nfeHost, lista->CdsNota01,
                                                           lista->CdsNota01Hist_CC, "contador@escritorio.com.br", "01");
    EXPECT_TRUE(r.Erro);
    // Compares just the start of the message, since the reason that follows the blank line depends
    // on the system.
    EXPECT_EQ(r.Mensagem.rfind("Falha ao gravar \"C:\\Mervan\\Log\\Temp\\XmlEventoNF000000201.xml\".\r\n\r\n", 0), 0u)
        << r.Mensagem;
    EXPECT_TRUE(servidor.Mensagens().empty());
    // A folder left at this path would make later letters fail to write their file.
    std::filesystem::remove_all(real);
}

TEST_F(CartaNaTela, SemXmlOuSemEnderecoNadaSai)
{
    // The XML is still good here, so the refusal comes from the blank address alone.
    EXPECT_EQ(MenuNfeAdm_CartaEmailEnviar(nullptr, *nfeHost, lista->CdsNota01, lista->CdsNota01Hist_CC, "  ", "01")
                  .Mensagem,
              cMsgCartaEmailVazio);
    // Changes the row in the dataset and not in the table: the functions take the XML from the
    // dataset they are given. Spaces alone count as no XML, for the e-mail and for the print.
    lista->CdsNota01Hist_CC.Edit();
    lista->CdsNota01Hist_CC.FieldByName("Xml").AsString("  ");
    lista->CdsNota01Hist_CC.Post();
    EXPECT_EQ(MenuNfeAdm_CartaEmailEnviar(nullptr, *nfeHost, lista->CdsNota01, lista->CdsNota01Hist_CC, "a@b.com",
                                          "01")
                  .Mensagem,
              cMsgCartaSemXml);
    EXPECT_EQ(MenuNfeAdm_CartaImprimir(nullptr, *nfeHost, lista->CdsNota01, lista->CdsNota01Hist_CC, "01").Mensagem,
              cMsgCartaSemXml);
    EXPECT_TRUE(servidor.Mensagens().empty());
}

TEST_F(CartaNaTela, CartaImpressaNoRelatorioDoEvento)
{
    const std::string impressoes = Temporaria() + "/impressoes";
    QR_ImpressaoDesviar(impressoes);
    EXPECT_FALSE(
        MenuNfeAdm_CartaImprimir(nullptr, *nfeHost, lista->CdsNota01, lista->CdsNota01Hist_CC, "01").Recusou());
    const Lista arquivos = Arquivos(impressoes);
    ASSERT_EQ(arquivos.size(), 1u);
    const LeitorPdf pdf(arquivos[0]);
    ASSERT_TRUE(pdf.Valido());
    const std::string texto = pdf.Texto();
    // The words DA CARTA end the long correction, so finding them shows that the text wraps
    // instead of being cut. They exist only in the XML, which proves that the report reads the
    // event and not the shorter JUSTIFICATIVA. The protocol comes from the authority's answer, and
    // the key appears in its formatted form.
    for (const std::string& esperado :
         {std::string("CARTA DE CORREÇÃO ELETRÔNICA"),
          dfe::Danfe_ChaveFormatada("35260312345678000195550010000002011200002014"),
          std::string("135260000000777"), std::string("ENDEREÇO DO DESTINATÁRIO"), std::string("DA CARTA"),
          std::string("Nº 000.000.201")})
        EXPECT_NE(texto.find(esperado), std::string::npos) << esperado << "\n" << texto;
    // No correction-letter event: refused.
    EXPECT_THROW(dfe::Danfe_CartaCorrecaoDocumento(dfe::TNFe(), "<evento><tpEvento>110111</tpEvento></evento>"),
                 dfe::ENFe);
}

} // namespace uMenuNfeAdmEnvio_teste
