-- Sales quotas and holidays.

-- Monthly sales quotas per store: tier bounds, commission percentages (ordinary days, Sundays and holidays), target and guaranteed minimum.
-- One quota row per store and month.
create table COTAS (
    CHAVE                VARCHAR(6),
    MES                  VARCHAR(2),
    ANO                  VARCHAR(2),
    LOJA                 VARCHAR(2),
    COTA1                DOUBLE PRECISION,
    COTA2                DOUBLE PRECISION,
    COTA3                DOUBLE PRECISION,
    COTA4                DOUBLE PRECISION,
    COTA5                DOUBLE PRECISION,
    INDICE1              DOUBLE PRECISION,
    INDICE2              DOUBLE PRECISION,
    INDICE3              DOUBLE PRECISION,
    INDICE4              DOUBLE PRECISION,
    INDICE5              DOUBLE PRECISION,
    INDICEDOM1           DOUBLE PRECISION,
    INDICEDOM2           DOUBLE PRECISION,
    INDICEDOM3           DOUBLE PRECISION,
    INDICEDOM4           DOUBLE PRECISION,
    INDICEDOM5           DOUBLE PRECISION,
    INDICE               DOUBLE PRECISION,
    DECRESCIMO           DOUBLE PRECISION,
    META_LOJA            DOUBLE PRECISION,
    ESTOQUE_REGULADOR    DOUBLE PRECISION,
    VENDAMINIMAGARANTIDA DOUBLE PRECISION,
    constraint UK_COTAS_1 unique (LOJA, ANO, MES)
);

-- Holidays per city (a sale on a holiday of the store's city counts as Sunday/holiday).
create table CAD_FERIADOS (
    COD_CIDA  VARCHAR(7) NOT NULL,
    DATA      DATE NOT NULL,
    DESCRICAO VARCHAR(60),
    constraint PK_CAD_FERIADOS primary key (COD_CIDA, DATA)
);
create index IX_CAD_FERIADOS_1 on CAD_FERIADOS (DATA);
