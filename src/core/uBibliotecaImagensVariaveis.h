// uBibliotecaImagensVariaveis.h - the names of the image repository's pictures; declarations only.
#pragma once

namespace core {

// Ordinals 0 to 136 in this order; the repository's table of pictures follows it.
enum class TDovrNameImagem : int {
    // No enumerator has an explicit value, so position alone gives the number: NOVO is 0, ALTERAR
    // 1, REL_OK 23. Inserting, removing or moving a name renumbers everything after it, and the
    // table of pictures must change in the same place or later names show the wrong picture.
    NOVO, ALTERAR, AlterarInativo, EXCLUIR, ExcluirInativo, SALVAR, SalvarInativo, CANCELAR, PESQUISAR,
    PesquisarLupa, Pesquisar3Pont, Pesquisar3PontPAtivo, Pesquisar3PontPInativo, IMPRIMIR, ImprimirInativo,
    ImprimirVerificar, ImprimirConfig, SAIR, ITENS, Lote, LoteInativo, MarcarAulaAtivo, MarcarAulaInativo, REL_OK,
    REL_CANCELAR, FiltroConsAdd, FiltroConsLimpar, PARCELA, FECHAR_VENDA, FECHAR_DEVOLUCAO, FECHAR_VENDA_CANC_ITEM,
    DescontoPercParaValor, DescontoPercParaValorInativo, DescontoPercParaValor2, GERAPEDIDO, REPLICARPEDIDO,
    Transporte, NF, NFe, NFeInativo, NFe_CartaCorrecao, NFe_InutilizarNumero, NFe_Descartar, NFe_DescartarInativo,
    NFe_Resolver, Atualizar, Sat_Atualizar, MDFeEncerramento, XmlImport, XmlImportInativo, XmlDownload,
    XmlDownloadInativo, CONSULTARCONTAS, CUSTO, PAGA01_PAGAR, Paga01_PagarInativo, Rece01_Receber,
    Rece01_ReceberInativo, ITEM_ADICIONAR, Item_AdicionarInativo, ITEM_EXCLUIR, ITEM_GRAVAR, ITEM_CANCELAR,
    // LOGOTIPO_MARCADAGUA (68) is also what ImageBancoLogo falls back to for a bank code it
    // doesn't know.
    ITEM_DEVOLVER, ITEM_ETIQUETA, ITEM_CARREGAPEDIDO, PNL_BARRAMENU, LOGOTIPO, LOGOTIPO_MARCADAGUA, MARCADOR_V,
    btErro, btErroInativo, btAdvertencia, btAvertenciaInativo, btAlteraData, btAlteraDataInativo, MENU_CLIENTES,
    MENU_PRODUTOS, MENU_FRENTECAIXA, MENU_PEDIDOVENDA, MENU_CONSULTAPRODUTO, MENU_ConsultaProdutoInativo,
    MENU_CALENDARIO, MENU_SOBRE, BtnParametroSistema, PNL_BARRA, CHAVE_SENHA, LoginSenhaInt, EXCEL, ArqCSV, QrCode,
    PinPad, Upload, UploadInativo, Download, DownloadInativo, WhatsApp, WhatsAppInativo, EMail, EMailInativo,
    EMail_P, Pdf, FarmaciaImg, TelefoneImg, ABRIR_ARQUIVO, ArquivoGravar, LogGravar, CodBarra, CodBarraInativo,
    C_PESSOA, C_PessoaInativo, C_FIDELIDADE, GiverConsultarSaldo, CEP, CartaoConcilia, CartaoConciliaInativo,
    TefLogoStone, TefLogoSiCredi, TefLogoSiPag, TefLogoCielo, TefLogoRede, GerarBoleto, BaixarBoletoAutomatico,
    // The bank entries are consecutive although their codes have gaps: Banco001 is 124, Banco004
    // is 125, Banco033 is 126. A code therefore has to be matched to its name, not added to a base
    // ordinal.
    Boleto, Banco001, Banco004, Banco033, Banco070, Banco077, Banco104, Banco237, Banco341, Banco399, Banco422,
    Banco748, Banco756, BancoCL,
};

// Written by hand as the last ordinal plus one (BancoCL is 136), so it must grow with the
// enumeration.
constexpr int cTotalImagens = 137;

} // namespace core
