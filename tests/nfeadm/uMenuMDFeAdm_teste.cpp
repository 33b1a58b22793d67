/*
 * Drives TMenuMDFeAdm over a real search list and checks each outcome twice, in the list and in
 * the history table behind it. A test stores manifests with Gravar, fills the list with Pesquisar,
 * ticks rows with Marcar and then runs an event, a print or a deletion. The fake authority,
 * autoridade, is told beforehand what to answer or which service to bring down, and afterwards
 * shows what reached it. Notices for the user gather in avisos. Rows are stored before the search
 * that lists them, and many helpers move the list's current row, so the order of calls matters.
 */
#include "fakes/EsquemasNFe.h"
#include "nfeadm/MDFeAdmDeTeste.h"
#include "nfeadm/uMenuMDFeAdm.h"
#include "plataforma/relatorios/LeitorPdf.h"
#include "plataforma/relatorios/QRPagina.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace uMenuMDFeAdm_teste {

using namespace nfeadm;
using M = AutoridadeMDFeFalsa;

// Fixture with one TMenuMDFeAdm for each test. Its helpers address rows by history Id and go
// through Ir, which moves the current row. A test that depends on the current row has to place it
// after the last helper call.
class ListaMDFe : public MDFeAdmDeTeste {
protected:
    void SetUp() override
    {
        // The base class goes first because the next line takes the connection held by
        // shell::DMMaster.
        MDFeAdmDeTeste::SetUp();
        adm = std::make_unique<TMenuMDFeAdm>(shell::DMMaster->IBServer);
    }
    void TearDown() override
    {
        // Reverse order of SetUp: the object that was given the connection goes before the base
        // class undoes its own part.
        adm.reset();
        MDFeAdmDeTeste::TearDown();
    }
    // Searches store 01, by default the single day 14/03/2026 under which the tests expect Gravar
    // to put its rows. The result is false when the period holds no manifest.
    bool Pesquisar(TDateTime ini = EncodeDate(2026, 3, 14), TDateTime fim = EncodeDate(2026, 3, 14))
    {
        return adm->Pesquisar(ini, fim, "01");
    }
    // A reference to the dataset adm itself works on, not a copy. Moving or ticking here is what
    // adm sees.
    TDataSet& Lista() { return adm->cdsNota01Hist; }
    bool Ir(int id) { return Lista().Locate("Id", TValor(id)); }
    // Toggles the tick, so calling it for a ticked row clears it. A failed ASSERT leaves this
    // helper but not the test that called it.
    void Marcar(std::initializer_list<int> ids)
    {
        for (int id : ids) {
            ASSERT_TRUE(Ir(id));
            adm->AlternarChecar();
        }
    }
    // Leaves the list on the row it read. The text for a missing row makes a comparison fail
    // visibly instead of reading the field of whichever row happened to be current.
    std::string Campo(int id, const char* campo)
    {
        return Ir(id) ? Lista().FieldByName(campo).AsString() : "<sem linha>";
    }
    // False for an unticked row and for a missing one alike, so pair it with a check that the row
    // exists.
    bool Marcado(int id) { return Ir(id) && Lista().FieldByName("Checar").AsBoolean(); }
    // Runs the event over the ticked rows; the current row is not an argument. The driver's name
    // and number are the same for each event type. Notices are appended, so a test that calls this
    // twice clears avisos in between if it compares the whole vector.
    void Eventos(dfe::TTipoEventoMDFe tipo, const std::string& justificativa = "")
    {
        adm->EventosExecutar(nullptr, mdfe, &damdfe, tipo, justificativa, "MARIA SOUZA", "98765432100",
                             [this](const std::string& t) { avisos.push_back(t); });
    }
    // Each print written as a PDF of the temporary folder; their texts.
    std::vector<std::string> Imprimir()
    {
        // The texts come in the order in which adm hands over the documents, so textos[0] belongs
        // to the first row printed. A refused row gives a notice in avisos and no text.
        std::vector<std::string> textos;
        adm->Imprimir(mdfe, damdfe, [this](const std::string& t) { avisos.push_back(t); },
                      [&](const TQRDocumento& d, const std::string& nome) {
                          const std::string arquivo = Temporaria() + "/" + nome;
                          QR_GravarPdf(d, arquivo);
                          const LeitorPdf pdf(arquivo);
                          EXPECT_TRUE(pdf.Valido()) << nome;
                          textos.push_back(pdf.Texto());
                      });
        return textos;
    }
    // Deletion works on the current row, unlike events and prints, which work on the ticks. That
    // is why the row is located first.
    TMDFeAdmApagamento Apagar(int id)
    {
        EXPECT_TRUE(Ir(id));
        return adm->Apagar(mdfe, &damdfe, [this](const std::string& t) { avisos.push_back(t); });
    }

    // Empty until SetUp, because the connection it needs isn't there when the fixture is
    // constructed.
    std::unique_ptr<TMenuMDFeAdm> adm;
    std::vector<std::string> avisos;
};

// Five rows are stored and two may come back. The others fail one condition each: the store, the
// day or the record type.
TEST_F(ListaMDFe, PesquisaDaLojaNoPeriodoAteOFimDoDia)
{
    // The number goes in as 7 and is expected as 000007 in the list.
    const int manha = Gravar(Como::Salvo, "7", "01", EncodeDate(2026, 3, 14));
    // The last second of the day. The end date passed to the search is midnight of the 14th, so
    // comparing with it directly would lose this row.
    const int noite = Gravar(Como::Salvo, "000008", "01", EncodeDate(2026, 3, 14) + EncodeTime(23, 59, 59));
    // A second document line for this manifest. QtPedido counts the lines: one from Gravar plus
    // this one gives 2, while the morning's manifest stays at 1.
    mestre->Escrever("insert into NOTA01_HIST_LN (IDHIST, PEDIDO, NUMERO) values (" + std::to_string(noite) +
                     ", 'P2', '12')");
    Gravar(Como::Salvo, "000009", "02");                        // another store's
    Gravar(Como::Salvo, "000010", "01", EncodeDate(2026, 3, 15));  // the day after
    // Same store and same day but type CC, which shares the history table with the manifests and
    // must stay out of this list.
    mestre->Escrever("insert into NOTA01_HIST (ID, TIPO, LOJA, DATA, NUMERO) values (900, 'CC', '01', "
                     "'2026-03-14 12:00:00', '000011')");

    ASSERT_TRUE(Pesquisar());
    EXPECT_EQ(Lista().RecordCount(), 2);
    EXPECT_EQ(Campo(manha, "Numero"), "000007");
    EXPECT_EQ(Campo(manha, "lkNSeq_Descricao"), "Salvo (não enviado)");
    EXPECT_EQ(Campo(manha, "QtPedido"), "1");
    EXPECT_EQ(Campo(noite, "QtPedido"), "2");
    EXPECT_EQ(Campo(noite, "Loja"), "01");

    // The period ends the day before the first row. An empty search must also clear the rows of
    // the previous one.
    EXPECT_FALSE(Pesquisar(EncodeDate(2026, 3, 10), EncodeDate(2026, 3, 13)));
    EXPECT_TRUE(Lista().IsEmpty());
    // A hostile store code reaches the query bound: it finds nothing and breaks nothing.
    EXPECT_FALSE(adm->Pesquisar(EncodeDate(2026, 3, 14), EncodeDate(2026, 3, 14), "' or 1=1 --"));
}

// Checks the refusal rules without a list, from a TMDFeAdmLinha filled by hand. The three events
// share one reason and differ in the sentence before it; printing has rules of its own.
TEST_F(ListaMDFe, ConferenciaAntesDoEventoEDaImpressao)
{
    // An empty text means allowed. With status 2, an XML without the authority's answer can be
    // printed but takes no event, and without any XML neither is possible. With status 3 the
    // signed XML is not enough to print: the answer must be there too. Status 7 takes events but
    // does not print.
    const struct { int nseq; bool xml, dest; const char* enc; const char* impressao; } casos[] = {
        {1, false, false, "o MDFe '000042' não foi enviado!", "Não é possível imprimpir,\r\no MDFe '000042' não foi enviado!"},
        {2, true, false, "não foi encontrado o XML de confimação!", ""},
        {2, false, false, "não foi encontrado o XML de confimação!", "Não é possível imprimpir,\r\nnão foi encontrado o XML!"},
        {2, true, true, "", ""},
        {3, true, true, "o MDFe '000042' já foi cancelado!", ""},
        {3, true, false, "o MDFe '000042' já foi cancelado!", "Não é possível imprimpir,\r\nnão foi encontrado o XML!"},
        {4, true, true, "Esse é um evento, marque o MDFe correspondente!", ""},
        {9, true, true, "o MDFe '000042' já foi encerrado!", ""},
        {7, true, true, "", "Não é possível imprimpir,\r\no MDFe '000042' não foi enviado!"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nseq);
        TMDFeAdmLinha l;
        l.NSeq = c.nseq;
        // Gives 000042, the form quoted in the expected messages.
        l.Numero = MDFeAdm_Numero("42");
        l.TemXml = c.xml;
        l.TemXmlDest = c.dest;
        const std::string enc = MDFeAdm_EventoRecusa(dfe::teEncerramento, l);
        // The test on the first character keeps the prefix out when there is no reason: an allowed
        // event must return an empty text, not the opening sentence alone.
        EXPECT_EQ(enc, *c.enc ? std::string("Não é possível realizar o Encerramento,\r\n") + c.enc : "");
        EXPECT_EQ(MDFeAdm_EventoRecusa(dfe::teCancelamento, l), *c.enc ? std::string("Não é possível Cancelar,\r\n") + c.enc : "");
        EXPECT_EQ(MDFeAdm_EventoRecusa(dfe::teInclusaoCondutor, l),
                  *c.enc ? std::string("Não é possível Incluir condutor,\r\n") + c.enc : "");
        EXPECT_EQ(MDFeAdm_ImpressaoRecusa(l), c.impressao);
    }
    // TColor holds blue, green and red from the high byte down, so 0x0000FF is red, 0xFF0000 is
    // blue and 0x008000 is green. 0xE1FFFF is a pale yellow, which the second argument turns to
    // white.
    EXPECT_EQ(MDFeAdm_CorDoTexto(2), TColor(0x0000FF));
    EXPECT_EQ(MDFeAdm_CorDoTexto(4), TColor(0xFF0000));
    EXPECT_EQ(MDFeAdm_CorDoTexto(9), TColor(0x008000));
    EXPECT_EQ(MDFeAdm_CorDoTexto(3), clBlack);
    EXPECT_EQ(MDFeAdm_CorDeFundo(true, false), TColor(0xE1FFFF));
    EXPECT_EQ(MDFeAdm_CorDeFundo(true, true), clWhite);
}

// Closing every ticked row: the authorised ones change, the others are told and skipped, the current row comes
// back; what the list shows is what the history holds.
TEST_F(ListaMDFe, EncerramentoDasLinhasMarcadasNaOrdemDaLista)
{
    const int salvo = Gravar(Como::Salvo, "000040");
    const int a = Gravar(Como::Autorizado, "000041");
    const int b = Gravar(Como::Autorizado, "000043");
    const int fora = Gravar(Como::Autorizado, "000044");
    ASSERT_TRUE(Pesquisar());
    // Ticked in an order different from the one in which they were stored, with the row to be
    // refused in the middle, so a refusal must not stop the rows after it.
    Marcar({b, salvo, a});
    // An unticked row is made current. It has to come after Marcar, which moves the list.
    ASSERT_TRUE(Ir(fora));
    Eventos(dfe::teEncerramento);

    EXPECT_EQ(Campo(fora, "Numero"), "000044");
    ASSERT_TRUE(Ir(fora));
    EXPECT_EQ(Lista().FieldByName("Id").AsInteger(), fora);  // the current row kept
    EXPECT_EQ(avisos, std::vector<std::string>{"Não é possível realizar o Encerramento,\r\no MDFe '000040' não foi enviado!"});
    for (int id : {a, b}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(Campo(id, "NSeq"), "9");
        EXPECT_EQ(Campo(id, "lkNSeq_Descricao"), "Encerrado");
        EXPECT_FALSE(Marcado(id));
        // The list must carry the very answer that was stored, since prints and later events read
        // it from the row.
        EXPECT_EQ(Campo(id, "XmlDest"), Linha(id, "XMLDEST"));
        EXPECT_EQ(Linha(id, "NSEQ"), "9");
        EXPECT_EQ(EsquemaNFe_Validar(Temporaria(), "retEventoMDFe_v3.00.xsd", Campo(id, "XmlDest"), "mdfe-3.00"), "");
    }
    // Being current was not enough to close it: this row had no tick.
    EXPECT_EQ(Linha(fora, "NSEQ"), "2");
    EXPECT_TRUE(Marcado(salvo));
    // Two events for three ticked rows: the refused one was stopped before anything was sent.
    EXPECT_EQ(autoridade.Eventos().size(), 2u);
    // The list is not searched again: the saved-only row stays, still ticked, and nothing else appears.
    EXPECT_EQ(Lista().RecordCount(), 4);
}

// An event the authority refuses changes no status, neither in the list nor in the history; the user sees the
// answer.
TEST_F(ListaMDFe, EventoRecusadoDeixaOStatusEMostraAResposta)
{
    // Set before the event runs, so the fake authority answers it with code 218.
    autoridade.ResponderEvento(218);
    const int id = Gravar(Como::Autorizado);
    ASSERT_TRUE(Pesquisar());
    Marcar({id});
    Eventos(dfe::teCancelamento, "CARGA NAO SAIU DO DEPOSITO");
    const std::string resposta = "218 - Rejeicao: MDF-e ja esta cancelado na base de dados da SEFAZ";
    EXPECT_EQ(Campo(id, "NSeq"), "2");
    EXPECT_EQ(Campo(id, "XmlStatus"), resposta);
    EXPECT_NE(Campo(id, "XmlDest"), "");
    // Linha joins several columns with a bar, so status and answer are compared in one text.
    EXPECT_EQ(Linha(id, "NSEQ, XMLSTATUS"), "2|" + resposta);
    EXPECT_EQ(avisos, std::vector<std::string>{"O evento do MDFe '000042' não foi aceito:\r\n" + resposta});
}

// Each driver inclusion adds a row of its own to the list as to the history; a cancellation prints as its event.
TEST_F(ListaMDFe, InclusoesDeCondutorCancelamentoEImpressoes)
{
    const int id = Gravar(Como::Autorizado);
    ASSERT_TRUE(Pesquisar());
    for (int vez = 0; vez < 2; ++vez) {
        // Marcar toggles, so the second round works only because the first event cleared the tick.
        // Otherwise this call would untick the row and the second inclusion would be missing from
        // the count below.
        Marcar({id});
        Eventos(dfe::teInclusaoCondutor);
    }
    ASSERT_TRUE(avisos.empty()) << avisos[0];
    EXPECT_EQ(Lista().RecordCount(), 3);
    std::vector<int> inclusoes;
    // The Ids are collected first because Campo moves the current row, which would upset a walk
    // through the list.
    for (Lista().First(); !Lista().Eof(); Lista().Next())
        if (Lista().FieldByName("NSeq").AsInteger() == 4)
            inclusoes.push_back(Lista().FieldByName("Id").AsInteger());
    ASSERT_EQ(inclusoes.size(), 2u);
    for (int i : inclusoes) {
        // The inclusion points back to its manifest through this field: for a manifest with Id 5
        // it holds "Id=5;".
        EXPECT_EQ(Campo(i, "Justificativa"), "Id=" + std::to_string(id) + ";");
        EXPECT_EQ(Campo(i, "Numero"), "000042");
        EXPECT_EQ(Campo(i, "lkNSeq_Descricao"), "Inclusão de condutor");
        EXPECT_EQ(Campo(i, "XmlDest"), Linha(i, "XMLDEST"));
        EXPECT_EQ(Linha(i, "NSEQ, JUSTIFICATIVA"), "4|Id=" + std::to_string(id) + ";");
    }
    // An inclusion leaves the manifest's own status alone, so it can still be cancelled below.
    EXPECT_EQ(Campo(id, "NSeq"), "2");
    // A ticked inclusion takes no event.
    Marcar({inclusoes[0]});
    Eventos(dfe::teEncerramento);
    EXPECT_EQ(avisos, std::vector<std::string>{
                          "Não é possível realizar o Encerramento,\r\nEsse é um evento, marque o MDFe correspondente!"});
    // The refused row kept its tick, so this call clears it and keeps the row out of the
    // cancellation.
    Marcar({inclusoes[0]});
    avisos.clear();

    Marcar({id});
    // The spaces around the reason are deliberate: the authority must receive it trimmed.
    Eventos(dfe::teCancelamento, "  CARGA NAO SAIU DO DEPOSITO ");
    EXPECT_EQ(Campo(id, "lkNSeq_Descricao"), "Cancelado");
    // Reads the manifest's row because the Campo call above left the list there.
    EXPECT_EQ(MDFeAdm_CorDoTexto(Lista().FieldByName("NSeq").AsInteger()), clBlack);
    EXPECT_EQ(AutoridadeFiscalFalsa::Campo(autoridade.Eventos().back(), "xJust"), "CARGA NAO SAIU DO DEPOSITO");

    // Both rows are unticked at this point, the manifest by its cancellation, so these calls tick
    // them.
    Marcar({id, inclusoes[1]});
    const std::vector<std::string> textos = Imprimir();
    ASSERT_EQ(textos.size(), 2u);
    EXPECT_TRUE(avisos.empty());
    EXPECT_NE(textos[0].find("CANCELAMENTO"), std::string::npos);
    EXPECT_NE(textos[0].find("CARGA NAO SAIU DO DEPOSITO"), std::string::npos);
    EXPECT_NE(textos[0].find(M::cProtocoloEvento), std::string::npos);
    // The inclusion prints as its own event, recognised by the event type 110114.
    EXPECT_NE(textos[1].find("110114"), std::string::npos);
}

TEST_F(ListaMDFe, ImpressaoDoManifestoAutorizadoEDoNaoAutorizado)
{
    const int autorizado = Gravar(Como::Autorizado, "000041");
    const int semResposta = Gravar(Como::SemResposta, "000043");
    const int salvo = Gravar(Como::Salvo, "000044");
    ASSERT_TRUE(Pesquisar());
    Marcar({autorizado, semResposta, salvo});
    const std::vector<std::string> textos = Imprimir();
    // Three rows ticked, two documents: the saved one gives the notice checked below instead of a
    // print.
    ASSERT_EQ(textos.size(), 2u);
    EXPECT_NE(textos[0].find(M::cProtocolo), std::string::npos);
    EXPECT_EQ(textos[1].find(M::cProtocolo), std::string::npos);  // signed only: no protocol to print
    EXPECT_EQ(avisos, std::vector<std::string>{"Não é possível imprimpir,\r\no MDFe '000044' não foi enviado!"});
}

// An error of the component ends the loop at that row: nothing recorded for it, the rows after it untouched, the
// current row back.
TEST_F(ListaMDFe, ErroDoComponenteParaOLacoNaquelaLinha)
{
    const int a = Gravar(Como::Autorizado, "000041");
    const int b = Gravar(Como::Autorizado, "000043");
    ASSERT_TRUE(Pesquisar());
    Marcar({a, b});
    // The error comes while another row is being handled, so finding this one current afterwards
    // shows that it was put back.
    ASSERT_TRUE(Ir(b));
    autoridade.Derrubar(M::cEvento);
    EXPECT_THROW(Eventos(dfe::teEncerramento), dfe::EServicoNFe);
    // Checked before any call to Campo or Marcado, which would move the list themselves.
    EXPECT_EQ(Lista().FieldByName("Id").AsInteger(), b);
    // One event reached the authority. The second row was never tried, and both keep their ticks.
    EXPECT_EQ(autoridade.Eventos().size(), 1u);
    for (int id : {a, b}) {
        EXPECT_EQ(Campo(id, "NSeq"), "2");
        EXPECT_TRUE(Marcado(id));
        EXPECT_EQ(Linha(id, "NSEQ"), "2");
    }
}

// Only a manifest the authority never authorised goes, with its document lines; one sent without an answer is
// asked for first and kept when it was authorised.
TEST_F(ListaMDFe, ApagaSoOQueAAutoridadeNuncaAutorizou)
{
    const int salvo = Gravar(Como::Salvo, "000040");
    // This row and the next are stored alike, sent without an answer. What separates them is the
    // reply set before each deletion.
    const int recusado = Gravar(Como::SemResposta, "000041");
    const int aprovado = Gravar(Como::SemResposta, "000043");
    const int autorizado = Gravar(Como::Autorizado, "000044");
    ASSERT_TRUE(Pesquisar());

    ASSERT_TRUE(Ir(autorizado));
    // The answer depends on the current row, hence the Ir just before.
    EXPECT_FALSE(adm->ApagarDisponivel());

    TMDFeAdmApagamento r = Apagar(salvo);
    EXPECT_TRUE(r.Apagado);
    EXPECT_EQ(r.Mensagem, cMDFeAdmApagado);
    EXPECT_TRUE(autoridade.Consultas().empty());  // never sent: nothing to ask
    EXPECT_EQ(Linha(salvo, "ID"), "<nada>");
    EXPECT_EQ(mestre->Ler("select count(*) from NOTA01_HIST_LN where IDHIST = " + std::to_string(salvo)), "0");
    EXPECT_FALSE(Ir(salvo));

    // With this reply the manifest counts as not authorised and goes. With the 100 set further
    // down, the authorisation is stored and the row stays.
    autoridade.ResponderConsulta(217);
    r = Apagar(recusado);
    EXPECT_TRUE(r.Apagado);
    EXPECT_EQ(Linha(recusado, "ID"), "<nada>");

    autoridade.ResponderConsulta(100);
    r = Apagar(aprovado);
    EXPECT_FALSE(r.Apagado);
    // Empty because the user was already told through the notice callback; a second text would
    // repeat it.
    EXPECT_TRUE(r.Mensagem.empty());
    EXPECT_EQ(avisos, std::vector<std::string>{"O MDFe '000043' foi autorizado pela SEFAZ,\r\nseu protocolo foi "
                                               "gravado e ele não pode ser removido!"});
    EXPECT_NE(Linha(aprovado, "XMLDEST"), "");
    EXPECT_EQ(Campo(aprovado, "XmlDest"), Linha(aprovado, "XMLDEST"));
    EXPECT_EQ(mestre->Ler("select count(*) from NOTA01_HIST_LN where IDHIST = " + std::to_string(aprovado)), "1");
    // Now authorised in the list too: it takes events and is no longer offered for deletion.
    EXPECT_FALSE(adm->ApagarDisponivel());
    // Ler takes the current row, which is still the approved manifest since the Campo call above.
    // The empty result means the event would now be accepted.
    EXPECT_EQ(MDFeAdm_EventoRecusa(dfe::teEncerramento, TMDFeAdmLinha::Ler(Lista())), "");
}

// When the authority can't be asked, the error reaches the caller and the row survives both in the
// list and in the history.
TEST_F(ListaMDFe, SemRespostaDaConsultaNadaApaga)
{
    const int id = Gravar(Como::SemResposta);
    ASSERT_TRUE(Pesquisar());
    autoridade.Derrubar(M::cConsulta);
    ASSERT_TRUE(Ir(id));
    EXPECT_THROW(adm->Apagar(mdfe, &damdfe, [](const std::string&) {}), dfe::EServicoNFe);
    EXPECT_EQ(Linha(id, "NSEQ"), "2");
    EXPECT_TRUE(Ir(id));

    // Stored meanwhile by another station: read back before anything is deleted, the row is kept.
    mestre->Escrever("update NOTA01_HIST set XMLDEST = XML where ID = " + std::to_string(id));
    // The list still dates from the search above and doesn't hold the XMLDEST just written. Only a
    // fresh read of the history inside Apagar can notice it.
    ASSERT_TRUE(Ir(id));
    const TMDFeAdmApagamento r = Apagar(id);
    EXPECT_FALSE(r.Apagado);
    EXPECT_EQ(avisos.size(), 1u);
    EXPECT_EQ(Linha(id, "NSEQ"), "2");
    EXPECT_EQ(mestre->Ler("select count(*) from NOTA01_HIST_LN where IDHIST = " + std::to_string(id)), "1");
    // The row read back also updated the list, so deletion is no longer offered.
    EXPECT_FALSE(adm->ApagarDisponivel());
}

} // namespace uMenuMDFeAdm_teste
