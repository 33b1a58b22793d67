-- Store 02 sent one polo shirt to store 01 today, not yet received: where transfers are confirmed at the destination
-- (the parameter CONF_TRANSF), the transfer control of store 01 lists it.

insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, CONDICAO, OPERADOR, PONTUAL, OBS, OBSP1, OBSP2)
values ('02T0000001', '3', current_date, '02', '01', '1', 1, 'Reposição da loja 01', '5152-TRANSFERÊNCIA',
        'Transf=Versão 7Kd');
insert into MOVI01 (PEDIDO, LOJA, TIPO, NROITEM, CODPROD, NUMERO, DTA_PED, QTDADE, QTDADESOL, PRECO, PCUSTO, CST,
                    CFOP, CUSTO)
values ('02T0000001', '02', '3', 1, '00010', '001', current_date, 1, 1, 38.00, 38.00, '0102', '5152', 6);
-- The stock figures of the product file are the ones after this transfer: what its row moved is put back.
update QTDA01 set LOJA2 = LOJA2 + 1 where CODPROD = '00010' and NUMERO = '001';
