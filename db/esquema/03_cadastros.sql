-- Products, stock rows, customers, sellers and their registers.

-- Products: description, unit, taxes, prices (sale, second, promotion, wholesale), cost, commission, classification and pharmacy data.
create table PROD01 (
    CODPROD           VARCHAR(5) NOT NULL,
    DESCR             VARCHAR(80),
    REFE              VARCHAR(30),
    UN                VARCHAR(1),
    NCM               VARCHAR(8),
    SIT_TRIB          VARCHAR(4),
    PRODICM           NUMERIC(18,4),
    ICMI              NUMERIC(18,4),
    ICM_RECUCAO       NUMERIC(18,4),
    PRODIPI           NUMERIC(18,4),
    PRODPIS           NUMERIC(18,4),
    PRODOUTRO         NUMERIC(18,4),
    CRED_ICM          NUMERIC(18,4),
    PERCUSTO          NUMERIC(18,4),
    LUCRO             NUMERIC(18,4),
    CUSTO             NUMERIC(18,4),
    MEDIO             NUMERIC(18,4),
    MDMEDIO           NUMERIC(18,4),
    MDVENDA           NUMERIC(18,4),
    VENDA             NUMERIC(18,4),
    VENDA2            NUMERIC(18,4),
    CREDITO           NUMERIC(18,4),
    PROMOCAO          NUMERIC(18,4),
    INIPROM           DATE,
    FIMPROM           DATE,
    PROMOID           INTEGER,
    DESCONTO          NUMERIC(18,4),
    COMISSAO          NUMERIC(18,4),
    EMBAL             VARCHAR(15),
    QTDAEMB           NUMERIC(18,4),
    GRAMA             NUMERIC(18,4),
    PESOLIQ           NUMERIC(18,4),
    PROMATAC          NUMERIC(18,4),
    DTECE             VARCHAR(1),
    DTECA             VARCHAR(40),
    DTEC1             VARCHAR(5),
    DTEC2             VARCHAR(1),
    DTECC             VARCHAR(10),
    DTEC9             VARCHAR(10),
    CONTROLARLOTE     CHAR(1),
    VENDERPORPESO     CHAR(1),
    REGISTROMS        VARCHAR(14),
    FARMREC           NUMERIC(18,4),
    FARMUSO           NUMERIC(18,4),
    CPRODANVISA       VARCHAR(13),
    CLASSETERAPEUTICA VARCHAR(10),
    COD_ARTIGO        INTEGER,
    COD_MARCA         INTEGER,
    COD_COR           INTEGER,
    COLECAOID         INTEGER,
    CODFORN           VARCHAR(6),
    GRUPO             VARCHAR(3),
    L09               VARCHAR(10),
    DATA_CAD          TIMESTAMP,
    DT_COMPRA         DATE,
    DT_VENDA          DATE,
    constraint PK_PROD01 primary key (CODPROD)
);
create index IX_PROD01_1 on PROD01 (DESCR);
create index IX_PROD01_2 on PROD01 (REFE);
create index IX_PROD01_3 on PROD01 (GRUPO);
create index IX_PROD01_4 on PROD01 (CODFORN);
create index IX_PROD01_5 on PROD01 (NCM);

-- Product photo.
create table PROD01_FOTO (
    CODPROD VARCHAR(5) NOT NULL,
    FOTO    BLOB SUB_TYPE BINARY,
    constraint PK_PROD01_FOTO primary key (CODPROD)
);

-- Brands.
create table PROD01_MARCA (
    COD_MARCA INTEGER NOT NULL,
    CODFORN   VARCHAR(6),
    DESCR     VARCHAR(50),
    constraint PK_PROD01_MARCA primary key (COD_MARCA)
);

-- Collections.
create table PROD01_COLECAO (
    ID    INTEGER NOT NULL,
    DESCR VARCHAR(50),
    constraint PK_PROD01_COLECAO primary key (ID)
);

-- Colours.
create table PROD01_COR (
    COD_COR  INTEGER NOT NULL,
    NOME_COR VARCHAR(40),
    constraint PK_PROD01_COR primary key (COD_COR)
);

-- Articles (kinds of goods); a description containing "CALCADO"/"CALCADO" marks shoes in reports.
create table PROD01_ARTIGO (
    COD_ARTIGO  INTEGER NOT NULL,
    DESCR       VARCHAR(30),
    DESCR_ABREV VARCHAR(5),
    PEDIDO_LOTE VARCHAR(10),
    constraint PK_PROD01_ARTIGO primary key (COD_ARTIGO)
);

-- Product genders (register).
create table PROD01_GENERO (
    COD_GENERO INTEGER NOT NULL,
    DESCRICAO  VARCHAR(40),
    constraint PK_PROD01_GENERO primary key (COD_GENERO)
);

-- NCM codes with their CEST.
create table PROD01_NCM (
    NCM  VARCHAR(8) NOT NULL,
    CEST VARCHAR(7),
    constraint PK_PROD01_NCM primary key (NCM)
);

-- Store-specific price and promotion of a product.
create table PROD01_LOJAPRECO (
    CODPROD     VARCHAR(5) NOT NULL,
    LOJA        VARCHAR(2) NOT NULL,
    VENDA       NUMERIC(18,4),
    PROMOCAO    NUMERIC(18,4),
    PROMOCAOINI DATE,
    PROMOCAOFIM DATE,
    PROMOID     INTEGER,
    constraint PK_PROD01_LOJAPRECO primary key (CODPROD, LOJA)
);

-- Campaign promotions ("Cadastro de promocao por campanha").
create table PROD01_PROMO (
    ID        INTEGER NOT NULL,
    DESCRICAO VARCHAR(60),
    DATAINI   DATE,
    DATAFIM   DATE,
    TIPO      VARCHAR(1),
    constraint PK_PROD01_PROMO primary key (ID)
);

-- Discount tiers of a campaign.
create table PROD01_PROMODESC (
    PROMOID  INTEGER NOT NULL,
    QTDADE   INTEGER NOT NULL,
    DESCPERC NUMERIC(18,4),
    constraint PK_PROD01_PROMODESC primary key (PROMOID, QTDADE)
);

-- Price tables.
create table PROD01_TABPRECO (
    ID     INTEGER NOT NULL,
    NOME   VARCHAR(80),
    ATIVO  CHAR(1),
    CODUSR INTEGER,
    constraint PK_PROD01_TABPRECO primary key (ID)
);

-- Product prices of a price table.
create table PROD01_TABPRECOITEM (
    IDTAB   INTEGER NOT NULL,
    CODPROD VARCHAR(5) NOT NULL,
    PRECO   NUMERIC(18,4),
    ATIVO   CHAR(1),
    constraint PK_PROD01_TABPRECOITEM primary key (IDTAB, CODPROD)
);

-- Stock rows: one per product grade, with barcode and the stock of each store in sixty columns.
create table QTDA01 (
    CODPROD     VARCHAR(5) NOT NULL,
    NUMERO      VARCHAR(3) NOT NULL,
    CODBARRA    VARCHAR(20),
    LOJA1       NUMERIC(18,4),
    LOJA2       NUMERIC(18,4),
    LOJA3       NUMERIC(18,4),
    LOJA4       NUMERIC(18,4),
    LOJA5       NUMERIC(18,4),
    LOJA6       NUMERIC(18,4),
    LOJA7       NUMERIC(18,4),
    LOJA8       NUMERIC(18,4),
    LOJA9       NUMERIC(18,4),
    LOJA10      NUMERIC(18,4),
    LOJA11      NUMERIC(18,4),
    LOJA12      NUMERIC(18,4),
    LOJA13      NUMERIC(18,4),
    LOJA14      NUMERIC(18,4),
    LOJA15      NUMERIC(18,4),
    LOJA16      NUMERIC(18,4),
    LOJA17      NUMERIC(18,4),
    LOJA18      NUMERIC(18,4),
    LOJA19      NUMERIC(18,4),
    LOJA20      NUMERIC(18,4),
    LOJA21      NUMERIC(18,4),
    LOJA22      NUMERIC(18,4),
    LOJA23      NUMERIC(18,4),
    LOJA24      NUMERIC(18,4),
    LOJA25      NUMERIC(18,4),
    LOJA26      NUMERIC(18,4),
    LOJA27      NUMERIC(18,4),
    LOJA28      NUMERIC(18,4),
    LOJA29      NUMERIC(18,4),
    LOJA30      NUMERIC(18,4),
    LOJA31      NUMERIC(18,4),
    LOJA32      NUMERIC(18,4),
    LOJA33      NUMERIC(18,4),
    LOJA34      NUMERIC(18,4),
    LOJA35      NUMERIC(18,4),
    LOJA36      NUMERIC(18,4),
    LOJA37      NUMERIC(18,4),
    LOJA38      NUMERIC(18,4),
    LOJA39      NUMERIC(18,4),
    LOJA40      NUMERIC(18,4),
    LOJA41      NUMERIC(18,4),
    LOJA42      NUMERIC(18,4),
    LOJA43      NUMERIC(18,4),
    LOJA44      NUMERIC(18,4),
    LOJA45      NUMERIC(18,4),
    LOJA46      NUMERIC(18,4),
    LOJA47      NUMERIC(18,4),
    LOJA48      NUMERIC(18,4),
    LOJA49      NUMERIC(18,4),
    LOJA50      NUMERIC(18,4),
    LOJA51      NUMERIC(18,4),
    LOJA52      NUMERIC(18,4),
    LOJA53      NUMERIC(18,4),
    LOJA54      NUMERIC(18,4),
    LOJA55      NUMERIC(18,4),
    LOJA56      NUMERIC(18,4),
    LOJA57      NUMERIC(18,4),
    LOJA58      NUMERIC(18,4),
    LOJA59      NUMERIC(18,4),
    LOJA60      NUMERIC(18,4),
    TOTAL       NUMERIC(18,4),
    DTA_ESTOQUE TIMESTAMP,
    COD_USR     INTEGER,
    constraint PK_QTDA01 primary key (CODPROD, NUMERO)
);
-- A barcode belongs to one grade; grades without a barcode are many.
create unique index UK_QTDA01_1 on QTDA01 computed by (nullif(trim(CODBARRA), ''));
create index IX_QTDA01_1 on QTDA01 (CODBARRA);

-- Recipes / kits: a product grade that is made of components (TIPO "K" = kit).
create table RECEITA (
    CODPROD VARCHAR(5) NOT NULL,
    NUMERO  VARCHAR(3) NOT NULL,
    TIPO    CHAR(1),
    constraint PK_RECEITA primary key (CODPROD, NUMERO)
);

-- Components of a recipe or kit.
create table REC_ITENS (
    CODPROD VARCHAR(5) NOT NULL,
    NUMERO  VARCHAR(3) NOT NULL,
    CODCOMP VARCHAR(5) NOT NULL,
    NUMCOMP VARCHAR(3) NOT NULL,
    QTDADE  NUMERIC(18,4),
    CUSTO   NUMERIC(18,4),
    constraint PK_REC_ITENS primary key (CODPROD, NUMERO, CODCOMP, NUMCOMP)
);
create index IX_REC_ITENS_1 on REC_ITENS (CODCOMP, NUMCOMP);

-- Product groups.
create table GRUP01 (
    GRUPO  VARCHAR(3) NOT NULL,
    TITULO VARCHAR(50),
    constraint PK_GRUP01 primary key (GRUPO)
);

-- Customers, and also prescribers (TPFARMAC "S") and the sellers' linked customer rows.
create table CLIE01 (
    CODCLIE             VARCHAR(6) NOT NULL,
    NOME                VARCHAR(60),
    FANTASIA            VARCHAR(40),
    TPCLIENT            CHAR(1),
    TPFARMAC            CHAR(1),
    SIGLA               CHAR(1),
    CPF                 VARCHAR(11),
    CPFCLI              VARCHAR(15),
    IDENT               VARCHAR(15),
    IDENTORGAOEXPEDIDOR VARCHAR(8),
    CGC                 VARCHAR(18),
    INSCR               VARCHAR(18),
    TELE                VARCHAR(11),
    TELE2               VARCHAR(11),
    TELE3               VARCHAR(11),
    FAX                 VARCHAR(11),
    COD_UF              VARCHAR(2),
    COD_CIDA            VARCHAR(7),
    UF                  CHAR(2),
    CIDA                VARCHAR(50),
    CEP                 VARCHAR(8),
    BAIRRO              VARCHAR(20),
    ENDE                VARCHAR(60),
    OBS8VUZEL           VARCHAR(65),
    OBS7VUZEL           VARCHAR(10),
    OBS5                VARCHAR(10),
    OBS1                VARCHAR(99),
    OBSPARENTE          VARCHAR(60),
    PARENTE2            CHAR(1),
    DOCCLIE             VARCHAR(10),
    LIMITE              NUMERIC(18,4),
    VLCONCEDIDO         NUMERIC(18,4),
    SEXO                CHAR(1),
    CIVIL               CHAR(1),
    CODAREA             VARCHAR(3),
    CODGCLI             VARCHAR(3),
    NASC                DATE,
    DATA_CAD            TIMESTAMP,
    DESCVENDA           NUMERIC(18,4),
    FRETEPORCONTA       CHAR(1) NOT NULL,
    CONTACLI            VARCHAR(10),
    NOTIFICA            CHAR(1),
    NOMEP               VARCHAR(35),
    VENDEDOR            VARCHAR(4),
    VALOR4              DOUBLE PRECISION,
    VALOR5              DOUBLE PRECISION,
    PROFCONSELHO        VARCHAR(10),
    PROFNREGISTRO       VARCHAR(20),
    constraint PK_CLIE01 primary key (CODCLIE)
);
-- A loyalty card number belongs to one customer; customers without a card are many.
create unique index UK_CLIE01_1 on CLIE01 computed by (nullif(trim(DOCCLIE), ''));
create index IX_CLIE01_1 on CLIE01 (NOME);
create index IX_CLIE01_2 on CLIE01 (CPF);
create index IX_CLIE01_3 on CLIE01 (CGC);
create index IX_CLIE01_4 on CLIE01 (DOCCLIE);
create index IX_CLIE01_5 on CLIE01 (CPFCLI);

-- Dependants of a customer.
create table CLIE01_DEP (
    CODCLIE  VARCHAR(6) NOT NULL,
    ID_DEP   INTEGER NOT NULL,
    NOME     VARCHAR(60),
    NASC     DATE,
    TIPO_DEP INTEGER,
    DATA_CAD DATE,
    constraint PK_CLIE01_DEP primary key (CODCLIE, ID_DEP)
);

-- Customer groups with boleto fine, interest, discount and protest rules; the group name marks public bodies, builders, rural producers.
create table GCLI01 (
    CODGCLI       VARCHAR(3) NOT NULL,
    GCLI          VARCHAR(40),
    TAXA_MULTA    NUMERIC(18,4),
    TAXA_MORA     NUMERIC(18,4),
    DATAMULTA     INTEGER,
    DATAMORA      INTEGER,
    DESCONTO      NUMERIC(18,4),
    DATADESCONTO  INTEGER,
    DESCONTO2     NUMERIC(18,4),
    DATADESCONTO2 INTEGER,
    PROTESTO      INTEGER,
    constraint PK_GCLI01 primary key (CODGCLI)
);

-- Sellers (also drivers, technicians "RT" and driving instructors); a seller is linked to the customer row with the same CPF.
create table VEND01 (
    VENDEDOR    VARCHAR(4) NOT NULL,
    NOMEVEND    VARCHAR(60),
    CPFVEND     VARCHAR(14),
    COMISSAOVE  NUMERIC(18,4),
    SITUACAO    CHAR(1),
    TIPOVEND    VARCHAR(2),
    LOJAVEND    VARCHAR(2),
    PERLOJAVEN  NUMERIC(18,4),
    TELEVEND    VARCHAR(11),
    PEDIDO_LOTE VARCHAR(10),
    constraint PK_VEND01 primary key (VENDEDOR)
);
create index IX_VEND01_1 on VEND01 (CPFVEND);

-- Delivery loads; read by the sales search to show the driver.
create table CARG01 (
    CODCARG  VARCHAR(6) NOT NULL,
    VENDEDOR VARCHAR(4),
    constraint PK_CARG01 primary key (CODCARG)
);

-- Grade register (sizes, colours).
create table PROD01_GRADE (
    CODGRADE  VARCHAR(3) NOT NULL,
    DESCRICAO VARCHAR(40),
    constraint PK_PROD01_GRADE primary key (CODGRADE)
);
