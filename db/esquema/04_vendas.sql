-- Sales screen.

-- Goods-check tags of orders: the tag (plate) under which an order's goods are checked, and entry confirmations.
create table PEDI01_CONF (
    PEDIDO     VARCHAR(10) NOT NULL,
    PLACA_CONF VARCHAR(8),
    OPERACAO   INTEGER,
    DATA       TIMESTAMP,
    COD_USR    INTEGER
);
create index IX_PEDI01_CONF_1 on PEDI01_CONF (PLACA_CONF);
create index IX_PEDI01_CONF_2 on PEDI01_CONF (PEDIDO);
