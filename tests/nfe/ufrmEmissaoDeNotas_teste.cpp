/*
 * Runs the form TfrmEmissaoDeNotas against a test database and reads the tables back to see what
 * it left there. The fixture writes stores, customers and a supplier, and the tests of notes add
 * orders and items to them. Where a note is to be stored, its number goes into c_numero first, by
 * NovoNumero or by hand, because GravarNota01 takes number, plate and tax amounts from the form's
 * public fields. It leaves c_cfop and c_uf there in turn. Station and store settings are globals
 * in shell, so SetUp sets them again before each test.
 */
#include "nfe/ufrmEmissaoDeNotas.h"
#include "shell/MestreDeTeste.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uLojaParametros.h"
#include "shell/uSessao.h"
#include "shell/uEmpresaPerfil.h"
#include "plataforma/vcl/Teclas.h"
#include <gtest/gtest.h>

using namespace nfe;

namespace {

// Stores 01 (SP) and 03 (RJ), a customer in RJ and one in SP, a supplier in SP; the business date 14.03.2026.
class EmissaoDeNotas : public ComOsMestres {
protected:
    void SetUp() override
    {
        ComOsMestres::SetUp();
        // With no MATCHING clause Firebird matches on the primary key, so a UF row that is already
        // there is updated instead of raising a duplicate key.
        for (const char* uf : {"('35', 'SP')", "('33', 'RJ')"})
            mestre->Escrever(std::string("update or insert into CAD_UF (UF_COD_IBGE, UF) values ") + uf);
        mestre->Escrever("insert into LOJA01 (CODLOJA, UF, COD_UF) values ('01', 'SP', '35')");
        mestre->Escrever("insert into LOJA01 (CODLOJA, UF, COD_UF) values ('03', 'RJ', '33')");
        mestre->Escrever("insert into CLIE01 (CODCLIE, NOME, COD_UF, FRETEPORCONTA) values ('000007', 'CLIENTE RJ', '33', 'D')");
        mestre->Escrever("insert into CLIE01 (CODCLIE, NOME, COD_UF, FRETEPORCONTA) values ('000008', 'CLIENTE SP', '35', 'D')");
        // COD_UF stays null here on purpose: this customer feeds the refusal for a missing UF.
        mestre->Escrever("insert into CLIE01 (CODCLIE, NOME, FRETEPORCONTA) values ('000009', 'SEM UF', 'D')");
        mestre->Escrever("insert into FORN01 (CODFORN, COD_UF) values ('000020', '35')");
        shell::vCfg_LOJA = "01";
        // These globals outlive a test. The numbering test changes them, and a later test would
        // otherwise draw from the wrong store's generator.
        shell::vLojaPar_UtilizarNFe_Gen_Nota01 = false;
        shell::vLojaPar_UtilizarNFe_Gen_Nota01_Loja.clear();
        shell::vDataHoje = EncodeDate(2026, 3, 14);
        form.reset(NovoForm<TfrmEmissaoDeNotas>(nullptr));
    }
    void TearDown() override
    {
        form.reset();
        ComOsMestres::TearDown();
    }

    // Writes an order of store 01 with gross 100, discount 10, DESCPF 2 and area 001. The text in
    // extra and valores is pasted into the statement, so each must start with a comma and both
    // must name the same number of columns, as in ", BANCO" with ", '1102'".
    void Pedido(const std::string& pedido, const std::string& tipo, const std::string& codForn,
                const std::string& extra = "", const std::string& valores = "")
    {
        mestre->Escrever("insert into PEDI01 (PEDIDO, TIPO, LOJA, CODFORN, BRUTO, DESCONTO, DESCPF, CODAREA" + extra +
                         ") values ('" + pedido + "', '" + tipo + "', '01', '" + codForn +
                         "', 100, 10, 2, '001'" + valores + ")");
    }
    // One unit at 50, so an item is worth 50 where its value counts. An empty cfop is written as
    // null, not as an empty string.
    void Item(const std::string& pedido, const std::string& produto, const std::string& cfop,
              const std::string& tipo = "1")
    {
        mestre->Escrever("insert into MOVI01 (PEDIDO, LOJA, TIPO, CODPROD, NUMERO, CFOP, QTDADE, PRECO) values ('" +
                         pedido + "', '01', '" + tipo + "', '" + produto + "', '001', " +
                         (cfop.empty() ? "null" : "'" + cfop + "'") + ", 1, 50)");
    }
    // Returns the row's columns joined by "|", or "<nada>" when the order has no note, which is
    // how the refusal tests see that nothing was stored.
    std::string Nota(const std::string& pedido)
    {
        return mestre->Ler("select NUMERO, MODELO, CFOP, cast(DATA as varchar(10)), BASEICMS, ICMS, VR_VENDA, PLACA "
                           "from NOTA01 where PEDIDO = '" + pedido + "'");
    }

    std::unique_ptr<TfrmEmissaoDeNotas> form;
};

TEST_F(EmissaoDeNotas, NumeroDoGeradorDaLojaDeNumeracao)
{
    // The next draw after this restart is expected to be 4571, one past the value set.
    mestre->EscreverEsquema("alter sequence GEN_NOTA01 restart with 4570");
    shell::vCfg_LOJA = "03";
    shell::vLojaPar_UtilizarNFe_Gen_Nota01 = true;
    shell::vLojaPar_UtilizarNFe_Gen_Nota01_Loja = "01";
    Pedido("0000000001", "1", "000008");
    // With true the number is 000001 whatever the generator holds. Had this call advanced it, the
    // next one would give 004572.
    form->NovoNumero("0000000001", true);
    EXPECT_EQ(form->c_numero, "000001");
    form->NovoNumero("0000000001", false);
    EXPECT_EQ(form->c_numero, "004571");  // the preview did not draw one
    // A step of 0 reads the generator without moving it. The result 0 shows that the station's own
    // store 03 was left alone while numbering was lent to store 01.
    EXPECT_EQ(mestre->Ler("select gen_id(GEN_NOTA03, 0) from RDB$DATABASE"), "0");

    // The numbering store is still "01" here, but with the flag off it is ignored.
    shell::vLojaPar_UtilizarNFe_Gen_Nota01 = false;
    form->NovoNumero("0000000001", false);
    EXPECT_EQ(form->c_numero, "000001");  // the station's store, GEN_NOTA03
    // A number past six digits keeps them all (NUMERO holds nine).
    mestre->EscreverEsquema("alter sequence GEN_NOTA03 restart with 1234566");
    form->NovoNumero("0000000001", false);
    EXPECT_EQ(form->c_numero, "1234567");
}

// The store code picks the generator, so a code with no generator of its own must stop the
// numbering. GeradorDaLoja answers with an empty name and NovoNumero turns that into an exception;
// 03 is accepted above, 61 is not.
TEST_F(EmissaoDeNotas, LojaForaDaFamiliaDeGeradores)
{
    Pedido("0000000001", "1", "000008");
    for (const char* loja : {"", "61", "1;x", "AB"}) {
        SCOPED_TRACE(loja);
        shell::vCfg_LOJA = loja;
        EXPECT_EQ(TEmissaoDeNotas::GeradorDaLoja(), "");
        EXPECT_THROW(form->NovoNumero("0000000001", false), Exception);
    }
}

// One order for each source of the CFOP. Item codes come first, then the area decides, and the
// first digit follows the route: 6 from SP to RJ, as in 6202 for order 3, and 5 inside SP, as in
// 5910 for order 4.
TEST_F(EmissaoDeNotas, CfopDoPedido)
{
    // Customer 000007 is in RJ, the store in SP.
    Pedido("0000000001", "1", "000007");
    Item("0000000001", "00001", "5102");
    Item("0000000001", "00002", "5405");
    Pedido("0000000002", "1", "000007");
    Item("0000000002", "00001", "5405");
    Item("0000000002", "00002", "5405");
    Pedido("0000000003", "1", "000007");
    mestre->Escrever("update PEDI01 set CODAREA = '999' where PEDIDO = '0000000003'");
    Item("0000000003", "00001", "");
    Pedido("0000000004", "1", "000008");
    mestre->Escrever("update PEDI01 set CODAREA = '998' where PEDIDO = '0000000004'");
    Pedido("0000000005", "1", "000007");
    mestre->Escrever("update PEDI01 set NF = '77' where PEDIDO = '0000000005'");
    // The item carries 5102, yet the purchase must come out as 1102: BANCO wins over the items.
    Pedido("0000000006", "2", "000020", ", BANCO", ", '1102'");
    Item("0000000006", "00001", "5102", "2");
    const struct { const char *pedido, *cfop, *uf; } casos[] = {
        {"0000000001", "5102", "RJ"},  // the last CFOP other than 5405
        {"0000000002", "5405", "RJ"},  // 5405 when it is the only one
        {"0000000003", "6202", "RJ"},  // no item CFOP, area 999, another UF
        {"0000000004", "5910", "SP"},  // area 998, the same UF
        {"0000000005", "6929", "RJ"},  // any other area, an order with an NF
        {"0000000006", "1102", "SP"},  // a purchase takes BANCO
    };
    // The check reads what GravarNota01 leaves in the form's fields, so one number can serve all
    // six orders.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.pedido);
        form->c_numero = "000010";
        ASSERT_TRUE(form->GravarNota01(c.pedido, true));
        EXPECT_EQ(form->c_cfop, c.cfop);
        EXPECT_EQ(form->c_uf, c.uf);
    }
    EXPECT_TRUE(gravador.Textos().empty());
}

// Nothing is left to derive a CFOP from: no item, ordinary area 001, no NF and a gross of 0. The
// message is shown first, because EAbort is the VCL's silent exception and would tell the user
// nothing.
TEST_F(EmissaoDeNotas, SemCfopAbandonaAAcao)
{
    Pedido("0000000001", "1", "000007");
    mestre->Escrever("update PEDI01 set BRUTO = 0 where PEDIDO = '0000000001'");
    EXPECT_THROW(form->GravarNota01("0000000001", false), EAbort);
    EXPECT_EQ(gravador.Textos(), (std::vector<std::string>{"Houve uma falha ao recuperar o CFOP"}));
    EXPECT_EQ(Nota("0000000001"), "<nada>");
}

// These refusals return false instead of throwing, and they must come before the first write, so
// neither NOTA01 nor the order may have changed. For type 3 CONDICAO holds the destination store,
// and 09 has no row to give a UF.
TEST_F(EmissaoDeNotas, RecusasAntesDeGravar)
{
    Pedido("0000000001", "A", "000007");
    Pedido("0000000002", "1", "000009");
    Pedido("0000000003", "3", "", ", CONDICAO", ", '09'");
    mestre->Escrever("insert into LOJA01 (CODLOJA) values ('05')");
    // Written out in full because Pedido fixes the store at 01, and this case needs store 05,
    // which has no UF.
    mestre->Escrever("insert into PEDI01 (PEDIDO, TIPO, LOJA, CODFORN, BRUTO) values ('0000000004', '1', '05', "
                     "'000007', 1)");
    const struct { const char *pedido, *mensagem; } casos[] = {
        {"0000000001", "Operação de tipo \"A\" não foi programada para NF-e!"},
        {"0000000002", "UF do cliente pode não está preenchido!"},
        {"0000000003", "UF do cliente pode não está preenchido!"},  // the destination store 09 does not exist
        {"0000000004", "UF da Loja emissora pode não está preenchido!"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.pedido);
        // Forgets the previous case's box, so that the list compared below holds this case's
        // message alone.
        gravador.Esquecer();
        form->c_numero = "000010";
        EXPECT_FALSE(form->GravarNota01(c.pedido, false));
        EXPECT_EQ(gravador.Textos(), (std::vector<std::string>{c.mensagem}));
        EXPECT_EQ(gravador.Ultima().largura, 500);
        EXPECT_EQ(Nota(c.pedido), "<nada>");
    }
    EXPECT_EQ(mestre->Ler("select count(*) from PEDI01 where NUMNOTA is not null or FRETEPORCONTA is not null"), "0");
}

TEST_F(EmissaoDeNotas, NotaGravadaEConfirmada)
{
    Pedido("0000000001", "1", "000007");
    Item("0000000001", "00001", "6102");
    Item("0000000001", "00002", "6102", "5");  // a returned item: its value counts in the note
    // A transfer has no customer; its destination is store 03 in CONDICAO, which is where the RJ
    // checked below comes from.
    Pedido("0000000002", "3", "", ", CONDICAO", ", '03'");
    Item("0000000002", "00001", "5152", "3");
    form->NovoNumero("0000000001", false);
    form->c_placa = "ABC1D23";
    // Currency keeps four decimals and the note two: 10.0049 is stored as 10 and 1.8051 as 1,81.
    form->c_baseicms = Currency::DeDouble(10.0049);
    form->t_icms = Currency::DeDouble(1.8051);
    ASSERT_TRUE(form->GravarNota01("0000000001", false));
    // Committed: seen from a connection of its own. 100 - 10 + 50 + 2.
    EXPECT_EQ(Nota("0000000001"), "000001|55|6102|2026-03-14|10|1,81|142|ABC1D23");
    EXPECT_EQ(mestre->Ler("select coalesce(NUMNOTA, '-'), coalesce(NF, '-'), FRETEPORCONTA from PEDI01 where "
                          "PEDIDO = '0000000001'"),
              "-|-|D");  // a sale keeps its NumNota
    // The time of day differs from run to run, so its length is checked and not its value.
    EXPECT_EQ(mestre->Ler("select HORA from NOTA01 where PEDIDO = '0000000001'").size(), 8u);

    form->NovoNumero("0000000002", false);
    // Plate and taxes are inputs taken from the form, so the first note's values are cleared
    // before the second. Its total is 100 - 10 + 2 = 92, with no returned item to add.
    form->c_placa.clear();
    form->c_baseicms = form->t_icms = Currency();
    ASSERT_TRUE(form->GravarNota01("0000000002", false));
    EXPECT_EQ(form->c_uf, "RJ");  // the destination store's UF
    EXPECT_EQ(mestre->Ler("select NUMNOTA, FRETEPORCONTA from PEDI01 where PEDIDO = '0000000002'"), "000002|D");
    EXPECT_EQ(Nota("0000000002"), "000002|55|5152|2026-03-14|0|0|92|");
}

TEST_F(EmissaoDeNotas, NotaRecusadaPelaChaveNaoConfirmaNada)
{
    Pedido("0000000001", "6", "000020");
    Item("0000000001", "00001", "5202", "6");
    // Takes the key in advance: the first draw of the generator gives 000001, the number this row
    // already has. The ASSERT on c_numero below guards that collision, without which the test
    // would prove nothing.
    mestre->Escrever("insert into NOTA01 (PEDIDO, NUMERO, MODELO) values ('0000000001', '000001', '55')");
    form->NovoNumero("0000000001", false);
    ASSERT_EQ(form->c_numero, "000001");
    EXPECT_FALSE(form->GravarNota01("0000000001", false));
    ASSERT_EQ(gravador.Caixas().size(), 1u);  // the execution routine's report of the violation
    EXPECT_EQ(gravador.Ultima().tipo, core::cmtError);
    // Neither the order's note fields nor a second row stayed, not even after the sale transaction commits.
    shell::DMMaster->IBCTransaction_Venda.CommitRetaining();
    EXPECT_EQ(mestre->Ler("select coalesce(NUMNOTA, '-'), coalesce(FRETEPORCONTA, '-') from PEDI01 where "
                          "PEDIDO = '0000000001'"),
              "-|-");
    // One row with a null CFOP is the row inserted above, neither doubled nor overwritten.
    EXPECT_EQ(mestre->Ler("select count(*), max(CFOP) from NOTA01 where PEDIDO = '0000000001'"), "1|");
}

} // namespace

namespace {

// The text is put in before Show, so the empty field afterwards proves that showing the form
// clears it.
TEST_F(EmissaoDeNotas, ControlesDoFormulario)
{
    form->edCarga->Text("12");
    form->Show();
    EXPECT_EQ(form->Caption(), "Emissão de notas");
    EXPECT_FALSE(form->btnProdutos->Visible());
    EXPECT_EQ(form->edCarga->Text(), "");
    const struct { TEdit* campo; Char tecla; bool aceita; } casos[] = {
        {form->edPlaca, u':', false}, {form->edPlaca, u'a', true},  {form->edCarga, u'x', false},
        {form->edCarga, u'5', true},  {form->edCarga, Char(VK_BACK), true},
    };
    // The VCL passes the key by reference, and a handler swallows it by setting it to 0. So a
    // colon in the plate ends as 0, while a digit or backspace in edCarga comes back unchanged.
    for (const auto& c : casos) {
        SCOPED_TRACE(int(c.tecla));
        Char k = c.tecla;
        if (c.campo == form->edPlaca)
            form->edPlacaKeyPress(c.campo, k);
        else
            form->edCargaKeyPress(c.campo, k);
        EXPECT_EQ(k != 0, c.aceita);
    }
    shell::vLojaMod_UtilizarNFe_Acbr = false;
    form->btnImprimir->Click();
    EXPECT_EQ(gravador.Textos(), (std::vector<std::string>{"Essa loja não foi configurada no sistema para emitir NF-e!"}));
    shell::vLojaMod_UtilizarNFe_Acbr = true;
    // The count stays at 1 from the click before, so with the module on no further message
    // appears.
    form->btnImprimir->Click();
    EXPECT_EQ(gravador.Textos().size(), 1u);
    EXPECT_TRUE(form->btnImprimir->Enabled());
    form->Close();
}

} // namespace
