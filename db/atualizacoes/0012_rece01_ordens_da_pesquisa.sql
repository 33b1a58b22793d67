-- The receivables search lists by document, NSU or amount, then by due date, order and instalment: with an index of
-- those columns the engine walks the instalments in that order and hands the first page over at once, instead of
-- sorting every instalment of the store's history first. The one of the due date, order and instalment lists the
-- instalments without an invoice first in the search by invoice, and serves every lookup by due date that the index
-- of the due date alone served.
create index IX_RECE01_7 on RECE01 (DOCUMENTO, DTA_VENCI, PEDIDO, PARCELA);
create index IX_RECE01_8 on RECE01 (RETORNO30, DTA_VENCI, PEDIDO, PARCELA);
create index IX_RECE01_9 on RECE01 (VL_DEVI, DTA_VENCI, PEDIDO, PARCELA);
create index IX_RECE01_10 on RECE01 (DTA_VENCI, PEDIDO, PARCELA);
drop index IX_RECE01_2;
