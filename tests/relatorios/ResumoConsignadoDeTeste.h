// ResumoConsignadoDeTeste.h - the rows the consignment summary and the account analysis read.
//
// Consignments of March 2026: K1 settled (store 01, ALFA with CNPJ and CPF, seller ZECA) with two items and a
// cancelled one; K2 pending (BRUNO, CPF only, seller ANA); K3 settled without items (store 02, ZECA); K4 pending
// under a seller missing from VEND01; K9 in April and a plain sale in March.
//
// Accounts of February 2026: on the 3rd an installment of a January sale paid 1,000.00, purchases 300.00 and
// expenses 200.00, besides an installment paid 0 and one paid null on the 4th; on the 5th expenses 100.00; on the
// 6th a return of 100.00 gross with 10.00 discount in store 02; on the 7th a payment of another type.
#pragma once
#include "relatorios/RelatoriosDeTeste.h"

class ComConsignados : public ComRelatorios {
protected:
    void SetUp() override
    {
        ComRelatorios::SetUp();
        estado::empresa.vEmpresa = "LOJAS MERCURIO";
        Escrever({
            "insert into CLIE01 (CODCLIE, NOME, CGC, CPF, FRETEPORCONTA) values ('000001', 'ALFA LTDA', '12345678000190', '12345678901', 'N')",
            "insert into CLIE01 (CODCLIE, NOME, CGC, CPF, FRETEPORCONTA) values ('000002', 'BRUNO', '', '98765432100', 'N')",
            "insert into CLIE01 (CODCLIE, NOME, FRETEPORCONTA) values ('000003', 'CARLA', 'N')",
            "insert into VEND01 (VENDEDOR, NOMEVEND) values ('0001', 'ZECA')",
            "insert into VEND01 (VENDEDOR, NOMEVEND) values ('0002', 'ANA')",
            "insert into PROD01 (CODPROD, DESCR, REFE) values ('00010', 'CAMISA', 'CM-10')",
            "insert into PROD01 (CODPROD, DESCR, REFE) values ('00020', 'CALÇA', 'CL-20')",
            "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, CODFORN, VENDEDOR, CODACES, NUMNOTA, BRUTO, DESCONTO) values ('K1', 'K', '05.03.2026', '01', '000001', '0001', 'F', 'B100', 200, 20)",
            "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, CODFORN, VENDEDOR, CODACES, NUMNOTA, BRUTO, DESCONTO) values ('K2', 'K', '10.03.2026', '01', '000002', '0002', null, 'B101', 150, 0)",
            "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, CODFORN, VENDEDOR, CODACES, NUMNOTA, BRUTO, DESCONTO) values ('K3', 'K', '12.03.2026', '02', '000003', '0001', 'F', 'B102', 80, 0)",
            "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, CODFORN, VENDEDOR, CODACES, NUMNOTA, BRUTO, DESCONTO) values ('K4', 'K', '20.03.2026', '01', '000001', '0009', 'A', 'B103', 60, 0)",
            "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, CODFORN, VENDEDOR, CODACES, BRUTO, DESCONTO) values ('K9', 'K', '01.04.2026', '01', '000001', '0001', 'F', 70, 0)",
            "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, CODFORN, VENDEDOR, BRUTO, DESCONTO) values ('S1', '1', '05.03.2026', '01', '000001', '0001', 90, 0)",
            "insert into MOVI01 (PEDIDO, LOJA, TIPO, NROITEM, CODPROD, NUMERO, PRECO, QTDADE, QTDADESOL) values ('K1', '01', 'K', 1, '00010', '001', 40, 5, 2)",
            "insert into MOVI01 (PEDIDO, LOJA, TIPO, NROITEM, CODPROD, NUMERO, PRECO, QTDADE, QTDADESOL) values ('K1', '01', 'K', 2, '00020', '002', 50, 1, 1)",
            "insert into MOVI01 (PEDIDO, LOJA, TIPO, NROITEM, CODPROD, NUMERO, PRECO, QTDADE, QTDADESOL) values ('K1', '01', 'W', 3, '00020', '003', 50, 7, 0)",
            "insert into MOVI01 (PEDIDO, LOJA, TIPO, NROITEM, CODPROD, NUMERO, PRECO, QTDADE, QTDADESOL) values ('K2', '01', 'K', 1, '00010', '002', 50, 3, null)",
            "insert into MOVI01 (PEDIDO, LOJA, TIPO, NROITEM, CODPROD, NUMERO, PRECO, QTDADE, QTDADESOL) values ('K4', '01', 'K', 1, '00020', '001', 30, 2, 0)",
            "insert into MOVI01 (PEDIDO, LOJA, TIPO, NROITEM, CODPROD, NUMERO, PRECO, QTDADE, QTDADESOL) values ('K9', '01', 'K', 1, '00010', '001', 70, 1, 1)",
            "insert into MOVI01 (PEDIDO, LOJA, TIPO, NROITEM, CODPROD, NUMERO, PRECO, QTDADE) values ('S1', '01', '1', 1, '00010', '001', 90, 1)",

            "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, BRUTO, DESCONTO) values ('V1', '1', '15.01.2026', '01', 1100, 0)",
            "insert into RECE01 (PEDIDO, PARCELA, LOJA, TIPODOC, DATA, VL_DEVI, DTA_PAGTO, VL_PAGO) values ('V1', '001', '01', '02', '15.01.2026', 1000, '03.02.2026', 1000)",
            "insert into RECE01 (PEDIDO, PARCELA, LOJA, TIPODOC, DATA, VL_DEVI, DTA_PAGTO, VL_PAGO) values ('V1', '002', '01', '02', '15.01.2026', 50, '03.02.2026', 0)",
            "insert into RECE01 (PEDIDO, PARCELA, LOJA, TIPODOC, DATA, VL_DEVI, DTA_PAGTO, VL_PAGO) values ('V1', '003', '01', '02', '15.01.2026', 50, '04.02.2026', null)",
            "insert into RECE01 (PEDIDO, PARCELA, LOJA, TIPODOC, DATA, VL_DEVI, DTA_PAGTO, VL_PAGO) values ('V1', '004', '01', '02', '15.01.2026', 70, '02.03.2026', 70)",
            "insert into PAGA01 (PEDIDO, PARCELA, LOJA, TIPO, DATA, VL_DEVI, DTA_PAGTO, VL_PAGO) values ('C1', '001', '01', 'F', '01.02.2026', 300, '03.02.2026', 300)",
            "insert into PAGA01 (PEDIDO, PARCELA, LOJA, TIPO, DATA, VL_DEVI, DTA_PAGTO, VL_PAGO) values ('D1', '001', '01', 'D', '01.02.2026', 200, '03.02.2026', 200)",
            "insert into PAGA01 (PEDIDO, PARCELA, LOJA, TIPO, DATA, VL_DEVI, DTA_PAGTO, VL_PAGO) values ('D2', '001', '01', 'D', '01.02.2026', 100, '05.02.2026', 100)",
            "insert into PAGA01 (PEDIDO, PARCELA, LOJA, TIPO, DATA, VL_DEVI, DTA_PAGTO, VL_PAGO) values ('D3', '001', '01', 'D', '01.02.2026', 40, '05.02.2026', 0)",
            "insert into PAGA01 (PEDIDO, PARCELA, LOJA, TIPO, DATA, VL_DEVI, DTA_PAGTO, VL_PAGO) values ('X1', '001', '01', 'X', '01.02.2026', 50, '07.02.2026', 50)",
            "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, BRUTO, DESCONTO) values ('R1', '5', '06.02.2026', '02', 100, 10)",
        });
    }
};
