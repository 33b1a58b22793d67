-- States, cities, regions and holidays of the demo installation.

insert into CAD_UF (UF_COD_IBGE, NOME_ESTADO, UF) values ('11', 'Rondônia', 'RO');
insert into CAD_UF (UF_COD_IBGE, NOME_ESTADO, UF) values ('12', 'Acre', 'AC');
insert into CAD_UF (UF_COD_IBGE, NOME_ESTADO, UF) values ('13', 'Amazonas', 'AM');
insert into CAD_UF (UF_COD_IBGE, NOME_ESTADO, UF) values ('14', 'Roraima', 'RR');
insert into CAD_UF (UF_COD_IBGE, NOME_ESTADO, UF) values ('15', 'Pará', 'PA');
insert into CAD_UF (UF_COD_IBGE, NOME_ESTADO, UF) values ('16', 'Amapá', 'AP');
insert into CAD_UF (UF_COD_IBGE, NOME_ESTADO, UF) values ('17', 'Tocantins', 'TO');
insert into CAD_UF (UF_COD_IBGE, NOME_ESTADO, UF) values ('21', 'Maranhão', 'MA');
insert into CAD_UF (UF_COD_IBGE, NOME_ESTADO, UF) values ('22', 'Piauí', 'PI');
insert into CAD_UF (UF_COD_IBGE, NOME_ESTADO, UF) values ('23', 'Ceará', 'CE');
insert into CAD_UF (UF_COD_IBGE, NOME_ESTADO, UF) values ('24', 'Rio Grande do Norte', 'RN');
insert into CAD_UF (UF_COD_IBGE, NOME_ESTADO, UF) values ('25', 'Paraíba', 'PB');
insert into CAD_UF (UF_COD_IBGE, NOME_ESTADO, UF) values ('26', 'Pernambuco', 'PE');
insert into CAD_UF (UF_COD_IBGE, NOME_ESTADO, UF) values ('27', 'Alagoas', 'AL');
insert into CAD_UF (UF_COD_IBGE, NOME_ESTADO, UF) values ('28', 'Sergipe', 'SE');
insert into CAD_UF (UF_COD_IBGE, NOME_ESTADO, UF) values ('29', 'Bahia', 'BA');
insert into CAD_UF (UF_COD_IBGE, NOME_ESTADO, UF) values ('31', 'Minas Gerais', 'MG');
insert into CAD_UF (UF_COD_IBGE, NOME_ESTADO, UF) values ('32', 'Espírito Santo', 'ES');
insert into CAD_UF (UF_COD_IBGE, NOME_ESTADO, UF) values ('33', 'Rio de Janeiro', 'RJ');
insert into CAD_UF (UF_COD_IBGE, NOME_ESTADO, UF) values ('35', 'São Paulo', 'SP');
insert into CAD_UF (UF_COD_IBGE, NOME_ESTADO, UF) values ('41', 'Paraná', 'PR');
insert into CAD_UF (UF_COD_IBGE, NOME_ESTADO, UF) values ('42', 'Santa Catarina', 'SC');
insert into CAD_UF (UF_COD_IBGE, NOME_ESTADO, UF) values ('43', 'Rio Grande do Sul', 'RS');
insert into CAD_UF (UF_COD_IBGE, NOME_ESTADO, UF) values ('50', 'Mato Grosso do Sul', 'MS');
insert into CAD_UF (UF_COD_IBGE, NOME_ESTADO, UF) values ('51', 'Mato Grosso', 'MT');
insert into CAD_UF (UF_COD_IBGE, NOME_ESTADO, UF) values ('52', 'Goiás', 'GO');
insert into CAD_UF (UF_COD_IBGE, NOME_ESTADO, UF) values ('53', 'Distrito Federal', 'DF');
-- Abroad: the programs expect this row.
insert into CAD_UF (UF_COD_IBGE, NOME_ESTADO, UF) values ('99', 'EXTERIOR', 'EX');

insert into CAD_CIDADE (MUNICIPIO_COD_IBGE, UF_COD_IBGE, NOME_MUNICIPIO) values ('1302603', '13', 'Manaus');
insert into CAD_CIDADE (MUNICIPIO_COD_IBGE, UF_COD_IBGE, NOME_MUNICIPIO) values ('1501402', '15', 'Belém');
insert into CAD_CIDADE (MUNICIPIO_COD_IBGE, UF_COD_IBGE, NOME_MUNICIPIO) values ('2304400', '23', 'Fortaleza');
insert into CAD_CIDADE (MUNICIPIO_COD_IBGE, UF_COD_IBGE, NOME_MUNICIPIO) values ('2611606', '26', 'Recife');
insert into CAD_CIDADE (MUNICIPIO_COD_IBGE, UF_COD_IBGE, NOME_MUNICIPIO) values ('2927408', '29', 'Salvador');
insert into CAD_CIDADE (MUNICIPIO_COD_IBGE, UF_COD_IBGE, NOME_MUNICIPIO) values ('3106200', '31', 'Belo Horizonte');
insert into CAD_CIDADE (MUNICIPIO_COD_IBGE, UF_COD_IBGE, NOME_MUNICIPIO) values ('3205309', '32', 'Vitória');
insert into CAD_CIDADE (MUNICIPIO_COD_IBGE, UF_COD_IBGE, NOME_MUNICIPIO) values ('3304557', '33', 'Rio de Janeiro');
insert into CAD_CIDADE (MUNICIPIO_COD_IBGE, UF_COD_IBGE, NOME_MUNICIPIO) values ('3509502', '35', 'Campinas');
insert into CAD_CIDADE (MUNICIPIO_COD_IBGE, UF_COD_IBGE, NOME_MUNICIPIO) values ('3548708', '35', 'São Bernardo do Campo');
insert into CAD_CIDADE (MUNICIPIO_COD_IBGE, UF_COD_IBGE, NOME_MUNICIPIO) values ('3550308', '35', 'São Paulo');
insert into CAD_CIDADE (MUNICIPIO_COD_IBGE, UF_COD_IBGE, NOME_MUNICIPIO) values ('4106902', '41', 'Curitiba');
insert into CAD_CIDADE (MUNICIPIO_COD_IBGE, UF_COD_IBGE, NOME_MUNICIPIO) values ('4205407', '42', 'Florianópolis');
insert into CAD_CIDADE (MUNICIPIO_COD_IBGE, UF_COD_IBGE, NOME_MUNICIPIO) values ('4314902', '43', 'Porto Alegre');
insert into CAD_CIDADE (MUNICIPIO_COD_IBGE, UF_COD_IBGE, NOME_MUNICIPIO) values ('5208707', '52', 'Goiânia');
insert into CAD_CIDADE (MUNICIPIO_COD_IBGE, UF_COD_IBGE, NOME_MUNICIPIO) values ('5300108', '53', 'Brasília');
-- Abroad: the programs expect this row.
insert into CAD_CIDADE (MUNICIPIO_COD_IBGE, UF_COD_IBGE, NOME_MUNICIPIO) values ('9999999', '99', 'EXTERIOR');

insert into REGIAO (CODREGIAO, DESCRICAO) values ('001', 'Capital');
insert into REGIAO (CODREGIAO, DESCRICAO) values ('002', 'Interior');

-- National holidays and the city's anniversary, for the demo stores' cities.
insert into CAD_FERIADOS (COD_CIDA, DATA, DESCRICAO) values ('3550308', '2026-01-01', 'Confraternização Universal');
insert into CAD_FERIADOS (COD_CIDA, DATA, DESCRICAO) values ('3550308', '2026-01-25', 'Aniversário de São Paulo');
insert into CAD_FERIADOS (COD_CIDA, DATA, DESCRICAO) values ('3550308', '2026-04-03', 'Sexta-feira Santa');
insert into CAD_FERIADOS (COD_CIDA, DATA, DESCRICAO) values ('3550308', '2026-04-21', 'Tiradentes');
insert into CAD_FERIADOS (COD_CIDA, DATA, DESCRICAO) values ('3550308', '2026-05-01', 'Dia do Trabalho');
insert into CAD_FERIADOS (COD_CIDA, DATA, DESCRICAO) values ('3550308', '2026-06-04', 'Corpus Christi');
insert into CAD_FERIADOS (COD_CIDA, DATA, DESCRICAO) values ('3550308', '2026-07-09', 'Revolução Constitucionalista');
insert into CAD_FERIADOS (COD_CIDA, DATA, DESCRICAO) values ('3550308', '2026-09-07', 'Independência do Brasil');
insert into CAD_FERIADOS (COD_CIDA, DATA, DESCRICAO) values ('3550308', '2026-10-12', 'Nossa Senhora Aparecida');
insert into CAD_FERIADOS (COD_CIDA, DATA, DESCRICAO) values ('3550308', '2026-11-02', 'Finados');
insert into CAD_FERIADOS (COD_CIDA, DATA, DESCRICAO) values ('3550308', '2026-11-15', 'Proclamação da República');
insert into CAD_FERIADOS (COD_CIDA, DATA, DESCRICAO) values ('3550308', '2026-11-20', 'Dia da Consciência Negra');
insert into CAD_FERIADOS (COD_CIDA, DATA, DESCRICAO) values ('3550308', '2026-12-25', 'Natal');
insert into CAD_FERIADOS (COD_CIDA, DATA, DESCRICAO) values ('3550308', '2027-01-01', 'Confraternização Universal');
insert into CAD_FERIADOS (COD_CIDA, DATA, DESCRICAO) values ('3550308', '2027-01-25', 'Aniversário de São Paulo');
insert into CAD_FERIADOS (COD_CIDA, DATA, DESCRICAO) values ('3509502', '2026-07-14', 'Aniversário de Campinas');
insert into CAD_FERIADOS (COD_CIDA, DATA, DESCRICAO) values ('3509502', '2026-12-08', 'Nossa Senhora da Conceição');
