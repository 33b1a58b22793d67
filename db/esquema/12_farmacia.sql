-- Pharmacy lots.

-- Lots of a product grade per store, with manufacture and expiry dates and the lot's stock.
create table QTDA01LOTE (
    ID      INTEGER NOT NULL,
    CODPROD VARCHAR(5) NOT NULL,
    NUMERO  VARCHAR(3) NOT NULL,
    LOJA    VARCHAR(2) NOT NULL,
    NLOTE   VARCHAR(20),
    DFAB    DATE,
    DVAL    DATE,
    ESTOQUE NUMERIC(18,4),
    COD_USR INTEGER,
    constraint PK_QTDA01LOTE primary key (ID)
);
create index IX_QTDA01LOTE_1 on QTDA01LOTE (CODPROD, NUMERO, LOJA, NLOTE, DFAB, DVAL);
