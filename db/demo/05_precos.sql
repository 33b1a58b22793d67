-- A price table, a store price, product promotions, a quantity campaign and customer campaigns with gift cards.

insert into PROD01_TABPRECO (ID, NOME, ATIVO, CODUSR) values (1, 'ATACADO', 'A', 1);
insert into PROD01_TABPRECO (ID, NOME, ATIVO, CODUSR) values (2, 'FUNCIONÁRIOS', 'A', 1);
insert into PROD01_TABPRECOITEM (IDTAB, CODPROD, PRECO, ATIVO) values (1, '00003', 16.90, 'A');
insert into PROD01_TABPRECOITEM (IDTAB, CODPROD, PRECO, ATIVO) values (1, '00004', 4.49, 'A');
insert into PROD01_TABPRECOITEM (IDTAB, CODPROD, PRECO, ATIVO) values (1, '00010', 74.90, 'A');
insert into PROD01_TABPRECOITEM (IDTAB, CODPROD, PRECO, ATIVO) values (2, '00010', 69.90, 'A');
insert into PROD01_TABPRECOITEM (IDTAB, CODPROD, PRECO, ATIVO) values (2, '00011', 199.90, 'A');
-- An item that no longer counts.
insert into PROD01_TABPRECOITEM (IDTAB, CODPROD, PRECO, ATIVO) values (2, '00002', 99.90, 'I');

-- Store 02 sells the shoe at its own price and has its own promotion on the polo shirt.
insert into PROD01_LOJAPRECO (CODPROD, LOJA, VENDA, PROMOCAO, PROMOCAOINI, PROMOCAOFIM) values ('00011', '02', 239.90, 0, null, null);
insert into PROD01_LOJAPRECO (CODPROD, LOJA, VENDA, PROMOCAO, PROMOCAOINI, PROMOCAOFIM) values ('00010', '02', 89.90, 79.90, '2026-01-01', '2027-12-31');

-- Product promotion prices with their period.
update PROD01 set PROMOCAO = 16.99, INIPROM = '2026-01-01', FIMPROM = '2027-12-31' where CODPROD = '00003';
update PROD01 set PROMOCAO = 49.90, INIPROM = '2026-01-01', FIMPROM = '2027-12-31' where CODPROD = '00012';

-- Quantity campaign: 5% from three pieces, 10% from six.
insert into PROD01_PROMO (ID, DESCRICAO, DATAINI, DATAFIM, TIPO) values (1, 'LEVE MAIS PAGUE MENOS', '2026-01-01', '2027-12-31', '%');
insert into PROD01_PROMODESC (PROMOID, QTDADE, DESCPERC) values (1, 3, 5);
insert into PROD01_PROMODESC (PROMOID, QTDADE, DESCPERC) values (1, 6, 10);
update PROD01 set PROMOID = 1 where CODPROD = '00010';

-- Customer campaigns: a percentage for a minimum sale, and gift cards hanging from the second one.
insert into CLIE01_PROMO (ID, NOME, DATAINI, DATAFIM, VLVENDAMIN, TIPO, DESCONTO, COMISSAO, ATIVO)
values (1, 'CLIENTE FIEL 5%', '2026-01-01', '2027-12-31', 100, '%', 5, 0, 'A');
insert into CLIE01_PROMO (ID, NOME, DATAINI, DATAFIM, VLVENDAMIN, TIPO, DESCONTO, COMISSAO, ATIVO)
values (2, 'CARTÃO-PRESENTE NATAL', '2026-11-01', '2027-01-31', 0, '$', 50, 0, 'A');
insert into CLIE01_PROMOCART (PROMOID, CARTNRO, CARTSENHA, RESGATEPEDIDO, RESGATEDATA) values (2, '600000000001', null, null, null);
insert into CLIE01_PROMOCART (PROMOID, CARTNRO, CARTSENHA, RESGATEPEDIDO, RESGATEDATA) values (2, '600000000002', null, null, null);
insert into CLIE01_PROMOPARTIC (PROMOID, CODCLIE, DATA_CAD, COD_USR) values (1, '000002', '2026-01-15 10:30:00', 1);
