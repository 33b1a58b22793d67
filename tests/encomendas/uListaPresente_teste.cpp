/*
 * Tests the gift lists in three layers: the ListaPresente functions over an item table in memory,
 * the printed report, and the registration and search screens that use them. Each item row carries
 * a state letter: "I" for new, "B" for the same as in the database, "D" for removed but still
 * saved, "U" for removed and added again. Saving writes what the letters ask for in one
 * transaction, audits it and returns the rows to "B"; a refused save must leave both the database
 * and the typed data as they were.
 */
#include "apoio/GravadorMensagens.h"
#include "encomendas/uFrmCadListaPresente.h"
#include "encomendas/uFrmRelListaPresente.h"
#include "encomendas/uListaPresente.h"
#include "plataforma/relatorios/LeitorPdf.h"
#include "plataforma/relatorios/QRPreview.h"
#include "plataforma/vcl/ModalTeste.h"
#include "shell/MestreDeTeste.h"
#include "shell/uDMMaster.h"
#include "shell/uParametros.h"
#include "shell/uSessao.h"
#include "plataforma/vcl/Teclas.h"
#include <gtest/gtest.h>

namespace {

using namespace encomendas;

// The demo database with a towel set in grades 001 and 003 (white) and a gift list saved before.
class ListasDePresente : public ComOsMestres {
protected:
    // Runs once for the whole suite and prepares the model database. The tests count on finding it
    // unchanged: more than one expects the code sequence to start from the same point.
    static void SetUpTestSuite()
    {
        modelo = BancoDeTeste::NovoComDemo();
        // The statements run one by one in this order, as the grades and the list item refer to
        // the product inserted first. After the sequence restart, the first code a new list
        // receives is 600.
        for (const char* sql : {
                 "insert into PROD01 (CODPROD, DESCR, REFE, VENDA, COD_COR) values ('00090', 'JOGO DE TOALHAS', "
                 "'JT-1', 89.9, 1)",
                 "insert into QTDA01 (CODPROD, NUMERO, CODBARRA) values ('00090', '001', '7890000000901')",
                 "insert into QTDA01 (CODPROD, NUMERO, CODBARRA) values ('00090', '003', '7890000000903')",
                 "insert into LISTA_EVENTO (ID, NOME, DATA, LOCAL_EVENTO, TAMANHO) values (500, 'ANA E JOAO', "
                 "'2026-04-18', 'SALAO AZUL', 'M')",
                 "insert into LISTA_EVENTO_ITENS (ID_LISTA, CODPROD, NUMERO) values (500, '00090', '001')",
                 "alter sequence GEN_LISTA_EVENTO restart with 599",
             })
            modelo->Conexao().ExecSQL(sql);
    }
    void SetUp() override
    {
        // The base set-up opens the connection that Banco() returns, so it must precede any use of
        // the database.
        ComOsMestres::SetUp();
        shell::vDataHoje = EncodeDate(2026, 3, 14);
        // Creates the columns of the item table, needed before a row can be read into it or added.
        ListaPresente_ItensCriar(itens);
    }

    TIBCConnection& Banco() { return shell::DMMaster->IBServer; }
    // The product with both its grades, as the code 90 finds them. EXPECT is used because ASSERT
    // cannot appear in a function that returns a value.
    TListaProduto Toalhas()
    {
        TListaProduto p;
        EXPECT_EQ(ListaPresente_ProdutoPesquisar(Banco(), "90", false, p), TListaBusca::Achado);
        return p;
    }
    // Joins grade and state for each visible row, such as "001B". Removed rows are hidden by the
    // table, so they do not appear here. The loop leaves the cursor at the end, and callers must
    // locate a row again before acting on one.
    std::vector<std::string> Estados()
    {
        std::vector<std::string> r;
        for (itens.First(); !itens.Eof(); itens.Next())
            r.push_back(itens.FieldByName("Numero").AsString() + itens.FieldByName("lkState").AsString());
        return r;
    }
    // Counts the audit rows of one table whatever the letter case of its name. The count is
    // cumulative within a test.
    std::string Auditoria(const char* tabela)
    {
        return mestre->Ler(std::string("select count(*) from AD_GERAL_TEXTO where upper(NOME_TABELA) = upper('") +
                           tabela + "')");
    }

    TVirtualTable itens;
    ModalTeste::Escopo modal;
};

TEST_F(ListasDePresente, ProdutoPorCodigoCodigoEGradeOuCodigoDeBarras)
{
    // The three ways to type a product: code alone, code followed by grade (00090 + 003), or bar
    // code. The code alone brings all its grades, unless a single grade is asked for, and then
    // just the first.
    const struct {
        const char* texto;
        bool gradeUnica;
        TListaBusca esperado;
        std::vector<std::string> numeros;
    } casos[] = {
        {"90", false, TListaBusca::Achado, {"001", "003"}},
        {"00090003", false, TListaBusca::Achado, {"003"}},
        {"7890000000903", false, TListaBusca::Achado, {"003"}},
        {"90", true, TListaBusca::Achado, {"001"}},
        {"99999", false, TListaBusca::NaoAchado, {}},
        {"' or ''='", false, TListaBusca::NaoAchado, {}},
    };
    for (const auto& c : casos) {
        // Adds the typed text to failure messages, as the cases share the same checks.
        SCOPED_TRACE(c.texto);
        TListaProduto p;
        ASSERT_EQ(ListaPresente_ProdutoPesquisar(Banco(), c.texto, c.gradeUnica, p), c.esperado);
        std::vector<std::string> n = p.Numeros;
        // Sorted before comparing, so the test does not depend on the order in which the grades
        // are returned.
        std::sort(n.begin(), n.end());
        EXPECT_EQ(n, c.numeros);
        if (c.esperado == TListaBusca::Achado) {
            EXPECT_EQ(p.Descr, "JOGO DE TOALHAS");
            EXPECT_EQ(p.Cor, "BRANCO");
        }
    }
    const TListaProduto p = Toalhas();
    // A typed grade is trimmed and padded to three digits before being looked for: " 3" gives 003.
    // Grade 2 does not exist for this product and gives an empty text.
    EXPECT_EQ(ListaPresente_NumeroConferir(p, "1"), "001");
    EXPECT_EQ(ListaPresente_NumeroConferir(p, " 3"), "003");
    EXPECT_EQ(ListaPresente_NumeroConferir(p, "2"), "");
}

// Takes a saved item and a new one through removal and re-adding, to check the state letters and
// what saving does with them.
TEST_F(ListasDePresente, ItensIncluidosRetiradosEDeNovoIncluidos)
{
    ASSERT_TRUE(ListaPresente_ItensLer(Banco(), 500, itens));
    EXPECT_EQ(Estados(), (std::vector<std::string>{"001B"}));
    const TListaProduto p = Toalhas();
    // The functions return the refusal text, and an empty text means the item was added. The same
    // product and grade cannot enter the list twice.
    EXPECT_EQ(ListaPresente_ItemIncluir(itens, 500, p, "001"),
              "Não foi possível incluir esse pedido já existe na lista abaixo!");
    EXPECT_EQ(ListaPresente_ItemIncluir(itens, 500, p, ""), "O \"Numero\" Não foi preenchido!");
    EXPECT_EQ(ListaPresente_ItemIncluir(itens, 500, p, "003"), "");
    // Removed: the saved one hidden as "D", the new one gone.
    ASSERT_TRUE(itens.Locate("Numero", TValor("001")));
    // The removal acts on the current row, which is why each one is preceded by a Locate.
    ListaPresente_ItemExcluir(itens);
    ASSERT_TRUE(itens.Locate("Numero", TValor("003")));
    ListaPresente_ItemExcluir(itens);
    EXPECT_TRUE(Estados().empty());
    // The saved one added again comes back as "U": written again, neither deleted nor audited.
    EXPECT_EQ(ListaPresente_ItemIncluir(itens, 500, p, "001"), "");
    EXPECT_EQ(Estados(), (std::vector<std::string>{"001U"}));
    TListaEvento lista;
    // Kept apart from the return value: one tells whether the reading worked, the other whether
    // the list exists.
    bool achado = false;
    ASSERT_TRUE(ListaPresente_Ler(Banco(), 500, lista, achado));
    ASSERT_TRUE(achado);
    // The header as it was read, for the save to compare column by column. It is equal to lista
    // here, so no change is found.
    const TListaEvento anterior = lista;
    ASSERT_TRUE(ListaPresente_Gravar(Banco(), lista, &anterior, itens));
    EXPECT_EQ(Estados(), (std::vector<std::string>{"001B"}));
    // The "U" item already had its row, and the save must not leave a second one.
    EXPECT_EQ(mestre->Ler("select count(*) from LISTA_EVENTO_ITENS where ID_LISTA = 500"), "1");
    EXPECT_EQ(Auditoria("Lista_Evento_Itens"), "0");
    EXPECT_EQ(Auditoria("Lista_Evento"), "0") << "an unchanged header writes no audit row";
}

TEST_F(ListasDePresente, ListaNovaGravadaComItensELidaDeNovo)
{
    const TListaProduto p = Toalhas();
    // The list has no code yet, so its items are added with 0 and get the real one when saved.
    ASSERT_EQ(ListaPresente_ItemIncluir(itens, 0, p, "001"), "");
    ASSERT_EQ(ListaPresente_ItemIncluir(itens, 0, p, "003"), "");
    // The apostrophe and the @ are there to show that texts reach the database as typed.
    TListaEvento lista{0, "CHÁ DE BEBÊ D'ÁVILA", "RUA DA PAZ, 10 @ CASA", "P", EncodeDate(2026, 5, 2)};
    // A null previous header means a new list: the save draws the code and puts it into lista,
    // here 600.
    ASSERT_TRUE(ListaPresente_Gravar(Banco(), lista, nullptr, itens));
    EXPECT_EQ(lista.Id, 600);
    EXPECT_EQ(mestre->Ler("select NOME, DATA, LOCAL_EVENTO, TAMANHO from LISTA_EVENTO where ID = 600"),
              "CHÁ DE BEBÊ D'ÁVILA|02/05/2026|RUA DA PAZ, 10 @ CASA|P");
    EXPECT_EQ(mestre->Ler("select count(*) from LISTA_EVENTO_ITENS where ID_LISTA = 600"), "2");
    EXPECT_EQ(Estados(), (std::vector<std::string>{"001B", "003B"}));
    // A new list writes one audit row for the header and one for each of its two items.
    EXPECT_EQ(Auditoria("Lista_Evento"), "1");
    EXPECT_EQ(Auditoria("Lista_Evento_Itens"), "2");

    // Changed: one audit row per changed column; an item removed is deleted and audited.
    const TListaEvento anterior = lista;
    lista.Tamanho = "G";
    ASSERT_TRUE(itens.Locate("Numero", TValor("003")));
    ListaPresente_ItemExcluir(itens);
    ASSERT_TRUE(ListaPresente_Gravar(Banco(), lista, &anterior, itens));
    EXPECT_EQ(mestre->Ler("select TAMANHO from LISTA_EVENTO where ID = 600"), "G");
    EXPECT_EQ(mestre->Ler("select count(*) from LISTA_EVENTO_ITENS where ID_LISTA = 600"), "1");
    // One row from the creation plus one for TAMANHO, the single column changed. The items go from
    // 2 to 3 with the deletion of grade 003.
    EXPECT_EQ(Auditoria("Lista_Evento"), "2");
    EXPECT_EQ(Auditoria("Lista_Evento_Itens"), "3");
}

TEST_F(ListasDePresente, GravacaoRecusadaNaoDeixaNadaEGuardaOQueFoiDigitado)
{
    // The refusal hits the second item, when the header and grade 001 have already been written,
    // so the test shows that these are undone too.
    mestre->EscreverEsquema("create trigger LEI_TESTE_RECUSA for LISTA_EVENTO_ITENS active before insert position 0 "
                            "as begin if (new.NUMERO = '003') then exception EXC_VALORINVALIDO; end");
    const TListaProduto p = Toalhas();
    ASSERT_EQ(ListaPresente_ItemIncluir(itens, 0, p, "001"), "");
    ASSERT_EQ(ListaPresente_ItemIncluir(itens, 0, p, "003"), "");
    TListaEvento lista{0, "FESTA", "CLUBE", "", EncodeDate(2026, 6, 1)};
    EXPECT_FALSE(ListaPresente_Gravar(Banco(), lista, nullptr, itens));
    // A database error while saving is shown to the user but does not end the program.
    EXPECT_FALSE(Application->Terminated());
    EXPECT_FALSE(gravador.Caixas().empty());
    // The drawn code must not stay in the header, or the next attempt would take the list for one
    // already saved. The items keep "I" for the same reason, so they are inserted again.
    EXPECT_EQ(lista.Id, 0);
    EXPECT_EQ(Estados(), (std::vector<std::string>{"001I", "003I"}));
    EXPECT_EQ(mestre->Ler("select count(*) from LISTA_EVENTO where NOME = 'FESTA'"), "0");
    EXPECT_EQ(mestre->Ler("select count(*) from LISTA_EVENTO_ITENS where ID_LISTA >= 600"), "0");
    // The audit belongs to the same transaction and is undone with the rest.
    EXPECT_EQ(Auditoria("Lista_Evento"), "0");
}

TEST_F(ListasDePresente, PesquisaPorCodigoNomeELocalComValoresLigados)
{
    // Same name as list 500 and another date, which makes the order by Id visible when names are
    // equal.
    mestre->Escrever("insert into LISTA_EVENTO (ID, NOME, DATA, LOCAL_EVENTO) values (501, 'ANA E JOAO', "
                     "'2026-03-20', 'IGREJA')");
    mestre->Escrever("insert into LISTA_EVENTO (ID, NOME, DATA, LOCAL_EVENTO) values (502, 'BIA', '2027-01-10', "
                     "'SALAO AZUL')");
    TVirtualTable r;
    ListaPresente_PesquisaCriar(r);
    // Runs one search and joins the codes found in the order returned, so each expectation checks
    // both content and order.
    const auto ids = [&](TListaFiltro f) {
        EXPECT_TRUE(ListaPresente_Pesquisar(Banco(), f, r));
        std::string s;
        for (r.First(); !r.Eof(); r.Next())
            s += (s.empty() ? "" : ",") + r.FieldByName("Id").AsString();
        return s;
    };
    const TDateTime d1 = EncodeDate(2026, 2, 1), d2 = EncodeDate(2026, 6, 30);
    // Lists 500 (18/04/2026) and 501 (20/03/2026) fall between the dates; 502, from 2027, is left
    // out.
    EXPECT_EQ(ids({lcNome, "", true, lfEntre, d1, d2}), "500,501") << "by name, then Id";
    EXPECT_EQ(ids({lcNome, "", false}), "500,501,502,1");
    EXPECT_EQ(ids({lcCodigo, "501", false}), "501");
    // A code that is not a number finds nothing; it is not cut down to its leading 501.
    EXPECT_EQ(ids({lcCodigo, "501 or 1=1", false}), "");
    EXPECT_EQ(ids({lcNome, "BI", false}), "502");
    EXPECT_EQ(ids({lcNome, "' or ''='", false}), "");
    // Both 500 and 502 are at SALAO AZUL, but only 502 is dated on or after 01/05/2026.
    EXPECT_EQ(ids({lcLocal, "SALAO", true, lfAPartir, EncodeDate(2026, 5, 1)}), "502");
    EXPECT_EQ(ids({lcLocal, "", true, lfIgual, EncodeDate(2026, 3, 20)}), "501");
}

TEST_F(ListasDePresente, ImpressaoComCabecalhoDaListaESeusProdutos)
{
    const std::string arquivo = Temporaria() + "/lista.pdf";
    ASSERT_TRUE(ListaPresente_ItensLer(Banco(), 500, itens));
    // Added but not saved: grade 003 must still be printed, which shows that the report uses the
    // table it is given and not the database.
    ASSERT_EQ(ListaPresente_ItemIncluir(itens, 500, Toalhas(), "003"), "");
    TFrmRelListaPresente* rel = NovoForm<TFrmRelListaPresente>(nullptr);
    rel->Carregar({500, "ANA E JOAO", "SALAO AZUL", "M", EncodeDate(2026, 4, 18)}, itens);
    rel->QuickRep1->ExportToPDF(arquivo);
    // The form can go before the checks, since they read the exported file.
    delete rel;
    const LeitorPdf pdf(arquivo);
    ASSERT_TRUE(pdf.Valido());
    const std::string texto = pdf.Texto();
    for (const char* esperado : {"Lista de presente", "Folha: ", "Código", "000500", "ANA E JOAO", "18/04/2026",
                                 "Local do evento", "SALAO AZUL", "Lista de produtos", "Núm", "Preço venda",
                                 "JOGO DE TOALHAS", "JT-1", "89,90", "BRANCO", "003"})
        EXPECT_NE(texto.find(esperado), std::string::npos) << esperado << "\n" << texto;
    // The header passed in has size M, yet the report prints no size field.
    EXPECT_EQ(texto.find("Tamanho"), std::string::npos);
}

// The screen over the same rules: a new list typed and saved, a refused save keeping it, an unknown list.
TEST_F(ListasDePresente, TelaGravaOuMantemALista)
{
    // Refuses the header by name, so the same screen can first fail and then succeed with just the
    // description changed.
    mestre->EscreverEsquema("create trigger LE_TESTE_RECUSA for LISTA_EVENTO active before insert position 0 "
                            "as begin if (new.NOME = 'RECUSADA') then exception EXC_VALORINVALIDO; end");
    std::unique_ptr<TFrmCadListaPresente> t(NovoForm<TFrmCadListaPresente>(nullptr));
    // The permissions are set by hand here; they govern what the user may add, change and search.
    t->vDbIncluir = t->vDbAlterar = t->vDbPesquisa = true;
    t->TbNovoClick();
    EXPECT_TRUE(t->Editando());
    // An empty form lists both missing texts in a single message. The date is checked afterwards,
    // with its own message, once the texts are filled.
    t->TbGravarClick();
    EXPECT_EQ(t->vMsgScreenDialogs->lbllMsgScreen->Caption(),
              "O(s) campo(s) abaixo possui erro no preenchimento:\r\n* Descrição\r\n* Local do evento");
    t->dbDescricao->Text("RECUSADA");
    t->dbLocalEvento->Text("SÍTIO");
    t->TbGravarClick();
    EXPECT_EQ(t->vMsgScreenDialogs->lbllMsgScreen->Caption(), "Data inválida ou não preenchida!");
    t->dbDataIni->Date(EncodeDate(2026, 7, 4));
    t->edtItemCodProd->Text("90");
    // The product has to be found before the grade, which is checked against that product's
    // grades.
    ASSERT_TRUE(t->ProdutoPesquisar());
    t->edtItemNumero->Text("3");
    ASSERT_TRUE(t->ItemNumeroConferir());
    t->TbGravarClick();
    EXPECT_EQ(t->vMsgScreenDialogs->lbllMsgScreen->Caption(), "A lista não foi salva, verifique e tente novamente!");
    // After the refusal the screen is still editing with the text and the item intact, so
    // correcting the name is enough to save.
    EXPECT_TRUE(t->Editando());
    EXPECT_EQ(t->dbDescricao->Text(), "RECUSADA");
    EXPECT_EQ(t->cdsListaEventoItens.RecordCount(), 1);
    t->dbDescricao->Text("ACEITA");
    t->TbGravarClick();
    EXPECT_EQ(t->vMsgScreenDialogs->lbllMsgScreen->Caption(), "A lista foi salva");
    EXPECT_FALSE(t->Editando());
    // The refused save's drawn code is not used again.
    EXPECT_EQ(t->dbId->Text(), "000601");
    // The item typed before the refusal was saved with the list, under the new code 601 and not
    // the 600 drawn by the failed attempt.
    EXPECT_EQ(mestre->Ler("select L.NOME, I.NUMERO from LISTA_EVENTO L join LISTA_EVENTO_ITENS I on I.ID_LISTA = L.ID "
                          "where L.ID = 601"),
              "ACEITA|003");

    // The product code takes ASCII letters, digits and Backspace only.
    for (const auto& [tecla, aceita] : std::initializer_list<std::pair<Char, bool>>{
             {u'a', true}, {u'7', true}, {u'\b', true}, {u'\u00e7', false}, {u'@', false}, {u'\u0141', false}}) {
        // Copied because the handler changes its argument and the expected pairs are constant.
        Char k = tecla;
        t->edtItemCodProdKeyPress(k);
        EXPECT_EQ(k != 0, aceita) << int(tecla);
    }

    // Earlier messages are dropped, so the last one can come only from loading the unknown list.
    gravador.Esquecer();
    EXPECT_FALSE(t->ListaCarregar(999));
    EXPECT_EQ(gravador.Ultima().texto, "Promoção não cadastrada!");
}

// "&Pesquisar": "Código" needs a text; the list found is shown and printed with its products.
TEST_F(ListasDePresente, TelaPesquisaPeloCodigoEImprime)
{
    std::unique_ptr<TFrmCadListaPresente> t(NovoForm<TFrmCadListaPresente>(nullptr));
    t->vDbIncluir = t->vDbAlterar = t->vDbPesquisa = true;
    // Registered before the button is clicked, because the search window opens and closes inside
    // TbPesquisarClick.
    ModalTeste::Registrar<TFrmPesquisaDeListaPresente>([&](TFrmPesquisaDeListaPresente& d) {
        d.cbxOpcoes->ItemIndex(lcCodigo);
        // The change event is called by hand so the window adapts to the chosen field whether or
        // not setting the index from code raises it.
        d.cbxOpcoes->OnChange(d.cbxOpcoes);
        // Without a date range the code alone decides what is found.
        d.cbFiltroData->Checked(false);
        // Enter with an empty text is refused with a message and the window stays open for another
        // try.
        d.edPesquisa->PressionarTecla(VK_RETURN, {}, '\r');
        EXPECT_EQ(d.vMsgScreenDialogs->lbllMsgScreen->Caption(),
                  "Preenchimento de filtro é obrigatório para realização da pesquisa!");
        d.edPesquisa->Text("500");
        d.edPesquisa->PressionarTecla(VK_RETURN, {}, '\r');
        ASSERT_EQ(d.cdsPesquisa.RecordCount(), 1);
        ModalTeste::Clicar(*d.btnOk);
    });
    t->TbPesquisarClick();
    // Confirming the search loads the chosen list with its items and makes the print and change
    // buttons visible.
    EXPECT_EQ(t->dbId->Text(), "000500");
    EXPECT_EQ(t->dbDescricao->Text(), "ANA E JOAO");
    EXPECT_EQ(t->cdsListaEventoItens.RecordCount(), 1);
    EXPECT_TRUE(t->TbImprimir->Visible());
    EXPECT_TRUE(t->TbAlterar->Visible());

    std::string texto;
    ModalTeste::Registrar<TQRStandardPreview>([&](TQRStandardPreview& p) {
        // The text is copied out while the preview exists; it is compared after the window has
        // closed.
        texto = p.Documento().Texto();
        p.btnFechar->Click();
    });
    t->TbImprimirClick();
    EXPECT_EQ(FrmRelListaPresente, nullptr) << "freed after the print";
    for (const char* esperado : {"Lista de presente", "000500", "ANA E JOAO", "JOGO DE TOALHAS", "001"})
        EXPECT_NE(texto.find(esperado), std::string::npos) << esperado << "\n" << texto;
}

} // namespace
