// ResumoKewarDeTeste.h - March 2026 for the stores' cash summary: sales only in store 02, expenses and vouchers in
// both stores, so that store 01 is met after store 02.
//
//   02  05.03  K01 sale (area 001): cash 500, POS card 200; K02 pre-sale released at the cash desk (area 001):
//              cash 300; K03 pre-sale not released and K04 cancelled: 999 each, nowhere.
//              Expenses 100 (user 5) and 50 (user 6), voucher 50                 -> 1000 / 200 / 800 / 150 / 50 / 600
//   02  06.03  K05 sale (area 002): cash 120; expense 30, voucher 20              ->  120 /   0 / 120 /  30 / 20 /  70
//   01  07.03  expense 70                                                          ->    0 /   0 /   0 /  70 /  0 / -70
//   01  08.03  voucher 10                                                          ->    0 /   0 /   0 /   0 / 10 / -10
//   Not read: a purchase installment, an expense not paid at the cash desk, an April sale, expense and voucher.
#pragma once
#include "relatorios/RelatoriosDeTeste.h"

// Seeds the database for the cash summary tests, both those calling the summary and those going
// through the screen. Sales are a PEDI01 order with its RECE01 installments, joined by PEDIDO;
// expenses come from PAGA01 and vouchers from VALES. Rows that must stay out carry 999, so one
// that slips in visibly spoils a total. Expected values elsewhere are written out in full, so a
// change to an amount, a date or a store here has to be followed there.
class ComResumoKewar : public ComRelatorios {
protected:
    void SetUp() override
    {
        // The base fixture goes first; the profile and the rows below are set on top of whatever
        // it prepares.
        ComRelatorios::SetUp();
        // The screen offers its "Excel resumido" box under this profile and hides it under "LOJ",
        // so it must be set before the screen opens.
        estado::empresa.vEmpresaIni = "KWX";
        // Cash is recognised under both '01' and '1': K01's 500 and K02's 300 make the 800 of the
        // 5th, while K01's '03' gives the other 200. That installment falls due in April but
        // counts in March, since the period follows DATA and not DTA_VENCI. The excluded rows
        // differ from counted ones in few fields: K03 lacks the 'L' that K02 has in CODACES, K04
        // has type 'Z', E5 has type 'F', E6 has 'C' in AMREFE, and K06, E7 and voucher 4 are dated
        // April.
        Escrever({
            "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, CODAREA, BRUTO) values ('K01', '1', '05.03.2026', '02', '001', 700)",
            "insert into RECE01 (PEDIDO, PARCELA, LOJA, TIPODOC, DATA, DTA_VENCI, VL_DEVI) values ('K01', '001', '02', '01', '05.03.2026', '05.03.2026', 500)",
            "insert into RECE01 (PEDIDO, PARCELA, LOJA, TIPODOC, DATA, DTA_VENCI, VL_DEVI) values ('K01', '002', '02', '03', '05.03.2026', '05.04.2026', 200)",
            "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, CODAREA, BRUTO, CODACES) values ('K02', 'B', '05.03.2026', '02', '001', 300, 'L')",
            "insert into RECE01 (PEDIDO, PARCELA, LOJA, TIPODOC, DATA, DTA_VENCI, VL_DEVI) values ('K02', '001', '02', '1', '05.03.2026', '05.03.2026', 300)",
            "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, CODAREA, BRUTO) values ('K03', 'B', '05.03.2026', '02', '001', 999)",
            "insert into RECE01 (PEDIDO, PARCELA, LOJA, TIPODOC, DATA, DTA_VENCI, VL_DEVI) values ('K03', '001', '02', '01', '05.03.2026', '05.03.2026', 999)",
            "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, CODAREA, BRUTO) values ('K04', 'Z', '05.03.2026', '02', '001', 999)",
            "insert into RECE01 (PEDIDO, PARCELA, LOJA, TIPODOC, DATA, DTA_VENCI, VL_DEVI) values ('K04', '001', '02', '01', '05.03.2026', '05.03.2026', 999)",
            "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, CODAREA, BRUTO) values ('K05', '1', '06.03.2026', '02', '002', 120)",
            "insert into RECE01 (PEDIDO, PARCELA, LOJA, TIPODOC, DATA, DTA_VENCI, VL_DEVI) values ('K05', '001', '02', '01', '06.03.2026', '06.03.2026', 120)",
            "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, CODAREA, BRUTO) values ('K06', '1', '01.04.2026', '02', '001', 999)",
            "insert into RECE01 (PEDIDO, PARCELA, LOJA, TIPODOC, DATA, DTA_VENCI, VL_DEVI) values ('K06', '001', '02', '01', '01.04.2026', '01.04.2026', 999)",
            "insert into PAGA01 (PEDIDO, PARCELA, LOJA, TIPO, AMREFE, DATA, USUARIO_INCL, VL_DEVI) values ('E1', '001', '02', 'D', 'L', '05.03.2026', 5, 100)",
            "insert into PAGA01 (PEDIDO, PARCELA, LOJA, TIPO, AMREFE, DATA, USUARIO_INCL, VL_DEVI) values ('E2', '001', '02', 'D', 'L', '05.03.2026', 6, 50)",
            "insert into PAGA01 (PEDIDO, PARCELA, LOJA, TIPO, AMREFE, DATA, USUARIO_INCL, VL_DEVI) values ('E3', '001', '02', 'D', 'L', '06.03.2026', 5, 30)",
            "insert into PAGA01 (PEDIDO, PARCELA, LOJA, TIPO, AMREFE, DATA, USUARIO_INCL, VL_DEVI) values ('E4', '001', '01', 'D', 'L', '07.03.2026', 5, 70)",
            "insert into PAGA01 (PEDIDO, PARCELA, LOJA, TIPO, AMREFE, DATA, USUARIO_INCL, VL_DEVI) values ('E5', '001', '01', 'F', 'L', '07.03.2026', 5, 999)",
            "insert into PAGA01 (PEDIDO, PARCELA, LOJA, TIPO, AMREFE, DATA, USUARIO_INCL, VL_DEVI) values ('E6', '001', '01', 'D', 'C', '07.03.2026', 5, 999)",
            "insert into PAGA01 (PEDIDO, PARCELA, LOJA, TIPO, AMREFE, DATA, USUARIO_INCL, VL_DEVI) values ('E7', '001', '01', 'D', 'L', '01.04.2026', 5, 999)",
            "insert into VALES (COD_VALE, LOJA, OPERADOR, DATA, VALOR, OBS) values (1, '02', 5, '05.03.2026', 50, '01-ADIANTAMENTO')",
            "insert into VALES (COD_VALE, LOJA, OPERADOR, DATA, VALOR, OBS) values (2, '02', 5, '06.03.2026', 20, '01-ADIANTAMENTO')",
            "insert into VALES (COD_VALE, LOJA, OPERADOR, DATA, VALOR, OBS) values (3, '01', 5, '08.03.2026', 10, '01-ADIANTAMENTO')",
            "insert into VALES (COD_VALE, LOJA, OPERADOR, DATA, VALOR, OBS) values (4, '01', 5, '01.04.2026', 999, '01-ADIANTAMENTO')",
        });
    }
};
