-- Exceptions raised by the database rules. The programs strip the exception name from
-- the server's message, so the text is what the user reads.

create exception CLIENTE_COM_TITULO 'Cliente possui títulos a receber e não pode ser excluído!';
create exception CLIENTE_COM_VENDA 'Cliente possui vendas e não pode ser excluído!';
create exception EXCLUIR_CARGA 'Carga possui pedidos e não pode ser excluída!';
create exception EXCLUIR_CONDICAO 'Condição de pagamento utilizada em vendas e não pode ser excluída!';
create exception EXCLUIR_CONTA 'Conta possui lançamentos e não pode ser excluída!';
create exception EXCLUIR_GRUPO 'Grupo possui produtos e não pode ser excluído!';
create exception EXCLUIR_PRODUTO 'Produto possui movimentação e não pode ser excluído!';
create exception EXCLUIR_VENDEDOR 'Vendedor possui vendas e não pode ser excluído!';
create exception EXC_CAMPO_BRANCO 'Campo obrigatório não foi preenchido!';
create exception EXC_PAFECF_OPERACAOILEGAL 'Operação não permitida pelo PAF-ECF!';
create exception EXC_VALORINVALIDO 'Valor inválido!';
create exception EXP_DESC_ACEITAVEL 'Desconto acima do aceitável!';
create exception EXP_NAO_ALTERA 'Esse registro não pode ser alterado!';
create exception FORNECEDOR_COM_TITULO 'Fornecedor possui títulos a pagar e não pode ser excluído!';
create exception FORNECEDOR_COM_VENDA 'Fornecedor possui compras e não pode ser excluído!';
create exception MOTORISTA_COM_CARGA 'Motorista possui cargas e não pode ser excluído!';
create exception NOTA_COM_ITENS 'Nota possui itens e não pode ser excluída!';
create exception PEDIDO_JA_ESTA_NA_CARGA 'Pedido já está em uma carga!';
create exception USUARIO_CADASTRADO 'Usuário já cadastrado!';
create exception VIOLACAO_PK 'Registro já cadastrado!';
