// PedidoNFeDeTeste.h - the stores, people, products and orders of the tests that build an order's NF-e, shared by
// the tests of the builders and of the integration form.
#pragma once
#include "nfe/uNFeIntegPedido.h"
#include "nfe/ufrmPedidosDeVenda_NFe_Integracao.h"
#include "fakes/EsquemasNFe.h"
#include "plataforma/dfe/Assinatura.h"
#include "plataforma/dfe/NotasDeTeste.h"
#include "plataforma/dfe/Xml.h"
#include "plataforma/vcl/ModalTeste.h"
#include "shell/MestreDeTeste.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDmMasterCadGerais.h"
#include "shell/uEmpresaPerfil.h"
#include "shell/uLojaParametros.h"
#include "shell/uParametros.h"
#include "shell/uPedi01Cpl.h"
#include "cadastros/uDmMasterProd01Qtda01.h"
#include "core/bibliotecaSenha.h"
#include "core/bibliotecaTexto.h"
#include "nfe/uFBibliotecaMovDeOlhoNoImposto.h"
#include "nfe/uMovi01Calc.h"
#include "plataforma/windows/Registro.h"
#include "shell/uDMMaster.h"
#include "shell/uDmPedido.h"
#include <filesystem>
#include <optional>
#include <gtest/gtest.h>
#include <QByteArray>
#include <openssl/sha.h>
#include <pugixml.hpp>

namespace nfe_teste {

using namespace nfe;
// The order data module of a test in place of the program's while it lives (made once the database is there).
class DmPedidoDeTeste {
public:
    // m_antes is declared before m_dm, so it takes the global's old value before NovoForm builds
    // the new module, and the global is switched last.
    DmPedidoDeTeste() : m_antes(shell::DmPedido), m_dm(NovoForm<shell::TDmPedido>(nullptr)) { shell::DmPedido = m_dm.get(); }
    // The body runs before the members are destroyed, so the global points away from m_dm by the
    // time it is freed. Two of these alive at once must end in reverse order of creation, or the
    // older pointer comes back too soon.
    ~DmPedidoDeTeste() { shell::DmPedido = m_antes; }
    // A copy would write its saved pointer back to the global a second time, at a moment that has
    // nothing to do with the first.
    DmPedidoDeTeste(const DmPedidoDeTeste&) = delete;
    DmPedidoDeTeste& operator=(const DmPedidoDeTeste&) = delete;

private:
    shell::TDmPedido* m_antes;
    std::unique_ptr<shell::TDmPedido> m_dm;
};

// 44 digits for a test key.
inline std::string Chave(const std::string& inicio) { return inicio + std::string(44 - inicio.size(), '0'); }

// Both prefixes have 34 digits, so Chave adds ten zeros; the last digit is padding, not a computed
// check digit. A prefix over 44 digits would wrap the unsigned subtraction and make std::string
// throw.
inline const std::string kChaveNFCe = Chave("3526031234567800019565001000000777");
inline const std::string kChaveCompra = Chave("3326023300016700010155001000004321");

// Store 01 in SP, store 02 in Bahia; customers: a company with its IE in SP, a person without IE in SP, an exempt
// person in RJ; a supplier in RJ. The business date is 14.03.2026; orders are of 10.03.2026.
class PedidoNFe : public ComOsMestres {
protected:
    // The stores, places and people go into the suite's model once; each test copies it.
    static void SetUpTestSuite()
    {
        // This static method hides the base's and googletest calls just the fixture's own, so the
        // base has to be called by hand, and first: modelo is used on the next line.
        ComOsMestres::SetUpTestSuite();
        TIBCConnection& c = modelo->Conexao();
        // States come first, then cities that carry a state code, then stores and people that
        // carry both. The values differ in form on purpose of coverage: CNPJs with and without
        // punctuation, an ampersand in a name that XML must escape, a house number inside the
        // street, an e-mail with spaces around it. Tests may lean on these details, so change a
        // row with care.
        for (const char* sql : {
             "insert into CAD_UF values ('35', 'SAO PAULO', 'SP')",
             "insert into CAD_UF values ('33', 'RIO DE JANEIRO', 'RJ')",
             "insert into CAD_UF values ('29', 'BAHIA', 'BA')",
             "insert into CAD_CIDADE values ('3550308', '35', 'SÃO PAULO')",
             "insert into CAD_CIDADE values ('3304557', '33', 'RIO DE JANEIRO')",
             "insert into CAD_CIDADE values ('2927408', '29', 'SALVADOR')",
             "insert into LOJA01 (CODLOJA, RAZAO_SOCIAL, CNPJ, INSCR, IM, UF, COD_UF, COD_CIDA, CIDADE, ENDERECO, "
             "BAIRRO, NUMERO, CEP, TELEFONE, EMAIL) values ('01', 'LOJA CENTRO LTDA', '12.345.678/0001-95', "
             "'111.222.333.444', '998877', 'SP', '35', '3550308', 'SÃO PAULO', 'AV PAULISTA', 'BELA VISTA', "
             "'1000', '01310100', '(11)32323232', 'loja@centro.com.br')",
             "insert into LOJA01 (CODLOJA, RAZAO_SOCIAL, CNPJ, INSCR, UF, COD_UF, COD_CIDA, CIDADE, ENDERECO, "
             "BAIRRO, NUMERO, CEP, TELEFONE) values ('02', 'LOJA SALVADOR LTDA', '11222333000181', '12345678', "
             "'BA', '29', '2927408', 'SALVADOR', 'AV SETE', 'CENTRO', '50', '40020000', '7133334444')",
             "insert into CLIE01 (CODCLIE, NOME, CGC, INSCR, COD_UF, COD_CIDA, ENDE, BAIRRO, CEP, TELE, OBS8VUZEL, "
             "FRETEPORCONTA) values ('000001', 'MERCADO A & B LTDA', '11.444.777/0001-61', '110.042.490.114', "
             "'35', '3550308', 'RUA DAS FLORES-10/2', 'CENTRO', '01001000', '11 33334444', "
             "' compras@mercado.com.br ', '0')",
             "insert into CLIE01 (CODCLIE, NOME, CPF, COD_UF, COD_CIDA, ENDE, BAIRRO, CEP, FRETEPORCONTA) values "
             "('000002', 'JOÃO DA SILVA', '12345678909', '35', '3550308', 'RUA A', 'MOOCA', '03101000', '0')",
             "insert into CLIE01 (CODCLIE, NOME, CPF, INSCR, COD_UF, COD_CIDA, ENDE, BAIRRO, CEP, FRETEPORCONTA) "
             "values ('000003', 'MARIA SOUZA', '98765432100', 'ISENTO', '33', '3304557', 'RUA B', 'LAPA', "
             "'20031000', '0')",
             "insert into CLIE01 (CODCLIE, NOME, CGC, INSCR, COD_UF, COD_CIDA, ENDE, BAIRRO, CEP, FRETEPORCONTA) "
             "values ('000004', 'OBRAS RIO LTDA', '22333444000155', 'ISENTO', '33', '3304557', 'RUA E', 'CENTRO', "
             "'20040000', '0')",
             "insert into FORN01 (CODFORN, NOME, CGC, INSCR, COD_UF, COD_CIDA, ENDE, BAIRRO, CEP, EMAIL) values "
             "('000010', 'DISTRIBUIDORA RIO', '33.000.167/0001-01', '81.281.620', '33', '3304557', 'RUA C', "
             "'SAUDE', '20081000', 'vendas@rio.com.br')",
         })
        {
            TIBCQuery q(c);
            q.SQL(sql);
            q.ExecSQL();
        }
    }

    void SetUp() override
    {
        // The base goes first because mestre, which it provides, names the database file opened on
        // the next line.
        ComOsMestres::SetUp();
        esquema::Banco_Conectar(banco, mestre->Arquivo(), {"SYSDBA", ""});
        cad.reset(NovoForm<shell::TDmMasterCadGerais>(nullptr));
        // The old pointer is kept before it is replaced, and the two table fills come after the
        // swap, so code that reaches the module through the global during them finds this one.
        cadAntes = shell::DmMasterCadGerais;
        shell::DmMasterCadGerais = cad.get();
        cad->PreencheTableCfop();
        cad->PreencheTablePaises();
        // A fixed business date, four days after the orders' date, keeps the results apart from
        // the day the tests run.
        shell::vDataHoje = EncodeDate(2026, 3, 14);
        shell::vCfg_SerieNFe = "001";
        shell::vCfg_NFeGeral_FormaEmis = 0;
        shell::vCfg_NFeWebServ_TpAmb = 1;
        // These arrays are indexed by store number: index 1 is store '01'. The codes must agree
        // with COD_UF in the LOJA01 rows, 35 for store 01 and 29 for store 02.
        shell::vLoja01_COD_UF[1] = "35";
        shell::vLoja01_COD_UF[2] = "29";
        shell::vLojaMod_UtilizarNFe_Acbr = true;
        // The two stores get different regimes, so a test chooses the regime through the loja it
        // passes. These are process-wide values that this TearDown leaves alone; the next SetUp
        // writes them again.
        shell::vLojaPar_RegimeTributario[1] = 1;
        shell::vLojaPar_RegimeTributario[2] = 3;
    }
    void TearDown() override
    {
        // The test's own connection is closed before the base tears down what it set up, the
        // database file among it.
        banco.Disconnect();
        // The global gets its old value before cad is freed, so it does not point at a destroyed
        // module in between.
        shell::DmMasterCadGerais = cadAntes;
        cad.reset();
        ComOsMestres::TearDown();
    }

    // An order of 10.03.2026 with its items' total; columns and values added as written.
    void Pedido(const std::string& pedido, const std::string& tipo, const std::string& loja,
                const std::string& codforn, const std::string& colunas = "", const std::string& valores = "")
    {
        // colunas and valores are pasted in right after BRUTO and 150, so each must begin with a
        // comma and they must pair up: ", A, B" with ", 1, 'x'". Nothing is escaped, so an
        // apostrophe in an argument ends the SQL text early. BRUTO is fixed, so the items should
        // add up to 150.
        Escrever("insert into PEDI01 (PEDIDO, TIPO, DATA, DTA_PROC, LOJA, CODFORN, BRUTO" + colunas +
                         ") values ('" + pedido + "', '" + tipo + "', '2026-03-10', '2026-03-10 08:00:00', '" + loja +
                         "', '" + codforn + "', 150" + valores + ")");
    }
    void Item(const std::string& pedido, const std::string& loja, const std::string& tipo, const std::string& prod,
              const std::string& qtdade, const std::string& preco)
    {
        // qtdade and preco enter unquoted and the database multiplies them: "2" and "75" give a
        // VL_BC of 150, which matches the BRUTO of Pedido. Decimals need a point, since a comma
        // would read as one more value.
        Escrever("insert into MOVI01 (PEDIDO, LOJA, TIPO, CODPROD, NUMERO, QTDADE, PRECO, VL_BC) values ('" +
                         pedido + "', '" + loja + "', '" + tipo + "', '" + prod + "', '001', " + qtdade + ", " +
                         preco + ", " + qtdade + " * " + preco + ")");
    }
    void Nota(const std::string& pedido, const std::string& numero, const std::string& modelo,
              const std::string& cfop, const std::string& chave = "")
    {
        // An empty chave is written as null, not as an empty text, so a note without a key has no
        // value in that column.
        Escrever("insert into NOTA01 (PEDIDO, NUMERO, MODELO, CFOP, CHAVE, DATA, HORA) values ('" + pedido +
                         "', '" + numero + "', '" + modelo + "', '" + cfop + "', " +
                         (chave.empty() ? "null" : "'" + chave + "'") + ", '2026-03-10', '10:00')");
    }

    // The header built into a fresh component; the document when it was filled.
    bool Carregar(const std::string& pedido, bool previa = false, const std::string& loja = "01")
    {
        // The former component is destroyed here, so a reference taken from Nota0() before a
        // second call is no longer valid. estado, by contrast, is the same object across the calls
        // of one test.
        nfe = std::make_unique<TACBrNFe>();
        return estado.NFeInteg_PedidoCarregar(nullptr, *nfe, estado.QryConsulta1, loja, pedido, previa);
    }
    // Needs a Carregar that filled the document: nfe is null before the first call, and index 0 is
    // read without a check.
    dfe::TNFe& Nota0() { return nfe->NotasFiscais[0].NFe; }
    // The document's XML: its header with the items, totals and payment of a test document (another builder's);
    // once signed it must stand by the layout's schema.
    std::string Xml()
    {
        // The schema judges a whole document, and Carregar gives just the header. The base
        // document brings the remaining groups, and the four groups under test replace its own.
        dfe::TNFe n = NotaDeTeste_NFe();
        n.ide = Nota0().ide;
        n.Emit = Nota0().Emit;
        n.dest = Nota0().dest;
        n.autXML = Nota0().autXML;
        const std::string xml = dfe::NFe_GerarXml(n);
        const dfe::TAssinador assinador(CertificadoDeTeste().Bytes(), cSenhaDeTeste);
        // An empty text from the validator means no error, and a failure shows the message. EXPECT
        // is used because ASSERT returns without a value and cannot stand in a function that
        // returns a string. The signed text serves this check alone; the caller gets the unsigned
        // one.
        EXPECT_EQ(EsquemaNFe_Validar(Temporaria(), "nfe_v4.00.xsd", assinador.Assinar(xml)), "");
        return xml;
    }

    // Each statement committed on its own, on a connection of the test.
    void Escrever(const std::string& sql)
    {
        TIBCQuery q(banco);
        q.SQL(sql);
        q.ExecSQL();
    }

    TIBCConnection banco;
    std::unique_ptr<shell::TDmMasterCadGerais> cad;
    // Not owned: the module that the global pointed at before SetUp, handed back in TearDown.
    shell::TDmMasterCadGerais* cadAntes = nullptr;
    // googletest builds a new fixture for each test, so this state starts fresh per test but
    // carries over between calls within one.
    TNFeIntegPedido estado;
    std::unique_ptr<TACBrNFe> nfe;
};

// ---------------------------------------------------------------- items, taxes, totals

// Products of the suite: a pen (box unit, a GTIN), a notebook (a unit of no table, its GTIN in DEVI01 after a
// wrong one), a medicine with an ANVISA code and a 14-digit code, a TV with a reduced base, a part bought abroad.
class ItensNFe : public PedidoNFe {
protected:
    static void SetUpTestSuite()
    {
        // Brings stores 01 and 02, their places and the first people, on which the rows below
        // build; it in turn calls the base that makes modelo.
        PedidoNFe::SetUpTestSuite();
        TIBCConnection& c = modelo->Conexao();
        // The last digit of a GTIN rounds a weighted sum up to a multiple of ten. For
        // 789100000002, weights 1 and 3 in turn give 49, so the digit is 1: the notebook's code in
        // QTDA01 ends in 0 and fails, the one in DEVI01 ends in 1 and holds. The DEVI01 row's
        // CODCLIE '001' equals the NUMERO of the QTDA01 row. Altering one digit of these codes
        // changes which case is tested.
        for (const char* sql : {
             "insert into CAD_UF values ('41', 'PARANA', 'PR')",
             "insert into CAD_CIDADE values ('4106902', '41', 'CURITIBA')",
             "insert into LOJA01 (CODLOJA, RAZAO_SOCIAL, CNPJ, INSCR, UF, COD_UF, COD_CIDA, CIDADE, ENDERECO, "
             "BAIRRO, NUMERO, CEP, TELEFONE) values ('03', 'LOJA CURITIBA LTDA', '11444777000161', '1234567890', "
             "'PR', '41', '4106902', 'CURITIBA', 'RUA XV', 'CENTRO', '10', '80020000', '4133334444')",
             "insert into CLIE01 (CODCLIE, NOME, CGC, INSCR, COD_UF, COD_CIDA, ENDE, BAIRRO, CEP, OBS7VUZEL, "
             "FRETEPORCONTA) values ('000005', 'BAZAR BAIANO ME', '33000167000101', '87654321', '29', '2927408', "
             "'RUA F', 'BARRA', '40140000', '1', '1')",
             "insert into CLIE01 (CODCLIE, NOME, CGC, INSCR, COD_UF, COD_CIDA, ENDE, BAIRRO, CEP, OBS7VUZEL, "
             "FRETEPORCONTA) values ('000006', 'ATACADO BAIANO LTDA', '11222333000181', '11223344', '29', "
             "'2927408', 'RUA G', 'BARRA', '40140000', '3', '1')",
             "insert into CLIE01 (CODCLIE, NOME, CGC, INSCR, COD_UF, COD_CIDA, ENDE, BAIRRO, CEP, FRETEPORCONTA) "
             "values ('000007', 'MERCADO PR LTDA', '12345678000195', '9876543210', '41', '4106902', 'RUA H', "
             "'CENTRO', '80010000', '1')",
             "insert into PROD01 (CODPROD, DESCR, REFE, UN, NCM, PRODICM, ICMI, PROMATAC, PESOLIQ) values "
             "('00001', 'CANETA AZUL', 'CAN-01', '6', '96081000', 18, 12, 0.5, 0.4)",
             "insert into PROD01 (CODPROD, DESCR, UN, NCM, PRODICM, ICMI) values ('00002', 'CADERNO', 'Z', "
             "'48202000', 18, 12)",
             "insert into PROD01 (CODPROD, DESCR, UN, NCM, PRODICM, ICMI, CPRODANVISA) values ('00003', "
             "'DIPIRONA 500MG', '2', '30049099', 18, 12, '1057300')",
             "insert into PROD01 (CODPROD, DESCR, UN, NCM, PRODICM, ICMI, ICM_RECUCAO) values ('00004', 'TV 32', "
             "'2', '85287200', 18, 12, 12)",
             "insert into PROD01 (CODPROD, DESCR, UN, NCM, PRODICM, ICMI, PRODIPI) values ('00005', 'PECA', '2', "
             "'84799090', 18, 12, 10)",
             "insert into QTDA01 (CODPROD, NUMERO, CODBARRA) values ('00001', '001', '7891000000014')",
             "insert into QTDA01 (CODPROD, NUMERO, CODBARRA) values ('00001', '002', '7891000000038')",
             "insert into QTDA01 (CODPROD, NUMERO, CODBARRA) values ('00002', '001', '7891000000020')",
             "insert into DEVI01 (CODPROD, CODCLIE, DEFEITO) values ('00002', '001', '7891000000021')",
             "insert into QTDA01 (CODPROD, NUMERO, CODBARRA) values ('00003', '001', '17891000000042')",
             "insert into QTDA01LOTE (ID, CODPROD, NUMERO, LOJA, NLOTE, DFAB, DVAL) values (7, '00003', '001', "
             "'01', 'L2026A', '2026-01-05', '2027-12-31')",
             "insert into TIPO_DOC (CODIGO, DESCRICAO, BANDEIRA, TP_DOC) values ('01', 'DINHEIRO', '', 1)",
             "insert into TIPO_DOC (CODIGO, DESCRICAO, BANDEIRA, TP_DOC) values ('04', 'CARTAO TEF', '', 4)",
             "insert into TIPO_DOC (CODIGO, DESCRICAO, BANDEIRA, TP_DOC) values ('06', 'DUPLICATA', '', 6)",
         })
        {
            TIBCQuery q(c);
            q.SQL(sql);
            q.ExecSQL();
        }
    }

    void SetUp() override
    {
        PedidoNFe::SetUp();
        // A fatal failure in SetUp keeps googletest from running the test body, so no test goes on
        // without the rates or the payment types.
        ASSERT_TRUE(Movi01Calc_AliquotasCarregar(shell::DMMaster->IBServer));
        ASSERT_TRUE(shell::DMMaster->cdsTipo_DocAbrir());
        prod.reset(NovoForm<cadastros::TDmMasterProd01Qtda01>(nullptr));
        // The same swap as for cad in the base: build, keep the old pointer, then replace it.
        prodAntes = cadastros::DmMasterProd01Qtda01;
        cadastros::DmMasterProd01Qtda01 = prod.get();
        shell::vLoja01_COD_UF[3] = "41";
        shell::vLojaPar_RegimeTributario[3] = 3;
        shell::vCfg_LOJA = "01";
        shell::vLojaPar_FrenteDeCaixa_OperadoraTefCnpj = "04.962.772/0001-65";
        // The text has a decimal comma, unlike the numbers passed into the SQL helpers, which need
        // a point.
        shell::vLojaPar_RegimeTributario1Aliquota = Currency::Ler("2,5");
        shell::vLojaPar_NFeDiferencialDeAliquota = false;
        // Fixed answers stand in for the software house's data, so the generated document does not
        // depend on where the tests run.
        vNFeIntegGanchos.SoftwareHouse_Cnpj = [] { return "07.526.557/0001-00"; };
        vNFeIntegGanchos.SoftwareHouse_RespTecContato = [] { return "SUPORTE"; };
        vNFeIntegGanchos.SoftwareHouse_Email = [] { return "suporte@casa.com.br"; };
        vNFeIntegGanchos.SoftwareHouse_Telefone = [] { return "(11) 4004-0000"; };
    }
    void TearDown() override
    {
        // A default-built struct replaces the whole set, so hooks that a test put in itself are
        // dropped too.
        vNFeIntegGanchos = TNFeIntegGanchos();
        // Undone in reverse of SetUp: the pointer goes back, the module is freed, and the base
        // closes the connection last.
        cadastros::DmMasterProd01Qtda01 = prodAntes;
        prod.reset();
        PedidoNFe::TearDown();
    }

    // A MOVI01 row with its item number; columns and values added as written.
    void ItemN(const std::string& pedido, const std::string& loja, const std::string& tipo, int nro,
               const std::string& prod, const std::string& numero, const std::string& qtdade,
               const std::string& preco, const std::string& colunas = "", const std::string& valores = "")
    {
        // numero chooses the product's variant: '00001' with '002' matches the QTDA01 row whose
        // barcode ends in 038. Unlike Item, this writes no VL_BC; a test that needs it passes it
        // through colunas and valores, each starting with a comma.
        Escrever("insert into MOVI01 (PEDIDO, LOJA, TIPO, NROITEM, CODPROD, NUMERO, QTDADE, PRECO" + colunas +
                 ") values ('" + pedido + "', '" + loja + "', '" + tipo + "', " + std::to_string(nro) + ", '" +
                 prod + "', '" + numero + "', " + qtdade + ", " + preco + valores + ")");
    }

    // The import declaration of the form's page, cleared at Santos on 02.03.2026, with the duty's base.
    void Declaracao(const std::string& nDI, const std::string& exportador, Currency baseII)
    {
        // Writes straight into estado and leaves nfe alone. Both dates fall before the business
        // date of 14.03.2026.
        estado.vDeclImportacao.Informar = true;
        estado.vDeclImportacao.nDI = nDI;
        estado.vDeclImportacao.dDI = EncodeDate(2026, 3, 1);
        estado.vDeclImportacao.dDesemb = EncodeDate(2026, 3, 2);
        estado.vDeclImportacao.xLocDesemb = "SANTOS";
        estado.vDeclImportacao.UFDesemb = "SP";
        estado.vDeclImportacao.cExportador = exportador;
        estado.vDeclImportacao.VlBcII = baseII;
    }

    // Header and items of the order into a fresh component.
    bool Gerar(const std::string& pedido, const std::string& loja = "01", bool previa = false,
               const std::string& extra = "")
    {
        // Returns to suppliers ask whether the exit date goes in.
        if (Ler("select TIPO from PEDI01 where PEDIDO = '" + pedido + "'") == "6")
            gravador.Responder(core::tmbSim);
        // A refused header ends the work here, so no items are generated onto a document that was
        // not filled.
        if (!Carregar(pedido, previa, loja))
            return false;
        // The person type, CFOP, notes and gross value are taken from estado after Carregar has
        // worked on that same object, which is why the header has to come first.
        return estado.NFeInteg_ItensGerar(nullptr, *nfe, estado.vPessoaJuridica, pedido, loja, estado.vCFOP,
                                          estado.vPedidoOBS, estado.c_bruto, previa, extra);
    }
    // The document signed, valid by the layout's schema and with a signature that verifies; its XML.
    std::string Assinado()
    {
        // Must be set before NFe_GerarXml reads the document; a later change would not reach the
        // XML.
        Nota0().FusoHorario = "-03:00";
        const std::string xml = dfe::NFe_GerarXml(Nota0());
        const dfe::TAssinador assinador(CertificadoDeTeste().Bytes(), cSenhaDeTeste);
        const std::string assinado = assinador.Assinar(xml);
        // Unlike Xml(), this validates the order's own document, with no group borrowed from the
        // test note.
        EXPECT_EQ(EsquemaNFe_Validar(Temporaria(), "nfe_v4.00.xsd", assinado), "");
        std::string motivo;
        // motivo receives the reason and is printed if the signature does not verify.
        EXPECT_TRUE(dfe::Assinatura_Verificar(assinado, motivo)) << motivo;
        // X() reads from doc, so it has to be called after this method and sees the document of
        // the latest call. The unsigned text is what gets loaded.
        doc.reset();
        EXPECT_TRUE(doc.load_string(xml.c_str()));
        EXPECT_TRUE(PagamentosFecham(Nota0()));
        return xml;
    }
    // A field's text by a path under infNFe ("det[2]/prod/vOutro": the second det).
    std::string X(const std::string& caminho)
    {
        // With nothing loaded the children are null nodes, which pugixml lets one query without
        // harm, so the result is the "<sem ...>" text.
        pugi::xml_node n = doc.child("NFe").child("infNFe");
        size_t i = 0;
        while (n && i < caminho.size()) {
            const size_t f = caminho.find('/', i);
            // For "det[2]/prod/vOutro" the first slash is at 6, so the part is "det[2]" and i
            // becomes 7; then "prod" and i becomes 12; the last part has no slash and runs to the
            // end.
            std::string parte = caminho.substr(i, f == std::string::npos ? std::string::npos : f - i);
            int ordem = 1;
            if (const size_t a = parte.find('['); a != std::string::npos) {
                // stoi stops at the bracket, so "2]" gives 2. Positions count from 1, and a part
                // without a bracket keeps 1, the first element of that name.
                ordem = std::stoi(parte.substr(a + 1));
                parte = parte.substr(0, a);
            }
            pugi::xml_node c;
            // Walks the siblings of the same name and counts ordem down: for det[2] it drops to 1
            // at the first and to 0 at the second, which is taken. With too few siblings, or an
            // index of 0, c stays null and the outer loop ends.
            for (pugi::xml_node k = n.child(parte.c_str()); k; k = k.next_sibling(parte.c_str()))
                if (--ordem == 0) {
                    c = k;
                    break;
                }
            n = c;
            i = f == std::string::npos ? caminho.size() : f + 1;
        }
        // A missing element gives "<sem path>" while one that is there but empty gives an empty
        // text, so a test can tell the two apart.
        return n ? n.text().get() : "<sem " + caminho + ">";
    }
    // Reads through mestre, while Escrever writes through banco, so what a test wrote has to be
    // committed to be seen here.
    std::string Ler(const std::string& sql) { return mestre->Ler(sql); }

    std::unique_ptr<cadastros::TDmMasterProd01Qtda01> prod;
    // Not owned: the earlier value of the global, put back in TearDown.
    cadastros::TDmMasterProd01Qtda01* prodAntes = nullptr;
    pugi::xml_document doc;
};

} // namespace nfe_teste
