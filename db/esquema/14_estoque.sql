-- Suppliers, extra barcodes, transport and goods conference.

-- Suppliers, expense "suppliers" (SIGLA "D") and carriers (L07 = 1), with their representative.
create table FORN01 (
    CODFORN     VARCHAR(6) NOT NULL,
    GRUPO_FORN  INTEGER,
    NOME        VARCHAR(60),
    FANTASIA    VARCHAR(60),
    CGC         VARCHAR(18),
    INSCR       VARCHAR(18),
    TELE        VARCHAR(11),
    TELE2       VARCHAR(11),
    FAX         VARCHAR(11),
    CAIXAP      VARCHAR(6),
    CONTATO     VARCHAR(30),
    ULTIMA      TIMESTAMP,
    L04         DOUBLE PRECISION,
    CEP         VARCHAR(8),
    COD_UF      VARCHAR(2),
    COD_CIDA    VARCHAR(7),
    UF          CHAR(2),
    CIDA        VARCHAR(50),
    BAIRRO      VARCHAR(20),
    ENDE        VARCHAR(60),
    EMAIL       VARCHAR(80),
    L05         DOUBLE PRECISION,
    REPRES      VARCHAR(20),
    NASC_REP    TIMESTAMP,
    END_REP     VARCHAR(35),
    BAIRRO_REP  VARCHAR(20),
    CID_REP     VARCHAR(20),
    UF_REP      CHAR(2),
    FONE_REP    VARCHAR(11),
    FAX_REP     VARCHAR(11),
    FONER       VARCHAR(11),
    SIGLA       CHAR(1),
    L00         DOUBLE PRECISION,
    L01         DOUBLE PRECISION,
    L02         DOUBLE PRECISION,
    L03         DOUBLE PRECISION,
    L06         DOUBLE PRECISION,
    L07         DOUBLE PRECISION,
    L08         DOUBLE PRECISION,
    L09         DOUBLE PRECISION,
    L10         DOUBLE PRECISION,
    L11         DOUBLE PRECISION,
    L12         DOUBLE PRECISION,
    L13         DOUBLE PRECISION,
    PLANOCONTA  INTEGER,
    PEDIDO_LOTE VARCHAR(10),
    DATA_CAD    TIMESTAMP,
    constraint PK_FORN01 primary key (CODFORN)
);
create index IX_FORN01_1 on FORN01 (NOME);
create index IX_FORN01_2 on FORN01 (CGC);

-- Supplier groups.
create table FORN_GRUPO (
    GRUPO_FORN       INTEGER NOT NULL,
    DESCR_GRUPO_FRON VARCHAR(30),
    constraint PK_FORN_GRUPO primary key (GRUPO_FORN)
);

-- Related (extra) barcodes of a product grade, with the pack quantity the barcode stands for.
create table DEVI01 (
    CODPROD VARCHAR(5) NOT NULL,
    CODCLIE VARCHAR(6) NOT NULL,
    DEFEITO VARCHAR(40) NOT NULL,
    QTEMB   INTEGER,
    constraint PK_DEVI01 primary key (CODPROD, CODCLIE, DEFEITO)
);
-- An extra barcode belongs to one grade.
create unique index UK_DEVI01_1 on DEVI01 computed by (nullif(trim(DEFEITO), ''));
create index IX_DEVI01_1 on DEVI01 (DEFEITO);

-- Carrier, vehicle and driver of an order's transport (NF-e transport group, MDF-e).
create table PEDI01TRANSP (
    PEDIDO    VARCHAR(10) NOT NULL,
    CODTRANSP VARCHAR(6),
    PLACA     VARCHAR(8),
    MOTORISTA VARCHAR(60),
    constraint PK_PEDI01TRANSP primary key (PEDIDO)
);

-- Goods conference of an order ("Conf. de itens do pedido"): one row per counted group.
create table MOVI01_CONF (
    PEDIDO  VARCHAR(10) NOT NULL,
    NROITEM INTEGER,
    TIPO    CHAR(1),
    IDLOTE  INTEGER,
    CODPROD VARCHAR(5) NOT NULL,
    NUMERO  VARCHAR(3) NOT NULL,
    DATA    DATE,
    QTDADE  INTEGER,
    COD_USR INTEGER
);
-- One counted group per order, item, kind, lot and grade; an empty item or lot counts as one value.
create unique index UK_MOVI01_CONF_1 on MOVI01_CONF computed by (PEDIDO || '|' || coalesce(NROITEM, '') || '|' || coalesce(TIPO, '') || '|' || coalesce(IDLOTE, '') || '|' || CODPROD || '|' || NUMERO);
create index IX_MOVI01_CONF_1 on MOVI01_CONF (PEDIDO);
