-- Loyalty, gift cards, customer traffic and services.

-- Gift cards of a campaign: number, password and redemption.
-- A gift card number is unique across campaigns.
create table CLIE01_PROMOCART (
    PROMOID       INTEGER NOT NULL,
    CARTNRO       VARCHAR(20) NOT NULL,
    CARTSENHA     VARCHAR(20),
    RESGATEPEDIDO VARCHAR(10),
    RESGATEDATA   TIMESTAMP,
    constraint PK_CLIE01_PROMOCART primary key (PROMOID, CARTNRO),
    constraint UK_CLIE01_PROMOCART_1 unique (CARTNRO)
);

-- Customer traffic: customers attended per store, day and seller, and the seller's presence.
create table CLIE01_CIRCULA (
    LOJA             VARCHAR(2) NOT NULL,
    DATA             DATE NOT NULL,
    VENDEDOR         VARCHAR(4) NOT NULL,
    VENDEDORPRESENCA SMALLINT,
    QTCLIENTES       INTEGER,
    OBS              VARCHAR(200),
    COD_USR          INTEGER,
    constraint PK_CLIE01_CIRCULA primary key (LOJA, DATA, VENDEDOR)
);

-- Products published to the e-commerce service.
create table ECOMMERCE_PROD01 (
    CODPROD VARCHAR(5) NOT NULL,
    constraint PK_ECOMMERCE_PROD01 primary key (CODPROD)
);

-- Phones of the store network used for sale rating (written outside the system).
create table CELULAR (
    UUID       VARCHAR(40) NOT NULL,
    IP         VARCHAR(45),
    PLATAFORMA VARCHAR(20),
    VERSAO     VARCHAR(20),
    OPERADOR   VARCHAR(10),
    LOJA       VARCHAR(2),
    CAIXA      INTEGER,
    STATUS     VARCHAR(10),
    constraint PK_CELULAR primary key (UUID)
);
