-- Sale closing: customer campaigns and expiry stock.

-- Customer campaigns ("Promocao por campanha/Feed Back"): minimum sale, kind, discount, commission, period; gift cards hang from them.
create table CLIE01_PROMO (
    ID         INTEGER NOT NULL,
    NOME       VARCHAR(80),
    DATAINI    DATE,
    DATAFIM    DATE,
    VLVENDAMIN NUMERIC(18,4),
    TIPO       VARCHAR(2),
    DESCONTO   NUMERIC(18,4),
    COMISSAO   NUMERIC(18,4),
    ATIVO      CHAR(1),
    constraint PK_CLIE01_PROMO primary key (ID)
);

-- Participation of a customer in a campaign (one per customer and campaign).
create table CLIE01_PROMOPARTIC (
    PROMOID  INTEGER NOT NULL,
    CODCLIE  VARCHAR(6) NOT NULL,
    DATA_CAD TIMESTAMP,
    COD_USR  INTEGER,
    constraint PK_CLIE01_PROMOPARTIC primary key (PROMOID, CODCLIE)
);

-- Stock by expiry date of a product (pharmacy validity control).
create table VALIDADE (
    CODPROD     VARCHAR(5) NOT NULL,
    DT_VALIDADE DATE NOT NULL,
    ESTOQUE     NUMERIC(18,4),
    constraint PK_VALIDADE primary key (CODPROD, DT_VALIDADE)
);
