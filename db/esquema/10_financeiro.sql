-- Receivables, payables, cash desk and bank tables.

-- Installments receivable of sales, orders, contracts, returns paid back and employee advances ("VALE..." orders), with settlement, TEF/PIX and boleto data.
create table RECE01 (
    PEDIDO                VARCHAR(10) NOT NULL,
    PARCELA               VARCHAR(3) NOT NULL,
    LOJA                  VARCHAR(2),
    TIPODOC               VARCHAR(2),
    TIPODOC_TPDOC         INTEGER,
    CODCLIE               VARCHAR(6),
    DATA                  DATE,
    DTA_VENCI             DATE,
    DTA_PAGTO             DATE,
    VL_DEVI               NUMERIC(18,4),
    VL_DESC               NUMERIC(18,4) DEFAULT 0 NOT NULL,
    VL_ACRESC             NUMERIC(18,4) DEFAULT 0 NOT NULL,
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
    constraint PK_RECE01 primary key (PEDIDO, PARCELA)
);
create index IX_RECE01_1 on RECE01 (CODCLIE);
create index IX_RECE01_2 on RECE01 (DTA_VENCI);
create index IX_RECE01_3 on RECE01 (DTA_PAGTO);
create index IX_RECE01_4 on RECE01 (LOJA, DATA);
create index IX_RECE01_5 on RECE01 (TIPODOC);

-- Key/value complements of an installment: TEF receipt text ("CUPOM"), PIX, payment links, renegotiation, OFX reconciliation.
create table RECE01_CPL (
    PEDIDO  VARCHAR(10) NOT NULL,
    PARCELA VARCHAR(3) NOT NULL,
    MODULO  VARCHAR(20) NOT NULL,
    CAMPO   VARCHAR(30) NOT NULL,
    VALOR   VARCHAR(999),
    COD_USR INTEGER,
    DATA    TIMESTAMP DEFAULT CURRENT_TIMESTAMP,
    constraint PK_RECE01_CPL primary key (PEDIDO, PARCELA, MODULO, CAMPO)
);

-- Boletos issued for installments: own number, barcode, digitable line, PIX code.
create table RECE01_BOLETO (
    PEDIDO         VARCHAR(10) NOT NULL,
    PARCELA        VARCHAR(3) NOT NULL,
    IDCONTA        INTEGER,
    NOSSONUMERO    VARCHAR(20),
    SEUNUMERO      VARCHAR(20),
    CODIGOBARRAS   VARCHAR(44),
    LINHADIGITAVEL VARCHAR(60),
    PIX            BLOB SUB_TYPE TEXT,
    constraint PK_RECE01_BOLETO primary key (PEDIDO, PARCELA)
);
-- A bank own number is used once per account, leading zeros aside.
create unique index UK_RECE01_BOLETO_1 on RECE01_BOLETO computed by (case when trim(NOSSONUMERO) <> '' then coalesce(IDCONTA, 0) || '|' || trim(leading '0' from trim(NOSSONUMERO)) end);
create index IX_RECE01_BOLETO_1 on RECE01_BOLETO (NOSSONUMERO);

-- Movements of store accounts (bank, wallet, store cash): receipts of installments and PIX, reversals.
create table MBCO01 (
    CONTA   VARCHAR(10),
    DATA    DATE,
    DOC     VARCHAR(10),
    HIST    VARCHAR(80),
    VALOR   NUMERIC(18,4),
    DEBCRED CHAR(1),
    CHAVE   VARCHAR(10)
);
create index IX_MBCO01_1 on MBCO01 (CONTA, DATA, HIST, DEBCRED, CHAVE);
create index IX_MBCO01_2 on MBCO01 (CHAVE);

-- Account balances (and bank of PARAM01.CONTA).
create table BANC01 (
    CONTA VARCHAR(10) NOT NULL,
    BANCO VARCHAR(4),
    SALDO NUMERIC(18,4),
    constraint PK_BANC01 primary key (CONTA)
);

-- Payables: purchase installments ("F") and store expenses paid at the cash desk ("D", AMREFE "L").
create table PAGA01 (
    PEDIDO          VARCHAR(10) NOT NULL,
    PARCELA         VARCHAR(3) NOT NULL,
    LOJA            VARCHAR(2) NOT NULL,
    TIPODOC         VARCHAR(2),
    TIPODOC_PAGO    VARCHAR(2),
    CODFORN         VARCHAR(6),
    PLANOCONTA      INTEGER,
    VL_DEVI         NUMERIC(18,4),
    VL_DESC         NUMERIC(18,4),
    VL_ACRESC       NUMERIC(18,4),
    VL_DEVI_LIG     NUMERIC(18,4),
    VL_PAGO         NUMERIC(18,4),
    DTA_VENCI       DATE,
    DTA_PAGTO       DATE,
    BANCO           VARCHAR(6),
    DOCUMENTO       VARCHAR(10),
    PAGOU           VARCHAR(2),
    OBS             VARCHAR(80),
    AMREFE          VARCHAR(4),
    DATA            DATE,
    TIPO            CHAR(1),
    DESPESA         VARCHAR(3),
    USUARIO_INCL    INTEGER,
    USUARIO_BX      INTEGER,
    TIPO_BX         CHAR(1),
    PEDIDO_LOTE     VARCHAR(10),
    DTA_AUTORIZA    DATE,
    PEDIDO_AUTORIZA VARCHAR(10),
    DOCUMENTO_PAGO  VARCHAR(10),
    constraint PK_PAGA01 primary key (PEDIDO, PARCELA, LOJA)
);
create index IX_PAGA01_1 on PAGA01 (CODFORN);
create index IX_PAGA01_2 on PAGA01 (DTA_VENCI);
create index IX_PAGA01_3 on PAGA01 (DTA_PAGTO);

-- History copies of payables, stamped on deletion.
create table HISTORICO_PAGA01 (
    PEDIDO           VARCHAR(10) NOT NULL,
    PARCELA          VARCHAR(3),
    LOJA             VARCHAR(2),
    TIPODOC          VARCHAR(2),
    TIPODOC_PAGO     VARCHAR(2),
    CODFORN          VARCHAR(6),
    PLANOCONTA       INTEGER,
    VL_DEVI          NUMERIC(18,4),
    VL_DESC          NUMERIC(18,4),
    VL_ACRESC        NUMERIC(18,4),
    VL_DEVI_LIG      NUMERIC(18,4),
    VL_PAGO          NUMERIC(18,4),
    DTA_VENCI        DATE,
    DTA_PAGTO        DATE,
    BANCO            VARCHAR(6),
    DOCUMENTO        VARCHAR(10),
    PAGOU            VARCHAR(2),
    OBS              VARCHAR(80),
    AMREFE           VARCHAR(4),
    DATA             DATE,
    TIPO             CHAR(1),
    DESPESA          VARCHAR(3),
    USUARIO_INCL     INTEGER,
    USUARIO_BX       INTEGER,
    TIPO_BX          CHAR(1),
    PEDIDO_LOTE      VARCHAR(10),
    DTA_AUTORIZA     DATE,
    PEDIDO_AUTORIZA  VARCHAR(10),
    DOCUMENTO_PAGO   VARCHAR(10),
    USUARIO_EXCLUSAO VARCHAR(10),
    DATA_EXCLUSAO    DATE,
    HORA_EXCLUSAO    VARCHAR(8)
);
create index IX_HISTORICO_PAGA01_1 on HISTORICO_PAGA01 (PEDIDO, PARCELA, LOJA);

-- Employee cash advances (type "01" salary advance, "02", "03" ..., in the first characters of OBS).
create table VALES (
    COD_VALE INTEGER NOT NULL,
    LOJA     VARCHAR(2),
    OPERADOR INTEGER,
    VENDEDOR VARCHAR(4),
    DATA     DATE,
    VALOR    NUMERIC(18,4),
    OBS      VARCHAR(60),
    constraint PK_VALES primary key (COD_VALE)
);
create index IX_VALES_1 on VALES (LOJA, DATA);

-- Credit advances, same layout as VALES (default type "03").
create table COMPLEMENTO (
    COD_VALE INTEGER NOT NULL,
    LOJA     VARCHAR(2),
    OPERADOR INTEGER,
    VENDEDOR VARCHAR(4),
    DATA     DATE,
    VALOR    NUMERIC(18,4),
    OBS      VARCHAR(60),
    constraint PK_COMPLEMENTO primary key (COD_VALE)
);
create index IX_COMPLEMENTO_1 on COMPLEMENTO (LOJA, DATA);

-- Cheque records (returned cheques of customers) and the cash-closing rows per day, store, operator and payment document.
create table CHEQ01 (
    DATA       DATE,
    LOJA       VARCHAR(2),
    VENDEDOR   VARCHAR(4),
    TIPO       VARCHAR(2),
    DONOCHEQ   VARCHAR(40),
    OBS        VARCHAR(40),
    VL_PAGO    NUMERIC(18,4),
    VL_DEVI    NUMERIC(18,4),
    PAGOU      CHAR(1),
    PEDIDO     VARCHAR(10),
    CODCLIE    VARCHAR(6),
    BANCO      VARCHAR(4),
    DOCUMENTO  VARCHAR(10),
    DTA_VOLTOU DATE,
    DTA_PAGTO  DATE,
    BRUTO      NUMERIC(18,4)
);
create index IX_CHEQ01_1 on CHEQ01 (DATA, LOJA, VENDEDOR, TIPO);
create index IX_CHEQ01_2 on CHEQ01 (CODCLIE);
create index IX_CHEQ01_3 on CHEQ01 (PEDIDO);

-- Cash and cheque deposits of a store into its accounts.
create table MOV_CONTAS (
    PEDIDO          VARCHAR(10) NOT NULL,
    PARCELA         VARCHAR(3) NOT NULL,
    DATA            DATE,
    TIPO            CHAR(1),
    HISTORICO       VARCHAR(70),
    LOJA            VARCHAR(2),
    CONTA           INTEGER,
    TIPODOC         VARCHAR(2),
    VALOR           NUMERIC(18,4),
    CHEQUE          VARCHAR(20),
    COD_USR         INTEGER,
    DATA_CONCILIADO DATE,
    constraint PK_MOV_CONTAS primary key (PEDIDO, PARCELA)
);

-- Boleto remittances to the bank.
create table REMESSA (
    NR_REM INTEGER NOT NULL,
    constraint PK_REMESSA primary key (NR_REM)
);

-- Installments of a remittance.
create table REMESSA_ITEM (
    NR_REM  INTEGER NOT NULL,
    PEDIDO  VARCHAR(10) NOT NULL,
    PARCELA VARCHAR(3) NOT NULL,
    constraint PK_REMESSA_ITEM primary key (NR_REM, PEDIDO, PARCELA)
);
