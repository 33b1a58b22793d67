/*
 * Checks the approximate-tax text printed for an order, and the rate table it is worked out from,
 * against a seeded test database. Rates go from PROD01_NCMTAXA, or from a monthly cache file, into
 * CdsNcmTributos; item prices are summed in CdsTributos by order, CST and NCM, and the text is
 * built from those sums. Tests that add items by hand call OlhoImposto_Iniciar first, while the
 * PedidoTexto and PedidosTexto calls fill CdsTributos themselves. The fixture fixes the date
 * before it creates the form, and the last test swaps global pointers that it must put back.
 */
#include "nfe/uFBibliotecaMovDeOlhoNoImposto.h"
#include "core/biblioteca.h"
#include "plataforma/windows/Pastas.h"
#include "shell/MestreDeTeste.h"
#include "shell/uSessao.h"
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

using namespace nfe;
namespace fs = std::filesystem;

namespace {

// Reads an amount from text with a decimal comma, so C("0,5") is half a unit and expected values
// do not pass through binary floating point.
Currency C(const char* t) { return Currency::Ler(t); }

// Rates of GO for 22021000 (13.45 federal, 18 state, a source longer than 15 characters), 30049099 (imported
// federal only) and 96032100 (no tax); products 00001 and 00002 of 22021000, 00003 of 84713012 (no rate),
// 00004 of 30049099. Orders: 0100001 two items of 00001 and one of 00002 (sale items "1") and a returned item
// "5"; 0100002 with the product without rate; 0100003 of kind "B"; 0100004 "B" of origin T5.
class OlhoNoImposto : public ComOsMestres {
protected:
    // Seeds modelo once for the suite, after the base class has prepared it. The figures are tied
    // to the tests: four rate rows are the count CacheDoMesNaPastaOffline expects, and the GO and
    // SP rows of 22021000 differ so that a lookup ignoring the UF would show up in the text.
    static void SetUpTestSuite()
    {
        ComOsMestres::SetUpTestSuite();
        // Adjacent literals join into one statement and the comma ends it, so a comma left out
        // would merge two inserts into one string.
        for (const char* sql : {
                 "insert into PROD01_NCMTAXA (NCM, UF, NACIONALFEDERAL, IMPORTADOSFEDERAL, ESTADUAL, MUNICIPAL, "
                 "FONTE, CHAVE) values ('22021000', 'GO', 13.45, 20.1, 18, 0, 'IBPT', 'A1B2C3')",
                 "insert into PROD01_NCMTAXA (NCM, UF, NACIONALFEDERAL, IMPORTADOSFEDERAL, ESTADUAL, MUNICIPAL, "
                 "FONTE, CHAVE) values ('30049099', 'GO', 0, 12.5, 0, 0, 'IBPT/empresometro', 'D4E5')",
                 "insert into PROD01_NCMTAXA (NCM, UF, NACIONALFEDERAL, IMPORTADOSFEDERAL, ESTADUAL, MUNICIPAL, "
                 "FONTE, CHAVE) values ('96032100', 'GO', 0, 0, 0, 5, 'IBPT', 'F6')",
                 "insert into PROD01_NCMTAXA (NCM, UF, NACIONALFEDERAL, IMPORTADOSFEDERAL, ESTADUAL, MUNICIPAL, "
                 "FONTE, CHAVE) values ('22021000', 'SP', 10, 10, 12, 0, 'IBPT', 'SP1')",
                 "insert into PROD01 (CODPROD, DESCR, NCM) values ('00001', 'REFRIGERANTE', '22021000')",
                 "insert into PROD01 (CODPROD, DESCR, NCM) values ('00002', 'AGUA TONICA', '22021000')",
                 "insert into PROD01 (CODPROD, DESCR, NCM) values ('00003', 'NOTEBOOK', '84713012')",
                 "insert into PROD01 (CODPROD, DESCR, NCM) values ('00004', 'REMEDIO', '30049099')",
                 "insert into PROD01 (CODPROD, DESCR, NCM) values ('00005', 'ESCOVA', '96032100')",
                 "insert into MOVI01 (PEDIDO, LOJA, TIPO, CODPROD, NUMERO, CST, QTDADE, PRECO) "
                 "values ('0100001', '01', '1', '00001', '001', '060', 2, 25)",
                 "insert into MOVI01 (PEDIDO, LOJA, TIPO, CODPROD, NUMERO, CST, QTDADE, PRECO) "
                 "values ('0100001', '01', '1', '00002', '001', '060', 1, 50)",
                 "insert into MOVI01 (PEDIDO, LOJA, TIPO, CODPROD, NUMERO, CST, QTDADE, PRECO) "
                 "values ('0100001', '01', '5', '00001', '001', '060', 1, 1000)",
                 "insert into MOVI01 (PEDIDO, LOJA, TIPO, CODPROD, NUMERO, CST, QTDADE, PRECO) "
                 "values ('0100002', '01', '1', '00001', '001', '060', 1, 100)",
                 "insert into MOVI01 (PEDIDO, LOJA, TIPO, CODPROD, NUMERO, CST, QTDADE, PRECO) "
                 "values ('0100002', '01', '1', '00003', '001', '000', 1, 100)",
                 "insert into MOVI01 (PEDIDO, LOJA, TIPO, CODPROD, NUMERO, CST, QTDADE, PRECO, PEDIDOORIGEM) "
                 "values ('0100003', '01', 'B', '00001', '001', '060', 1, 100, '0099999')",
                 "insert into MOVI01 (PEDIDO, LOJA, TIPO, CODPROD, NUMERO, CST, QTDADE, PRECO, PEDIDOORIGEM) "
                 "values ('0100004', '01', 'B', '00001', '001', '060', 1, 100, 'T5')",
             })
            modelo->Conexao().ExecSQL(sql);
    }
    // The date is pinned after the base set-up so that the cache path falls in 2026-03 whatever
    // the machine's clock says.
    void SetUp() override
    {
        ComOsMestres::SetUp();
        shell::vDataHoje = EncodeDate(2026, 3, 14);
        host.reset(NovoForm<TFBibliotecaMovDeOlhoNoImposto>(nullptr));
    }
    // Undoes SetUp in reverse: the form is destroyed while what the base class set up is still
    // there.
    void TearDown() override
    {
        host.reset();
        ComOsMestres::TearDown();
    }
    // Asks the form each time instead of keeping the path, because the path follows vDataHoje at
    // the moment of the call.
    std::string Cache() { return host->OlhoImposto_ArquivoCache(); }

    // Owned by the fixture. A test simulates a fresh start by resetting it to a new form; the new
    // form is built before the old one is deleted, so both exist for a moment.
    std::unique_ptr<TFBibliotecaMovDeOlhoNoImposto> host;
};

} // namespace

TEST_F(OlhoNoImposto, MesmoCstENcmNumaLinhaEOTextoComFederalNacionalEEstadual)
{
    ASSERT_TRUE(host->OlhoImposto_Iniciar());
    EXPECT_TRUE(host->OlhoImposto_ItemAcumular("0100001", "060", "22021000", C("100")));
    // Same order, CST and NCM as the call before, so the price is added to that row: 100 + 100 =
    // 200.
    EXPECT_TRUE(host->OlhoImposto_ItemAcumular("0100001", "060", "22021000", C("100")));
    EXPECT_TRUE(host->OlhoImposto_ItemAcumular("0100001", "000", "22021000", C("0,5")));
    // This NCM has no rate for GO, yet the text of 0100001 below still succeeds, since rows of
    // another order do not count against it.
    EXPECT_TRUE(host->OlhoImposto_ItemAcumular("0100009", "060", "84713012", C("100")));  // another order
    EXPECT_EQ(host->CdsTributos.RecordCount(), 3);
    ASSERT_TRUE(host->CdsTributos.Locate("Pedido;Cst;Ncm", {TValor("0100001"), TValor("060"), TValor("22021000")}));
    EXPECT_EQ(host->CdsTributos.FieldByName("PrecoTotal").AsCurrency(), C("200"));

    std::string texto;
    ASSERT_TRUE(host->OlhoImposto_Texto("0100001", "GO", true, texto));
    // 26.90 + 0.0672 shown as 26.97; 36 + 0.09.
    EXPECT_EQ(texto, "Trib aprox: R$ 26,97 Federal e R$ 36,09 Estadual\r\nFonte: IBPT            A1B2C3");
    // The third argument chooses the separator before "Fonte": true gives a line break, false a
    // space. The UF is accepted in lower case.
    ASSERT_TRUE(host->OlhoImposto_Texto("0100001", "go", false, texto));
    EXPECT_EQ(texto, "Trib aprox: R$ 26,97 Federal e R$ 36,09 Estadual Fonte: IBPT            A1B2C3");
    // Same accumulated rows, other rates: 10% of 200 and of 0.5 give 20 + 0.05, and 12% gives 24 +
    // 0.06.
    ASSERT_TRUE(host->OlhoImposto_Texto("0100001", "SP", false, texto));  // the rates of the UF given
    EXPECT_EQ(texto, "Trib aprox: R$ 20,05 Federal e R$ 24,06 Estadual Fonte: IBPT            SP1");

    // Each item's amounts keep four decimals.
    ASSERT_TRUE(host->OlhoImposto_ItemCalcular("GO", "060", "22021000", C("0,5")));
    EXPECT_EQ(host->vVlNacionalFederal, C("0,0672"));  // 0.06725, to even
    EXPECT_EQ(host->vVlImportadosFederal, C("0,1005"));
    EXPECT_EQ(host->vVlEstadual, C("0,09"));
    // The source is kept here as stored; the padding to 15 characters appears in the text alone.
    EXPECT_EQ(host->vFonte, "IBPT");
    EXPECT_EQ(host->vChave, "A1B2C3");
}

TEST_F(OlhoNoImposto, ItemSemAliquotaOuSemTributoDeixaOTextoVazio)
{
    ASSERT_TRUE(host->OlhoImposto_Iniciar());
    host->OlhoImposto_ItemAcumular("A", "060", "22021000", C("100"));
    host->OlhoImposto_ItemAcumular("A", "000", "84713012", C("100"));  // no rate for GO
    // A non-empty start value proves that a failed call clears the text instead of leaving the old
    // one.
    std::string texto = "antes";
    // One item without a rate suppresses the whole text, although the other item alone would give
    // 13,45 and 18,00.
    EXPECT_FALSE(host->OlhoImposto_Texto("A", "GO", true, texto));
    EXPECT_EQ(texto, "");
    EXPECT_FALSE(host->OlhoImposto_ItemCalcular("GO", "000", "84713012", C("100")));
    EXPECT_EQ(host->vVlNacionalFederal, Currency());
    EXPECT_EQ(host->vVlEstadual, Currency());

    host->OlhoImposto_ItemAcumular("B", "060", "96032100", C("100"));  // municipal only: no text
    EXPECT_FALSE(host->OlhoImposto_Texto("B", "GO", true, texto));
    EXPECT_EQ(texto, "");
    // An order with no accumulated rows gives no text either.
    EXPECT_FALSE(host->OlhoImposto_Texto("NENHUM", "GO", true, texto));

    // Imported federal alone shows a text whose federal figure is the national one; a long source is not cut.
    host->OlhoImposto_ItemAcumular("C", "060", "30049099", C("100"));
    // The 12.5% imported rate makes the tax non-zero, which is enough for a text, but that amount
    // is not printed. The source has 17 characters, so one space follows it and no padding.
    ASSERT_TRUE(host->OlhoImposto_Texto("C", "GO", false, texto));
    EXPECT_EQ(texto, "Trib aprox: R$ 0,00 Federal e R$ 0,00 Estadual Fonte: IBPT/empresometro D4E5");

    EXPECT_TRUE(host->OlhoImposto_Iniciar());  // a new calculation starts empty
    EXPECT_TRUE(host->CdsTributos.IsEmpty());
}

TEST_F(OlhoNoImposto, ItensDeUmPedidoEDeVariosPedidos)
{
    std::string texto;
    // 0100001: 2 x 25 + 1 x 50 of the sale items; the returned item stays out.
    ASSERT_TRUE(host->OlhoImposto_PedidoTexto("0100001", "GO", true, texto));
    // Had the returned item of 1000 been counted, the base would be 1100 and the federal figure
    // 147,95.
    EXPECT_EQ(texto, "Trib aprox: R$ 13,45 Federal e R$ 18,00 Estadual\r\nFonte: IBPT            A1B2C3");
    // Both products share CST 060 and NCM 22021000, so their items fall into one row.
    EXPECT_EQ(host->CdsTributos.RecordCount(), 1);

    EXPECT_FALSE(host->OlhoImposto_PedidoTexto("0100002", "GO", true, texto));  // an item without rate
    EXPECT_EQ(texto, "");
    EXPECT_FALSE(host->OlhoImposto_PedidoTexto("0100003", "GO", true, texto));  // kind "B" is not read here
    EXPECT_FALSE(host->OlhoImposto_PedidoTexto("1' or '1'=", "GO", true, texto));  // a value, never SQL
    EXPECT_EQ(texto, "");
    EXPECT_TRUE(gravador.Caixas().empty());

    // Several orders: sale items and "B" items not of origin T5, under one name.
    TVirtualTable pedidos;
    pedidos.CriarComCampos({TFieldDef{"Pedido", ftString, 10}});
    for (const char* p : {"0100001", "0100003", "0100004"}) {
        pedidos.Append();
        pedidos.FieldByName("Pedido").AsString(p);
        pedidos.Post();
    }
    // Leaves the cursor on the second row, neither first nor last, so that a scan which failed to
    // restore it would be noticed.
    pedidos.First();
    pedidos.Next();
    ASSERT_TRUE(host->OlhoImposto_PedidosTexto(pedidos, "GO", false, texto));
    // 100 + 100 = 200: 26.90 and 36.00.
    EXPECT_EQ(texto, "Trib aprox: R$ 26,90 Federal e R$ 36,00 Estadual Fonte: IBPT            A1B2C3");
    EXPECT_EQ(pedidos.FieldByName("Pedido").AsString(), "0100003");  // the caller's row stays
    ASSERT_EQ(host->CdsTributos.RecordCount(), 1);
    // Rows from the earlier calls are gone, and the sum is kept under a fixed name instead of any
    // of the order numbers.
    EXPECT_EQ(host->CdsTributos.FieldByName("Pedido").AsString(), "TEMP");

    // With no orders listed there is nothing to sum, so the call fails and clears the text.
    pedidos.EmptyDataSet();
    EXPECT_FALSE(host->OlhoImposto_PedidosTexto(pedidos, "GO", false, texto));
    EXPECT_EQ(texto, "");
}

TEST_F(OlhoNoImposto, CacheDoMesNaPastaOffline)
{
    const std::string arquivo = Cache();
    EXPECT_NE(arquivo.find("2026-03"), std::string::npos);
    EXPECT_EQ(fs::path(arquivo).filename(), "VrtProd01NcmTaxa.Off");
    EXPECT_FALSE(fs::exists(arquivo));

    // No file for the month: read from the database and written.
    ASSERT_TRUE(host->OlhoImposto_NcmTaxaCarregar());
    EXPECT_EQ(host->CdsNcmTributos.RecordCount(), 4);
    ASSERT_TRUE(fs::exists(arquivo));

    // Within the month another station's start reads the file, not the database.
    mestre->Escrever("update PROD01_NCMTAXA set ESTADUAL = 1 where UF = 'GO'");
    mestre->Escrever("insert into PROD01_NCMTAXA (NCM, UF, NACIONALFEDERAL, ESTADUAL, FONTE, CHAVE) "
                     "values ('84713012', 'GO', 15, 12, 'IBPT', 'X')");
    host.reset(NovoForm<TFBibliotecaMovDeOlhoNoImposto>(nullptr));
    ASSERT_TRUE(host->OlhoImposto_NcmTaxaCarregar());
    EXPECT_EQ(host->CdsNcmTributos.RecordCount(), 4);
    ASSERT_TRUE(host->OlhoImposto_NcmLocalizar("GO", "060", "22021000"));
    EXPECT_EQ(host->vEstadual, C("18"));
    EXPECT_EQ(host->vNacionalFederal, C("13,45"));
    EXPECT_EQ(host->vImportadosFederal, C("20,1"));
    EXPECT_EQ(host->vFonte, "IBPT");
    EXPECT_EQ(host->vChave, "A1B2C3");
    // This rate was inserted after the file was written, so the lookup misses it while the file is
    // in use.
    EXPECT_FALSE(host->OlhoImposto_NcmLocalizar("GO", "000", "84713012"));

    // A damaged file is read again from the database and written anew.
    std::ofstream(arquivo, std::ios::binary | std::ios::trunc) << "lixo";
    host.reset(NovoForm<TFBibliotecaMovDeOlhoNoImposto>(nullptr));
    ASSERT_TRUE(host->OlhoImposto_NcmTaxaCarregar());
    // The four seeded rows plus the one inserted above.
    EXPECT_EQ(host->CdsNcmTributos.RecordCount(), 5);
    ASSERT_TRUE(host->OlhoImposto_NcmLocalizar("GO", "060", "22021000"));
    EXPECT_EQ(host->vEstadual, C("1"));

    // A new month starts without a file.
    shell::vDataHoje = EncodeDate(2026, 4, 1);
    const std::string abril = Cache();
    EXPECT_NE(abril, arquivo);
    EXPECT_FALSE(fs::exists(abril));
    host.reset(NovoForm<TFBibliotecaMovDeOlhoNoImposto>(nullptr));
    ASSERT_TRUE(host->OlhoImposto_NcmTaxaCarregar());
    EXPECT_TRUE(fs::exists(abril));
}

TEST_F(OlhoNoImposto, SemTabelaNoBancoNadaECarregadoNemGravado)
{
    mestre->Escrever("delete from PROD01_NCMTAXA");
    EXPECT_TRUE(host->OlhoImposto_NcmTaxaCarregar());  // the read went well, with no rows
    EXPECT_TRUE(host->CdsNcmTributos.IsEmpty());
    // An empty result is not cached, so no file is left that would hide rates added later in the
    // month.
    EXPECT_FALSE(fs::exists(Cache()));
    // A successful load is not enough to start a calculation: with no rates, OlhoImposto_Iniciar
    // refuses.
    EXPECT_FALSE(host->OlhoImposto_Iniciar());
    std::string texto;
    EXPECT_FALSE(host->OlhoImposto_PedidoTexto("0100001", "GO", true, texto));
    EXPECT_EQ(texto, "");

    // Without a main connection the load fails quietly.
    core::Db_ConexaoPrincipal = nullptr;
    EXPECT_FALSE(host->OlhoImposto_NcmTaxaCarregar());
    EXPECT_TRUE(gravador.Caixas().empty());

    // The start-up step loads the resident host, and does nothing without one.
    TFBibliotecaMovDeOlhoNoImposto* antes = FBibliotecaMovDeOlhoNoImposto;
    FBibliotecaMovDeOlhoNoImposto = nullptr;
    EXPECT_FALSE(nfe::OlhoImposto_NcmTaxaCarregar());
    mestre->Escrever("insert into PROD01_NCMTAXA (NCM, UF, NACIONALFEDERAL, ESTADUAL, FONTE, CHAVE) "
                     "values ('84713012', 'GO', 15, 12, 'IBPT', 'X')");
    // Puts a connection source back before the load through the resident form, which needs one.
    core::Db_ConexaoPrincipal = [] { return &shell::DMMaster->IBServer; };
    FBibliotecaMovDeOlhoNoImposto = host.get();
    EXPECT_TRUE(nfe::OlhoImposto_NcmTaxaCarregar());
    EXPECT_EQ(host->CdsNcmTributos.RecordCount(), 1);
    // The form belongs to the fixture and dies in TearDown, so the global must not keep pointing
    // to it.
    FBibliotecaMovDeOlhoNoImposto = antes;

    // The first host is the calculation the document roads reach, until it is released.
    TOlhoNoImposto* calculo = vOlhoNoImposto;
    // Cleared so that the next form created finds the place free and takes it.
    vOlhoNoImposto = nullptr;
    std::unique_ptr<TFBibliotecaMovDeOlhoNoImposto> primeiro(NovoForm<TFBibliotecaMovDeOlhoNoImposto>(nullptr));
    std::unique_ptr<TFBibliotecaMovDeOlhoNoImposto> segundo(NovoForm<TFBibliotecaMovDeOlhoNoImposto>(nullptr));
    // The cast gives both sides the same base pointer type; the base part of an object may lie at
    // another address than the form itself.
    EXPECT_EQ(vOlhoNoImposto, static_cast<TOlhoNoImposto*>(primeiro.get()));
    // Releasing a form that does not hold the place leaves the pointer alone; releasing the
    // holder, below, sets it to null.
    segundo.reset();
    EXPECT_EQ(vOlhoNoImposto, static_cast<TOlhoNoImposto*>(primeiro.get()));
    primeiro.reset();
    EXPECT_EQ(vOlhoNoImposto, nullptr);
    vOlhoNoImposto = calculo;
}
