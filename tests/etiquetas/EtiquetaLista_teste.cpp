#include "etiquetas/EtiquetaLista.h"
#include "plataforma/vcl/ModalTeste.h"
#include "shell/MestreDeTeste.h"
#include "shell/uDMMaster.h"
#include <gtest/gtest.h>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace etiquetas;
using Linhas = std::vector<std::string>;

TEST(EtiquetaLista, PrecosEPromocao)
{
    const TDateTime hoje = EncodeDate(2026, 3, 14);
    const struct {
        const char* caso;
        int promocao;
        TDateTime ini, fim;
        bool vigor;
        int precoPromocao;
        const char* rotulo;
    } casos[] = {
        {"in force", 8, EncodeDate(2026, 3, 1), EncodeDate(2026, 3, 14), true, 8, "Promoção de:\n\r01/03/26 a 14/03/26"},
        {"no start: in force, price kept", 8, 0, EncodeDate(2026, 3, 31), true, 10, ""},
        {"not started", 8, EncodeDate(2026, 3, 15), EncodeDate(2026, 3, 31), false, 10, ""},
        {"ended", 8, EncodeDate(2026, 3, 1), EncodeDate(2026, 3, 13), false, 10, ""},
        {"no end", 8, EncodeDate(2026, 3, 1), 0, false, 10, ""},
        {"no price", 0, EncodeDate(2026, 3, 1), EncodeDate(2026, 3, 31), false, 10, ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        TEtiquetaProduto p;
        p.Venda = Currency(10);
        p.Promocao = Currency(c.promocao);
        p.IniProm = c.ini;
        p.FimProm = c.fim;
        const TEtiquetaPrecos r = EtiquetaProduto_Precos(p, hoje + 0.5);
        EXPECT_EQ(r.PromocaoEmVigor, c.vigor);
        EXPECT_EQ(r.Promocao, Currency(c.precoPromocao));
        EXPECT_EQ(r.RotuloPromocao, c.rotulo);
        EXPECT_EQ(r.Atacado, Currency(10)) << "no average price: the sale price";
    }
    TEtiquetaProduto p;
    p.Venda = Currency(10);
    p.MdMedio = Currency(7);
    EXPECT_EQ(EtiquetaProduto_Precos(p, hoje).Atacado, Currency(7));
}

TEST(EtiquetaLista, MesmaGradeSomaNaMesmaLinha)
{
    TVirtualTable lista;
    EtiquetaLista_CriarCampos(lista);
    TEtiquetaLinhaProduto l;
    l.Produto.Codigo = "00012";
    l.Produto.Numero = "002";
    l.CodBarra = "7891234567895";
    l.Preco = Currency(10);
    EtiquetaProduto_Adicionar(lista, l, 3);
    l.Preco = Currency(99);
    l.CodBarra = "";
    EtiquetaProduto_Adicionar(lista, l, 2);
    EtiquetaProduto_Adicionar(lista, l, -6);
    l.Produto.Numero = "001";
    EtiquetaProduto_Adicionar(lista, l, 1);
    ASSERT_EQ(lista.RecordCount(), 2);
    lista.First();
    EXPECT_EQ(lista.FieldByName("lkCodigo").AsString(), "00012002");
    EXPECT_EQ(lista.FieldByName("QUANT").AsInteger(), -1) << "a negative quantity lowers the row";
    EXPECT_EQ(lista.FieldByName("PRECO").AsCurrency(), Currency(10)) << "the first row's price stays";
    EXPECT_EQ(lista.FieldByName("CODBARRA").AsString(), "7891234567895");
    EXPECT_EQ(lista.FieldByName("NumeroNome").AsString(), "002");
}

// A list long enough for its lookup to be an index, the rows added out of order: every add finds the row of its
// code and grade (or a customer's row, whose grade was never filled), and the rows keep the order they came in.
TEST(EtiquetaLista, ListaLongaSomaNaLinhaCertaEMantemAOrdem)
{
    TVirtualTable lista;
    EtiquetaLista_CriarCampos(lista);
    TEtiquetaLinhaProduto l;
    const auto adicionar = [&](int codigo, const char* numero, int quant) {
        char c[8];
        std::snprintf(c, sizeof c, "%05d", codigo);
        l.Produto.Codigo = c;
        l.Produto.Numero = numero;
        EtiquetaProduto_Adicionar(lista, l, quant);
    };
    for (int i = 1; i <= 40; ++i)
        adicionar(i, "001", 1);
    lista.Append();  // a customer's row: no grade
    lista.FieldByName("CODIGO").AsString("123.456.789-09");
    lista.FieldByName("QUANT").AsInteger(1);
    lista.Post();
    adicionar(7, "", 1);  // a product without grade
    for (int i = 40; i >= 1; --i)
        adicionar(i, i % 2 ? "001" : "002", i % 5 == 0 ? -1 : 2);

    const struct {
        const char* codigo;
        const char* numero;
        int soma;
        bool existe;
    } casos[] = {
        {"123.456.789-09", "", 3, true}, {"00007", "", 3, true}, {"00041", "001", 0, false},
        {"00007", "002", 0, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.codigo) + "/" + c.numero);
        ASSERT_EQ(EtiquetaLista_Somar(lista, c.codigo, c.numero, 2), c.existe);
        if (c.existe) {
            EXPECT_EQ(lista.FieldByName("CODIGO").AsString(), c.codigo);
            EXPECT_EQ(lista.FieldByName("QUANT").AsInteger(), c.soma);
        }
    }
    // 40 grades 001, the customer, the grade-less product, then the 20 grades 002 in the order first added.
    ASSERT_EQ(lista.RecordCount(), 40 + 2 + 20);
    std::vector<std::string> chaves;
    std::map<std::string, int> quant;
    for (lista.First(); !lista.Eof(); lista.Next()) {
        chaves.push_back(lista.FieldByName("lkCodigo").AsString());
        quant[chaves.back()] = lista.FieldByName("QUANT").AsInteger();
    }
    EXPECT_EQ(chaves[0], "00001001");
    EXPECT_EQ(chaves[39], "00040001");
    EXPECT_EQ(chaves[40], "123.456.789-09");
    EXPECT_EQ(chaves[41], "00007");
    EXPECT_EQ(chaves[42], "00040002");
    EXPECT_EQ(chaves[61], "00002002");
    EXPECT_EQ(std::set<std::string>(chaves.begin(), chaves.end()).size(), chaves.size()) << "each row once";
    EXPECT_EQ(quant["00039001"], 3);
    EXPECT_EQ(quant["00035001"], 0) << "a negative quantity lowers the row";
    EXPECT_EQ(quant["00040002"], -1);
    EXPECT_EQ(quant["00038002"], 2);
}

class EtiquetaListaBanco : public ComOsMestres {
protected:
    void SetUp() override
    {
        ComOsMestres::SetUp();
        for (const char* sql : {
                 "insert into FORN01 (CODFORN, NOME) values ('000001', 'FORNECEDOR Ç')",
                 "insert into GRUP01 (GRUPO, TITULO) values ('010', 'CAMISAS')",
                 "insert into PROD01_COR (COD_COR, NOME_COR) values (3, 'AZUL')",
                 "insert into PROD01 (CODPROD, DESCR, REFE, VENDA, CREDITO, MDMEDIO, CODFORN, GRUPO, COD_COR, EMBAL) "
                 "values ('00012', 'CAMISA POLO', 'R-1', 10, 12.5, 0, '000001', '010', 3, '30X20')",
                 "insert into PROD01 (CODPROD, DESCR, VENDA, CODFORN, GRUPO) values ('00013', 'SEM GRADE', 5, "
                 "'000001', '010')",
                 "insert into QTDA01 (CODPROD, NUMERO, CODBARRA) values ('00012', '001', '')",
                 "insert into QTDA01 (CODPROD, NUMERO, CODBARRA) values ('00012', '002', '7891234567895')",
                 "insert into QTDA01 (CODPROD, NUMERO) values ('00013', '001')",
                 "insert into DEVI01 (CODPROD, CODCLIE, DEFEITO) values ('00012', '001', 'EXTRA00001')",
                 "insert into PROD01_TABPRECO (ID, NOME, ATIVO) values (2, 'ATACADO', 'A')",
                 "insert into PROD01_TABPRECO (ID, NOME, ATIVO) values (1, 'VAREJO', 'A')",
                 "insert into PROD01_TABPRECO (ID, NOME, ATIVO) values (3, 'VELHA', 'I')",
                 "insert into PROD01_TABPRECOITEM (IDTAB, CODPROD, PRECO, ATIVO) values (2, '00012', 9.9, 'A')",
                 "insert into PROD01_TABPRECOITEM (IDTAB, CODPROD, PRECO, ATIVO) values (1, '00012', 12.5, 'A')",
                 "insert into PROD01_TABPRECOITEM (IDTAB, CODPROD, PRECO, ATIVO) values (3, '00012', 1, 'A')",
             })
            mestre->Escrever(sql);
    }
    TIBCConnection& banco() { return shell::DMMaster->IBServer; }
    ModalTeste::Escopo escopo;
};

TEST_F(EtiquetaListaBanco, ProdutoPorCodigoGradeOuBarra)
{
    const struct { const char* texto; Linhas grades; bool porBarra; } casos[] = {
        {"12", {"001", "002"}, false},
        {"00012002", {"002"}, false},
        {"12   2", {"002"}, false},
        {"CODIGO-DE-BARRA-LONGO-DEMAIS-PARA-A-COLUNA-1234567890", {}, false},
        {"7891234567895", {"002"}, true},
        {"EXTRA00001", {"001"}, true},
        {"00012009", {}, false},
        {"O'X; drop table PROD01", {}, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        std::vector<TEtiquetaProduto> linhas;
        bool porBarra = true;
        ASSERT_TRUE(EtiquetaProduto_Localizar(banco(), c.texto, linhas, porBarra));
        Linhas grades;
        for (const auto& l : linhas)
            grades.push_back(l.Numero);
        EXPECT_EQ(grades, c.grades);
        EXPECT_EQ(porBarra, c.porBarra);
    }
    EXPECT_TRUE(gravador.Caixas().empty());

    std::vector<TEtiquetaProduto> linhas;
    bool porBarra = false;
    ASSERT_TRUE(EtiquetaProduto_Localizar(banco(), "00012001", linhas, porBarra));
    ASSERT_EQ(linhas.size(), 1u);
    const TEtiquetaProduto& p = linhas[0];
    EXPECT_EQ(p.Descricao, "CAMISA POLO" + std::string(69, ' '));
    EXPECT_EQ(p.Venda, Currency::DeDouble(12.5)) << "the credit price when set";
    EXPECT_EQ(p.Fornecedor, "FORNECEDOR Ç");
    EXPECT_EQ(p.GrupoTitulo, "CAMISAS");
    EXPECT_EQ(p.Cor, "AZUL");
    EXPECT_EQ(p.Embal, "30X20");
    EXPECT_EQ(p.TabList, "01/VAREJO/12.5000;02/ATACADO/9.9000") << "active tables only, by table";

    EXPECT_EQ(EtiquetaProduto_CodigosDeBarra(banco(), "00012", "001"), (Linhas{"EXTRA00001"}));
    EXPECT_EQ(EtiquetaProduto_CodigosDeBarra(banco(), "00012", "002"), (Linhas{"7891234567895"}));
}

TEST_F(EtiquetaListaBanco, ItensDosDocumentos)
{
    for (const char* sql : {
             "insert into PEDI01 (PEDIDO, TIPO) values ('0000050', '2')",
             "insert into PEDI01 (PEDIDO, TIPO) values ('0000051', '9')",
             "insert into PEDI01 (PEDIDO, TIPO) values ('0000052', '3')",
             "insert into MOVI01 (PEDIDO, LOJA, TIPO, NROITEM, CODPROD, NUMERO, QTDADE) values ('0000050', '01', '2', "
             "1, '00012', '002', 4)",
             "insert into MOVI01 (PEDIDO, LOJA, TIPO, NROITEM, CODPROD, NUMERO, QTDADE) values ('0000050', '01', '2', "
             "2, '00012', '001', 1.5)",
             "insert into MOVI01 (PEDIDO, LOJA, TIPO, NROITEM, CODPROD, NUMERO, QTDADE, QTDADESOL) values "
             "('0000051', '01', '9', 1, '00013', '001', 0, 6)",
         })
        mestre->Escrever(sql);
    std::string msg;
    auto itens = EtiquetaDocumento_Itens(banco(), TEtiquetaDocumento::Compra, "0000050", msg);
    EXPECT_EQ(msg, "");
    ASSERT_EQ(itens.size(), 2u);
    EXPECT_EQ(itens[0].CodProd + itens[0].Numero + "x" + itens[0].Quant, "00012002x4");
    EXPECT_EQ(itens[1].Quant, "1,5") << "decimals reach the quantity edit, which refuses them";

    itens = EtiquetaDocumento_Itens(banco(), TEtiquetaDocumento::PedidoDeCompra, "0000051", msg);
    ASSERT_EQ(itens.size(), 1u);
    EXPECT_EQ(itens[0].Quant, "6") << "the requested quantity";

    const struct { TEtiquetaDocumento doc; const char* numero; const char* msg; } erros[] = {
        {TEtiquetaDocumento::Compra, " ", "Não foi selecionada nenhuma compra!"},
        {TEtiquetaDocumento::Compra, "0000051", "Não foi encontrado uma compra com esse numero!"},
        {TEtiquetaDocumento::DevFabrica, "' or ''='", "Não foi encontrado uma \"Devolução para fábrica\" com esse numero!"},
        {TEtiquetaDocumento::Transferencia, "0000052", "Não foi encontrado itens para essa \"Transferência\" com esse numero!"},
    };
    for (const auto& e : erros) {
        SCOPED_TRACE(e.numero);
        EXPECT_TRUE(EtiquetaDocumento_Itens(banco(), e.doc, e.numero, msg).empty());
        EXPECT_EQ(msg, e.msg);
    }
}

TEST_F(EtiquetaListaBanco, EntradaDaGrade)
{
    mestre->Escrever("insert into MOVI01 (PEDIDO, LOJA, TIPO, NROITEM, CODPROD, NUMERO, QTDADE, QTDADESOL) values "
                     "('0000060', '01', 'A', 1, '00012', '001', 0, 0)");
    EXPECT_FALSE(EtiquetaProduto_TemEntrada(banco(), "00012", "001")) << "a request with nothing asked";
    mestre->Escrever("insert into MOVI01 (PEDIDO, LOJA, TIPO, NROITEM, CODPROD, NUMERO, QTDADE) values "
                     "('0000061', '01', '5', 1, '00012', '001', 1)");
    EXPECT_TRUE(EtiquetaProduto_TemEntrada(banco(), "00012", "001"));
    EXPECT_FALSE(EtiquetaProduto_TemEntrada(banco(), "00012", "002"));
}

} // namespace
