-- An order's item by its number: the write-back of an item's taxes finds its own row through this index
-- instead of reading every row of the order (IX_MOVI01_1) or every sale of the product (IX_MOVI01_2).
create index IX_MOVI01_5 on MOVI01 (PEDIDO, TIPO, NROITEM);
