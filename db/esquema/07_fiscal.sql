-- Fiscal printers, sequences, history copies and audit tables.

-- Sequence counters per store and module key ("IdNFCe", "TRNCENTRE", "EPHARMAWEB", "TP3.PONTUAL", "MDFE", ...), incremented by Gera_Seq_Inc.
create table GERA_SEQ (
    LOJA       VARCHAR(2) NOT NULL,
    MODULO     VARCHAR(30) NOT NULL,
    SEQUENCIAL INTEGER,
    constraint PK_GERA_SEQ primary key (LOJA, MODULO)
);

-- Sequence counters per fiscal printer and module ("VIDALINK", ...).
create table GERA_SEQECF (
    ECFID      INTEGER NOT NULL,
    MODULO     VARCHAR(30) NOT NULL,
    SEQUENCIAL INTEGER,
    constraint PK_GERA_SEQECF primary key (ECFID, MODULO)
);

-- Fiscal printers of the stations (PAF-ECF register).
create table AC_ECF (
    CODIGO         INTEGER NOT NULL,
    MARCA          VARCHAR(20) NOT NULL,
    MODELO         VARCHAR(20) NOT NULL,
    NUM_FABRICACAO VARCHAR(20) NOT NULL,
    NUM_SEQUENCIAL INTEGER NOT NULL,
    TIPO_ECF       VARCHAR(7) NOT NULL,
    SB_VERSAO      VARCHAR(10),
    SB_DATA_INST   TIMESTAMP,
    SB_HORA_INST   VARCHAR(8),
    LOJA           VARCHAR(2),
    CNPJ_LOJA      VARCHAR(14) NOT NULL,
    IE_LOJA        VARCHAR(14) NOT NULL,
    constraint PK_AC_ECF primary key (CODIGO)
);

-- Fiscal days of a printer (Z reductions).
create table AC_ECF_DIA (
    CODIGO           INTEGER NOT NULL,
    DATAMOV          DATE NOT NULL,
    COD_USR          INTEGER,
    DATARED_Z        TIMESTAMP,
    HORARED_Z        TIMESTAMP,
    CRZ              VARCHAR(6),
    COO              VARCHAR(6),
    CRO              VARCHAR(6),
    VENDABRUTADIARIA NUMERIC(18,4) DEFAULT 0 NOT NULL,
    GT_FIN           NUMERIC(18,4) DEFAULT 0,
    constraint PK_AC_ECF_DIA primary key (CODIGO, DATAMOV)
);

-- Partial totalizers of a day's Z reduction.
create table AC_ECF_DIA_DETALHE (
    CODIGO             INTEGER NOT NULL,
    DATAMOV            DATE NOT NULL,
    TOTALIZADORPARCIAL VARCHAR(7) NOT NULL,
    VALORACUMULADO     NUMERIC(18,4),
    COD_USR            INTEGER,
    constraint PK_AC_ECF_DIA_DETALHE primary key (CODIGO, DATAMOV, TOTALIZADORPARCIAL)
);

-- Fiscal-printer document of an order (sale coupon, management report, withdrawal/supply).
create table AC_ECF_PEDI01 (
    PEDIDO      VARCHAR(10) NOT NULL,
    CODIGO_ECF  INTEGER NOT NULL,
    COD_USR     INTEGER,
    COO         VARCHAR(6),
    CCF         VARCHAR(6),
    GNF         VARCHAR(6),
    VALORTOTAL  NUMERIC(18,4),
    CANCELADO   CHAR(1) NOT NULL,
    DENOMINACAO VARCHAR(2) NOT NULL,
    DATA        TIMESTAMP,
    constraint PK_AC_ECF_PEDI01 primary key (PEDIDO, CODIGO_ECF)
);

-- Fiscal-printer document of an installment (card slip "CC").
create table AC_ECF_RECE01 (
    PEDIDO           VARCHAR(10) NOT NULL,
    PARCELA          VARCHAR(10) NOT NULL,
    CODIGO_ECF       INTEGER NOT NULL,
    COD_USR          INTEGER,
    COO              VARCHAR(6),
    GNF              VARCHAR(6),
    GRG              VARCHAR(6),
    CDC              VARCHAR(6),
    DENOMINACAO      VARCHAR(2) NOT NULL,
    DATAHORA_EMISSAO TIMESTAMP,
    constraint PK_AC_ECF_RECE01 primary key (PEDIDO, PARCELA, CODIGO_ECF)
);

-- Z reductions imported from the CAT52 files.
create table REDUCAO_ECF (
    LOJA          VARCHAR(2),
    NUMFABRICACAO VARCHAR(20) NOT NULL,
    NUMSEQUENCIAL VARCHAR(3),
    DATAMOVI      DATE NOT NULL,
    CRO           VARCHAR(6),
    CRZ           VARCHAR(6),
    COO           VARCHAR(6),
    GT            NUMERIC(18,4),
    VENDABRUTA    NUMERIC(18,4),
    constraint PK_REDUCAO_ECF primary key (NUMFABRICACAO, DATAMOVI)
);

-- Items sold, imported from the CAT52 files.
create table MOVIMENTO_ECF (
    NUMFABRICACAO       VARCHAR(20) NOT NULL,
    DATAMOVI            DATE NOT NULL,
    ITEM                INTEGER NOT NULL,
    COO                 VARCHAR(6) NOT NULL,
    CODPROD             VARCHAR(10),
    NUMERO              VARCHAR(3),
    DESCRICAO           VARCHAR(80),
    QTDADE              NUMERIC(18,4),
    VALORITEM           NUMERIC(18,4),
    DESCONTO            NUMERIC(18,4),
    TOTALIZADOR_PARCIAL VARCHAR(7),
    CANCELADO           CHAR(1),
    CODBARRA            VARCHAR(14),
    constraint PK_MOVIMENTO_ECF primary key (NUMFABRICACAO, DATAMOVI, COO, ITEM)
);

-- Payment means per Z reduction, imported from the CAT52 files.
create table PAGAMENTO_ECF (
    NUMFABRICACAO  VARCHAR(20) NOT NULL,
    DATAMOVI       DATE NOT NULL,
    CRZ            VARCHAR(6) NOT NULL,
    DESCRICAO      VARCHAR(15) NOT NULL,
    VALORACUMULADO NUMERIC(18,4),
    constraint PK_PAGAMENTO_ECF primary key (NUMFABRICACAO, DATAMOVI, CRZ, DESCRICAO)
);

-- History copies of order headers, stamped with the cancellation.
create table HISTORICO_PEDI01 (
    PEDIDO            VARCHAR(10) NOT NULL,
    TIPO              CHAR(1),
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
    CODCLIE           VARCHAR(6),
    USUARIO_EXCLUSAO  VARCHAR(10),
    USUARIOGERENTE    VARCHAR(10),
    DATA_EXCLUSAO     DATE,
    HORA_EXCLUSAO     VARCHAR(8),
    MOTIVO            VARCHAR(200)
);
create index IX_HISTORICO_PEDI01_1 on HISTORICO_PEDI01 (PEDIDO);
create index IX_HISTORICO_PEDI01_2 on HISTORICO_PEDI01 (DATA_EXCLUSAO);

-- History copies of installments, stamped when an order is cancelled or installments are excluded.
create table HISTORICO_RECE01 (
    PEDIDO                VARCHAR(10) NOT NULL,
    PARCELA               VARCHAR(3),
    LOJA                  VARCHAR(2),
    TIPODOC               VARCHAR(2),
    TIPODOC_TPDOC         INTEGER,
    CODCLIE               VARCHAR(6),
    DATA                  DATE,
    DTA_VENCI             DATE,
    DTA_PAGTO             DATE,
    VL_DEVI               NUMERIC(18,4),
    VL_DESC               NUMERIC(18,4),
    VL_ACRESC             NUMERIC(18,4),
    VL_DEVI_LIG           NUMERIC(18,4),
    VL_PAGO               NUMERIC(18,4),
    BANCO                 VARCHAR(10),
    DOCUMENTO             VARCHAR(6),
    PAGOU                 CHAR(1),
    CPF                   VARCHAR(11),
    OBS                   VARCHAR(60),
    VENCI_REAL            DATE,
    DEVI_REAL             NUMERIC(18,4),
    AMREFE                VARCHAR(4),
    RECEITA               CHAR(1),
    DEVOLVIDO             DATE,
    SPC                   DATE,
    DATAANT               DATE,
    CONTABANCP            VARCHAR(14),
    PEDNOVO               VARCHAR(6),
    DOC2                  VARCHAR(6),
    DATA10                DATE,
    DATA20                DATE,
    DATA30                DATE,
    RETORNO10             VARCHAR(80),
    RETORNO20             VARCHAR(80),
    RETORNO30             VARCHAR(80),
    INCLUSAO_SPC          DATE,
    EXCLUSAO_SPC          DATE,
    PEDIDO_LOTE           VARCHAR(10),
    USUARIO_INCL          INTEGER,
    USUARIO_BX            INTEGER,
    PLANOCONTA            INTEGER,
    TEFNOMEADQUIRENTE     VARCHAR(40),
    TEFNOMEBANDEIRACARTAO VARCHAR(30),
    TEFTIPODATRANSACAO    VARCHAR(2),
    TEFNUMEROCONTROLE     VARCHAR(20),
    USUARIO_EXCLUSAO      VARCHAR(10),
    DATA_EXCLUSAO         DATE,
    HORA_EXCLUSAO         VARCHAR(8)
);
create index IX_HISTORICO_RECE01_1 on HISTORICO_RECE01 (PEDIDO);

-- Audit of products inserted (database trigger).
create table AD_PROD01_INSERT (
    COD_USR INTEGER,
    CODPROD VARCHAR(5),
    DATA    TIMESTAMP DEFAULT CURRENT_TIMESTAMP
);

-- Audit of products deleted.
create table AD_PROD01_DELETE (
    COD_USR INTEGER,
    CODPROD VARCHAR(5),
    DATA    TIMESTAMP DEFAULT CURRENT_TIMESTAMP
);

-- Audit of stock rows inserted.
create table AD_QTDA01_INSERT (
    COD_USR INTEGER,
    CODPROD VARCHAR(5),
    NUMERO  VARCHAR(3),
    DATA    TIMESTAMP DEFAULT CURRENT_TIMESTAMP
);

-- Audit of stock rows deleted.
create table AD_QTDA01_DELETE (
    COD_USR INTEGER,
    CODPROD VARCHAR(5),
    NUMERO  VARCHAR(3),
    DATA    TIMESTAMP DEFAULT CURRENT_TIMESTAMP
);

-- Audit of changed product text fields (CODPROD, DESCR, UN, SIT_TRIB).
create table AD_PROD01_TEXTO (
    COD_USR        INTEGER,
    CODPROD        VARCHAR(5),
    NOME_CAMPO     VARCHAR(31),
    DATA           TIMESTAMP DEFAULT CURRENT_TIMESTAMP,
    OPERACAO       CHAR(1),
    VALOR_ANTERIOR VARCHAR(500),
    VALOR_NOVO     VARCHAR(500)
);

-- Audit of changed product numbers (PRODICM, ICMI, VENDA).
create table AD_PROD01_NUMERICO (
    COD_USR        INTEGER,
    CODPROD        VARCHAR(5),
    NOME_CAMPO     VARCHAR(31),
    DATA           TIMESTAMP DEFAULT CURRENT_TIMESTAMP,
    OPERACAO       CHAR(1),
    VALOR_ANTERIOR NUMERIC(18,4),
    VALOR_NOVO     NUMERIC(18,4)
);

-- Audit of changed stock dates (DTA_ESTOQUE).
create table AD_QTDA01_DATA (
    COD_USR        INTEGER,
    CODPROD        VARCHAR(5),
    NUMERO         VARCHAR(3),
    NOME_CAMPO     VARCHAR(31),
    VALOR_ANTERIOR TIMESTAMP,
    DATA           TIMESTAMP DEFAULT CURRENT_TIMESTAMP,
    OPERACAO       CHAR(1),
    VALOR_NOVO     TIMESTAMP
);

-- Audit of changed stock columns (LOJA + store number).
create table AD_QTDA01_NUMERICO (
    COD_USR        INTEGER,
    CODPROD        VARCHAR(5),
    NUMERO         VARCHAR(3),
    NOME_CAMPO     VARCHAR(31),
    DATA           TIMESTAMP DEFAULT CURRENT_TIMESTAMP,
    OPERACAO       CHAR(1),
    VALOR_ANTERIOR NUMERIC(18,4),
    VALOR_NOVO     NUMERIC(18,4)
);

-- Audit of changed item types (TIPO).
create table AD_MOVI01_TEXTO (
    COD_USR        INTEGER,
    PEDIDO         VARCHAR(10),
    CODPROD        VARCHAR(5),
    NUMERO         VARCHAR(3),
    LOJA           VARCHAR(2),
    NOME_CAMPO     VARCHAR(31),
    DATA           TIMESTAMP DEFAULT CURRENT_TIMESTAMP,
    OPERACAO       CHAR(1),
    VALOR_ANTERIOR VARCHAR(500),
    VALOR_NOVO     VARCHAR(500)
);

-- Audit of changed item quantities and prices (QTDADE, PRECO).
create table AD_MOVI01_NUMERICO (
    COD_USR        INTEGER,
    PEDIDO         VARCHAR(10),
    CODPROD        VARCHAR(5),
    NUMERO         VARCHAR(3),
    LOJA           VARCHAR(2),
    NOME_CAMPO     VARCHAR(31),
    DATA           TIMESTAMP DEFAULT CURRENT_TIMESTAMP,
    OPERACAO       CHAR(1),
    VALOR_ANTERIOR NUMERIC(18,4),
    VALOR_NOVO     NUMERIC(18,4)
);

-- Audit of the printer register's serial number (NUM_FABRICACAO).
create table AD_AC_A_IMPRESSORA_TEXTO (
    COD_USR        INTEGER,
    CODIGO         INTEGER,
    NOME_CAMPO     VARCHAR(31),
    DATA           TIMESTAMP DEFAULT CURRENT_TIMESTAMP,
    OPERACAO       CHAR(1),
    VALOR_ANTERIOR VARCHAR(500),
    VALOR_NOVO     VARCHAR(500)
);

-- Audit of fiscal-day counters (CRZ, COO, CRO).
create table AD_AC_ECF_DIA_TEXTO (
    COD_USR        INTEGER,
    DATAMOV        DATE,
    CODIGO         INTEGER,
    NOME_CAMPO     VARCHAR(31),
    DATA           TIMESTAMP DEFAULT CURRENT_TIMESTAMP,
    OPERACAO       CHAR(1),
    VALOR_ANTERIOR VARCHAR(500),
    VALOR_NOVO     VARCHAR(500)
);

-- Audit of fiscal-day dates (DATAMOV, DATARED_Z, HORARED_Z).
create table AD_AC_ECF_DIA_DATA (
    COD_USR        INTEGER,
    DATAMOV        DATE,
    CODIGO         INTEGER,
    NOME_CAMPO     VARCHAR(31),
    DATA           TIMESTAMP DEFAULT CURRENT_TIMESTAMP,
    OPERACAO       CHAR(1),
    VALOR_ANTERIOR TIMESTAMP,
    VALOR_NOVO     TIMESTAMP
);

-- Audit of fiscal-day values (VENDABRUTADIARIA, GT_FIN).
create table AD_AC_ECF_DIA_NUMERICO (
    COD_USR        INTEGER,
    DATAMOV        DATE,
    CODIGO         INTEGER,
    NOME_CAMPO     VARCHAR(31),
    DATA           TIMESTAMP DEFAULT CURRENT_TIMESTAMP,
    OPERACAO       CHAR(1),
    VALOR_ANTERIOR NUMERIC(18,4),
    VALOR_NOVO     NUMERIC(18,4)
);

-- Audit of totalizer codes.
create table AD_AC_ECF_DIA_DETALHE_TEXTO (
    COD_USR            INTEGER,
    DATAMOV            DATE,
    TOTALIZADORPARCIAL VARCHAR(7),
    CODIGO             INTEGER,
    NOME_CAMPO         VARCHAR(31),
    DATA               TIMESTAMP DEFAULT CURRENT_TIMESTAMP,
    OPERACAO           CHAR(1),
    VALOR_ANTERIOR     VARCHAR(500),
    VALOR_NOVO         VARCHAR(500)
);

-- Audit of order documents (CCF, COO, GNF, CANCELADO, DENOMINACAO, DATA).
create table AD_AC_ECF_PEDI01_TEXTO (
    COD_USR        INTEGER,
    PEDIDO         VARCHAR(10),
    CODIGO_ECF     INTEGER,
    NOME_CAMPO     VARCHAR(31),
    DATA           TIMESTAMP DEFAULT CURRENT_TIMESTAMP,
    OPERACAO       CHAR(1),
    VALOR_ANTERIOR VARCHAR(500),
    VALOR_NOVO     VARCHAR(500)
);

-- Audit of order document totals (VALORTOTAL).
create table AD_AC_ECF_PEDI01_NUMERICO (
    COD_USR        INTEGER,
    PEDIDO         VARCHAR(10),
    CODIGO_ECF     INTEGER,
    NOME_CAMPO     VARCHAR(31),
    DATA           TIMESTAMP,
    OPERACAO       CHAR(1),
    VALOR_ANTERIOR NUMERIC(18,4),
    VALOR_NOVO     NUMERIC(18,4)
);

-- Audit of installment documents (COO, GNF, GRG, CDC, DENOMINACAO).
create table AD_AC_ECF_RECE01_TEXTO (
    COD_USR        INTEGER,
    PEDIDO         VARCHAR(10),
    PARCELA        VARCHAR(10),
    CODIGO_ECF     INTEGER,
    NOME_CAMPO     VARCHAR(31),
    DATA           TIMESTAMP DEFAULT CURRENT_TIMESTAMP,
    OPERACAO       CHAR(1),
    VALOR_ANTERIOR VARCHAR(500),
    VALOR_NOVO     VARCHAR(500)
);

-- Audit of installment document moments (DATAHORA_EMISSAO).
create table AD_AC_ECF_RECE01_DATA (
    COD_USR        INTEGER,
    PEDIDO         VARCHAR(10),
    PARCELA        VARCHAR(10),
    CODIGO_ECF     INTEGER,
    NOME_CAMPO     VARCHAR(31),
    DATA           TIMESTAMP DEFAULT CURRENT_TIMESTAMP,
    OPERACAO       CHAR(1),
    VALOR_ANTERIOR TIMESTAMP,
    VALOR_NOVO     TIMESTAMP
);
