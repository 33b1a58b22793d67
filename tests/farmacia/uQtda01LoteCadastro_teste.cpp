#include "apoio/GravadorMensagens.h"
#include "farmacia/uQtda01LoteCadastro.h"
#include "shell/MestreDeTeste.h"
#include "shell/uDMMaster.h"
#include <gtest/gtest.h>

namespace {

using namespace farmacia;

// The demo database: product 00014 controls lots. Each case registers lot L9 of store 01 and gives it a stock of 10
// through a transfer in, so the counts below start from a stock that no count line made.
class CadastroDeLotes : public ComOsMestres {
protected:
    static void SetUpTestSuite() { modelo = BancoDeTeste::NovoComDemo(); }

    void SetUp() override
    {
        ComOsMestres::SetUp();
        sessao.CodUsr = 7;
        sessao.DataHoje = EncodeDate(2026, 3, 14);
    }

    TIBCConnection& Banco() { return shell::DMMaster->IBServer; }

    bool Gravar(TQtda01LoteCadastro& l)
    {
        return Qtda01Lote_CadastroGravar(Banco(), "00014", "001", {}, {}, l, sessao);
    }

    TQtda01LoteCadastro LoteComDez()
    {
        TQtda01LoteCadastro l{"01", "", "L9", EncodeDate(2026, 1, 5), EncodeDate(2028, 1, 5)};
        EXPECT_TRUE(Gravar(l));
        mestre->Escrever("insert into MOVI01 (PEDIDO, TIPO, LOJA, NROITEM, CODPROD, NUMERO, QTDADE, IDLOTE) "
                         "values ('0100950', '4', '01', 1, '00014', '001', 10, " + l.IdLote + ")");
        l.ComEstoque = true;
        l.EstoqueOld = 10;
        return l;
    }

    std::string Linhas(const std::string& idLote)
    {
        return mestre->Ler("select count(*) from MOVI01 where TIPO = '@' and IDLOTE = " + idLote);
    }

    TQtda01LoteSessao sessao;
};

TEST_F(CadastroDeLotes, NovoLoteTomaOIdDoGeradorComDatasEUsuario)
{
    TQtda01LoteCadastro l{"01", "0", "L'1' OR ''='", EncodeDate(2026, 1, 5), EncodeDate(2028, 1, 5)};
    ASSERT_TRUE(Gravar(l));
    ASSERT_FALSE(l.IdLote.empty());
    EXPECT_EQ(mestre->Ler("select NLOTE, DFAB, DVAL, COD_USR, LOJA from QTDA01LOTE where ID = " + l.IdLote),
              "L'1' OR ''='|05/01/2026|05/01/2028|7|01");
    // Found again by store and number, in no other store.
    TQtda01LoteEscolhido achado;
    ASSERT_TRUE(Qtda01Lote_LoteLocalizar(Banco(), "00014", "001", "01", l.nLote, achado));
    EXPECT_EQ(achado.IdLote, l.IdLote);
    EXPECT_FALSE(Qtda01Lote_LoteLocalizar(Banco(), "00014", "001", "02", l.nLote, achado));
    // No stock shown: no count document.
    EXPECT_EQ(mestre->Ler("select count(*) from PEDI01 where TIPO = 'A'"), "0");
}

TEST_F(CadastroDeLotes, EstoqueCorrigidoDuasVezesNoDiaDeixaUmaLinhaDoDocumentoDoDia)
{
    TQtda01LoteCadastro l = LoteComDez();
    l.Estoque = 7;
    ASSERT_TRUE(Gravar(l));
    EXPECT_EQ(mestre->Ler("select m.QTDADE, m.QTDADESOL, m.CUSTO, m.LOJA, m.DTA_PED, m.CODUSR_UPDATE, p.DATA, p.OBS, "
                          "p.OPERADOR from MOVI01 m join PEDI01 p on p.PEDIDO = m.PEDIDO and p.TIPO = 'A' "
                          "where m.TIPO = '@' and m.IDLOTE = " + l.IdLote),
              "-3|7|10|01|14/03/2026|7|14/03/2026|Alimentado pelo Cad. Produtos|7");
    EXPECT_EQ(mestre->Ler("select ESTOQUE from QTDA01LOTE where ID = " + l.IdLote), "7");

    l.EstoqueOld = 7;
    l.Estoque = 12;
    ASSERT_TRUE(Gravar(l));
    EXPECT_EQ(Linhas(l.IdLote), "1");
    EXPECT_EQ(mestre->Ler("select QTDADE, QTDADESOL, CUSTO from MOVI01 where TIPO = '@' and IDLOTE = " + l.IdLote),
              "2|12|10");
    EXPECT_EQ(mestre->Ler("select ESTOQUE from QTDA01LOTE where ID = " + l.IdLote), "12");
    EXPECT_EQ(mestre->Ler("select count(*) from PEDI01 where TIPO = 'A'"), "1");

    // Another day: a document of its own.
    sessao.DataHoje = EncodeDate(2026, 3, 15);
    l.EstoqueOld = 12;
    l.Estoque = 11;
    ASSERT_TRUE(Gravar(l));
    EXPECT_EQ(mestre->Ler("select count(*) from PEDI01 where TIPO = 'A'"), "2");
    EXPECT_EQ(mestre->Ler("select ESTOQUE from QTDA01LOTE where ID = " + l.IdLote), "11");
}

TEST_F(CadastroDeLotes, DocumentoCriadoPorOutraEstacaoNoMeioDaGravacaoRecebeALinha)
{
    TQtda01LoteCadastro l = LoteComDez();
    l.Estoque = 8;
    int vezes = 0;
    sessao.AntesDeCriarDocumento = [&] {
        if (vezes++ == 0)
            mestre->Escrever("insert into PEDI01 (PEDIDO, TIPO, LOJA, DATA) values ('0100999', 'A', '01', "
                             "'2026-03-14')");
    };
    ASSERT_TRUE(Gravar(l));
    EXPECT_TRUE(gravador.Caixas().empty());
    EXPECT_EQ(mestre->Ler("select count(*) from PEDI01 where TIPO = 'A'"), "1");
    EXPECT_EQ(mestre->Ler("select PEDIDO, QTDADE from MOVI01 where TIPO = '@' and IDLOTE = " + l.IdLote), "0100999|-2");
    EXPECT_EQ(mestre->Ler("select ESTOQUE from QTDA01LOTE where ID = " + l.IdLote), "8");
    // The key holds for count documents only.
    mestre->Escrever("insert into PEDI01 (PEDIDO, TIPO, LOJA, DATA) values ('0100998', '1', '01', '2026-03-14')");
    mestre->Escrever("insert into PEDI01 (PEDIDO, TIPO, LOJA, DATA) values ('0100997', '1', '01', '2026-03-14')");
    mestre->Escrever("insert into PEDI01 (PEDIDO, TIPO, LOJA, DATA) values ('0100996', 'A', '02', '2026-03-14')");
    EXPECT_THROW(mestre->Escrever("insert into PEDI01 (PEDIDO, TIPO, LOJA, DATA) values ('0100995', 'A', '01', "
                                  "'2026-03-14')"),
                 std::exception);
}

TEST_F(CadastroDeLotes, GravacaoRecusadaNaLinhaDesfazLoteDocumentoEProduto)
{
    TQtda01LoteCadastro l = LoteComDez();
    mestre->EscreverEsquema("create trigger MOVI01_TESTE_RECUSA for MOVI01 active before insert position 0 as "
                            "begin if (new.TIPO = '@') then exception EXC_VALORINVALIDO; end");
    const TQtda01LoteFarmacia novos{"7891", "5000000000055"};
    l.nLote = "L9B";
    l.Estoque = 4;
    const TQtda01LoteCadastro antes = l;
    EXPECT_FALSE(Qtda01Lote_CadastroGravar(Banco(), "00014", "001", novos, {}, l, sessao));
    EXPECT_FALSE(gravador.Caixas().empty());
    EXPECT_FALSE(Application->Terminated());
    EXPECT_EQ(l.nLote, antes.nLote);
    EXPECT_EQ(mestre->Ler("select NLOTE, ESTOQUE from QTDA01LOTE where ID = " + l.IdLote), "L9|10");
    EXPECT_EQ(mestre->Ler("select count(*) from PEDI01 where TIPO = 'A'"), "0");
    EXPECT_EQ(mestre->Ler("select REGISTROMS from PROD01 where CODPROD = '00014'"), "1000000000011");
    EXPECT_EQ(mestre->Ler("select count(*) from AD_GERAL_TEXTO where NOME_TABELA = 'PROD01'"), "0");
}

} // namespace
