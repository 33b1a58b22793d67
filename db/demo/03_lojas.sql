-- A second store (transfers, store prices, store groups), its accountant and store groups.

insert into LOJA01_GRUPO (COD_GRUPOLOJA, NOME_GRUPOLOJA) values (1, 'CAPITAL');
insert into LOJA01_GRUPO (COD_GRUPOLOJA, NOME_GRUPOLOJA) values (2, 'INTERIOR');

insert into LOJA01_CONTADOR (CONTADOR_ID, NOME, EMAIL) values (1, 'ESCRITÓRIO CONTÁBIL EXEMPLO', 'fiscal@contabil.invalid');

update LOJA01 set CONTADOR_ID = 1, COD_GRUPOLOJA = 1 where CODLOJA = '01';

insert into LOJA01 (CODLOJA, DESCLOJA, ATIVA, RAZAO_SOCIAL, CNPJ, INSCR, TELEFONE, EMAIL, COD_UF, COD_CIDA, UF,
                    CIDADE, ENDERECO, BAIRRO, NUMERO, CEP, TAXA_ENTREGA, PERFIL, TEM_CARTAO_POS, CONTADOR_ID,
                    COD_GRUPOLOJA, TABELAPRECO, DATA_CAD)
values ('02', 'LOJA 02 - CAMPINAS', 'S', 'LOJAS DEMONSTRAÇÃO LTDA', '11222333000262', '244139052110', '1932000000',
        'loja02@demonstracao.invalid', '35', '3509502', 'SP', 'CAMPINAS', 'AVENIDA FRANCISCO GLICÉRIO', 'CENTRO', '1200',
        '13012000', 8.5, 'A', 'S', 1, 2, 1, current_timestamp);

insert into LOJA01_MODULO (CODLOJA, MODULO, ENTRAR) values ('02', 'EXIBIR_ESTOQUE', 'S');
insert into LOJA01_MODULO (CODLOJA, MODULO, ENTRAR) values ('02', '[RegimeTributario1Aliquota|0]', 'S');
