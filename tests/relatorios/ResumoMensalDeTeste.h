// ResumoMensalDeTeste.h - March 2026 (the working month) for the monthly summaries by seller and by point of sale:
// two sellers of store 01 and one of store 02, shoes under the articles "CALÇADO FEMININO" and "CALCADO", an
// accessory article and a product without one, promotional items, cash and cheque installments due on the sale
// day beside installments due later, an exchange inside a sale, a return without installments, a gift item, a
// cancelled sale, a released pre-sale, an April sale and the attendances of CLIE01_CIRCULA (one of a seller that
// VEND01 does not know).
//
// Per seller and day (net values after the order's discount share):
//   05.03 ANA   V01: 1 shoe (C0001) 120 + 1 accessory (A0001) 80; cash 200 due that day            -> Vendas 200
//   10.03 ANA   V02: 2 promotional shoes (C0002, kind null) 200 and 1 accessory without article (A0002, kind
//               "A": no promotion) 100, discount 30 (shares 20/10), a gift; cheque 170 due that day, card
//               100 due in April; V03: 1 shoe (C0001) 150 sold and 1 (C0001) 120 exchanged; cash 30
//               due that day                                                                       -> Vendas 300
//               (shoes 3 - 1, accessory 1, 2 sales: P.A 1.50; a cancelled sale Z01 and a zero-gross sale
//               X01 count nowhere)
//   12.03 ANA   D01: return without installments, gross 80 less 10 (1 accessory A0001)              -> Vendas -70
//   13.03 BRUNO B01: pre-sale released at the cash desk, 1 accessory (A0002) 60; cash due on the 20th -> Vendas 60
//   15.03 CAIO  V04 (store 02): promotional shoe (C0001, kind "P") 100 and 3 promotional accessories (A0001)
//               150; cash 100 and cheque 150 due that day                                         -> Vendas 250
//   20.03 ANA   V05: 1 shoe (C0002) 100; TEF card due that day (not cash)                           -> Vendas 100
//   25.03 ANA   V06: 1 accessory (A0001) 50; cash due that day                                       -> Vendas 50
//   01.04 ANA   V07: outside the month.
#pragma once
#include "relatorios/RelatoriosDeTeste.h"

class ComResumoMensal : public ComRelatorios {
protected:
    void SetUp() override
    {
        ComRelatorios::SetUp();
        estado::empresa.vEmpresa = "LOJAS MERCURIO";
        Escrever({
            "insert into VEND01 (VENDEDOR, NOMEVEND, SITUACAO, TIPOVEND, LOJAVEND) values ('0001', 'ANA VENDAS', 'A', 'V', '01')",
            "insert into VEND01 (VENDEDOR, NOMEVEND, SITUACAO, TIPOVEND, LOJAVEND) values ('0002', 'BRUNO', 'A', 'V', '01')",
            "insert into VEND01 (VENDEDOR, NOMEVEND, SITUACAO, TIPOVEND, LOJAVEND) values ('0003', 'CAIO', 'A', 'V', '02')",
            "insert into PROD01_ARTIGO (COD_ARTIGO, DESCR) values (1, 'CALÇADO FEMININO')",
            "insert into PROD01_ARTIGO (COD_ARTIGO, DESCR) values (2, 'CALCADO')",
            "insert into PROD01_ARTIGO (COD_ARTIGO, DESCR) values (3, 'BOLSAS')",
            "insert into PROD01 (CODPROD, DESCR, COD_ARTIGO, VENDA) values ('C0001', 'SANDALIA', 1, 120)",
            "insert into PROD01 (CODPROD, DESCR, COD_ARTIGO, VENDA) values ('C0002', 'TENIS', 2, 125)",
            "insert into PROD01 (CODPROD, DESCR, COD_ARTIGO, VENDA) values ('A0001', 'BOLSA', 3, 80)",
            "insert into PROD01 (CODPROD, DESCR, COD_ARTIGO, VENDA) values ('A0002', 'CINTO', null, 110)",
            // V01
            "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, VENDEDOR, CODFORN, BRUTO, DESCONTO) values ('V01', '1', '05.03.2026', '01', '0001', '000001', 200, 0)",
            "insert into MOVI01 (PEDIDO, LOJA, TIPO, NROITEM, CODPROD, NUMERO, DTA_PED, QTDADE, PRECO, PRECO_BRUTO, DESCONTOTIPO) values ('V01', '01', '1', 1, 'C0001', '001', '05.03.2026', 1, 120, 120, 'P')",
            "insert into MOVI01 (PEDIDO, LOJA, TIPO, NROITEM, CODPROD, NUMERO, DTA_PED, QTDADE, PRECO, PRECO_BRUTO, DESCONTOTIPO) values ('V01', '01', '1', 2, 'A0001', '001', '05.03.2026', 1, 80, 80, 'P')",
            "insert into RECE01 (PEDIDO, PARCELA, LOJA, TIPODOC, CODCLIE, DATA, DTA_VENCI, VL_DEVI) values ('V01', '001', '01', '01', '000001', '05.03.2026', '05.03.2026', 200)",
            // V02
            "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, VENDEDOR, CODFORN, BRUTO, DESCONTO) values ('V02', '1', '10.03.2026', '01', '0001', '000002', 300, 30)",
            "insert into MOVI01 (PEDIDO, LOJA, TIPO, NROITEM, CODPROD, NUMERO, DTA_PED, QTDADE, PRECO, PRECO_BRUTO, DESCONTOTIPO) values ('V02', '01', '1', 1, 'C0002', '038', '10.03.2026', 2, 100, 125, null)",
            "insert into MOVI01 (PEDIDO, LOJA, TIPO, NROITEM, CODPROD, NUMERO, DTA_PED, QTDADE, PRECO, PRECO_BRUTO, DESCONTOTIPO) values ('V02', '01', '1', 2, 'A0002', '001', '10.03.2026', 1, 100, 110, 'A')",
            "insert into MOVI01 (PEDIDO, LOJA, TIPO, NROITEM, CODPROD, NUMERO, DTA_PED, QTDADE, PRECO, PRECO_BRUTO, AMBIENTE) values ('V02', '01', '1', 3, 'A0001', '001', '10.03.2026', 1, 0, 80, 'BRINDE')",
            "insert into RECE01 (PEDIDO, PARCELA, LOJA, TIPODOC, CODCLIE, DATA, DTA_VENCI, VL_DEVI) values ('V02', '001', '01', '02', '000002', '10.03.2026', '10.03.2026', 170)",
            "insert into RECE01 (PEDIDO, PARCELA, LOJA, TIPODOC, CODCLIE, DATA, DTA_VENCI, VL_DEVI) values ('V02', '002', '01', '03', '000002', '10.03.2026', '10.04.2026', 100)",
            // V03
            "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, VENDEDOR, CODFORN, BRUTO, DESCONTO) values ('V03', '1', '10.03.2026', '01', '0001', '000001', 150, 0)",
            "insert into MOVI01 (PEDIDO, LOJA, TIPO, NROITEM, CODPROD, NUMERO, DTA_PED, QTDADE, PRECO, PRECO_BRUTO) values ('V03', '01', '1', 1, 'C0001', '036', '10.03.2026', 1, 150, 150)",
            "insert into MOVI01 (PEDIDO, LOJA, TIPO, NROITEM, CODPROD, NUMERO, DTA_PED, QTDADE, PRECO, PRECO_BRUTO) values ('V03', '01', '5', 2, 'C0001', '035', '10.03.2026', 1, 120, 120)",
            "insert into RECE01 (PEDIDO, PARCELA, LOJA, TIPODOC, CODCLIE, DATA, DTA_VENCI, VL_DEVI) values ('V03', '001', '01', '01', '000001', '10.03.2026', '10.03.2026', 30)",
            // Z01 (cancelled) and X01 (no gross) on the same day
            "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, VENDEDOR, CODFORN, BRUTO, DESCONTO) values ('Z01', 'Z', '10.03.2026', '01', '0001', '000003', 500, 0)",
            "insert into MOVI01 (PEDIDO, LOJA, TIPO, NROITEM, CODPROD, NUMERO, DTA_PED, QTDADE, PRECO, PRECO_BRUTO) values ('Z01', '01', 'Z', 1, 'C0001', '036', '10.03.2026', 4, 125, 125)",
            "insert into RECE01 (PEDIDO, PARCELA, LOJA, TIPODOC, CODCLIE, DATA, DTA_VENCI, VL_DEVI) values ('Z01', '001', '01', '01', '000003', '10.03.2026', '10.03.2026', 500)",
            "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, VENDEDOR, CODFORN, BRUTO, DESCONTO) values ('X01', '1', '10.03.2026', '01', '0001', '000003', 0, 0)",
            "insert into RECE01 (PEDIDO, PARCELA, LOJA, TIPODOC, CODCLIE, DATA, DTA_VENCI, VL_DEVI) values ('X01', '001', '01', '01', '000003', '10.03.2026', '10.03.2026', 15)",
            // D01
            "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, VENDEDOR, CODFORN, BRUTO, DESCONTO) values ('D01', '5', '12.03.2026', '01', '0001', '000001', 80, 10)",
            "insert into MOVI01 (PEDIDO, LOJA, TIPO, NROITEM, CODPROD, NUMERO, DTA_PED, QTDADE, PRECO, PRECO_BRUTO) values ('D01', '01', '5', 1, 'A0001', '001', '12.03.2026', 1, 80, 80)",
            // B01
            "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, VENDEDOR, CODFORN, BRUTO, DESCONTO, CODACES) values ('B01', 'B', '13.03.2026', '01', '0002', '000002', 60, 0, 'L')",
            "insert into MOVI01 (PEDIDO, LOJA, TIPO, NROITEM, CODPROD, NUMERO, DTA_PED, QTDADE, PRECO, PRECO_BRUTO) values ('B01', '01', 'B', 1, 'A0002', '001', '13.03.2026', 1, 60, 60)",
            "insert into RECE01 (PEDIDO, PARCELA, LOJA, TIPODOC, CODCLIE, DATA, DTA_VENCI, VL_DEVI) values ('B01', '001', '01', '01', '000002', '13.03.2026', '20.03.2026', 60)",
            // V04
            "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, VENDEDOR, CODFORN, BRUTO, DESCONTO) values ('V04', '1', '15.03.2026', '02', '0003', '000003', 250, 0)",
            "insert into MOVI01 (PEDIDO, LOJA, TIPO, NROITEM, CODPROD, NUMERO, DTA_PED, QTDADE, PRECO, PRECO_BRUTO, DESCONTOTIPO) values ('V04', '02', '1', 1, 'C0001', '037', '15.03.2026', 1, 100, 150, 'P')",
            "insert into MOVI01 (PEDIDO, LOJA, TIPO, NROITEM, CODPROD, NUMERO, DTA_PED, QTDADE, PRECO, PRECO_BRUTO, DESCONTOTIPO) values ('V04', '02', '1', 2, 'A0001', '001', '15.03.2026', 3, 50, 60, 'P')",
            "insert into RECE01 (PEDIDO, PARCELA, LOJA, TIPODOC, CODCLIE, DATA, DTA_VENCI, VL_DEVI) values ('V04', '001', '02', '01', '000003', '15.03.2026', '15.03.2026', 100)",
            "insert into RECE01 (PEDIDO, PARCELA, LOJA, TIPODOC, CODCLIE, DATA, DTA_VENCI, VL_DEVI) values ('V04', '002', '02', '02', '000003', '15.03.2026', '15.03.2026', 150)",
            // V05, V06, V07
            "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, VENDEDOR, CODFORN, BRUTO, DESCONTO) values ('V05', '1', '20.03.2026', '01', '0001', '000002', 100, 0)",
            "insert into MOVI01 (PEDIDO, LOJA, TIPO, NROITEM, CODPROD, NUMERO, DTA_PED, QTDADE, PRECO, PRECO_BRUTO) values ('V05', '01', '1', 1, 'C0002', '038', '20.03.2026', 1, 100, 125)",
            "insert into RECE01 (PEDIDO, PARCELA, LOJA, TIPODOC, CODCLIE, DATA, DTA_VENCI, VL_DEVI) values ('V05', '001', '01', '04', '000002', '20.03.2026', '20.03.2026', 100)",
            "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, VENDEDOR, CODFORN, BRUTO, DESCONTO) values ('V06', '1', '25.03.2026', '01', '0001', '000001', 50, 0)",
            "insert into MOVI01 (PEDIDO, LOJA, TIPO, NROITEM, CODPROD, NUMERO, DTA_PED, QTDADE, PRECO, PRECO_BRUTO) values ('V06', '01', '1', 1, 'A0001', '001', '25.03.2026', 1, 50, 50)",
            "insert into RECE01 (PEDIDO, PARCELA, LOJA, TIPODOC, CODCLIE, DATA, DTA_VENCI, VL_DEVI) values ('V06', '001', '01', '01', '000001', '25.03.2026', '25.03.2026', 50)",
            "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, VENDEDOR, CODFORN, BRUTO, DESCONTO) values ('V07', '1', '01.04.2026', '01', '0001', '000001', 90, 0)",
            "insert into MOVI01 (PEDIDO, LOJA, TIPO, NROITEM, CODPROD, NUMERO, DTA_PED, QTDADE, PRECO, PRECO_BRUTO) values ('V07', '01', '1', 1, 'C0001', '036', '01.04.2026', 1, 90, 120)",
            "insert into RECE01 (PEDIDO, PARCELA, LOJA, TIPODOC, CODCLIE, DATA, DTA_VENCI, VL_DEVI) values ('V07', '001', '01', '01', '000001', '01.04.2026', '01.04.2026', 90)",
            // Attendances: seller 0009 is in no VEND01 row.
            "insert into CLIE01_CIRCULA (LOJA, DATA, VENDEDOR, VENDEDORPRESENCA, QTCLIENTES) values ('01', '05.03.2026', '0001', 1, 4)",
            "insert into CLIE01_CIRCULA (LOJA, DATA, VENDEDOR, VENDEDORPRESENCA, QTCLIENTES) values ('01', '10.03.2026', '0001', 1, 5)",
            "insert into CLIE01_CIRCULA (LOJA, DATA, VENDEDOR, VENDEDORPRESENCA, QTCLIENTES) values ('01', '10.03.2026', '0009', 1, 3)",
            "insert into CLIE01_CIRCULA (LOJA, DATA, VENDEDOR, VENDEDORPRESENCA, QTCLIENTES) values ('02', '15.03.2026', '0003', 1, 2)",
        });
    }
};
