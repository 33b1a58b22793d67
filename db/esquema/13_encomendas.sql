-- Gift lists and lesson booking.

-- Gift lists of events.
create table LISTA_EVENTO (
    ID           INTEGER NOT NULL,
    NOME         VARCHAR(50),
    DATA         DATE,
    LOCAL_EVENTO VARCHAR(100),
    TAMANHO      VARCHAR(20),
    constraint PK_LISTA_EVENTO primary key (ID)
);

-- Products of a gift list.
create table LISTA_EVENTO_ITENS (
    ID_LISTA INTEGER NOT NULL,
    CODPROD  VARCHAR(5) NOT NULL,
    NUMERO   VARCHAR(3) NOT NULL,
    constraint PK_LISTA_EVENTO_ITENS primary key (ID_LISTA, CODPROD, NUMERO)
);

-- Driving-lesson bookings: one row per instructor, date and lesson slot (cancelled and blocked slots keep their row).
create table CAD_VEICULOAGENDA (
    VENDEDOR VARCHAR(4) NOT NULL,
    DATA     DATE NOT NULL,
    AULA     INTEGER NOT NULL,
    HORA     VARCHAR(5),
    PLACA    VARCHAR(8),
    PEDIDO   VARCHAR(10),
    CODCLIE  VARCHAR(6),
    CODPROD  VARCHAR(5),
    NUMERO   VARCHAR(3),
    OBS      VARCHAR(30),
    COD_USR  INTEGER,
    constraint PK_CAD_VEICULOAGENDA primary key (VENDEDOR, DATA, AULA)
);

-- Driving-exam bookings: one row per student, order, product and item.
create table CLIE01AUTOESCOLAEXAME (
    CODCLIE  VARCHAR(6) NOT NULL,
    PEDIDO   VARCHAR(10) NOT NULL,
    CODPROD  VARCHAR(5) NOT NULL,
    NUMERO   VARCHAR(3) NOT NULL,
    TVEICULO VARCHAR(5),
    DATA     DATE,
    HORA     VARCHAR(5),
    OBS      VARCHAR(80),
    COD_USR  INTEGER,
    constraint PK_CLIE01AUTOESCOLAEXAME primary key (CODCLIE, PEDIDO, CODPROD, NUMERO)
);
create index IX_CLIE01AUTOESCOLAEXAME_1 on CLIE01AUTOESCOLAEXAME (PEDIDO);

-- Vehicles an instructor may use (read only; no screen writes it).
create table CAD_VEICULOINSTRUTOR (
    VENDEDOR VARCHAR(4) NOT NULL,
    PLACA    VARCHAR(8) NOT NULL,
    ATIVO    CHAR(1),
    constraint PK_CAD_VEICULOINSTRUTOR primary key (VENDEDOR, PLACA)
);

-- Start times of each lesson slot of an instructor per weekday (read only).
create table VEND01HORARIOINSTRUTOR (
    VENDEDOR VARCHAR(4) NOT NULL,
    AULA     INTEGER NOT NULL,
    DOMINGO  VARCHAR(5),
    SEGUNDA  VARCHAR(5),
    TERCA    VARCHAR(5),
    QUARTA   VARCHAR(5),
    QUINTA   VARCHAR(5),
    SEXTA    VARCHAR(5),
    SABADO   VARCHAR(5),
    constraint PK_VEND01HORARIOINSTRUTOR primary key (VENDEDOR, AULA)
);
