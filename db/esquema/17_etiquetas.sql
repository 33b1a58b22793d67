-- Label models.

-- Label models: printer command template header.
create table CAD_ETIQUETA (
    ID                  INTEGER NOT NULL,
    DESCRICAO           VARCHAR(30),
    QTETQPORLINHA       SMALLINT,
    COMANDOCONFIGURACAO VARCHAR(800),
    COMANDOQTLINHA      VARCHAR(20),
    LOGOTEXTO           BLOB SUB_TYPE TEXT,
    PARCELAQT           SMALLINT,
    constraint PK_CAD_ETIQUETA primary key (ID)
);

-- Items of a label model: an item command and a composed field text.
create table CAD_ETIQUETAITEM (
    IDETIQ    INTEGER NOT NULL,
    ORDEM     INTEGER NOT NULL,
    NRETIQ    INTEGER NOT NULL,
    TEXTO     VARCHAR(255),
    NOMECAMPO VARCHAR(200),
    CHARINI   INTEGER,
    CHARQT    INTEGER,
    constraint PK_CAD_ETIQUETAITEM primary key (IDETIQ, ORDEM, NRETIQ)
);
