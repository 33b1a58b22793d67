// LocacoesDeTeste.h - rentals of store 01 around the business date for the tests of the rental screen.
#pragma once
#include "encomendas/uVendasGeralLocacao.h"
#include "plataforma/vcl/ModalTeste.h"
#include "shell/MestreDeTeste.h"
#include "shell/uDMMaster.h"
#include "shell/uSessao.h"
#include <algorithm>
#include <string>
#include <vector>

namespace encomendas {

// Rentals of store 01 around the business date 14.03.2026: reservations due today, tomorrow and one on a table
// tab; handed-over rentals whose event ended yesterday, ends next week or was already returned; and a plain
// order. Chairs and a tablecloth, with barcodes of their own and of the related-barcode table.
class Locacoes : public ComOsMestres {
protected:
    // GoogleTest calls this once for the whole class, so the tests share the rows it inserts. The
    // static method hides the base's one of the same name, which therefore has to be called by
    // hand, and first, because the inserts below go through modelo.
    static void SetUpTestSuite()
    {
        ComOsMestres::SetUpTestSuite();
        // Builds one order header. The extra text goes into the statement unquoted and fills the
        // last two columns, NUMNOTA and DTA_FATU, so it must be two SQL values with quotes of
        // their own, such as "'M12', null". The money columns are the same for every order: BRUTO
        // 130 agrees with the items of 0100000101 (10 x 10 + 1 x 30) but not with those of
        // 0100000102 (2 x 10).
        const auto pedido = [](const char* numero, const char* tipo, const char* aces, const char* ini,
                               const char* fim, const char* extra) {
            return std::string("insert into PEDI01 (PEDIDO, TIPO, CODACES, DATA, DTA_PROC, DTA_PRODUCAO, LOJA, "
                               "CODFORN, VENDEDOR, CONDICAO, BRUTO, DESCONTO, ENTR_KM, ENTR_TAXA_ENTREGA, "
                               "ENTR_ENDERECO, ENTR_CONTATO, ENTR_FONE, OBSP1, NUMNOTA, DTA_FATU) values ('") +
                   numero + "', '" + tipo + "', '" + aces + "', '2026-03-01', '" + ini + "', '" + fim +
                   "', '01', '000077', '001', '02', 130, 10, 5, 20, 'SALAO AZUL', 'MARCOS', '11999998888', "
                   "'FESTA', " + extra + ")";
        };
        // Builds one item line. Quantity, prices and origem are inserted as they come, so origem
        // is either null or a quoted text like 'T5'.
        const auto item = [](const char* numero, const char* tipo, const char* prod, const char* qt,
                             const char* preco, const char* bruto, const char* origem) {
            return std::string("insert into MOVI01 (PEDIDO, TIPO, LOJA, CODPROD, NUMERO, DTA_PED, QTDADE, PRECO, "
                               "PRECO_BRUTO, PCUSTO, PEDIDOORIGEM, AMBIENTE) values ('") +
                   numero + "', '" + tipo + "', '01', '" + prod + "', '001', '2026-03-01', " + qt + ", " + preco +
                   ", " + bruto + ", 1, " + origem + ", 'SALAO')";
        };
        // Clients and products come before the orders, and the orders before their items, so a row
        // refers to ones already inserted. In order 0100000201 the tablecloth stands on two lines,
        // 4 of type 1 and 1 of type 5, so a line's type can differ from the type of its header.
        const std::vector<std::string> sqls = {
            "update or insert into VEND01 (VENDEDOR, NOMEVEND) values ('001', 'CARLA') matching (VENDEDOR)",
            "insert into CLIE01 (CODCLIE, NOME, FRETEPORCONTA) values ('000077', 'JOANA PRADO', '0')",
            "insert into PROD01 (CODPROD, DESCR, VENDA) values ('00010', 'TOALHA DE MESA', 9)",
            "insert into PROD01 (CODPROD, DESCR, VENDA) values ('00011', 'CADEIRA', 4)",
            "insert into QTDA01 (CODPROD, NUMERO, CODBARRA) values ('00011', '001', '7890000000111')",
            "insert into QTDA01 (CODPROD, NUMERO, CODBARRA) values ('00010', '001', '000123')",
            "insert into DEVI01 (CODPROD, CODCLIE, DEFEITO) values ('00010', '001', '7890000000999')",
            pedido("0100000101", "B", "L", "2026-03-14", "2026-03-15", "null, null"),
            pedido("0100000102", "B", "L", "2026-03-15", "2026-03-16", "null, null"),
            pedido("0100000103", "B", "L", "2026-03-10", "2026-03-11", "'M12', null"),
            pedido("0100000201", "1", "L", "2026-03-11", "2026-03-13", "null, null"),
            pedido("0100000202", "1", "L", "2026-03-11", "2026-03-20", "null, null"),
            pedido("0100000203", "1", "L", "2026-03-01", "2026-03-02", "null, '2026-03-03'"),
            pedido("0100000301", "B", "A", "2026-03-01", "2026-03-01", "null, null"),
            item("0100000101", "B", "00011", "10", "3", "10", "null"),
            item("0100000101", "B", "00010", "1", "5", "30", "'T5'"),
            item("0100000102", "B", "00011", "2", "3", "10", "null"),
            item("0100000201", "1", "00011", "10", "3", "10", "null"),
            item("0100000201", "1", "00010", "4", "5", "30", "null"),
            item("0100000201", "5", "00010", "1", "5", "30", "'T5'"),
        };
        for (const std::string& sql : sqls)
            modelo->Conexao().ExecSQL(sql);
    }
    void SetUp() override
    {
        ComOsMestres::SetUp();
        // Pins today to the date the rows were built around, whatever the clock says. It follows
        // the base SetUp so that a date set there cannot win.
        shell::vDataHoje = EncodeDate(2026, 3, 14);
        VendasGeral_CdsPedi01AbertoCriar(pedidos);
        VendasGeral_CdsMovi01Criar(movi);
    }

    // Runs the screen's own query into pedidos and returns the order numbers. They are sorted
    // here, so a test can compare the set of orders but not the order in which the query gives
    // them. Afterwards pedidos stands at its end, and a test that reads a row has to position it
    // again.
    std::vector<std::string> Listar(const char* tipo, const char* filtro)
    {
        // EXPECT rather than ASSERT, which cannot be used in a function that returns a value;
        // after a failed load the rest still runs.
        EXPECT_TRUE(
            VendasGeral_PedidosCarregar(shell::DMMaster->Consulta, tipo, filtro, shell::vDataHoje, pedidos));
        std::vector<std::string> r;
        for (pedidos.First(); !pedidos.Eof(); pedidos.Next())
            r.push_back(pedidos.FieldByName("Pedido").AsString());
        std::sort(r.begin(), r.end());
        return r;
    }
    // Packs an order into one text: type, OBSP2 and its items as product plus type. 0100000201
    // starts out as "1||000101,000105,000111". The sorted subquery gives list() its order. For an
    // order without items, such as 0100000103, list() is null and makes the whole text null.
    std::string Estado(const char* pedido)
    {
        return mestre->Ler(std::string("select p.tipo || '|' || coalesce(p.obsp2, '') || '|' || (select list(m.codprod "
                                       "|| m.tipo, ',') from (select * from movi01 order by codprod, tipo) m where "
                                       "m.pedido = p.pedido) from pedi01 p where p.pedido = '") +
                           pedido + "'");
    }

    // GoogleTest builds a new fixture object for each test, so both tables are created anew in
    // SetUp and carry nothing over.
    TVirtualTable pedidos, movi;
    ModalTeste::Escopo modal;
};

} // namespace encomendas
