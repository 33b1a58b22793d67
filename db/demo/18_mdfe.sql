-- A sale of store 01 two days ago to CONSTRUTORA HORIZONTE (Campinas, SP) with its NF-e authorised: the document
-- the cargo-manifest assembly finds in its default period and adds to a new manifest. Its number sits among the
-- day's NF-e numbers of the administration screen (NF-e and NFC-e are numbered apart), so that list keeps its first
-- and last rows. No item or receivable rows: the demo's stock and receivables stay as the other screens' tests
-- know them.

insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, CODFORN, VENDEDOR, CODAREA, CPF, NF, BRUTO, DESCONTO, VL_FATU, PEDIDOIMP,
                    NFE_CHAVE)
values ('01M0000001', '1', current_date - 2, '01', '000004', '0001', '001', '14:20', '000902', 179.80, 0, 179.80, '55',
        '35261233444555000172550010000009021000009023');
insert into NOTA01 (PEDIDO, NUMERO, MODELO, CHAVE, CFOP, DATA, HORA, XML, XMLDEST, XMLSTATUS, MOTIVO, VR_VENDA)
values ('01M0000001', '000902', '55', '35261233444555000172550010000009021000009023', '5102', current_date - 2,
        '14:20:00', '<NFe/>', '<nfeProc/>', '100 - Autorizado o uso da NF-e', null, 179.80);
