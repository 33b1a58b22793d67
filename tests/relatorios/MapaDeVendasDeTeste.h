// MapaDeVendasDeTeste.h - February 2026 (the month before the working date) for the sales maps: four sellers (CARLA
// inactive), sales with items of both types, discounts in cents, a gift item, a return, a pre-sale, an order
// without installments, one with a document-"9" installment and one outside the month.
#pragma once
#include "relatorios/RelatoriosDeTeste.h"

class ComMapaDeVendas : public ComRelatorios {
protected:
    void SetUp() override
    {
        ComRelatorios::SetUp();
        Escrever({
            "insert into VEND01 (VENDEDOR, NOMEVEND, SITUACAO, TIPOVEND, LOJAVEND, COMISSAOVE) values ('0001', 'ANA VENDAS', 'A', '1', '01', 5)",
            "insert into VEND01 (VENDEDOR, NOMEVEND, SITUACAO, TIPOVEND, LOJAVEND, COMISSAOVE) values ('0002', 'BRUNO', 'A', '1', '02', 3)",
            "insert into VEND01 (VENDEDOR, NOMEVEND, SITUACAO, TIPOVEND, LOJAVEND, COMISSAOVE) values ('0003', 'CARLA', 'I', '1', '01', 2)",
            "insert into VEND01 (VENDEDOR, NOMEVEND, SITUACAO, TIPOVEND, LOJAVEND, COMISSAOVE) values ('0004', 'DIANA', 'A', '1', '01', 4)",
            // P1: two pieces for 100.00 at 10 % and a returned item of 20.00 at 10 %.
            "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, VENDEDOR, BRUTO, DESCONTO, VCOMISSAO) values ('P1', '1', '10.02.2026', '01', '0001', 120, 0, 10)",
            "insert into MOVI01 (PEDIDO, LOJA, TIPO, NROITEM, CODPROD, NUMERO, QTDADE, PRECO, IPI) values ('P1', '01', '1', 1, '00001', '001', 2, 50, 10)",
            "insert into MOVI01 (PEDIDO, LOJA, TIPO, NROITEM, CODPROD, NUMERO, QTDADE, PRECO, IPI) values ('P1', '01', '5', 2, '00002', '001', 1, 20, 10)",
            "insert into RECE01 (PEDIDO, PARCELA, LOJA, TIPODOC, DATA, VL_DEVI) values ('P1', '001', '01', '01', '10.02.2026', 60)",
            "insert into RECE01 (PEDIDO, PARCELA, LOJA, TIPODOC, DATA, VL_DEVI) values ('P1', '002', '01', '01', '10.02.2026', 40)",
            // P2: a return of BRUNO, with one piece of type "1" at no commission.
            "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, VENDEDOR, BRUTO, DESCONTO, VCOMISSAO) values ('P2', '5', '12.02.2026', '02', '0002', 30, 0, 3)",
            "insert into MOVI01 (PEDIDO, LOJA, TIPO, NROITEM, CODPROD, NUMERO, QTDADE, PRECO, IPI) values ('P2', '02', '5', 1, '00001', '001', 1, 30, 10)",
            "insert into MOVI01 (PEDIDO, LOJA, TIPO, NROITEM, CODPROD, NUMERO, QTDADE, PRECO, IPI) values ('P2', '02', '1', 2, '00003', '001', 1, 10, 0)",
            "insert into RECE01 (PEDIDO, PARCELA, LOJA, TIPODOC, DATA, VL_DEVI) values ('P2', '001', '02', '01', '12.02.2026', 30)",
            // P3: 10.00 of discount over 300.00 (shares of 3.33 and 6.67), a gift, an installment of document "9".
            "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, VENDEDOR, BRUTO, DESCONTO, VCOMISSAO) values ('P3', '1', '15.02.2026', '01', '0001', 300, 10, 9)",
            "insert into MOVI01 (PEDIDO, LOJA, TIPO, NROITEM, CODPROD, NUMERO, QTDADE, PRECO, IPI) values ('P3', '01', '1', 1, '00001', '001', 1, 100, 10)",
            "insert into MOVI01 (PEDIDO, LOJA, TIPO, NROITEM, CODPROD, NUMERO, QTDADE, PRECO, IPI) values ('P3', '01', '1', 2, '00002', '001', 1, 200, 5)",
            "insert into MOVI01 (PEDIDO, LOJA, TIPO, NROITEM, CODPROD, NUMERO, QTDADE, PRECO, IPI, AMBIENTE) values ('P3', '01', '1', 3, '00004', '001', 1, 0, 0, 'BRINDE')",
            "insert into RECE01 (PEDIDO, PARCELA, LOJA, TIPODOC, DATA, VL_DEVI) values ('P3', '001', '01', '01', '15.02.2026', 290)",
            "insert into RECE01 (PEDIDO, PARCELA, LOJA, TIPODOC, DATA, VL_DEVI) values ('P3', '002', '01', '9', '15.02.2026', 50)",
            // P4: a pre-sale, in no map.
            "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, VENDEDOR, BRUTO) values ('P4', 'B', '10.02.2026', '01', '0001', 70)",
            "insert into RECE01 (PEDIDO, PARCELA, LOJA, TIPODOC, DATA, VL_DEVI) values ('P4', '001', '01', '01', '10.02.2026', 70)",
            // P5: the inactive seller's sale.
            "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, VENDEDOR, BRUTO, DESCONTO, VCOMISSAO) values ('P5', '1', '20.02.2026', '01', '0003', 50, 0, 5)",
            "insert into MOVI01 (PEDIDO, LOJA, TIPO, NROITEM, CODPROD, NUMERO, QTDADE, PRECO, IPI) values ('P5', '01', '1', 1, '00001', '001', 1, 50, 10)",
            "insert into RECE01 (PEDIDO, PARCELA, LOJA, TIPODOC, DATA, VL_DEVI) values ('P5', '001', '01', '01', '20.02.2026', 50)",
            // P6: a sale without installments.
            "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, VENDEDOR, BRUTO) values ('P6', '1', '21.02.2026', '02', '0002', 20)",
            "insert into MOVI01 (PEDIDO, LOJA, TIPO, NROITEM, CODPROD, NUMERO, QTDADE, PRECO, IPI) values ('P6', '02', '1', 1, '00001', '001', 2, 10, 10)",
            // P8, P9: DIANA sells 1000.00 with 50.00 of commission and takes back 200.00 with 10.00.
            "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, VENDEDOR, BRUTO, DESCONTO, VCOMISSAO) values ('P8', '1', '20.02.2026', '01', '0004', 1000, 0, 50)",
            "insert into RECE01 (PEDIDO, PARCELA, LOJA, TIPODOC, DATA, VL_DEVI) values ('P8', '001', '01', '01', '20.02.2026', 1000)",
            "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, VENDEDOR, BRUTO, DESCONTO, VCOMISSAO) values ('P9', '5', '21.02.2026', '01', '0004', 210, 10, 10)",
            // P7: March.
            "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, VENDEDOR, BRUTO, VCOMISSAO) values ('P7', '1', '05.03.2026', '01', '0001', 500, 50)",
            "insert into RECE01 (PEDIDO, PARCELA, LOJA, TIPODOC, DATA, VL_DEVI) values ('P7', '001', '01', '01', '05.03.2026', 500)",
        });
    }
};
