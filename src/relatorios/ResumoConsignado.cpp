// ResumoConsignado.cpp
#include "relatorios/ResumoConsignado.h"
#include "core/bibliotecaData.h"
#include "core/bibliotecaDBMemoria.h"
#include "core/bibliotecaNumeros.h"
#include "plataforma/sistema/SysUtils.h"
#include "relatorios/FiltroRelatorio.h"
#include "relatorios/LayoutRelatorio.h"
#include "relatorios/ufrmBuscaClientes.h"
#include "shell/uDMMaster.h"
#include "shell/uSessao.h"
#include <functional>
#include <memory>

namespace relatorios {

namespace {

constexpr int kConsigFonte = 8;

// The item columns: code, description, reference, price, consigned, returned, sold.
constexpr struct {
    int x, largura;
    TAlignment a;
} kConsigItem[] = {{20, 60, taLeftJustify},   {82, 260, taLeftJustify},  {344, 100, taLeftJustify},
                   {446, 70, taRightJustify}, {518, 64, taRightJustify}, {584, 64, taRightJustify},
                   {650, 64, taRightJustify}};

std::string ConsigQuantidade(double v)
{
    return core::FormataPelasCasas(v);
}

} // namespace

std::string ResumoConsignado_CondicaoStatus(bool pDevolvido, bool pPendente)
{
    if (pDevolvido && pPendente)
        return {};
    if (pDevolvido)
        return " and (p.CODACES = 'F')";
    // A null access code is not settled either.
    if (pPendente)
        return " and (coalesce(p.CODACES, '') <> 'F')";
    return " and (1 = 0)";
}

TResumoConsignadoSql ResumoConsignado_Comandos(const TResumoConsignadoFiltro& pFiltro)
{
    TResumoConsignadoSql s;
    Filtro_Dia("DATA1", pFiltro.Data1, s.Parametros);
    Filtro_Dia("DATA2", pFiltro.Data2, s.Parametros);
    const std::string lojas = Filtro_E("p.LOJA", "LOJA", pFiltro.Lojas, s.Parametros);
    const std::string cc = BuscaClientes_Condicao("p.CODFORN", pFiltro.Clientes, s.Parametros);
    const std::string clientes = cc.empty() ? cc : "  and (" + cc + ")";
    const bool g = pFiltro.AgruparPorVendedor;
    // An order whose seller is missing from VEND01 still counts, in a group of its own.
    const std::string selecao =
        "select p.PEDIDO as Pedido, p.NUMNOTA as NumNota, p.PEDIDOORIGEM as PedidoOrigem, p.CODACES as CodAces,\r\n"
        "  p.LOJA as Loja, p.DATA as Data,\r\n" +
        std::string(g ? "  p.VENDEDOR as Vendedor, v.NOMEVEND as lkVend01_Nome,\r\n"
                      : "  cast(null as varchar(4)) as Vendedor, cast(null as varchar(80)) as lkVend01_Nome,\r\n") +
        "  p.CODFORN as CodForn, c.NOME as lkClie01_Nome, c.CGC as Clie01_Cgc, c.CPF as Clie01_Cpf,\r\n"
        "  coalesce(p.BRUTO, 0) as Bruto, coalesce(p.DESCONTO, 0) as Desconto\r\n"
        "from PEDI01 p\r\n"
        "inner join CLIE01 c on (c.CODCLIE = p.CODFORN)\r\n" +
        std::string(g ? "left join VEND01 v on (v.VENDEDOR = p.VENDEDOR)\r\n" : "") +
        "where (p.TIPO = 'K') and (p.DATA between :DATA1 and :DATA2)" + lojas + clientes +
        ResumoConsignado_CondicaoStatus(pFiltro.Devolvido, pFiltro.Pendente);
    s.Pedidos = selecao + "\r\norder by " + (g ? "v.NOMEVEND, p.VENDEDOR, " : "") +
                "p.DATA desc, c.NOME, p.CODFORN, p.CODACES, p.PEDIDO";
    // An item whose product is gone still prints, without its description.
    s.Itens = "with PEDIDOS as (\r\n" + selecao + ")\r\n"
              "select m.PEDIDO as Pedido, m.PEDIDOORIGEM as PedidoOrigem, m.TIPO as Tipo, m.CODPROD as CodProd,\r\n"
              "  m.NUMERO as Numero, pr.DESCR as lkProd01_Descr, pr.REFE as lkProd01_Refe, m.PRECO as Preco,\r\n"
              "  coalesce(m.QTDADE, 0) as Qtdade, coalesce(m.QTDADESOL, 0) as QtdadeSol\r\n"
              "from PEDIDOS o\r\n"
              "inner join MOVI01 m on (m.PEDIDO = o.Pedido)\r\n"
              "left join PROD01 pr on (pr.CODPROD = m.CODPROD)\r\n"
              "where (m.TIPO = 'K')\r\n"
              "order by m.PEDIDO, m.NROITEM, pr.DESCR, m.CODPROD, m.NUMERO";
    return s;
}

std::string ResumoConsignado_Status(const std::string& pCodAces)
{
    return Trim(pCodAces) == "F" ? "Devolvido" : "Pendente";
}

std::string ResumoConsignado_CnpjCpf(const std::string& pCgc, const std::string& pCpf)
{
    return Trim(pCgc).empty() ? Trim(pCpf) : Trim(pCgc);
}

std::string ResumoMensal_PeriodoELojas(TDateTime pData1, TDateTime pData2, const std::string& pLojaTitulo)
{
    return core::Data_Texto(pData1) + " até " + core::Data_Texto(pData2) + " - " +
           (Trim(pLojaTitulo).empty() ? std::string("TODAS AS LOJAS") : "Loja(s) " + pLojaTitulo);
}

TQRLabel* ResumoMensal_Cabecalho(TComponent* pDono, TQuickRep* pRelatorio, const std::string* pLoja, int pAltura)
{
    TQRBand* cabecalho = Relatorio_Banda(pRelatorio, rbPageHeader, pAltura);
    TQRLabel* empresa = Relatorio_Rotulo(pDono, cabecalho, 0, 2, "", 520, taLeftJustify, 8, true);
    empresa->AutoSize(false);
    empresa->AutoStretch(true);
    empresa->OnPrint = [pLoja](TObject*, std::string& v) {
        if (shell::DMMaster)
            shell::DMMaster->QuickRepCabecalho_DadosFilial(*pLoja, true, v, false);
    };
    TQRLabel* titulo = Relatorio_Rotulo(pDono, cabecalho, 0, 46, "", 540, taLeftJustify, 10, true);
    titulo->AutoSize(false);
    titulo->AutoStretch(true);
    Relatorio_Rotulo(pDono, cabecalho, 560, 2, "", 150, taRightJustify, 7, false)->OnPrint =
        [pRelatorio](TObject*, std::string& v) { v = "Folha: " + IntToStr(pRelatorio->PageCount()); };
    Relatorio_Rotulo(pDono, cabecalho, 560, 16, "", 150, taRightJustify, 7, false)->OnPrint =
        [](TObject*, std::string& v) { v = core::Data_TextoComHora(Now()); };
    return titulo;
}

TQRDBText* ResumoMensal_CampoData(TComponent* pDono, TQRCustomBand* pBanda, TDataSet* pDados, int pX, int pLargura,
                                  int pFonte)
{
    TQRDBText* t = Relatorio_Campo(pDono, pBanda, pDados, pX, pLargura, "Data", pFonte);
    t->OnPrint = [pDados](TObject*, std::string& v) {
        if (pDados->Active() && !pDados->Eof()) {
            const TDateTime d = pDados->FieldByName("Data").AsDateTime();
            v = core::Data_Texto(d) + " - " + core::Data_DiaDaSemanaNome(d);
        }
    };
    return t;
}

TResumoConsignado::TResumoConsignado(TComponent* AOwner) : TComponent(AOwner)
{
    cdsConsignado.Name("cdsConsignado");
    cdsConsignado.CriarComCampos({{"Pedido", ftString, 10},
                                  {"NumNota", ftString, 10},
                                  {"PedidoOrigem", ftString, 10},
                                  {"CodAces", ftString, 3},
                                  {"Loja", ftString, 2},
                                  {"Data", ftDate},
                                  {"Vendedor", ftString, 4},
                                  {"lkVend01_Nome", ftString, 80},
                                  {"CodForn", ftString, 6},
                                  {"lkClie01_Nome", ftString, 80},
                                  {"Clie01_Cgc", ftString, 18},
                                  {"Clie01_Cpf", ftString, 11},
                                  {"lkClie01_CnpjCpf", ftString, 18},
                                  {"Bruto", ftCurrency},
                                  {"Desconto", ftCurrency},
                                  {"Liquido", ftCurrency},
                                  {"lkStatus", ftString, 30}});
    for (const char* c : {"Bruto", "Desconto", "Liquido"})
        cdsConsignado.FieldByName(c).DisplayFormat(",0.00");
    cdsConsignado.FieldByName("lkStatus").DisplayLabel("Status");
    cdsConsignado.BeforePost = [this](TDataSet& d) { cdsConsignadoBeforePost(d); };

    cdsConsignadoItem.Name("cdsConsignadoItem");
    cdsConsignadoItem.CriarComCampos({{"Pedido", ftString, 10},
                                      {"PedidoOrigem", ftString, 10},
                                      {"Tipo", ftString, 1},
                                      {"CodProd", ftString, 5},
                                      {"Numero", ftString, 3},
                                      {"lkCodigo", ftString, 8},
                                      {"lkProd01_Descr", ftString, 80},
                                      {"lkProd01_Refe", ftString, 30},
                                      {"Preco", ftCurrency},
                                      {"Qtdade", ftFloat},
                                      {"QtdadeSol", ftFloat},
                                      {"QtdadeDevolvido", ftFloat}});
    cdsConsignadoItem.FieldByName("Preco").DisplayFormat(",0.00");
    cdsConsignadoItem.FieldByName("Qtdade").DisplayLabel("Consignado");
    cdsConsignadoItem.FieldByName("QtdadeSol").DisplayLabel("Vender");
    cdsConsignadoItem.FieldByName("QtdadeDevolvido").DisplayLabel("Devolver");
    cdsConsignadoItem.BeforePost = [this](TDataSet& d) { cdsConsignadoItemBeforePost(d); };

    MontarQuickRep5();
}

TResumoConsignado::~TResumoConsignado() = default;

void TResumoConsignado::cdsConsignadoBeforePost(TDataSet& d)
{
    d.FieldByName("Liquido").AsCurrency(d.FieldByName("Bruto").AsCurrency() - d.FieldByName("Desconto").AsCurrency());
    d.FieldByName("lkStatus").AsString(ResumoConsignado_Status(d.FieldByName("CodAces").AsString()));
    d.FieldByName("lkClie01_CnpjCpf")
        .AsString(ResumoConsignado_CnpjCpf(d.FieldByName("Clie01_Cgc").AsString(), d.FieldByName("Clie01_Cpf").AsString()));
}

void TResumoConsignado::cdsConsignadoItemBeforePost(TDataSet& d)
{
    d.FieldByName("lkCodigo").AsString(d.FieldByName("CodProd").AsString() + d.FieldByName("Numero").AsString());
    d.FieldByName("QtdadeDevolvido").AsFloat(d.FieldByName("Qtdade").AsFloat() - d.FieldByName("QtdadeSol").AsFloat());
}

bool TResumoConsignado::Gerar(TIBCConnection& pConexao, const TResumoConsignadoFiltro& pFiltro)
{
    cdsConsignadoItem.Filtered(false);
    cdsConsignadoItem.OnFilterRecord = nullptr;
    core::Cds_Abrir(cdsConsignado, true);
    core::Cds_Abrir(cdsConsignadoItem, true);
    vAgrupar = pFiltro.AgruparPorVendedor;
    std::unique_ptr<TIBCQuery> q;
    if (!core::Sql_QueryCriar(pConexao, q))
        return false;
    const TResumoConsignadoSql sql = ResumoConsignado_Comandos(pFiltro);
    if (!core::Sql_Abrir(*q, sql.Pedidos, sql.Parametros, true) || q->IsEmpty())
        return false;
    core::Cds_CarregarQuery(*q, cdsConsignado, true);
    q->Close();
    if (core::Sql_Abrir(*q, sql.Itens, sql.Parametros, true))
        core::Cds_CarregarQuery(*q, cdsConsignadoItem, true);
    q->Close();

    QRGroupVendedor->Enabled(vAgrupar);
    QRBandRodapeVendedor->Enabled(vAgrupar);
    QRLblTitulo->Caption(" Consignados \r\n" + ResumoMensal_PeriodoELojas(pFiltro.Data1, pFiltro.Data2, vLojaTitulo));
    cdsConsignado.First();
    FiltrarItens();
    return true;
}

void TResumoConsignado::FiltrarItens()
{
    // Compared as a value, so no order number is ever read as filter text.
    const std::string pedido =
        cdsConsignado.Active() && !cdsConsignado.Eof() ? cdsConsignado.FieldByName("Pedido").AsString() : "";
    cdsConsignadoItem.OnFilterRecord = [pedido](TDataSet& d) { return d.FieldByName("Pedido").AsString() == pedido; };
    cdsConsignadoItem.Filtered(false);
    cdsConsignadoItem.Filtered(true);
    cdsConsignadoItem.First();
}

bool TResumoConsignado::PedidoDevolvido()
{
    return cdsConsignado.Active() && !cdsConsignado.Eof() &&
           Trim(cdsConsignado.FieldByName("CodAces").AsString()) == "F";
}

// ---------------------------------------------------------------- layout

void TResumoConsignado::MontarQuickRep5()
{
    TDataSet* ds = &cdsConsignado;
    QuickRep5 = new TQuickRep(this);
    QuickRep5->Name("QuickRep5");
    QuickRep5->ReportTitle("Consignados");
    QuickRep5->DataSet(ds);

    QRLblTitulo = ResumoMensal_Cabecalho(this, QuickRep5, &vLojaCabecalho, 84);
    TQRCustomBand* cabecalho = QRLblTitulo->Parent();
    // The legend of the status colours.
    const auto legenda = [this, cabecalho](int x, TColor cor, const char* texto) {
        auto* q = new TQRShape(this);
        q->Parent(cabecalho);
        q->SetBounds(x, 52, 10, 10);
        q->Brush().Color(cor);
        Relatorio_Rotulo(this, cabecalho, x + 14, 50, texto, 70, taLeftJustify, 8, false);
    };
    legenda(560, clRed, "Pendente");
    legenda(640, clBlue, "Devolvido");

    TQRBand* colunas = Relatorio_Banda(QuickRep5, rbColumnHeader, 18);
    const struct {
        int x, largura;
        const char* titulo;
        TAlignment a;
    } cols[] = {{0, 60, "Pedido", taLeftJustify},     {62, 150, "Data", taLeftJustify},
                {214, 56, "NºBoleto", taLeftJustify}, {272, 188, "Cliente", taLeftJustify},
                {462, 60, "Status", taLeftJustify},   {524, 62, "Vl.Bruto", taRightJustify},
                {588, 62, "Desconto", taRightJustify}, {652, 62, "Total", taRightJustify}};
    for (const auto& c : cols)
        Relatorio_Rotulo(this, colunas, c.x, 2, c.titulo, c.largura, c.a, kConsigFonte, true);

    QRGroupVendedor = Relatorio_Grupo(QuickRep5, "Vendedor", 18);
    QRGroupVendedor->Name("QRGroupVendedor");
    Relatorio_Rotulo(this, QRGroupVendedor, 0, 2, "Vendedor", 60, taLeftJustify, kConsigFonte, true);
    Relatorio_Campo(this, QRGroupVendedor, ds, 64, 40, "Vendedor", kConsigFonte)->Font().Style(fsBold);
    Relatorio_Campo(this, QRGroupVendedor, ds, 108, 300, "lkVend01_Nome", kConsigFonte)->Font().Style(fsBold);
    QRGroupVendedor->BeforePrint = [this](TQRCustomBand*, bool&) {
        vGrupoBruto = vGrupoDesconto = vGrupoLiquido = Currency();
    };

    TQRBand* detalhe = Relatorio_Banda(QuickRep5, rbDetail, 16);
    detalhe->Name("DetailBand5");
    Relatorio_Campo(this, detalhe, ds, 0, 60, "Pedido", kConsigFonte);
    ResumoMensal_CampoData(this, detalhe, ds, 62, 150, kConsigFonte);
    Relatorio_Campo(this, detalhe, ds, 214, 56, "NumNota", kConsigFonte);
    Relatorio_Campo(this, detalhe, ds, 272, 188, "lkClie01_Nome", kConsigFonte);
    TQRDBText* status = Relatorio_Campo(this, detalhe, ds, 462, 60, "lkStatus", kConsigFonte);
    status->Font().Style(fsBold);
    Relatorio_CampoValor(this, detalhe, ds, 524, 62, "Bruto", kConsigFonte);
    Relatorio_CampoValor(this, detalhe, ds, 588, 62, "Desconto", kConsigFonte);
    Relatorio_CampoValor(this, detalhe, ds, 652, 62, "Liquido", kConsigFonte);
    detalhe->BeforePrint = [this, status, ds](TQRCustomBand*, bool&) {
        status->Font().Color(PedidoDevolvido() ? clBlue : clRed);
        vConsTotalConsignado = vConsTotalDevolvido = vConsTotalVendido = 0;
        vGrupoBruto += ds->FieldByName("Bruto").AsCurrency();
        vGrupoDesconto += ds->FieldByName("Desconto").AsCurrency();
        vGrupoLiquido += ds->FieldByName("Liquido").AsCurrency();
        FiltrarItens();
    };

    // The items' heading: printed for every order, with the returned and sold columns for a settled one.
    TQRBand* itensCabecalho = Relatorio_Banda(QuickRep5, rbDetail, 16);
    itensCabecalho->Name("QRBandItensCabecalho");
    const char* titulos[] = {"Produto", "", "Referência", "Preço", "Consignado", "Devolvido", "Vendido"};
    std::vector<TQRLabel*> soDevolvido;
    for (int i = 0; i < 7; ++i) {
        if (!*titulos[i])
            continue;
        TQRLabel* l = Relatorio_Rotulo(this, itensCabecalho, kConsigItem[i].x, 2, titulos[i], kConsigItem[i].largura,
                                       kConsigItem[i].a, 7, true);
        if (i >= 5)
            soDevolvido.push_back(l);
    }
    itensCabecalho->BeforePrint = [this, soDevolvido](TQRCustomBand*, bool&) {
        for (TQRLabel* l : soDevolvido)
            l->Enabled(PedidoDevolvido());
    };

    // The items themselves, one line each, summed as they are written.
    TQRBand* itens = Relatorio_Banda(QuickRep5, rbDetail, 16);
    itens->Name("QRSubDetail5");
    std::vector<TQRMemo*> memos;
    for (const auto& c : kConsigItem) {
        TQRMemo* m = Relatorio_Memo(this, itens, c.x, 1, c.largura, 14, c.a, 7);
        memos.push_back(m);
    }
    itens->BeforePrint = [this, memos](TQRCustomBand*, bool& imprimir) {
        for (TQRMemo* m : memos)
            m->Lines().Clear();
        const bool devolvido = PedidoDevolvido();
        memos[5]->Enabled(devolvido);
        memos[6]->Enabled(devolvido);
        TClientDataSet& t = cdsConsignadoItem;
        if (!t.Active() || t.IsEmpty()) {
            imprimir = false;
            return;
        }
        for (t.First(); !t.Eof(); t.Next()) {
            memos[0]->Lines().Add(t.FieldByName("lkCodigo").AsString());
            memos[1]->Lines().Add(t.FieldByName("lkProd01_Descr").AsString());
            memos[2]->Lines().Add(t.FieldByName("lkProd01_Refe").AsString());
            memos[3]->Lines().Add(core::FormataCurrCasas(2, t.FieldByName("Preco").AsCurrency(), true));
            memos[4]->Lines().Add(ConsigQuantidade(t.FieldByName("Qtdade").AsFloat()));
            memos[5]->Lines().Add(ConsigQuantidade(t.FieldByName("QtdadeDevolvido").AsFloat()));
            memos[6]->Lines().Add(ConsigQuantidade(t.FieldByName("QtdadeSol").AsFloat()));
            vConsTotalConsignado += t.FieldByName("Qtdade").AsFloat();
            vConsTotalDevolvido += t.FieldByName("QtdadeDevolvido").AsFloat();
            vConsTotalVendido += t.FieldByName("QtdadeSol").AsFloat();
        }
    };

    // The items' totals: written from the sums, which start again after they print.
    TQRBand* itensRodape = Relatorio_Banda(QuickRep5, rbDetail, 18);
    itensRodape->Name("QRBandItensRodape");
    Relatorio_Rotulo(this, itensRodape, kConsigItem[3].x, 2, "Total:", kConsigItem[3].largura, taRightJustify, 7, true);
    TQRLabel* totais[3];
    for (int i = 0; i < 3; ++i)
        totais[i] = Relatorio_Rotulo(this, itensRodape, kConsigItem[4 + i].x, 2, "", kConsigItem[4 + i].largura,
                                     taRightJustify, 7, true);
    itensRodape->BeforePrint = [this, totais](TQRCustomBand*, bool&) {
        const bool devolvido = PedidoDevolvido();
        totais[0]->Caption(ConsigQuantidade(vConsTotalConsignado));
        totais[1]->Caption(ConsigQuantidade(vConsTotalDevolvido));
        totais[2]->Caption(ConsigQuantidade(vConsTotalVendido));
        totais[1]->Enabled(devolvido);
        totais[2]->Enabled(devolvido);
        vConsTotalConsignado = vConsTotalDevolvido = vConsTotalVendido = 0;
    };

    const auto somas = [this](TQRCustomBand* b, std::function<Currency(int)> valor) {
        Relatorio_Rotulo(this, b, 460, 4, "Total:", 60, taRightJustify, kConsigFonte, true);
        const int xs[] = {524, 588, 652};
        for (int i = 0; i < 3; ++i)
            Relatorio_Rotulo(this, b, xs[i], 4, "", 62, taRightJustify, kConsigFonte, true)->OnPrint =
                [valor, i](TObject*, std::string& v) { v = core::FormataCurrCasas(2, valor(i), true); };
    };
    QRBandRodapeVendedor = Relatorio_Banda(QuickRep5, rbGroupFooter, 22);
    QRBandRodapeVendedor->Name("QRBandRodapeVendedor");
    QRGroupVendedor->FooterBand(QRBandRodapeVendedor);
    somas(QRBandRodapeVendedor, [this](int i) { return i == 0 ? vGrupoBruto : i == 1 ? vGrupoDesconto : vGrupoLiquido; });

    TQRBand* resumo = Relatorio_Banda(QuickRep5, rbSummary, 42);
    const char* campos[] = {"Bruto", "Desconto", "Liquido"};
    somas(resumo, [ds, campos](int i) { return ds->Active() ? ds->Agregado("SUM", campos[i]).AsCurrency() : Currency(); });
    Relatorio_Rotulo(this, resumo, 0, 24, "Operador:", 300, taLeftJustify, kConsigFonte, false)->OnPrint =
        [](TObject*, std::string& v) { v = "Operador: " + shell::vNomeUsr; };

    QuickRep5->BeforePrint = [this](TQuickRep*, bool&) {
        vConsTotalConsignado = vConsTotalDevolvido = vConsTotalVendido = 0;
        vGrupoBruto = vGrupoDesconto = vGrupoLiquido = Currency();
    };
    Relatorio_LinhasAlternadas(*QuickRep5, *detalhe, {colunas, QRGroupVendedor});
}

} // namespace relatorios
