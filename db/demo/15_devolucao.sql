-- Customer returns of store 01: a sale to MARIA three days ago whose two products were not returned (the returns
-- screen can start a return of it), and a sale to JOSÉ five days ago of which one T-shirt came back yesterday (a
-- recorded return the return search finds). Both sales were paid in cash at once.

insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, CODFORN, VENDEDOR, CODAREA, CPF, NF, BRUTO, DESCONTO, VL_FATU)
values ('01D0000001', '1', current_date - 3, '01', '000002', '0001', '001', '10:42', '000101', 209.80, 10.00, 199.80);
insert into MOVI01 (PEDIDO, LOJA, TIPO, NROITEM, CODPROD, NUMERO, DTA_PED, QTDADE, QTDADESOL, PRECO, PRECO_BRUTO,
                    PCUSTO, DESCONTO, CST, CFOP, ALIQ_ICMS)
values ('01D0000001', '01', '1', 1, '00002', '001', current_date - 3, 1, 1, 119.90, 119.90, 55.00, 0, '0102', '5102', 18);
insert into MOVI01 (PEDIDO, LOJA, TIPO, NROITEM, CODPROD, NUMERO, DTA_PED, QTDADE, QTDADESOL, PRECO, PRECO_BRUTO,
                    PCUSTO, DESCONTO, CST, CFOP, ALIQ_ICMS)
values ('01D0000001', '01', '1', 2, '00010', '001', current_date - 3, 1, 1, 89.90, 89.90, 38.00, 0, '0102', '5102', 18);
insert into RECE01 (PEDIDO, PARCELA, LOJA, TIPODOC, CODCLIE, DATA, DTA_VENCI, DTA_PAGTO, VL_DEVI, VL_PAGO)
values ('01D0000001', '001', '01', '1', '000002', current_date - 3, current_date - 3, current_date - 3, 199.80, 199.80);

insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, CODFORN, VENDEDOR, CODAREA, CPF, NF, BRUTO, DESCONTO, VL_FATU)
values ('01D0000002', '1', current_date - 5, '01', '000003', '0001', '001', '16:05', '000099', 78.29, 0, 78.29);
insert into MOVI01 (PEDIDO, LOJA, TIPO, NROITEM, CODPROD, NUMERO, DTA_PED, QTDADE, QTDADESOL, PRECO, PRECO_BRUTO,
                    PCUSTO, DESCONTO, CST, CFOP, ALIQ_ICMS)
values ('01D0000002', '01', '1', 1, '00001', '001', current_date - 5, 2, 2, 29.90, 29.90, 12.50, 0, '0102', '5102', 18);
insert into MOVI01 (PEDIDO, LOJA, TIPO, NROITEM, CODPROD, NUMERO, DTA_PED, QTDADE, QTDADESOL, PRECO, PRECO_BRUTO,
                    PCUSTO, DESCONTO, CST, CFOP, ALIQ_ICMS)
values ('01D0000002', '01', '1', 2, '00003', '001', current_date - 5, 1, 1, 18.49, 18.49, 11.20, 0, '0102', '5102', 18);
insert into RECE01 (PEDIDO, PARCELA, LOJA, TIPODOC, CODCLIE, DATA, DTA_VENCI, DTA_PAGTO, VL_DEVI, VL_PAGO)
values ('01D0000002', '001', '01', '1', '000003', current_date - 5, current_date - 5, current_date - 5, 78.29, 78.29);

-- The return: one of the two T-shirts, back in stock (its row's CUSTO is the stock after it).
insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, CODFORN, VENDEDOR, CODAREA, PEDIDOORIGEM, OBS, BRUTO, VL_FATU)
values ('01D0000003', '5', current_date - 1, '01', '000003', '0001', '001', '01D0000002', 'TAMANHO ERRADO', 29.90, 78.29);
insert into MOVI01 (PEDIDO, LOJA, TIPO, NROITEM, CODPROD, NUMERO, DTA_PED, QTDADE, QTDADESOL, PRECO, PRECO_BRUTO,
                    PCUSTO, DESCONTO, CST, CFOP, ALIQ_ICMS, CUSTO)
values ('01D0000003', '01', '5', 1, '00001', '001', current_date - 1, 1, 1, 29.90, 29.90, 12.50, 0, '0102', '1202', 18, 40);

-- The stock figures of the product file are the ones after these movements: what their rows moved is put back.
update QTDA01 set LOJA1 = LOJA1 + 1 where CODPROD in ('00001', '00002', '00003', '00010') and NUMERO = '001';
