/*
 * Exercises the screen that records how many customers a seller served on a day, or why the seller
 * was away, together with its rules class and search form. A row is identified by store, date and
 * seller; typing the seller on a new row looks for an existing one and may open it. The customer
 * count decides whether the presence can be chosen. The tests act through a modal handler while
 * the form is open and then read the table, with message answers queued before the action that
 * asks.
 */
#include "fidelidade/uFrmCadCirculacaoClientes.h"
#include "cadastros/ufrmPesquisaDeVendedoresAtivos.h"
#include "estado/Sessao.h"
#include "fidelidade/uFrmCadCirculacaoClientes_Pesquisa.h"
#include "plataforma/vcl/ModalTeste.h"
#include "plataforma/vcl/Teclas.h"
#include "shell/MestreDeTeste.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uParametros.h"
#include "shell/uSessao.h"
#include "core/bibliotecaData.h"
#include <gtest/gtest.h>
#include <memory>

using namespace fidelidade;

namespace uFrmCadCirculacaoClientes_teste {

using Linhas = std::vector<std::string>;

// Store 01 on 14/03/2026, user 5; sellers 0001 and 0002 of store 01, 0007 of store 02, 0008 inactive.
class Circulacao : public ComOsMestres {
protected:
    void SetUp() override
    {
        ComOsMestres::SetUp();
        shell::vCfg_LOJA = "01";
        shell::vDataHoje = EncodeDate(2026, 3, 14);
        shell::vCodUsr = 5;
        // The operator is kept both in the shell global and in the session, and the two are set
        // alike. A row saved by the screen then carries user 5.
        estado::sessao.V_OPERADOR = 5;
        // Sellers are limited to the station's store unless a test asks otherwise.
        shell::vPar_VendedorTrabQualquerFilial = false;
        // User 5 works the screen and 6 is the default author of rows inserted directly, so the
        // last column of Tabela shows where a row came from.
        mestre->Escrever("insert into USUARIO (CODIGO, NOME, STATUS) values (5, 'CAIXA', 'A')");
        mestre->Escrever("insert into USUARIO (CODIGO, NOME, STATUS) values (6, 'ANA', 'A')");
        for (const char* v : {"('0001', 'JOÃO', 'A', null, '01')", "('0002', 'MARIA', 'A', '', '01')",
                              "('0007', 'SETE', 'A', null, '02')", "('0008', 'PARADO', 'I', null, '01')",
                              "('0009', 'GERENTE', 'A', 'G', '01')"})
            mestre->Escrever(std::string("insert into VEND01 (VENDEDOR, NOMEVEND, SITUACAO, TIPOVEND, LOJAVEND) "
                                         "values ") + v);
        Direitos("S", "S", "S", "S");
    }
    // Clears the table first, so user 5 has a single row of rights. Entering the screen stays
    // allowed whatever the other rights are.
    void Direitos(const char* incluir, const char* alterar, const char* excluir, const char* pesquisar)
    {
        mestre->Escrever("delete from MODULO");
        mestre->Escrever(std::string("insert into MODULO (USUARIO, MODULO, ENTRAR, INCLUIR, ALTERAR, EXCLUIR, "
                                     "PESQUISAR) values (5, 'FrmCadastroDeCirculaoDeClientes', 'S', '") +
                         incluir + "', '" + alterar + "', '" + excluir + "', '" + pesquisar + "')");
    }
    // The presence goes into the SQL unquoted so that it can be null; the codes start at 1. Dates
    // are written as dd.mm.yyyy.
    void Linha(const char* loja, const char* data, const char* vendedor, const char* presenca, int qt,
               int usuario = 6)
    {
        mestre->Escrever(std::string("insert into CLIE01_CIRCULA (LOJA, DATA, VENDEDOR, VENDEDORPRESENCA, "
                                     "QTCLIENTES, OBS, COD_USR) values ('") +
                         loja + "', '" + data + "', '" + vendedor + "', " + presenca + ", " + std::to_string(qt) +
                         ", 'OBS', " + std::to_string(usuario) + ")");
    }
    // A null presence is read as 0, which is not one of the codes.
    Linhas Tabela()
    {
        return Banco_Linhas(mestre->Arquivo(), "select LOJA, DATA, VENDEDOR, coalesce(VENDEDORPRESENCA, 0), "
                                               "QTCLIENTES, OBS, COD_USR from CLIE01_CIRCULA order by 1, 2, 3");
    }
    TCirculacaoClientes Regras() { return TCirculacaoClientes(shell::DMMaster->IBServer); }
    // Builds a new form, runs the action while it is shown modally and returns after it closes.
    // Checks made after this call therefore see what is left in the database once the screen is
    // gone.
    void Mostrar(std::function<void(TFrmCadCirculacaoClientes&)> acao)
    {
        std::unique_ptr<TFrmCadCirculacaoClientes> tela(NovoForm<TFrmCadCirculacaoClientes>(nullptr));
        ModalTeste::Registrar<TFrmCadCirculacaoClientes>([acao](TFrmCadCirculacaoClientes& f) {
            acao(f);
            // Closes the form when the action left it open, so that ShowModal returns; a result
            // set by the action itself is kept.
            if (f.ModalResult() == mrNone)
                f.ModalResult(mrCancel);
        });
        tela->ShowModal();
    }
    // The focus moves first, so the field being left loses it as it would when the user goes on to
    // the next one.
    static void Digitar(TWinControl* c, const std::string& texto)
    {
        c->SetFocus();
        c->Digitar(texto);
    }
    ModalTeste::Escopo modal;
};

// A seller is found when active, of the right store and of no special type. A null and an empty
// TIPOVEND count the same, while "G" is refused; accepting any store frees 0007 but neither 0008
// nor 0009.
TEST_F(Circulacao, VendedorDaLojaAtivoEPesquisaDeTodasAsLojas)
{
    const struct {
        const char* vendedor;
        bool qualquerFilial;
        const char* nome;  // "" when not found
    } casos[] = {
        {"0001", false, "JOÃO"}, {"0002", false, "MARIA"}, {"0007", false, ""}, {"0007", true, "SETE"},
        {"0008", true, ""},      {"0009", true, ""},       {"0099", true, ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.vendedor) + (c.qualquerFilial ? " qualquer" : ""));
        EXPECT_EQ(Regras().Vendedor(c.vendedor, "01", c.qualquerFilial).value_or(""), c.nome);
    }
    EXPECT_EQ(Circulacao_PresencaNome(5), "Férias");
    // A code outside the list gives ":" and not an empty name.
    EXPECT_EQ(Circulacao_PresencaNome(0), ":");
    // Text that is not wholly a number counts as 0, not as its leading 3; blanks around a number
    // are accepted.
    EXPECT_EQ(Circulacao_Quantidade("3a"), 0);
    EXPECT_EQ(Circulacao_Quantidade(" 12 "), 12);

    // No presence is stored here, but a row with customers is shown as "Presente".
    Linha("01", "14.03.2026", "0001", "null", 4);
    Linha("02", "13.03.2026", "0007", "3", 0);
    Linha("01", "10.03.2026", "0002", "2", 0);
    Linha("01", "14.03.2026", "0003", "1", 9);  // the seller is gone: not shown
    std::vector<TCirculacao> l;
    // Reads l by reference, so it describes whatever the latest search left there.
    const auto Resumo = [&] {
        Linhas r;
        for (const auto& c : l)
            r.push_back(c.Loja + "|" + core::Data_Texto(c.Data) + "|" + c.NomeVend + "|" +
                        Circulacao_PresencaNome(c.Presenca) + "|" + std::to_string(c.QtClientes) + "|" + c.NomeUsr);
        return r;
    };
    // Both end dates are included and the 10/03 row falls outside. The rows come by date and from
    // all stores, so store 02 precedes store 01.
    ASSERT_TRUE(Regras().Pesquisar({true, EncodeDate(2026, 3, 13), EncodeDate(2026, 3, 14)}, l));
    EXPECT_EQ(Resumo(), (Linhas{"02|13/03/2026|SETE|Falta|0|ANA", "01|14/03/2026|JOÃO|Presente|4|ANA"}));
    ASSERT_TRUE(Regras().Pesquisar({false, 0, 0}, l));
    // The dates are ignored when the filter is off. Three and not five: the search replaces the
    // list, which already held two rows.
    EXPECT_EQ(l.size(), 3u);
}

TEST_F(Circulacao, BotoesSeguemOsDireitos)
{
    const struct {
        const char *incluir, *alterar, *excluir, *pesquisar;
        bool novo, pesquisarVisivel;
    } casos[] = {{"S", "S", "S", "S", true, true}, {"N", "S", "S", "N", false, false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.incluir);
        // Written before Mostrar, which builds a new form for each case.
        Direitos(c.incluir, c.alterar, c.excluir, c.pesquisar);
        Mostrar([&](TFrmCadCirculacaoClientes& f) {
            EXPECT_EQ(f.TbNovo->Visible(), c.novo);
            EXPECT_EQ(f.TbPesquisar->Visible(), c.pesquisarVisivel);
            // Hidden even in the case that grants the right to change, because it also needs a row
            // on the screen.
            EXPECT_FALSE(f.TbAlterar->Visible());  // no row shown
            EXPECT_FALSE(f.TbGravar->Visible());
            EXPECT_FALSE(f.TbImprimir->Visible());
            EXPECT_TRUE(f.SbSair->Visible());
            // Without a row: the message as written.
            f.TbAlterarClick(f.TbAlterar);
            EXPECT_EQ(gravador.Ultima().texto, kCirculacaoSemLinha);
        });
    }
}

// Follows one row from creation to change: a failed seller lookup, a refused date, a first save
// and a second save with another count.
TEST_F(Circulacao, NovoGravaAPresencaPelaRegraERecusaDataFutura)
{
    Mostrar([&](TFrmCadCirculacaoClientes& f) {
        ModalTeste::Clicar(*f.TbNovo);
        EXPECT_EQ(f.edtLoja->Text(), "01");
        EXPECT_EQ(f.edtData->Date(), EncodeDate(2026, 3, 14));
        EXPECT_TRUE(f.edtData->Focused());
        // Another store's seller is not found; the code is cleared and keeps the focus.
        Digitar(f.edtVendedor, "7");
        // Enter runs the lookup. The typed 7 stands for 0007, which exists but belongs to store
        // 02.
        f.edtVendedor->PressionarTecla(VK_RETURN);
        EXPECT_EQ(gravador.Ultima().texto, kCirculacaoVendedor);
        EXPECT_EQ(f.edtVendedor->Text(), "");
        EXPECT_TRUE(f.edtVendedor->Focused());
        Digitar(f.edtVendedor, "1");
        f.edtVendedor->PressionarTecla(VK_RETURN);
        // The typed code is filled with zeros to four digits, the form in which sellers are
        // stored.
        EXPECT_EQ(f.edtVendedor->Text(), "0001");
        EXPECT_EQ(f.edtNomeVend->Text(), "JOÃO");
        // Count 0: the presence may be chosen; "Folga".
        Digitar(f.edtQtClientes, "0");
        EXPECT_TRUE(f.cbPresenca->Enabled());
        // List positions start at 0 and stored codes at 1, so this choice is saved as 2.
        f.cbPresenca->ItemIndex(1);
        Digitar(f.edtObs, "ação @ ;:!");
        // A date after the business date is refused and nothing is saved.
        f.edtData->ReadOnly(false);
        // The field was unlocked first because it does not accept another date by itself; the
        // check on saving is reached this way.
        f.edtData->Date(EncodeDate(2026, 3, 15));
        ModalTeste::Clicar(*f.TbGravar);
        EXPECT_EQ(gravador.Ultima().texto, kCirculacaoDataFutura);
        EXPECT_TRUE(f.edtData->Focused());
        EXPECT_TRUE(Tabela().empty());
        f.edtData->Date(EncodeDate(2026, 3, 14));
        ModalTeste::Clicar(*f.TbGravar);
        // The save ends the editing but leaves the row on the screen, which is why it can be
        // changed straight away.
        EXPECT_FALSE(f.vEditando);
        EXPECT_TRUE(f.TbAlterar->Visible());
        // Changing it: a count of 3 makes the seller present and locks the choice.
        ModalTeste::Clicar(*f.TbAlterar);
        EXPECT_TRUE(f.edtQtClientes->Focused());
        // The seller is part of the key, so it stays locked in a change and the focus goes to the
        // count.
        EXPECT_TRUE(f.edtVendedor->ReadOnly());
        // Emptied first, so that typing 3 gives "3" and does not join the old 0.
        f.edtQtClientes->Text("");
        f.edtQtClientes->Digitar("3");
        EXPECT_EQ(f.cbPresenca->ItemIndex(), 0);
        EXPECT_FALSE(f.cbPresenca->Enabled());
        // The table still holds the first save: presence 2 and count 0, with the note in capitals,
        // accents included. The new count reaches it with the Enter below.
        EXPECT_EQ(Tabela(), Linhas{"01|14/03/2026|0001|2|0|AÇÃO @ ;:!|5"});
        f.edtQtClientes->PressionarTecla(VK_RETURN);  // the choice is off: Enter saves
    });
    EXPECT_EQ(Tabela(), Linhas{"01|14/03/2026|0001|1|3|AÇÃO @ ;:!|5"});
}

TEST_F(Circulacao, ChaveRepetidaPerguntaEAbreAExistenteEExcluirApaga)
{
    // The same store and date that a new row starts with, so typing this seller is enough to meet
    // the existing key.
    Linha("01", "14.03.2026", "0002", "4", 0);
    Mostrar([&](TFrmCadCirculacaoClientes& f) {
        // A new row for a key already there: the insertion is cancelled, "Não" leaves the screen empty.
        ModalTeste::Clicar(*f.TbNovo);
        // The answer is queued before Enter, because the question appears while the key is being
        // handled.
        gravador.Responder(core::tmbNao);
        Digitar(f.edtVendedor, "2");
        f.edtVendedor->PressionarTecla(VK_RETURN);
        EXPECT_EQ(gravador.Ultima().texto, kCirculacaoJaExiste);
        EXPECT_EQ(gravador.Ultima().largura, 400);
        EXPECT_FALSE(f.vEditando);
        // Declining leaves neither an edit in progress nor a row shown, so the next click can
        // start a new row.
        EXPECT_FALSE(f.vMostrado);
        // "Sim" opens it.
        ModalTeste::Clicar(*f.TbNovo);
        gravador.Responder(core::tmbSim);
        Digitar(f.edtVendedor, "0002");
        f.edtVendedor->PressionarTecla(VK_RETURN);
        EXPECT_TRUE(f.vMostrado);
        EXPECT_EQ(f.edtNomeVend->Text(), "MARIA");
        // The stored code 4 is position 3 in the list.
        EXPECT_EQ(f.cbPresenca->ItemIndex(), 3);  // "Atestado"
        // Deleting asks first.
        gravador.Responder(core::tmbNao);
        ModalTeste::Clicar(*f.TbExcluir);
        // Declining keeps the row in the table and on the screen, so the same button can be used
        // again.
        EXPECT_EQ(Tabela().size(), 1u);
        gravador.Responder(core::tmbSim);
        ModalTeste::Clicar(*f.TbExcluir);
        EXPECT_EQ(gravador.Ultima().texto, kCirculacaoExcluir);
        EXPECT_FALSE(f.vMostrado);
    });
    EXPECT_TRUE(Tabela().empty());
}

TEST_F(Circulacao, PesquisaRecusaDatasInvertidasEAbreALinhaEscolhida)
{
    // Dated the day before and from another store: a search for today misses it, and one without
    // dates finds it.
    Linha("02", "13.03.2026", "0007", "null", 6);
    Mostrar([&](TFrmCadCirculacaoClientes& f) {
        // Registered before the search button is clicked, because that click does not return until
        // the search form closes.
        ModalTeste::Registrar<TFrmCadCirculacaoClientes_Pesquisa>([&](TFrmCadCirculacaoClientes_Pesquisa& p) {
            // The search opens limited to today, not to all rows.
            EXPECT_TRUE(p.cbFiltroData->Checked());
            EXPECT_EQ(p.Data1->Date(), EncodeDate(2026, 3, 14));
            p.Data2->Date(EncodeDate(2026, 3, 10));
            ModalTeste::Clicar(*p.btnPesquisar);
            // An end date before the start is refused before any search, and the focus goes to the
            // start date.
            EXPECT_EQ(gravador.Ultima().texto, kCirculacaoDataFinal);
            EXPECT_TRUE(p.Data1->Focused());
            // Leaving the start date pushes the end date up; today has no rows.
            p.Data1->Date(EncodeDate(2026, 3, 14));
            // Setting the date in code does not leave the field, so the exit handler is called
            // directly. It moves the end date from 10/03 up to 14/03.
            p.Data1Exit(p.Data1);
            EXPECT_EQ(p.Data2->Date(), EncodeDate(2026, 3, 14));
            ModalTeste::Clicar(*p.btnPesquisar);
            EXPECT_EQ(gravador.Ultima().texto, kCirculacaoSemDados);
            // Without the date filter every store's rows.
            p.cbFiltroData->Checked(false);
            EXPECT_FALSE(p.Data1->Enabled());
            ModalTeste::Clicar(*p.btnPesquisar);
            EXPECT_TRUE(p.DBGrid1->Focused());
            // The name is worked out from the count of 6, as no presence is stored.
            EXPECT_EQ(p.cdsCirculacao.FieldByName("lkPresenca").AsString(), "Presente");
            // Enter on the grid chooses the row and closes the search; the main form then loads
            // it.
            p.DBGrid1->PressionarTecla(VK_RETURN);
        });
        ModalTeste::Clicar(*f.TbPesquisar);
        EXPECT_TRUE(f.vMostrado);
        // A row of store 02 opens at a station of store 01, and its seller's name is shown
        // although the screen would refuse that code on a new row.
        EXPECT_EQ(f.edtLoja->Text(), "02");
        EXPECT_EQ(f.edtNomeVend->Text(), "SETE");
        EXPECT_EQ(f.edtQtClientes->Text(), "6");
    });
}

} // namespace uFrmCadCirculacaoClientes_teste
