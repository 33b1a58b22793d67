-- Fiscal documents of store 01 issued today, for the administration screen: adjustment notes of a supplier (an
-- NF-e authorised with two answers in its status history, an NFC-e the authority refused, which stays pending and
-- out of the resend, a cancelled NFC-e and an NF-e with a correction letter). Not sales: no day total counts them.

insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, PEDIDOIMP, CODFORN, NFE_CHAVE)
values ('01N0000001', 'n', current_date, '01', '55', '000001', '35261233444555000172559000000009011000009010');
insert into NOTA01 (PEDIDO, NUMERO, MODELO, CHAVE, DATA, HORA, XML, XMLDEST, XMLSTATUS, MOTIVO, VR_VENDA)
values ('01N0000001', '000901', '55', '35261233444555000172559000000009011000009010', current_date, '09:01:00', '<NFe/>', '<nfeProc/>', '100 - Autorizado o uso da NF-e', null, 150.00);
insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, PEDIDOIMP, CODFORN, NFE_CHAVE)
values ('01N0000002', 'n', current_date, '01', '65', '000001', '35261233444555000172659000000009021000009020');
insert into NOTA01 (PEDIDO, NUMERO, MODELO, CHAVE, DATA, HORA, XML, XMLDEST, XMLSTATUS, MOTIVO, VR_VENDA)
values ('01N0000002', '000902', '65', '35261233444555000172659000000009021000009020', current_date, '09:02:00', '<NFe/>', null, '225 - Rejeição: Falha no Schema XML do lote de NFe', null, 35.90);
insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, PEDIDOIMP, CODFORN, NFE_CHAVE)
values ('01N0000003', 'n', current_date, '01', '65', '000001', '35261233444555000172659000000009031000009030');
insert into NOTA01 (PEDIDO, NUMERO, MODELO, CHAVE, DATA, HORA, XML, XMLDEST, XMLSTATUS, MOTIVO, VR_VENDA)
values ('01N0000003', '000903', '65', '35261233444555000172659000000009031000009030', current_date, '09:03:00', '<NFe/>', '<nfeProc/>', '101 - Cancelamento de NF-e homologado', 'DESISTÊNCIA DO CLIENTE', 12.50);
insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, PEDIDOIMP, CODFORN, NFE_CHAVE)
values ('01N0000004', 'n', current_date, '01', '55', '000001', '35261233444555000172559000000009041000009040');
insert into NOTA01 (PEDIDO, NUMERO, MODELO, CHAVE, DATA, HORA, XML, XMLDEST, XMLSTATUS, MOTIVO, VR_VENDA)
values ('01N0000004', '000904', '55', '35261233444555000172559000000009041000009040', current_date, '09:04:00', '<NFe/>', '<nfeProc/>', '100 - Autorizado o uso da NF-e', null, 80.00);

insert into NOTA01_STATUS (PEDIDO, NUMERO, MODELO, IDSTATUS, DESCRICAO, DATAHORA)
values ('01N0000001', '000901', '55', 108, 'Serviço Paralisado Momentaneamente (curto prazo)', current_date + cast('09:01:00' as time));
insert into NOTA01_STATUS (PEDIDO, NUMERO, MODELO, IDSTATUS, DESCRICAO, DATAHORA)
values ('01N0000001', '000901', '55', 204, 'Rejeição: Duplicidade de NF-e', current_date + cast('09:02:00' as time));
insert into NOTA01_HIST (ID, TIPO, LOJA, DATA, PEDIDO, NUMERO, NSEQ, JUSTIFICATIVA, XML)
values (gen_id(GEN_NOTA01_HIST, 1), 'CC', '01', current_timestamp, '01N0000004', '000904', 1,
        'CORREÇÃO DO ENDEREÇO DO DESTINATÁRIO', '<procEventoNFe/>');
