-- Cargo manifests and routes.

-- Documents (NF-e) carried by a cargo manifest.
create table NOTA01_HIST_LN (
    IDHIST INTEGER NOT NULL,
    PEDIDO VARCHAR(10) NOT NULL,
    NUMERO VARCHAR(9) NOT NULL,
    constraint PK_NOTA01_HIST_LN primary key (IDHIST, PEDIDO, NUMERO)
);

-- Routes of cargo manifests.
create table CAD_ROTA (
    ID    INTEGER NOT NULL,
    NOME  VARCHAR(30),
    UFINI CHAR(2),
    UFFIM CHAR(2),
    ATIVO CHAR(1),
    constraint PK_CAD_ROTA primary key (ID)
);

-- States crossed by a route, in order.
create table CAD_ROTAPER (
    IDROTA INTEGER NOT NULL,
    PERSEQ INTEGER NOT NULL,
    UF     CHAR(2),
    constraint PK_CAD_ROTAPER primary key (IDROTA, PERSEQ)
);
