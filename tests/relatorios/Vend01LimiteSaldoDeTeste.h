// Vend01LimiteSaldoDeTeste.h - salespeople with their customer rows for the limits and balances, the working date
// 14.03.2026 (the advances counted fall due in April), the employee-withdrawal document 07 (kind 5):
//
//   0001 ANA   store 01, advance limit 300, customer 000101 (limit 500):
//              advances VALE0001 100 due 10.04 and vale0002 150 + 10 - 5 due 20.04 count (255); Vale0003 70 due
//              14.03, VALE0004 due 15.04 paid, XVALE005 40 due 15.04 and VALE0006 25 due 01.05 do not;
//              withdrawals R001 200 due 10.02 and 120 due 10.06 and the return R003 30 count (350); R001's paid
//              installment, R002 paid in cash and the cancelled R004 do not            -> 300/255/45, 500/350/150
//   0002 BRUNO store 01, no advance limit, two customer rows of the CPF:
//              000201 (limit 100) with the withdrawal R005 180                          -> 0/0/0, 100/180/-80
//              000202 (no limit) with the advance VALE0010 60 due 05.04                 -> 0/60/-60, 0/0/0
//   0003 CAIO  store 02, advance limit 200, customer 000301 without entries            -> 200/0/200, 0/0/0
//   not listed: 0004 DAVI (no customer of the CPF), 0005 EVA (customer inactive), 0006 FABIO (inactive).
#pragma once
#include "relatorios/RelatoriosDeTeste.h"

class ComLimitesDeVendedores : public ComRelatorios {
protected:
    void SetUp() override
    {
        ComRelatorios::SetUp();
        Escrever({
            "update LOJA01 set ATIVA = 'S'",
            "insert into TIPO_DOC (CODIGO, DESCRICAO, TP_DOC, ATIVO, VER_VENDA) values ('07', 'RETIRADA FUNC', 5, 'A', 'S')",
            "insert into VEND01 (VENDEDOR, NOMEVEND, SITUACAO, LOJAVEND, CPFVEND, PERLOJAVEN) values ('0001', 'ANA ÇÃO', 'A', '01', '11111111111', 300)",
            "insert into VEND01 (VENDEDOR, NOMEVEND, SITUACAO, LOJAVEND, CPFVEND, PERLOJAVEN) values ('0002', 'BRUNO', 'A', '01', '22222222222', null)",
            "insert into VEND01 (VENDEDOR, NOMEVEND, SITUACAO, LOJAVEND, CPFVEND, PERLOJAVEN) values ('0003', 'CAIO', 'A', '02', '33333333333', 200)",
            "insert into VEND01 (VENDEDOR, NOMEVEND, SITUACAO, LOJAVEND, CPFVEND, PERLOJAVEN) values ('0004', 'DAVI', 'A', '01', '44444444444', 100)",
            "insert into VEND01 (VENDEDOR, NOMEVEND, SITUACAO, LOJAVEND, CPFVEND, PERLOJAVEN) values ('0005', 'EVA', 'A', '02', '55555555555', 100)",
            "insert into VEND01 (VENDEDOR, NOMEVEND, SITUACAO, LOJAVEND, CPFVEND, PERLOJAVEN) values ('0006', 'FABIO', 'I', '01', '66666666666', 100)",
            "insert into CLIE01 (CODCLIE, NOME, FRETEPORCONTA, CPF, SIGLA, LIMITE) values ('000101', 'ANA ÇÃO', 'N', '11111111111', 'A', 500)",
            "insert into CLIE01 (CODCLIE, NOME, FRETEPORCONTA, CPF, SIGLA, LIMITE) values ('000201', 'BRUNO', 'N', '22222222222', 'A', 100)",
            "insert into CLIE01 (CODCLIE, NOME, FRETEPORCONTA, CPF, SIGLA, LIMITE) values ('000202', 'BRUNO 2', 'N', '22222222222', 'A', null)",
            "insert into CLIE01 (CODCLIE, NOME, FRETEPORCONTA, CPF, SIGLA, LIMITE) values ('000301', 'CAIO', 'N', '33333333333', 'A', 0)",
            "insert into CLIE01 (CODCLIE, NOME, FRETEPORCONTA, CPF, SIGLA, LIMITE) values ('000501', 'EVA', 'N', '55555555555', 'I', 100)",
            "insert into CLIE01 (CODCLIE, NOME, FRETEPORCONTA, CPF, SIGLA, LIMITE) values ('000601', 'FABIO', 'N', '66666666666', 'A', 100)",
            // ANA's advances
            "insert into RECE01 (PEDIDO, PARCELA, LOJA, TIPODOC, CODCLIE, DTA_VENCI, VL_DEVI) values ('VALE0001', '001', '01', '01', '000101', '10.04.2026', 100)",
            "insert into RECE01 (PEDIDO, PARCELA, LOJA, TIPODOC, CODCLIE, DTA_VENCI, VL_DEVI, VL_ACRESC, VL_DESC) values ('vale0002', '001', '01', '01', '000101', '20.04.2026', 150, 10, 5)",
            "insert into RECE01 (PEDIDO, PARCELA, LOJA, TIPODOC, CODCLIE, DTA_VENCI, VL_DEVI) values ('Vale0003', '001', '01', '01', '000101', '14.03.2026', 70)",
            "insert into RECE01 (PEDIDO, PARCELA, LOJA, TIPODOC, CODCLIE, DTA_VENCI, VL_DEVI, VL_PAGO) values ('VALE0004', '001', '01', '01', '000101', '15.04.2026', 50, 50)",
            "insert into RECE01 (PEDIDO, PARCELA, LOJA, TIPODOC, CODCLIE, DTA_VENCI, VL_DEVI) values ('XVALE005', '001', '01', '01', '000101', '15.04.2026', 40)",
            "insert into RECE01 (PEDIDO, PARCELA, LOJA, TIPODOC, CODCLIE, DTA_VENCI, VL_DEVI) values ('VALE0006', '001', '01', '01', '000101', '01.05.2026', 25)",
            // ANA's withdrawals and the orders that are none
            "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, VENDEDOR, CODFORN, BRUTO, DESCONTO) values ('R001', '1', '10.01.2026', '01', '0001', '000101', 320, 0)",
            "insert into RECE01 (PEDIDO, PARCELA, LOJA, TIPODOC, CODCLIE, DTA_VENCI, VL_DEVI) values ('R001', '001', '01', '07', '000101', '10.02.2026', 200)",
            "insert into RECE01 (PEDIDO, PARCELA, LOJA, TIPODOC, CODCLIE, DTA_VENCI, VL_DEVI) values ('R001', '002', '01', '07', '000101', '10.06.2026', 120)",
            "insert into RECE01 (PEDIDO, PARCELA, LOJA, TIPODOC, CODCLIE, DTA_VENCI, VL_DEVI, VL_PAGO) values ('R001', '003', '01', '07', '000101', '10.01.2026', 90, 90)",
            "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, VENDEDOR, CODFORN, BRUTO, DESCONTO) values ('R002', '1', '11.03.2026', '01', '0001', '000101', 90, 0)",
            "insert into RECE01 (PEDIDO, PARCELA, LOJA, TIPODOC, CODCLIE, DTA_VENCI, VL_DEVI) values ('R002', '001', '01', '01', '000101', '11.03.2026', 90)",
            "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, VENDEDOR, CODFORN, BRUTO, DESCONTO) values ('R003', '5', '12.03.2026', '01', '0001', '000101', 30, 0)",
            "insert into RECE01 (PEDIDO, PARCELA, LOJA, TIPODOC, CODCLIE, DTA_VENCI, VL_DEVI) values ('R003', '001', '01', '07', '000101', '12.03.2026', 30)",
            "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, VENDEDOR, CODFORN, BRUTO, DESCONTO) values ('R004', 'Z', '12.03.2026', '01', '0001', '000101', 80, 0)",
            "insert into RECE01 (PEDIDO, PARCELA, LOJA, TIPODOC, CODCLIE, DTA_VENCI, VL_DEVI) values ('R004', '001', '01', '07', '000101', '12.03.2026', 80)",
            // BRUNO's two customer rows
            "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, VENDEDOR, CODFORN, BRUTO, DESCONTO) values ('R005', '1', '02.03.2026', '01', '0002', '000201', 180, 0)",
            "insert into RECE01 (PEDIDO, PARCELA, LOJA, TIPODOC, CODCLIE, DTA_VENCI, VL_DEVI) values ('R005', '001', '01', '07', '000201', '02.04.2026', 180)",
            "insert into RECE01 (PEDIDO, PARCELA, LOJA, TIPODOC, CODCLIE, DTA_VENCI, VL_DEVI) values ('VALE0010', '001', '01', '01', '000202', '05.04.2026', 60)",
            // EVA's and FABIO's entries never show
            "insert into RECE01 (PEDIDO, PARCELA, LOJA, TIPODOC, CODCLIE, DTA_VENCI, VL_DEVI) values ('VALE0020', '001', '02', '01', '000501', '05.04.2026', 10)",
            "insert into RECE01 (PEDIDO, PARCELA, LOJA, TIPODOC, CODCLIE, DTA_VENCI, VL_DEVI) values ('VALE0021', '001', '01', '01', '000601', '05.04.2026', 10)",
        });
    }
};
