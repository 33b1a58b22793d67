/*
 * Runs the deposit screen as an operator would: new deposits in cash and in cheques, change,
 * cancel, deletion, search, and the rights that decide which buttons show. The form is opened
 * modally with a handler that drives its controls and then sets the modal result, so the checks in
 * the handler run while the form is open. What was saved is read back from MOV_CONTAS as rows of
 * text. Operator, rights, station store and business date are rows or globals that have to be set
 * before the form opens.
 */
#include "financeiro/uFrmCadDeposito.h"
#include "financeiro/ufrmPesquisaDeCadDeposito.h"
#include "plataforma/vcl/ModalTeste.h"
#include "plataforma/vcl/Teclas.h"
#include "shell/MestreDeTeste.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uSessao.h"
#include <gtest/gtest.h>

namespace uFrmCadDeposito_teste {

using namespace financeiro;
using Linhas = std::vector<std::string>;

// Stores 01 "MATRIZ" and 02 "FILIAL" with an account each (7 and 9); documents "01" cash and "02" cheque; user 5
// with every right on the deposit screen.
class TelaDeDeposito : public ComOsMestres {
protected:
    void SetUp() override
    {
        ComOsMestres::SetUp();
        shell::vCfg_LOJA = "01";
        shell::vDataHoje = EncodeDate(2026, 3, 14);
        estado::sessao.V_OPERADOR = 5;
        for (const char* sql : {
                 "update or insert into LOJA01 (CODLOJA, DESCLOJA) values ('01', 'MATRIZ') matching (CODLOJA)",
                 "update or insert into LOJA01 (CODLOJA, DESCLOJA) values ('02', 'FILIAL') matching (CODLOJA)",
                 "insert into USUARIO (CODIGO, NOME, STATUS, LOJA) values (5, 'CAIXA', 'A', '01')",
                 "insert into LOJA01_CC (ID, LOJA, BANCO, AGENCIA, AGENCIA_DIG, CONTA, CONTA_DIG, ATIVO) values (7, "
                 "'01', '001', '1234', '5', '998877', '0', 'S')",
                 "insert into LOJA01_CC (ID, LOJA, BANCO, AGENCIA, AGENCIA_DIG, CONTA, CONTA_DIG, ATIVO) values (9, "
                 "'02', '341', '1', '0', '2', '3', 'S')",
                 "update or insert into TIPO_DOC (CODIGO, DESCRICAO, TP_DOC, ATIVO) values ('01', 'DINHEIRO', 1, 'A') "
                 "matching (CODIGO)",
                 "update or insert into TIPO_DOC (CODIGO, DESCRICAO, TP_DOC, ATIVO) values ('02', 'CHEQUE', 2, 'A') "
                 "matching (CODIGO)",
             })
            mestre->Escrever(sql);
        Direitos("S", "S", "S", "S");
        // Closes the list of documents, so that its next opening reads the TIPO_DOC rows just
        // written instead of keeping rows loaded earlier.
        shell::DMMaster->cdsTipo_Doc.Close();
    }
    // Writes the operator's one rights row for this screen, replacing the earlier one; the right
    // to enter stays S. The arguments go in the order include, change, delete, search, and the
    // tests call this before Abrir, because the form takes its buttons from the stored rights.
    void Direitos(const char* incluir, const char* alterar, const char* excluir, const char* pesquisar)
    {
        mestre->Escrever(std::string("update or insert into MODULO (USUARIO, MODULO, ENTRAR, INCLUIR, ALTERAR, "
                                     "EXCLUIR, PESQUISAR) values (5, 'frmCadastroDeDeposito', 'S', '") +
                         incluir + "', '" + alterar + "', '" + excluir + "', '" + pesquisar +
                         "') matching (USUARIO, MODULO)");
    }
    // Gives one text per stored row: instalment, cheque number or "-" when null, value, history,
    // store, account, document. The ordering keeps the cheques of a deposit in sequence, which the
    // list comparisons rely on.
    Linhas Depositos()
    {
        return Banco_Linhas(mestre->Arquivo(), "select PARCELA, coalesce(CHEQUE, '-'), VALOR, HISTORICO, LOJA, CONTA, "
                                               "TIPODOC from MOV_CONTAS order by PEDIDO, PARCELA");
    }
    // The handler is registered first because CadDeposito_Abrir does not return until the form has
    // closed. The action runs inside that call, which is why it may capture the test's locals by
    // reference. The actions passed here end by setting ModalResult, which closes the form.
    void Abrir(std::function<void(TFrmCadDeposito&)> acao)
    {
        ModalTeste::Registrar<TFrmCadDeposito>(std::move(acao));
        CadDeposito_Abrir(nullptr);
    }
    // Picks an item by its whole text; in the account names the two blanks before "CC." count too.
    static void Escolher(TComboBox* c, const std::string& item)
    {
        c->ItemIndex(c->Items().IndexOf(item));
    }
    // Returns the captions of the visible buttons in a fixed order, ampersands included, so one
    // comparison covers both the buttons that show and those that must not.
    static Linhas Botoes(TFrmCadDeposito& f)
    {
        Linhas r;
        for (TSpeedButton* b : {f.btnNovo, f.btnAlterar, f.btnExcluir, f.btnGravar, f.btnCancelar, f.btnPesquisar,
                                f.btnSair})
            if (b->Visible())
                r.push_back(b->Caption());
        return r;
    }
    ModalTeste::Escopo modal;
};

TEST_F(TelaDeDeposito, SemContasNaoAbre)
{
    mestre->Escrever("update LOJA01_CC set ATIVO = 'N'");
    // With no active account the form must not open, so this handler is expected to stay unused.
    // It would close the form if it did open, and Limpar at the end drops it.
    Abrir([](TFrmCadDeposito& f) { f.ModalResult(mrCancel); });
    EXPECT_EQ(gravador.Textos(), Linhas{"Não existem contas cadastradas! "});
    EXPECT_TRUE(ModalTeste::Mostrados().empty());
    EXPECT_EQ(FrmCadDeposito, nullptr);
    ModalTeste::Limpar();
}

TEST_F(TelaDeDeposito, DinheiroNovoPeloTecladoEDepoisAlterado)
{
    Abrir([&](TFrmCadDeposito& f) {
        EXPECT_EQ(Botoes(f), (Linhas{"&Novo", "&Pesquisar", "&Sair"}));
        EXPECT_FALSE(f.pnlCadDepositoPGrid->Visible());
        ModalTeste::Clicar(*f.btnNovo);
        EXPECT_EQ(Botoes(f), (Linhas{"&Gravar", "&Cancelar", "&Sair"}));
        EXPECT_EQ(f.ActiveControl(), f.dbHistorico);
        EXPECT_EQ(f.dbData->Date(), EncodeDate(2026, 3, 14));
        EXPECT_TRUE(f.dbData->ReadOnly());  // a new deposit takes the business date
        // The accents, the apostrophe and the punctuation must come back unchanged in the stored
        // row compared below.
        f.dbHistorico->Text("AÇÃO O'BRIEN @ ;:!");
        f.dbValor->Value(Currency::DeDouble(500));
        // The store typed as a number comes back with two digits and its name.
        f.dbLoja->SetFocus();
        f.dbLoja->Text("7");
        f.dbConta->SetFocus();
        // Leaving the field fills 7 up to 07 and looks it up. There is no such store, so the focus
        // returns to the field with the padded code still in it. Further down 2 becomes 02, is
        // found and brings its name.
        EXPECT_EQ(gravador.Textos(), Linhas{"Código  não cadastrado !"});
        EXPECT_EQ(f.ActiveControl(), f.dbLoja);
        EXPECT_EQ(f.dbLoja->Text(), "07");
        f.dbLoja->Text("2");
        f.dbConta->SetFocus();
        EXPECT_EQ(f.dbLoja->Text(), "02");
        EXPECT_EQ(f.dbLoja01_DescLoja->Text(), "FILIAL");
        // Account 9 as the list shows it: bank name, agency 1 with its digit 0, account 2 with its
        // digit 3.
        Escolher(f.dbConta, "Itaú (Ag.1-0,  CC.2-3)");
        Escolher(f.cbTipoPagto, "DINHEIRO");
        f.cbTipoPagto->SetFocus();
        // Enter on the document of a cash deposit saves it.
        f.cbTipoPagto->PressionarTecla(VK_RETURN, {}, Char(13));
        // The "-" means that no cheque number was stored; 02, 9 and 01 are the store, the account
        // and the cash document.
        EXPECT_EQ(Depositos(), (Linhas{"001|-|500|AÇÃO O'BRIEN @ ;:!|02|9|01"}));
        EXPECT_EQ(Botoes(f), (Linhas{"&Novo", "A&lterar", "&Excluir", "&Pesquisar", "&Sair"}));
        EXPECT_FALSE(f.dbPedido->Text().empty());
        EXPECT_EQ(f.dbParcela->Text(), "001");

        ModalTeste::Clicar(*f.btnAlterar);
        EXPECT_EQ(f.ActiveControl(), f.dbData);
        f.dbHistorico->Text("ENV 2");
        ModalTeste::Clicar(*f.btnCancelar);  // the deposit as stored again
        EXPECT_EQ(f.dbHistorico->Text(), "AÇÃO O'BRIEN @ ;:!");
        ModalTeste::Clicar(*f.btnAlterar);
        f.dbHistorico->Text("ENV 2");
        ModalTeste::Clicar(*f.btnGravar);
        // Still a single row 001 with the same value: the change rewrote the deposit instead of
        // adding another.
        EXPECT_EQ(Depositos(), (Linhas{"001|-|500|ENV 2|02|9|01"}));
        // Deleted after the confirmation: the screen is empty again.
        gravador.Responder(core::tmbSim);
        // The question is asked inside the click, so the "Sim" had to be queued before it.
        ModalTeste::Clicar(*f.btnExcluir);
        EXPECT_TRUE(Depositos().empty());
        EXPECT_EQ(f.dbPedido->Text(), "");
        EXPECT_EQ(Botoes(f), (Linhas{"&Novo", "&Pesquisar", "&Sair"}));
        f.ModalResult(mrOk);
    });
    EXPECT_EQ(FrmCadDeposito, nullptr);
}

TEST_F(TelaDeDeposito, ChequesMostramOPainelESomaDiferenteERecusada)
{
    Abrir([&](TFrmCadDeposito& f) {
        // The height without the cheque panel, for the comparison once the panel has opened.
        const int altura = f.ClientHeight();
        ModalTeste::Clicar(*f.btnNovo);
        f.dbHistorico->Text("ENV 9");
        f.dbValor->Value(Currency::DeDouble(300));
        f.dbLoja->Text("01");
        // Moving the focus off the store field runs its check before an account is picked.
        f.dbConta->SetFocus();
        Escolher(f.dbConta, "Banco do Brasil (Ag.1234-5,  CC.998877-0)");
        Escolher(f.cbTipoPagto, "CHEQUE");
        f.cbTipoPagto->SetFocus();
        // The same key that saves a cash deposit opens the panel for the cheques here.
        f.cbTipoPagto->PressionarTecla(VK_RETURN, {}, Char(13));
        EXPECT_TRUE(f.pnlCadDepositoPGrid->Visible());
        EXPECT_GT(f.ClientHeight(), altura);
        EXPECT_EQ(f.ActiveControl(), f.edtCheque);
        // A cheque without a value is refused and the value field takes the focus.
        f.edtCheque->Text("a1");
        f.edtValor->SetFocus();
        f.edtValor->PressionarTecla(VK_RETURN, {}, Char(13));
        EXPECT_EQ(gravador.Textos(), Linhas{"Não é possível depositar cheque com valor zero!"});
        EXPECT_EQ(f.ActiveControl(), f.edtValor);
        // The first pair overwrites the refused entry still in the fields. The three values add up
        // to 100 + 150 + 1 = 251, and after each one the focus is back on the cheque number, ready
        // for the next.
        for (const auto& [cheque, valor] : {std::pair{"A1", 100.0}, {"B2", 150.0}, {"C3", 1.0}}) {
            f.edtCheque->Text(cheque);
            f.edtValor->Value(Currency::DeDouble(valor));
            f.edtValor->SetFocus();
            f.edtValor->PressionarTecla(VK_RETURN, {}, Char(13));
            EXPECT_EQ(f.ActiveControl(), f.edtCheque);
        }
        EXPECT_EQ(f.cdsCheques.RecordCount(), 3);
        EXPECT_EQ(f.edtSomaValor->Text(), "251,00");
        // The delete column takes the last cheque off.
        gravador.Esquecer();
        gravador.Responder(core::tmbSim);
        // The click works on the current record, so the cursor goes to C3 first. Index 3 is the
        // fourth column of the grid, the one that deletes, and 251 less 1 leaves 250.
        f.cdsCheques.Last();
        f.DBGrid1CellClick(f.DBGrid1->Columns()[3]);
        EXPECT_EQ(gravador.Textos(), Linhas{"Deseja excluir o registro ?"});
        EXPECT_EQ(f.edtSomaValor->Text(), "250,00");
        // Two cheques are left, so the deposit covers instalments 001 to 002.
        EXPECT_EQ(f.dbParcela->Text(), "001 / 002");
        gravador.Esquecer();
        ModalTeste::Clicar(*f.btnGravar);
        // 300 declared against 250 in cheques. The refused save stores nothing and keeps the form
        // in editing, so correcting the one value is enough for the second attempt.
        EXPECT_EQ(gravador.Textos(),
                  Linhas{"Falta(m) preencher o(s) campo(s) ou preenchimento(s) incorreto(s):\r\n* \"Valor depositado\" "
                         "está diferente a soma dos cheques"});
        EXPECT_EQ(f.ActiveControl(), f.dbValor);
        EXPECT_TRUE(Depositos().empty());
        EXPECT_TRUE(f.btnGravar->Visible());  // still editing, everything typed
        f.dbValor->Value(Currency::DeDouble(250));
        ModalTeste::Clicar(*f.btnGravar);
        // One row per cheque, each with its own instalment, number and value, while history,
        // store, account and document repeat. The total of 250 has no row of its own.
        EXPECT_EQ(Depositos(), (Linhas{"001|A1|100|ENV 9|01|7|02", "002|B2|150|ENV 9|01|7|02"}));
        f.ModalResult(mrOk);
    });
}

TEST_F(TelaDeDeposito, DireitosConciliacaoELojaDaEstacao)
{
    // The filled DATA_CONCILIADO is what makes this deposit reconciled. The screen then offers
    // neither change nor deletion, although the operator holds both rights.
    mestre->Escrever("insert into MOV_CONTAS (PEDIDO, PARCELA, DATA, TIPO, HISTORICO, LOJA, CONTA, TIPODOC, VALOR, "
                     "COD_USR, DATA_CONCILIADO) values ('0160730001', '001', '14.03.2026', 'C', 'ENV 1', '01', 7, "
                     "'01', 40, 5, '15.03.2026')");
    // The search lists by envelope and hands the chosen number back; the reconciled deposit is only shown.
    Abrir([&](TFrmCadDeposito& f) {
        // Registered from inside the deposit's handler, because the search opens on top of the
        // deposit form, which stays open meanwhile.
        ModalTeste::Registrar<TfrmPesquisaDeCadDeposito>([&](TfrmPesquisaDeCadDeposito& p) {
            EXPECT_EQ(p.cbOpcoes->Text(), "Nª Envelope");
            EXPECT_EQ(p.ActiveControl(), p.edPesquisa);
            p.edPesquisa->Text("ZZ");
            p.edPesquisa->PressionarTecla(VK_RETURN, {}, Char(13));
            EXPECT_EQ(p.cdsCadDepositos.RecordCount(), 0);
            p.DBGrid1->PressionarTecla(VK_RETURN, {}, Char(13));
            EXPECT_EQ(p.ModalResult(), mrNone);  // an empty list chooses nothing
            p.edPesquisa->Text("ENV");
            p.edPesquisa->PressionarTecla(VK_RETURN, {}, Char(13));
            // Fatal, because the Enter below needs a row to choose.
            ASSERT_EQ(p.cdsCadDepositos.RecordCount(), 1);
            EXPECT_EQ(p.ActiveControl(), p.DBGrid1);
            p.DBGrid1->PressionarTecla(VK_RETURN, {}, Char(13));
        });
        ModalTeste::Clicar(*f.btnPesquisar);
        EXPECT_EQ(f.dbPedido->Text(), "0160730001");
        EXPECT_EQ(f.dbData_Conciliado->Text(), "15/03/2026");
        EXPECT_EQ(Botoes(f), (Linhas{"&Novo", "&Pesquisar", "&Sair"}));
        f.ModalResult(mrOk);
    });

    const struct {
        const char *incluir, *alterar, *pesquisar;
        Linhas botoes;
    } casos[] = {
        {"S", "S", "N", {"&Novo", "&Sair"}},
        {"N", "N", "S", {"&Pesquisar", "&Sair"}},
    };
    for (const auto& c : casos) {
        // The rights are rewritten ahead of each opening: new without search in the first case,
        // search without new in the second. Deletion stays granted, yet its button is not
        // expected, since no deposit is loaded.
        Direitos(c.incluir, c.alterar, "S", c.pesquisar);
        Abrir([&](TFrmCadDeposito& f) {
            EXPECT_EQ(Botoes(f), c.botoes);
            f.ModalResult(mrOk);
        });
    }

    // A user with the entry right of the per-operator summary deposits only for the station's store.
    Direitos("S", "S", "S", "S");
    mestre->Escrever("update or insert into MODULO (USUARIO, MODULO, ENTRAR) values (5, 'ResumodoDiaPorOperador', "
                     "'S') matching (USUARIO, MODULO)");
    Abrir([&](TFrmCadDeposito& f) {
        // Both accounts are listed until a new deposit is begun. That fills in store 01, locks the
        // field, hides its search button and narrows the accounts to number 7, so another store's
        // account cannot be picked.
        EXPECT_EQ(f.dbConta->Items().Count(), 2);
        ModalTeste::Clicar(*f.btnNovo);
        EXPECT_EQ(f.dbLoja->Text(), "01");
        EXPECT_EQ(f.dbLoja01_DescLoja->Text(), "MATRIZ");
        EXPECT_TRUE(f.dbLoja->ReadOnly());
        EXPECT_FALSE(f.btnBuscaLojaDestino->Visible());
        EXPECT_EQ(f.dbConta->Items().Count(), 1);
        f.ModalResult(mrOk);
    });
}

} // namespace uFrmCadDeposito_teste
