/*
 * Exercises the operations on the administration screen's list: reading the authorisation from a
 * stored XML, choosing the order for a correction letter, deleting documents that were not
 * approved and removing an authority XML that has no protocol. The letter's tests run on an
 * in-memory list, while the deletion tests use the test database and a fake authority whose answer
 * is set before each call. Those tests compare three places that must agree: the rows on the list,
 * the NOTA01 table and the number of queries the authority received. The last test drives the same
 * deletion through the form, with its password dialog.
 */
#include "nfeadm/uMenuNfeAdmOperacoes.h"
#include "DocumentosDeTeste.h"
#include "fakes/EsquemasNFe.h"
#include "core/bibliotecaDBMemoria.h"
#include "nfeadm/uCodigoAutorizacao.h"
#include "nfeadm/uFrmMenuNfeAdm.h"
#include "nfeadm/uFrmSenhaInputQuery.h"
#include "plataforma/vcl/ModalTeste.h"
#include "plataforma/dados/memoria.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace uMenuNfeAdmOperacoes_teste {

using namespace nfeadm;
using Lista = std::vector<std::string>;

TEST(MenuNfeAdm_XmlCStat, SoOProtocoloDoDocumentoContaComoAutorizacao)
{
    const std::string ns = " xmlns=\"http://www.portalfiscal.inf.br/nfe\"";
    // Builds a processed document with the status at nfeProc/protNFe/infProt/cStat, the one
    // position the reader accepts.
    auto proc = [&](const std::string& cStat) {
        return "<nfeProc" + ns + " versao=\"4.00\"><NFe/><protNFe versao=\"4.00\"><infProt><cStat>" + cStat +
               "</cStat></infProt></protNFe></nfeProc>";
    };
    // Reading and authorising are separate results: 110 is returned as the status but does not
    // authorise, while 100 and 150 do. Text that cannot be parsed, such as the one with an
    // unfinished closing tag, gives 0 like an empty one and raises no error.
    const struct {
        const char* caso;
        std::string xml;
        int cStat;
        bool autorizado;
    } casos[] = {
        {"autorizada", proc("100"), 100, true},
        {"fora de prazo", proc("150"), 150, true},
        {"denegada", proc("110"), 110, false},
        // A 100 that is no protocol's (the lot's answer kept in its place) authorises nothing.
        {"100 fora do protocolo", "<retConsSitNFe" + ns + "><cStat>100</cStat><xMotivo>x</xMotivo></retConsSitNFe>", 0,
         false},
        {"assinada sem protocolo", "<NFe" + ns + "><infNFe/></NFe>", 0, false},
        {"não é XML", "<cStat>100</cStat", 0, false},
        {"vazia", "", 0, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        EXPECT_EQ(MenuNfeAdm_XmlCStat(c.xml), c.cStat);
        EXPECT_EQ(MenuNfeAdm_XmlAutorizado(c.xml), c.autorizado);
    }
}

// Rows of the administration screen's list as the correction letter reads them.
class CartaNaLista : public testing::Test {
protected:
    void SetUp() override
    {
        t.CriarComCampos({{"Pedido", ftString, 10}, {"Numero", ftString, 9}, {"Modelo", ftString, 2},
                          {"Loja", ftString, 2}, {"XmlDest_Exist", ftString, 1}, {"Cancelado", ftString, 1},
                          {"Checar", ftBoolean}});
        core::Vt_Abrir(t, true);
    }
    // Appends one row. The number is derived from the order, "000" + "101" = "000101", so a test
    // can work out the expected number from the order alone.
    void Linha(const char* pedido, const char* modelo, const char* loja, const char* dest, const char* cancelado,
               bool checar)
    {
        t.Append();
        t.FieldByName("Pedido").AsString(pedido);
        t.FieldByName("Numero").AsString(std::string("000") + pedido);
        t.FieldByName("Modelo").AsString(modelo);
        t.FieldByName("Loja").AsString(loja);
        t.FieldByName("XmlDest_Exist").AsString(dest);
        t.FieldByName("Cancelado").AsString(cancelado);
        t.FieldByName("Checar").AsBoolean(checar);
        t.Post();
    }
    TVirtualTable t;
};

TEST_F(CartaNaLista, PrimeiraRecusaQueCasaNaOrdem)
{
    struct L {
        const char *pedido, *modelo, *loja, *dest, *cancelado;
        bool checar;
    };
    // An empty mensagem does not by itself mean that the letter opens: the CF-e row has neither
    // message nor order. In the NFC-e row the second line is also of another store and three lines
    // are ticked, yet the NFC-e message is the one that wins.
    const struct {
        const char* caso;
        std::vector<L> linhas;
        const char* mensagem;
        const char* pedido;  // the letter's order, "" none
    } casos[] = {
        {"nenhuma marcada", {{"101", "55", "01", "S", "N", false}}, cMsgCartaNenhum, ""},
        {"uma NF-e autorizada", {{"101", "55", "01", "S", "N", true}, {"102", "55", "01", "S", "N", false}}, "", "101"},
        {"duas", {{"101", "55", "01", "S", "N", true}, {"102", "55", "01", "S", "N", true}}, cMsgCartaMaisDeUm, ""},
        {"outra loja", {{"101", "55", "02", "S", "N", true}}, cMsgCartaOutraLoja, ""},
        {"pendente", {{"101", "55", "01", "N", "N", true}}, cMsgCartaNaoAutorizada, ""},
        {"cancelada", {{"101", "55", "01", "S", "S", true}}, cMsgCartaCancelada, ""},
        // The NFC-e ends it even behind an NF-e and with two ticked.
        {"NFC-e depois de NF-e",
         {{"101", "55", "01", "S", "N", true}, {"102", "55", "02", "S", "N", true}, {"103", "65", "01", "S", "N", true}},
         cMsgCartaNFCe, ""},
        {"CF-e termina calado", {{"101", "59", "01", "S", "N", true}}, "", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // Each case must start from an empty list; ticked rows left by an earlier case would be
        // counted and change the refusal.
        core::Vt_Abrir(t, true);
        for (const L& l : c.linhas)
            Linha(l.pedido, l.modelo, l.loja, l.dest, l.cancelado, l.checar);
        // "01" is the store the letter is asked for, so a ticked row of store "02" is refused.
        const TMenuNfeAdmCartaEscolha e = MenuNfeAdm_CartaCorrecaoEscolher(t, "01");
        EXPECT_EQ(e.Mensagem, c.mensagem);
        // Both sides become "order|number", for example "101|000101", or empty when no letter may
        // open.
        EXPECT_EQ(e.Abrir() ? e.Pedido + "|" + e.Numero : "", *c.pedido ? c.pedido + std::string("|000") + c.pedido : "");
    }
}

TEST_F(CartaNaLista, MarcadasEscondidasPeloFiltroContamEOFiltroVolta)
{
    Linha("101", "55", "01", "S", "N", true);
    Linha("102", "55", "01", "S", "N", false);
    // Ticked but pending, so the filter below hides it. The NFC-e refusal can only come about if
    // the choice looks at hidden rows too.
    Linha("103", "65", "01", "N", "N", true);
    t.Filter("XmlDest_Exist='S'");
    t.Filtered(true);
    // The cursor is placed on an unticked row that is neither first nor ticked, so a scan that
    // forgot to restore the position would be noticed.
    ASSERT_TRUE(t.Locate("Pedido", TValor("102")));
    EXPECT_EQ(MenuNfeAdm_CartaCorrecaoEscolher(t, "01").Mensagem, cMsgCartaNFCe);
    EXPECT_EQ(t.Filter(), "XmlDest_Exist='S'");
    EXPECT_TRUE(t.Filtered());
    // Two of the three rows are visible again, which shows that the filter is in force and not
    // merely stored as text.
    EXPECT_EQ(t.RecordCount(), 2);
    EXPECT_EQ(t.FieldByName("Pedido").AsString(), "102");
}

// P1 and P2 pending NFC-e of store 01 (numbers 11 and 12), P3 authorised; the list read with all three.
class Apagar : public DocumentosNaAutoridade {
protected:
    // The base SetUp comes first because the helpers below work on what it prepares. Listar comes
    // last so that the list already shows P3 as authorised.
    void SetUp() override
    {
        DocumentosNaAutoridade::SetUp();
        Documento("P1", 11);
        Documento("P2", 12);
        Documento("P3", 13);
        Autorizar("P3");
        Listar();
        ASSERT_EQ(lista->CdsNota01.RecordCount(), 3);
    }
    // Deletes the ticked rows or, when none is ticked, the current one, so what a test ticks or
    // locates beforehand decides the target.
    TMenuNfeAdmApagamento Executar()
    {
        return MenuNfeAdm_NaoAprovadasApagar(nullptr, *nfeHost, shell::DMMaster->IBServer, lista->CdsNota01);
    }
    // Each row's order and whether it counts as authorised.
    Lista Linhas()
    {
        // Moves the list's cursor to the end, so a test that relies on the current row must locate
        // it again after this.
        Lista r;
        TDataSet& d = lista->CdsNota01;
        for (d.First(); !d.Eof(); d.Next())
            r.push_back(d.FieldByName("Pedido").AsString() + "|" + d.FieldByName("XmlDest_Exist").AsString());
        return r;
    }
    // One line for the whole table, in order of PEDIDO, with a star after each order whose XMLDEST
    // is stored: "P1,P2,P3*" at the start of each test.
    std::string Banco() { return mestre->Ler("select list(trim(PEDIDO || iif(XMLDEST is null, '', '*')), ',') from "
                                             "(select PEDIDO, XMLDEST from NOTA01 order by PEDIDO)"); }
    // Counts the queries received since the test began, so a test with several steps has to
    // compare differences.
    int Consultas() { return int(Mensagens(AutoridadeFiscalFalsa::cConsulta).size()); }
};

TEST_F(Apagar, SoOQueAAutoridadeNaoTemSaiEAAutorizadaMarcadaFica)
{
    // Only 217, the authority saying that it does not have the document, allows the deletion. No
    // answer and any other rejection leave the row as it was. The 217 case stands last because it
    // really deletes P1, which the other cases need.
    const struct {
        const char* caso;
        int cStat;  // 0: the authority out of reach
        bool sucesso;
        const char* mensagem;
        Lista linhas;
        const char* banco;
    } casos[] = {
        // Asked again, an authorised one is stored so and kept: its signed XML is never lost.
        {"autorizada na autoridade", 100, false, cMsgApagarFalhou, {"P1|S", "P2|N", "P3|S"}, "P1*,P2,P3*"},
        {"sem resposta", 0, false, cMsgApagarFalhou, {"P1|N", "P2|N", "P3|S"}, "P1,P2,P3*"},
        {"rejeitada por outro motivo", 539, false, cMsgApagarFalhou, {"P1|N", "P2|N", "P3|S"}, "P1,P2,P3*"},
        {"não consta (217)", 217, true, cMsgApagarSucesso, {"P2|N", "P3|S"}, "P2,P3*"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // The first case leaves P1 stored as authorised. The later ones need it pending again both
        // in the table and on the list, hence the update followed by a new Listar. Comparing
        // addresses works because c is a reference to the array element.
        if (&c != &casos[0]) {
            mestre->Escrever("update NOTA01 set XMLDEST = null, XMLSTATUS = null where PEDIDO = 'P1'");
            Listar();
        }
        // Setting an answer also brings the authority back after it was taken down, which the 217
        // case relies on.
        if (c.cStat == 0)
            autoridade.Derrubar(AutoridadeFiscalFalsa::cConsulta);
        else
            autoridade.ResponderConsulta(c.cStat);
        Marcar(lista->CdsNota01, "P1");
        Marcar(lista->CdsNota01, "P3");  // authorised: never asked, never deleted
        const int antes = Consultas();
        const TMenuNfeAdmApagamento r = Executar();
        EXPECT_EQ(r.Sucesso, c.sucesso);
        EXPECT_EQ(r.Mensagem, c.mensagem);
        EXPECT_EQ(r.Apagadas, c.sucesso ? 1 : 0);
        // Two rows are ticked but one query is sent, for P1. An authority out of reach still
        // counts the attempt.
        EXPECT_EQ(Consultas() - antes, 1);
        EXPECT_EQ(Linhas(), c.linhas);
        EXPECT_EQ(Banco(), c.banco);
    }
    // The query asked for the document's own key, by the schema.
    const auto consultas = Mensagens(AutoridadeFiscalFalsa::cConsulta);
    // The validation returns the schema's complaint, so empty text means that the message is
    // valid.
    EXPECT_EQ(EsquemaNFe_Validar(Temporaria(), "consSitNFe_v4.00.xsd", consultas.back()), "");
}

TEST_F(Apagar, SemMarcadaApagaALinhaAtualENuncaSemPerguntar)
{
    autoridade.ResponderConsulta(217);
    // Nothing is ticked in this test, so the located row is the one that Executar deletes.
    ASSERT_TRUE(lista->CdsNota01.Locate("Pedido", TValor("P2")));
    EXPECT_TRUE(Executar().Sucesso);
    EXPECT_EQ(Banco(), "P1,P3*");
    EXPECT_EQ(Consultas(), 1);
    // A number taken but never signed: nothing the authority could hold, deleted without asking.
    mestre->Escrever("insert into PEDI01 (PEDIDO, TIPO, LOJA, PEDIDOIMP) values ('P4', '1', '01', '65')");
    // The XML column is left null, and that is what marks the number as taken but not signed.
    mestre->Escrever("insert into NOTA01 (PEDIDO, NUMERO, MODELO, DATA) values ('P4', '000014', '65', '2026-03-14')");
    Listar();
    ASSERT_TRUE(lista->CdsNota01.Locate("Pedido", TValor("P4")));
    // With the authority down, a deletion that tried to ask would fail. Success together with an
    // unchanged count proves that no query was made.
    autoridade.Derrubar(AutoridadeFiscalFalsa::cConsulta);
    const TMenuNfeAdmApagamento r = Executar();
    EXPECT_TRUE(r.Sucesso) << r.Mensagem;
    EXPECT_EQ(Banco(), "P1,P3*");
    EXPECT_EQ(Consultas(), 1);
    // The current row authorised: nothing deleted.
    ASSERT_TRUE(lista->CdsNota01.Locate("Pedido", TValor("P3")));
    EXPECT_FALSE(Executar().Sucesso);
    EXPECT_EQ(Banco(), "P1,P3*");
}

TEST_F(Apagar, XmlDaAutoridadeSemProtocoloRemovidoEOAssinadoFica)
{
    // P3's stored authority XML is the signed document itself: it carries no protocol.
    ASSERT_TRUE(lista->CdsNota01.Locate("Pedido", TValor("P3")));
    TMenuNfeAdmLinha l = TMenuNfeAdmLinha::Ler(lista->CdsNota01);
    EXPECT_TRUE(MenuNfeAdm_OperacaoNaLinha(TMenuNfeAdmOperacao::RemoverXmlSemAssinatura, docNFeNFCe, l, "01", false));
    // Kept from before the removal to show that the signed XML is the same text afterwards.
    const std::string assinado = mestre->Ler("select XML from NOTA01 where PEDIDO = 'P3'");
    const TMenuNfeAdmRemocao r = MenuNfeAdm_XmlSemAssinaturaRemover(shell::DMMaster->IBServer, lista->CdsNota01);
    EXPECT_TRUE(r.Sucesso);
    EXPECT_EQ(r.Mensagem, cMsgXmlRemoverSucesso);
    // Each null turns into a dash, so "--" means that both columns were emptied.
    EXPECT_EQ(mestre->Ler("select coalesce(XMLDEST, '-') || coalesce(XMLSTATUS, '-') from NOTA01 where PEDIDO = 'P3'"),
              "--");
    EXPECT_EQ(mestre->Ler("select XML from NOTA01 where PEDIDO = 'P3'"), assinado);
    // Read again from the same current row without a new Listar: the removal has to update the
    // list as well as the table.
    l = TMenuNfeAdmLinha::Ler(lista->CdsNota01);
    EXPECT_EQ(l.Pedido + "|" + l.XmlDest_Exist + "|" + l.XmlStatus, "P3|N|");
    // The row now counts as pending, so the deletion, meant for documents not approved, is offered
    // for it.
    EXPECT_TRUE(MenuNfeAdm_OperacaoNaLinha(TMenuNfeAdmOperacao::ApagarNaoAprovada, docNFeNFCe, l, "01", false));
    // Its deletion still asks the authority with the signed XML kept in the record, not the list's emptied one.
    autoridade.ResponderConsulta(100);
    EXPECT_FALSE(Executar().Sucesso);
    // The single query belongs to the deletion; the removal asked the authority nothing.
    EXPECT_EQ(Consultas(), 1);
    // The answer 100 stored the authority's XML again, so P3 has its star back and is not deleted.
    EXPECT_EQ(Banco(), "P1,P2,P3*");
}

} // namespace uMenuNfeAdmOperacoes_teste

namespace uMenuNfeAdmOperacoes_teste {

// The screen's side: the pop-up offers by the row's state, the code is asked before anything is touched.
TEST_F(Apagar, TelaPedeOCodigoAntesDeApagar)
{
    ModalTeste::Escopo modal;
    std::unique_ptr<TFrmMenuNfeAdm> tela(NovoForm<TFrmMenuNfeAdm>(nullptr));
    tela->vTelaSel = docNFeNFCe;
    TMenuNfeAdmPesquisa p;
    p.SF = true;
    std::optional<TMenuNfeAdmRecusa> recusa;
    ASSERT_TRUE(tela->Lista().Carregar(p, {}, recusa));
    TDataSet& d = tela->CdsNota01;
    const struct {
        const char* pedido;
        // The two entries exclude each other in these rows: a pending document can be deleted,
        // while P3, whose stored authority XML carries no protocol, can only have that XML
        // removed.
        bool apagar, remover;
    } menus[] = {{"P1", true, false}, {"P3", false, true}};
    for (const auto& m : menus) {
        SCOPED_TRACE(m.pedido);
        ASSERT_TRUE(d.Locate("Pedido", TValor(m.pedido)));
        // Called directly in place of opening the menu; it sets the visibility of the entries from
        // the current row, so the Locate has to come before it.
        tela->PopupMenu1Popup(tela->PopupMenu1);
        EXPECT_EQ(tela->Menu_Nota01_Delete->Visible(), m.apagar);
        EXPECT_EQ(tela->Menu_XmlDest_Remover->Visible(), m.remover);
    }
    autoridade.ResponderConsulta(217);
    // The loop above left the cursor on P3, so P1 must be located again.
    ASSERT_TRUE(d.Locate("Pedido", TValor("P1")));
    // The handler runs when the dialog is shown and must be registered before the click, since the
    // click returns only after the dialog has closed.
    ModalTeste::Registrar<TFrmSenhaInputQuery>([](TFrmSenhaInputQuery& s) { ModalTeste::Clicar(*s.btnCancelar); });
    tela->Menu_Nota01_DeleteClick(tela->Menu_Nota01_Delete);
    // With the code cancelled, neither the authority nor the table was touched.
    EXPECT_EQ(Consultas(), 0);
    EXPECT_EQ(Banco(), "P1,P2,P3*");
    ModalTeste::Registrar<TFrmSenhaInputQuery>([](TFrmSenhaInputQuery& s) {
        s.edtDigSenha->Text(cCodigoAutorizacaoAdmPadrao);
        ModalTeste::Clicar(*s.btnOK);
    });
    tela->Menu_Nota01_DeleteClick(tela->Menu_Nota01_Delete);
    EXPECT_EQ(Banco(), "P2,P3*");
    EXPECT_EQ(gravador.Textos().back(), cMsgApagarSucesso);
    // The counter on the screen follows the deletion, from three rows to two.
    EXPECT_EQ(tela->Lbl_QtRegistos->Caption(), "2 registros");
    // No registered handler is left over, so both clicks did open the password dialog.
    EXPECT_TRUE(ModalTeste::NaoUsados().empty());

    // The letter's button with a ticked NFC-e: refused, no dialog.
    Marcar(d, "P3");
    tela->btnCartaCorrecaoClick(tela->btnCartaCorrecao);
    EXPECT_EQ(gravador.Textos().back(), cMsgCartaNFCe);
    // The button has to be usable again after a refusal.
    EXPECT_TRUE(tela->btnCartaCorrecao->Enabled());
    // The two entries are the cancelled and the confirmed password dialog; the refused letter
    // added none.
    EXPECT_EQ(ModalTeste::Mostrados(), (Lista{"nfeadm::TFrmSenhaInputQuery", "nfeadm::TFrmSenhaInputQuery"}));
}

} // namespace uMenuNfeAdmOperacoes_teste
