-- A medicine without lot that the demo benefit program grants (tools/convenio-demo: 14,90 full, 10,43 paid by the
-- holder, 4,47 by the program), sold at store 01.
insert into PROD01 (CODPROD, DESCR, UN, NCM, SIT_TRIB, PRODICM, ICMI, VENDA, CUSTO, MEDIO, GRUPO, CODFORN, DTECE, VENDERPORPESO,
                    CONTROLARLOTE, REGISTROMS, CPRODANVISA, CLASSETERAPEUTICA, FARMREC, FARMUSO, DATA_CAD)
values ('00019', 'PARACETAMOL 750MG 20 COMPRIMIDOS', '6', '30049099', '0102', 18, 18, 14.90, 5.20, 5.20, '005', '000004',
        'A', 'N', 'N', '1000000000028', '1000000000028', '01', 0, 1, current_timestamp);
insert into QTDA01 (CODPROD, NUMERO, CODBARRA, LOJA1, TOTAL) values ('00019', '001', '7891000000601', 20, 20);
