-- A medicine without lot (16,90 at the store) that the demo benefit program grants at 14,90 (tools/convenio-demo: 10,43 paid by the
-- holder, 4,47 by the program), sold at store 01.
insert into PROD01 (CODPROD, DESCR, UN, NCM, SIT_TRIB, PRODICM, ICMI, VENDA, CUSTO, MEDIO, GRUPO, CODFORN, DTECE, VENDERPORPESO,
                    CONTROLARLOTE, REGISTROMS, CPRODANVISA, CLASSETERAPEUTICA, FARMREC, FARMUSO, DATA_CAD)
values ('00019', 'PARACETAMOL 750MG 20 COMPRIMIDOS', '6', '30049099', '0102', 18, 18, 16.90, 5.20, 5.20, '005', '000004',
        'A', 'N', 'N', '1000000000028', '1000000000028', '01', 0, 1, current_timestamp);
insert into QTDA01 (CODPROD, NUMERO, CODBARRA, LOJA1, TOTAL) values ('00019', '001', '7891000000601', 20, 20);
-- The program's share of a sale is an installment of its own payment document (TP_DOC 14), offered only at the
-- closing of a sale the program granted.
insert into TIPO_DOC (CODIGO, DESCRICAO, TAXA, LIMITE_CREDITO, TP_DOC, ATIVO, CARTAO, VER_VENDA, VER_COMPRA)
values ('14', 'EPHARMA', 0, 'N', 14, 'A', '', 'S', 'N');
