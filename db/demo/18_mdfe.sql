-- A sale of store 01 two days ago to CONSTRUTORA HORIZONTE (Campinas, SP) with its NF-e authorised: the document
-- the cargo-manifest assembly finds in its default period and adds to a new manifest. Its number sits among the
-- day's NF-e numbers of the administration screen (NF-e and NFC-e are numbered apart), so that list keeps its first
-- and last rows.

insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, CODFORN, VENDEDOR, CODAREA, CPF, NF, BRUTO, DESCONTO, VL_FATU, PEDIDOIMP,
                    NFE_CHAVE)
values ('01M0000001', '1', current_date - 2, '01', '000004', '0001', '001', '14:20', '000902', 179.80, 0, 179.80, '55',
        '35261233444555000172550010000009021000009023');
insert into MOVI01 (PEDIDO, LOJA, TIPO, NROITEM, CODPROD, NUMERO, DTA_PED, QTDADE, QTDADESOL, PRECO, PRECO_BRUTO,
                    PCUSTO, DESCONTO, CST, CFOP, ALIQ_ICMS)
values ('01M0000001', '01', '1', 1, '00010', '001', current_date - 2, 2, 2, 89.90, 89.90, 38.00, 0, '0102', '5102', 18);
insert into RECE01 (PEDIDO, PARCELA, LOJA, TIPODOC, CODCLIE, DATA, DTA_VENCI, DTA_PAGTO, VL_DEVI, VL_PAGO)
values ('01M0000001', '001', '01', '1', '000004', current_date - 2, current_date - 2, current_date - 2, 179.80, 179.80);
insert into NOTA01 (PEDIDO, NUMERO, MODELO, CHAVE, CFOP, DATA, HORA, XML, XMLDEST, XMLSTATUS, MOTIVO, VR_VENDA)
values ('01M0000001', '000902', '55', '35261233444555000172550010000009021000009023', '5102', current_date - 2,
        '14:20:00', '<NFe/>', '<nfeProc/>', '100 - Autorizado o uso da NF-e', null, 179.80);
