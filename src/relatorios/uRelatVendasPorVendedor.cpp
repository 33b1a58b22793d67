// uRelatVendasPorVendedor.cpp
#include "relatorios/uRelatVendasPorVendedor.h"
#include "core/bibliotecaData.h"
#include "core/bibliotecaNumeros.h"
#include "core/bibliotecaTexto.h"
#include "estado/EmpresaPerfil.h"
#include "plataforma/sistema/SysUtils.h"
#include "relatorios/FiltroRelatorio.h"
#include "relatorios/LayoutRelatorio.h"
#include "shell/uAcessoModulo.h"
#include "shell/uDMMaster.h"
#include "shell/uParametros.h"

namespace relatorios {

TRelatVendasPorVendedor* RelatVendasPorVendedor = nullptr;

namespace {

constexpr int kFonteVendedor = 7;
constexpr TColor kCorDestaque = 0x008000;  // a sale whose discount is above the highlight percentage
constexpr TColor kCorPreVenda = 0xF3F3F3;

TQRLabel* RotuloVend(TComponent* dono, TQRCustomBand* b, int x, int y, const std::string& texto, int largura = 0,
                     TAlignment a = taLeftJustify, bool negrito = false)
{
    return Relatorio_Rotulo(dono, b, x, y, texto, largura, a, kFonteVendedor, negrito);
}

// A label whose text is read when it prints.
TQRLabel* CalculadoVend(TComponent* dono, TQRCustomBand* b, int x, int y, int largura, std::function<std::string()> f,
                        TAlignment a = taLeftJustify, bool negrito = false)
{
    TQRLabel* l = RotuloVend(dono, b, x, y, "", largura, a, negrito);
    l->OnPrint = [f](TObject*, std::string& v) { v = f(); };
    return l;
}

std::string ValorVend(Currency v) { return core::FormataCurrCasas(2, v, true); }
// "%n": thousands grouped, two decimals.
std::string NumeroVend(double v) { return core::FormataFloatCasas(2, v, true); }


} // namespace

TValor RelatVendasPorVendedor_PercDesc(Currency pBruto, Currency pDesconto)
{
    if (pBruto <= Currency())
        return {};
    return TValor(core::Arredonda(pDesconto.ToDouble() / pBruto.ToDouble() * 100, 4));
}

std::string RelatVendasPorVendedor_TipoDocDescCompl(const std::string& pDescricao, const std::string& pBandeira)
{
    const std::string bandeira = Trim(pBandeira);
    return Trim(pDescricao) + (bandeira.empty() ? "" : " [" + bandeira + "]");
}

TColor RelatVendasPorVendedor_CorDaVenda(const TCorVendaEntrada& e)
{
    if (e.Fidelidade && e.FidelidadeVlBonus > Currency())
        return clOlive;
    if (!e.Detalhe && (e.TpDoc == 3 || e.TpDoc == 4) && e.ParcelaMinimaCartao > Currency() &&
        e.VrRecebido < e.ParcelaMinimaCartao)
        return clPurple;
    if (e.DestacarComDesc && e.Desconto > Currency()) {
        const TValor perc = RelatVendasPorVendedor_PercDesc(e.Bruto, e.Desconto);
        if (!perc.IsNull() && perc.AsFloat() > e.DestacarComDescPerc.ToDouble())
            return kCorDestaque;
    }
    return clBlack;
}

TColor RelatVendasPorVendedor_CorDoItem(const std::string& pTipo)
{
    if (pTipo == "5")
        return clBlue;
    if (pTipo == "Z" || pTipo == "Y" || pTipo == "W")
        return clRed;
    return clBlack;
}

std::string RelatVendasPorVendedor_SqlTotais(TDateTime pDataI, TDateTime pDataF, const std::vector<int>& pGrupoLojas,
                                             const std::vector<std::string>& pLojas, const std::string& pOperador,
                                             const std::vector<std::string>& pFiltroTipo_Doc,
                                             core::TSqlParametros& pParametros)
{
    TFiltroRelatorio filtro;
    filtro.Lojas = pLojas;
    filtro.GruposLoja = pGrupoLojas;
    // The items of the period's orders only: the net pieces of each order (sold minus returned).
    std::string sql =
        "with TblMovi01 as (\r\n"
        " select m.PEDIDO,\r\n"
        "  sum(case when m.TIPO = '1' then coalesce(m.QTDADE, 0) when m.TIPO = '5' then -coalesce(m.QTDADE, 0)"
        " else 0 end) as QTDADE\r\n"
        " from MOVI01 m\r\n"
        " inner join PEDI01 pm on (pm.PEDIDO = m.PEDIDO)\r\n"
        " where (m.TIPO in ('1', '5')) and (pm.DATA between " +
        Filtro_Dia("MDATAI", pDataI, pParametros) + " and " + Filtro_Dia("MDATAF", pDataF, pParametros) +
        ")\r\n"
        " group by m.PEDIDO),\r\n"
        "TblPedi01 as (\r\n"
        " select p.PEDIDO, p.VENDEDOR, v.NOMEVEND, sum(r.VL_DEVI) as VR_RECEBIDO,\r\n"
        "  max(coalesce(tm.QTDADE, 0)) as LKMOVI01QTDADE\r\n"
        " from PEDI01 p\r\n"
        " inner join LOJA01 l on (l.CODLOJA = p.LOJA)\r\n"
        " inner join VEND01 v on (v.VENDEDOR = p.VENDEDOR)\r\n"
        " inner join RECE01 r on (r.PEDIDO = p.PEDIDO)\r\n"
        " left join CLIE01 c on (c.CODCLIE = p.CODFORN)\r\n"
        " left join TIPO_DOC td on (cast(td.CODIGO as integer) = cast(p.TPG as integer))\r\n"
        " left join TblMovi01 tm on (tm.PEDIDO = p.PEDIDO)\r\n"
        " where ((p.TIPO = '1' and p.BRUTO > 0) or (p.TIPO = '5')\r\n"
        "   or (p.TIPO = 'B' and (p.CODACES = 'L' or p.TPVENDA = 'X')))\r\n"
        "  and (p.DATA between " +
        Filtro_Dia("DATAI", pDataI, pParametros) + " and " + Filtro_Dia("DATAF", pDataF, pParametros) + ")";
    sql += Filtro_Lojas(filtro, "p.LOJA", "l.COD_GRUPOLOJA", pParametros);
    if (!pOperador.empty())
        sql += Filtro_E("p.OPERADOR", "OPERADOR", std::vector<std::string>{pOperador}, pParametros);
    sql += Filtro_E("r.TIPODOC", "TIPODOC", pFiltroTipo_Doc, pParametros);
    sql += Filtro_SoComNota("p");
    sql += "\r\n group by p.PEDIDO, p.VENDEDOR, v.NOMEVEND)\r\n"
           "select t.VENDEDOR, t.NOMEVEND, sum(t.VR_RECEBIDO) as TOTAL, count(*) as QTPEDIDOS,\r\n"
           " cast(avg(t.VR_RECEBIDO) as numeric(18, 4)) as VENDASMEDIA, sum(t.LKMOVI01QTDADE) as TOTALPECAS,\r\n"
           " cast(sum(t.LKMOVI01QTDADE) / count(*) as numeric(18, 4)) as PA,\r\n"
           " cast(case when sum(t.LKMOVI01QTDADE) <> 0 then sum(t.VR_RECEBIDO) / sum(t.LKMOVI01QTDADE) else 0 end"
           " as numeric(18, 4)) as PM\r\n"
           "from TblPedi01 t\r\n"
           "group by t.NOMEVEND, t.VENDEDOR\r\n"
           "order by 3 desc, 2, 1";
    return sql;
}

TRelatVendasPorVendedor::TRelatVendasPorVendedor(TComponent* AOwner) : TForm(AOwner)
{
    Name("RelatVendasPorVendedor");
    QVendasPorVendedor.Name("QVendasPorVendedor");
    tbDetalhes.Name("tbDetalhes");
    QVendasPorVendedor_Totais.Name("QVendasPorVendedor_Totais");
    if (shell::DMMaster)
        for (TIBCQuery* q : {&QVendasPorVendedor, &tbDetalhes, &QVendasPorVendedor_Totais})
            q->Connection(&shell::DMMaster->IBServer);
    MontarVendas();
    MontarTotais();
    FormCreate();
}

TRelatVendasPorVendedor::~TRelatVendasPorVendedor()
{
    if (RelatVendasPorVendedor == this)
        RelatVendasPorVendedor = nullptr;
}

bool TRelatVendasPorVendedor::AbrirQVendasPorVendedor(const std::string& pSql, const core::TSqlParametros& pParametros)
{
    tbDetalhes.Close();
    QVendasPorVendedor.Close();
    m_sqlVendas = pSql;
    m_parametrosVendas = pParametros;
    if (!QVendasPorVendedor.Connection())
        return false;
    return core::Sql_Abrir(QVendasPorVendedor, pSql, pParametros, false) && !QVendasPorVendedor.IsEmpty();
}

bool TRelatVendasPorVendedor::AbrirTbDetalhes()
{
    tbDetalhes.Close();
    tbDetalhes.Filtered(false);
    if (!tbDetalhes.Connection() || m_sqlVendas.empty())
        return false;
    // The items of every sale the statement lists, read once; each sale's lines are filtered from them.
    const std::string sql =
        "select m.CODPROD, m.NUMERO, pr.DESCR as DESCRICAO, pr.REFE as REF, pr.GRAMA, pr.ICMI, pr.PROMOCAO,\r\n"
        " pr.INIPROM, pr.FIMPROM, m.PEDIDO, m.TIPO, m.DTA_PED, m.LOJA, l.DESCLOJA, m.PCUSTO, m.PRECO, m.QTDADE,\r\n"
        " m.QTDADESOL, m.PRECO_BRUTO, m.DESCONTO, coalesce(m.PRECO_BRUTO, 0) - coalesce(m.PRECO, 0) as LKDESCRAT,\r\n"
        " m.PRECO * m.QTDADE as TOTAL,\r\n"
        " case when m.TIPO = '1' then 1\r\n"
        "  when m.TIPO = 'B' and coalesce(m.PEDIDOORIGEM, '') <> 'T5' then 1\r\n"
        "  when m.TIPO = '5' then 2 when m.TIPO = 'B' then 5 when m.TIPO = 'Z' then 3 when m.TIPO = 'Y' then 4\r\n"
        "  else 9 end as ORDEM_TIPO\r\n"
        "from MOVI01 m\r\n"
        "inner join PEDI01 p on (p.PEDIDO = m.PEDIDO)\r\n"
        "left join PROD01 pr on (pr.CODPROD = m.CODPROD)\r\n"
        "left join LOJA01 l on (l.CODLOJA = m.LOJA)\r\n"
        "where ((m.TIPO in ('1', '5', 'Z', 'Y', 'W')) or (m.TIPO = 'B' and (p.CODACES = 'L' or p.TPVENDA = 'X')))\r\n"
        "  and m.PEDIDO in (select x.PEDIDO from (\r\n" +
        m_sqlVendas +
        "\r\n) x)\r\n"
        "order by m.PEDIDO, m.LOJA, 23, m.CODPROD, m.NUMERO";
    return core::Sql_Abrir(tbDetalhes, sql, m_parametrosVendas, true) && !tbDetalhes.IsEmpty();
}

bool TRelatVendasPorVendedor::AbrirQVendasPorVendedor_Totais(TDateTime pDataI, TDateTime pDataF,
                                                             const std::vector<int>& pGrupoLojas,
                                                             const std::vector<std::string>& pLojas,
                                                             const std::string& pOperador,
                                                             const std::vector<std::string>& pFiltroTipo_Doc)
{
    QVendasPorVendedor_Totais.Close();
    if (!QVendasPorVendedor_Totais.Connection())
        return false;
    core::TSqlParametros par;
    const std::string sql =
        RelatVendasPorVendedor_SqlTotais(pDataI, pDataF, pGrupoLojas, pLojas, pOperador, pFiltroTipo_Doc, par);
    return core::Sql_Abrir(QVendasPorVendedor_Totais, sql, par, true) && !QVendasPorVendedor_Totais.IsEmpty();
}

void TRelatVendasPorVendedor::FormCreate()
{
    vQRDBText2_W = m_cliente->Width();
    vQrDbTxtTipoDoc_L = m_tipoDoc->Left();
    vQrDbTxtTipoDoc_W = m_tipoDoc->Width();
    vTmp_frmCadastroDeClientesFidelidade = shell::Acesso_Modulo("frmCadastroDeClientesFidelidade");
    for (TQRPrintable* c : m_legendaFidelidade) {
        c->Enabled(vTmp_frmCadastroDeClientesFidelidade);
        if (vTmp_frmCadastroDeClientesFidelidade)
            c->Color(clOlive);
    }
    if (vTmp_frmCadastroDeClientesFidelidade)
        m_legendaFidelidadeTexto->Caption("Fidelidade resgatada");
    m_legendaFidelidadeTexto->Enabled(vTmp_frmCadastroDeClientesFidelidade);
    const bool parcelaMinima = shell::vPar_VendaParcelaMinimaCartao > Currency();
    for (TQRPrintable* c : m_legendaParcela)
        c->Enabled(parcelaMinima);
}

// ---------------------------------------------------------------- the sales by seller

void TRelatVendasPorVendedor::MontarVendas()
{
    TDataSet* d = &QVendasPorVendedor;
    auto* r = QuickRep1 = new TQuickRep(this);
    r->Name("QuickRep1");
    r->ReportTitle("Resumo do dia");
    r->Page().Orientation = poLandscape;
    r->DataSet(d);
    const int largura = r->LarguraUtil();

    // Page header: the filter, page, date and time, the company and the day, the colour legends.
    TQRBand* cabecalho = Relatorio_Banda(r, rbPageHeader, 64);
    cabecalho->Name("PageHeaderBand1");
    QRLblFiltro1 = RotuloVend(this, cabecalho, 0, 2, "", largura - 170);
    QRLblFiltro1->Name("QRLblFiltro1");
    QRLblFiltro1->AutoSize(false);
    QRLblFiltro1->AutoStretch(true);
    CalculadoVend(this, cabecalho, largura - 160, 2, 160, [this] { return "Folha: " + IntToStr(m_pagina); },
                  taRightJustify);
    CalculadoVend(this, cabecalho, largura - 160, 14, 160, [] { return "Data: " + core::Data_Texto(Date()); },
                  taRightJustify);
    CalculadoVend(this, cabecalho, largura - 160, 26, 160,
                  [] { return "Hora: " + core::Data_TextoComHora(Now()).substr(11); }, taRightJustify);
    CalculadoVend(this, cabecalho, 0, 26, 400, [] { return estado::empresa.vEmpresa; }, taLeftJustify, true);
    CalculadoVend(this, cabecalho, 0, 38, 400, [this] { return "Resumo do dia " + core::Data_Texto(vDataResumo); },
                  taLeftJustify, true)
        ->Font()
        .Size(9);
    // Legends: a box of the colour and its text.
    const auto legenda = [this, cabecalho](int x, TColor cor, const std::string& texto) {
        auto* caixa = new TQRShape(this);
        caixa->Parent(cabecalho);
        caixa->SetBounds(x, 52, 10, 9);
        caixa->Brush().Color(cor);
        TQRLabel* l = RotuloVend(this, cabecalho, x + 12, 51, texto);
        return std::pair<TQRShape*, TQRLabel*>{caixa, l};
    };
    const auto venda = legenda(420, clBlack, " Venda");
    const auto devolucao = legenda(480, clBlue, " Devolucao");
    const auto cancelado = legenda(560, clRed, " Produto cancelado");
    const auto desconto = legenda(680, kCorDestaque, "");
    const auto fidelidade = legenda(830, clWhite, "");
    m_legendaFidelidade = {fidelidade.first};
    m_legendaFidelidadeTexto = fidelidade.second;
    const auto parcela = legenda(950, clPurple, "Parc. mín. cart.");
    m_legendaParcela = {parcela.first, parcela.second};
    cabecalho->BeforePrint = [this, venda, devolucao, cancelado, desconto](TQRCustomBand*, bool&) {
        ++m_pagina;
        for (TQRPrintable* c : std::initializer_list<TQRPrintable*>{venda.first, venda.second, devolucao.first,
                                                                      devolucao.second, cancelado.first,
                                                                      cancelado.second})
            c->Enabled(vDetalheDasVendas);
        const bool destacar = shell::vPar_RelResumoDoDiaDestacarVendasComDesc &&
                              shell::vPar_RelResumoDoDiaDestacarVendasComDescPerc > Currency();
        desconto.first->Enabled(destacar);
        desconto.second->Enabled(destacar);
        desconto.second->Caption("Venda c/desc. acima de " +
                                 core::FormataCurrCasas(2, shell::vPar_RelResumoDoDiaDestacarVendasComDescPerc) +
                                 "%");
    };

    // Column heads.
    struct TColunaVend {
        const char* cabeca;
        const char* campo;
        int x, largura;
        TAlignment a;
    };
    const TColunaVend colunas[] = {
        {"Pedido", "PEDIDO", 0, 60, taLeftJustify},        {"Cliente", "CLIENTE", 62, 210, taLeftJustify},
        {"Condição", "CONDICAO", 275, 90, taLeftJustify},  {"Peças", "QTDEVENDIDA", 367, 45, taRightJustify},
        {"Bruto", "BRUTO", 414, 65, taRightJustify},       {"Desc.", "DESCONTO", 481, 55, taRightJustify},
        {"Líquido", "LIQUIDO", 538, 65, taRightJustify},   {"% Desc", "", 605, 45, taRightJustify},
        {"Recebido", "VR_RECEBIDO", 652, 65, taRightJustify}, {"Tipo doc.", "", 719, 160, taLeftJustify},
        {"Op", "OPERADOR", 881, 30, taLeftJustify},        {"Do", "DESCPF", 913, 40, taLeftJustify},
    };
    TQRBand* cabecas = Relatorio_Banda(r, rbColumnHeader, 16);
    for (const TColunaVend& c : colunas)
        RotuloVend(this, cabecas, c.x, 2, c.cabeca, c.largura, c.a, true);
    TQRLabel* cabecaDoc = RotuloVend(this, cabecas, 210, 2, "NDoc", 60, taLeftJustify, true);

    TQRGroup* grupo = Relatorio_Grupo(r, "VENDEDOR", 16);
    grupo->Name("QRGroup1");
    RotuloVend(this, grupo, 0, 2, "", 500, taLeftJustify, true)->OnPrint = [d](TObject*, std::string& v) {
        v = d->FieldByName("VENDEDOR").AsString();
    };

    TQRBand* detalhe = Relatorio_Banda(r, rbDetail, 14);
    detalhe->Name("DetailBand1");
    auto* separador = new TQRShape(this);
    separador->Parent(detalhe);
    separador->Shape(qrsHorLine);
    separador->SetBounds(0, 0, largura, 1);
    std::vector<TQRLabel*> textos;
    for (const TColunaVend& c : colunas) {
        TQRLabel* l = CalculadoVend(this, detalhe, c.x, 1, c.largura, {}, c.a);
        l->AutoSize(false);
        textos.push_back(l);
    }
    TQRLabel* documento = CalculadoVend(this, detalhe, 210, 1, 60, {});
    documento->AutoSize(false);
    m_cliente = textos[1];
    m_tipoDoc = textos[9];
    // What each column prints of the current row.
    textos[0]->OnPrint = [d](TObject*, std::string& v) { v = d->FieldByName("PEDIDO").AsString(); };
    textos[1]->OnPrint = [this, d, documento](TObject*, std::string& v) {
        v = core::TextoCopia(d->FieldByName("CLIENTE").AsString(), 1, documento->Enabled() ? 20 : 25);
    };
    textos[2]->OnPrint = [d](TObject*, std::string& v) { v = d->FieldByName("CONDICAO").AsString(); };
    textos[3]->OnPrint = [d](TObject*, std::string& v) {
        v = core::FormataPelasCasas(d->FieldByName("QTDEVENDIDA").AsFloat());
    };
    for (int i : {4, 5, 6, 8})
        textos[size_t(i)]->OnPrint = [d, nome = std::string(colunas[i].campo)](TObject*, std::string& v) {
            v = ValorVend(d->FieldByName(nome).AsCurrency());
        };
    textos[7]->OnPrint = [d](TObject*, std::string& v) {
        const TValor p =
            RelatVendasPorVendedor_PercDesc(d->FieldByName("BRUTO").AsCurrency(), d->FieldByName("DESCONTO").AsCurrency());
        v = p.IsNull() ? "" : core::FormataFloatCasas(2, p.AsFloat());
    };
    textos[9]->OnPrint = [d](TObject*, std::string& v) {
        v = RelatVendasPorVendedor_TipoDocDescCompl(d->FieldByName("DESCRICAO").AsString(),
                                                    d->FieldByName("TEFNOMEBANDEIRACARTAO").AsString());
    };
    textos[10]->OnPrint = [d](TObject*, std::string& v) { v = d->FieldByName("OPERADOR").AsString(); };
    textos[11]->OnPrint = [d](TObject*, std::string& v) { v = d->FieldByName("DESCPF").AsString(); };
    documento->OnPrint = [this, d](TObject*, std::string& v) {
        v = d->FieldByName(m_colunaDocumento).AsString();
    };

    r->BeforePrint = [this, cabecaDoc, documento](TQuickRep*, bool&) {
        m_vendedor = m_geral = m_vendedorImpresso = m_geralImpresso = TContadores();
        m_ultimoPedido.clear();
        m_pagina = 0;
        m_cliente->Width(vQRDBText2_W);
        // The boleto number for four profiles; the fiscal document number otherwise, unless the items print.
        const bool boleto = estado::Empresa_PerfilEntre({"ZUV", "QUV", "QJX", "KWZ"});
        const bool mostrar = boleto || !(vDetalheDasVendas && tbDetalhes.Active() && !tbDetalhes.IsEmpty());
        cabecaDoc->Caption(boleto ? "Boleto" : "NDoc");
        m_colunaDocumento = boleto ? "NUMNOTA" : "DOCUMENTO";
        cabecaDoc->Enabled(mostrar);
        documento->Enabled(mostrar);
        cabecaDoc->Left(210);
        documento->Left(210);
        documento->Top(m_cliente->Top());
        if (mostrar)
            m_cliente->Width(vQRDBText2_W - documento->Width() - 5);
    };

    detalhe->BeforePrint = [this, d, textos, separador, documento](TQRCustomBand* b, bool&) {
        TCorVendaEntrada e;
        e.Fidelidade = vTmp_frmCadastroDeClientesFidelidade;
        e.FidelidadeVlBonus = d->FieldByName("FIDELIDADEVLBONUS").AsCurrency();
        e.Detalhe = vDetalheDasVendas;
        e.TpDoc = d->FieldByName("LKTIPODOC_TPDOC").AsInteger();
        e.VrRecebido = d->FieldByName("VR_RECEBIDO").AsCurrency();
        e.ParcelaMinimaCartao = shell::vPar_VendaParcelaMinimaCartao;
        e.DestacarComDesc = shell::vPar_RelResumoDoDiaDestacarVendasComDesc;
        e.DestacarComDescPerc = shell::vPar_RelResumoDoDiaDestacarVendasComDescPerc;
        e.Bruto = d->FieldByName("BRUTO").AsCurrency();
        e.Desconto = d->FieldByName("DESCONTO").AsCurrency();
        const TColor cor = RelatVendasPorVendedor_CorDaVenda(e);
        for (TQRLabel* l : textos)
            l->Font().Color(cor);
        documento->Font().Color(cor);

        // A further payment row of the order just printed: only its document (widened) and its value.
        const std::string pedido = d->FieldByName("PEDIDO").AsString();
        const bool repetido = pedido == m_ultimoPedido;
        m_ultimoPedido = pedido;
        m_linhaRepetida = repetido;
        for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 10, 11})
            textos[size_t(i)]->Enabled(!repetido);
        if (repetido) {
            m_tipoDoc->Left(textos[3]->Left());
            m_tipoDoc->Width(vQrDbTxtTipoDoc_W + textos[3]->Width() + textos[4]->Width() + textos[5]->Width() +
                             textos[6]->Width());
        } else {
            m_tipoDoc->Left(vQrDbTxtTipoDoc_L);
            m_tipoDoc->Width(vQrDbTxtTipoDoc_W);
        }
        separador->Enabled(vDetalheDasVendas);
        b->Color(d->FieldByName("TIPO").AsString() == "B" ? kCorPreVenda : clWhite);

        // The seller's counters: a sale and its pieces once, every payment row's value; the discount of a sale
        // once, not again with each of its payment rows.
        if (!repetido && d->FieldByName("TIPO").AsString() == "1") {
            m_vendedor.Vendas += 1;
            m_vendedor.Pecas += d->FieldByName("QTDEVENDIDA").AsFloat();
        }
        if (!repetido)
            m_vendedor.Desconto += d->FieldByName("DESCONTO").AsCurrency();
        m_vendedor.Recebido += d->FieldByName("VR_RECEBIDO").AsFloat();
    };

    MontarItens();

    // The seller's footer and the summary.
    const auto rodape = [this](TQRCustomBand* b, bool geral) {
        const auto c = [this, geral]() -> const TContadores& { return geral ? m_geralImpresso : m_vendedorImpresso; };
        RotuloVend(this, b, 481, 3, "Total Vendido->", 0, taLeftJustify, true);
        CalculadoVend(this, b, 652, 3, 65, [c] { return NumeroVend(c().Recebido); }, taRightJustify, true);
        CalculadoVend(this, b, 538, 3, 65, [c] { return ValorVend(c().Desconto); }, taRightJustify, true);
        CalculadoVend(this, b, 0, 3, 470,
                      [c, geral] {
                          return std::string(geral ? "Total geral de peças vendidas: " : "Total de peças vendidas: ") +
                                 NumeroVend(c().Pecas) + " peça(s).  " + "Índice de vendas : " +
                                 NumeroVend(c().Vendas != 0 ? c().Pecas / c().Vendas : 0);
                      },
                      taLeftJustify, true);
    };
    TQRBand* rodapeVendedor = Relatorio_Banda(r, rbGroupFooter, 20);
    rodapeVendedor->Name("QRBandRodapeVendedor");
    grupo->FooterBand(rodapeVendedor);
    rodape(rodapeVendedor, false);
    rodapeVendedor->BeforePrint = [this](TQRCustomBand*, bool&) {
        m_vendedorImpresso = m_vendedor;
        m_geral.Pecas += m_vendedor.Pecas;
        m_geral.Vendas += m_vendedor.Vendas;
        m_geral.Recebido += m_vendedor.Recebido;
        m_geral.Desconto += m_vendedor.Desconto;
        m_vendedor = TContadores();
    };
    TQRBand* resumo = Relatorio_Banda(r, rbSummary, 22);
    resumo->Name("QRBandResumo");
    rodape(resumo, true);
    resumo->BeforePrint = [this](TQRCustomBand*, bool&) {
        m_geralImpresso = m_geral;
        m_geral = TContadores();
    };
}

bool TRelatVendasPorVendedor::FiltrarItens()
{
    TIBCQuery& t = tbDetalhes;
    // A further payment row of a sale: its items printed under its first row.
    if (!vDetalheDasVendas || m_linhaRepetida || !t.Active() || !QVendasPorVendedor.Active() ||
        QVendasPorVendedor.Eof())
        return false;
    const std::string pedido = QVendasPorVendedor.FieldByName("PEDIDO").AsString();
    const std::string loja = QVendasPorVendedor.FieldByName("LOJA").AsString();
    t.OnFilterRecord = [pedido, loja](TDataSet& d) {
        return d.FieldByName("PEDIDO").AsString() == pedido && d.FieldByName("LOJA").AsString() == loja;
    };
    t.Filtered(false);
    t.Filtered(true);
    return !t.IsEmpty();
}

// The items under each sale: a head line and one line per item, coloured by the item's kind. Each colour has its
// own texts, blank on the lines of the other colours, so that every line keeps its place.
void TRelatVendasPorVendedor::MontarItens()
{
    TQRBand* itens = Relatorio_Banda(QuickRep1, rbDetail, 30);
    itens->Name("QRSubDetail1");
    struct TColunaItem {
        const char* cabeca;
        int x, largura;
        TAlignment a;
    };
    const TColunaItem colunas[] = {
        {"Loja", 20, 90, taLeftJustify},       {"Código", 112, 50, taLeftJustify}, {"Grade", 164, 35, taLeftJustify},
        {"Ref.", 201, 90, taLeftJustify},      {"Descrição", 293, 260, taLeftJustify},
        {"Preço", 555, 60, taRightJustify},    {"Qt.", 617, 45, taRightJustify},
        {"Total", 664, 65, taRightJustify},    {"P.Bruto", 731, 60, taRightJustify},
        {"Desc", 793, 55, taRightJustify},     {"%", 850, 45, taRightJustify},
    };
    constexpr int nColunas = int(sizeof colunas / sizeof colunas[0]);
    for (const TColunaItem& c : colunas)
        RotuloVend(this, itens, c.x, 1, c.cabeca, c.largura, c.a, true);
    const TColor cores[] = {clBlack, clBlue, clRed};
    std::vector<std::vector<TQRMemo*>> memos;
    for (TColor cor : cores) {
        std::vector<TQRMemo*> linha;
        for (const TColunaItem& c : colunas) {
            TQRMemo* m = Relatorio_Memo(this, itens, c.x, 14, c.largura, 12, c.a, kFonteVendedor);
            m->Font().Color(cor);
            m->Transparent(true);
            linha.push_back(m);
        }
        memos.push_back(linha);
    }
    itens->BeforePrint = [this, memos, nColunas](TQRCustomBand*, bool& imprimir) {
        for (const auto& linha : memos)
            for (TQRMemo* m : linha)
                m->Lines().Clear();
        imprimir = FiltrarItens();
        if (!imprimir)
            return;
        TIBCQuery& t = tbDetalhes;
        for (t.First(); !t.Eof(); t.Next()) {
            const std::string tipo = t.FieldByName("TIPO").AsString();
            const TColor cor = RelatVendasPorVendedor_CorDoItem(tipo);
            const std::string marca = (tipo == "5" || tipo == "Y") ? "* " : "";
            const Currency preco = t.FieldByName("PRECO").AsCurrency();
            const Currency bruto = t.FieldByName("PRECO_BRUTO").AsCurrency();
            const Currency rateio = t.FieldByName("LKDESCRAT").AsCurrency();
            const std::string descricao = t.FieldByName("DESCRICAO").AsString();
            const std::string textos[] = {
                t.FieldByName("LOJA").AsString() + " " + t.FieldByName("DESCLOJA").AsString(),
                marca + t.FieldByName("CODPROD").AsString(),
                marca + t.FieldByName("NUMERO").AsString(),
                marca + t.FieldByName("REF").AsString(),
                bruto > preco ? "( " + descricao + " )" : descricao,
                ValorVend(preco),
                core::FormataPelasCasas(t.FieldByName("QTDADE").AsFloat()),
                ValorVend(t.FieldByName("TOTAL").AsCurrency()),
                ValorVend(bruto),
                ValorVend(rateio),
                core::FormataFloatCasas(2, bruto != Currency() ? rateio.ToDouble() * 100 / bruto.ToDouble() : 0.0),
            };
            for (size_t k = 0; k < memos.size(); ++k)
                for (int i = 0; i < nColunas; ++i)
                    memos[k][size_t(i)]->Lines().Add(memos[k][size_t(i)]->Font().Color() == cor ? textos[i] : "");
        }
    };
}

// ---------------------------------------------------------------- the totals per seller

void TRelatVendasPorVendedor::MontarTotais()
{
    TDataSet* d = &QVendasPorVendedor_Totais;
    auto* r = QuickRep_VendTotais = new TQuickRep(this);
    r->Name("QuickRep_VendTotais");
    r->ReportTitle("Totais de vendas de vendedores");
    r->DataSet(d);
    const int largura = r->LarguraUtil();

    struct TColunaTot {
        const char* cabeca;
        const char* campo;
        int x, largura;
        TAlignment a;
    };
    const TColunaTot colunas[] = {{"Vendedor", "VENDEDOR", 0, 50, taLeftJustify},
                                  {"", "NOMEVEND", 52, 190, taLeftJustify},
                                  {"Valor", "TOTAL", 244, 75, taRightJustify},
                                  {"Pedidos", "QTPEDIDOS", 321, 50, taRightJustify},
                                  {"Ticket Médio", "VENDASMEDIA", 373, 75, taRightJustify},
                                  {"Qt.Peças", "TOTALPECAS", 450, 60, taRightJustify},
                                  {"PA", "PA", 512, 55, taRightJustify},
                                  {"PM", "PM", 569, 70, taRightJustify}};
    TQRBand* titulo = Relatorio_Banda(r, rbTitle, 76);
    CalculadoVend(this, titulo, 0, 2, largura, [this] { return "Resumo do dia " + core::Data_Texto(vDataResumo); },
                  taCenter, true)
        ->Font()
        .Size(10);
    RotuloVend(this, titulo, 0, 18, "Totais de vendas de vendedores", largura, taCenter, true)->Font().Size(9);
    CalculadoVend(this, titulo, 0, 32, largura, [] { return estado::empresa.vEmpresa; }, taCenter);
    QRLblFiltro = RotuloVend(this, titulo, 0, 44, "", largura, taCenter);
    QRLblFiltro->Name("QRLblFiltro");
    QRLblFiltro->AutoSize(false);
    QRLblFiltro->AutoStretch(true);
    for (const TColunaTot& c : colunas)
        RotuloVend(this, titulo, c.x, 62, c.cabeca, c.largura, c.a, true);
    // The same captions as the column header from the second page on.
    TQRBand* cabecas = Relatorio_Banda(r, rbColumnHeader, 16);
    for (const TColunaTot& c : colunas)
        RotuloVend(this, cabecas, c.x, 2, c.cabeca, c.largura, c.a, true);
    r->BeforePrint = [this](TQuickRep*, bool&) { m_cabecasTotais = 0; };
    cabecas->BeforePrint = [this](TQRCustomBand*, bool& imprimir) { imprimir = m_cabecasTotais++ > 0; };

    TQRBand* detalhe = Relatorio_Banda(r, rbDetail, 14);
    for (const TColunaTot& c : colunas) {
        TQRLabel* l = CalculadoVend(this, detalhe, c.x, 1, c.largura, {}, c.a);
        const std::string campo = c.campo;
        if (campo == "VENDEDOR" || campo == "NOMEVEND")
            l->OnPrint = [d, campo](TObject*, std::string& v) { v = d->FieldByName(campo).AsString(); };
        else if (campo == "QTPEDIDOS")
            l->OnPrint = [d, campo](TObject*, std::string& v) {
                v = core::FormataFloatCasas(0, d->FieldByName(campo).AsFloat(), true);
            };
        else
            l->OnPrint = [d, campo](TObject*, std::string& v) {
                v = core::FormataFloatCasas(2, d->FieldByName(campo).AsFloat(), true);
            };
    }
    Relatorio_LinhasAlternadas(*r, *detalhe, {cabecas});

    TQRBand* resumo = Relatorio_Banda(r, rbSummary, 22);
    RotuloVend(this, resumo, 52, 4, "Total", 0, taLeftJustify, true);
    const auto soma = [d](const char* campo) {
        return d->Active() ? d->Agregado("SUM", campo).AsFloat() : 0.0;
    };
    const auto razao = [](double a, double b) { return b != 0 ? a / b : 0.0; };
    const struct {
        int coluna;
        std::function<std::string()> texto;
    } somas[] = {
        {2, [soma] { return core::FormataFloatCasas(2, soma("TOTAL"), true); }},
        {3, [soma] { return core::FormataFloatCasas(0, soma("QTPEDIDOS"), true); }},
        {4, [soma, razao] { return core::FormataFloatCasas(2, razao(soma("TOTAL"), soma("QTPEDIDOS")), true); }},
        {5, [soma] { return core::FormataFloatCasas(2, soma("TOTALPECAS"), true); }},
        {6, [soma, razao] { return core::FormataFloatCasas(2, razao(soma("TOTALPECAS"), soma("QTPEDIDOS")), true); }},
        {7, [soma, razao] { return core::FormataFloatCasas(2, razao(soma("TOTAL"), soma("TOTALPECAS")), true); }},
    };
    for (const auto& s : somas)
        CalculadoVend(this, resumo, colunas[s.coluna].x, 4, colunas[s.coluna].largura, s.texto,
                      colunas[s.coluna].a, true);
}

} // namespace relatorios
