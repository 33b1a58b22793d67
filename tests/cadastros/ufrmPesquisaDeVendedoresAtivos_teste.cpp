/*
 * Tests the search for active salespeople, mostly on a form that is not shown and then in modal
 * sessions. The fixture's people differ in kind, store and status, so the expected lists follow
 * from those three columns. One customer row shares Ana's CPF and supplies the limit behind the
 * available advance. The form is built after the data and the station settings, and is destroyed
 * before the base fixture closes down.
 */
#include "cadastros/ufrmPesquisaDeVendedoresAtivos.h"
#include "core/bibliotecaDBGrid.h"
#include "plataforma/vcl/ModalTeste.h"
#include "plataforma/vcl/Teclas.h"
#include "shell/MestreDeTeste.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uParametros.h"
#include <gtest/gtest.h>

namespace {

using namespace cadastros;
using Lista = std::vector<std::string>;

// Salespeople of two stores, an inactive one, an instructor and a technical responsible; Ana has a credit limit
// as a customer (her CPF) for the advances.
class PesquisaDeVendedoresAtivos : public ComOsMestres {
protected:
    // Ana has a null TIPOVEND and still counts as a salesperson, while 'I' and 'RT' set the other
    // two kinds apart. AMANDA is the one with an inactive SITUACAO.
    void SetUp() override
    {
        ComOsMestres::SetUp();
        for (const char* linha : {"'0001', 'ANA', '12345678909', 0.5, 'A', null, '01'",
                                  "'0002', 'ANTONIO', null, 1, 'A', 'V', '02'",
                                  "'0003', 'AMANDA', null, 2, 'I', 'V', '01'",
                                  "'0004', 'ALICE', null, 3, 'A', 'I', '02'",
                                  "'0005', 'ARTUR', null, 4, 'A', 'RT', '02'",
                                  "'0006', 'A_B', null, 5, 'A', 'V', '01'"})
            mestre->Escrever(std::string("insert into VEND01 (VENDEDOR, NOMEVEND, CPFVEND, COMISSAOVE, SITUACAO, "
                                         "TIPOVEND, LOJAVEND) values (") + linha + ")");
        // The link to salesperson 0001 is the CPF, not the code or the name; the limit of 350 is
        // what the advance test expects to see.
        mestre->Escrever("insert into CLIE01 (CODCLIE, NOME, SIGLA, TPCLIENT, CPF, LIMITE, FRETEPORCONTA) values "
                         "('000010', 'ANA', 'A', 'S', '12345678909', 350, 'N')");
        shell::vCfg_LOJA = "01";
        shell::vDataHoje = EncodeDate(2026, 3, 14);
        f.reset(NovoForm<TfrmPesquisaDeVendedoresAtivos>(nullptr));
    }
    // The form goes before the base fixture, on whose setup it was created.
    void TearDown() override
    {
        f.reset();
        ComOsMestres::TearDown();
    }

    // Reads the codes in row order and returns to the first row, so callers can go on to read
    // fields or choose the current row.
    static Lista Codigos(TDataSet& ds)
    {
        Lista r;
        for (ds.First(); !ds.Eof(); ds.Next())
            r.push_back(ds.FieldByName("Vendedor").AsString());
        ds.First();
        return r;
    }
    // Sets the text and calls the button's handler directly, which also works while the form is
    // not shown.
    void Procurar(const std::string& texto)
    {
        f->edProcura->Text(texto);
        f->BtnPesquisarClick(f->BtnPesquisar);
    }

    std::unique_ptr<TfrmPesquisaDeVendedoresAtivos> f;
    ModalTeste::Escopo escopo;
};

// The store limits salespeople unless the any-branch parameter is on; the instructor and the
// technical responsible are found although both belong to store 02. For the text A_, ANA would
// also match if the underscore were a wildcard, so getting 0006 alone proves it is literal.
TEST_F(PesquisaDeVendedoresAtivos, TipoLojaENomeDoComeco)
{
    const struct { const char* caso; shell::TVend01TipoVend tipo; bool qualquerFilial; const char* texto; Lista codigos; }
        casos[] = {
            {"vendedores da loja, por nome", shell::tpVendedor, false, "", {"0001", "0006"}},
            {"de qualquer filial", shell::tpVendedor, true, "", {"0001", "0002", "0006"}},
            {"começo do nome", shell::tpVendedor, true, "ANT", {"0002"}},
            {"_ só casa com _", shell::tpVendedor, false, "A_", {"0006"}},
            {"instrutores de qualquer loja", shell::tpInstrutor, false, "", {"0004"}},
            {"responsáveis técnicos", shell::tpResponsavelTecnico, false, "A", {"0005"}},
            {"aspas", shell::tpVendedor, true, "O'B", {}},
        };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        shell::vPar_VendedorTrabQualquerFilial = c.qualquerFilial;
        f->setTipoVend(c.tipo);
        Procurar(c.texto);
        EXPECT_EQ(Codigos(f->cdsPesquisaVendedores), c.codigos);
        // The message strip must follow the latest result: hidden when rows were found, shown when
        // there are none.
        EXPECT_EQ(f->vMsgScreenDialogs->pnlMsgScreen->Visible(), c.codigos.empty());
    }
    EXPECT_EQ(f->vMsgScreenDialogs->lbllMsgScreen->Caption(),
              "Não foi possível encontrar informações para essa consulta!");
}

// Looks up one code without showing the form. An empty code lists the active salespeople of the
// station's store, and the two refusals report through the return value, without opening a message
// box.
TEST_F(PesquisaDeVendedoresAtivos, AbrirVend01EscondidoLeAComissao)
{
    EXPECT_TRUE(f->AbrirVend01("0001"));
    EXPECT_EQ(Codigos(f->cdsPesquisaVendedores), Lista{"0001"});
    EXPECT_DOUBLE_EQ(f->cdsPesquisaVendedores.FieldByName("ComissaoVe").AsFloat(), 0.5);
    EXPECT_FALSE(f->AbrirVend01("0002")) << "another store's salesperson";
    EXPECT_FALSE(f->AbrirVend01("0003")) << "inactive";
    EXPECT_TRUE(f->AbrirVend01(""));
    EXPECT_EQ(Codigos(f->cdsPesquisaVendedores), (Lista{"0001", "0006"}));
    EXPECT_TRUE(gravador.Caixas().empty());
}

TEST_F(PesquisaDeVendedoresAtivos, ValeDisponivelEEscolhaNaGrade)
{
    f->setMostrarValeDisponivel(true);
    ModalTeste::Registrar<TfrmPesquisaDeVendedoresAtivos>([this](TfrmPesquisaDeVendedoresAtivos& d) {
        EXPECT_EQ(d.Caption(), "Pesquisa de vendedores");
        EXPECT_TRUE(core::DBGrid_ColunaVisivel(d.DBGrid1, "ValeDisponivel"));
        // Procurar works on f, the same form the script receives as d. ANTONIO also begins with AN
        // but belongs to store 02, so one row remains.
        Procurar("AN");
        ASSERT_EQ(Codigos(d.cdsPesquisaVendedores), Lista{"0001"});
        // The fixture records no advances for Ana, so her whole limit of 350 is available.
        EXPECT_EQ(d.cdsPesquisaVendedores.FieldByName("ValeDisponivel").AsCurrency(), Currency(350));
        d.DBGrid1->OnDblClick(d.DBGrid1);
    });
    ASSERT_EQ(f->ShowModal(), mrOk);
    EXPECT_EQ(f->cdsPesquisaVendedores.FieldByName("NomeVend").AsString(), "ANA");

    // Closing forgets the kind and the advances.
    ModalTeste::Registrar<TfrmPesquisaDeVendedoresAtivos>([](TfrmPesquisaDeVendedoresAtivos& d) {
        EXPECT_FALSE(core::DBGrid_ColunaVisivel(d.DBGrid1, "ValeDisponivel"));
        d.DBGrid1->OnDblClick(d.DBGrid1);  // the list kept its row
    });
    EXPECT_EQ(f->ShowModal(), mrOk);
    // The kind has to be set before each showing, because closing returned it to salespeople.
    f->setTipoVend(shell::tpInstrutor);
    ModalTeste::Registrar<TfrmPesquisaDeVendedoresAtivos>([](TfrmPesquisaDeVendedoresAtivos& d) {
        EXPECT_EQ(d.Caption(), "Pesquisa de Instrutor");
        d.edProcura->Text("ZZZ");
        d.BtnPesquisarClick(d.BtnPesquisar);
        d.DBGrid1->OnDblClick(d.DBGrid1);  // an empty list chooses nothing
        EXPECT_EQ(d.ModalResult(), mrNone);
        ModalTeste::Clicar(*d.btnCancelar);
    });
    EXPECT_EQ(f->ShowModal(), mrCancel);
}

} // namespace
