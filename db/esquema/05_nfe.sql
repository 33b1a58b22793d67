-- NF-e and NFC-e documents and tax tables.

-- Fiscal documents of orders (NF-e 55, NFC-e 65, CF-e, paper 01) with XML, authorised XML, last status and cancellation reason; also the XML of downloaded supplier documents.
create table NOTA01 (
    PEDIDO       VARCHAR(10) NOT NULL,
    NUMERO       VARCHAR(9) NOT NULL,
    MODELO       VARCHAR(3),
    CHAVE        VARCHAR(44),
    CFOP         VARCHAR(5),
    DATA         DATE,
    HORA         VARCHAR(10),
    BASEICMS     NUMERIC(18,4),
    ICMS         NUMERIC(18,4),
    BASE_SUBTRIB NUMERIC(18,4),
    ICMS_SUBTRIB NUMERIC(18,4),
    VR_VENDA     NUMERIC(18,4),
    SECFAZ       CHAR(1),
    PLACA        VARCHAR(7),
    MOTIVO       VARCHAR(30),
    XML          BLOB SUB_TYPE TEXT,
    XMLDEST      BLOB SUB_TYPE TEXT,
    XMLSTATUS    VARCHAR(120),
    constraint PK_NOTA01 primary key (PEDIDO, NUMERO)
);
-- One document per access key; documents not yet keyed are many.
create unique index UK_NOTA01_1 on NOTA01 computed by (nullif(trim(CHAVE), ''));
create index IX_NOTA01_1 on NOTA01 (CHAVE);
create index IX_NOTA01_2 on NOTA01 (DATA);
create index IX_NOTA01_3 on NOTA01 (NUMERO, MODELO);

-- Status history of a document: one row per tax-authority answer code other than 0, 100, 101 (-1 = exception).
create table NOTA01_STATUS (
    PEDIDO    VARCHAR(10) NOT NULL,
    NUMERO    VARCHAR(9) NOT NULL,
    MODELO    VARCHAR(3) NOT NULL,
    IDSTATUS  INTEGER NOT NULL,
    DESCRICAO VARCHAR(200),
    DATAHORA  TIMESTAMP,
    CODUSR    INTEGER,
    constraint PK_NOTA01_STATUS primary key (PEDIDO, NUMERO, MODELO, IDSTATUS)
);

-- Document events: correction letters ("CC"), number voidings ("IN") and MDF-e manifests with their events ("MDFe").
create table NOTA01_HIST (
    ID            INTEGER NOT NULL,
    TIPO          VARCHAR(4),
    LOJA          VARCHAR(2),
    DATA          TIMESTAMP,
    PEDIDO        VARCHAR(10),
    NUMERO        VARCHAR(9),
    NSEQ          INTEGER,
    NUMEROINI     VARCHAR(9),
    NUMEROFIM     VARCHAR(9),
    MODELO        VARCHAR(3),
    SERIE         VARCHAR(3),
    JUSTIFICATIVA VARCHAR(1000),
    XML           BLOB SUB_TYPE TEXT,
    XMLDEST       BLOB SUB_TYPE TEXT,
    XMLSTATUS     VARCHAR(120),
    DATAFIM       TIMESTAMP,
    constraint PK_NOTA01_HIST primary key (ID)
);
create index IX_NOTA01_HIST_1 on NOTA01_HIST (TIPO, LOJA);
create index IX_NOTA01_HIST_2 on NOTA01_HIST (PEDIDO);

-- Origin orders of a grouped order.
create table PEDI01ORIGEM (
    PEDIDO       VARCHAR(10) NOT NULL,
    PEDIDOORIGEM VARCHAR(10) NOT NULL,
    constraint PK_PEDI01ORIGEM primary key (PEDIDO, PEDIDOORIGEM)
);

-- Approximate-tax rates per NCM and UF, and the FCP rate with its validity.
create table PROD01_NCMTAXA (
    NCM               VARCHAR(8) NOT NULL,
    UF                CHAR(2) NOT NULL,
    NACIONALFEDERAL   NUMERIC(18,4),
    IMPORTADOSFEDERAL NUMERIC(18,4),
    ESTADUAL          NUMERIC(18,4),
    MUNICIPAL         NUMERIC(18,4),
    FONTE             VARCHAR(60),
    CHAVE             VARCHAR(20),
    FCP               NUMERIC(18,4),
    VIGENCIAINICIO    DATE,
    VIGENCIAFIM       DATE,
    constraint PK_PROD01_NCMTAXA primary key (UF, NCM)
);
create index IX_PROD01_NCMTAXA_1 on PROD01_NCMTAXA (NCM);

-- ICMS-ST margin (MVA) per NCM and state.
create table PROD01_NCMMVA (
    NCM          VARCHAR(8) NOT NULL,
    COD_UF       VARCHAR(2) NOT NULL,
    MVA_LOCAL    NUMERIC(18,4),
    MVA_INTERIOR NUMERIC(18,4),
    constraint PK_PROD01_NCMMVA primary key (NCM, COD_UF)
);
