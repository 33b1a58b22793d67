-- The receivables search by order number lists an order's instalments by due date: with this index the engine
-- walks the instalments in that order and hands over the first ones at once, instead of sorting every instalment
-- of the store's history first.
create index IX_RECE01_6 on RECE01 (PEDIDO, DTA_VENCI, PARCELA);
