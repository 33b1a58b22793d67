-- Demo data: one company, one store, users with rights, products, customers, payment documents and
-- conditions; enough to log in and ring a sale. Passwords are not here: mervan-db draws one when it
-- loads this folder and stores it for every user left without one.

-- Company and its area.
insert into AREA01 (CODAREA, LOCAL) values ('001', 'CENTRO');

insert into PARAM01 (EMPRESA, CIDADE, UF, ENDERECO, NUMERO, BAIRRO, CEP, CONTATO, TELEFONE, INSC_EST, CNPJ,
                     LOJA, CONTA, CODAREA)
values ('LOJAS DEMONSTRAÇÃO LTDA', 'SÃO PAULO', 'SP', 'RUA DAS FLORES', '100', 'CENTRO', '01001000',
        'JOÃO', '1130000000', '110042490114', '11222333000181', '01', '1', '001');

-- The store, active, with its switches.
insert into LOJA01 (CODLOJA, DESCLOJA, ATIVA, RAZAO_SOCIAL, CNPJ, INSCR, TELEFONE, EMAIL, COD_UF, COD_CIDA, UF,
                    CIDADE, ENDERECO, BAIRRO, NUMERO, CEP, TAXA_ENTREGA, PERFIL, TEM_CARTAO_POS)
values ('01', 'LOJA 01 - CENTRO', 'S', 'LOJAS DEMONSTRAÇÃO LTDA', '11222333000181', '110042490114', '1130000000',
        'loja01@demonstracao.invalid', '35', '3550308', 'SP', 'SÃO PAULO', 'RUA DAS FLORES', 'CENTRO', '100',
        '01001000', 0, 'A', 'N');

insert into LOJA01_MODULO (CODLOJA, MODULO, ENTRAR) values ('01', 'EXIBIR_ESTOQUE', 'S');
insert into LOJA01_MODULO (CODLOJA, MODULO, ENTRAR) values ('01', 'FrmDevolucaoDeCliente', 'S');
insert into LOJA01_MODULO (CODLOJA, MODULO, ENTRAR) values ('01', '[RegimeTributario1Aliquota|0]', 'S');
-- The store's PIX key (an e-mail of a domain that cannot exist: nothing is ever paid to it).
insert into LOJA01_MODULO (CODLOJA, MODULO, ENTRAR) values ('01', '[ChavePIX|pix@demonstracao.invalid]', 'S');

-- Users: a manager with every right, a cashier and a seller. SENHA is filled at load time.
insert into USUARIO (CODIGO, NOME, SENHA, STATUS, GERENTE, LOJA, DESCVENDA) values (1, 'GERENTE', null, 'A', 'S', '', 100);
insert into USUARIO (CODIGO, NOME, SENHA, STATUS, GERENTE, LOJA, DESCVENDA) values (2, 'CAIXA', null, 'A', 'N', '01', 5);
insert into USUARIO (CODIGO, NOME, SENHA, STATUS, GERENTE, LOJA, DESCVENDA) values (3, 'VENDEDOR', null, 'A', 'N', '', 0);

insert into MODULO (USUARIO, MODULO, ENTRAR, INCLUIR, ALTERAR, EXCLUIR, PESQUISAR, TODAS_LOJA) values (1, 'Backup', 'S', 'S', 'S', 'S', 'S', 'S');
insert into MODULO (USUARIO, MODULO, ENTRAR, INCLUIR, ALTERAR, EXCLUIR, PESQUISAR, TODAS_LOJA) values (1, 'cbGerente', 'S', 'S', 'S', 'S', 'S', 'S');
insert into MODULO (USUARIO, MODULO, ENTRAR, INCLUIR, ALTERAR, EXCLUIR, PESQUISAR, TODAS_LOJA) values (1, 'FechaCaixa', 'S', 'S', 'S', 'S', 'S', 'S');
insert into MODULO (USUARIO, MODULO, ENTRAR, INCLUIR, ALTERAR, EXCLUIR, PESQUISAR, TODAS_LOJA) values (1, 'FidelidadeConfResgate', 'S', 'S', 'S', 'S', 'S', 'S');
insert into MODULO (USUARIO, MODULO, ENTRAR, INCLUIR, ALTERAR, EXCLUIR, PESQUISAR, TODAS_LOJA) values (1, 'frmBaixaDeContasAreceber', 'S', 'S', 'S', 'S', 'S', 'S');
insert into MODULO (USUARIO, MODULO, ENTRAR, INCLUIR, ALTERAR, EXCLUIR, PESQUISAR, TODAS_LOJA) values (1, 'frmCadastroDeCliente', 'S', 'S', 'S', 'S', 'S', 'S');
insert into MODULO (USUARIO, MODULO, ENTRAR, INCLUIR, ALTERAR, EXCLUIR, PESQUISAR, TODAS_LOJA) values (1, 'frmCadastroDeClientesFidelidade', 'S', 'S', 'S', 'S', 'S', 'S');
insert into MODULO (USUARIO, MODULO, ENTRAR, INCLUIR, ALTERAR, EXCLUIR, PESQUISAR, TODAS_LOJA) values (1, 'frmCadastroDeProdutos', 'S', 'S', 'S', 'S', 'S', 'S');
insert into MODULO (USUARIO, MODULO, ENTRAR, INCLUIR, ALTERAR, EXCLUIR, PESQUISAR, TODAS_LOJA) values (1, 'frmCancelaNotas', 'S', 'S', 'S', 'S', 'S', 'S');
insert into MODULO (USUARIO, MODULO, ENTRAR, INCLUIR, ALTERAR, EXCLUIR, PESQUISAR, TODAS_LOJA) values (1, 'frmConsultaPedidos', 'S', 'S', 'S', 'S', 'S', 'S');
insert into MODULO (USUARIO, MODULO, ENTRAR, INCLUIR, ALTERAR, EXCLUIR, PESQUISAR, TODAS_LOJA) values (1, 'frmConsultaVendas', 'S', 'S', 'S', 'S', 'S', 'S');
insert into MODULO (USUARIO, MODULO, ENTRAR, INCLUIR, ALTERAR, EXCLUIR, PESQUISAR, TODAS_LOJA) values (1, 'frmDevolucaoDeProdutos', 'S', 'S', 'S', 'S', 'S', 'S');
insert into MODULO (USUARIO, MODULO, ENTRAR, INCLUIR, ALTERAR, EXCLUIR, PESQUISAR, TODAS_LOJA) values (1, 'frmDevolucaoParaFabricaConsisteEstoque', 'S', 'S', 'S', 'S', 'S', 'S');
insert into MODULO (USUARIO, MODULO, ENTRAR, INCLUIR, ALTERAR, EXCLUIR, PESQUISAR, TODAS_LOJA) values (1, 'frmEncomendas', 'S', 'S', 'S', 'S', 'S', 'S');
insert into MODULO (USUARIO, MODULO, ENTRAR, INCLUIR, ALTERAR, EXCLUIR, PESQUISAR, TODAS_LOJA) values (1, 'FrmCadListaPresente', 'S', 'S', 'S', 'S', 'S', 'S');
insert into MODULO (USUARIO, MODULO, ENTRAR, INCLUIR, ALTERAR, EXCLUIR, PESQUISAR, TODAS_LOJA) values (1, 'frmEtiquetaDeCodigoDeBarras', 'S', 'S', 'S', 'S', 'S', 'S');
insert into MODULO (USUARIO, MODULO, ENTRAR, INCLUIR, ALTERAR, EXCLUIR, PESQUISAR, TODAS_LOJA) values (1, 'frmFechaCaixa', 'S', 'S', 'S', 'S', 'S', 'S');
insert into MODULO (USUARIO, MODULO, ENTRAR, INCLUIR, ALTERAR, EXCLUIR, PESQUISAR, TODAS_LOJA) values (1, 'FecharCaixasDeQualquerOperador', 'S', 'S', 'S', 'S', 'S', 'S');
insert into MODULO (USUARIO, MODULO, ENTRAR, INCLUIR, ALTERAR, EXCLUIR, PESQUISAR, TODAS_LOJA) values (1, 'FrmFundoDeCaixa_Alterar', 'S', 'S', 'S', 'S', 'S', 'S');
insert into MODULO (USUARIO, MODULO, ENTRAR, INCLUIR, ALTERAR, EXCLUIR, PESQUISAR, TODAS_LOJA) values (1, 'frmTransferenciaDeProdutos', 'S', 'S', 'S', 'S', 'S', 'S');
insert into MODULO (USUARIO, MODULO, ENTRAR, INCLUIR, ALTERAR, EXCLUIR, PESQUISAR, TODAS_LOJA) values (1, 'frmTransferenciaDeProdutos_Conferir', 'S', 'S', 'S', 'S', 'S', 'S');
insert into MODULO (USUARIO, MODULO, ENTRAR, INCLUIR, ALTERAR, EXCLUIR, PESQUISAR, TODAS_LOJA) values (1, 'frmTransferenciaDeProdutos_Pre', 'S', 'S', 'S', 'S', 'S', 'S');
insert into MODULO (USUARIO, MODULO, ENTRAR, INCLUIR, ALTERAR, EXCLUIR, PESQUISAR, TODAS_LOJA) values (1, 'frmVales', 'S', 'S', 'S', 'S', 'S', 'S');
insert into MODULO (USUARIO, MODULO, ENTRAR, INCLUIR, ALTERAR, EXCLUIR, PESQUISAR, TODAS_LOJA) values (1, 'frmVendas', 'S', 'S', 'S', 'S', 'S', 'S');
insert into MODULO (USUARIO, MODULO, ENTRAR, INCLUIR, ALTERAR, EXCLUIR, PESQUISAR, TODAS_LOJA) values (1, 'frmVendas_Conf', 'S', 'S', 'S', 'S', 'S', 'S');
insert into MODULO (USUARIO, MODULO, ENTRAR, INCLUIR, ALTERAR, EXCLUIR, PESQUISAR, TODAS_LOJA) values (1, 'frmVendasBrinde', 'S', 'S', 'S', 'S', 'S', 'S');
insert into MODULO (USUARIO, MODULO, ENTRAR, INCLUIR, ALTERAR, EXCLUIR, PESQUISAR, TODAS_LOJA) values (1, 'frmVendasConsisteEstoque', 'S', 'S', 'S', 'S', 'S', 'S');
insert into MODULO (USUARIO, MODULO, ENTRAR, INCLUIR, ALTERAR, EXCLUIR, PESQUISAR, TODAS_LOJA) values (1, 'frmVendasLiberarQualquerDesconto', 'S', 'S', 'S', 'S', 'S', 'S');
insert into MODULO (USUARIO, MODULO, ENTRAR, INCLUIR, ALTERAR, EXCLUIR, PESQUISAR, TODAS_LOJA) values (1, 'ImpressoraFiscal', 'S', 'S', 'S', 'S', 'S', 'S');
insert into MODULO (USUARIO, MODULO, ENTRAR, INCLUIR, ALTERAR, EXCLUIR, PESQUISAR, TODAS_LOJA) values (1, 'ManutecaoVendas', 'S', 'S', 'S', 'S', 'S', 'S');
insert into MODULO (USUARIO, MODULO, ENTRAR, INCLUIR, ALTERAR, EXCLUIR, PESQUISAR, TODAS_LOJA) values (1, 'Nivel1', 'S', 'S', 'S', 'S', 'S', 'S');
insert into MODULO (USUARIO, MODULO, ENTRAR, INCLUIR, ALTERAR, EXCLUIR, PESQUISAR, TODAS_LOJA) values (1, 'Nivel2', 'S', 'S', 'S', 'S', 'S', 'S');
insert into MODULO (USUARIO, MODULO, ENTRAR, INCLUIR, ALTERAR, EXCLUIR, PESQUISAR, TODAS_LOJA) values (1, 'Paga01DespesasDaLoja', 'S', 'S', 'S', 'S', 'S', 'S');
insert into MODULO (USUARIO, MODULO, ENTRAR, INCLUIR, ALTERAR, EXCLUIR, PESQUISAR, TODAS_LOJA) values (1, 'ProdEnviadoParaAnalise_Retorno', 'S', 'S', 'S', 'S', 'S', 'S');
insert into MODULO (USUARIO, MODULO, ENTRAR, INCLUIR, ALTERAR, EXCLUIR, PESQUISAR, TODAS_LOJA) values (1, 'ProdEnviadoParaAnalise_RetornoEstorno', 'S', 'S', 'S', 'S', 'S', 'S');
insert into MODULO (USUARIO, MODULO, ENTRAR, INCLUIR, ALTERAR, EXCLUIR, PESQUISAR, TODAS_LOJA) values (1, 'RelatContasApagarAgrupadoPorDespesa', 'S', 'S', 'S', 'S', 'S', 'S');
insert into MODULO (USUARIO, MODULO, ENTRAR, INCLUIR, ALTERAR, EXCLUIR, PESQUISAR, TODAS_LOJA) values (1, 'RelatDeTransferenciasDoDia', 'S', 'S', 'S', 'S', 'S', 'S');
insert into MODULO (USUARIO, MODULO, ENTRAR, INCLUIR, ALTERAR, EXCLUIR, PESQUISAR, TODAS_LOJA) values (1, 'RelatMapaDeVendasPorVendedor', 'S', 'S', 'S', 'S', 'S', 'S');
insert into MODULO (USUARIO, MODULO, ENTRAR, INCLUIR, ALTERAR, EXCLUIR, PESQUISAR, TODAS_LOJA) values (1, 'relatProdutosMaisVendidosPorFornecedor', 'S', 'S', 'S', 'S', 'S', 'S');
insert into MODULO (USUARIO, MODULO, ENTRAR, INCLUIR, ALTERAR, EXCLUIR, PESQUISAR, TODAS_LOJA) values (1, 'RelatResumoDeVendasPorTipoDoc', 'S', 'S', 'S', 'S', 'S', 'S');
insert into MODULO (USUARIO, MODULO, ENTRAR, INCLUIR, ALTERAR, EXCLUIR, PESQUISAR, TODAS_LOJA) values (1, 'RelatVendasCanceladas', 'S', 'S', 'S', 'S', 'S', 'S');
insert into MODULO (USUARIO, MODULO, ENTRAR, INCLUIR, ALTERAR, EXCLUIR, PESQUISAR, TODAS_LOJA) values (1, 'RelatResumoDoDia', 'S', 'S', 'S', 'S', 'S', 'S');
insert into MODULO (USUARIO, MODULO, ENTRAR, INCLUIR, ALTERAR, EXCLUIR, PESQUISAR, TODAS_LOJA) values (1, 'ResumoLojaPeriodo', 'S', 'S', 'S', 'S', 'S', 'S');
insert into MODULO (USUARIO, MODULO, ENTRAR, INCLUIR, ALTERAR, EXCLUIR, PESQUISAR, TODAS_LOJA) values (1, 'ResumoMensal_EmitirDentroDoMes', 'S', 'S', 'S', 'S', 'S', 'S');
insert into MODULO (USUARIO, MODULO, ENTRAR, INCLUIR, ALTERAR, EXCLUIR, PESQUISAR, TODAS_LOJA) values (1, 'TEF', 'S', 'S', 'S', 'S', 'S', 'S');
insert into MODULO (USUARIO, MODULO, ENTRAR, INCLUIR, ALTERAR, EXCLUIR, PESQUISAR, TODAS_LOJA) values (1, 'VendasPorTipoDoc2', 'S', 'S', 'S', 'S', 'S', 'S');

insert into MODULO (USUARIO, MODULO, ENTRAR, INCLUIR, ALTERAR, EXCLUIR, PESQUISAR, TODAS_LOJA) values (2, 'FechaCaixa', 'S', 'S', 'N', 'N', 'S', 'N');
insert into MODULO (USUARIO, MODULO, ENTRAR, INCLUIR, ALTERAR, EXCLUIR, PESQUISAR, TODAS_LOJA) values (2, 'frmFechaCaixa', 'S', 'S', 'N', 'N', 'S', 'N');
insert into MODULO (USUARIO, MODULO, ENTRAR, INCLUIR, ALTERAR, EXCLUIR, PESQUISAR, TODAS_LOJA) values (2, 'frmVendas', 'S', 'S', 'N', 'N', 'S', 'N');
insert into MODULO (USUARIO, MODULO, ENTRAR, INCLUIR, ALTERAR, EXCLUIR, PESQUISAR, TODAS_LOJA) values (2, 'frmConsultaVendas', 'S', 'S', 'N', 'N', 'S', 'N');
insert into MODULO (USUARIO, MODULO, ENTRAR, INCLUIR, ALTERAR, EXCLUIR, PESQUISAR, TODAS_LOJA) values (2, 'frmCadastroDeCliente', 'S', 'S', 'N', 'N', 'S', 'N');
insert into MODULO (USUARIO, MODULO, ENTRAR, INCLUIR, ALTERAR, EXCLUIR, PESQUISAR, TODAS_LOJA) values (2, 'frmDevolucaoDeProdutos', 'S', 'S', 'N', 'N', 'S', 'N');
insert into MODULO (USUARIO, MODULO, ENTRAR, INCLUIR, ALTERAR, EXCLUIR, PESQUISAR, TODAS_LOJA) values (2, 'TEF', 'S', 'S', 'N', 'N', 'S', 'N');
insert into MODULO (USUARIO, MODULO, ENTRAR, INCLUIR, ALTERAR, EXCLUIR, PESQUISAR, TODAS_LOJA) values (2, 'ResumodoDiaPorOperador', 'S', 'S', 'N', 'N', 'S', 'N');
insert into MODULO (USUARIO, MODULO, ENTRAR, INCLUIR, ALTERAR, EXCLUIR, PESQUISAR, TODAS_LOJA) values (2, 'RelatResumoDoDia', 'S', 'S', 'N', 'N', 'S', 'N');
insert into MODULO (USUARIO, MODULO, ENTRAR, INCLUIR, ALTERAR, EXCLUIR, PESQUISAR, TODAS_LOJA) values (3, 'frmVendas', 'S', 'S', 'N', 'N', 'S', 'N');
insert into MODULO (USUARIO, MODULO, ENTRAR, INCLUIR, ALTERAR, EXCLUIR, PESQUISAR, TODAS_LOJA) values (3, 'frmConsultaVendas', 'S', 'N', 'N', 'N', 'S', 'N');

insert into VEND01 (VENDEDOR, NOMEVEND, COMISSAOVE, SITUACAO, LOJAVEND) values ('0001', 'VENDEDOR', 2, 'A', '01');

-- Products, one grade each, with EAN-13 barcodes and stock in store 1. The bread is sold by weight.
insert into GRUP01 (GRUPO, TITULO) values ('001', 'VESTUÁRIO');
insert into GRUP01 (GRUPO, TITULO) values ('002', 'MERCEARIA');

insert into PROD01 (CODPROD, DESCR, UN, NCM, SIT_TRIB, PRODICM, ICMI, VENDA, CUSTO, MEDIO, GRUPO, VENDERPORPESO, CONTROLARLOTE, DATA_CAD)
values ('00001', 'CAMISETA BÁSICA ALGODÃO', '2', '61091000', '0102', 18, 18, 29.90, 12.50, 12.50, '001', 'N', 'N', current_timestamp);
insert into QTDA01 (CODPROD, NUMERO, CODBARRA, LOJA1, TOTAL) values ('00001', '001', '7891000000014', 40, 40);
insert into PROD01 (CODPROD, DESCR, UN, NCM, SIT_TRIB, PRODICM, ICMI, VENDA, CUSTO, MEDIO, GRUPO, VENDERPORPESO, CONTROLARLOTE, DATA_CAD)
values ('00002', 'CALÇA JEANS MASCULINA', '2', '62034200', '0102', 18, 18, 119.90, 55.00, 55.00, '001', 'N', 'N', current_timestamp);
insert into QTDA01 (CODPROD, NUMERO, CODBARRA, LOJA1, TOTAL) values ('00002', '001', '7891000000021', 15, 15);
insert into PROD01 (CODPROD, DESCR, UN, NCM, SIT_TRIB, PRODICM, ICMI, VENDA, CUSTO, MEDIO, GRUPO, VENDERPORPESO, CONTROLARLOTE, DATA_CAD)
values ('00003', 'CAFÉ TORRADO E MOÍDO 500G', '2', '09012100', '0102', 18, 18, 18.49, 11.20, 11.20, '002', 'N', 'N', current_timestamp);
insert into QTDA01 (CODPROD, NUMERO, CODBARRA, LOJA1, TOTAL) values ('00003', '001', '7891000000038', 60, 60);
insert into PROD01 (CODPROD, DESCR, UN, NCM, SIT_TRIB, PRODICM, ICMI, VENDA, CUSTO, MEDIO, GRUPO, VENDERPORPESO, CONTROLARLOTE, DATA_CAD)
values ('00004', 'AÇÚCAR REFINADO 1KG', '2', '17019900', '0102', 7, 12, 4.99, 3.10, 3.10, '002', 'N', 'N', current_timestamp);
insert into QTDA01 (CODPROD, NUMERO, CODBARRA, LOJA1, TOTAL) values ('00004', '001', '7891000000045', 120, 120);
insert into PROD01 (CODPROD, DESCR, UN, NCM, SIT_TRIB, PRODICM, ICMI, VENDA, CUSTO, MEDIO, GRUPO, VENDERPORPESO, CONTROLARLOTE, DATA_CAD)
values ('00005', 'PÃO FRANCÊS KG', '0', '19059090', '0500', 0, 0, 14.90, 6.00, 6.00, '002', 'S', 'N', current_timestamp);
insert into QTDA01 (CODPROD, NUMERO, CODBARRA, LOJA1, TOTAL) values ('00005', '001', '2000001000007', 30, 30);

-- Customers: the walk-in customer and two registered ones.
insert into CLIE01 (CODCLIE, NOME, TPCLIENT, SIGLA, CPF, UF, CIDA, CODAREA, FRETEPORCONTA, LIMITE, DATA_CAD)
values ('000001', 'CONSUMIDOR FINAL', 'S', 'A', '', 'SP', 'SÃO PAULO', '001', 'E', 0, current_timestamp);
insert into CLIE01 (CODCLIE, NOME, TPCLIENT, SIGLA, CPF, TELE, UF, CIDA, COD_UF, COD_CIDA, CEP, BAIRRO, ENDE,
                    CODAREA, FRETEPORCONTA, LIMITE, SEXO, NASC, DATA_CAD)
values ('000002', 'MARIA APARECIDA CONCEIÇÃO', 'S', 'A', '12345678909', '11988887777', 'SP', 'SÃO PAULO', '35',
        '3550308', '01002000', 'SÉ', 'RUA DIREITA, 50', '001', 'E', 1500, 'F', '1980-05-17', current_timestamp);
-- JOSÉ buys on store credit: the identity card and its issuer that it asks for.
insert into CLIE01 (CODCLIE, NOME, TPCLIENT, SIGLA, CPF, IDENT, IDENTORGAOEXPEDIDOR, TELE, UF, CIDA, COD_UF, COD_CIDA,
                    CEP, BAIRRO, ENDE, CODAREA, FRETEPORCONTA, LIMITE, SEXO, NASC, DATA_CAD)
values ('000003', 'JOSÉ ANTÔNIO ARAÚJO', 'S', 'A', '98765432100', '123456789', 'SSP', '11977776666', 'SP',
        'SÃO PAULO', '35', '3550308', '01003000', 'REPÚBLICA', 'AVENIDA IPIRANGA, 200', '001', 'E', 800, 'M',
        '1975-11-02', current_timestamp);

-- Payment documents (TP_DOC: 1 cash, 2 cheque, 4 TEF card, 13 store credit, 110 PIX of a code the program makes,
-- 111 PIX charged through the PIX service, which make run's demo service confirms).
insert into TIPO_DOC (CODIGO, DESCRICAO, TAXA, LIMITE_CREDITO, TP_DOC, ATIVO, CARTAO, VER_VENDA, VER_COMPRA)
values ('1', 'DINHEIRO', 0, 'N', 1, 'A', '', 'S', 'S');
insert into TIPO_DOC (CODIGO, DESCRICAO, TAXA, LIMITE_CREDITO, TP_DOC, ATIVO, CARTAO, VER_VENDA, VER_COMPRA)
values ('2', 'CHEQUE', 0, 'S', 2, 'A', '', 'S', 'S');
insert into TIPO_DOC (CODIGO, DESCRICAO, BANDEIRA, TAXA, LIMITE_CREDITO, TP_DOC, ATIVO, CARTAO, VER_VENDA, VER_COMPRA)
values ('3', 'CARTÃO DÉBITO', 'DEMO DÉBITO', 1.5, 'N', 4, 'A', '1', 'S', 'N');
insert into TIPO_DOC (CODIGO, DESCRICAO, BANDEIRA, TAXA, LIMITE_CREDITO, TP_DOC, ATIVO, CARTAO, VER_VENDA, VER_COMPRA)
values ('4', 'CARTÃO CRÉDITO', 'DEMO CRÉDITO', 3.2, 'N', 4, 'A', '2', 'S', 'N');
insert into TIPO_DOC (CODIGO, DESCRICAO, TAXA, LIMITE_CREDITO, TP_DOC, ATIVO, CARTAO, VER_VENDA, VER_COMPRA)
values ('5', 'CREDIÁRIO', 0, 'S', 13, 'A', '', 'S', 'N');
insert into TIPO_DOC (CODIGO, DESCRICAO, TAXA, LIMITE_CREDITO, TP_DOC, ATIVO, CARTAO, VER_VENDA, VER_COMPRA)
values ('6', 'PIX', 0, 'N', 110, 'A', '', 'S', 'N');
insert into TIPO_DOC (CODIGO, DESCRICAO, TAXA, LIMITE_CREDITO, TP_DOC, ATIVO, CARTAO, VER_VENDA, VER_COMPRA)
values ('8', 'PIX INSTANTANEO', 0, 'N', 111, 'A', '', 'S', 'N');

-- Payment conditions of area 001: cash, one installment at 30 days, three installments, several forms.
insert into COND01 (CODAREA, CONDICAO, DESCR, PAGTO, INT1, PROMOCAO, PRIMEIRA, PERCENTUAL, PERC_COMIS)
values ('001', '01', 'À VISTA', 1, 0, 'N', 10, 0, 2);
insert into COND01 (CODAREA, CONDICAO, DESCR, PAGTO, INT1, PROMOCAO, PRIMEIRA, PERCENTUAL, PERC_COMIS)
values ('001', '02', '30 DIAS', 1, 30, 'N', 5, 0, 2);
insert into COND01 (CODAREA, CONDICAO, DESCR, PAGTO, INT1, INT2, INT3, PROMOCAO, PRIMEIRA, PERCENTUAL, PERC_COMIS)
values ('001', '03', '30/60/90 DIAS', 3, 30, 60, 90, 'N', 0, 0, 2);
insert into COND01 (CODAREA, CONDICAO, DESCR, PAGTO, PROMOCAO, PRIMEIRA, PERCENTUAL, PERC_COMIS)
values ('001', '99', 'VÁRIAS FORMAS', 99, 'N', 5, 0, 2);
