// ufrmPesquisaDePedidosDeEntrada.cpp
#include "cadastros/ufrmPesquisaDePedidosDeEntrada.h"
#include "cadastros/Prod01Pesquisa.h"
#include "cadastros/uBuscaEmpresa.h"
#include "cadastros/uFrmBuscaCFOP.h"
#include "core/biblioteca.h"
#include "core/bibliotecaDBComandos.h"
#include "core/bibliotecaArray.h"
#include "core/bibliotecaControles.h"
#include "core/bibliotecaDBFireDAC.h"
#include "core/bibliotecaDBGrid.h"
#include "core/bibliotecaData.h"
#include "core/bibliotecaExcel.h"
#include "core/bibliotecaForms.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaNumeros.h"
#include "core/bibliotecaTeclas.h"
#include "core/bibliotecaTexto.h"
#include "core/uBibliotecaImagens.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/vcl/Teclas.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDMMaster.h"
#include "shell/uDmMasterFireDAC.h"
#include "shell/uSessao.h"
#include <cmath>

namespace cadastros {

std::function<bool(TForm*, const std::string&, const std::string&)> PesquisaDePedidosDeEntrada_ImprimirDanfe;
TfrmPesquisaDePedidosDeEntrada* frmPesquisaDePedidosDeEntrada = nullptr;

namespace {

const TColor cCorDif = TColor(0x8080FF);
const TColor cCorConfirmado = TColor(0x8CFF8C);
const char* const cOpcoesPedidosEntrada[] = {"Nota/Docto", "Pedido", "Fornecedor", "Data Mov.", "Data Emissão", "Operador"};
const char* const cColunasPedidosEntrada[] = {"P.NF", "P.PEDIDO", "F.NOME", "P.DATA", "P.DTA_PROC", "u.NOME"};
// The search of the creation, that finds nothing and says nothing.
const char* const cTextoSilencioso = "¦¦¦_¯teste";

bool OpcaoData(TPedidosDeEntradaOpcao o)
{
    return o == peDataMov || o == peDataEmissao;
}

double Corta4(double v)
{
    return std::trunc(v * 10000) / 10000;
}

} // namespace

int PesquisaDePedidosDeEntrada_Tamanho(TPedidosDeEntradaOpcao pOpcao)
{
    switch (pOpcao) {
    case peNotaDocto: return 30;
    case pePedido: return 10;
    case peDataMov:
    case peDataEmissao: return 8;
    default: return 35;
    }
}

bool PesquisaDePedidosDeEntrada_Data(const std::string& pTexto, TDateTime& pData)
{
    core::TDynamicStringArray partes;
    core::ArraySeparaTexto(partes, "/", Trim(pTexto));
    if (partes.size() != 3)
        return false;
    int dma[3];
    for (int i = 0; i < 3; ++i) {
        const std::string t = Trim(partes[size_t(i)]);
        if (t.empty() || t.size() > 4 || !core::SomenteNumeros(t))
            return false;
        dma[i] = StrToInt(t);
    }
    if (Trim(partes[2]).size() <= 2)
        dma[2] += 2000;
    if (!IsValidDate(dma[2], dma[1], dma[0]))
        return false;
    pData = EncodeDate(dma[2], dma[1], dma[0]);
    return true;
}

std::string PesquisaDePedidosDeEntrada_Validar(const TPesquisaDePedidosDeEntradaFiltro& f)
{
    TDateTime d = 0;
    if (OpcaoData(f.Opcao) && !PesquisaDePedidosDeEntrada_Data(f.Texto, d))
        return "'" + f.Texto + "' não é uma data válida !";
    return {};
}

std::string PesquisaDePedidosDeEntrada_Sql(const TPesquisaDePedidosDeEntradaFiltro& f, core::TSqlParametros& p)
{
    // The net and the open payables are read once per row in the inner select.
    std::string sql =
        "select BtnImprimir, Nfe_Chave, XmlDest, Pedido, Data, Dta_Proc, Nome, NumNota, Vl_Fatu, Desconto, Loja, Nf,\r\n"
        "  Banco, Liquido, AReceber, (Liquido - AReceber) as Recebido, ValorT9, Operador, LkUsuarioNome, lkConf_Data,\r\n"
        "  lkConf_Cod_Usr, lkConf_UsuarioNome\r\n"
        "from (\r\n"
        "select cast('' as varchar(1)) as BtnImprimir, p.Nfe_Chave, cast(null as blob sub_type text) as XmlDest,\r\n"
        "  p.Pedido, p.Data, p.Dta_Proc, f.Nome, p.NumNota, p.Vl_Fatu, p.Desconto, p.Loja, p.Nf, p.Banco,\r\n"
        "  cast(trunc((coalesce(p.Vl_Fatu, 0) + coalesce(p.Encargos, 0) + coalesce(p.VComissao, 0) +\r\n"
        "    coalesce(p.Frete, 0) - coalesce(p.Desconto, 0)) * 100) / 100.00 as numeric(18, 2)) as Liquido,\r\n"
        "  coalesce((select sum(pg.Vl_Devi) from Paga01 pg where (pg.Pedido = p.Pedido) and (pg.Dta_Pagto is null)),"
        " 0) as AReceber,\r\n"
        "  case when coalesce(p.PedidoOrigem, '') <> '' then\r\n"
        "    (select sum(m1.Qtdade * m9.Preco) from Movi01 m1\r\n"
        "     inner join Movi01 m9 on (m9.Pedido = m1.PedidoOrigem) and (m9.Tipo = '9') and (m9.CodProd = m1.CodProd)\r\n"
        "       and (m9.Numero = m1.Numero)\r\n"
        "     where (m1.Pedido = p.Pedido) and (m1.Tipo = '2')) end as ValorT9,\r\n"
        "  p.Operador, u.Nome as LkUsuarioNome, pc.Data as lkConf_Data, pc.Cod_Usr as lkConf_Cod_Usr,\r\n"
        "  uc.Nome as lkConf_UsuarioNome, p.Dta_Proc as OrdemDtaProc\r\n"
        "from Pedi01 p\r\n"
        "inner join Forn01 f on p.CodForn = f.CodForn\r\n"
        "inner join Usuario u on u.Codigo = p.Operador\r\n"
        "left join Pedi01_Conf pc on (pc.Pedido = p.Pedido) and (pc.Operacao = 21)\r\n"
        "left join Usuario uc on uc.Codigo = pc.Cod_Usr\r\n"
        "where (p.Tipo = '2')\r\n";
    if (f.NaoConsultarConfirmados)
        sql += "  and (pc.Data is null)\r\n";
    const bool temTexto = !Trim(f.Texto).empty();
    const bool dataJaProcurada = temTexto && ((f.Opcao == peDataEmissao && f.PorDataEmissao) ||
                                              (f.Opcao == peDataMov && !f.PorDataEmissao));
    if (f.FiltroData && (!(f.Opcao == peNotaDocto || f.Opcao == pePedido) || !temTexto) && !dataJaProcurada) {
        p.push_back({"DATA1", TValor::Data(std::trunc(f.Data1))});
        p.push_back({"DATA2", TValor::Data(std::trunc(f.Data2))});
        sql += std::string("   and (") + (f.PorDataEmissao ? "cast(p.dta_proc as date)" : "p.Data") +
               " between :DATA1 and :DATA2) \r\n";
    }
    if (!f.Lojas.empty())
        sql += "  and (" + BuscaEmpresa_Condicao("p.Loja", f.Lojas, p) + ")\r\n";
    if (temTexto) {
        const std::string coluna = cColunasPedidosEntrada[f.Opcao];
        TDateTime data = 0;
        if (OpcaoData(f.Opcao) && PesquisaDePedidosDeEntrada_Data(f.Texto, data)) {
            p.push_back({"TEXTO", TValor::Data(data)});
            sql += " and (" + std::string(f.Opcao == peDataEmissao ? "cast(P.DTA_PROC as date)" : coluna) +
                   " = :TEXTO)\r\n";
        } else if ((f.Opcao == pePedido && core::TextoTamanho(f.Texto) < 10) || f.Opcao == peFornecedor ||
                   f.Opcao == peOperador) {
            sql += " and (" + Sql_LikeCondicao(coluna, "TEXTO", f.Texto, "", "%", p) + ")\r\n";
        } else {
            sql += " and (" + Sql_IgualTexto(coluna, "TEXTO", f.Texto, p) + ")\r\n";
        }
    }
    if (!f.Cfops.empty())
        sql += "and ( " + BuscaCFOP_Condicao("p.Banco", f.Cfops, p) + " )\r\n";
    if (f.OcultarPedImp)
        sql += "   and not exists(select po.Pedido from Pedi01 po where (po.Tipo in ('1','2','3', '5', '6', '7')) and "
               "(po.PedidoOrigem=p.Pedido) )\r\n";
    return sql + ") x\r\norder by Data desc, Loja, OrdemDtaProc desc, Pedido";
}

bool PesquisaDePedidosDeEntrada_PercDif(double pLiquido, bool pTemValorT9, double pValorT9, double& pPerc)
{
    // Without a net value there is no difference to show.
    if (!pTemValorT9 || pLiquido == 0)
        return false;
    pPerc = (pLiquido - pValorT9) / pLiquido * 100;
    return true;
}

double PesquisaDePedidosDeEntrada_DescontoPerc(double pDesconto, double pVlFatu)
{
    if (pDesconto == 0 || pVlFatu == 0)
        return 0;
    return core::Arredonda(pDesconto * 100 / pVlFatu, 2);
}

bool PesquisaDePedidosDeEntrada_Destacar(double pValorT9, double pPercDif)
{
    return Corta4(pValorT9) > 0 && Corta4(pPercDif) > 0.5;
}

void PesquisaDePedidosDeEntrada_CriarTabela(TClientDataSet& t)
{
    t.CriarComCampos({{"BTNIMPRIMIR", ftString, 1},
                      {"NFE_CHAVE", ftString, 44},
                      {"XMLDEST", ftMemo},
                      {"PEDIDO", ftString, 10},
                      {"DATA", ftDateTime},
                      {"DTA_PROC", ftDateTime},
                      {"NOME", ftString, 50},
                      {"NUMNOTA", ftString, 10},
                      {"VL_FATU", ftFloat},
                      {"DESCONTO", ftFloat},
                      {"lkDescontoPerc", ftFloat},
                      {"LOJA", ftString, 2},
                      {"NF", ftString, 30},
                      {"BANCO", ftString, 4},
                      {"LIQUIDO", ftFloat},
                      {"ARECEBER", ftFloat},
                      {"RECEBIDO", ftFloat},
                      {"VALORT9", ftFloat},
                      {"PERCDIFT9", ftFloat},
                      {"OPERADOR", ftString, 3},
                      {"LKUSUARIONOME", ftString, 35},
                      {"LKCONF_DATA", ftDateTime},
                      {"LKCONF_COD_USR", ftInteger},
                      {"LKCONF_USUARIONOME", ftString, 35}});
    const struct { const char* campo; const char* titulo; const char* formato; } c[] = {
        {"PEDIDO", "Pedido", ""},          {"DATA", "Dt.Mov.", ""},           {"DTA_PROC", "Dt.Emissão", ""},
        {"NF", "Nota", ""},                {"BANCO", "CFOP", ""},             {"LOJA", "Loja", ""},
        {"NOME", "Fornecedor", ""},        {"VL_FATU", "Vl. Bruto", ",0.00"}, {"DESCONTO", "Desc", ",0.00"},
        {"lkDescontoPerc", "Desc %", ",0.00 %"}, {"LIQUIDO", "Líquido", "###,###,##0.00"},
        {"VALORT9", "V.Ped.Orig.", ",0.00"}, {"PERCDIFT9", "Dif.%", ",0.00 %"},
        {"RECEBIDO", "Pago", "###,###,##0.00"}, {"ARECEBER", "A Pagar", "###,###,##0.00"},
        {"LKUSUARIONOME", "Operador", ""}, {"LKCONF_DATA", "Conferido", ""}, {"LKCONF_USUARIONOME", "Conf. Usr.", ""},
        {"NUMNOTA", "NUMNOTA", ""},
    };
    for (const auto& x : c) {
        t.FieldByName(x.campo).DisplayLabel(x.titulo);
        if (*x.formato)
            t.FieldByName(x.campo).DisplayFormat(x.formato);
    }
}

TDanfeIcone PesquisaDePedidosDeEntrada_Icone(const TValor& pXml, const std::string& pChave)
{
    const bool temChave = !Trim(pChave).empty();
    if (!pXml.IsNull() && pXml.AsString() != "?" && temChave)
        return TDanfeIcone::Imprimir;
    if (pXml.IsNull() && temChave)
        return TDanfeIcone::Verificar;
    return TDanfeIcone::Inativo;
}

TDanfeIcone PesquisaDePedidosDeEntrada_Icone(TDataSet& r)
{
    return PesquisaDePedidosDeEntrada_Icone(r.FieldByName("XMLDEST").Value(), r.FieldByName("NFE_CHAVE").AsString());
}

TDanfeEntrada PesquisaDePedidosDeEntrada_Danfe(TForm* pChamador, TDataSet& r, const std::string& pLoja)
{
    for (int tentativa = 0; tentativa < 2; ++tentativa) {
        if (PesquisaDePedidosDeEntrada_Icone(r) == TDanfeIcone::Imprimir) {
            const bool impresso = PesquisaDePedidosDeEntrada_ImprimirDanfe &&
                                  PesquisaDePedidosDeEntrada_ImprimirDanfe(pChamador, pLoja,
                                                                           r.FieldByName("XMLDEST").AsString());
            return impresso ? TDanfeEntrada::Impresso : TDanfeEntrada::NaoImpresso;
        }
        if (!r.FieldByName("XMLDEST").IsNull())
            return TDanfeEntrada::Nada;
        const std::string chave = Trim(r.FieldByName("NFE_CHAVE").AsString());
        std::string xml;
        bool achou = false;
        if (!chave.empty() && shell::DmMasterFireDAC) {
            core::TSqlFDQueryLocal q(shell::DmMasterFireDAC->ConexaoPrincipal);
            if (core::SqlFD_Abrir(*q,
                                  "select FIRST 1 n.XmlDest\r\nfrom Nota01 n\r\nwhere (n.Chave = :CHAVE)\r\n"
                                  "      and (coalesce(n.Motivo, '')='') \r\n"
                                  "      and (n.XmlDest is not null) \r\norder by n.Modelo, n.Numero",
                                  {{"CHAVE", TValor(chave)}}) &&
                !q->Eof()) {
                xml = q->FieldByName("XMLDEST").AsString();
                achou = true;
            }
            q->Close();
        }
        r.Edit();
        r.FieldByName("XMLDEST").AsString(achou ? xml : "?");
        r.Post();
        if (!achou)
            return chave.empty() ? TDanfeEntrada::SemChave : TDanfeEntrada::SemXml;
    }
    return TDanfeEntrada::Nada;
}

TfrmPesquisaDePedidosDeEntrada::TfrmPesquisaDePedidosDeEntrada(TComponent* AOwner)
    : TPesquisa(AOwner,
                {.Nome = "frmPesquisaDePedidosDeEntrada", .Titulo = "Entrada de produtos", .Largura = 1200,
                 .Altura = 600, .NomePesquisa = "pnlFiltro", .AlturaPesquisa = 92,
                 .Chaves = {{cOpcoesPedidosEntrada[0]}, {cOpcoesPedidosEntrada[1]}, {cOpcoesPedidosEntrada[2]}, {cOpcoesPedidosEntrada[3]}, {cOpcoesPedidosEntrada[4]}, {cOpcoesPedidosEntrada[5]}},
                 .ChaveInicial = peFornecedor, .RotuloChaves = "Procurar por:", .LarguraChaves = 110,
                 .TextoComMascara = true, .NomeTexto = "Procura", .Pesquisar = "&Pesquisar",
                 .NomePainelGrade = "Panel1",
                 .Colunas = {{"BTNIMPRIMIR", " ", 20, true}, {"PEDIDO", "Pedido", 67, true},
                             {"DATA", "Dt.Mov.", 65, true}, {"DTA_PROC", "Dt.Emissão", 65, true},
                             {"NF", "Nota", 53, true}, {"BANCO", "CFOP", 40, true}, {"LOJA", "Loja", 32, true},
                             {"NOME", "Fornecedor", 189, true}, {"VL_FATU", "Vl. Bruto", 64, true},
                             {"DESCONTO", "Desc", 43, true}, {"lkDescontoPerc", "Desc %", 50, true},
                             {"LIQUIDO", "Líquido", 57, true}, {"VALORT9", "V.Ped.Orig.", 64, true},
                             {"PERCDIFT9", "Dif.%", 50, true}, {"RECEBIDO", "Pago", 57, true},
                             {"ARECEBER", "A Pagar", 58, true}, {"LKUSUARIONOME", "Operador", 124, true},
                             {"LKCONF_DATA", "Conferido", 73, true},
                             {"LKCONF_USUARIONOME", "Conf. Usr.", 124, true}, {"NUMNOTA", " ", 47, true}},
                 .Ordenar = false, .Faixa = true, .Navegador = true, .Cancelar = "&Sair", .NomeCancelar = "btnSair",
                 .IconeCancelar = core::TDovrNameImagem::SAIR, .Exportar = "&Exportar p/ Excel",
                 .NomeExportar = "btnExportarExcel"})
{
    QPedidos.Name("QPedidos");
    cdsPedidos.Name("cdsPedidos");
    PesquisaDePedidosDeEntrada_CriarTabela(cdsPedidos);
    lblOpcoes->FocusControl(Procura);

    std::tie(std::ignore, LblLoja, lbllojas, lblestoque, btnFiltroLoja, btnFiltroLojaApagar) =
        FiltroLojaCfop_CaixaLoja(pnlFiltro, 484, 2);
    btnFiltroLoja->Hint("Selecionar vários Grupos");
    btnFiltroLojaApagar->Hint("Limpa Filtro");

    TGroupBox* gbCfop = core::Controle_NaTela<TGroupBox>(pnlFiltro, 710, 2, 260, 50);
    gbCfop->Caption("CFOP");
    lblFiltroCfop = core::Controle_NaTela<TLabel>(gbCfop, 8, 22, 190, 16);
    lblFiltroCfop->Name("lblFiltroCfop");
    lblGradeDetalhe = core::Controle_NaTela<TLabel>(gbCfop, 8, 22, 10, 16);
    lblGradeDetalhe->Visible(false);
    LblFiltroCfops = core::Controle_NaTela<TLabel>(gbCfop, 8, 22, 10, 16);
    LblFiltroCfops->Visible(false);
    BtnGrades = core::Controle_NaTela<TSpeedButton>(gbCfop, 202, 16, 26, 26);
    BtnGrades->Name("BtnGrades");
    BtnGrades->Caption("+");
    BtnApagarGrades = core::Controle_NaTela<TSpeedButton>(gbCfop, 230, 16, 26, 26);
    BtnApagarGrades->Name("BtnApagarGrades");
    BtnApagarGrades->Caption("x");
    BtnApagarGrades->Hint("Limpa Filtro");

    cbNaoconsultarPedidosConfirmados = core::Controle_NaTela<TCheckBox>(pnlFiltro, 976, 6, 220, 20);
    cbNaoconsultarPedidosConfirmados->Name("cbNaoconsultarPedidosConfirmados");
    cbNaoconsultarPedidosConfirmados->Caption("Não aparecer pedidos confirmado");
    cbFiltroData = core::Controle_NaTela<TCheckBox>(pnlFiltro, 8, 60, 110, 20);
    cbFiltroData->Name("cbFiltroData");
    cbFiltroData->Caption("Filtro de Data");
    cbFiltroData->Checked(true);
    PnlFiltroData = core::Controle_NaTela<TPanel>(pnlFiltro, 122, 54, 520, 34);
    PnlFiltroData->Name("PnlFiltroData");
    PnlFiltroData->Caption("");
    TLabel* de = core::Controle_NaTela<TLabel>(PnlFiltroData, 4, 9, 110, 16);
    de->Caption("Data de Mov. de:");
    pData1 = core::Controle_NaTela<TDateEdit>(PnlFiltroData, 116, 5, 100, 24);
    pData1->Name("pData1");
    TLabel* ate = core::Controle_NaTela<TLabel>(PnlFiltroData, 222, 9, 24, 16);
    ate->Caption("até");
    pData2 = core::Controle_NaTela<TDateEdit>(PnlFiltroData, 250, 5, 100, 24);
    pData2->Name("pData2");
    cbFiltroDataEmissao = core::Controle_NaTela<TCheckBox>(PnlFiltroData, 360, 7, 150, 20);
    cbFiltroDataEmissao->Name("cbFiltroDataEmissao");
    cbFiltroDataEmissao->Caption("Por data de emissão");

    // Under the list: totals and legend.
    pnlTotais = core::Controle_NaTela<TPanel>(Panel1, 0, 420, 1200, 26);
    pnlTotais->Name("pnlTotais");
    pnlTotais->Caption("");
    pnlTotais->Align(alBottom);
    TLabel* totais = core::Controle_NaTela<TLabel>(pnlTotais, 8, 5, 50, 16);
    totais->Caption("Totais:");
    const std::pair<TLabel**, const char*> rotulosTotais[] = {
        {&TotalBruto, "Líquido"}, {&TotalRecebido, "Pago"}, {&TotalRestante, "A Pagar"}};
    int x = 64;
    for (const auto& [total, legenda] : rotulosTotais) {
        TLabel* l = core::Controle_NaTela<TLabel>(pnlTotais, x, 5, 56, 16);
        l->Caption(legenda);
        *total = core::Controle_NaTela<TLabel>(pnlTotais, x + 58, 5, 110, 16);
        (*total)->Caption("0,00");
        x += 180;
    }
    pnlLegenda = core::Controle_NaTela<TPanel>(pnlTotais, 620, 1, 560, 24);
    pnlLegenda->Name("pnlLegenda");
    pnlLegenda->Caption("");
    shpDif = core::Controle_NaTela<TShape>(pnlLegenda, 4, 5, 14, 14);
    shpDif->Shape(stRoundRect);
    shpDif->Brush().Color(cCorDif);
    TLabel* lDif = core::Controle_NaTela<TLabel>(pnlLegenda, 22, 4, 260, 16);
    lDif->Caption("\"V.Ped.Orig.\" menor que \"A Pagar\"");
    shpConfirmado = core::Controle_NaTela<TShape>(pnlLegenda, 300, 5, 14, 14);
    shpConfirmado->Shape(stRoundRect);
    shpConfirmado->Brush().Color(cCorConfirmado);
    TLabel* lConf = core::Controle_NaTela<TLabel>(pnlLegenda, 318, 4, 200, 16);
    lConf->Caption("Pedido confirmado");

    pnlTotais->BevelOuter(bvNone);
    for (TSpeedButton* b : {btnFiltroLoja, btnFiltroLojaApagar, BtnGrades, BtnApagarGrades})
        b->Flat(true);

    vFiltros = {LblLoja, lbllojas, lblestoque, lblFiltroCfop, lblGradeDetalhe, LblFiltroCfops, {}, {}};
    OnShow = [this](TObject* s) { FormShow(s); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
    AoPesquisar = [this] { Pesquisar(); };
    // The mask of a date key.
    AoMudarChave = [this] { cbxOpcoesChange(cbxOpcoes); };
    cbFiltroData->OnClick = [this](TObject* s) { cbFiltroDataClick(s); };
    btnFiltroLoja->OnClick = [this](TObject* s) { btnFiltroLojaClick(s); };
    btnFiltroLojaApagar->OnClick = [this](TObject* s) { btnFiltroLojaApagarClick(s); };
    BtnGrades->OnClick = [this](TObject* s) { BtnGradesClick(s); };
    BtnApagarGrades->OnClick = [this](TObject* s) { BtnApagarGradesClick(s); };
    AoExportar = [this] { btnExportarExcelClick(btnExportarExcel); };
    DBGrid1->OnCellClick = [this](TColumn* c) { DBGrid1CellClick(c); };
    AoEscolher = [this] { DBGrid1DblClick(DBGrid1); };
    DBGrid1->OnTitleClick = [this](TColumn* c) {
        if (c && c->FieldName() != "BTNIMPRIMIR")
            core::DBGrid_OrdenaPelaColuna(DBGrid1, c);
    };
    DBGrid1->OnDrawColumnCell = [this](TObject*, const TRect& r, int col, TColumn* c, TGridDrawState st) {
        TColor fundo = clWhite;
        const int linha = DBGrid1->LinhaDesenhada();
        const std::string campo = c ? c->FieldName() : "";
        if (linha >= 0 && !cdsPedidos.IsEmpty()) {
            auto valor = [&](const char* nome) { return cdsPedidos.ValorNaLinha(linha, cdsPedidos.FieldByName(nome).Index()); };
            if ((campo == "VALORT9" || campo == "PERCDIFT9") && !valor("PERCDIFT9").IsNull() &&
                PesquisaDePedidosDeEntrada_Destacar(valor("VALORT9").AsFloat(), valor("PERCDIFT9").AsFloat()))
                fundo = cCorDif;
            if ((campo == "LKCONF_DATA" || campo == "LKCONF_USUARIONOME") && !valor("LKCONF_DATA").IsNull())
                fundo = cCorConfirmado;
        }
        core::DBGrid_PintaCelula(DBGrid1, r, col, c, st, true, fundo, clBlack);
        if (campo == "BTNIMPRIMIR" && linha >= 0 && !cdsPedidos.IsEmpty() && core::BibliotecaImagens) {
            auto valorIcone = [&](const char* nome) {
                return cdsPedidos.ValorNaLinha(linha, cdsPedidos.FieldByName(nome).Index());
            };
            const TDanfeIcone icone = PesquisaDePedidosDeEntrada_Icone(valorIcone("XMLDEST"),
                                                                       valorIcone("NFE_CHAVE").AsString());
            const auto nome = icone == TDanfeIcone::Imprimir    ? core::TDovrNameImagem::IMPRIMIR
                              : icone == TDanfeIcone::Verificar ? core::TDovrNameImagem::ImprimirVerificar
                                                                : core::TDovrNameImagem::ImprimirInativo;
            core::DBGrid_DesenhaImagemEstado(DBGrid1, r, true, core::BibliotecaImagens->ImageDinamico(nome), nullptr);
        }
    };

    // The list starts empty through a search that finds nothing and says nothing.
    vCriando = true;
    Procura->Text(cTextoSilencioso);
    pData1->Date(shell::vDataHoje + 10000);
    pData2->Date(shell::vDataHoje + 10000);
    cbxOpcoes->ItemIndex(peFornecedor);
    Pesquisar(true);
    cbxOpcoesChange(cbxOpcoes);
    vCriando = false;
}

TfrmPesquisaDePedidosDeEntrada::~TfrmPesquisaDePedidosDeEntrada()
{
    if (frmPesquisaDePedidosDeEntrada == this)
        frmPesquisaDePedidosDeEntrada = nullptr;
}

void TfrmPesquisaDePedidosDeEntrada::FormShow(TObject*)
{
    vMsgScreenDialogs->Close();
    ClientWidth(std::min(core::DBGrid_LarguraColunas(DBGrid1) + 70, Screen->Width() - 2));
    if (Application->MainForm())
        ClientHeight(std::max(400, Application->MainForm()->Height() - 2));
    AplicarMoldura();
    core::CentralizaFormNoMonitor(this);
    pData1->Date(core::Data_SubtrairMeses(1, shell::vDataHoje));
    pData2->Date(shell::vDataHoje);
    cbFiltroDataClick(cbFiltroData);
    vFiltros.LojaDaEstacao(shell::vCfg_LOJA, {btnFiltroLoja, btnFiltroLojaApagar});
    if (Procura->CanFocus())
        Procura->SetFocus();
}

void TfrmPesquisaDePedidosDeEntrada::FormClose(TObject*, TCloseAction&)
{
    vMsgScreenDialogs->Close();
    cbNaoconsultarPedidosConfirmados->Visible(true);
}

void TfrmPesquisaDePedidosDeEntrada::cbxOpcoesChange(TObject*)
{
    const auto o = TPedidosDeEntradaOpcao(std::clamp(cbxOpcoes->ItemIndex(), 0, int(peOperador)));
    Procura->EditMask("");
    Procura->Text("");
    Procura->MaxLength(PesquisaDePedidosDeEntrada_Tamanho(o));
    if (OpcaoData(o))
        Procura->EditMask("!99/99/00;1;_");
    if (!vCriando && Procura->CanFocus())
        Procura->SetFocus();
}

void TfrmPesquisaDePedidosDeEntrada::cbFiltroDataClick(TObject*)
{
    PnlFiltroData->Visible(cbFiltroData->Checked());
    cbFiltroDataEmissao->Enabled(cbFiltroData->Checked());
}

TPesquisaDePedidosDeEntradaFiltro TfrmPesquisaDePedidosDeEntrada::Filtro() const
{
    TPesquisaDePedidosDeEntradaFiltro f;
    f.Opcao = TPedidosDeEntradaOpcao(std::clamp(cbxOpcoes->ItemIndex(), 0, int(peOperador)));
    f.Texto = Procura->Text();
    // A blank date mask counts as no text.
    if (OpcaoData(f.Opcao) && Trim(core::SubstituiTexto(f.Texto, "/", "")).empty())
        f.Texto.clear();
    f.NaoConsultarConfirmados = cbNaoconsultarPedidosConfirmados->Checked();
    f.FiltroData = cbFiltroData->Checked();
    f.PorDataEmissao = cbFiltroDataEmissao->Checked();
    f.Data1 = pData1->Date();
    f.Data2 = pData2->Date();
    f.Lojas = vFiltros.Lojas;
    f.Cfops = vFiltros.Cfops;
    f.OcultarPedImp = vOcultarPedImp;
    return f;
}

bool TfrmPesquisaDePedidosDeEntrada::Pesquisar(bool pSilenciosa)
{
    vMsgScreenDialogs->Close();
    const TPesquisaDePedidosDeEntradaFiltro f = Filtro();
    if (!Trim(f.Texto).empty()) {
        const std::string erro = PesquisaDePedidosDeEntrada_Validar(f);
        if (!erro.empty()) {
            core::Msg_ErroForm(this, erro, core::cCaixaPadrao);
            if (Procura->CanFocus())
                Procura->SetFocus();
            return false;
        }
    }
    core::TSqlParametros p;
    const std::string sql = PesquisaDePedidosDeEntrada_Sql(f, p);
    Lista.Desligar();
    if (!QPedidos.Connection() && shell::DMMaster)
        QPedidos.Connection(&shell::DMMaster->IBServer);
    bool abriu = false;
    if (QPedidos.Connection() && core::Sql_Abrir(QPedidos, sql, p, true)) {
        abriu = true;
        cdsPedidos.EmptyTable();
        cdsPedidos.IndexFieldNames("");
        cdsPedidos.AcrescentarDe(QPedidos);
        for (cdsPedidos.First(); !cdsPedidos.Eof(); cdsPedidos.Next()) {
            cdsPedidos.Edit();
            double perc = 0;
            TField& dif = cdsPedidos.FieldByName("PERCDIFT9");
            if (PesquisaDePedidosDeEntrada_PercDif(cdsPedidos.FieldByName("LIQUIDO").AsFloat(),
                                                   !cdsPedidos.FieldByName("VALORT9").IsNull(),
                                                   cdsPedidos.FieldByName("VALORT9").AsFloat(), perc))
                dif.AsFloat(perc);
            else
                dif.Clear();
            cdsPedidos.FieldByName("lkDescontoPerc")
                .AsFloat(PesquisaDePedidosDeEntrada_DescontoPerc(cdsPedidos.FieldByName("DESCONTO").AsFloat(),
                                                                 cdsPedidos.FieldByName("VL_FATU").AsFloat()));
            cdsPedidos.Post();
        }
        cdsPedidos.First();
    }
    QPedidos.Close();
    Lista.Religar();
    Totalizar();
    // A failed query leaves the list as it was.
    if (!abriu)
        return false;
    if (cdsPedidos.IsEmpty()) {
        if (!pSilenciosa) {
            vMsgScreenDialogs->Show(core::msddtWarning, "Não foi possível encontrar informações para essa consulta!");
            if (Procura->CanFocus())
                Procura->SetFocus();
        }
        return false;
    }
    if (DBGrid1->CanFocus())
        DBGrid1->SetFocus();
    return true;
}

void TfrmPesquisaDePedidosDeEntrada::Totalizar()
{
    double liquido = 0, pago = 0, aPagar = 0;
    for (int i = 0; i < cdsPedidos.RecordCount(); ++i) {
        liquido += cdsPedidos.ValorNaLinha(i, cdsPedidos.FieldByName("LIQUIDO").Index()).AsFloat();
        pago += cdsPedidos.ValorNaLinha(i, cdsPedidos.FieldByName("RECEBIDO").Index()).AsFloat();
        aPagar += cdsPedidos.ValorNaLinha(i, cdsPedidos.FieldByName("ARECEBER").Index()).AsFloat();
    }
    TotalBruto->Caption(core::FormataFloatCasas(2, liquido, true));
    TotalRecebido->Caption(core::FormataFloatCasas(2, pago, true));
    TotalRestante->Caption(core::FormataFloatCasas(2, aPagar, true));
}

void TfrmPesquisaDePedidosDeEntrada::btnFiltroLojaClick(TObject*)
{
    vFiltros.EscolherLojas(this);
}

void TfrmPesquisaDePedidosDeEntrada::btnFiltroLojaApagarClick(TObject*)
{
    vFiltros.LimparLojas();
}

void TfrmPesquisaDePedidosDeEntrada::BtnGradesClick(TObject*)
{
    vFiltros.EscolherCfops(this, "2");
}

void TfrmPesquisaDePedidosDeEntrada::BtnApagarGradesClick(TObject*)
{
    vFiltros.LimparCfops();
}

void TfrmPesquisaDePedidosDeEntrada::btnExportarExcelClick(TObject*)
{
    if (cdsPedidos.IsEmpty()) {
        core::Msg_InformacaoForm(this, "Não existem informações para \"Exportar p/ Excel\"!", core::cCaixaPadrao);
        return;
    }
    const int linha = cdsPedidos.RecNo();
    TField& numNota = cdsPedidos.FieldByName("NUMNOTA");
    TField& codUsr = cdsPedidos.FieldByName("LKCONF_COD_USR");
    codUsr.Visible(false);
    numNota.DisplayLabel("");
    struct Voltar {
        TfrmPesquisaDePedidosDeEntrada& f;
        TField &numNota, &codUsr;
        int linha;
        ~Voltar()
        {
            codUsr.Visible(true);
            numNota.DisplayLabel(numNota.FieldName());
            if (linha > 0)
                f.cdsPedidos.RecNo(linha);
        }
    } voltar{*this, numNota, codUsr, linha};
    ExportarExcel(Caption());
}

void TfrmPesquisaDePedidosDeEntrada::DBGrid1CellClick(TColumn* Column)
{
    if (!Column || Column->FieldName() != "BTNIMPRIMIR" || cdsPedidos.IsEmpty())
        return;
    vMsgScreenDialogs->Close();
    btnPesquisar->Enabled(false);
    DBGrid1->Enabled(false);
    const TDanfeEntrada r = PesquisaDePedidosDeEntrada_Danfe(this, cdsPedidos, shell::vCfg_LOJA);
    btnPesquisar->Enabled(true);
    DBGrid1->Enabled(true);
    if (r == TDanfeEntrada::SemChave)
        vMsgScreenDialogs->Show(core::msddtError, "Essa \"entrada\" não possui Chave.");
    else if (r == TDanfeEntrada::SemXml)
        vMsgScreenDialogs->Show(core::msddtWarning, "\"XML\" da nota fiscal não está disponível para impressão");
    DBGrid1->Repaint();
}

void TfrmPesquisaDePedidosDeEntrada::DBGrid1DblClick(TObject*)
{
    if (cdsPedidos.IsEmpty())
        return;
    if (Trim(cdsPedidos.FieldByName("NUMNOTA").AsString()) == "DIV") {
        core::Msg_ErroForm(this, "Verifique em qual tela foi digitado essa entrada!", core::cCaixaPadrao);
        return;
    }
    ModalResult(mrOk);
}

} // namespace cadastros
