-- A pending consignment of store 01: two products the customer took home on approval three days ago.

insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, CODFORN, VENDEDOR, BRUTO, DESCONTO)
values ('01K0000001', 'K', current_date - 3, '01', '000002', '0001', 78.29, 0);
insert into MOVI01 (PEDIDO, LOJA, TIPO, NROITEM, CODPROD, NUMERO, DTA_PED, QTDADE, PRECO)
values ('01K0000001', '01', 'K', 1, '00001', '001', current_date - 3, 2, 29.90);
insert into MOVI01 (PEDIDO, LOJA, TIPO, NROITEM, CODPROD, NUMERO, DTA_PED, QTDADE, PRECO)
values ('01K0000001', '01', 'K', 2, '00003', '001', current_date - 3, 1, 18.49);
