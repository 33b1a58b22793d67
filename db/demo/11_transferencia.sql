-- A transfer of today from store 01 to store 02: two sizes of the polo shirt out of 01 (rows "3") and into 02
-- (rows "4", confirmation at the destination being off), closed by its author.

insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, CONDICAO, OPERADOR, BANCO, FONE, OBS, OBSP1, OBSP2)
values ('01T0000001', '3', current_date, '01', '02', '1', '1', 'B', 'Reposição da vitrine', '5152-TRANSFERÊNCIA',
        'Transf=Versão 7Kd');
insert into MOVI01 (PEDIDO, LOJA, TIPO, NROITEM, CODPROD, NUMERO, DTA_PED, QTDADE, PRECO, PCUSTO, CST, CFOP, CUSTO)
values ('01T0000001', '01', '3', 1, '00010', '001', current_date, 2, 38.00, 38.00, '0102', '5152', 8);
insert into MOVI01 (PEDIDO, LOJA, TIPO, NROITEM, CODPROD, NUMERO, DTA_PED, QTDADE, PRECO, PCUSTO, CST, CFOP, CUSTO)
values ('01T0000001', '01', '3', 2, '00010', '002', current_date, 3, 38.00, 38.00, '0102', '5152', 12);
insert into MOVI01 (PEDIDO, LOJA, TIPO, NROITEM, CODPROD, NUMERO, DTA_PED, QTDADE, PRECO, PCUSTO, CST, CFOP, CUSTO)
values ('01T0000001', '02', '4', 1, '00010', '001', current_date, 2, 38.00, 38.00, '0102', '5152', 4);
insert into MOVI01 (PEDIDO, LOJA, TIPO, NROITEM, CODPROD, NUMERO, DTA_PED, QTDADE, PRECO, PCUSTO, CST, CFOP, CUSTO)
values ('01T0000001', '02', '4', 2, '00010', '002', current_date, 3, 38.00, 38.00, '0102', '5152', 6);
-- The stock figures of the product file are the ones after this transfer: what its rows moved is put back.
update QTDA01 set LOJA1 = LOJA1 + 2, LOJA2 = LOJA2 - 2 where CODPROD = '00010' and NUMERO = '001';
update QTDA01 set LOJA1 = LOJA1 + 3, LOJA2 = LOJA2 - 3 where CODPROD = '00010' and NUMERO = '002';

-- A return of goods to store 02 just opened, its source order still to be chosen.
insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, CONDICAO, OPERADOR, BANCO, FONE, OBS, OBSP1, OBSP2)
values ('01T0000002', '3', current_date, '01', '02', '1', '1', 'B', 'Devolução da vitrine',
        '5209-DEVOLUÇÃO DE TRANSFERÊNCIA', 'Transf=Versão 7Kd');
