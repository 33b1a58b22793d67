// FiltrosDeTeste.h - the master rows the report filter pickers list: suppliers, groups, products with their stock
// rows and related barcodes, articles, customers and areas (two of them sharing a name).
#pragma once
#include "RelatoriosDeTeste.h"
#include "plataforma/vcl/ModalTeste.h"

class ComFiltros : public ComRelatorios {
protected:
    void SetUp() override
    {
        ComRelatorios::SetUp();
        Escrever({
            "insert into FORN01 (CODFORN, NOME) values ('000001', 'ALFA CONFECÇÕES')",
            "insert into FORN01 (CODFORN, NOME) values ('000002', 'BETA CALÇADOS')",
            "insert into FORN01 (CODFORN, NOME) values ('000003', 'BETA TÊXTIL')",
            "insert into FORN01 (CODFORN, NOME) values ('000004', 'O''BRIEN & FILHOS')",
            "insert into GRUP01 (GRUPO, TITULO) values ('001', 'CAMISAS')",
            "insert into GRUP01 (GRUPO, TITULO) values ('002', 'CALÇAS')",
            "insert into GRUP01 (GRUPO, TITULO) values ('010', 'SAPATOS')",
            "insert into PROD01 (CODPROD, DESCR, REFE, CODFORN, GRUPO) values "
            "('00012', 'CAMISA POLO', 'CP-1', '000001', '001')",
            "insert into PROD01 (CODPROD, DESCR, REFE, CODFORN, GRUPO) values "
            "('00040', 'CALÇA JEANS', 'CJ-40', '000001', '002')",
            "insert into PROD01 (CODPROD, DESCR, REFE, CODFORN, GRUPO) values "
            "('00077', 'SAPATO 100% COURO', 'SC_77', '000002', '010')",
            "insert into QTDA01 (CODPROD, NUMERO, CODBARRA, LOJA1) values ('00012', '001', '7890000000012', 3)",
            "insert into QTDA01 (CODPROD, NUMERO, CODBARRA, LOJA1, LOJA2) values ('00012', '002', '7890000000029', 4, 0.5)",
            "insert into QTDA01 (CODPROD, NUMERO, CODBARRA, LOJA1) values ('00040', '001', '', 2)",
            "insert into QTDA01 (CODPROD, NUMERO, CODBARRA, LOJA1) values ('00077', '001', null, 1)",
            "insert into DEVI01 (CODPROD, CODCLIE, DEFEITO, QTEMB) values ('00040', '001', 'CX40', 12)",
            "insert into PROD01_ARTIGO (COD_ARTIGO, DESCR, DESCR_ABREV) values (7, 'CALÇADOS', 'CAL')",
            "insert into PROD01_ARTIGO (COD_ARTIGO, DESCR, DESCR_ABREV) values (12, 'CAMISARIA, MODA', 'CAM')",
            "insert into PROD01_ARTIGO (COD_ARTIGO, DESCR, DESCR_ABREV) values (3, 'BOLSAS', 'BOL')",
            "insert into PROD01_ARTIGO (COD_ARTIGO, DESCR, DESCR_ABREV) values (20, 'CAMA E MESA', 'CMM')",
            "insert into CLIE01 (CODCLIE, NOME, FANTASIA, CIDA, FRETEPORCONTA) values "
            "('000012', 'MARIA DA CONCEIÇÃO', 'LOJA DA MARIA', 'SÃO PAULO', '0')",
            "insert into CLIE01 (CODCLIE, NOME, FANTASIA, CIDA, FRETEPORCONTA) values "
            "('000120', 'MARCOS 50% LTDA', 'MARCOS', 'CAMPINAS', '0')",
            "insert into CLIE01 (CODCLIE, NOME, FANTASIA, CIDA, FRETEPORCONTA) values "
            "('000340', 'JOÃO D''ÁVILA', 'ZÉ', 'SÃO PAULO', '0')",
            "insert into AREA01 (CODAREA, LOCAL) values ('001', 'SALÃO')",
            "insert into AREA01 (CODAREA, LOCAL) values ('002', 'VITRINE')",
            "insert into AREA01 (CODAREA, LOCAL) values ('003', 'SALÃO')",
        });
    }

    ModalTeste::Escopo escopo;
};
