-- A pending NF-e of store 01, ten days old: a supplier adjustment note whose number was taken and never signed
-- (no XML), so the resend leaves it alone and the administration screen offers to delete its record ("Apagar
-- NFe/NFCe não aprovada") or to void its number. Outside the screen's default period: found without the date
-- filter.

insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, PEDIDOIMP, CODFORN)
values ('01N0000005', 'n', current_date - 10, '01', '55', '000001');
insert into NOTA01 (PEDIDO, NUMERO, MODELO, DATA, HORA, XML, XMLDEST, XMLSTATUS, MOTIVO, VR_VENDA)
values ('01N0000005', '000905', '55', current_date - 10, '10:05:00', null, null, null, null, 42.00);
