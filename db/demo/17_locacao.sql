-- Two rentals of store 01 for the rental screens: a reservation whose event began yesterday (due for hand-over)
-- and one handed over whose event ended three days ago (due for return), both with their pieces.

insert into PEDI01 (PEDIDO, TIPO, CODACES, DATA, LOJA, CODFORN, VENDEDOR, BRUTO, DESCONTO, DTA_PROC,
                    DTA_PRODUCAO, ENTR_QTDIARIA, ENTR_KM, ENTR_TAXA_ENTREGA, ENTR_ENDERECO, ENTR_CONTATO, ENTR_FONE,
                    OBSP1)
values ('01L0000001', 'B', 'L', current_date - 3, '01', '000002', '0001', 78.29, 0, current_date - 1,
        current_date + 1, 3, 12, 15, 'RUA DAS FLORES, 100', 'MARIA', '1133334444', 'FESTA DE ANIVERSARIO');
insert into MOVI01 (PEDIDO, LOJA, TIPO, NROITEM, CODPROD, NUMERO, DTA_PED, QTDADE, PRECO, PRECO_BRUTO, PCUSTO)
values ('01L0000001', '01', 'B', 1, '00011', '038', current_date - 3, 1, 78.29, 150.00, 40.00);

insert into PEDI01 (PEDIDO, TIPO, CODACES, DATA, LOJA, CODFORN, VENDEDOR, BRUTO, DESCONTO, DTA_PROC,
                    DTA_PRODUCAO, ENTR_QTDIARIA, ENTR_KM, ENTR_TAXA_ENTREGA, ENTR_ENDERECO, ENTR_CONTATO, ENTR_FONE,
                    OBSP1, OBSP2)
values ('01L0000002', '1', 'L', current_date - 10, '01', '000002', '0001', 138.09, 0, current_date - 5,
        current_date - 3, 3, 8, 10, 'AV. CENTRAL, 2000', 'JOSE', '1144445555', 'CASAMENTO',
        'Locacao=Versão 7Kd.Cfm1.0.0.0');
insert into MOVI01 (PEDIDO, LOJA, TIPO, NROITEM, CODPROD, NUMERO, DTA_PED, QTDADE, PRECO, PRECO_BRUTO, PCUSTO)
values ('01L0000002', '01', '1', 1, '00001', '001', current_date - 10, 4, 29.90, 60.00, 15.00);
insert into MOVI01 (PEDIDO, LOJA, TIPO, NROITEM, CODPROD, NUMERO, DTA_PED, QTDADE, PRECO, PRECO_BRUTO, PCUSTO)
values ('01L0000002', '01', '1', 2, '00011', '039', current_date - 10, 1, 18.49, 40.00, 9.00);
