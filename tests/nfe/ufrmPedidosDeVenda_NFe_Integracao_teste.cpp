/*
 * Follows an order's electronic invoice from the item taxes in MOVI01, through the checks of
 * customer and store and the import page, to the signed and transmitted document. Integracao adds
 * the order data module and tax data to the base fixture and serves the first three groups.
 * EmissaoNFe builds on it with a certificate, a fake tax authority, a fake mail server and
 * diverted printing, so a whole issue runs without outside services. The tests act through public
 * entry points and then compare table rows, files, mails and message boxes. Settings per store are
 * global arrays indexed by store number, 1 for store 01 and 2 for store 02.
 */
#include "nfe/ufrmPedidosDeVenda_NFe_Integracao.h"
#include "nfe/PedidoNFeDeTeste.h"
#include "nfe/ServicoNFeDeTeste.h"
#include "nfe/uFBibliotecaACBrNFe.h"
#include "nfe/uNFeIntegGerar.h"
#include "nfe/uNFeIntegMovi01.h"
#include "plataforma/relatorios/LeitorPdf.h"
#include "plataforma/relatorios/QRPagina.h"
#include "plataforma/relatorios/QRPreview.h"
#include "plataforma/web/ServidorSmtpFalso.h"
#include "shell/uDmPedido.h"
#include "shell/uPastasSistema.h"
#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>

namespace ufrmPedidosDeVenda_NFe_Integracao_teste {

using namespace nfe;
using namespace nfe_teste;

// The suite's stores, people and products with the order data module; store 02 (Bahia, normal regime) sells in
// these tests, store 01 (São Paulo) is on the Simples Nacional.
class Integracao : public ItensNFe {
protected:
    void SetUp() override
    {
        ItensNFe::SetUp();
        // The data module is created after the base fixture has set up the database, and TearDown
        // releases it before the base is taken down.
        dm.emplace();
        shell::vLoja01_UF[1] = "SP";
        shell::vLoja01_UF[2] = "BA";
        // These rows carry the cases below: product 00005 has code 010, which brings in tax
        // substitution, and the 40 in MVA_LOCAL for UF 29 turns a value of 10 into a substitution
        // base of 14. CAMPINAS gives São Paulo a second city for the list on the import page.
        for (const char* sql : {
                 "insert into CAD_CIDADE values ('3509502', '35', 'CAMPINAS')",
                 "insert into GCLI01 (CODGCLI, GCLI) values ('001', 'ÓRGÃO PÚBLICO')",
                 "insert into GCLI01 (CODGCLI, GCLI) values ('002', 'CONSTRUTORA')",
                 "update PROD01 set SIT_TRIB = '000' where CODPROD = '00001'",
                 "update PROD01 set SIT_TRIB = '010' where CODPROD = '00005'",
                 "insert into PROD01_NCMMVA (NCM, COD_UF, MVA_LOCAL, MVA_INTERIOR) values ('84799090', '29', 40, 50)",
             })
            Escrever(sql);
    }
    void TearDown() override
    {
        dm.reset();
        ItensNFe::TearDown();
    }

    // The tax columns of the order's rows, by item number.
    std::vector<std::string> Impostos(const std::string& pedido)
    {
        // The amounts are cast to text so that they keep the scale of their columns. A rounding
        // difference in the fourth decimal, 5.9994 against 6.0000, then shows in a plain string
        // comparison.
        return Banco_Linhas(mestre->Arquivo(),
                            "select NROITEM, CODPROD, CST, CFOP, cast(VL_BC as varchar(20)), cast(ALIQ_ICMS as "
                            "varchar(20)), cast(VL_ICMS as varchar(20)), cast(VL_BC_ICMS_ST as varchar(20)), "
                            "cast(ALIQ_ST as varchar(20)), cast(VL_ICMS_ST as varchar(20)), cast(VL_BC_PIS_COFINS as "
                            "varchar(20)), cast(ALIQ_PIS as varchar(20)), cast(VL_PIS as varchar(20)), "
                            "cast(ALIQ_COFINS as varchar(20)), cast(VL_COFINS as varchar(20)) from MOVI01 where "
                            "PEDIDO = '" + pedido + "' order by NROITEM");
    }

    std::optional<DmPedidoDeTeste> dm;
};

// ---------------------------------------------------------------- item taxes written to MOVI01

TEST_F(Integracao, ImpostosSoDeVendas)
{
    Pedido("0200000301", "B", "02", "000006");
    ItemN("0200000301", "02", "B", 1, "00001", "001", "1", "10", ", CFOP", ", '5102'");
    // A copy of the rows before the refused call. Comparing it afterwards covers the tax columns
    // as a whole, not one chosen field.
    const auto antes = Impostos("0200000301");
    EXPECT_FALSE(NFeInteg_Movi01ImpostosGravar(nullptr, "0200000301", "B"));
    ASSERT_EQ(gravador.Caixas().size(), 1u);
    EXPECT_EQ(gravador.Caixas()[0].texto, "Função não programada!");
    EXPECT_EQ(Impostos("0200000301"), antes);
    // A sale without a header or without items writes nothing either.
    for (const char* pedido : {"0200000399", "0200000301"}) {
        // A recorder local to the loop starts empty, so each order is expected to show exactly one
        // box.
        GravadorMensagens g;
        // The first number has no PEDI01 row at all. The second exists, but as type B, so a search
        // for a sale finds no item under it.
        EXPECT_FALSE(NFeInteg_Movi01ImpostosGravar(nullptr, pedido, "1"));
        ASSERT_EQ(g.Caixas().size(), 1u);
        EXPECT_EQ(g.Caixas()[0].texto, "Não foi possível encontrar iten para esse pedido!");
    }
}

// Checks the choice of code apart from the database. Store 02 gets three digits, the origin and
// the CST; store 01, on the Simples Nacional, gets four, the origin and the CSOSN, so 0300 reads
// as origin 0 with 300. The same product code can end differently by destination, rate, customer
// group and area.
TEST_F(Integracao, CodigoDoIcmsDoItem)
{
    // With the reduction off, code 020 has to become 000. The setting is turned on further down to
    // show that 020 is then kept.
    shell::vLojaPar_ReducaoDeBaseDeCalculo[2] = false;
    struct Caso {
        const char* loja;
        const char* cst;
        double aliquota;
        bool isento, documento, local;
        const char* uf;
        const char* area;
        const char* grupo;
        const char* esperado;
    } casos[] = {
        {"02", "010", 18, true, false, true, "BA", "", "", "060"},  // exempt customer of the store's UF
        {"02", "060", 18, false, true, false, "EX", "", "", "041"},
        {"01", "060", 18, false, true, false, "EX", "", "", "0300"},
        {"02", "000", 18, false, true, true, "BA", "993", "", "040"},
        {"02", "000", 18, false, true, true, "BA", "", "ORGAO PUBLICO", "020"},
        {"02", "010", 12, false, true, false, "SP", "", "", "010"},
        {"02", "020", 18, false, true, true, "BA", "", "", "000"},  // no base reduction in the store
        {"02", "000", 4, false, true, false, "SP", "", "", "100"},  // the origin follows the 4 % rate
        {"02", "000", 4, false, true, true, "BA", "", "", "000"},
        {"02", "100", 12, false, true, false, "SP", "", "", "000"},
        {"02", "041", 12, false, true, false, "SP", "", "", "000"},
        {"02", "040", 12, false, true, false, "SP", "", "", "040"},
        {"01", "030", 18, false, false, true, "SP", "", "", "0101"},  // CSOSN 202 to a person
        {"01", "030", 18, false, true, true, "SP", "", "CONSTRUTORA", "0101"},
        {"01", "030", 18, false, true, true, "SP", "", "", "0202"},
        {"01", "030", 18, false, true, false, "RJ", "", "", "0202"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.loja) + " " + c.cst + " " + c.uf + " " + c.grupo);
        TNFeIntegMovi01Cst caso;
        caso.Loja = c.loja;
        caso.Cst = c.cst;
        caso.Aliquota = c.aliquota;
        caso.Isento = c.isento;
        caso.TemDocumento = c.documento;
        caso.Local = c.local;
        caso.UfDest = c.uf;
        caso.Area = c.area;
        caso.Grupo = c.grupo;
        // Held at one value in each row, so the table shows nothing about how the customer's tax
        // regime would change the code.
        caso.RegimeDest = "3";
        EXPECT_EQ(NFeInteg_Movi01Cst(caso), c.esperado);
    }
    // With base reduction the code 20 stays; the company ZKX's Simples store writes 0102 (0500 for a rate of 0.01).
    shell::vLojaPar_ReducaoDeBaseDeCalculo[2] = true;
    // One structure serves the three checks that follow, and fields not set again carry over. The
    // ZKX cases therefore still have the rate 18, a document and a local sale until Aliquota
    // becomes 0.01.
    TNFeIntegMovi01Cst caso;
    caso.Loja = "02";
    caso.Cst = "020";
    caso.Aliquota = 18;
    caso.TemDocumento = caso.Local = true;
    caso.UfDest = "BA";
    EXPECT_EQ(NFeInteg_Movi01Cst(caso), "020");
    estado::empresa.vEmpresaIni = "ZKX";
    caso.Loja = "01";
    caso.UfDest = "SP";
    caso.Cst = "060";
    EXPECT_EQ(NFeInteg_Movi01Cst(caso), "0102");
    caso.Aliquota = 0.01;
    EXPECT_EQ(NFeInteg_Movi01Cst(caso), "0500");
    // The company name is a global too, and left at ZKX it would change the codes in later tests.
    // The checks before it are EXPECTs, so this line is reached even when one of them fails.
    estado::empresa.vEmpresaIni.clear();
}

// Two rows of one product, quantity and price each keep their own discount share; the ST amount is the ST rate
// over the ST base less the item's ICMS; PIS/COFINS of the order's normal-regime store net of the ICMS, at its own
// station or at one of the Simples store.
TEST_F(Integracao, ImpostosGravadosPorLinha)
{
    shell::vLojaPar_FrmVenda_ReducaoBC_PisCofins[2] = true;
    shell::vLojaPar_RegimeTributario3_Real[2] = false;
    Pedido("0200000302", "1", "02", "000006", ", DESCONTO", ", 10");
    // The discount is shared in proportion to the gross, so the gross must equal the items: 40 +
    // 10 + 10. The first share is 10 x 40 / 60 = 6.67, and the last item takes what remains, so
    // that the three add up to exactly 10.
    Escrever("update PEDI01 set BRUTO = 60 where PEDIDO = '0200000302'");
    ItemN("0200000302", "02", "1", 1, "00001", "001", "4", "10", ", CFOP", ", '5102'");
    ItemN("0200000302", "02", "1", 2, "00005", "001", "1", "10", ", CFOP", ", '5102'");
    ItemN("0200000302", "02", "1", 3, "00005", "001", "1", "10", ", CFOP", ", '5949'");
    // The second pass runs over rows the first has already filled and must give the same figures.
    // So the taxes have to be worked out again from quantity and price, and not from earlier
    // results or the station's store.
    for (const char* estacao : {"02", "01"}) {
        SCOPED_TRACE(estacao);
        shell::vCfg_LOJA = estacao;
        // Item 2 traced: base 10 - 1.67 = 8.33 and ICMS 1.4994. The substitution base is 14 x 50 /
        // 60 = 11.67, and 18 % of it, 2.1006, less 1.4994 leaves 0.6012. PIS and COFINS start from
        // the undiscounted 10 less the ICMS, 8.5006, which gives 0.06 and 0.26. Item 3 has CFOP
        // 5949 and gets neither.
        ASSERT_TRUE(NFeInteg_Movi01ImpostosGravar(nullptr, "0200000302", "1"));
        EXPECT_TRUE(gravador.Caixas().empty());
        // Shares 6.67, 1.67 and the rest 1.66; ST base 10 x 1.40 less the order's discount share.
        EXPECT_EQ(Impostos("0200000302"),
                  (std::vector<std::string>{
                      "1|00001|000|5102|33.3300|18.0000|5.9994|0.0000|18.0000|0.0000|34.0006|0.6500|0.2200|3.0000|"
                      "1.0200",
                      "2|00005|010|5102|8.3300|18.0000|1.4994|11.6700|18.0000|0.6012|8.5006|0.6500|0.0600|3.0000|"
                      "0.2600",
                      "3|00005|010|5949|8.3400|18.0000|1.5012|11.6700|18.0000|0.5994|0.0000|0.0000|0.0000|0.0000|"
                      "0.0000",
                  }));
    }
}

TEST_F(Integracao, ImpostosDeTresItensComDescontoEAreaEspecial)
{
    Pedido("0200000303", "1", "02", "000006", ", DESCONTO, CODAREA", ", 10, '993'");
    // Three items of 10, 20 and 30 make up this gross. The last share is the remainder again: 10 -
    // 1.67 - 3.33 = 5.00.
    Escrever("update PEDI01 set BRUTO = 60 where PEDIDO = '0200000303'");
    ItemN("0200000303", "02", "1", 1, "00001", "001", "1", "10", ", CFOP", ", '5102'");
    ItemN("0200000303", "02", "1", 2, "00002", "001", "2", "10", ", CFOP", ", '5102'");
    ItemN("0200000303", "02", "1", 3, "00004", "001", "3", "10", ", CFOP", ", '5102'");
    ASSERT_TRUE(NFeInteg_Movi01ImpostosGravar(nullptr, "0200000303", "1"));
    // Area 993: CST 040 and no ICMS base, whatever the share.
    EXPECT_EQ(Banco_Linhas(mestre->Arquivo(), "select CST, cast(cast(VL_BC as numeric(18,2)) as varchar(20)) from MOVI01 where PEDIDO = "
                                              "'0200000303' order by NROITEM"),
              (std::vector<std::string>{"040|0.00", "040|0.00", "040|0.00"}));
    // Without the area the shares 1.67, 3.33 and 5.00 come off the bases.
    Escrever("update PEDI01 set CODAREA = null where PEDIDO = '0200000303'");
    // Run again on the same order, this must replace the code 040 results with real bases, so
    // nothing of the area's exemption may stay behind in the rows.
    ASSERT_TRUE(NFeInteg_Movi01ImpostosGravar(nullptr, "0200000303", "1"));
    EXPECT_EQ(Banco_Linhas(mestre->Arquivo(), "select cast(cast(VL_BC as numeric(18,2)) as varchar(20)) from MOVI01 where PEDIDO = "
                                              "'0200000303' order by NROITEM"),
              (std::vector<std::string>{"8.33", "16.67", "25.00"}));
}

// An update that meets no row must undo the whole order, since an invoice with taxes on half its
// items would be worse than none. The trigger deletes row 2 as soon as row 1 is updated, so the
// second update finds nothing.
TEST_F(Integracao, LinhaQueSumiuDesfazAGravacao)
{
    Pedido("0200000304", "1", "02", "000006");
    ItemN("0200000304", "02", "1", 1, "00001", "001", "1", "10", ", CFOP", ", '5102'");
    ItemN("0200000304", "02", "1", 2, "00002", "001", "1", "10", ", CFOP", ", '5102'");
    // Another station takes the second row away while the first is written.
    mestre->EscreverEsquema("create trigger TESTE_MOVI01_SOME for MOVI01 after update as begin "
                            "if (new.NROITEM = 1) then delete from MOVI01 where PEDIDO = new.PEDIDO and NROITEM = 2; "
                            "end");
    const auto antes = Impostos("0200000304");
    EXPECT_FALSE(NFeInteg_Movi01ImpostosGravar(nullptr, "0200000304", "1"));
    // Both rows are back. The trigger's delete ran inside the transaction that was rolled back, so
    // it was undone together with the update of row 1.
    EXPECT_EQ(Impostos("0200000304"), antes);
    ASSERT_EQ(gravador.Caixas().size(), 1u);
    EXPECT_EQ(gravador.Caixas()[0].texto, "Não foi possível encontrar iten para esse pedido!");
}

// ---------------------------------------------------------------- registration checks

TEST_F(Integracao, CadastroDoClienteAntesDaNota)
{
    // Each customer fails in its own way. 11111111111 passes the check digit sum but is refused as
    // one repeated digit, 000023 has a wrong last check digit and a CEP of four digits, and 000024
    // has no document and a one-letter district. 000022 has a valid CPF but no address.
    for (const char* sql : {
             "insert into CLIE01 (FRETEPORCONTA, CODCLIE, NOME, CPF, COD_UF, COD_CIDA, ENDE, BAIRRO, CEP) values ('0', '000020', 'A', "
             "'11111111111', '35', '3550308', 'RUA A', 'CENTRO', '01001000')",
             "insert into CLIE01 (FRETEPORCONTA, CODCLIE, NOME, COD_UF, COD_CIDA, ENDE, BAIRRO, CEP) values ('0', '000021', 'B', '99', "
             "'9999999', 'MAIN STREET', 'DOWNTOWN', '')",
             "insert into CLIE01 (FRETEPORCONTA, CODCLIE, NOME, CPF, COD_UF, ENDE, BAIRRO, CEP) values ('0', '000022', 'C', "
             "'12345678909', '35', '', '', '')",
             "insert into CLIE01 (FRETEPORCONTA, CODCLIE, NOME, CGC, COD_UF, COD_CIDA, ENDE, BAIRRO, CEP) values ('0', '000023', 'D', "
             "'11.444.777/0001-62', '35', '3550308', 'RUA D', 'CENTRO', '0100')",
             "insert into CLIE01 (FRETEPORCONTA, CODCLIE, NOME, COD_UF, COD_CIDA, ENDE, BAIRRO, CEP) values ('0', '000024', 'E', '35', "
             "'3550308', 'RUA E', 'X', '')",
         })
        Escrever(sql);
    const std::string fim = "\r\n\r\nVerifique!";
    // The faults are listed together in one box, one line each. With the street empty the address
    // is named once, and the empty district and CEP of 000022 get no line of their own. An empty
    // CEP is accepted for 000024 as well, while the short one of 000023 is not.
    const struct { const char* cliente; bool ok; std::string texto; } casos[] = {
        {"000001", true, ""},
        {"000021", true, ""},  // abroad: no document needed, an empty CEP passes
        {"000020", false, "* campo \"CPF\" ou \"CNPJ\" com preenchimento inválido!"},
        {"000022", false, "* campo \"Endereço\""},
        {"000023", false, "* campo \"CPF\" ou \"CNPJ\" com preenchimento inválido!\r\n* campo \"CEP\""},
        {"000024", false, "* campo \"CPF\" ou \"CNPJ\"\r\n* campo \"BAIRRO\""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.cliente);
        GravadorMensagens g;
        EXPECT_EQ(TfrmPedidosDeVenda_NFe_Integracao::NFeInteg_ClienteConferir(nullptr, c.cliente, true), c.ok);
        if (c.ok) {
            EXPECT_TRUE(g.Caixas().empty());
            continue;
        }
        ASSERT_EQ(g.Caixas().size(), 1u);
        EXPECT_EQ(g.Caixas()[0].texto,
                  "O cadastro de cliente \"" + std::string(c.cliente) + "\" falta corrigir:\r\n" + c.texto + fim);
        EXPECT_EQ(g.Caixas()[0].largura, 350);
    }
    GravadorMensagens g;
    EXPECT_FALSE(NFeInteg_ClienteConferir(nullptr, ""));
    // The apostrophe must not break the search. The message shows the code as a quoted SQL
    // literal, which is why it appears doubled.
    EXPECT_FALSE(NFeInteg_ClienteConferir(nullptr, "O'BRI"));
    ASSERT_EQ(g.Caixas().size(), 2u);
    EXPECT_EQ(g.Caixas()[0].texto, "Não foi informado o cliente!");
    EXPECT_EQ(g.Caixas()[1].texto, "Não foi possível localizar o Cliente 'O''BRI'!");
    // The checks are called without a form, and this shows that they did not create the global one
    // and leave it behind.
    EXPECT_EQ(frmPedidosDeVenda_NFe_Integracao, nullptr);
}

TEST_F(Integracao, CadastroDaLojaAntesDaNota)
{
    // No city and an empty CEP. Unlike a customer, a store is refused for the empty CEP.
    Escrever("insert into LOJA01 (CODLOJA, COD_UF, ENDERECO, BAIRRO, CEP) values ('04', '35', 'RUA', 'CENTRO', '')");
    EXPECT_TRUE(TfrmPedidosDeVenda_NFe_Integracao::NFeInteg_LojaConferir("01", true));
    EXPECT_TRUE(gravador.Caixas().empty());
    EXPECT_FALSE(TfrmPedidosDeVenda_NFe_Integracao::NFeInteg_LojaConferir("04", true));
    EXPECT_FALSE(NFeInteg_LojaConferir("09"));
    EXPECT_FALSE(NFeInteg_LojaConferir(""));
    // The boxes stand in the order of the calls: the incomplete store 04, the unknown 09, then the
    // empty code.
    ASSERT_EQ(gravador.Caixas().size(), 3u);
    EXPECT_EQ(gravador.Caixas()[0].texto,
              "O cadastro de Loja \"04\" falta corrigir:\r\n* campo \"Cidade\"\r\n* campo \"CEP\"\r\n\r\nVerifique!");
    EXPECT_EQ(gravador.Caixas()[0].tipo, core::cmtError);
    EXPECT_EQ(gravador.Caixas()[1].texto, "Não foi possível localizar a Loja '09'!");
    EXPECT_EQ(gravador.Caixas()[2].texto, "Não foi informado a loja!");
}

// ---------------------------------------------------------------- the import-declaration page

TEST_F(Integracao, PaginaDaDeclaracaoDeImportacao)
{
    // A purchase with CFOP 3102, a code for goods from abroad, is what brings up the import page
    // while the order is loaded.
    Pedido("0200000305", "2", "02", "000010", ", NF", ", '305'");
    Nota("0200000305", "305", "55", "3102");
    ModalTeste::Escopo escopo;
    std::unique_ptr<TfrmPedidosDeVenda_NFe_Integracao> form(NovoForm<TfrmPedidosDeVenda_NFe_Integracao>(nullptr));
    std::vector<std::string> cidadesSP;
    // Registered before the order is loaded, because the page opens modally inside that call and
    // nothing after it runs until the page closes. The callback plays the user and passes the
    // cities out through the captured vector.
    ModalTeste::Registrar<TfrmPedidosDeVenda_NFe_Integracao>([&](TfrmPedidosDeVenda_NFe_Integracao& f) {
        // Required: number, UF, city and exporter; the page stays open.
        ModalTeste::Clicar(*f.Btn_Ok);
        // The refused OK must leave ModalResult at mrNone; another value would close the page
        // before the fields are filled.
        EXPECT_EQ(f.ModalResult(), mrNone);
        f.Edt_nDI->Text("2601234567");
        f.EdtVl_Bc_II->Value(Currency(1500));
        f.Edt_cExportador->Text("EXP-77");
        // Setting ItemIndex from code moves no focus, so the enter and exit handlers are called by
        // hand, in the order a user would cause.
        f.Edt_UFDesembEnter(nullptr);
        f.Edt_UFDesemb->ItemIndex(f.Edt_UFDesemb->Items().IndexOf("SP"));
        f.Edt_UFDesembExit(nullptr);
        // The city list of the UF chosen, then the whole list again with the choice kept.
        f.Edt_xLocDesembEnter(nullptr);
        for (int i = 0; i < f.Edt_xLocDesemb->Items().Count(); ++i)
            cidadesSP.push_back(f.Edt_xLocDesemb->Items()[i]);
        f.Edt_xLocDesemb->ItemIndex(f.Edt_xLocDesemb->Items().IndexOf("CAMPINAS"));
        f.Edt_xLocDesembExit(nullptr);
        EXPECT_EQ(f.Edt_xLocDesemb->Text(), "CAMPINAS");
        ModalTeste::Clicar(*f.Btn_Ok);
    });
    TACBrNFe componente;
    ASSERT_TRUE(form->NFeInteg_PedidoCarregar(form.get(), componente, form->QryConsulta1, "02", "0200000305", false));
    EXPECT_EQ(cidadesSP, (std::vector<std::string>{"CAMPINAS", "SÃO PAULO"}));
    // One box for two clicks on OK: the first, with empty fields, was refused and the second
    // accepted without a message.
    ASSERT_EQ(gravador.Caixas().size(), 1u);
    EXPECT_EQ(gravador.Caixas()[0].texto, "Falta preencher campos obrigatórios!");
    // Read after the page has closed, so the values typed must still be there for the invoice to
    // pick up.
    const TNFeIntegDeclImportacao di = form->NFeInteg_DeclImportacaoLer();
    EXPECT_TRUE(di.Informar);
    EXPECT_EQ(di.nDI, "2601234567");
    EXPECT_EQ(di.UFDesemb, "SP");
    EXPECT_EQ(di.xLocDesemb, "CAMPINAS");
    EXPECT_EQ(di.cExportador, "EXP-77");
    EXPECT_EQ(di.VlBcII, Currency(1500));
    // The test never typed this date; the page fills in 14.03.2026 itself.
    EXPECT_DOUBLE_EQ(di.dDI, EncodeDate(2026, 3, 14));
    // Another UF clears the city.
    form->Edt_UFDesembEnter(nullptr);
    form->Edt_UFDesemb->ItemIndex(form->Edt_UFDesemb->Items().IndexOf("RJ"));
    form->Edt_UFDesembExit(nullptr);
    // In the VCL -1 means no choice. CAMPINAS lies in SP and may not stay selected under RJ.
    EXPECT_EQ(form->Edt_xLocDesemb->ItemIndex(), -1);
}

// ---------------------------------------------------------------- issuing an order's NF-e

constexpr const char* cSenha = "senha-do-certificado-a1";

// Store 01 with its A1 certificate, the tax authority and an SMTP server on loopback, prints as PDF files of the
// test; the sale 0100000401 of two items to a company of São Paulo with its NOTA01 number reserved.
class EmissaoNFe : public Integracao {
protected:
    // The parts are set up in the order they depend on one another: certificate and services, the
    // host form that takes over the global, mail account and parameters, and last the order. Its
    // two items come to 2 x 10 + 15.5 = 35.50.
    void SetUp() override
    {
        Integracao::SetUp();
        // 90L * 86400 is ninety days in seconds, 7776000. The CNPJ has the same digits as the one
        // set for store 01 below, so signer and issuer match.
        certificado = std::make_unique<CertificadoA1Falso>(Temporaria(), cSenha, "12345678000195", 90L * 86400, true);
        {
            // The certificate is binary and goes in as a parameter, because it could not be
            // written as text in a statement.
            TIBCQuery q(banco);
            q.SQL("update LOJA01 set NFECERT_ARQUIVO = :PFX where CODLOJA = '01'");
            q.ParamByName("PFX").Value(TValor::Binario(certificado->Bytes()));
            q.ExecSQL();
        }
        shell::vLoja01_CNPJ[1] = "12.345.678/0001-95";
        shell::vLojaPar_NFeCert_Senha[1] = cSenha;
        ServicoNFe_Configurar(autoridade, Temporaria() + "/xml");
        host.reset(NovoForm<TFBibliotecaACBrNFe>(nullptr));
        // The earlier host is kept so that TearDown can put it back. That is done before the
        // test's host is destroyed, so the global never points to a freed form.
        hostAntes = FBibliotecaACBrNFe;
        FBibliotecaACBrNFe = host.get();
        impressoes = Temporaria() + "/impressoes";
        // Print jobs now end up as PDF files in this folder. TearDown passes an empty name to end
        // the diversion, which would otherwise reach into later tests.
        QR_ImpressaoDesviar(impressoes);
        // The company's e-mail account on the SMTP server of the test.
        Escrever("insert into CAD_EMAIL (ID, SMTP, PORTA, USUARIO, SENHA, SSL) values (1, '127.0.0.1', " +
                 std::to_string(smtp.Porta()) + ", 'nfe@loja.com.br', 'senha-smtp', 'N')");
        Escrever("insert into PARAM01 (EMPRESA, NFE_EMAIL) values ('LOJA CENTRO', 1)");
        // Must match user and password in the CAD_EMAIL row above; the success test also checks
        // that the mail was sent after a login.
        smtp.Conta("nfe@loja.com.br", "senha-smtp");
        shell::vPastaNFePdf = Temporaria() + "/pdf";
        // Opened after the PARAM01 row is written, so that the data set already holds the mail
        // account when the invoice is issued.
        shell::DMMaster->AbrirCdsParam01();
        Pedido("0100000401", "1", "01", "000001", ", FRETE, DESCONTO, QTPARCELA", ", 0, 0, 0");
        Nota("0100000401", "000401", "55", "5102");
        ItemN("0100000401", "01", "1", 1, "00001", "001", "2", "10", ", CST", ", '0102'");
        ItemN("0100000401", "01", "1", 2, "00002", "001", "1", "15.5", ", CST", ", '0102'");
    }
    void TearDown() override
    {
        QR_ImpressaoDesviar("");
        FBibliotecaACBrNFe = hostAntes;
        host.reset();
        certificado.reset();
        Integracao::TearDown();
    }
    // Issues the fixture's order without an owner form. The argument previa chooses between a
    // preview and a real transmission; the rest is the same for all tests, so they differ in the
    // authority's answers and the settings.
    bool Gerar(bool previa = false)
    {
        return TfrmPedidosDeVenda_NFe_Integracao::NFeInteg_Gerar(nullptr, "01", "0100000401", true, previa, "",
                                                                   true);
    }
    // With the error_code a folder that was never created counts as empty instead of throwing,
    // which the tests that expect no file rely on. The names are sorted because a directory is
    // read in no fixed order.
    std::vector<std::string> Arquivos(const std::string& pasta)
    {
        std::vector<std::string> r;
        std::error_code ec;
        for (const auto& e : std::filesystem::directory_iterator(pasta, ec))
            r.push_back(e.path().filename().string());
        std::sort(r.begin(), r.end());
        return r;
    }

    AutoridadeFiscalFalsa autoridade;
    std::unique_ptr<CertificadoA1Falso> certificado;
    std::unique_ptr<TFBibliotecaACBrNFe> host;
    TFBibliotecaACBrNFe* hostAntes = nullptr;
    std::string impressoes;
    ServidorSmtpFalso smtp;
};

TEST_F(EmissaoNFe, AutorizadaGravadaImpressaEEnviadaPorEmail)
{
    autoridade.ResponderAutorizacao(100);
    ASSERT_TRUE(Gerar());
    EXPECT_EQ(frmPedidosDeVenda_NFe_Integracao, nullptr);
    const std::string chave = host->vChaveNFe;
    // An access key has 44 digits. This stops the test here if there is none, since the file names
    // and rows below are built from it.
    ASSERT_EQ(chave.size(), 44u);
    EXPECT_EQ(Ler("select NUMERO, MODELO, CHAVE, XMLSTATUS from NOTA01 where PEDIDO = '0100000401'"),
              "000401|55|" + chave + "|100 - Autorizado o uso da NF-e");
    // The order records the model 55 and the key, so the invoice can be found from PEDI01 too.
    EXPECT_EQ(Ler("select PEDIDOIMP, NFE_CHAVE from PEDI01 where PEDIDO = '0100000401'"), "55|" + chave);
    // The signed document as sent stands by the layout and its signature verifies.
    const std::string xml = Ler("select XML from NOTA01 where PEDIDO = '0100000401'");
    // An empty result means the schema check found no error; otherwise the text shows up in the
    // failure message.
    EXPECT_EQ(EsquemaNFe_Validar(Temporaria(), "nfe_v4.00.xsd", xml), "");
    std::string motivo;
    EXPECT_TRUE(dfe::Assinatura_Verificar(xml, motivo)) << motivo;
    const std::string dest = Ler("select XMLDEST from NOTA01 where PEDIDO = '0100000401'");
    EXPECT_NE(dest.find("<cStat>100</cStat>"), std::string::npos);
    // Its XML file in the save folder, its DANFE printed once, then the e-mail.
    EXPECT_EQ(Arquivos(Temporaria() + "/xml"),
              (std::vector<std::string>{chave + "-nfe.xml", chave + "-procNFe.xml"}));
    const auto pdfs = Arquivos(impressoes);
    // Must hold before pdfs[0] is used, and also shows that the invoice was printed once, not
    // twice.
    ASSERT_EQ(pdfs.size(), 1u);
    LeitorPdf pdf(impressoes + "/" + pdfs[0]);
    ASSERT_TRUE(pdf.Valido());
    // Number 000401 is printed with nine digits in groups of three, hence 000.000.401.
    EXPECT_NE(pdf.Texto().find("Nº 000.000.401"), std::string::npos) << pdf.Texto();
    // To the customer's address, with the authorised XML and the DANFE's PDF.
    const auto mensagens = smtp.Mensagens();
    ASSERT_EQ(mensagens.size(), 1u);
    EXPECT_EQ(mensagens[0].para, std::vector<std::string>{"compras@mercado.com.br"});
    EXPECT_TRUE(mensagens[0].autenticado);
    EXPECT_NE(mensagens[0].dados.find(chave + "-nfe.xml"), std::string::npos);
    EXPECT_NE(mensagens[0].dados.find(chave + "-nfe.pdf"), std::string::npos);
    EXPECT_EQ(Arquivos(Temporaria() + "/pdf"), std::vector<std::string>{chave + "-nfe.pdf"});
    EXPECT_NE(mensagens[0].dados.find("text/html"), std::string::npos);
    // The whole path from signing to mail ran without a message box, so not even a warning was
    // shown on the way.
    EXPECT_TRUE(gravador.Caixas().empty());
}

// A product named with the code page's dashes, curly quotes and ellipsis: the order's cleaning leaves them, the
// writer folds them, and the document stands by the schema and is authorised.
TEST_F(EmissaoNFe, DescricaoComCaracteresForaDoLeiauteAutorizada)
{
    autoridade.ResponderAutorizacao(100);
    {
        TIBCQuery q(banco);
        q.SQL("update PROD01 set DESCR = :DESCR where CODPROD = '00002'");
        q.ParamByName("DESCR").AsString("CADERNO \u2013 \u201CCAPA DURA\u201D 96 FLS\u2026");
        q.ExecSQL();
    }
    ASSERT_TRUE(Gerar()) << ::testing::PrintToString(gravador.Textos());
    EXPECT_EQ(Ler("select XMLSTATUS from NOTA01 where PEDIDO = '0100000401'"), "100 - Autorizado o uso da NF-e");
    const std::string xml = Ler("select XML from NOTA01 where PEDIDO = '0100000401'");
    EXPECT_EQ(EsquemaNFe_Validar(Temporaria(), "nfe_v4.00.xsd", xml), "");
    // The dash becomes a hyphen, the curly quotes become straight ones and the ellipsis becomes
    // three dots. The text grows from 29 to 31 characters, so a length limit has to be applied
    // after the folding and not before.
    EXPECT_NE(xml.find("<xProd>CADERNO - \"CAPA DURA\" 96 FLS...</xProd>"), std::string::npos) << xml;
}

TEST_F(EmissaoNFe, EnvioPendenteFicaGravadoSemEmail)
{
    // Both services are down, so the document can neither be authorised nor looked up. Gerar still
    // returns true, since a pending document is recorded and not a failure.
    autoridade.Derrubar(AutoridadeFiscalFalsa::cAutorizacao);
    autoridade.Derrubar(AutoridadeFiscalFalsa::cConsulta);
    // The resend takes the document up later: recorded, not authorised, nothing e-mailed.
    EXPECT_TRUE(Gerar());
    // Each column is reduced to 1 for filled and 0 for null: the document sent is kept, while the
    // authority's answer is missing.
    EXPECT_EQ(Ler("select iif(XML is null, 0, 1), iif(XMLDEST is null, 0, 1) from NOTA01 where PEDIDO = "
                  "'0100000401'"),
              "1|0");
    EXPECT_TRUE(smtp.Mensagens().empty());
}

TEST_F(EmissaoNFe, RejeitadaGuardaOStatusEImprimeSemEmail)
{
    // Two different codes are set, so that the stored status shows which one counts: 539 from the
    // authorisation must be kept, not 217 from the consultation.
    autoridade.ResponderAutorizacao(539);
    autoridade.ResponderConsulta(217);
    EXPECT_FALSE(Gerar());
    EXPECT_EQ(Banco_Linhas(mestre->Arquivo(), "select IDSTATUS, NUMERO from NOTA01_STATUS"),
              std::vector<std::string>{"539|000401"});
    EXPECT_TRUE(smtp.Mensagens().empty());
    // The print after the failure refuses a document without authorisation.
    EXPECT_EQ(Arquivos(impressoes), std::vector<std::string>{});
    // The box is searched for among all those recorded, because the rejection may show others and
    // their order does not matter here.
    bool recusada = false;
    for (const auto& c : gravador.Caixas())
        recusada = recusada || c.texto.find("não pode ser impressa!") != std::string::npos;
    EXPECT_TRUE(recusada);
}

TEST_F(EmissaoNFe, PreviaNaoVaiAAutoridadeNemPorEmail)
{
    // The authority would say yes if it were asked. A preview that was sent by mistake would then
    // show up in the request list and in the stored XML.
    autoridade.ResponderAutorizacao(100);
    // The preview is shown, then printed.
    ModalTeste::Escopo modais;
    int previas = 0;
    // The handler answers every preview that opens, so a second one would be counted and not block
    // the test. It prints first and closes last, because Gerar goes on only after the window has
    // closed.
    ModalTeste::RegistrarSempre<TQRStandardPreview>([&](TQRStandardPreview& f) {
        ++previas;
        f.btnImprimir->Click();
        f.btnFechar->Click();
    });
    ASSERT_TRUE(Gerar(true));
    EXPECT_EQ(previas, 1);
    EXPECT_TRUE(autoridade.Pedidos().empty());
    EXPECT_TRUE(smtp.Mensagens().empty());
    EXPECT_EQ(Arquivos(impressoes).size(), 1u);
    // The preview leaves the note without XML, so it cannot be taken for an issued document later.
    EXPECT_EQ(Ler("select iif(XML is null, 0, 1) from NOTA01 where PEDIDO = '0100000401'"), "0");
}

TEST_F(EmissaoNFe, LojaSemNFeNaoCriaNada)
{
    // The switch must be checked before anything else is done: one message, no request to the
    // authority and no file in the XML folder.
    shell::vLojaMod_UtilizarNFe_Acbr = false;
    EXPECT_FALSE(Gerar());
    ASSERT_EQ(gravador.Caixas().size(), 1u);
    EXPECT_EQ(gravador.Caixas()[0].texto, "Essa loja não foi configurada no sistema para emitir NF-e!");
    EXPECT_TRUE(autoridade.Pedidos().empty());
    EXPECT_EQ(Arquivos(Temporaria() + "/xml"), std::vector<std::string>{});
}

} // namespace ufrmPedidosDeVenda_NFe_Integracao_teste
