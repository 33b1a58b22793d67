-- Shell: company, stores, users, rights, registers and the order tables.

-- The single company row: name, address, tax numbers, default store, area and account, e-mail account and certificate of the fiscal documents.
create table PARAM01 (
    EMPRESA             VARCHAR(35),
    CIDADE              VARCHAR(30),
    UF                  CHAR(2),
    FAX                 VARCHAR(10),
    ENDERECO            VARCHAR(34),
    NUMERO              VARCHAR(5),
    COMPLEMENTO         VARCHAR(22),
    BAIRRO              VARCHAR(15),
    CEP                 VARCHAR(8),
    CONTATO             VARCHAR(28),
    TELEFONE            VARCHAR(12),
    INSC_EST            VARCHAR(14),
    CNPJ                VARCHAR(14),
    LOJA                VARCHAR(2),
    CONTA               VARCHAR(10),
    TIPO_DESC           CHAR(1),
    CODAREA             VARCHAR(3),
    SN1                 VARCHAR(5),
    SN2                 VARCHAR(5),
    SN3                 VARCHAR(5),
    TAB1                VARCHAR(30),
    TAB2                VARCHAR(30),
    TAB3                VARCHAR(30),
    TAB4                VARCHAR(30),
    TAB5                VARCHAR(30),
    UTILIZA_ST          CHAR(1),
    VR_SUBTRIB          NUMERIC(18,4),
    NFE_EMAIL           INTEGER,
    NFECERT_SUBJECTNAME BLOB SUB_TYPE TEXT,
    NFECERT_NUMSERIE    VARCHAR(200)
);

-- Named company-wide settings: a plain row is a flag, a bracketed row "[name|value]" carries a value.
create table PARAM01_MODULO (
    MODULO VARCHAR(300) NOT NULL,
    ENTRAR CHAR(1)
);

-- The stores of the installation (codes 01 to 60), with address, tax data, certificate and NF-e texts; loaded into per-store arrays at start-up.
create table LOJA01 (
    CODLOJA             VARCHAR(2) NOT NULL,
    DESCLOJA            VARCHAR(60),
    ATIVA               CHAR(1),
    RAZAO_SOCIAL        VARCHAR(60),
    CNPJ                VARCHAR(18),
    INSCR               VARCHAR(18),
    IM                  VARCHAR(20),
    TELEFONE            VARCHAR(12),
    EMAIL               VARCHAR(80),
    COD_UF              VARCHAR(2),
    COD_CIDA            VARCHAR(7),
    UF                  CHAR(2),
    CIDADE              VARCHAR(30),
    ENDERECO            VARCHAR(34),
    BAIRRO              VARCHAR(15),
    NUMERO              VARCHAR(5),
    CEP                 VARCHAR(8),
    TAXA_ENTREGA        NUMERIC(18,4),
    OBSECF              VARCHAR(500),
    OBSNFE              VARCHAR(500),
    NFECERT_NUMSERIE    VARCHAR(200),
    NFECERT_SUBJECTNAME BLOB SUB_TYPE TEXT,
    NFECERT_ARQUIVO     BLOB SUB_TYPE BINARY,
    DATA_CAD            TIMESTAMP,
    CONTADOR_ID         INTEGER,
    PERFIL              CHAR(1),
    TEM_CARTAO_POS      CHAR(1),
    COD_GRUPOLOJA       INTEGER,
    TABELAPRECO         INTEGER,
    constraint PK_LOJA01 primary key (CODLOJA)
);

-- Per-store feature switches and values, same row forms as PARAM01_MODULO.
create table LOJA01_MODULO (
    CODLOJA VARCHAR(2) NOT NULL,
    MODULO  VARCHAR(300) NOT NULL,
    ENTRAR  CHAR(1),
    constraint PK_LOJA01_MODULO primary key (CODLOJA, MODULO)
);

-- Bank, wallet and cash accounts of the stores, with boleto and bank-web-service settings; "CL" rows are each store's own cash.
create table LOJA01_CC (
    ID                     INTEGER NOT NULL,
    LOJA                   VARCHAR(2),
    CEDENTE                VARCHAR(40),
    BANCO                  VARCHAR(4),
    CARTEIRA               VARCHAR(3),
    AGENCIA                VARCHAR(10),
    AGENCIA_DIG            VARCHAR(2),
    CONTA                  VARCHAR(8),
    CONTA_DIG              VARCHAR(1),
    ATIVO                  CHAR(1),
    MORA                   NUMERIC(18,4),
    MULTA                  NUMERIC(18,4),
    PROTESTO               INTEGER,
    NOSSONUMERO            INTEGER,
    REMESSA                INTEGER,
    LOTE                   INTEGER,
    ACEITE                 CHAR(1),
    CONVENIO               VARCHAR(20),
    MODALIDADEVARIACAO     VARCHAR(3),
    CEDENTEWS_CLIENTID     VARCHAR(400),
    CEDENTEWS_CLIENTSECRET VARCHAR(400),
    CEDENTEWS_KEYUSER      VARCHAR(400),
    ESPECIEDOC             VARCHAR(2),
    CODGCLI                VARCHAR(3),
    MENSAGEM1              VARCHAR(200),
    MENSAGEM2              VARCHAR(200),
    MENSAGEM3              VARCHAR(200),
    MENSAGEM4              VARCHAR(200),
    MENSAGEM5              VARCHAR(200),
    MENSAGEM6              VARCHAR(200),
    MENSAGEM7              VARCHAR(200),
    MENSAGEM8              VARCHAR(200),
    CEDENTEWS_ENVPORAPI    CHAR(1),
    CEDENTEWS_ARQUIVOCRT   BLOB SUB_TYPE BINARY,
    CEDENTEWS_ARQUIVOKEY   BLOB SUB_TYPE BINARY,
    constraint PK_LOJA01_CC primary key (ID)
);
-- One store-cash account ("CL") per store.
create unique index UK_LOJA01_CC_1 on LOJA01_CC computed by (case when BANCO = 'CL' then LOJA end);
create index IX_LOJA01_CC_1 on LOJA01_CC (LOJA);

-- Store groups used as a report filter (store-group picker).
create table LOJA01_GRUPO (
    COD_GRUPOLOJA  INTEGER NOT NULL,
    NOME_GRUPOLOJA VARCHAR(40),
    constraint PK_LOJA01_GRUPO primary key (COD_GRUPOLOJA)
);

-- The accountant a store sends its fiscal files to.
create table LOJA01_CONTADOR (
    CONTADOR_ID INTEGER NOT NULL,
    NOME        VARCHAR(60),
    EMAIL       VARCHAR(100),
    constraint PK_LOJA01_CONTADOR primary key (CONTADOR_ID)
);

-- Users of the programs: login name, stored password, manager flag, store restriction and discount limit.
-- Login finds the user by name: one user per name.
create table USUARIO (
    CODIGO    INTEGER NOT NULL,
    NOME      VARCHAR(60),
    SENHA     VARCHAR(32),
    STATUS    CHAR(1),
    GERENTE   CHAR(1),
    LOJA      VARCHAR(2),
    DESCVENDA NUMERIC(18,4),
    constraint PK_USUARIO primary key (CODIGO),
    constraint UK_USUARIO_1 unique (NOME)
);

-- One row per password change while password expiry is on (password history and age).
create table USUARIO_EXPIRA (
    ID     INTEGER NOT NULL,
    CODUSR INTEGER,
    SENHA  VARCHAR(32),
    DATA   TIMESTAMP,
    constraint PK_USUARIO_EXPIRA primary key (ID)
);

-- Rights: one row per user and module key (screen, report, action or privilege).
create table MODULO (
    USUARIO    INTEGER NOT NULL,
    MODULO     VARCHAR(100) NOT NULL,
    ENTRAR     CHAR(1),
    INCLUIR    CHAR(1),
    ALTERAR    CHAR(1),
    EXCLUIR    CHAR(1),
    PESQUISAR  CHAR(1),
    TODAS_LOJA CHAR(1),
    constraint PK_MODULO primary key (USUARIO, MODULO)
);

-- General audit trail written by the program: one row per changed field, insert or delete, plus the login/logout row (NOME_TABELA "LOGIN", NOME_CAMPO "ACESSO").
create table AD_GERAL_TEXTO (
    IDMACLOGIN         INTEGER,
    END_MAC            VARCHAR(17),
    VERSAO             VARCHAR(30),
    COD_USR            INTEGER,
    DATA               TIMESTAMP,
    OPERACAO           CHAR(1),
    NOME_TABELA        VARCHAR(31),
    NOME_CHAVEANDVALUE VARCHAR(500),
    NOME_CAMPO         VARCHAR(31),
    VALOR_ANTERIOR     VARCHAR(4000),
    VALOR_NOVO         VARCHAR(4000)
);
create index IX_AD_GERAL_TEXTO_1 on AD_GERAL_TEXTO (NOME_TABELA, DATA);
create index IX_AD_GERAL_TEXTO_2 on AD_GERAL_TEXTO (COD_USR, DATA);

-- Key/value complements of an order: change given, exchange credit, gift-voucher value, analysis answer, simulated discount, benefit-program authorisation, CRM bonus.
create table PEDI01_CPL (
    PEDIDO  VARCHAR(10) NOT NULL,
    MODULO  VARCHAR(40) NOT NULL,
    CAMPO   VARCHAR(60) NOT NULL,
    VALOR   VARCHAR(1000),
    COD_USR INTEGER,
    DATA    TIMESTAMP DEFAULT CURRENT_TIMESTAMP,
    constraint PK_PEDI01_CPL primary key (PEDIDO, MODULO, CAMPO)
);

-- Pictures and files attached to rows of other tables: store logos ("LOJA01"), group pictures for labels ("GRUP01"), supplier PDFs ("FORN01.PDF"), product photos.
create table CAD_FOTO (
    ID         INTEGER NOT NULL,
    TABELA     VARCHAR(20) NOT NULL,
    VALORCHAVE VARCHAR(12) NOT NULL,
    FOTO       BLOB SUB_TYPE BINARY NOT NULL,
    constraint PK_CAD_FOTO primary key (ID)
);
-- Logos and label pictures: one per owner; other owners may have several.
create unique index UK_CAD_FOTO_1 on CAD_FOTO computed by (case when TABELA in ('LOJA01', 'GRUP01') then TABELA || '|' || VALORCHAVE end);
create index IX_CAD_FOTO_1 on CAD_FOTO (TABELA, VALORCHAVE);

-- Brazilian states with IBGE codes; the row ('99','EXTERIOR','EX') is forced for abroad.
-- State letters name one state.
create table CAD_UF (
    UF_COD_IBGE VARCHAR(2) NOT NULL,
    NOME_ESTADO VARCHAR(30),
    UF          CHAR(2),
    constraint PK_CAD_UF primary key (UF_COD_IBGE),
    constraint UK_CAD_UF_1 unique (UF)
);

-- Municipalities with IBGE codes; the row ('9999999','99','EXTERIOR') is forced for abroad.
create table CAD_CIDADE (
    MUNICIPIO_COD_IBGE VARCHAR(7) NOT NULL,
    UF_COD_IBGE        VARCHAR(2),
    NOME_MUNICIPIO     VARCHAR(50),
    constraint PK_CAD_CIDADE primary key (MUNICIPIO_COD_IBGE)
);
create index IX_CAD_CIDADE_1 on CAD_CIDADE (UF_COD_IBGE);

-- Vehicles: cargo-manifest vehicles (MDF-e) and the cars of driving-school lessons.
create table CAD_VEICULO (
    PLACA       VARCHAR(8) NOT NULL,
    COD_UF      VARCHAR(2),
    RENAVAM     VARCHAR(11),
    TARA        INTEGER,
    TVEICULO    VARCHAR(5),
    TCARROCERIA SMALLINT,
    NOME        VARCHAR(50),
    CAMBIO      VARCHAR(20),
    ATIVO       CHAR(1),
    constraint PK_CAD_VEICULO primary key (PLACA)
);

-- Card acquirers.
create table CAD_ADQUIRENTE (
    ID   INTEGER NOT NULL,
    NOME VARCHAR(60),
    constraint PK_CAD_ADQUIRENTE primary key (ID)
);

-- Acquirers per store (the first row of a store is its default acquirer) with the anticipation flag.
-- An acquirer is listed once per store.
create table CAD_ADQUIRENTELOJA (
    LOJA         VARCHAR(2),
    ANTECIPACAO  CHAR(1),
    ID           INTEGER NOT NULL,
    IDADQUIRENTE INTEGER NOT NULL,
    constraint PK_CAD_ADQUIRENTELOJA primary key (ID),
    constraint UK_CAD_ADQUIRENTELOJA_1 unique (IDADQUIRENTE, LOJA)
);

-- Rate sets of an acquirer, in percent per term.
create table CAD_ADQUIRENTETAXA (
    IDTAXA       INTEGER NOT NULL,
    DEBITO       NUMERIC(18,4),
    ROTATIVO     NUMERIC(18,4),
    PARC2A6      NUMERIC(18,4),
    PARC7A12     NUMERIC(18,4),
    PARCACIMA12  NUMERIC(18,4),
    ADICPARC     NUMERIC(18,4),
    IDADQUIRENTE INTEGER,
    constraint PK_CAD_ADQUIRENTETAXA primary key (IDTAXA)
);

-- Card brands of a rate set per store.
create table CAD_ADQUIRENTETAXABAND (
    BANDEIRA VARCHAR(40) NOT NULL,
    LOJA     VARCHAR(2) NOT NULL,
    IDTAXA   INTEGER NOT NULL,
    constraint PK_CAD_ADQUIRENTETAXABAND primary key (IDTAXA, LOJA, BANDEIRA)
);

-- SMTP accounts; PARAM01.NFE_EMAIL names the one used for fiscal documents.
create table CAD_EMAIL (
    ID      INTEGER NOT NULL,
    SMTP    VARCHAR(60),
    PORTA   INTEGER,
    USUARIO VARCHAR(60),
    SENHA   VARCHAR(30),
    SSL     CHAR(1),
    constraint PK_CAD_EMAIL primary key (ID)
);

-- Chart of accounts (expenses and revenues), looked up by reduced code.
create table PLANOCONTA (
    REDUZIDA   INTEGER NOT NULL,
    CODIGO     VARCHAR(40),
    DESCRICAO  VARCHAR(40),
    TIPO_CONTA VARCHAR(10),
    TIPO       VARCHAR(10),
    ATIVA      SMALLINT,
    EXCLUIDO   SMALLINT,
    LOJA       SMALLINT,
    constraint PK_PLANOCONTA primary key (REDUZIDA)
);

-- Sales / customer areas; conditions and customers belong to an area.
create table AREA01 (
    CODAREA VARCHAR(3) NOT NULL,
    LOCAL   VARCHAR(50),
    constraint PK_AREA01 primary key (CODAREA)
);

-- Payment documents (cash, cheque, cards, PIX, store credit, benefit kinds ...) with their numeric kind TP_DOC.
create table TIPO_DOC (
    CODIGO         VARCHAR(2) NOT NULL,
    DESCRICAO      VARCHAR(15),
    BANDEIRA       VARCHAR(40),
    TAXA           NUMERIC(18,4),
    LIMITE_CREDITO CHAR(1),
    TP_DOC         INTEGER,
    ATIVO          CHAR(1),
    CARTAO         VARCHAR(2),
    VER_VENDA      CHAR(1),
    VER_COMPRA     CHAR(1),
    constraint PK_TIPO_DOC primary key (CODIGO)
);

-- Payment conditions per area: number of installments, day offsets, percentages, promotion and commission.
create table COND01 (
    CODAREA    VARCHAR(3) NOT NULL,
    CONDICAO   VARCHAR(2) NOT NULL,
    DESCR      VARCHAR(40),
    PAGTO      INTEGER,
    INT1       INTEGER,
    INT2       INTEGER,
    INT3       INTEGER,
    INT4       INTEGER,
    INT5       INTEGER,
    INT6       INTEGER,
    INT7       INTEGER,
    INT8       INTEGER,
    INT9       INTEGER,
    INT10      INTEGER,
    INT11      INTEGER,
    INT12      INTEGER,
    INT13      INTEGER,
    INT14      INTEGER,
    INT15      INTEGER,
    INT16      INTEGER,
    PORC       DOUBLE PRECISION,
    PROMOCAO   CHAR(1),
    PRIMEIRA   DOUBLE PRECISION,
    MARCAO     VARCHAR(10),
    PERCENTUAL DOUBLE PRECISION,
    APARTIRDE  DOUBLE PRECISION,
    PORCATAC   DOUBLE PRECISION,
    PERC_COMIS NUMERIC(18,4),
    constraint PK_COND01 primary key (CODAREA, CONDICAO)
);

-- Sales regions.
create table REGIAO (
    CODREGIAO VARCHAR(3) NOT NULL,
    DESCRICAO VARCHAR(40),
    constraint PK_REGIAO primary key (CODREGIAO)
);

-- Daily sales summary per store.
create table TBRESUMO_DIARIO (
    DATA  DATE NOT NULL,
    LOJA  VARCHAR(2) NOT NULL,
    VALOR NUMERIC(18,4),
    constraint PK_TBRESUMO_DIARIO primary key (DATA, LOJA)
);

-- Users connected (one row per user).
create table LOGIN (
    COD_USR INTEGER NOT NULL,
    END_MAC VARCHAR(17),
    DATA    TIMESTAMP,
    constraint PK_LOGIN primary key (COD_USR)
);

-- Order header: one row per sale, pre-sale, order, quote, rental, transfer, return, purchase entry, cash float/withdrawal/supply, stock count, downloaded supplier document, told apart by TIPO.
create table PEDI01 (
    PEDIDO            VARCHAR(10) NOT NULL,
    TIPO              CHAR(1) NOT NULL,
    DATA              DATE,
    DTA_PROC          TIMESTAMP,
    DTA_PRODUCAO      DATE,
    DTA_FATU          DATE,
    DATA_ENVIO_CONT   DATE,
    LOJA              VARCHAR(2),
    CONDICAO          VARCHAR(2),
    CODFORN           VARCHAR(6),
    VENDEDOR          VARCHAR(4),
    OPERADOR          VARCHAR(3),
    BANCO             VARCHAR(4),
    NF                VARCHAR(30),
    NUMNOTA           VARCHAR(10),
    NFE_CHAVE         VARCHAR(44),
    PEDIDOIMP         VARCHAR(8),
    PEDIDOORIGEM      VARCHAR(40),
    PEDIDO_LOTE       VARCHAR(10),
    BRUTO             NUMERIC(18,4),
    DESCONTO          NUMERIC(18,4),
    PERCENTUAL        NUMERIC(18,4),
    FRETE             NUMERIC(18,4),
    ENCARGOS          NUMERIC(18,4),
    VL_FATU           NUMERIC(18,4),
    RETIRADAS         NUMERIC(18,4),
    PCOMISSAO         NUMERIC(18,4),
    VCOMISSAO         NUMERIC(18,4),
    VL_ICMS           NUMERIC(18,4),
    VL_BC_ICMS_ST     NUMERIC(18,4),
    VL_ICMS_ST        NUMERIC(18,4),
    DESCPF            NUMERIC(18,4),
    TPG               VARCHAR(2),
    CODAREA           VARCHAR(3),
    CODACES           VARCHAR(3),
    TPVENDA           CHAR(1),
    DESC1             VARCHAR(10),
    DESC2             VARCHAR(10),
    CPF               VARCHAR(11),
    OBS               VARCHAR(800),
    OBSP1             VARCHAR(80),
    OBSP2             VARCHAR(40),
    OBSP3             VARCHAR(40),
    OBSP4             VARCHAR(80),
    PONTUAL           DOUBLE PRECISION,
    PAGTOS            SMALLINT,
    QTPARCELA         INTEGER,
    CODCARG           VARCHAR(6),
    TRANSP            VARCHAR(10),
    IDTAB             INTEGER,
    CLIEPROMOID       INTEGER,
    FIDELIDADEVLBONUS NUMERIC(18,4),
    PRIMOPR           SMALLINT,
    ENTR_ENDERECO     VARCHAR(100),
    ENTR_CONTATO      VARCHAR(60),
    ENTR_FONE         VARCHAR(20),
    ENTR_KM           NUMERIC(18,4),
    ENTR_TAXA_ENTREGA NUMERIC(18,4),
    ENTR_QTDIARIA     INTEGER,
    FONE              VARCHAR(10),
    FRETEPORCONTA     CHAR(1),
    VOLUMEQT          SMALLINT,
    VOLUMEDESCR       VARCHAR(30),
    PESOBRT           NUMERIC(18,4),
    PESOLIQ           NUMERIC(18,4),
    COD_USR           INTEGER,
    CODUSR_UPDATE     INTEGER,
    constraint PK_PEDI01 primary key (PEDIDO)
);
-- One cash float (TIPO "G") per store, cashier and day; other kinds give NULL and never collide.
create unique index UK_PEDI01_1 on PEDI01 computed by (case when TIPO = 'G' then LOJA || '|' || OPERADOR || '|' || cast(DATA as varchar(10)) end);
create index IX_PEDI01_1 on PEDI01 (DATA, LOJA);
create index IX_PEDI01_2 on PEDI01 (TIPO, LOJA);
create index IX_PEDI01_3 on PEDI01 (CODFORN);
create index IX_PEDI01_4 on PEDI01 (NFE_CHAVE);
create index IX_PEDI01_5 on PEDI01 (PEDIDOORIGEM);
create index IX_PEDI01_6 on PEDI01 (DTA_PROC);
create index IX_PEDI01_7 on PEDI01 (VENDEDOR);
create index IX_PEDI01_8 on PEDI01 (CODCARG);

-- Order items: one row per product grade and item kind of an order (stock out/in of transfers as two rows), with prices, taxes, lot and discount kind.
create table MOVI01 (
    PEDIDO           VARCHAR(10) NOT NULL,
    LOJA             VARCHAR(2) NOT NULL,
    TIPO             CHAR(1) NOT NULL,
    NROITEM          INTEGER,
    CODPROD          VARCHAR(5) NOT NULL,
    NUMERO           VARCHAR(3) NOT NULL,
    PEDIDOORIGEM     VARCHAR(10),
    PEDIDOTROCA      VARCHAR(10),
    AMBIENTE         VARCHAR(20),
    CST              VARCHAR(4),
    CFOP             VARCHAR(5),
    DTA_PED          DATE,
    QTDADE           NUMERIC(18,4),
    QTDADESOL        NUMERIC(18,4),
    PRECO            NUMERIC(18,4),
    PCUSTO           NUMERIC(18,4),
    PRECO_BRUTO      NUMERIC(18,4),
    DESCONTO         NUMERIC(18,4),
    CUSTO            NUMERIC(18,4),
    VL_BC            NUMERIC(18,4),
    ALIQ_ICMS        NUMERIC(18,4),
    VL_ICMS          NUMERIC(18,4),
    VL_BC_ICMS_ST    NUMERIC(18,4),
    ALIQ_ST          NUMERIC(18,4),
    VL_ICMS_ST       NUMERIC(18,4),
    ALIQ_IPI         NUMERIC(18,4),
    VL_IPI           NUMERIC(18,4),
    VL_BC_PIS_COFINS NUMERIC(18,4),
    ALIQ_PIS         NUMERIC(18,4),
    VL_PIS           NUMERIC(18,4),
    ALIQ_COFINS      NUMERIC(18,4),
    VL_COFINS        NUMERIC(18,4),
    ALIQ_OUTROS      NUMERIC(18,4),
    IPI              NUMERIC(18,4),
    IDLOTE           INTEGER,
    PRODUZIDO        VARCHAR(1),
    IDTAB            INTEGER,
    DESCONTOTIPO     VARCHAR(30),
    PROMOINI         DATE,
    PROMOFIM         DATE,
    CODUSR_ESTAUT    VARCHAR(10),
    CODUSR_UPDATE    INTEGER
);
create index IX_MOVI01_1 on MOVI01 (PEDIDO, TIPO);
create index IX_MOVI01_2 on MOVI01 (CODPROD, NUMERO);
create index IX_MOVI01_3 on MOVI01 (IDLOTE);
create index IX_MOVI01_4 on MOVI01 (DTA_PED, LOJA);

-- Controlled-medicine (prescription) data of a sold lot: prescriber, CID, notification, prescription date.
create table REM_SNGPCITEM (
    PEDIDO        VARCHAR(10) NOT NULL,
    CODPROD       VARCHAR(5) NOT NULL,
    NUMERO        VARCHAR(3) NOT NULL,
    IDLOTE        INTEGER NOT NULL,
    IDPRESCRITOR  VARCHAR(6),
    CID           VARCHAR(10),
    NNOTIFMED     VARCHAR(20),
    DPRESCRMED    DATE,
    USOPROLONGADO VARCHAR(1),
    FARMREC       NUMERIC(18,4),
    FARMUSO       NUMERIC(18,4),
    DATA          DATE,
    COD_USR       INTEGER,
    constraint PK_REM_SNGPCITEM primary key (PEDIDO, CODPROD, NUMERO, IDLOTE)
);
create index IX_REM_SNGPCITEM_1 on REM_SNGPCITEM (IDLOTE);
