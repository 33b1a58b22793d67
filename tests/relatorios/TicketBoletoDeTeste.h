// TicketBoletoDeTeste.h - the rows of the average ticket and the missing boleto check, over the reports' base.
//
// Average ticket, March 2026: T1 (store 01, seller 0001) paid half cash, half POS card; T2 (store 01, seller
// 0002) three POS card installments; T3 (store 02, seller 0001) cash; a pre-sale with a cash installment and a
// sale in April that the defaults leave out.
//
// Boletos of store 01 (sales and returns of March 2026 and before):
//   0001: its last day before March (27/02) used 118 and 120 and "12-3" (an older day used 130); March: 000000121,
//         122 and 125, and "12 3"; store 02's 123 and a quote's 124 count for nothing: 123 and 124 missing.
//   0002: nothing before March; March: 200 and 203: 201 and 202 missing.
//   0003: 50 before March, nothing in it: no line.
//   0005: 299 before March; March: 300 and 321: the twenty numbers 301 to 320 missing.
#pragma once
#include "relatorios/RelatoriosDeTeste.h"
#include "shell/uDMMaster.h"
#include <string>

class ComTicketBoleto : public ComRelatorios {
protected:
    void SetUp() override
    {
        ComRelatorios::SetUp();
        Escrever({
            "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, VENDEDOR, BRUTO) values ('T1', '1', '10.03.2026', '01', '0001', 100)",
            "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, VENDEDOR, BRUTO) values ('T2', '1', '11.03.2026', '01', '0002', 90)",
            "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, VENDEDOR, BRUTO) values ('T3', '1', '12.03.2026', '02', '0001', 40)",
            "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, VENDEDOR, BRUTO) values ('TB', 'B', '13.03.2026', '01', '0001', 25)",
            "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, VENDEDOR, BRUTO) values ('TX', '1', '02.04.2026', '01', '0001', 99)",
            "insert into RECE01 (PEDIDO, PARCELA, LOJA, TIPODOC, DATA, VL_DEVI) values ('T1', '001', '01', '01', '10.03.2026', 50)",
            "insert into RECE01 (PEDIDO, PARCELA, LOJA, TIPODOC, DATA, VL_DEVI) values ('T1', '002', '01', '03', '10.03.2026', 50)",
            "insert into RECE01 (PEDIDO, PARCELA, LOJA, TIPODOC, DATA, VL_DEVI) values ('T2', '001', '01', '03', '11.03.2026', 30)",
            "insert into RECE01 (PEDIDO, PARCELA, LOJA, TIPODOC, DATA, VL_DEVI) values ('T2', '002', '01', '03', '11.04.2026', 30)",
            "insert into RECE01 (PEDIDO, PARCELA, LOJA, TIPODOC, DATA, VL_DEVI) values ('T2', '003', '01', '03', '11.05.2026', 30)",
            "insert into RECE01 (PEDIDO, PARCELA, LOJA, TIPODOC, DATA, VL_DEVI) values ('T3', '001', '02', '01', '12.03.2026', 40)",
            "insert into RECE01 (PEDIDO, PARCELA, LOJA, TIPODOC, DATA, VL_DEVI) values ('TB', '001', '01', '01', '13.03.2026', 25)",
            "insert into RECE01 (PEDIDO, PARCELA, LOJA, TIPODOC, DATA, VL_DEVI) values ('TX', '001', '01', '01', '02.04.2026', 99)",
        });
    }

    TIBCConnection& Conexao() { return shell::DMMaster->IBServer; }

    // The boleto numbers: (order, kind, day, store, seller, number).
    void Boletos()
    {
        const struct {
            const char *pedido, *tipo, *data, *loja, *vendedor, *numero;
        } linhas[] = {
            {"B01", "1", "25.02.2026", "01", "0001", "130"},
            {"B02", "1", "27.02.2026", "01", "0001", "118"},
            {"B03", "5", "27.02.2026", "01", "0001", "120"},
            {"B04", "1", "27.02.2026", "01", "0001", "12-3"},
            {"B05", "1", "02.03.2026", "01", "0001", "000000121"},
            {"B06", "1", "03.03.2026", "01", "0001", "122"},
            {"B07", "5", "20.03.2026", "01", "0001", "125"},
            {"B08", "1", "21.03.2026", "01", "0001", "12 3"},
            {"B09", "1", "10.03.2026", "02", "0001", "123"},
            {"B10", "7", "10.03.2026", "01", "0001", "124"},
            {"B11", "1", "05.03.2026", "01", "0002", "200"},
            {"B12", "1", "06.03.2026", "01", "0002", "203"},
            {"B13", "1", "15.02.2026", "01", "0003", "50"},
            {"B14", "1", "28.02.2026", "01", "0005", "299"},
            {"B15", "1", "01.03.2026", "01", "0005", "300"},
            {"B16", "1", "31.03.2026", "01", "0005", "321"},
            {"B17", "1", "15.03.2026", "01", "0006", "abc"},
        };
        for (const auto& l : linhas)
            mestre->Escrever(std::string("insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, VENDEDOR, NUMNOTA, BRUTO) values ('") +
                             l.pedido + "', '" + l.tipo + "', '" + l.data + "', '" + l.loja + "', '" + l.vendedor +
                             "', '" + l.numero + "', 10)");
    }
};
